#pragma once

#include <functional>

#include "kv/rtl/Form.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

namespace kv {
class DBEdit;
class DBLookupCombo;
class DBTreeView;
class DataGrid;
class DataSet;
class DockPanel;
class ToolBar;
} // namespace kv

// Areas and the tree of area types that groups them. The page "类别维护" edits AreaType, the page
// "区域维护" edits Area; the tree VW_Area1 shows both.
class TArea : public kv::Form {
    Q_OBJECT
public:
    TArea();

    kv::ToolBar* ToolBar1;
    QTabWidget* RzPageControl1;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    kv::DBEdit* RZ11;
    kv::DBEdit* RZ12;
    kv::DBLookupCombo* RZ13;
    kv::DBEdit* RZ1;
    kv::DBEdit* RZ2;
    kv::DBLookupCombo* cxDBLookupC1;
    kv::DataGrid* DBGridEh2;
    kv::DockPanel* dxDockPanel1;
    kv::DBTreeView* dxDBTreeView1;
    kv::DBTreeView* dxDBTreeView2;
    kv::DockPanel* dxDockPanel2;
    QComboBox* cxComboBox1;
    QLineEdit* cxTextEdit1;
    QPushButton* RzBitBtn1;

    kv::DataSet* CDS_AreaType;
    kv::DataSet* CDS_Main;
    kv::DataSet* AreaType1;
    kv::DataSet* Area;
    kv::DataSet* VW_Area1;

    void FormShow();
    void btnSaveClick();
    void btnNewClick();
    void btnEditClick();
    void BtnCancelClick();
    void btnDeleteClick();
    void btnLocateClick();
    void BtnPrintClick();
    void btnExcelClick();
    void btnrefreshClick();
    void btnCloseClick();
    void RzBitBtn1Click(); // 查找
    void RzPageControl1Change();
    void dxDBTreeView2Change();

protected:
    void doShow() override;
    void doClose(kv::CloseAction& action) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool typePage() const;
    kv::DataSet& activeList() const;
    void refreshControls();
    // A toolbar handler under the busy flag: the button is off while it runs, and on again after an error.
    void runAction(const char* button, const std::function<void()>& body);
    void saveType();
    void saveArea();
    bool m_busy = false;
    bool m_loading = false;
    int m_typeRowsBeforeNew = 0;
    QString m_codeBeforeNew;
    QString m_oldCode; // of the row being edited
    QString m_oldName;
};
