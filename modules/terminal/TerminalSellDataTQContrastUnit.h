#pragma once

#include "TQContrastBaseUnit.h"

namespace till {

// The sales contrast: the terminal sales of the period and of the contrast period per shop, product,
// colour and size from st_TillSalesTQContrast, each under its period's label; a new window starts
// from its fixed field set.
class TTerminalSellDataTQContrast : public TTQContrastBase {
    Q_OBJECT
public:
    TTerminalSellDataTQContrast();
    ~TTerminalSellDataTQContrast() override;

    void RzBitBtn1Click() override;
    QString runStatement() const;
};

} // namespace till
