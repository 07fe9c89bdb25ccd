#pragma once

#include "kv/framework/DocumentStatExpUnit.h"

// The shop supply and return applications with a quantity column per size position.
class TPeiHuoStatOrderExp : public TDocumentStatExpWindow {
    Q_OBJECT
public:
    TPeiHuoStatOrderExp();
};
