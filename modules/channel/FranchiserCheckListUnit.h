#pragma once

#include <QString>

#include "kv/framework/StatWindowUnit.h"

class TStatLevels;

// The channel agents' check list: per agent and document type the channel deliveries and returns
// of a period with their quantity, amounts and average discount; a row opens its document.
class TFranchiserCheckList : public TStatWindow {
    Q_OBJECT
public:
    TFranchiserCheckList();
    ~TFranchiserCheckList() override;

    TStatLevels* cxGrid1 = nullptr;

    void RzBitBtn1Click() override;
    QString conditionText() const; // with its leading " and"
    void ShowRecordMX(const QString& number);
};
