#pragma once

#include "SettleReportBase.h"

// "应付汇总报表": the payables summary, one row per supplier; a double-click opens its detail.
class TJinHuoHZ_Report : public TSettleReport {
    Q_OBJECT
public:
    TJinHuoHZ_Report();
    QString runStatement() override;

protected:
    bool pickParty(QString& caption) override;
    void openDetail(const QString& party) override;
};
