// TTerminalBase: the quantity Enter of the line entry and the lines' double-click open the
// size/colour entry of the product.
#include <QLineEdit>
#include <QScopeGuard>

#include "kv/data/DataSet.h"
#include "kv/framework/document/HeaderTotals.h"
#include "kv/rtl/Guard.h"
#include "kv/widgets/ButtonEdit.h"

#include "TerminalBaseUnit.h"
#include "TerminalInputProductDeltaUnit.h"

namespace {

// The entry's number, 0 when blank.
double entryPrice(const QLineEdit* edit)
{
    const QString text = edit->text().trimmed();
    return text.isEmpty() ? 0 : text.toDouble();
}

} // namespace

// True only when the dialog was closed with OK; a missing product, inactive sets, a cancel and a
// failure all give false.
bool TTerminalBase::OpenProductDelta(const QString& productId, double standardPrice, double discount, double unitPrice)
{
    if (!CDS_delta->isActive() || !CDS_main->isActive() || productId.trimmed().isEmpty())
        return false;
    TTerminalInputProductDelta::HistoryCaption = m_values.historyCaption;
    TTerminalInputProductDelta::HistoryView = m_values.historyView;
    TTerminalInputProductDelta::HistoryKind = m_values.historyKind;
    setUpdatesEnabled(false);
    // Declared before the dialog, so it runs after the dialog is destroyed, and on every way out.
    const auto redraw = qScopeGuard([this] { setUpdatesEnabled(true); });
    TTerminalInputProductDelta dialog(this);
    dialog.ProductCode = productId.trimmed();
    // SourceLines and Lines are the same set here, so the dialog leaves enabling the controls to
    // this method.
    dialog.SourceLines = CDS_delta;
    dialog.HeaderSet = CDS_main;
    dialog.Lines = CDS_delta;
    dialog.StandardPrice = standardPrice;
    dialog.Discount = discount;
    dialog.UnitPrice = unitPrice;
    dialog.CallerClassName = m_values.deltaCaller;
    bool ok = false;
    kv::guard([&] {
        dialog.SaveMatrixToCache();
        ok = dialog.showModal() == kv::mrOk;
    });
    // Also after a failure: the lines follow their controls again.
    CDS_delta->setFiltered(false);
    if (CDS_delta->controlsDisabled())
        CDS_delta->enableControls();
    // Written after a cancel or failure too, so the header agrees with whatever lines are there
    // now.
    kv::WriteHeaderTotals(*DBSumList1, *CDS_main);
    return ok;
}

// Works only while the header is being edited. The three prices come from the entry's edits:
// standard price, discount and unit price, in that order.
void TTerminalBase::cxButtonEdit2KeyDown()
{
    if (!CDS_main->isEditing())
        return;
    if (!m_values.matrixKeepsQuantity)
        cxButtonEdit2->setEnabled(false);
    // Enables the edit again on every return, whether or not it was disabled above.
    const auto enable = qScopeGuard([this] { cxButtonEdit2->setEnabled(true); });
    if (OpenProductDelta(cxButtonEdit1->text(), entryPrice(cxTextEdit2), entryPrice(cxTextEdit3),
                         entryPrice(cxTextEdit4)))
        cxTextEdit3->setFocus();
}

// Unlike the quantity Enter, this takes the product and its prices from the current line, so the
// dialog opens with the line's own bzj, zk and dj.
void TTerminalBase::cxGrid1DBTableView1DblClick()
{
    if (!CDS_delta->isActive() || CDS_delta->isEmpty())
        return;
    OpenProductDelta(CDS_delta->fieldByName(u"ProductID").asString(), CDS_delta->fieldByName(u"bzj").asFloat(),
                     CDS_delta->fieldByName(u"zk").asFloat(), CDS_delta->fieldByName(u"dj").asFloat());
}
