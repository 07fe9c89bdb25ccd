#pragma once

#include "SubBillBaseUnit.h"

// The other subjects fee bill "财务其他科目费用单": fees deducted from an agent or own shop under cost
// items, each line's amount negative, the header's their sum.
class TOtherSubjectsFeeList : public TSubBillBase {
    Q_OBJECT
public:
    TOtherSubjectsFeeList();

protected:
    void loadListRows(const QString& dateCondition) override;
    void pickLines() override;
    double linesTotal() override;
};
