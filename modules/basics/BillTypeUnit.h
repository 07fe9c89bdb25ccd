#pragma once

#include "kv/codelist/CodeListUnit.h"

// The bill types with a remark; the save button "保存" stays enabled in every state.
class TBillType : public TCodeListForm {
    Q_OBJECT
public:
    TBillType();

    kv::DBEdit* RZ3;
};
