#pragma once

#include <functional>

#include <QList>
#include <QString>

class TTerminalBase;

namespace kv {
class DataSet;
}

// The execution hand-over values of the module, written by a source form's execute and read by the
// execution dialogs.
struct TShopHandOver {
    QString SourceNumber;
    QString SourceOrderID; // the notice's OrderID
    QString SourceView;
    QString TargetView;
    QString SourceKind; // "vw_PeihuoAPPList" ... (the request kinds)
    QString NoticeView; // "vw_PeihuoStoNotList" ... (the notice kinds)
    QString QDDM;
    QString DM1;
    QString DM2;
    QString DM3;
    QString ZDR;
    float ZK = 0;
    QString Remark;
};
extern TShopHandOver ExecHandOver;

// The hand-over values of the current document of a shop form's header: its number, the kinds' views
// and QDDM, DM1, DM2, DM3, ZDR, ZK (the shop's discount, the header's zk) and Remark.
TShopHandOver HandOverOf(kv::DataSet& header, const QString& sourceView, const QString& targetView);

// Set by the notice execution dialog from "通知完成"; read and cleared by the next save of a delivery
// (or return bill) with a notice number.
extern bool DeliveryNoticeFinishedChoice;
extern bool NoticeFinishedChoice;

// The open shop document forms named formName (the component name).
QList<TTerminalBase*> OpenTerminalForms(const QString& formName);

// The three follow-ups below leave a form in edit as it is and bring it up to date once it has left
// edit (cds is no longer used: each reads the flag into a set of its own).

// Runs write on header as a local change: posted, and marked saved unless the header already held
// other pending changes, so it does not go back to the server with the form's next save.
void WriteTerminalLocally(kv::DataSet& header, const std::function<void()>& write);

// Writes the request's executed flag, read back from the server into cds, into every open request
// form when it equals expected ("1" after a notice's save, "0" after its delete or stop): the form
// moves to the request, sets the flag (and its execute button when it showed it) and returns to the
// document it showed. Failures are ignored.
// The request forms are those named requestForm, also the request's header table.
void MirrorRequestExecuted(kv::DataSet& cds, const QString& orderId, const QString& expected,
                           const QString& requestForm);

// Writes the notice's finished state, read back from the server into cds, into every open notice
// form when its NoticeEnd equals what the change expects ("1" after a delivery's save, "0" after its
// delete or stop): the form moves to the notice, sets the fields and its execute and finish buttons,
// and returns to the document it showed. Failures are ignored.
// The notice forms are those named noticeForm, also the notice's header table.
void MirrorNoticeFinished(kv::DataSet& cds, const QString& noticeId, bool saved, const QString& noticeForm);

// Every open form named formName moves to the document again, so its lines are those the server now
// holds. Failures are ignored.
void ReloadOpenForms(const QString& formName, const QString& number);
