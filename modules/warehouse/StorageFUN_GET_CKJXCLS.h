#pragma once

#include "StorageLedgerBaseUnit.h"

namespace warehouse {

// "仓库进销存期间流水账": one row per journal row of the period with the balance before and after it.
class TfrmCKJXCLS : public TStorageLedgerBase {
    Q_OBJECT
public:
    TfrmCKJXCLS();
    ~TfrmCKJXCLS() override;

protected:
    void declareFields(kv::DataSet& set, bool colour, bool size) override;
    QString groupTitle(int position) const override;
};

} // namespace warehouse
