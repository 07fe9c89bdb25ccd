/*
 * Shows the size matrix for one product of a document and prices the lines that come out of it.
 * ShowProductDelta() fills the dialog's public fields, then calls PrepareMatrix() and shows it
 * modally; the base class calls back into priceLine() and pageSql(). Display controls that
 * PrepareMatrix() switches off are switched on again in doClose().
 */
#include "InputProductDeltaUnit.h"

#include <QDate>
#include <QScopeGuard>

#include "kv/data/DataSet.h"
#include "kv/rtl/Guard.h"

namespace warehouse {

namespace {

TInputProductDeltaBase::Options warehouseOptions()
{
    TInputProductDeltaBase::Options o;
    o.objectName = QStringLiteral("InputProductDelta");
    o.mainQueryName = QStringLiteral("ADO_Main");
    o.snapshotFile = QStringLiteral("InputDelta.dat");
    o.waitText = QStringLiteral("请稍等");
    o.allowNegative = true;
    o.clearAllPages = true;
    return o;
}

} // namespace

TInputProductDelta::TInputProductDelta(QWidget* owner) : TInputProductDeltaBase(owner, warehouseOptions()) {}

TInputProductDelta::~TInputProductDelta() = default;

// Needs ProductCode, HeaderDataSet and EditLines to be set, since both parties are read from the
// header's current row.
void TInputProductDelta::PrepareMatrix()
{
    Context c;
    c.product = ProductCode;
    c.header = HeaderDataSet;
    c.lines = EditLines;
    c.party1 = HeaderDataSet->fieldByName(u"DM1").asString().trimmed();
    c.party1Name = HeaderDataSet->fieldByName(u"DM1MC").asString().trimmed();
    c.party2 = HeaderDataSet->fieldByName(u"DM2").asString().trimmed();
    c.party2Name = HeaderDataSet->fieldByName(u"DM2MC").asString().trimmed();
    // Only a separate display set is frozen; when both pointers name the same set, as from
    // ShowProductDelta(), it is left alone.
    if (ShowLines && ShowLines != EditLines)
        ShowLines->disableControls();
    prepareMatrix(c);
    // Read after prepareMatrix(), which gives the matrix its lines.
    LastLineNo = matrix().highestSpxh();
}

// Only a new line receives the document number and prices. The standard amount uses the line's own
// BZJ, so an existing line keeps its standard price: at 20 and a quantity of 3, BZje is 60.
void TInputProductDelta::priceLine(kv::DataSet& lines, const TSizeMatrix::Cell& cell, bool isNew)
{
    const double quantity = cell.quantity();
    if (isNew) {
        lines.fieldByName(u"djbh").setString(HeaderDataSet->fieldByName(u"DJBH").asString().trimmed());
        lines.fieldByName(u"BZJ").setFloat(StandardPrice);
        lines.fieldByName(u"zk").setFloat(Discount);
        lines.fieldByName(u"dj").setFloat(UnitPrice);
    }
    lines.fieldByName(u"je").setFloat(TSizeMatrix::round2(UnitPrice * quantity));
    lines.fieldByName(u"BZje").setFloat(TSizeMatrix::round2(lines.fieldByName(u"BZJ").asFloat() * quantity));
}

// Page 0 shows the stock of the first party and page 1 that of the second, as of today. An empty
// string means the page has no query, also when the party's code is blank.
QString TInputProductDelta::pageSql(int page)
{
    if (page > 1)
        return {};
    const QString code = page == 0 ? context().party1 : context().party2;
    if (code.isEmpty())
        return {};
    return nestedQuery(QStringLiteral("vw_ckjxcmx"),
                       stockCondition(code, context().product, QDate::currentDate().toString(Qt::ISODate)),
                       QStringLiteral("KCTJALL"));
}

void TInputProductDelta::doClose(kv::CloseAction& action)
{
    // Puts the lines back on the edited product. The guard keeps a failing locate from stopping
    // the rest of the close.
    kv::guard([this] {
        if (EditLines && EditLines->isActive())
            EditLines->locate(QStringLiteral("ProductID"), ProductCode.trimmed(), kv::LocateOption::CaseInsensitive);
    });
    if (ShowLines && ShowLines != EditLines && ShowLines->controlsDisabled())
        ShowLines->enableControls();
    TInputProductDeltaBase::doClose(action);
}

// Returns true only when the dialog was confirmed. Inactive lines, a blank product, unloaded
// caches and a failure inside the guard all give false.
bool ShowProductDelta(QWidget* form, const QString& product, kv::DataSet& header, kv::DataSet& lines,
                      double standardPrice, double discount, double unitPrice, int entryMode)
{
    if (!lines.isActive() || product.trimmed().isEmpty())
        return false;
    form->setUpdatesEnabled(false);
    // Declared before the dialog, so it runs after the dialog is destroyed, and on every way out,
    // including the early return below.
    const auto unlock = qScopeGuard([form] { form->setUpdatesEnabled(true); });
    TInputProductDelta dialog;
    if (!dialog.cachesLoaded())
        return false; // logged; the dialog is not shown
    dialog.ProductCode = product.trimmed();
    dialog.HeaderDataSet = &header;
    dialog.ShowLines = &lines;
    dialog.EditLines = &lines;
    dialog.StandardPrice = standardPrice;
    dialog.Discount = discount;
    dialog.UnitPrice = unitPrice;
    dialog.EntryMode = entryMode;
    bool ok = false;
    kv::guard([&] {
        dialog.PrepareMatrix();
        ok = dialog.showModal() == kv::mrOk;
    });
    // Also after a failure: the lines follow their controls again.
    lines.setFiltered(false);
    if (lines.controlsDisabled())
        lines.enableControls();
    return ok;
}

} // namespace warehouse
