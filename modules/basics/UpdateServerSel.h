#pragma once

#include "kv/rtl/Form.h"

class QPushButton;

namespace kv {
class DataGrid;
class DataSet;
} // namespace kv

// The modal chooser of one update server. After OK the caller reads SXDM, ServerName, IP and Port
// of CDS_Main's current row. Not registered: its caller creates it.
class TUpdateServerSelF : public kv::Form {
    Q_OBJECT
public:
    explicit TUpdateServerSelF(QWidget* owner = nullptr);

    kv::DataSet* CDS_Main;
    kv::DataGrid* DBGridEh1;
    QPushButton* RzBitBtn2; // 确定
    QPushButton* RzBitBtn3; // 退出

    void RzBitBtn2Click();
    void RzBitBtn3Click();

protected:
    void doShow() override;
};
