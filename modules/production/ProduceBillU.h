#pragma once

#include "ProductInBaseU.h"

namespace kv {
class DBEdit;
}

// What tells the receipt from the return: the flag that books it and its button, the execution
// window's source notices and target lines, the source notice's recompute and form, the texts.
struct TProduceBillKind {
    QString confirmCaption; // "验收", "发出"
    QString stateFlag;      // "Acception", "Send"
    QString stateUser;
    QString stateTime;
    QString confirmRefused;
    QString noticeEditName;      // the read-only edit of NoticeID
    bool receivedShown = true;   // the lines' SL3
    bool amountEditable = false; // the lines' JE
    QString exeTargetTable;
    QString exeSourceView;
    QString sourceView; // the execution window's list of notices
    QString noSources;
    QString recomputeView;
    QString recomputeTables; // "<lines>/<header>" of this kind
    QString noticeLines;
    QString noticeTable;
    QString noticeForm;
    QString deleteQuestion;
    bool stopRecomputeRaises = false; // a failing recompute after the stop reaches its failure message
};

// The production document made from a checked notice through the execution window (the receipt
// "PE" and the return "PO"): saved header then lines with the notice's quantities recomputed after
// the save, delete and stop, then booked by its flag (its date dialog; the server's date stored) or
// stopped. Not registered: the shell opens the descendants.
class TProduceBill : public TProductInBase {
    Q_OBJECT
public:
    TProduceBill(const TProductInKind& kind, const TProduceBillKind& bill);
    ~TProduceBill() override;

    kv::DBEdit* NoticeEdit = nullptr; // 关联通知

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

    // The source notice's quantities recomputed on the server, and an open notice form brought up
    // to date; nothing for a document without a notice.
    void OrdExeNumbAndOrdCapUpdate();

protected:
    void doShow() override;

private:
    TProduceBillKind m_bill;
};
