#pragma once

#include "kv/framework/DocumentStatExpUnit.h"

// The shop deliveries and returns with a quantity column per size position.
class TPeiHuoStatExp : public TDocumentStatExpWindow {
    Q_OBJECT
public:
    TPeiHuoStatExp();
};
