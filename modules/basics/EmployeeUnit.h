#pragma once

#include "kv/rtl/Form.h"

class QMenu;
class QTabWidget;
class QToolButton;

namespace kv {
class DataGrid;
class DataSet;
class DBEdit;
class DBLookupCombo;
class DBTreeView;
class DockPanel;
class ToolBar;
} // namespace kv

// "员工维护": the employees of each department (Employee) with the customers each looks after.
class TEmployee : public kv::Form {
    Q_OBJECT
public:
    TEmployee();
    ~TEmployee() override;

    kv::ToolBar* ToolBar1 = nullptr;
    kv::DataSet* CDS_Main = nullptr;     // the employees of the chosen department and those below it
    kv::DataSet* CDS_Dept = nullptr;     // the department tree
    kv::DataSet* CDS_Customer = nullptr; // the customers of the current employee
    kv::DataSet* ADOQuery1 = nullptr;
    kv::DBTreeView* dxDBTreeView1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* N1 = nullptr;                // 新增部门
    QTabWidget* RzPageControl1 = nullptr; // 员工列表 / 员工维护
    kv::DataGrid* DBGridEh1 = nullptr;
    QTabWidget* RzPageControl2 = nullptr; // 管理客户 / 联系方式
    kv::DataGrid* DBGridEh2 = nullptr;
    kv::DBEdit* edtEmpCode = nullptr;
    kv::DBEdit* edtEmpName = nullptr;
    kv::DBLookupCombo* cbDeptCode = nullptr;
    kv::DockPanel* dxDockPanel2 = nullptr;

    void btnSaveClick();
    void BtnCancelClick();
    void btnNewClick();
    void btnEditClick();
    void btnDeleteClick();
    void BtnPrintClick();
    void BtnExcelClick();
    void btnLocateClick();
    void btnrefreshClick();
    void btnCloseClick();
    void btnReturnClick();
    void DBGridEh1DblClick();
    void N1Click();

protected:
    void doShow() override;
    void doClose(kv::CloseAction& action) override;

private:
    void FormShow();
    void DeptChange();
    void CDS_MainAfterScroll();
    void refreshControls();
    void SetEditorsReadOnly();
    void showEditPage(bool edit);
    QToolButton* button(const char* name) const;
};
