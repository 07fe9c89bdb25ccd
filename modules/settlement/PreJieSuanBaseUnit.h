#pragma once

#include "SubBillBaseUnit.h"

namespace kv::report {
class Report;
}

// What tells the shops' pre-settlement bill from the agents'.
struct TPreJieSuanKind {
    QString formName;
    QString caption;
    int isDls = 0;
    QString partyLabel;
    QString partyCondition;
    QString partyToPick;
    QString sourceView;
    QString printTitle;
};

// The pre-settlement bills: a party's amounts by settlement way picked from the server's source view,
// the header's JE the sum of the lines that count (IsJiesuan 1). Not registered.
class TPreJieSuanBase : public TSubBillBase {
    Q_OBJECT
public:
    explicit TPreJieSuanBase(const TPreJieSuanKind& pre);

    // "打印设置": the report designer on the bill's print data; refused while the bill is edited.
    void N3Click();

protected:
    void loadListRows(const QString& dateCondition) override;
    void pickLines() override;
    double linesTotal() override;
    void newBill() override;
    void print(bool toPrinter) override;

private:
    void loadReport(kv::report::Report& report, kv::DataSet& rows);

    TPreJieSuanKind m_pre;
};
