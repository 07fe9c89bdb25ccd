#pragma once

#include "PurchaseRetBaseUnit.h"

class QComboBox;

// What tells the receipt notice from the return notice beyond the base's values: the source kind
// they are executed from, the kind they are executed into and the complete's stop refusal.
struct TPurchaseNoticeKind {
    QString noticeView;      // "vw_PurchaseRetNotList"
    QString noticeTables;    // "lines/header" of the notice as the recompute names them
    QString sourceTables;    // "PurchaseRetAppListMX/PurchaseRetAppList"
    QString sourceLines;     // "PurchaseRetAppListMX"
    QString sourceHeader;    // "PurchaseRetAppList"
    QString sourceForm;      // the open source window's name: "PurchaseRetAppList"
    QString targetView;      // "vw_PurchaseRetList"
    QString targetLines;     // "PurchaseRetListMX"
    int execMode = 2;        // of the notice execution dialog
    bool completeAsksServer; // the complete's stop check: the server's state, else the list's
    QString completeStopped; // its refusal
};

// The purchase receipt and return notices: made from a checked order or return application by the
// order execution dialog or entered by hand; their save, delete and stop have the source recomputed;
// executed through the notice execution dialog; complete.
class TPurchaseNoticeBase : public TPurchaseRetBase {
    Q_OBJECT
public:
    TPurchaseNoticeBase(TPurchaseRetParams params, TPurchaseNoticeKind kind);
    ~TPurchaseNoticeBase() override;

    kv::DBEdit* RzDBEdit1 = nullptr;  // OrderID
    QComboBox* cxComboBox4 = nullptr; // 完成

    void ExecuteClick();
    void ToolButton2Click();
    // The source recomputed by the server and its Executed mirrored into an open source window;
    // nothing for a notice entered by hand.
    void OrdExeNumbAndOrdCapUpdate();

protected:
    QString ownPanelCondition() override;
    void recomputeSources() override { OrdExeNumbAndOrdCapUpdate(); }

private:
    TPurchaseNoticeKind m_kind;

    void mirrorIntoSource(const QString& orderId);
};
