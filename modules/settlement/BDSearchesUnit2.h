#pragma once

#include <QString>

#include "kv/rtl/Form.h"

class QLineEdit;
class QPushButton;

namespace kv {
class ButtonEdit;
class DataGrid;
class DataSet;
} // namespace kv

// The difference, scrap and red-offset bills' search "渠道配货差异单查询": the caller's table (and kind)
// searched by number and date range; a double-click hands back the row's number with OK.
class TBDSearches2 : public kv::Form {
    Q_OBJECT
public:
    explicit TBDSearches2(QWidget* parent = nullptr);
    ~TBDSearches2() override;

    QString TableName;
    bool UseKind = false;
    QString BillKind;
    QString SelectedNumber;

    kv::DataSet* CDS_main;
    kv::DataSet* Route;
    kv::DataSet* StorageList;
    kv::DataSet* CustomerList;
    QLineEdit* RzEdit1;
    kv::ButtonEdit* RzDateTimeEdit1;
    kv::ButtonEdit* RzDateTimeEdit2;
    QPushButton* RzBitBtn1; // 检索
    QPushButton* RzBitBtn2; // 退出
    kv::DataGrid* DBGridEh1;

    // The statement of "检索"; raises EConvertError for a date that is none.
    QString searchSql();
    void RzBitBtn1Click();

protected:
    void doShow() override;
};
