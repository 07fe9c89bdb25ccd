#pragma once

#include "SettleReportBase.h"

// "应收明细报表": the receivables detail, one row per open document and prepaid bill of the parties
// in the dates. Opened for one party (from the summary) it searches that party at once and keeps it
// until the picker replaces it.
class TJieSuanReport : public TSettleReport {
    Q_OBJECT
public:
    TJieSuanReport();
    explicit TJieSuanReport(const QString& party);
    QString runStatement() override;

protected:
    bool maySearch() override;
    bool pickParty(QString& caption) override;
};
