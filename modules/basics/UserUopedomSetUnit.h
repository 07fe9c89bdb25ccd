#pragma once

#include <QList>
#include <QString>

#include "kv/rtl/Form.h"

class QMenu;
class QPushButton;
class QTabWidget;

namespace kv {
class DataGrid;
class DataSet;
class DBEdit;
class DockPanel;
class ToolBar;
} // namespace kv

// The groups of the menu-item rights scheme (UserPopedom) with their LimitList rows, one page per
// module, and the field rights rows (ZDLimitList) kept with them.
class TUserUopedomSet : public kv::Form {
    Q_OBJECT
public:
    TUserUopedomSet();

    kv::ToolBar* ToolBar1;
    kv::DBEdit* RZ1;
    kv::DBEdit* RZ2;
    QPushButton* RzBitBtn2; // 创建权限列表
    QPushButton* RzBitBtn3; // 权限粘贴
    QPushButton* RzBitBtn4; // 权限复制
    QTabWidget* RzPageControl1;
    QList<kv::DataGrid*> RightsGrids; // DBGridEh2 ... DBGridEh17, one per page
    kv::DataGrid* DBGridEh1;
    kv::DockPanel* dxDockPanel2;
    QMenu* PopupMenu1;

    kv::DataSet* cds_main;
    kv::DataSet* UserPopedom;
    kv::DataSet* cds_Popedom;
    kv::DataSet* cds_Field;
    kv::DataSet* CDS_List;
    kv::DataSet* CDS_TEMPLIST;
    kv::DataSet* cds_copy;

    void btnSaveClick();
    void btnNewClick();
    void btnEditClick();
    void BtnCancelClick();
    void btnDeleteClick();
    void btnLocateClick();
    void BtnPrintClick();
    void ToolButton1Click();
    void btnrefreshClick();
    void btnCloseClick();
    void RzBitBtn1Click();
    void cds_mainAfterScroll();
    void RzPageControl1PageChange();
    void N1Click(); // 列反选
    void N2Click(); // 列选择
    void RzBitBtn2Click();
    void RzBitBtn3Click();
    void RzBitBtn4Click();

protected:
    void doShow() override;
    void doClose(kv::CloseAction& action) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetEditorsReadOnly();
    void refreshControls();
    void setColumnValue(const QString& value);
    QString pageFilter(int page) const;
    bool listEditing() const;

    bool m_busy = false;
};
