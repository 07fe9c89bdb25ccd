#pragma once

#include <QString>

#include "kv/rtl/Form.h"

class QLineEdit;
class QPushButton;

namespace kv {
class DataGrid;
class DataSet;
} // namespace kv

// "订货指标范围设置": for every participant of a fair the accepted range of completion of its total
// amount index, beside that total.
class TOrdCustIndexScopey : public kv::Form {
    Q_OBJECT
public:
    TOrdCustIndexScopey();
    ~TOrdCustIndexScopey() override;

    QString FairCode;
    QLineEdit* edtFair = nullptr; // 订货会：
    kv::DataSet* CustomerList = nullptr;
    kv::DataSet* Totals = nullptr; // customerID, JE
    kv::DataSet* CDS_Main = nullptr;
    kv::DataGrid* DBGridEh1 = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

    void btnOkClick();

protected:
    void doShow() override;
};
