#pragma once

#include <QString>

#include "kv/rtl/Form.h"

class QLabel;
class QPushButton;
namespace kv {
class DataGrid;
class DataSet;
} // namespace kv

// Takes document lines from the sheet "Sheet1" of a workbook the operator chooses: the rows whose
// third column is filled go to the scratch file CacheData/ExcelData.dat, ADO_ExcelData is loaded
// from it and the grid shows them with the size names in the quantity columns' titles. The caller
// creates it with itself as owner, shows it modally and on OK reads ADO_ExcelData by field position
// (2 product code, 3 colour code, 5 and on the quantities of size positions 1 and on).
class TExcelDataImport : public kv::Form {
    Q_OBJECT
public:
    explicit TExcelDataImport(QWidget* owner = nullptr);
    ~TExcelDataImport() override;

    QLabel* Label1 = nullptr;
    kv::DataGrid* DBGridEh1 = nullptr;
    kv::DataSet* ADO_ExcelData = nullptr;
    QPushButton* RzBitBtn1 = nullptr; // 导入Excel数据
    QPushButton* RzBitBtn2 = nullptr; // 加载当前数据
    QPushButton* RzBitBtn3 = nullptr; // 退出当前界面

    void RzBitBtn1Click();
    void RzBitBtn2Click();
    void RzBitBtn3Click();

    static QString scratchFile(); // CacheData/ExcelData.dat of the program folder

protected:
    void doShow() override;

private:
    void OpenExcelSheet(kv::DataSet& query, const QString& path);
    void rebuildColumns();
};
