#pragma once

#include "kv/codelist/CodeListUnit.h"

// The warehouse classes, loaded with all their columns; a search always runs on the code.
class TStorageClass : public TCodeListForm {
    Q_OBJECT
public:
    TStorageClass();
};
