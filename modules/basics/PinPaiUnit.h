#pragma once

#include "CodeListUnit.h"

// The brands.
class TPinPai : public TCodeListForm {
    Q_OBJECT
public:
    TPinPai();
};
