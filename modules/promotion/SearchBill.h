#pragma once

#include "kv/rtl/Form.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

namespace kv {
class DataGrid;
class DataSet;
} // namespace kv

// The price bill search "单据查找": bills with their scheme's period, name and type by number,
// scheme, date and state; a double-click hands back the bill's number.
class TfrmSearchBill : public kv::Form {
    Q_OBJECT
public:
    explicit TfrmSearchBill(QWidget* parent = nullptr);

    QString SelectedTMBH;
    kv::DataSet* ADO_Search;
    QLineEdit* edtTMBH;
    QLineEdit* edtSchemeID;
    QCheckBox* chkFrom;
    QDateEdit* dtFrom;
    QCheckBox* chkTo;
    QDateEdit* dtTo;
    QComboBox* cbChecked;
    QComboBox* cbExecuted;
    QPushButton* RzBitBtn1; // 检索
    QPushButton* RzBitBtn2; // 退出
    kv::DataGrid* DBGridEh1;

    QString searchSql() const;
    void RzBitBtn1Click();
    void DBGridEh1DblClick();
};
