#pragma once

#include "kv/framework/DocumentStatExpUnit.h"

// The wholesale sales bills and returns with a quantity column per size position.
class TWholeSaleStatExp : public TDocumentStatExpWindow {
    Q_OBJECT
public:
    TWholeSaleStatExp();
};
