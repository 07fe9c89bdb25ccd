#pragma once

#include "kv/codelist/CodeListUnit.h"

namespace kv {
class DBLookupCombo;
class DBNumberEdit;
} // namespace kv

// The business ways with their discount (0 to 1) and price column (a PriceName of PriceList).
class TBusinessWayList : public TCodeListForm {
    Q_OBJECT
public:
    TBusinessWayList();

    kv::DataSet* cds_PriceList;
    kv::DBNumberEdit* RZ3;
    kv::DBLookupCombo* cbPrice;

protected:
    void doShow() override;
    void checkFields() override;
};
