#pragma once

#include "kv/rtl/Form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabBar;
class QTabWidget;
class QToolButton;

namespace kv {
class DataGrid;
class DataSet;
class DBButtonEdit;
class DBCheckBox;
class DBEdit;
class DBLookupCombo;
class DockPanel;
class ToolBar;
} // namespace kv

// "用户管理": the operators (UserList) with the warehouses each manages (UserListMX), their groups,
// password digest, fingerprint and the salesman flag that makes an operator the holder of the
// customers whose default warehouse he manages.
class TUserManage : public kv::Form {
    Q_OBJECT
public:
    TUserManage();
    ~TUserManage() override;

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

    kv::DataSet* CDS_Main = nullptr;
    kv::DataSet* UserList = nullptr;
    kv::DataSet* CDS_Delta = nullptr;
    kv::DataSet* ADOQuery1 = nullptr;
    kv::DataSet* Route = nullptr;
    kv::DataSet* StorageList = nullptr;
    kv::DataSet* UserPopedom = nullptr;
    kv::DataSet* CustomerList = nullptr;
    kv::DataSet* UserKinds = nullptr; // the five operator types
    kv::DataSet* Scopes = nullptr;    // 全部仓库 / 具体仓库
    kv::DataSet* States = nullptr;    // 使用 / 停用

    QTabBar* RzPageControl2 = nullptr; // 总部 分部 商店 代理商 代理商店
    kv::DataGrid* DBGridEh1 = nullptr;
    QTabWidget* RzPageControl1 = nullptr; // the warehouse page 管理仓库
    kv::DataGrid* DBGridEh2 = nullptr;
    QPushButton* btnAddCk = nullptr;
    QPushButton* btnDelAll = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* N1 = nullptr; // 删除当前仓库

    kv::DBEdit* RZ1 = nullptr;                   // code
    kv::DBEdit* RZ2 = nullptr;                   // name
    kv::DBEdit* RZ3 = nullptr;                   // password
    kv::DBLookupCombo* RzDBC1 = nullptr;         // type
    kv::DBLookupCombo* RzDBC2 = nullptr;         // scope
    kv::DBLookupCombo* RzDBC3 = nullptr;         // state
    kv::DBButtonEdit* RZB1 = nullptr;            // channel
    kv::DBButtonEdit* RZB2 = nullptr;            // dealer
    kv::DBButtonEdit* RZB3 = nullptr;            // warehouse
    kv::DBButtonEdit* RzDBButtonEdit1 = nullptr; // groups
    kv::DBEdit* RZ4 = nullptr;                   // group names
    kv::DBButtonEdit* RzDBButtonEdit2 = nullptr; // old group
    kv::DBButtonEdit* RzDBButtonEdit3 = nullptr; // fingerprint
    kv::DBCheckBox* ChkOP = nullptr;
    kv::DBEdit* RZ5 = nullptr; // remark
    QLabel* lblQDMC = nullptr;
    QLabel* lblJXSMC = nullptr;
    QLabel* lblCKMC = nullptr;
    QLabel* lblDeptName = nullptr;

    kv::DockPanel* dxDockPanel2 = nullptr; // 记录查找
    QComboBox* cxComboBox1 = nullptr;
    QLineEdit* cxTextEdit1 = nullptr;
    QPushButton* RzBitBtn1 = nullptr;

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
    void RzBitBtn1Click();
    void RzPageControl2Change();
    void btnAddCkClick();
    void btnDelAllClick();
    void N1Click();
    void RZB1ButtonClick();
    void RZB2ButtonClick();
    void RZB3ButtonClick();
    void RzDBButtonEdit1ButtonClick();
    void RzDBButtonEdit2ButtonClick();
    void RzDBButtonEdit3ButtonClick();
    void RzDBC2Exit();

protected:
    void doShow() override;
    void doClose(kv::CloseAction& action) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void CDS_MainAfterScroll();
    void CDS_MainBeforePost();
    void CDS_MainBeforeScroll();
    void ApplyButtonRights();
    void refreshControls();
    void SetToolButtonsByState();
    void SetEditorsReadOnly();
    bool salesmanAllowed();
    void showNames();
    void loadWarehouses(const QString& code);
    bool editing() const;
    QString currentCode();

    struct Choice {
        QString caption;
        QString sql;
        bool several = false;
        QString codeField;
        QString nameField; // empty: only the code is kept
    };
    void choose(const Choice& choice);

    QString m_passwordAtEdit;
    QString m_codeAtEdit;
    QString m_nameAtEdit;
    QString m_codeBeforeScroll;
    bool m_scrolling = false;
};
