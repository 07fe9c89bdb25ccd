#pragma once

#include "WholeSaleShipmentBase.h"

// The wholesale shipment list: per wholesaler the pieces and amounts shipped and returned, the nets
// and the cost amount of a period.
class TWholeSaleShipment : public TWholeSaleShipmentBase {
    Q_OBJECT
public:
    TWholeSaleShipment();
};
