#pragma once

#include <QPointer>
#include <QString>

#include "kv/framework/document/DocumentKind.h"
#include "kv/purchasebase/PurchaseBaseForm.h"

class QComboBox;
class QLineEdit;
class QToolButton;

namespace kv {
class ButtonEdit;
class DataSet;
} // namespace kv

// Runs f; a failure of it is passed over without a message.
template <typename F>
void IgnoringFailure(F&& f) noexcept
{
    try {
        f();
    } catch (...) {
        // passed over
    }
}

// A production document kind: the document kind (rights prefix, toolbar, tables) and the flag that
// blocks editing ("Checked" for the notices).
struct TProductInKind : kv::DocumentKind {
    QString stateFlag;
    bool notice = true; // a notice form: Execute and "完成" are its own
    // The line picking: the header field naming the source, the source's lines and the own lines' table.
    QString pickSourceField;
    QString pickSourceView;
    QString pickTargetTable;
};

// The rights map and the toolbar table of a production kind: items 001 to 015 the toolbar and the
// export button, 016 the prices; the state flag blocks edit, delete, confirm and stop.
void AddProductionRightsAndToolbar(TProductInKind& kind);

// "生成入库基类": what the production documents share on the shared purchase base form: the processor
// list, the rights with the prices' item, the toolbar table and edit controls by state, the plan guard,
// the line picking's button and the search panel's pickers. Not registered: the shell opens the
// descendants.
class TAddDelta;

class TProductInBase : public TPurchaseBaseForm {
    Q_OBJECT
public:
    explicit TProductInBase(const TProductInKind& kind);
    ~TProductInBase() override;

    QLineEdit* RzEdit1 = nullptr;
    kv::ButtonEdit* cxButtonEdit3 = nullptr;
    kv::ButtonEdit* cxButtonEdit4 = nullptr;
    QComboBox* cxComboBox1 = nullptr;
    QComboBox* cxComboBox2 = nullptr;
    QComboBox* cxComboBox3 = nullptr;
    kv::ButtonEdit* cxButtonEdit5 = nullptr;
    kv::ButtonEdit* cxButtonEdit6 = nullptr;
    kv::ButtonEdit* cxButtonEdit7 = nullptr;
    QToolButton* btnAddDelta = nullptr;
    kv::DataSet* M_Processor = nullptr;

    bool CanSeePrices = false;
    QString PreviousBillNo;
    QString ProcessorFilter;
    QString StorageFilter;
    QString ProductFilter;

    const TProductInKind& productKind() const { return m_kind; }

    void SetLimit();
    void ControlBtnState();
    void SetEditControlsState();
    // The linked plan is complete: the refusal shown, true.
    bool PlanComplete();

    virtual void btnAddDeltaClick();
    void cxButtonEdit5PropertiesButtonClick();
    // The header's processor from the type picker (one processor), while the header is edited.
    void RZ12ButtonClick();
    void cxButtonEdit6PropertiesButtonClick();
    void cxButtonEdit7PropertiesButtonClick();

protected:
    // The server's date, "yyyy-mm-dd".
    static QString serverDay();
    // The trimmed number of the current document; empty without one.
    QString currentNumber() const;

private:
    TProductInKind m_kind;
    QPointer<TAddDelta> m_addDelta;
};
