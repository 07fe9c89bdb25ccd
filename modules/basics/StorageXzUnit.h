#pragma once

#include "kv/codelist/CodeListUnit.h"

// The warehouse natures: a document-style toolbar governed by menu item 00206.
class TStorageXz : public TCodeListForm {
    Q_OBJECT
public:
    TStorageXz();
};
