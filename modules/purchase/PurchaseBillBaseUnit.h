#pragma once

#include "PurchaseRetBaseUnit.h"

// What tells the receipt from the return beyond the base's values: the final state (acceptance or
// send) with its columns and texts, and the source notice and order kinds it recomputes.
struct TPurchaseBillKind {
    QString confirmUser;         // "Accepter"
    QString confirmTime;         // "AccTime"
    QString confirmUserLabel;    // the header's caption of confirmUser: "验收人"
    QString confirmTimeLabel;    // and of confirmTime: "验收日期"
    QString confirmQuestion;     // asked before the state check; none on the receipt
    QString confirmRefused;      // the server refused the update
    bool confirmRefusalAborts;   // that refusal then ends in the failure message
    QString stopStateFlag;       // the stop's state check of the final state: "Acception", "send"
    bool stopAsksFirst;          // the stop asks its question before that check
    bool stopRefusalAborts;      // a refused stop then ends in the failure message
    QString view;                // "vw_PurchaseStoList"
    QString noticeLines;         // "PurchaseStoNotListMX"
    QString noticeHeader;        // "PurchaseStoNotList"
    QString sourceLines;         // "PurchaseOrderMX"
    QString sourceHeader;        // "PurchaseOrder"
    QString noticeTail;          // after the quoted notice number: the live documents
    QString confirmedTail;       // " and Acception=1 and stop<>1": the accepted or sent ones
    QString noticeConfirmedTail; // after the quoted notice number: the accepted or sent ones
    QString noticeForm;          // "PurchaseStoNotList"
    QString sourceForm;          // "StockOrderForm"
};

// The purchase receipt and return: made by hand or from a notice by the notice execution dialog;
// their save, delete and stop have the notice and its source recomputed; the acceptance or send,
// asked with its date, books the stock and has the completed quantities recomputed.
class TPurchaseBillBase : public TPurchaseRetBase {
    Q_OBJECT
public:
    TPurchaseBillBase(TPurchaseRetParams params, TPurchaseBillKind kind);
    ~TPurchaseBillBase() override;

    kv::DBEdit* RzDBEdit1 = nullptr; // OrderID
    kv::DBEdit* RzDBEdit2 = nullptr; // NoticeID

    void BtnCancelClick() override;
    void confirmClick() override; // acceptance or send
    void StopClick() override;
    // The notice and the order recomputed from the live documents, and mirrored into their open
    // windows; nothing without a notice.
    void OrdExeNumbAndOrdCapUpdate();
    // The completed quantities of the notice and the order from the accepted or sent documents.
    void CompleteNumbAndCompleteCapUpdate();
    void CDS_deltaBeforePost();

protected:
    void recomputeSources() override { OrdExeNumbAndOrdCapUpdate(); }

private:
    TPurchaseBillKind m_kind;

    // The recompute's texts over the header's notice and order.
    void sendRecompute(const QString& view, const QString& orderTail, const QString& noticeTail,
                       const QString& noticeTables, const QString& sourceTables, const QString& mode);
    void mirrorNoticeEnd(const QString& notice);
    // The open window of that name refreshed when it shows the document.
    static void refreshShowing(const QString& formName, const QString& number);
    // The date dialog of the acceptance or send; false when cancelled.
    bool askDate();
};
