#pragma once

#include <QString>

#include "kv/docscan/DocumentScan.h"
#include "kv/framework/document/DocumentKind.h"
#include "kv/purchasebase/PurchaseBaseForm.h"

class QComboBox;
class QLineEdit;
class QMenu;

namespace kv {
class ButtonEdit;
class DataSet;
class DBCheckBox;
class ToolBar;
} // namespace kv

// The rights map and toolbar table of a purchase kind whose rightsPrefix is set: items 001 to 015
// govern the toolbar and the export button (016 the prices); stateField, once set, blocks edit,
// delete and confirm. A kind executed by its own buttons (ownExecute) governs Execute and
// ToolButton2; the others leave them alone, and stateField blocks their stop too.
void AddPurchaseRightsAndToolbar(kv::DocumentKind& kind, const char* stateField, bool ownExecute);

// Switches the data-aware edits, list grids, line grids and entry pages of a form with the purchase
// layout between browse and edit by the header's state.
void SetEditMode(kv::Form* form, kv::DataSet& header);

// The base of the purchase document forms on the shared purchase base form: the search panel's
// pickers of suppliers, warehouses and products, the rights with the prices' item and the kind's
// toolbar table. The kind names the form and holds its rights and toolbar. Not registered: the shell
// opens the descendants.
class TPurchaseBase1 : public TPurchaseBaseForm {
    Q_OBJECT
public:
    explicit TPurchaseBase1(const kv::DocumentKind& kind);

    // The search panel's pieces.
    QLineEdit* RzEdit1 = nullptr;
    kv::ButtonEdit* cxButtonEdit3 = nullptr;
    kv::ButtonEdit* cxButtonEdit4 = nullptr;
    QComboBox* cxComboBox1 = nullptr;
    QComboBox* cxComboBox2 = nullptr;
    QComboBox* cxComboBox3 = nullptr;
    kv::ButtonEdit* cxButtonEdit5 = nullptr;
    kv::ButtonEdit* cxButtonEdit6 = nullptr;
    kv::ButtonEdit* cxButtonEdit7 = nullptr;

    QString SupplierFilterCode;
    QString SupplierCondition;
    QString StorageCondition;
    QString ProductCondition;
    bool ShowPrices = false;
    // Set by the notice execution: the next source recompute reports the notice complete.
    bool NoticeCompletionFlag = false;

    // The kind's toolbar table on the header.
    void UpdateToolbarState(kv::DataSet& header, kv::ToolBar& toolBar);
    // The kind's rights map on the form; the prices shown with the kind's item 016.
    void ApplyRights();

    // Leaving the discount field; false when its text was refused and the focus went back.
    virtual bool cxTextEdit3Exit();
    void cxButtonEdit3PropertiesButtonClick();
    void cxButtonEdit4PropertiesButtonClick();
    void cxButtonEdit5PropertiesButtonClick();
    void cxButtonEdit6PropertiesButtonClick();
    void cxButtonEdit7PropertiesButtonClick();

protected:
    void priceEditLeft(QLineEdit* edit) override;
};
