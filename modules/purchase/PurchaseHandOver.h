#pragma once

#include <QString>

#include "kv/docsearch/BDSearchesUnit.h"

namespace kv {
class DataSet;
}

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
