#pragma once

#include "ProductInBaseU.h"

namespace kv {
class DBEdit;
}

// The production receipt (PE): made from a checked receipt notice through the execution window,
// saved header then lines with the notice's received quantities recomputed after the save, delete
// and stop; accepted (which books the lines into the warehouse) or stopped.
class TP_ProduceInStorage : public TProductInBase {
    Q_OBJECT
public:
    TP_ProduceInStorage();
    ~TP_ProduceInStorage() override;

    kv::DBEdit* RZ4 = nullptr; // 关联通知

    void btnNewClick() override;
    void btnSaveClick();
    void btnDeleteClick();
    void confirmClick();
    void StopClick();
    void baseRzBitBtn8Click() override;
    void RZ12ButtonClick() override;
    void edttmKeyPress() override;
    void N1Click(); // "标准格式"
    void N3Click(); // "打印设置"

    // The source notice's received quantities recomputed on the server, and an open notice form
    // brought up to date; nothing for a receipt without a notice.
    void OrdExeNumbAndOrdCapUpdate();

protected:
    void doShow() override;
};
