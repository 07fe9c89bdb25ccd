#pragma once

#include "ScopePickerBase.h"

// "颜色组选择": the colours of one product that the fair does not hold for it yet, added to the fair.
class TFairColourSel : public TScopePickerBase {
    Q_OBJECT
public:
    TFairColourSel();
    ~TFairColourSel() override;

    QString ProductCode;

protected:
    QString candidateQuery() const override;
    QString targetQuery() const override;
    void fillTarget() override;
};
