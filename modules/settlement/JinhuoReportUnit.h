#pragma once

#include "SettleReportBase.h"

// "应付明细报表": the payables detail, one row per open document and prepaid bill of the suppliers in
// the dates. Opened for one supplier (from the summary) only its first search is limited to it.
class TJinhuoReport : public TSettleReport {
    Q_OBJECT
public:
    TJinhuoReport();
    explicit TJinhuoReport(const QString& party);
    QString runStatement() override;

protected:
    bool pickParty(QString& caption) override;
};
