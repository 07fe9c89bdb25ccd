#pragma once

#include <QString>

#include "kv/rtl/Form.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabBar;
class QTabWidget;

namespace kv {
class DataGrid;
class DataSet;
class DBEdit;
class DBTreeView;
class ToolBar;
} // namespace kv

// The groups of the function-tree rights scheme per edition, with the functions and rights items
// each group is granted (ModuleRights, ModuleRightsMx), edited in a matrix over the function tree.
class TUserGroupSet : public kv::Form {
    Q_OBJECT
public:
    TUserGroupSet();

    kv::ToolBar* ToolBar1;
    QTabBar* RzPageControl2;
    kv::DataGrid* DBGridEh1;
    kv::DBEdit* RZ1;
    kv::DBEdit* RZ2;
    kv::DBTreeView* dxDBTreeView1;
    QRadioButton* TreeDisplay;
    QRadioButton* ListDisplay;
    QStackedWidget* DisplayPages;
    QTabWidget* RightsTabs;
    kv::DataGrid* DBGridEh2;
    kv::DataGrid* DBGridEh3;
    kv::DataGrid* DBGridEh4;
    kv::DataGrid* DBGridEh5;
    QWidget* wwData;
    QPushButton* btnCopyRt;
    QPushButton* btnPasteRt;
    QList<QPushButton*> SelectionButtons; // RzBitBtn2 ... RzBitBtn7

    kv::DataSet* CDS_Main;
    kv::DataSet* MAIN_Clon;
    kv::DataSet* ModuleRights;
    kv::DataSet* ModuleRightsMx;
    kv::DataSet* CpModuleRights;
    kv::DataSet* CpModuleRightsMx;
    kv::DataSet* ADO_ModuleGroup;
    kv::DataSet* ADO_ModuleFunItem;
    kv::DataSet* ADO_ModuleFunItemPos;
    kv::DataSet* ADO_Data;
    kv::DataSet* dx_Data;

    void btnSaveClick();
    void btnNewClick();
    void btnEditClick();
    void BtnCancelClick();
    void btnDeleteClick();
    void btnrefreshClick();
    void btnCloseClick();
    void RzPageControl2Change();
    void CDS_MainAfterScroll();
    void dxDBTreeView1Click();
    void cxRadioGroup1PropertiesChange();
    void btnCopyRtClick();
    void btnPasteRtClick();
    void RzBitBtn2Click(); // 行全选
    void RzBitBtn3Click(); // 行反选
    void RzBitBtn4Click(); // 此列全选
    void RzBitBtn5Click(); // 此列反选
    void RzBitBtn6Click(); // 全部全选
    void RzBitBtn7Click(); // 全部反选

protected:
    void doShow() override;
    void doClose(kv::CloseAction& action) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildItemInspector();
    void BuildRightsGridColumns(kv::DataGrid* grid, int kind);
    void LoadRightsMatrix();
    void ApplyRightsCellChange(const QString& field);
    void SetColumnRightsCells(const QString& field, const QString& value);
    void SetRowRightsCells(kv::DataGrid* grid, const QString& value);
    void SetAllRightsCells(kv::DataGrid* grid, const QString& value);
    void SetEditorsReadOnly();
    void refreshControls();
    void loadGroupRights();
    void dx_DataAfterScroll();
    void gridCellChanged(kv::DataGrid* grid);
    kv::DataGrid* currentRightsGrid() const;
    bool groupEditing() const;
    bool isPositionField(const QString& name) const;
    QString groupCode() const;

    QString m_edition = QStringLiteral("1");
    QString m_treePath = QStringLiteral("000");
    QList<QCheckBox*> m_inspector;
    bool m_loading = false;
};
