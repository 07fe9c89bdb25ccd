/*
 * Declares a form around one department data set, with a tree and a set of data-bound editors as
 * its view. The public handlers are the toolbar commands, while the private helpers deal with tree
 * depth, codes and moving a branch. The widgets and data sets are public members, so other code
 * can reach them directly and must not assume they are private state.
 */
#pragma once

#include "kv/rtl/Form.h"

class QLabel;
class QToolButton;

namespace kv {
// Forward declarations are enough because the class holds these types only by pointer. Code that
// calls into a widget or data set has to include its header itself.
class DataSet;
class DBDateEdit;
class DBEdit;
class DBLookupCombo;
class DBTreeView;
class DockPanel;
class ToolBar;
} // namespace kv

// "部门维护": the department tree (Department), with codes drawn from the department code settings
// of M_codeType when they ask for it.
class TDepartment : public kv::Form {
    Q_OBJECT
public:
    TDepartment();
    ~TDepartment() override;

    kv::ToolBar* ToolBar1 = nullptr;
    kv::DataSet* CDS_Main = nullptr;
    kv::DataSet* UpList = nullptr; // a second cursor over the departments, for the parent list
    kv::DataSet* CodeType = nullptr;
    kv::DataSet* Employee = nullptr;
    kv::DataSet* ADOQuery1 = nullptr;
    kv::DBTreeView* dxDBTreeView1 = nullptr;
    QLabel* lblCount = nullptr; // 当前记录数：
    kv::DBEdit* edtDeptCode = nullptr;
    kv::DBEdit* edtDeptName = nullptr;
    kv::DBEdit* edtEngName = nullptr;
    kv::DBLookupCombo* cbUP = nullptr;
    kv::DBEdit* edtTel = nullptr;
    kv::DBLookupCombo* cbEmpCode = nullptr;
    kv::DBEdit* edtAddress = nullptr;
    kv::DBDateEdit* edtStopDate = nullptr;
    kv::DBEdit* edtRemark = nullptr;
    kv::DockPanel* dxDockPanel2 = nullptr;

    void btnSaveClick();
    void BtnCancelClick();
    void btnNewClick();
    void btnEditClick();
    void btnDeleteClick();
    void BtnExcelClick();
    void btnLocateClick();
    void btnrefreshClick();
    void btnCloseClick();

protected:
    void doShow() override;
    void doClose(kv::CloseAction& action) override;

private:
    void FormCreate();
    void FormShow();
    void refreshControls();
    void SetEditorsReadOnly();
    QToolButton* button(const char* name) const;
    int nodeLevel() const;
    QString nextCode(int level, const QString& parentId, const QString& parentCode);
    bool moveSubtree(const QString& oldPath, const QString& newPath, const QString& id);
};
