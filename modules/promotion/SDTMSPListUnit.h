#pragma once

#include <QString>

#include "kv/framework/document/DocumentKind.h"
#include "kv/rtl/Form.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace kv {
class ButtonEdit;
class DataGrid;
class DataSet;
class DBButtonEdit;
class DBEdit;
class DBLookupCombo;
class DockPanel;
class ToolBar;
} // namespace kv

// The special-event price bill "专场商品调价单": the special-sale schemes with their adjustment type
// and shop scope on one page, the price bills written against them on the other (lines entered by
// product code, checked, executed into the prices in force, stopped); a finished scheme's prices in
// force are removed with "完成".
class TSDTMSPList : public kv::Form {
    Q_OBJECT
public:
    TSDTMSPList();

    kv::DataSet* ADO_Scheme;
    kv::DataSet* ADO_Storage;
    kv::DataSet* ADO_Main;
    kv::DataSet* cds_delta;
    kv::DataSet* Splist;
    kv::DataSet* AdjustTypes;
    QString PriceAdjustType;
    QString CheckMessage;
    QString UserName; // the operator as held, written into the state columns

    QGroupBox* RadioType;
    QRadioButton* rbSchemePage;
    QRadioButton* rbBillPage;
    QTreeWidget* cxtv1;
    QTabWidget* cxPageControl1;

    // Scheme page.
    kv::ToolBar* ToolBar1;
    QToolButton* btnSave;
    QToolButton* btnNew;
    QToolButton* btnEdit;
    QToolButton* BtnCancel;
    QToolButton* btnDelete;
    QToolButton* ToolButton10; // 完成
    QToolButton* btnLocate;
    QToolButton* BtnPrint;
    QToolButton* btnrefresh;
    QToolButton* btnClose;
    kv::DBEdit* edtSchemeID;
    kv::DBEdit* edtSchemeName;
    kv::DBButtonEdit* edtBeginDatetime;
    kv::DBButtonEdit* edtEndDatetime;
    kv::DBLookupCombo* cbTJLX;
    kv::DBEdit* edtSchemeZDR;
    kv::DBEdit* edtSchemeZDRQ;
    kv::DataGrid* grdStorage;
    QPushButton* RzBitBtn1; // 增加商店
    QPushButton* RzBitBtn2; // 清除所有商店
    kv::DockPanel* dxDockPanel1;
    QLineEdit* edtFindName;
    QLineEdit* edtFindCode;
    QComboBox* cbFindType;
    QPushButton* RzBitBtn3; // 查询

    // Bill page.
    kv::ToolBar* ToolBar2;
    QToolButton* ToolButton1; // 保存F2
    QToolButton* ToolButton2; // 新增
    QToolButton* ToolButton3; // 修改
    QToolButton* ToolButton4; // 取消
    QToolButton* ToolButton5; // 删除
    QToolButton* btnCheck;
    QToolButton* btnExecuted;
    QToolButton* btnStop;
    QToolButton* ToolButton6; // 查找
    QToolButton* ToolButton7; // 打印
    QToolButton* ToolButton8; // 刷新
    QToolButton* ToolButton9; // 关闭
    kv::DBEdit* edtTMBH;
    kv::DBButtonEdit* Rz2;             // bill date
    kv::DBButtonEdit* RzDBButtonEdit1; // scheme
    kv::DataGrid* cxGrid2;             // lines
    kv::ButtonEdit* cxButtonEdit1;     // code
    QLineEdit* cxTextEdit2;            // name
    QLineEdit* cxTextEdit5;            // standard price
    QLineEdit* cxTextEdit3;            // price
    QLineEdit* cxTextEdit4;            // discount
    QCheckBox* chkZSZ;
    QCheckBox* RzPointExchange;
    QPushButton* RzBitBtn4; // 保存
    QPushButton* btnDeldelta;
    QPushButton* btnDeldeltaAll;
    QToolButton* RzMenuButton1; // 单据导出

    void FormShow();
    void RadioTypeClick();
    void cxtv1Click(QTreeWidgetItem* item);
    void ADO_SchemeAfterScroll();
    void ADO_MainAfterScroll();
    void SetRules();

    // Scheme page.
    void btnNewClick();
    void btnEditClick();
    void BtnCancelClick();
    void btnSaveClick();
    void btnDeleteClick();
    void ToolButton10Click();
    void btnLocateClick();
    void RzBitBtn3Click();
    void btnrefreshClick();
    void RzBitBtn1Click();
    void RzBitBtn2Click();
    void N1Click();
    bool CheckScheme();

    // Bill page.
    void ToolButton1Click();
    void ToolButton2Click();
    void ToolButton3Click();
    void ToolButton4Click();
    void ToolButton5Click();
    void ToolButton8Click();
    void btnCheckClick();
    void btnExecutedClick();
    void btnStopClick();
    void RzDBButtonEdit1ButtonClick();
    void Rz2ButtonClick();
    void ApplyTypeLocks();

    // Line entry.
    void cxButtonEdit1KeyDown();
    void cxButtonEdit1ButtonClick(); // the product choice, while the bill is edited
    void RecalcPriceOrDiscount();
    void RzBitBtn4Click();
    void btnDeldeltaClick();
    void btnDeldeltaAllClick();
    void markAll(int how);   // 0 全选, 1 不选, 2 反选
    void ToolButton6Click(); // 查找

    // Excel exchange.
    void MenuItem1Click(); // 标准格式
    void Excel1Click();    // Excel格式导出: the import template
    void Excel2Click();    // Excel数据导入

protected:
    void doShow() override;
    void doClose(kv::CloseAction& action) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildSchemePage();
    QWidget* buildBillPage();
    void loadAll();
    void buildTree();
    void loadShops();
    void loadLines();
    void updateFinish();
    void clearEntry();
    bool billEditing() const;
    bool billFlag(const char* field) const;
    QString billNumber() const;
    QString schemeCode() const;
    // An UPDATE of the bill's flag, person and time through UpDateTableSTR.
    bool setBillState(const char* flag, const char* person, const char* time);
    template <typename Body>
    void busyRun(QToolButton* button, Body body);

    kv::DocumentKind m_kind;
    kv::ToolbarTable m_schemeToolbar;
    kv::ToolbarTable m_billToolbar;
    bool m_busy = false;
};
