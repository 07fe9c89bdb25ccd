#pragma once

#include "kv/codelist/CodeListUnit.h"

namespace kv {
class DBLookupCombo;
}

// The values of specification axis two (sizes) with their layer and column in the size matrices.
class TGuige2 : public TCodeListForm {
    Q_OBJECT
public:
    TGuige2();

    kv::DataSet* Layers;  // 1 to 8
    kv::DataSet* Columns; // 1 to 25
    kv::DBLookupCombo* cbLayer;
    kv::DBLookupCombo* cbColumn;
};
