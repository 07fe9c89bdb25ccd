#pragma once

#include <QString>

#include "kv/framework/document/DocumentKind.h"
#include "kv/purchasebase/PurchaseBaseForm.h"

class QComboBox;
class QLineEdit;

namespace kv {
class ButtonEdit;
class DataSet;
class ToolBar;
} // namespace kv

namespace warehouse {

// Which documents the "终止" button of a warehouse kind stops: those without a linked number, every
// one, or the kind leaves the button alone.
enum class WarehouseStop { Unlinked, Always, None };

// The toolbar of a warehouse document kind, by caption: save and cancel while editing, new while
// browsing, the others on a document by its state flags.
kv::ToolbarTable WarehouseToolbar(WarehouseStop stop);

// "库存管理业务基类": the base of the warehouse documents on the shared purchase base form: the query
// panel, the toolbar and edit controls by state, the totals written when the header is posted. The
// kind names the form and holds its toolbar table. Not registered: the shell opens the descendants.
class TPurchaseBase : public TPurchaseBaseForm {
    Q_OBJECT
public:
    // Whose names and prices the header looks up: the supplier DM1 (DM1MC, JG, ZKK) and the
    // warehouse DM2, or both parties from the warehouses with DM2 pricing the lines (JG, price, zk,
    // kl, ZKK, DefCK).
    enum class Parties { Supplier, Warehouses };
    // pricingWarehouse: the header field of the warehouse whose price column, discount and rate
    // (price, zk, kl) price the lines of a warehouses' document.
    TPurchaseBase(const kv::DocumentKind& kind, Parties parties,
                  const QString& pricingWarehouse = QStringLiteral("DM2"));

    // The query panel's pieces.
    QLineEdit* BaseRzEdit1 = nullptr;
    kv::ButtonEdit* BasecxButtonEdit3 = nullptr;
    kv::ButtonEdit* BasecxButtonEdit4 = nullptr;
    QComboBox* BasecxComboBox1 = nullptr;
    QComboBox* BasecxComboBox2 = nullptr;
    QComboBox* BasecxComboBox3 = nullptr;

    // The kind's toolbar table on the header; a closed header is refused with a message.
    virtual void UpdateToolbarState(kv::DataSet& header, kv::ToolBar& toolBar);
    virtual void SetEditControlsState(kv::DataSet& header);
};

} // namespace warehouse
