#pragma once

#include "SettleReportBase.h"

// "应收汇总报表": the receivables summary, one row per party; a double-click opens the party's detail.
class TJieSuanHZ_Report : public TSettleReport {
    Q_OBJECT
public:
    TJieSuanHZ_Report();
    QString runStatement() override;

protected:
    void openDetail(const QString& party) override;
};
