#pragma once

#include "kv/framework/StatWindowUnit.h"

class TStatLevels;

// "商场会员卡充值明细": the lines of the outlets' member-card batch recharges by outlet, creation
// date, account code and the approval and recharge states; no rights of its own.
class TSalerBalancel : public TStatWindow {
    Q_OBJECT
public:
    TSalerBalancel();
    ~TSalerBalancel() override;

    TStatLevels* cxGrid1 = nullptr;

    QString runStatement() const;
    void RzBitBtn1Click() override;

protected:
    void doShow() override;
};
