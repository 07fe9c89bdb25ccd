#pragma once

#include "kv/rtl/Form.h"

class QComboBox;
class QGroupBox;

namespace kv {
class DataGrid;
class DataSet;
} // namespace kv

// The sales targets of the current year, one row per target; a double-click edits the current
// row's customer for the year the picker names.
class TCustomerSaleIndex : public kv::Form {
    Q_OBJECT
public:
    TCustomerSaleIndex();

    QGroupBox* GroupBox1;
    QComboBox* ComboBox1;
    kv::DataGrid* DBGridEh1;
    kv::DataSet* CDS_Main;

    void DBGridEh1DblClick();

protected:
    void doShow() override;
    void doClose(kv::CloseAction& action) override;
};
