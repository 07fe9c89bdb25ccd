#pragma once

#include "kv/framework/document/ToolbarTable.h"
#include "kv/rtl/Form.h"

class QToolButton;

namespace kv {
class DataGrid;
class DataSet;
class DBButtonEdit;
class DBEdit;
class ToolBar;
} // namespace kv

// The settings window of the special-sale schemes "特卖方案设置": code ("TS" numbers), name, period,
// maker and date of each scheme; the price bill's scheme page sets their type and shops. No rights.
class TSDTMScheme : public kv::Form {
    Q_OBJECT
public:
    TSDTMScheme();

    kv::DataSet* cds_Main;
    kv::ToolBar* ToolBar1;
    QToolButton* btnSave;
    QToolButton* btnNew;
    QToolButton* btnEdit;
    QToolButton* BtnCancel;
    QToolButton* btnDelete;
    QToolButton* btnLocate;
    QToolButton* BtnPrint;
    QToolButton* btnrefresh;
    QToolButton* btnClose;
    kv::DataGrid* cxGrid1;
    kv::DBEdit* cxDBLabel1;            // code
    kv::DBEdit* cxDBTextEdit1;         // name
    kv::DBButtonEdit* cxDBButtonEdit1; // start
    kv::DBButtonEdit* cxDBButtonEdit2; // end
    kv::DBEdit* cxDBLabel2;            // maker
    kv::DBEdit* cxDBLabel3;            // date made

    void FormShow();
    void btnNewClick();
    void btnEditClick();
    void BtnCancelClick();
    void btnSaveClick();
    void btnDeleteClick();
    void DateButtonClick(const char* field);
    void SetControls();
    void SetToolbar();

protected:
    void doShow() override;
    void doClose(kv::CloseAction& action) override;

private:
    // Sends the change log; false when the call failed or the server refused it (the changes stay
    // pending).
    bool applyChanges();
    kv::ToolbarTable m_toolbar;
};
