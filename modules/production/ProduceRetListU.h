#pragma once

#include "ProductInBaseU.h"

// The production return (PO): made from a checked return notice through the execution window or the
// notice execution dialog, saved header then lines with the notice's returned quantities recomputed
// after the save, delete and stop; sent (which books the lines out of the warehouse) or stopped.
class TProduceRetList : public TProductInBase {
    Q_OBJECT
public:
    TProduceRetList();
    ~TProduceRetList() override;

    void btnNewClick() override;
    void btnSaveClick();
    void btnDeleteClick();
    void confirmClick(); // "发出"
    void StopClick();
    void baseRzBitBtn8Click() override;
    void RZ12ButtonClick() override;
    void edttmKeyPress() override;
    void N1Click(); // "标准格式"
    void N3Click(); // "打印设置"

    // The source notice's returned quantities recomputed on the server, and an open notice form
    // brought up to date; nothing for a return without a notice.
    void OrdExeNumbAndOrdCapUpdate();

protected:
    void doShow() override;
};
