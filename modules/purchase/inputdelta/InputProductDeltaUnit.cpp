/*
 * Runs the size matrix dialog for purchase and warehouse documents on values that callers leave in
 * static members. ShowProductDelta() checks them, builds the matrix through SaveMatrixToCache(),
 * shows the dialog modally and afterwards releases the lines and the dialog. The overrides supply
 * the prices of a written line, the queries of the information pages and the tidying on OK, cancel
 * and close. As the values are shared, a caller sets them anew before each call.
 */
#include "kv/inputdelta/InputProductDeltaUnit.h"

#include <QPushButton>
#include <QTabWidget>

#include "kv/data/DataSet.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/rtl/Guard.h"
#include "kv/widgets/StringGrid.h"

QString TInputProductDelta::ProductCode;
// The data sets belong to the caller. A QPointer turns null when its object is destroyed, which is
// why ShowProductDelta() can test them before use.
QPointer<kv::DataSet> TInputProductDelta::SourceLines;
QPointer<kv::DataSet> TInputProductDelta::HeaderSet;
QPointer<kv::DataSet> TInputProductDelta::Lines;
QString TInputProductDelta::DocumentNo;
double TInputProductDelta::StandardPrice = 0;
double TInputProductDelta::Discount = 0;
double TInputProductDelta::UnitPrice = 0;
QPointer<QWidget> TInputProductDelta::FocusEdit;
QString TInputProductDelta::Party1Code;
QString TInputProductDelta::Party2Code;
QString TInputProductDelta::Party1Name;
QString TInputProductDelta::Party2Name;
QString TInputProductDelta::HistoryCaption;
QString TInputProductDelta::HistoryView;
QString TInputProductDelta::HistoryKind;
QPointer<TInputProductDelta> TInputProductDelta::ProductDeltaForm;

namespace {

TInputProductDeltaBase::Options purchaseOptions()
{
    TInputProductDeltaBase::Options o;
    o.objectName = QStringLiteral("InputProductDelta");
    o.mainQueryName = QStringLiteral("ADO_Main");
    o.snapshotFile = QStringLiteral("InputDelta.dat");
    o.waitText = QStringLiteral("dd");
    o.allowNegative = true;
    o.clearAllPages = true;
    return o;
}

// Empties the texts of the hand-over; the data sets, DocumentNo and the prices keep their values.
// With ProductCode empty, ShowProductDelta() returns false until a caller names a product again.
void clearTexts()
{
    for (QString* text :
         {&TInputProductDelta::ProductCode, &TInputProductDelta::Party1Code, &TInputProductDelta::Party2Code,
          &TInputProductDelta::Party1Name, &TInputProductDelta::Party2Name, &TInputProductDelta::HistoryCaption,
          &TInputProductDelta::HistoryView, &TInputProductDelta::HistoryKind})
        text->clear();
}

} // namespace

TInputProductDelta::TInputProductDelta(QWidget* owner) : TInputProductDeltaBase(owner, purchaseOptions()) {}

TInputProductDelta::~TInputProductDelta() = default;

bool TInputProductDelta::ShowProductDelta(int inputMode)
{
    if (!Lines || !HeaderSet || !Lines->isActive() || ProductCode.trimmed().isEmpty())
        return false;
    TInputProductDelta* dialog = ProductDeltaForm;
    if (!dialog) {
        dialog = new TInputProductDelta(nullptr);
        ProductDeltaForm = dialog;
    }
    // A copy of its own, so that the clean-up below reaches the data set this call started with
    // even if the shared Lines changes while the dialog is open.
    const QPointer<kv::DataSet> lines = Lines;
    dialog->InputMode = inputMode;
    bool ok = false;
    kv::guard([&] {
        dialog->SaveMatrixToCache();
        ok = dialog->showModal() == kv::mrOk;
    });
    // Also after a failure: the lines follow their controls again.
    if (lines) {
        lines->setFiltered(false);
        if (lines->controlsDisabled())
            lines->enableControls();
    }
    ProductDeltaForm = nullptr;
    delete dialog;
    return ok;
}

int TInputProductDelta::GetHighestLineNo(kv::DataSet& lines)
{
    if (!lines.isActive() || lines.isEmpty())
        return -1;
    // Lines whose SPXH are all zero or negative give 0, while -1 is kept for a closed or empty
    // set.
    int highest = 0;
    const kv::Bookmark at = lines.bookmark();
    for (lines.first(); !lines.eof(); lines.next())
        highest = std::max(highest, lines.fieldByName("SPXH").asInteger());
    // The loop has moved the caller's cursor to the end, so it is put back where it stood.
    if (lines.bookmarkValid(at))
        lines.gotoBookmark(at);
    return highest;
}

void TInputProductDelta::SaveMatrixToCache()
{
    Context c;
    c.product = ProductCode;
    c.header = HeaderSet;
    c.lines = Lines;
    c.party1 = Party1Code.trimmed();
    c.party1Name = Party1Name.trimmed();
    c.party2 = Party2Code.trimmed();
    c.party2Name = Party2Name.trimmed();
    c.historyCaption = HistoryCaption;
    c.writeErrorText = QStringLiteral("单据保存出错，请退出后重新输入！");
    // SourceLines may be the same set as Lines. It is disabled only when it is another one, and
    // doClose() repeats this test before enabling it again.
    if (SourceLines && SourceLines != Lines)
        SourceLines->disableControls();
    prepareMatrix(c);
    HighestLineNo = matrix().highestSpxh();
}

void TInputProductDelta::priceLine(kv::DataSet& lines, const TSizeMatrix::Cell& cell, bool isNew)
{
    const int quantity = cell.quantity();
    if (isNew) {
        // A new line is priced at the standard price times the discount, whatever the unit price.
        const double price = TSizeMatrix::round2(StandardPrice * Discount);
        lines.fieldByName("djbh").setString(DocumentNo);
        lines.fieldByName("BZJ").setFloat(StandardPrice);
        lines.fieldByName("zk").setFloat(Discount);
        lines.fieldByName("dj").setFloat(price);
        // The amount is rounded from the full product, not from the rounded unit price. At 9.99
        // and a discount of 0.85 the unit price is 8.49, but four pieces come to 33.97 and not
        // 33.96.
        lines.fieldByName("je").setFloat(TSizeMatrix::round2(StandardPrice * Discount * quantity));
    } else {
        lines.fieldByName("je").setFloat(TSizeMatrix::round2(UnitPrice * quantity));
    }
    // BZJ is read back from the line, so for a new line this has to follow the branch that sets
    // it; an existing line keeps its own standard price.
    lines.fieldByName("BZje").setFloat(TSizeMatrix::round2(lines.fieldByName("BZJ").asFloat() * quantity));
}

QString TInputProductDelta::pageSql(int page)
{
    const QString today = GetServerDate().toString(QStringLiteral("yyyy-MM-dd"));
    const QString product = ProductCode.trimmed();
    if (page == 0 || page == 1)
        return nestedQuery(QStringLiteral("vw_ckjxcmx"),
                           stockCondition(page == 0 ? Party1Code.trimmed() : Party2Code.trimmed(), product, today),
                           QStringLiteral("KCTJALL"));
    // Pages other than the two stock pages show the history, which is restricted to the first
    // party.
    return nestedQuery(HistoryView, historyCondition(Party1Code.trimmed(), product, today), HistoryKind);
}

void TInputProductDelta::RzBitBtn1Click()
{
    if (!StringGrid1->submitEdit())
        return; // a refused entry stays in its cell
    clearTexts();
    TInputProductDeltaBase::RzBitBtn1Click();
    QWidget* edit = FocusEdit;
    if (!edit || !edit->isVisible() || !edit->isEnabled())
        return;
    // The entry's page first, then the edit.
    for (QWidget* w = edit->parentWidget(); w; w = w->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->widget(i)->isAncestorOf(edit))
                    tabs->setCurrentIndex(i);
            break;
        }
    edit->setFocus();
}

void TInputProductDelta::RzBitBtn2Click()
{
    clearTexts();
    TInputProductDeltaBase::RzBitBtn2Click();
}

void TInputProductDelta::doClose(kv::CloseAction& action)
{
    RzBitBtn1->setFocus();
    // Undoes the disabling done in SaveMatrixToCache(); the controlsDisabled() test avoids
    // enabling a set whose controls are already live.
    if (SourceLines && SourceLines != Lines && SourceLines->controlsDisabled())
        SourceLines->enableControls();
    TInputProductDeltaBase::doClose(action);
}
