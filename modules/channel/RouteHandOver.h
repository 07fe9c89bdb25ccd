#pragma once

#include <QString>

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

// Shows the request execution dialog, not modal, with its inputs: mode (1 request into notice, 2
// return application into return notice), target line table, source number, warehouse (the source's
// DM2 for the usable counts) and source line table.
void OpenOrderExecute(int mode, const QString& targetLines, const QString& sourceNumber, const QString& warehouse,
                      const QString& sourceLines);
