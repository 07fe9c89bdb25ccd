#pragma once

#include <array>

#include "kv/rtl/Form.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

namespace kv {
class DBButtonEdit;
class DBCheckBox;
class DBEdit;
class DBLookupCombo;
class DBNumberEdit;
class DBTreeView;
class DataGrid;
class DataSet;
class DockPanel;
class ToolBar;
} // namespace kv

// The dealer and shop archive: CustomerList by kind and area, each customer with its price rows per
// business way (CustomerListMX), its special prices (CustomerDefineSpPrice) and its warehouses
// (StorageList with their transfer warehouses StorageListMX and transfer areas TransferArea).
class TFranchiser : public kv::Form {
    Q_OBJECT
public:
    TFranchiser();

    // CustomerMode: 0 new, 1 editing, 3 idle, 4 viewing; StorageMode: 0 new, 1 editing, 3 idle.
    int CustomerMode = 3;
    int StorageMode = 3;

    kv::ToolBar* ToolBar1;
    QGroupBox* RzGroupBox1; // 经销商性质
    QTabWidget* RzPageControl9;
    std::array<kv::DBTreeView*, 8> dxDBTreeView{};
    std::array<kv::DataSet*, 8> ADOTree{};
    QTabWidget* RzPageControl1;
    QWidget* TabSheet1;      // 经销商信息
    QWidget* TabSheet2;      // 经销商维护
    QWidget* TabSheet3;      // 仓库维护
    kv::DataGrid* DBGridEh1; // the list
    kv::DataGrid* DBGridEh2; // 所属经销商仓库列表
    QGroupBox* RzGroupBox8;  // 大区直营业务
    QPushButton* AddPro2_1;  // 大区直营处理

    // The record page.
    kv::DBEdit* RZ1;                                  // code
    kv::DBEdit* RZ2;                                  // name
    kv::DBLookupCombo* RZDBC1;                        // kind
    kv::DBLookupCombo* RZDBC2;                        // salesman
    kv::DBLookupCombo* RZDBC3;                        // settlement type
    std::array<kv::DBButtonEdit*, 12> RZB{};          // RZB[1] ... RZB[11]
    QLabel* UpdateServerInfo = nullptr;               // the chosen update server
    std::array<kv::DBLookupCombo*, 4> PriceColumns{}; // JGXZ, REJGXZ, PREJGXZ, DPJGXZ
    kv::DBNumberEdit* cxDBTextEdit1;                  // ZK
    kv::DBNumberEdit* cxDBTextEdit2;                  // KL
    kv::DBNumberEdit* cxDBTextEdit3;                  // REZK
    kv::DBNumberEdit* cxDBTextEdit4;                  // PREZK
    kv::DBNumberEdit* cxDBTextEdit13;                 // DPZK
    kv::DBCheckBox* RzDBCheckBox1;                    // 停用
    kv::DBCheckBox* RzDBCheckBox2;                    // 验收差异
    kv::DBCheckBox* RzDBCheckBox3;                    // 直营店大区
    kv::DataGrid* DBGridEh3;                          // price rows
    kv::DataGrid* DBGridEh4;                          // special prices
    kv::DataGrid* DBGridEh9;                          // 仓库列表
    QPushButton* RzBitBtn4;                           // 生成价格信息
    QPushButton* RzBitBtn5;                           // 新增配货价格
    QPushButton* RzBitBtn6;                           // 删除配货价格
    QPushButton* RzBtnAdd;                            // 新增仓库信息
    QPushButton* RzBtnMod;                            // 修改仓库信息

    // The warehouse page.
    kv::DBEdit* RZ31;                         // code
    kv::DBEdit* RZ32;                         // name
    kv::DBLookupCombo* RZDBC31;               // kind
    kv::DBLookupCombo* RZDBC32;               // property
    kv::DBLookupCombo* RZDBC33;               // transfer range
    std::array<kv::DBButtonEdit*, 8> RZB3x{}; // RZB3x[1] ... RZB3x[7] = RZB31 ... RZB37 (no RZB36)
    kv::DataGrid* DBGridEh5;                  // transfer warehouses
    kv::DataGrid* DBGridEh6;                  // transfer areas
    QPushButton* RzBitBtn10;                  // 保存
    QPushButton* RzBitBtn12;                  // 取消
    QPushButton* RzBitBtn1;                   // 向已存在仓库添加调货仓库
    QPushButton* RzBitBtn7;                   // 增加调货区域
    QPushButton* RzBitBtn9;                   // 增加调货仓库
    QPushButton* RzBitBtn13;                  // 删除调货仓库

    // The search panel.
    kv::DockPanel* dxDockPanel2;
    std::array<QCheckBox*, 6> CheckBox{}; // 经销商代码, 经销商名称, 所属渠道, 区域, 性质, 类别
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QComboBox* LookupRoute;
    QComboBox* LookupArea;
    QComboBox* LookupKind;
    QComboBox* LookupClass;
    QPushButton* RzBitBtn2; // 查找
    QPushButton* RzBitBtn3; // 取消

    kv::DataSet* ADO_Main;          // the list
    kv::DataSet* ADO_Storage;       // the customer's warehouses for the automatic one
    kv::DataSet* ADO_MX;            // price rows
    kv::DataSet* ADO_DefineSpPrice; // special prices
    kv::DataSet* ADO_StorageList;   // the warehouse list and page
    kv::DataSet* ADO_StorageListMX;
    kv::DataSet* ADO_TransferArea;
    kv::DataSet* Route;
    kv::DataSet* Route2;
    kv::DataSet* Area;
    kv::DataSet* CustomerClass;
    kv::DataSet* StorageList;
    kv::DataSet* StorageList2;
    kv::DataSet* PriceList;
    kv::DataSet* BusinessWayList;
    kv::DataSet* StorageClass;
    kv::DataSet* CustomerList;
    kv::DataSet* ADO_ABC;
    kv::DataSet* ADO_Customer;  // codes and names of all customers
    kv::DataSet* ADO_Customer2; // the same rows
    kv::DataSet* ADO_StorageXz;
    kv::DataSet* ADO_User;

    void FormShow();
    void btnSaveClick();
    void btnNewClick();
    void btnEditClick();
    void BtnCancelClick();
    void btnDeleteClick();
    void btnLocateClick();
    void BtnPrintClick();
    void btnEXCELClick();
    void btnReturnClick();
    void btnrefreshClick();
    void btnCloseClick();
    void RzPageControl9Change();
    void dxDBTreeViewChange(int kind); // kind 1 ... 8
    void ADO_MainAfterScroll();
    void DBGridEh1DblClick();
    void RzBitBtn2Click(); // 查找
    void RzBitBtn3Click(); // 取消
    void AddPro2_1Click();
    // Prices.
    void RzBitBtn4Click();
    void RzBitBtn5Click();
    void RzBitBtn6Click();
    void RZB1ButtonClick();
    void RZB2ButtonClick();
    void RZB3ButtonClick();
    void RZB4ButtonClick();
    void RZB5ButtonClick();
    void RZB6ButtonClick();
    void RZB7ButtonClick();
    void RZB8ButtonClick();
    void RZB9ButtonClick();
    void RZB10ButtonClick();
    void RZB11ButtonClick();
    // Warehouses.
    void RzBtnAddClick();
    void RzBtnModClick();
    void DBGridEh9DblClick();
    void ADO_StorageListAfterScroll();
    void RzBitBtn10Click();
    void RzBitBtn12Click();
    void RzBitBtn1Click();
    void RzBitBtn7Click();
    void RzBitBtn9Click();
    void RzBitBtn13Click();
    void RZB31ButtonClick();
    void RZB32ButtonClick();
    void RZB33ButtonClick();
    void RZB34ButtonClick();
    void RZB35ButtonClick();
    void RZB37ButtonClick();

protected:
    void doShow() override;
    void doClose(kv::CloseAction& action) override;
    bool closeQuery() override; // refused while a list loads
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildListPage();
    void buildRecordPage();
    void buildWarehousePage();
    void buildSearchPanel();
    void connectHandlers();
    void loadLookups();
    void openQuery(const QString& sql, const QString& extra, kv::DataSet& set); // counted in m_fetching
    void SetEditorsReadOnly(kv::DataSet& set);
    void refreshControls(kv::DataSet& set);
    void showOnly(QWidget* page);
    void backToList();
    void saveCustomer();
    void saveWarehouse();
    void checkDiscount(kv::DBNumberEdit* editor, const char* field, const char* message);
    QString text(const char* field) const;
    QString warehouseText(const char* field) const;
    bool shopWarehouse() const;
    void chooseCode(kv::DataSet& target, const QString& caption, const QString& sql, const char* codeField,
                    bool addHeadOffice);
    void chooseWarehouse(kv::DataSet& target, const QString& condition, const QString& caption, const char* codeField);
    bool m_busy = false;
    bool m_loading = false;
    int m_fetching = 0;      // server queries of the window's data sets running
    bool m_holdRows = false; // the per-customer rows are not reloaded while a save runs
};
