#pragma once

#include "TQContrastBaseUnit.h"

namespace till {

// The in/sales/stock contrast: opening stock, adjustments, purchases, shop and channel deliveries,
// sales and closing stock per product of the chosen shops, computed by the server under the
// computer's name for the period and the contrast period, then read back.
class TTillSalesJXCTQContrast : public TTQContrastBase {
    Q_OBJECT
public:
    TTillSalesJXCTQContrast();
    ~TTillSalesJXCTQContrast() override;

    void RzBitBtn1Click() override;
    QString condition() const; // the product's, then the shop's

protected:
    void doShow() override;
};

} // namespace till
