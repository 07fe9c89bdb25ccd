/*
 * Runs the line entry panel of a wholesale document form. Enter in an edit reaches its handler
 * through the event filter: the product code fills the panel, the quantity opens the matrix, and
 * the price edits recompute one another. The matrix works directly on the form's Cds_Delta;
 * RzBitBtn4Click afterwards spreads the panel's prices over the product's lines and clears the
 * panel. The edits themselves hold the state between these steps, so later handlers read back the
 * rounded text that earlier ones wrote. InputMode on the form records whether the code was found
 * among the lines.
 */
#include "WholeSaleLineEntry.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/ProductSelUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/ToolBar.h"

#include "WholeSaleDocumentUnit.h"
#include "WholeSaleInputProductDeltaUnit.h"
#include "WholeSaleMessages_p.h"

namespace {

QString twoDecimals(double value) { return QString::asprintf("%.2f", value); }

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

bool blank(const QLineEdit* edit) { return edit->text().trimmed().isEmpty(); }

// An edit's number; empty when blank or no number.
std::optional<double> numberIn(const QLineEdit* edit)
{
    bool ok = false;
    const double value = edit->text().trimmed().toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// The quantity edit's whole number (a fraction is cut off).
qint64 wholeQuantity(const QLineEdit* edit) { return qint64(edit->text().trimmed().toDouble()); }

} // namespace

// The filter is installed on just the six edits that have an Enter handler. Tab leads from the
// discount through unit price and amount to the save button and then to the remark, while Enter
// follows the setFocus calls of the handlers.
TWholeSaleLineEntry::TWholeSaleLineEntry(TWholeSaleDocument* form) : QObject(form), m_form(form)
{
    setObjectName(QStringLiteral("WholeSaleLineEntry"));
    for (QLineEdit* e : {static_cast<QLineEdit*>(form->cxButtonEdit1), static_cast<QLineEdit*>(form->cxButtonEdit2),
                         form->cxTextEdit3, form->cxTextEdit4, form->cxTextEdit5, form->cxTextEdit6})
        e->installEventFilter(this);
    form->cxTextEdit2->setReadOnly(true);
    QWidget::setTabOrder(form->cxTextEdit3, form->cxTextEdit4);
    QWidget::setTabOrder(form->cxTextEdit4, form->cxTextEdit5);
    QWidget::setTabOrder(form->cxTextEdit5, form->RzBitBtn4);
    QWidget::setTabOrder(form->RzBitBtn4, form->cxTextEdit6);
    kv::connect(form->cxButtonEdit1, &kv::ButtonEdit::buttonClicked, this,
                [this] { kv::guard([this] { cxButtonEdit1PropertiesButtonClick(); }); });
    kv::connect(form->btnCopy, &QToolButton::clicked, this, [this] { kv::guard([this] { btnCopyClick(); }); });
    kv::connect(form->btnplaster, &QToolButton::clicked, this, [this] { kv::guard([this] { btnplasterClick(); }); });
}

TWholeSaleLineEntry::~TWholeSaleLineEntry() = default;

bool TWholeSaleLineEntry::eventFilter(QObject* watched, QEvent* event)
{
    TWholeSaleDocument* f = m_form;
    // Entering the code edit resets the mode; cxButtonEdit1KeyDown then sets 1 for a product
    // already on the lines or 2 for a new one. The event is not consumed, so the edit still takes
    // the focus as usual.
    if (event->type() == QEvent::FocusIn && watched == f->cxButtonEdit1)
        f->InputMode = 0;
    if (event->type() != QEvent::KeyPress || !isEnter(static_cast<QKeyEvent*>(event)->key()))
        return false;
    // Pairs each edit with its handler. An edit added here must also get the event filter in the
    // constructor, or its Enter never arrives.
    const struct {
        QObject* edit;
        void (TWholeSaleLineEntry::*handler)();
    } handlers[] = {
        {f->cxButtonEdit1, &TWholeSaleLineEntry::cxButtonEdit1KeyDown},
        {f->cxButtonEdit2, &TWholeSaleLineEntry::cxButtonEdit2KeyDown},
        {f->cxTextEdit3, &TWholeSaleLineEntry::cxTextEdit3KeyDown},
        {f->cxTextEdit4, &TWholeSaleLineEntry::cxTextEdit4KeyDown},
        {f->cxTextEdit5, &TWholeSaleLineEntry::cxTextEdit5KeyDown},
        {f->cxTextEdit6, &TWholeSaleLineEntry::cxTextEdit6KeyDown},
    };
    for (const auto& h : handlers)
        if (watched == h.edit) {
            kv::guard([&] { (this->*h.handler)(); });
            // Consumes the key, so the edit does not process Enter a second time after the handler
            // has moved the focus.
            return true;
        }
    return false;
}

bool TWholeSaleLineEntry::editing() const { return m_form->Cds_Main->isEditing(); }

// Buttons and edits depend on the state of Cds_Main, so this runs after steps that may have
// changed what the user can do.
void TWholeSaleLineEntry::refreshState()
{
    m_form->ControlBtnState(*m_form->Cds_Main, *m_form->ToolBar1);
    m_form->SetEditControlsState();
}

void TWholeSaleLineEntry::clearPanel()
{
    TWholeSaleDocument* f = m_form;
    for (QLineEdit* e :
         {static_cast<QLineEdit*>(f->cxButtonEdit1), f->cxTextEdit1, static_cast<QLineEdit*>(f->cxButtonEdit2),
          f->cxTextEdit2, f->cxTextEdit3, f->cxTextEdit4, f->cxTextEdit5, f->cxTextEdit6})
        e->clear();
}

bool TWholeSaleLineEntry::partyChosen()
{
    if (!m_form->Cds_Main->fieldByName(u"DM1").asString().trimmed().isEmpty())
        return true;
    inform(m_form->wholeSaleKind().partyMissing);
    return false;
}

// Fills in code, name and cost, with quantity and discount preset to 1. The standard price, unit
// price and amount are not set here; they come with Enter in the code edit.
void TWholeSaleLineEntry::cxButtonEdit1PropertiesButtonClick()
{
    TProductSel picker;
    if (picker.showModal() != kv::mrOk)
        return;
    TWholeSaleDocument* f = m_form;
    f->cxButtonEdit1->setText(picker.Temp->fieldByName(u"ProductID").asString().trimmed().toUpper());
    f->cxTextEdit1->setText(picker.Temp->fieldByName(u"ProductName").asString().trimmed().toUpper());
    f->cxButtonEdit2->setText(QStringLiteral("1"));
    f->cxTextEdit3->setText(QStringLiteral("1"));
    f->cxTextEdit7->setText(picker.Temp->fieldByName(u"CostPrice").asString());
}

// Looks the typed code up in the main window's product list and fills the panel, either from the
// first line that already has the product or from the list and the header's price settings.
// Without a party, an active header or a matching product the panel's values stay as they are. On
// success the focus goes to the quantity.
void TWholeSaleLineEntry::cxButtonEdit1KeyDown()
{
    TWholeSaleDocument* f = m_form;
    if (!f->Cds_Main->isActive() || !partyChosen())
        return;
    kv::DataSet* lines = f->Cds_Delta;
    kv::MainWindow* main = kv::mainWindow();
    kv::DataSet& products = main->spList();
    const QString code = f->cxButtonEdit1->text().trimmed().toUpper();
    // The search below moves the cursor through the lines; with the controls disabled the grid
    // does not follow each step.
    if (lines->isActive())
        lines->disableControls();
    // Runs on each return from here on, also after an unknown or stopped product. The product list
    // belongs to the main window, so it must not be left filtered. The product fields are read
    // before this takes effect.
    const auto resume = qScopeGuard([&] {
        products.setFiltered(false);
        if (lines->controlsDisabled())
            lines->enableControls();
        (f->wholeSaleKind().entryUnfiltersStorage ? f->StorageList : f->CustomerList)->setFiltered(false);
    });
    // The key has to be in place before the filter is switched on. Switching it off first makes
    // the filter start afresh when an earlier one was still active.
    main->ProductFilterKey = code;
    products.setFiltered(false);
    products.setFiltered(true);
    if (products.isEmpty())
        return refreshState();
    if (products.fieldByName(u"Stop").asString().trimmed() == u"1") {
        inform(QStringLiteral("当前商品已停用！"));
        return;
    }
    // The loop stops on the match and leaves the cursor there, which the edit() below relies on.
    // Where a product has several colours or sizes, the first line supplies the values.
    bool found = false;
    if (lines->isActive())
        for (lines->first(); !lines->eof(); lines->next())
            if (lines->fieldByName(u"ProductID").asString().trimmed() == code) {
                found = true;
                break;
            }
    const QString name = products.fieldByName(u"ProductName").asString().trimmed();
    if (found) {
        // Opens the matched line for editing; RzBitBtn4Click posts it before it walks through the
        // lines.
        lines->edit();
        const auto text = [lines](const char16_t* field) { return lines->fieldByName(field).asString().trimmed(); };
        f->cxButtonEdit1->setText(text(u"ProductID"));
        f->cxTextEdit1->setText(name);
        f->cxButtonEdit2->setText(text(u"SL"));
        f->cxTextEdit2->setText(text(u"BZJ"));
        f->cxTextEdit3->setText(text(u"ZK"));
        f->cxTextEdit4->setText(text(u"DJ"));
        f->cxTextEdit5->setText(text(u"JE"));
        f->InputMode = 1;
    } else {
        f->InputMode = 2;
        f->cxButtonEdit1->setText(products.fieldByName(u"ProductID").asString().trimmed().toUpper());
        f->cxTextEdit1->setText(name.toUpper());
        // The header's Price holds the name of a product list column, not an amount. A blank or
        // unknown name leaves the price edits alone and fills in just the discount.
        const QString column = f->Cds_Main->fieldByName(u"Price").asString().trimmed();
        const double discount = f->Cds_Main->fieldByName(u"Spare5").asFloat();
        if (!column.isEmpty() && products.findField(column).isValid()) {
            const double price = products.fieldByName(column).asFloat();
            f->cxTextEdit2->setText(twoDecimals(price));
            // Unit price and amount start out equal, as for one piece: a price of 200 with a
            // discount of 0.85 shows 170.00 in both.
            f->cxTextEdit4->setText(twoDecimals(price * discount));
            f->cxTextEdit5->setText(twoDecimals(price * discount));
        }
        f->cxTextEdit3->setText(f->Cds_Main->fieldByName(u"Spare5").asString().trimmed());
    }
    f->cxTextEdit7->setText(products.fieldByName(u"CostPrice").asString());
    f->cxButtonEdit2->setFocus();
    refreshState();
}

// Runs the matrix modally and reports whether it was confirmed. Both datasets must be active,
// since the header supplies the bill number, party and warehouse and the lines are edited in
// place. Empty prices are handed on as empty. With returnFocus null the current tab and focus stay
// unchanged.
bool TWholeSaleLineEntry::openMatrix(const QString& product, const Prices& prices, QLineEdit* returnFocus)
{
    TWholeSaleDocument* f = m_form;
    if (!f->Cds_Delta->isActive() || !f->Cds_Main->isActive())
        return false;
    const TWholeSaleKind& k = f->wholeSaleKind();
    const auto header = [f](const char16_t* field) { return f->Cds_Main->fieldByName(field).asString().trimmed(); };
    auto* dialog = new TWholeSaleInputProductDelta(f);
    // The form is the dialog's parent and would keep it until the form itself goes; deleting it
    // here frees it after each use.
    const auto free = qScopeGuard([dialog] { delete dialog; });
    dialog->SummaryCaption = k.summaryCaption;
    dialog->SummaryView = k.summaryView;
    dialog->CallerClassName = k.callerClassName;
    dialog->Header = f->Cds_Main;
    dialog->Lines = f->Cds_Delta;
    dialog->ProductID = product.trimmed();
    dialog->BillNumber = header(u"DJBH");
    dialog->PartyCode = header(u"DM1");
    dialog->StorageCode = header(u"DM2");
    dialog->PartyName = header(u"DM1MC");
    dialog->StorageName = header(u"DM2MC");
    dialog->StandardPrice = prices.standard;
    dialog->Discount = prices.discount;
    dialog->UnitPrice = prices.unit;
    // Set only once showModal has returned, so a Prepare() that fails counts as not confirmed.
    bool ok = false;
    kv::guard([&] {
        QApplication::processEvents();
        dialog->Prepare();
        ok = dialog->showModal() == kv::mrOk;
    });
    // Done whether or not the matrix was confirmed, so the grid shows all lines and follows the
    // dataset again.
    if (f->Cds_Delta->controlsDisabled())
        f->Cds_Delta->enableControls();
    f->Cds_Delta->setFiltered(false);
    if (ok && returnFocus) {
        f->RzPageControl2->setCurrentWidget(f->TabSheet2);
        returnFocus->setFocus();
    }
    return ok;
}

void TWholeSaleLineEntry::cxButtonEdit2KeyDown()
{
    TWholeSaleDocument* f = m_form;
    if (!editing() || blank(f->cxButtonEdit1))
        return;
    // A blank price stays empty, which tells the matrix to leave that field alone instead of
    // writing 0.
    Prices prices;
    if (!blank(f->cxTextEdit2))
        prices.standard = numberIn(f->cxTextEdit2);
    if (!blank(f->cxTextEdit3))
        prices.discount = numberIn(f->cxTextEdit3);
    if (!blank(f->cxTextEdit4))
        prices.unit = numberIn(f->cxTextEdit4);
    f->setUpdatesEnabled(false);
    // Lifts the repaint stop on leaving the method, also when openMatrix ends by an exception.
    const auto thaw = qScopeGuard([f] { f->setUpdatesEnabled(true); });
    openMatrix(f->cxButtonEdit1->text(), prices, f->cxTextEdit3);
}

void TWholeSaleLineEntry::cxGrid1DBTableView1DblClick()
{
    kv::DataSet* lines = m_form->Cds_Delta;
    if (!lines->isActive() || lines->isEmpty())
        return;
    // A double click on a column edited in place edits the cell.
    kv::DataGrid* grid = m_form->cxGrid1DBTableView1;
    // The view's column index is translated into a grid column first; a negative result means that
    // no grid column is current, and the matrix opens.
    const int column = grid->gridColumnAt(grid->currentIndex().column());
    if (!grid->isReadOnly() && column >= 0 && !grid->column(column).readOnly)
        return;
    // A null field is passed as no price, so it cannot be mistaken for a price of 0.
    const auto price = [lines](const char16_t* field) {
        kv::Field f = lines->fieldByName(field);
        return f.isNull() ? std::optional<double>() : std::optional<double>(f.asFloat());
    };
    openMatrix(lines->fieldByName(u"ProductID").asString(), {price(u"BZJ"), price(u"ZK"), price(u"DJ")}, nullptr);
}

// Takes unit price and amount from the discount. The amount uses the unit price as shown, already
// rounded: a standard price of 9.99 with a discount of 0.85 gives 8.49, and 100 pieces give
// 849.00, not 849.15. Without a standard price the unit price in the edit is kept and used.
void TWholeSaleLineEntry::cxTextEdit3KeyDown()
{
    TWholeSaleDocument* f = m_form;
    if (!editing())
        return;
    if (blank(f->cxTextEdit3)) {
        if (!f->wholeSaleKind().blankDiscountOnEnterIsOne)
            return;
        f->cxTextEdit3->setText(QStringLiteral("1"));
    }
    const std::optional<double> standard = numberIn(f->cxTextEdit2);
    const std::optional<double> discount = numberIn(f->cxTextEdit3);
    if (!discount)
        return; // no number: nothing computed
    if (standard)
        f->cxTextEdit4->setText(twoDecimals(*standard * *discount));
    if (const std::optional<double> unit = numberIn(f->cxTextEdit4); unit && !blank(f->cxButtonEdit2))
        f->cxTextEdit5->setText(twoDecimals(*unit * double(wholeQuantity(f->cxButtonEdit2))));
    f->cxTextEdit5->setFocus();
}

// The limits 0 and 1 are themselves accepted. A refused value stays in the edit, which gets the
// focus back so that it can be corrected.
bool TWholeSaleLineEntry::cxTextEdit3Exit()
{
    TWholeSaleDocument* f = m_form;
    if (blank(f->cxTextEdit3)) {
        f->cxTextEdit3->setText(QStringLiteral("1"));
        return true;
    }
    const std::optional<double> discount = numberIn(f->cxTextEdit3);
    if (discount && (*discount < 0 || *discount > 1)) {
        inform(QStringLiteral("折扣在0~1之间，请重新输入！"));
        f->cxTextEdit3->setFocus();
        return false;
    }
    return true;
}

// Goes backwards from the amount to the unit price and then the discount. An amount of 500 for 3
// pieces with a standard price of 200 gives 166.67 and 0.83. The discount is left alone unless
// amount and standard price are both above 0.
void TWholeSaleLineEntry::cxTextEdit5KeyDown()
{
    TWholeSaleDocument* f = m_form;
    if (!editing())
        return;
    // Moves on to the remark on each later return, even when the amount is blank or not a number.
    const auto remark = qScopeGuard([f] { f->cxTextEdit6->setFocus(); });
    if (blank(f->cxTextEdit5))
        return;
    const std::optional<double> amount = numberIn(f->cxTextEdit5);
    if (!amount)
        return;
    if (!blank(f->cxButtonEdit2)) {
        // Text that is no number counts as 0 and a fraction is cut, so 2.9 divides as 2. The test
        // for 0 keeps the division defined; the document kind decides whether the unit price then
        // stays or becomes 0.00.
        const qint64 quantity = wholeQuantity(f->cxButtonEdit2);
        if (quantity != 0)
            f->cxTextEdit4->setText(twoDecimals(*amount / double(quantity)));
        else if (!f->wholeSaleKind().zeroQuantityKeepsUnitPrice)
            f->cxTextEdit4->setText(QStringLiteral("0.00"));
    }
    const std::optional<double> unit = numberIn(f->cxTextEdit4);
    const std::optional<double> standard = numberIn(f->cxTextEdit2);
    if (unit && standard && *standard > 0 && *amount > 0)
        f->cxTextEdit3->setText(twoDecimals(*unit / *standard));
}

// A nonzero amount with a nonzero quantity determines the unit price; otherwise the typed one
// stands. The discount follows from it: 150 against a standard price of 200 gives 0.75. Zero
// prices are skipped, which also avoids dividing by 0.
void TWholeSaleLineEntry::cxTextEdit4KeyDown()
{
    TWholeSaleDocument* f = m_form;
    if (!editing() || blank(f->cxButtonEdit2))
        return;
    const auto remark = qScopeGuard([f] { f->cxTextEdit6->setFocus(); });
    const std::optional<double> amount = numberIn(f->cxTextEdit5);
    const qint64 quantity = wholeQuantity(f->cxButtonEdit2);
    if (amount && *amount != 0 && quantity != 0)
        f->cxTextEdit4->setText(twoDecimals(*amount / double(quantity)));
    const std::optional<double> unit = numberIn(f->cxTextEdit4);
    const std::optional<double> standard = numberIn(f->cxTextEdit2);
    if (unit && standard && *unit != 0 && *standard != 0)
        f->cxTextEdit3->setText(twoDecimals(*unit / *standard));
}

void TWholeSaleLineEntry::cxTextEdit6KeyDown() { m_form->RzBitBtn4->setFocus(); }

// Writes the panel's prices to each line of the entered product, whatever its colour or size, once
// the base class's own handler has agreed. The amount edit is not read: JE is worked out for each
// line from its own SL. The panel is cleared even when the header is not being edited.
void TWholeSaleLineEntry::RzBitBtn4Click()
{
    TWholeSaleDocument* f = m_form;
    if (!f->TWholeSaleBase::RzBitBtn4Click())
        return;
    kv::DataSet* lines = f->Cds_Delta;
    if (editing() && lines->isActive()) {
        const QString product = f->cxButtonEdit1->text().trimmed();
        const std::optional<double> discount = numberIn(f->cxTextEdit3);
        const std::optional<double> unit = numberIn(f->cxTextEdit4);
        const std::optional<double> standard = numberIn(f->cxTextEdit2);
        const std::optional<double> cost = numberIn(f->cxTextEdit7);
        lines->disableControls();
        // Leaves the lines unfiltered and the controls enabled, also if a post fails halfway
        // through.
        const auto resume = qScopeGuard([lines] {
            lines->setFiltered(false);
            lines->enableControls();
        });
        // Finishes the line that cxButtonEdit1KeyDown may have left in edit before the loop moves
        // the cursor.
        if (lines->isEditing())
            lines->post();
        for (lines->first(); !lines->eof(); lines->next()) {
            if (lines->fieldByName(u"ProductID").asString().trimmed() != product)
                continue;
            lines->edit();
            // SL is cut to a whole number, as in the panel. With SL 3 and a unit price of 170 the
            // line gets JE 510.
            const double sl = double(qint64(lines->fieldByName(u"SL").asFloat()));
            if (discount)
                lines->fieldByName(u"ZK").setFloat(*discount);
            if (unit)
                lines->fieldByName(u"DJ").setFloat(*unit);
            if (standard)
                lines->fieldByName(u"BZJ").setFloat(*standard);
            if (unit)
                lines->fieldByName(u"JE").setFloat(twoDecimals(sl * *unit).toDouble());
            // Reads BZJ back from the line, so it must follow the write above; with no standard
            // price entered, the line's existing BZJ counts.
            lines->fieldByName(u"BZJE").setFloat(twoDecimals(sl * lines->fieldByName(u"BZJ").asFloat()).toDouble());
            if (cost)
                lines->fieldByName(u"Spare5").setFloat(twoDecimals(*cost).toDouble());
            // Written without a condition, unlike the prices: a blank remark edit empties the
            // remark of these lines.
            lines->fieldByName(u"Remark").setString(f->cxTextEdit6->text().trimmed());
            lines->post();
        }
    }
    clearPanel();
    f->cxButtonEdit1->setFocus();
    refreshState();
}
