/*
 * Declares a form whose widgets, datasets and event handlers are public members, while the helpers
 * behind them stay private. The handlers take no arguments, except dxDBTreeViewChange, which is
 * told its nature, so the others have to find their context in the form's own state. That state
 * includes one Mode value and two flags; outside code can read the mode through mode() but cannot
 * set it.
 */
#pragma once

#include <array>

#include "kv/rtl/Form.h"

// Only pointers to these types appear below, so names are enough here; a source file that calls
// into one of them must include its full header.
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

namespace kv {
class DBButtonEdit;
class DBCheckBox;
class DBEdit;
class DBLookupCombo;
class DBTreeView;
class DataGrid;
class DataSet;
class DockPanel;
class ToolBar;
} // namespace kv

// The warehouse archive: StorageList by nature and area, each warehouse with its transfer
// warehouses (StorageListMX) and transfer areas (TransferArea).
class TStorage : public kv::Form {
    Q_OBJECT
public:
    TStorage();

    // Scoped enum: values need the Mode:: prefix and do not convert silently to int.
    enum class Mode { Idle, New, Modify, Viewing };

    kv::ToolBar* ToolBar1;
    QGroupBox* RzGroupBox1;
    QTabWidget* RzPageControl9;
    // The braces null all eight entries of both arrays until they are filled. Indexes run 0 to 7.
    std::array<kv::DBTreeView*, 8> dxDBTreeView{};
    std::array<kv::DataSet*, 8> ADOTree{};
    QTabWidget* RzPageControl1;
    QWidget* TabSheet5;
    QWidget* TabSheet6;
    kv::DataGrid* DBGridEh1;
    kv::DBEdit* RZ1;
    kv::DBEdit* RZ2;
    kv::DBLookupCombo* RZDBC1;
    kv::DBButtonEdit* RZB1;
    kv::DBButtonEdit* RZB2;
    kv::DBButtonEdit* RZB3;
    kv::DBButtonEdit* RZB4;
    kv::DBButtonEdit* RZB5;
    kv::DBButtonEdit* RZB7;
    kv::DBButtonEdit* RZB8;
    kv::DBLookupCombo* RZDBC2; // 调货范围
    kv::DBLookupCombo* RZDBC3; // 仓库属性
    kv::DBCheckBox* RzDBCheckBox1;
    kv::DataGrid* DBGridEh2;
    kv::DataGrid* DBGridEh3;
    QPushButton* RzBitBtn1;
    QPushButton* RzBitBtn4;
    QPushButton* RzBitBtn5;
    QPushButton* RzBitBtn6;
    kv::DockPanel* dxDockPanel2;
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox2;
    QCheckBox* CheckBox3;
    QCheckBox* CheckBox4;
    QCheckBox* CheckBox5;
    QComboBox* LookupRoute;
    QComboBox* LookupArea;
    QComboBox* LookupClass;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QPushButton* RzBitBtn2;
    QPushButton* RzBitBtn3;

    kv::DataSet* CDS_Main;
    kv::DataSet* CDS_Delta;
    kv::DataSet* CDS_TransferArea;
    kv::DataSet* Route;
    kv::DataSet* Area;
    kv::DataSet* StorageClass;
    kv::DataSet* PriceList;
    kv::DataSet* StorageList;
    kv::DataSet* SpProperty2;
    kv::DataSet* SpProperty3;
    kv::DataSet* CustomerList;
    kv::DataSet* Natures;

    // Ordinary methods, not declared as slots, so connect them by member pointer; the string-based
    // SLOT() form would not find them.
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
    void RzBitBtn2Click(); // 查找
    void CDS_MainAfterScroll();
    void DBGridEh1DblClick();
    void RzPageControl9Change();
    // Natures count from 1 while the eight-entry arrays count from 0, so a nature cannot serve
    // directly as an index: 8 would fall past the end.
    void dxDBTreeViewChange(int nature); // nature 1 ... 8
    void RZB1ButtonClick();
    void RZB2ButtonClick();
    void RZB3ButtonClick();
    void RZB4ButtonClick();
    void RZB5ButtonClick();
    void RZB7ButtonClick();
    void RZB8ButtonClick();
    void RzBitBtn1Click();
    void RzBitBtn4Click();
    void RzBitBtn5Click();
    void RzBitBtn6Click();

    Mode mode() const { return m_mode; }

protected:
    void doShow() override;
    void doClose(kv::CloseAction& action) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Sees events only of objects on which this form was installed as event filter.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refreshControls();
    void showMaintenance(bool on);
    void backToList(); // the list page, the natures enabled, idle
    bool editingRecord() const;
    bool shopNature() const;
    QString text(const char* field) const;
    // Reports an outcome through its result, which the two warehouse choosers below do not, so
    // their callers cannot branch on one.
    bool chooseCode(const QString& caption, const QString& sql, const char* codeField, bool addHeadOffice);
    void chooseWarehouse(const QString& condition, const char* codeField);
    // Transit and transfer warehouses: shop warehouses only, of the same channel and dealer.
    void chooseShopWarehouse(const QString& natures, const char* codeField);
    void saveRecord();
    // These initialisers give the flags and the mode a defined value before any handler reads
    // them.
    bool m_busy = false;
    bool m_loading = false;
    Mode m_mode = Mode::Idle;
};
