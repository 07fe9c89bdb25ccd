#pragma once

#include <functional>

#include <QPointer>
#include <QString>

namespace kv {
class DataSet;
}

// What a purchase document form hands to the module's document search window: the base SQL text of
// its list (with the operator's warehouse restriction), the header set that receives the documents
// found and the form's name. The search window (added with the purchase search) installs
// ShowDocumentSearch, which gets the kind's title (BillKindName) and prepares itself for it
// (ApplyBillKind), and CloseDocumentSearch; without them the hand-over is only filled.
extern QString SearchBaseSQL;
extern QPointer<kv::DataSet> SearchResultDataSet;
extern QString SearchOwner;
extern std::function<void(const QString& billKindName)> ShowDocumentSearch;
extern std::function<void()> CloseDocumentSearch;

// The execution hand-over of the module: a source form's execute writes its current document here and
// the execution dialogs read it.
struct TPurchaseExecHandOver {
    QString SourceNumber;
    QString SourceOrderID; // the source's OrderID (notices)
    QString SourceView;
    QString TargetView;
    QString SourceKind; // "vw_PurchaseOrder" or "vw_PurchaseRetAppList": the dialog's target
    QString NoticeView;
    QString QDDM;
    QString DM1;
    QString DM2;
    QString ZDR;
    float Spare5 = 0;
    QString Remark;
};
extern TPurchaseExecHandOver ExecHandOver;

// QDDM, DM1, DM2, ZDR, Spare5 and Remark of the hand-over from a source header.
void WriteExecHandOverParties(kv::DataSet& header);
