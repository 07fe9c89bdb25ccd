#pragma once

#include "BaseForm.h"

class QGroupBox;
class QSplitter;
class QToolButton;

namespace kv {
class DataGrid;
class DataSet;
class DBButtonEdit;
class DBCheckBox;
class DBEdit;
class DBLookupCombo;
class DBMemo;
class ToolBar;
} // namespace kv

// The rule template editor "方案模板编辑": the templates of FA_Expression in a grid and one of them
// in the fields beside it; the script is changed through the condition editor only.
class TfrmMakeExpression : public TfrmBaseForm {
    Q_OBJECT
public:
    TfrmMakeExpression();

    kv::DataSet* ADS_BaseCode;   // the promotion kinds
    kv::DataSet* ADS_Expression; // the templates and their pending changes
    kv::DataSet* FilterTypes;    // the two filter types of the drop-down
    QSplitter* cxSplitter1;
    kv::DataGrid* cxGrid1;
    kv::ToolBar* ToolBar1;
    QToolButton* btnSave;
    QToolButton* btnNew;
    QToolButton* btnEdit;
    QToolButton* btnCancel;
    QToolButton* btnDelete;
    QToolButton* btnExcel;
    QToolButton* btnRefresh;
    QToolButton* btnClose;
    QGroupBox* GroupBox1;
    kv::DBEdit* edtCode;
    kv::DBButtonEdit* edtBaseCode;
    kv::DBEdit* edtDescr;
    kv::DBLookupCombo* cbFilterType;
    kv::DBEdit* edtFilters;
    kv::DBEdit* edtParameters;
    kv::DBEdit* edtTableName;
    kv::DBMemo* memExpression;
    kv::DBCheckBox* chkState;

    void LoadTemplates();
    void ApplyRights();
    void SetToolbarState();
    void SetEditControls();
    bool CheckRequired();

    void btnSaveClick();
    void btnNewClick();
    void btnEditClick();
    void btnCancelClick();
    void btnDeleteClick();
    void btnExcelClick();
    void btnRefreshClick();
    void edtBaseCodeButtonClick();
    void memExpressionDblClick();

    // The file the export writes, in the program folder.
    static QString exportPath();

protected:
    void doShow() override;
    bool closeQuery() override;
    void doClose(kv::CloseAction& action) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refreshControls();
    bool m_busy = false;
};
