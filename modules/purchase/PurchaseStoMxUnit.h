#pragma once

#include "kv/framework/DocumentStatUnit.h"

// The purchase statistics: the receipts and purchase returns summed in nine levels.
class TPurchaseStoMx : public TDocumentStatWindow {
    Q_OBJECT
public:
    TPurchaseStoMx();
};
