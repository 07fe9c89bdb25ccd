/*
 * Gathers the data sets, widgets and handlers of one product window, with the form's show and
 * close steps overridden. The public pointers fall into the data sets, the editing side with its
 * toolbar, and the find panel from dxDockPanel2 down. They all start as null, so code that builds
 * the window has to run before a handler that uses them. The private helpers take a data set by
 * reference where the same work can serve more than one set of lines.
 */
#pragma once

#include <array>

#include <QString>

#include "kv/rtl/Form.h"

#include "MaintenanceStates_p.h"

// Forward declarations are enough here because the class holds only pointers to these types; a
// source file that calls their methods has to include the real headers. MaintenanceButtons is held
// by value, which is why its header is included above.
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace kv {
class ButtonEdit;
class CardView;
class DataGrid;
class DataSet;
class DBButtonEdit;
class DBCheckBox;
class DBDateEdit;
class DBEdit;
class DBLookupCombo;
class DBNumberEdit;
class DockPanel;
class ToolBar;
} // namespace kv

// The product archive "商品目录维护": the products of SpList with their properties, prices, colours
// (SpGuige1), sizes (SpGuige2) and pictures, with a multi-condition find and copy and paste of a
// whole product.
class TProductList : public kv::Form {
    Q_OBJECT
public:
    TProductList();
    ~TProductList() override;

    kv::DataSet* CDS_Main = nullptr;
    kv::DataSet* ProductList = nullptr;
    kv::DataSet* CDS_Guige1 = nullptr;
    kv::DataSet* CDS_Guige2 = nullptr;
    kv::DataSet* GUIGE1 = nullptr;
    kv::DataSet* GUIGE2 = nullptr;
    kv::DataSet* DanWei = nullptr;
    // Valid indexes are 0 to 8, and the property arrays of labels, editors and find conditions
    // below have the same length. The braces set the elements to null; without them they would be
    // indeterminate.
    std::array<kv::DataSet*, 9> SpProperty{};
    kv::DataSet* Information = nullptr;
    kv::DataSet* DX_SPImage = nullptr;
    kv::DataSet* qryCopyPaste = nullptr;
    kv::DataSet* qryGuige1Copy = nullptr;
    kv::DataSet* qryGuige2Copy = nullptr;
    QString CopiedProductID;

    kv::ToolBar* ToolBar1 = nullptr;
    QToolButton* btnSave = nullptr;
    QToolButton* btnNew = nullptr;
    QToolButton* btnEdit = nullptr;
    QToolButton* BtnCancel = nullptr;
    QToolButton* btnDelete = nullptr;
    QToolButton* btnLocate = nullptr;
    QToolButton* BtnPrint = nullptr;
    QToolButton* btnExcel = nullptr;
    QToolButton* btnrefresh = nullptr;
    QToolButton* ToolButton1 = nullptr; // 复制
    QToolButton* ToolButton2 = nullptr; // 粘贴
    QToolButton* btnClose = nullptr;

    kv::DockPanel* dxDockPanel1 = nullptr;
    kv::DataGrid* DBGridEh2 = nullptr;
    kv::DBEdit* RZ1 = nullptr;
    kv::DBEdit* RZ2 = nullptr;
    kv::DBEdit* RZ3 = nullptr;
    kv::DBNumberEdit* RZ4 = nullptr;
    kv::DBLookupCombo* cxDanWei = nullptr;
    kv::DBButtonEdit* cxDBButtonEdit1 = nullptr;
    QTabWidget* cxPageControl1 = nullptr;
    std::array<QLabel*, 9> RZL{};
    std::array<kv::DBLookupCombo*, 9> cxProperty{};
    QGroupBox* RzGroupBox2 = nullptr; // colours
    QGroupBox* RzGroupBox3 = nullptr; // sizes
    kv::DataGrid* DBGrid3 = nullptr;
    kv::DataGrid* DBGrid4 = nullptr;
    kv::ButtonEdit* cxButtonEdit1 = nullptr;
    kv::ButtonEdit* cxButtonEdit2 = nullptr;
    QPushButton* RzBitBtn3 = nullptr;
    QPushButton* RzBitBtn4 = nullptr;
    kv::CardView* cxGrid1DBCardView1 = nullptr;
    // Index i holds RZ(6 + i), so RZ6 is at 0 and RZ13 at 7.
    std::array<kv::DBNumberEdit*, 8> RZPrice{}; // RZ6..RZ13
    std::array<QLabel*, 8> RzLJ{};
    kv::DBEdit* RZ14 = nullptr;
    kv::DBDateEdit* RZDP1 = nullptr;
    kv::DBEdit* RZ15 = nullptr;
    kv::DBEdit* RZ16 = nullptr;
    kv::DBCheckBox* RzDBCheckB1 = nullptr;

    kv::DockPanel* dxDockPanel2 = nullptr;
    std::array<QCheckBox*, 9> cbProperty{};
    std::array<QComboBox*, 9> cbPropertyValue{};
    QCheckBox* cbProductID = nullptr;
    QLineEdit* RzEdit1 = nullptr;
    QCheckBox* cbProductName = nullptr;
    QLineEdit* RzEdit2 = nullptr;
    QPushButton* RzBitBtn1 = nullptr; // 查找
    QPushButton* RzBitBtn2 = nullptr; // 取消
    bool Busy = false;

    // These handlers are ordinary methods and not declared slots, so they must be connected by
    // member pointer; a connection by slot name would not find them.
    void btnNewClick();
    void btnEditClick();
    void BtnCancelClick();
    void btnSaveClick();
    void btnDeleteClick();
    void btnrefreshClick();
    void btnLocateClick();
    void RzBitBtn1Click();
    void RzBitBtn2Click();
    void BtnPrintClick();
    void btnExcelClick();
    void btnCloseClick();
    void ToolButton1Click();
    void ToolButton2Click();
    void CDS_MainAfterScroll();
    void cxButtonEdit1PropertiesButtonClick();
    void cxButtonEdit2PropertiesButtonClick();
    void RzBitBtn3Click();
    void RzBitBtn4Click();
    void cxDBButtonEdit1PropertiesButtonClick();
    void cxGrid1DBCardView1DblClick();

protected:
    void doShow() override;
    void doClose(kv::CloseAction& action) override;

private:
    void buildLayout();
    void loadLookups();
    void refreshControls();
    // Hides the free function of the same name in RightsFrame_p.h: inside this class a call to
    // that one has to be written ::ApplyButtonRights.
    void ApplyButtonRights();
    void loadLines(kv::DataSet& lines, const QString& table);
    void addPictures();
    void showCounts();
    void giveLinesTheCode(kv::DataSet& lines);
    QString m_editCode;
    MaintenanceButtons m_buttons;
};
