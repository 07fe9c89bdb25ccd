#pragma once

#include <functional>

#include <QString>

#include "kv/rtl/Form.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace kv {
class DataGrid;
class DataSet;
} // namespace kv

// "批量调货单指定单号明细查看": transfer-out rows of one batch transfer (a product line's, a receiving
// warehouse's or all), by receiving warehouse and row number, with the names and the product's class,
// the quantity and amount totals, and their export to an Excel sheet.
class TWholeMusterFreightListLook : public kv::Form {
    Q_OBJECT
public:
    TWholeMusterFreightListLook();
    ~TWholeMusterFreightListLook() override;

    QLineEdit* edtDJBH;    // 单据号
    QLineEdit* edtProduct; // 商品
    QLineEdit* edtInStore; // 调入仓库
    kv::DataSet* CDS_Main; // the rows shown
    kv::DataSet* SpProperty1;
    kv::DataSet* SpList;
    kv::DataSet* StorageList;
    kv::DataSet* guige1;
    kv::DataSet* guige2;
    kv::DataGrid* DBGridEh1;
    QPushButton* RzBitBtn1; // 导出
    QPushButton* RzBitBtn2; // 退出

    // The row set opened empty with the transfer-out table's columns, then the rows of lines that
    // pass copied in.
    void OpenRows(kv::DataSet& lines, const std::function<bool(kv::DataSet&)>& passes);
    void RzBitBtn1Click();

protected:
    void doClose(kv::CloseAction& action) override;
};

// What the detail views of a batch transfer read: its product lines (productid, spproperty1,
// spproperty2 and the names productName, gg1MC, gg2MC), the current product line's receiving
// warehouses (instorecode, InStoreName) and all its transfer-out rows.
struct FreightViewSources {
    kv::DataSet* productLines = nullptr;
    kv::DataSet* inStores = nullptr;
    kv::DataSet* outLines = nullptr;
    std::function<QString()> number;
};

// The group "查看调货明细": 按选中调货商品, 按选中调入仓库 and 全部, each showing the view modally.
QGroupBox* FreightViewButtons(QWidget* parent, const FreightViewSources& sources);
