#pragma once

#include "ProductInBaseU.h"

class QComboBox;

// The production return notice (PB): made from an accepted receipt, saved header then lines with the
// receipt's quantities on return notices recomputed after the save, delete and stop; checked, stopped,
// finished, executed into a return.
class TProduceRetNotList : public TProductInBase {
    Q_OBJECT
public:
    TProduceRetNotList();
    ~TProduceRetNotList() override;

    QComboBox* cxComboBox4 = nullptr; // 完成

    void btnNewClick() override;
    void btnSaveClick();
    void btnDeleteClick();
    void StopClick();
    void baseRzBitBtn8Click() override;
    void N1Click(); // "标准格式"
    void N3Click(); // "打印设置"

    // The source receipt's quantities on return notices recomputed ("PI1"); nothing for a notice
    // without a receipt.
    void OrdExeNumbAndOrdCapUpdate();

protected:
    void doShow() override;
};
