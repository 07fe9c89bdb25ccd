#pragma once

#include "kv/rtl/Form.h"

class QComboBox;
class QGroupBox;
class QPushButton;

namespace kv {
class DataGrid;
class DataSet;
} // namespace kv

// The customers with their sales targets of one year; a double-click opens the monthly target
// entry, which walks down this list.
class TFrmCustomerSaleIndex : public kv::Form {
    Q_OBJECT
public:
    TFrmCustomerSaleIndex();

    QGroupBox* GroupBox1;
    QComboBox* ComboBox1;
    QPushButton* RzBitBtn1;
    kv::DataGrid* DBGridEh1;
    kv::DataSet* CDS_Main;

    void ComboBox1Change();
    void RzBitBtn1Click(); // 导出EXCEL
    void DBGridEh1DblClick();

protected:
    void doShow() override;
    void doClose(kv::CloseAction& action) override;

private:
    void LoadList(const QString& year);
};
