/*
 * Declares the brand form, a TCodeListForm that adds only its constructor.
 */
#pragma once

#include "kv/codelist/CodeListUnit.h"

// The brands.
class TPinPai : public TCodeListForm {
    Q_OBJECT
public:
    TPinPai();
};
