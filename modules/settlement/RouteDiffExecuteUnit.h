#pragma once

#include <QString>

#include "kv/framework/document/ExecuteBase.h"

#include "PeihuoDiffBaseUnit.h"

// The supply difference whose open lines the execution window settles, as its form's Execute wrote it.
struct TDiffContext {
    QString DJBH;
    QString OrderID;
    QString NoticeID;
    QString SingleID;
    QString QDDM;
    QString DM1;
    QString DM2;
    QString DM3;
    QString ZDR;
    float Spare5 = 0;
    QString Remark;
};
TDiffContext& DiffContext();

// The execution of a supply difference "差异单执行": the open lines offered, chosen by a double click or
// all at once, and settled by "调整发出方" or "调整验收方" into a red-offset bill or by "报废" into a scrap
// bill of the same family, which opens with the new bill unsaved. One window at a time, not modal;
// freed when closed.
class TRouteDiffExecute : public kv::TExecuteBase<TPeihuoDiffBaseFrm> {
    Q_OBJECT
public:
    TRouteDiffExecute();
    ~TRouteDiffExecute() override;

    // "RoutePeihuoDiffList" or "PeihuoDiffList"; another value makes OK only close the window.
    QString SourceTable;

    // The open window, or nullptr.
    static TRouteDiffExecute* instance();
    // A new window; an open one is closed first, so one bill never takes another difference's lines.
    static TRouteDiffExecute* create();

    // The offered lines: the difference's lines that pass the filter now set on them.
    void loadOffered(kv::DataSet& lines);

protected:
    void doShow() override;
    void doClose(kv::CloseAction& action) override;
    kv::ExecuteTarget target() const override;
    void writeHeader(kv::DataSet& header, const QString& today) override;
    void targetShown(TPeihuoDiffBaseFrm& window) override;
    void made(TPeihuoDiffBaseFrm& window) override;
    kv::DataSet* chosenLines(int method) const override;
    void appendRowLine(kv::DataSet& set) override;
};
