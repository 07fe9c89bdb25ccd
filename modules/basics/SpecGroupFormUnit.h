#pragma once

#include <QString>

#include "kv/rtl/Form.h"

#include "MaintenanceStates_p.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace kv {
class ButtonEdit;
class DataGrid;
class DataSet;
class DBEdit;
class DockPanel;
class ToolBar;
} // namespace kv

// What one specification-group form names: its axis and the tables, texts and rights of its groups.
struct SpecGroupParams {
    QString objectName;     // "MaintenanceOne"
    QString layoutCaption;  // "规格一组维护"
    QString layoutBoxTitle; // "规格一组"
    QString captionField;   // GG1MC
    QString groupTable;     // Group1 (also the lookup data set's name)
    QString memberTable;    // Group1MX
    QString axisCache;      // Guige1 (cache file and the axis data set GUIGE1)
    QString rightsCode;     // 101-003
    QString pickerMode;     // guige1
    QString exportName;     // 规格一组
};

// The maintenance form of the groups of one specification axis: groups (code and name) with their
// member values, saved as the group batch and then the member batch.
class TSpecGroupForm : public kv::Form {
    Q_OBJECT
public:
    explicit TSpecGroupForm(const SpecGroupParams& params);
    ~TSpecGroupForm() override;

    kv::DataSet* CDS_Main = nullptr;
    kv::DataSet* Lookup = nullptr; // the group table as last loaded (named after it)
    kv::DataSet* CDS_Delta = nullptr;
    kv::DataSet* GUIGE = nullptr; // the axis values (GUIGE1 or GUIGE2)
    kv::DataSet* Information = nullptr;
    QGroupBox* RzGroupBox1 = nullptr;
    QLabel* RzLabel1 = nullptr;
    QLabel* RzLabel2 = nullptr;
    kv::DBEdit* RZ1 = nullptr;
    kv::DBEdit* RZ2 = nullptr;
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
    QToolButton* btnClose = nullptr;
    kv::DockPanel* dxDockPanel1 = nullptr;
    kv::DataGrid* DBGridEh1 = nullptr;
    kv::DockPanel* dxDockPanel2 = nullptr;
    QComboBox* cxComboBox1 = nullptr;
    QLineEdit* cxTextEdit1 = nullptr;
    QPushButton* RzBitBtn1 = nullptr;
    QTabWidget* cxPageControl1 = nullptr;
    kv::DataGrid* DBGridEh2 = nullptr; // the members
    kv::ButtonEdit* cxButtonEdit1 = nullptr;
    bool Busy = false;

    virtual void btnNewClick();
    virtual void btnEditClick();
    virtual void BtnCancelClick();
    virtual void btnSaveClick();
    virtual void btnDeleteClick();
    virtual void btnrefreshClick();
    virtual void btnLocateClick();
    virtual void RzBitBtn1Click();
    virtual void BtnPrintClick();
    virtual void btnExcelClick();
    virtual void btnCloseClick();
    virtual void CDS_MainAfterScroll();
    virtual void cxButtonEdit1PropertiesButtonClick();

protected:
    void doShow() override;
    void doClose(kv::CloseAction& action) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refreshControls();
    void ApplyButtonRights();
    void loadList();
    QString loadStatement() const;
    SpecGroupParams m_params;
    MaintenanceButtons m_buttons;
    QString m_editCode; // the code when the edit began
    QString m_editName;
};
