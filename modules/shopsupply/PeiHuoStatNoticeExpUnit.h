#pragma once

#include "kv/framework/DocumentStatExpUnit.h"

// The shop supply and return notices with a quantity column per size position.
class TPeiHuoStatNoticeExp : public TDocumentStatExpWindow {
    Q_OBJECT
public:
    TPeiHuoStatNoticeExp();
};
