#pragma once

#include "ArchiveAppUnit.h"

class QPushButton;

namespace kv {
class DataGrid;
class DataSet;
} // namespace kv

// Applications for new dealers (CustomerAppList); an approved one becomes a CustomerList row with
// its warehouse, price information and special prices.
class TFranchiserApp : public TArchiveAppForm {
    Q_OBJECT
public:
    TFranchiserApp();

    kv::DataSet* CDS_Storage; // StorageList rows of the dealer
    kv::DataSet* CDS_Price;   // CustomerListMX
    kv::DataSet* CDS_SpPrice; // CustomerDefineSpPrice
    kv::DataSet* ABCList;
    kv::DataSet* DealerList;
    kv::DataSet* Natures;
    kv::DataGrid* DBGridEh2;
    kv::DataGrid* DBGridEh3;
    kv::DataGrid* DBGridEh4;
    QPushButton* btnCreatePrice; // 生成价格信息
    QPushButton* btnDefStock;    // 选择默认收货仓
    QPushButton* btnAddSpPrice;  // 新增配货价格
    QPushButton* btnDelSpPrice;  // 删除配货价格

    void btnCreatePriceClick();
    void btnDefStockClick();
    void btnAddSpPriceClick();
    void btnDelSpPriceClick();
    void QDMCButtonClick();
    void QYMCButtonClick();
    void LBMCButtonClick();
    void ABCNameButtonClick();
    void SJJXSMCButtonClick();
    void DefMCButtonClick();

protected:
    void loadLists() override;
    void loadDetails() override;
    QList<ArchiveDetail> details() const override;
    void checkRecord(bool codeChecked) override;
    void prepareRecord() override;
    bool mayApprove() override;
    QString checkTimeField() const override { return QStringLiteral("CHECKTime"); }
    void keyPressEvent(QKeyEvent* event) override;

private:
    kv::DataSet* m_businessWays;
};
