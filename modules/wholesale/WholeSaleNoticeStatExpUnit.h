#pragma once

#include "kv/framework/DocumentStatExpUnit.h"

// The wholesale notices and return notices with a quantity column per size position.
class TWholeSaleNoticeStatExp : public TDocumentStatExpWindow {
    Q_OBJECT
public:
    TWholeSaleNoticeStatExp();
};
