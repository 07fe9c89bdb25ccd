#pragma once

#include "kv/framework/DocumentStatExpUnit.h"

// The wholesale orders and return orders with a quantity column per size position.
class TWholeSaleOrderStatExp : public TDocumentStatExpWindow {
    Q_OBJECT
public:
    TWholeSaleOrderStatExp();
};
