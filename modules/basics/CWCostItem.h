#pragma once

#include "kv/codelist/CodeListUnit.h"

namespace kv {
class DBCheckBox;
}

// The finance cost items: stopped by the flag CLOSED, never deleted.
class TfrmCWCostItem : public TCodeListForm {
    Q_OBJECT
public:
    TfrmCWCostItem();

    kv::DBCheckBox* cbClosed;

protected:
    bool confirmDelete() override;
};
