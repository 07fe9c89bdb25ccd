#pragma once

#include <QString>

namespace kv {
class DataSet;
}

// The execution hand-over values of the module, written by a source form's execute and read by the
// execution dialogs.
struct TRouteHandOver {
    QString sourceNumber;
    QString orderId;    // the source's OrderID (notices)
    QString sourceView; // the source kind: "vw_RoutePeihuoAppList" ...
    QString QDDM;
    QString DM1;
    QString DM2;
    QString DM3;
    QString ZDR;
    float Spare5 = 0;
    QString Remark;
};
extern TRouteHandOver RouteHandOver;

// The notice-complete flag: the number of the delivery the notice execution dialog made with
// "通知完成" ticked; empty when none. Only that delivery's save or delete reads and clears it; its
// cancel or the closing of its form clears it.
extern QString RouteNoticeComplete;
// The same for the return the dialog made.
extern QString RouteRetNoticeComplete;

// The hand-over values from a source header, with the source-kind view; the OrderID only when
// withOrder (a notice's).
void WriteRouteHandOver(kv::DataSet& header, const QString& sourceView, bool withOrder);
