#pragma once

#include "kv/framework/StatWindowUnit.h"

class QAction;
class QLineEdit;
class TStatLevels;

namespace till {

// The monthly sales quantities: per shop and day the quantity and amount sold with their running
// totals, from st_MonthSaleCount over the bill kind's view; Esc closes the window.
class TMonthSaleCount : public TStatWindow {
    Q_OBJECT
public:
    TMonthSaleCount();
    ~TMonthSaleCount() override;

    TStatLevels* cxGrid1 = nullptr;
    QLineEdit* cxButtonEdit2 = nullptr; // 品牌

    void RzBitBtn1Click() override;
    QString runStatement() const;
};

} // namespace till
