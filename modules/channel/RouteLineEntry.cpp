/*
 * Drives the entry panel of a channel document: a typed product code is looked up, prices and
 * discounts fill the edits, and the panel is written back to the lines of that product. Key and
 * focus events enter through eventFilter, button clicks through signals, and m_member picks the
 * variant of each document kind. The usual path is lookup with preferentialSet and standardSet,
 * Enter in the quantity to open the size matrix, then RzBitBtn4Click to save. The steps share the
 * filters and cursors of SpList and CDS_delta, so a step that narrows one has to put it back.
 */
#include "RouteLineEntry.h"

#include <cmath>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/ProductSelUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/ToolBar.h"

#include "RouteBaseUnit.h"
#include "RouteInputProductDeltaUnit.h"

namespace {

QString twoDecimals(double value) { return QString::asprintf("%.2f", value); }

// A price, discount or amount edit's text as a number; a text that is none fails the step.
double number(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    // An empty text fails as well, so a caller that reads an edit tests blank() first or catches
    // the error.
    if (!ok)
        throw kv::EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    return value;
}

// A quantity as a whole number.
qint64 wholeNumber(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || value != std::floor(value))
        throw kv::EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return qint64(value);
}

qint64 wholeNumber(double value) { return std::llround(value); }

bool blank(const QLineEdit* edit) { return edit->text().trimmed().isEmpty(); }

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// A discount text: the value trimmed, "1" when empty.
QString discountText(const QString& value)
{
    const QString text = value.trimmed();
    return text.isEmpty() ? QStringLiteral("1") : text;
}

} // namespace

TRouteLineEntry::TRouteLineEntry(TRouteBase* form) : QObject(form), m_form(form), m_member(form->kind().entry)
{
    setObjectName(QStringLiteral("LineEntry"));

    // The edits are found by object name and used without a null test, so the form has to have
    // created its panel before this object is made.
    const auto edit = [form](const char* name) { return form->findChild<QLineEdit*>(QString::fromLatin1(name)); };
    cxButtonEdit1 = form->findChild<kv::ButtonEdit*>(QStringLiteral("cxButtonEdit1"));
    cxButtonEdit2 = form->findChild<kv::ButtonEdit*>(QStringLiteral("cxButtonEdit2"));
    cxTextEdit1 = edit("cxTextEdit1");
    cxTextEdit2 = edit("cxTextEdit2");
    cxTextEdit3 = edit("cxTextEdit3");
    cxTextEdit4 = edit("cxTextEdit4");
    cxTextEdit5 = edit("cxTextEdit5");
    cxTextEdit6 = edit("cxTextEdit6");
    cxTextEdit7 = edit("cxTextEdit7");
    cxTextEdit8 = edit("cxTextEdit8");
    cxTextEdit10 = edit("cxTextEdit10");
    cxTextEdit11 = edit("cxTextEdit11");
    cxTextEdit12 = edit("cxTextEdit12");
    RzBitBtn4 = form->findChild<QToolButton*>(QStringLiteral("RzBitBtn4"));
    cxTextEdit2->setEnabled(false);

    for (QObject* o : std::initializer_list<QObject*>{cxButtonEdit1, cxButtonEdit2, cxTextEdit2, cxTextEdit3,
                                                      cxTextEdit4, cxTextEdit5, cxTextEdit6, cxTextEdit8, cxTextEdit10,
                                                      cxTextEdit11, cxTextEdit12, form->cxGrid1})
        o->installEventFilter(this);
    kv::connect(cxButtonEdit1, &kv::ButtonEdit::buttonClicked, this, [this] { cxButtonEdit1PropertiesButtonClick(); });
    kv::connect(RzBitBtn4, &QToolButton::clicked, this, [this] { RzBitBtn4Click(); });
    kv::connect(form->findChild<QToolButton*>(QStringLiteral("btnDeldelta")), &QToolButton::clicked, this,
                [this] { btnDeldeltaClick(); });
    kv::connect(form->findChild<QToolButton*>(QStringLiteral("btndelMain")), &QToolButton::clicked, this,
                [this] { btndelMainClick(); });
    // A click on a column title of the lines takes the grid out of grid mode until the next load.
    kv::connect(form->cxGrid1, &kv::DataGrid::titleClick, this,
                [this] { m_form->cxGrid1->setProperty("GridMode", false); });

    form->CustomerDefineSpPrice->setOnFilterRecord(
        [this](kv::DataSet& prices) { return CustomerDefineSpPriceFilterRecord(prices); });
    // The quantity field is made anew with each load of the lines; the delivery and the return keep
    // the quantity of the line under the cursor.
    kv::DataSet* lines = form->CDS_delta;
    kv::connect(lines, &kv::DataSet::dataSetChanged, this, [this] { hookQuantityField(); });
    // Taken in Browse state, when the line holds an accepted quantity and not one being typed.
    // quantityChanged returns to this value after a refusal.
    kv::connect(lines, &kv::DataSet::currentChanged, this, [this, lines] {
        if ((m_member == Member::Delivery || m_member == Member::Return) && lines->isActive() && !lines->isEmpty()
            && lines->state() == kv::DataSetState::Browse)
            KeptLineQuantity = lines->fieldByName(u"SL").asFloat();
    });
}

TRouteLineEntry::~TRouteLineEntry() = default;

bool TRouteLineEntry::editing() const { return m_form->CDS_main->isEditing(); }

void TRouteLineEntry::hookQuantityField()
{
    kv::DataSet* lines = m_form->CDS_delta;
    if (!lines->isActive())
        return;
    kv::Field sl = lines->findField(u"SL");
    if (sl.isValid())
        sl.setOnChange([this](kv::Field) { BCDField8Change(); });
    if ((m_member == Member::Delivery || m_member == Member::Return) && !lines->isEmpty()
        && lines->state() == kv::DataSetState::Browse)
        KeptLineQuantity = lines->fieldByName(u"SL").asFloat();
}

bool TRouteLineEntry::eventFilter(QObject* watched, QEvent* event)
{
    // m_inLookup is set while lookup moves the focus itself; without it that move would count as
    // leaving the code and start a second lookup inside the first. Switching to another window or
    // opening a popup does not count as leaving either.
    if (event->type() == QEvent::FocusOut && watched == cxButtonEdit1 && m_member == Member::Request && !m_inLookup) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            cxButtonEdit1Exit();
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == m_form->cxGrid1) {
        // Notice and delivery: nothing is typed into the lines while the header is browsed.
        const bool guarded = m_member == Member::Notice || m_member == Member::Delivery;
        return guarded && !key->text().isEmpty() && key->text().at(0).isPrint()
               && m_form->CDS_main->state() == kv::DataSetState::Browse;
    }
    using Handler = void (TRouteLineEntry::*)(int);
    const struct {
        QObject* edit;
        Handler handler;
    } handlers[] = {
        {cxButtonEdit1, &TRouteLineEntry::cxButtonEdit1KeyDown},
        {cxButtonEdit2, &TRouteLineEntry::cxButtonEdit2KeyDown},
        {cxTextEdit3, &TRouteLineEntry::cxTextEdit3KeyDown},
        {cxTextEdit4, &TRouteLineEntry::cxTextEdit4KeyDown},
        {cxTextEdit5, &TRouteLineEntry::cxTextEdit5KeyDown},
        {cxTextEdit6, &TRouteLineEntry::cxTextEdit6KeyDown},
    };
    for (const auto& h : handlers)
        if (watched == h.edit) {
            const int code = key->key();
            kv::guard([&] { (this->*h.handler)(code); });
            // Enter is swallowed after its handler, so it does not also act on the edit or a
            // default button. Other keys go on to the character test below.
            if (isEnter(code))
                return true;
            break;
        }
    // The price edits take digits, the point, Backspace and Escape; other characters are dropped.
    if (watched != cxButtonEdit1 && watched != cxButtonEdit2 && watched != cxTextEdit6) {
        const QString text = key->text();
        if (!text.isEmpty() && text.at(0).isPrint() && !text.at(0).isDigit() && text.at(0) != u'.')
            return true;
    }
    return false;
}

bool TRouteLineEntry::dealerAndStorageChosen()
{
    kv::DataSet* main = m_form->CDS_main;
    if (main->fieldByName(u"DM1").asString().trimmed().isEmpty()) {
        kv::messageDlg(QStringLiteral("请先选择代理商！"), kv::MessageKind::Information);
        m_form->RZ12->setFocus();
        return false;
    }
    if (main->fieldByName(u"DM2").asString().trimmed().isEmpty()) {
        kv::messageDlg(QStringLiteral("请先选择仓库！"), kv::MessageKind::Information);
        m_form->RZ13->setFocus();
        return false;
    }
    return true;
}

void TRouteLineEntry::refreshState()
{
    m_form->ControlBtnState(*m_form->CDS_main, *m_form->ToolBar1);
    m_form->SetEditControlsState();
}

void TRouteLineEntry::cxButtonEdit1KeyDown(int key)
{
    if (!m_form->CDS_main->isActive())
        return;
    dealerAndStorageChosen();
    if (!isEnter(key) || blank(cxButtonEdit1)) {
        refreshState();
        return;
    }
    lookup(false);
}

void TRouteLineEntry::cxButtonEdit1Exit()
{
    if (m_member != Member::Request || !m_form->CDS_main->isActive())
        return;
    // Every failure of the leaving lookup is swallowed.
    try {
        lookup(true);
    } catch (...) {
        // A failed lookup has already lifted the product filter and enabled the controls, but can
        // leave the lines unfiltered. The tab's own filter is put back here, guarded because that
        // may fail as well.
        m_form->CustomerDefineSpPrice->setFiltered(false);
        liftProductFilter();
        if (m_form->CDS_delta->controlsDisabled())
            m_form->CDS_delta->enableControls();
        kv::guard([this] { restoreLineFilter(); });
    }
}

void TRouteLineEntry::liftProductFilter()
{
    m_form->SpList->setFiltered(false);
    m_form->SpList->setFilter(QString());
}

void TRouteLineEntry::restoreLineFilter()
{
    kv::DataSet* lines = m_form->CDS_delta;
    if (m_form->GridHead_PageControl->currentIndex() > 0) {
        lines->setFilter(m_form->LinesFilterText.trimmed());
        lines->setFiltered(true);
    } else {
        lines->setFiltered(false);
    }
}

// Searches just the lines the present filter lets through, and compares the case exactly. On a hit
// the cursor stays on that line; otherwise it ends past the last one, so a caller that needs the
// old position must keep a bookmark.
bool TRouteLineEntry::locateProductLine(const QString& code)
{
    kv::DataSet* lines = m_form->CDS_delta;
    if (!lines->isActive())
        return false;
    for (lines->first(); !lines->eof(); lines->next())
        if (lines->fieldByName(u"ProductID").asString().trimmed() == code)
            return true;
    return false;
}

void TRouteLineEntry::clearPanel()
{
    for (QLineEdit* e :
         {static_cast<QLineEdit*>(cxButtonEdit1), static_cast<QLineEdit*>(cxButtonEdit2), cxTextEdit1, cxTextEdit2,
          cxTextEdit3, cxTextEdit4, cxTextEdit5, cxTextEdit6, cxTextEdit8, cxTextEdit11, cxTextEdit12})
        e->clear();
}

// With leaving false this is the Enter key: the parties are checked and the state refreshed. With
// leaving true it is the request form's quiet pass, where standardSet may copy the preferential
// prices. Both passes fill the panel from an existing line if there is one, else from the product
// and the dealer's terms.
void TRouteLineEntry::lookup(bool leaving)
{
    if (!leaving && !dealerAndStorageChosen())
        return;
    kv::DataSet* products = m_form->SpList;
    kv::DataSet* lines = m_form->CDS_delta;
    const QString typed = cxButtonEdit1->text().trimmed();
    CurrentProductID = typed.toUpper();
    bool frozen = false;
    try {
        products->setFilter(QStringLiteral("ProductID=") + quotedSql(CurrentProductID));
        products->setFiltered(true);
        if (products->isEmpty()) {
            clearPanel();
        } else {
            // A stopped product ends the lookup before the lines are touched, so there is only the
            // product filter to undo, and that is done before the message opens.
            if (products->fieldByName(u"Stop").asString().trimmed() == u"1") {
                liftProductFilter();
                kv::messageDlg(QStringLiteral("当前商品已停用"), kv::MessageKind::Error);
                return;
            }
            const kv::Bookmark product = products->bookmark();
            if (lines->isActive()) {
                lines->disableControls();
                frozen = true;
                // The tab's filter is lifted so that a line hidden on the current tab is found
                // too. frozen records that the controls were disabled, so the failure path enables
                // them just once.
                lines->setFiltered(false);
            }
            if (locateProductLine(typed)) {
                lines->edit();
                const auto text = [lines](const char* field) { return lines->fieldByName(field).asString(); };
                // The product is already in the document: the values of its first line go into the
                // panel, not those of the current price lists, so an earlier discount stays.
                cxButtonEdit1->setText(text("ProductID"));
                cxTextEdit1->setText(products->fieldByName(u"ProductName").asString().toUpper());
                cxButtonEdit2->setText(text("SL"));
                cxTextEdit2->setText(text("BZJ"));
                cxTextEdit3->setText(text("ZK"));
                cxTextEdit4->setText(text("DJ"));
                cxTextEdit5->setText(text("JE"));
                cxTextEdit8->setText(text("DFBZJ"));
                cxTextEdit10->setText(text("DFZK"));
                cxTextEdit11->setText(text("DFJ"));
                cxTextEdit12->setText(text("DFJE"));
            } else {
                cxButtonEdit1->setText(products->fieldByName(u"ProductID").asString().toUpper());
                cxTextEdit1->setText(products->fieldByName(u"ProductName").asString().toUpper());
                // With a quantity of 1 the amount equals the unit price, which is why both price
                // sets copy the price into the amount.
                cxButtonEdit2->setText(QStringLiteral("1"));
                preferentialSet(product);
                standardSet(leaving);
            }
            if (lines->isActive())
                restoreLineFilter();
            if (frozen) {
                lines->enableControls();
                frozen = false;
            }
            cxTextEdit7->setText(products->fieldByName(u"CostPrice").asString());
            // The request form's leaving lookup runs as the focus leaves the code; its values stay.
            m_inLookup = true;
            cxButtonEdit2->setFocus();
            m_inLookup = false;
            // The focus move above was masked by m_inLookup, so the leaving pass is run by hand.
            // It fills the panel again, and for a product without a line and a dealer without a
            // DPJGXZ column it ends with the standard set equal to the preferential one.
            if (!leaving && m_member == Member::Request)
                cxButtonEdit1Exit();
        }
        liftProductFilter();
        if (lines->isActive() && !lines->isEmpty()) {
            lines->first();
            lines->last();
        }
        if (!leaving)
            refreshState();
    } catch (...) {
        m_inLookup = false;
        if (frozen)
            lines->enableControls();
        liftProductFilter();
        throw;
    }
}

// Chooses list price and discount in this order: no terms for this dealer and business way give
// OutPrice1 and 1; terms with PRI set use their own column and ZK; otherwise a matching special
// price goes first and the terms are the fallback. A blank column name stands for OutPrice1 in
// each case.
void TRouteLineEntry::preferentialSet(const kv::Bookmark& product)
{
    kv::DataSet* products = m_form->SpList;
    try {
        const QString dealer = m_form->CDS_main->fieldByName(u"JXSDM").asString();
        kv::DataSet* ways = m_form->CustomerListMX;
        const bool found = ways->isActive()
                           && ways->locate(QStringLiteral("CustomerID;BusinessWayID"),
                                           QVariantList{dealer, m_form->businessWayCode()});
        QString listPrice;
        QString discount;
        const auto price = [products](const QString& column) {
            return column.trimmed().isEmpty() ? products->fieldByName(u"OutPrice1").asFloat()
                                              : products->fieldByName(column.trimmed()).asFloat();
        };
        if (!found) {
            listPrice = twoDecimals(products->fieldByName(u"OutPrice1").asFloat());
            discount = QStringLiteral("1");
        } else if (ways->fieldByName(u"PRI").asBoolean()) {
            const QString column = ways->fieldByName(u"JGXZ").asString().trimmed();
            listPrice = products->fieldByName(column.isEmpty() ? QStringLiteral("OutPrice1") : column).asString();
            discount = discountText(ways->fieldByName(u"ZK").asString());
        } else {
            QString column;
            QString special;
            if (specialPrice(column, special)) {
                listPrice = twoDecimals(price(column));
                discount = discountText(special);
            } else {
                listPrice = twoDecimals(price(ways->fieldByName(u"JGXZ").asString()));
                discount = discountText(ways->fieldByName(u"ZK").asString());
            }
        }
        m_form->CustomerDefineSpPrice->setFiltered(false);
        cxTextEdit2->setText(listPrice);
        cxTextEdit3->setText(discount);
        // A list price of 200.00 and a discount of 0.85 give 170.00, also as the amount for the
        // quantity of 1.
        cxTextEdit4->setText(twoDecimals(number(listPrice) * number(discount)));
        cxTextEdit5->setText(cxTextEdit4->text());
    } catch (...) {
        // The standard set follows from the entered product's row all the same.
        m_form->CustomerDefineSpPrice->setFiltered(false);
        liftProductFilter();
        // Lifting the filter can move the cursor, and standardSet reads the current product row
        // next, so the row is found again by its bookmark.
        if (products->bookmarkValid(product))
            products->gotoBookmark(product);
    }
}

// Looks for a special price row of this dealer whose eight property patterns fit the product, and
// returns its price column and discount. The price filter may still be on when it returns;
// preferentialSet switches it off on both its ways out.
bool TRouteLineEntry::specialPrice(QString& priceColumn, QString& discount)
{
    kv::DataSet* products = m_form->SpList;
    kv::DataSet* prices = m_form->CustomerDefineSpPrice;
    if (!prices->isActive())
        return false;
    // Filled before the filter goes on, because the filter callback compares with these values;
    // those of the previous product would let the wrong rows through.
    for (int i = 0; i < 8; ++i)
        SpProperty[i] = products->fieldByName(QStringLiteral("SpProperty%1").arg(i + 1)).asString().trimmed();
    // Quotes inside a value are doubled so that the text stays one filter.
    const auto like = [this](int i) {
        // For a property value of AB the first term reads SpProperty1 like '%AB%'; an empty value
        // gives '%%', which a non-NULL text matches.
        return QStringLiteral("SpProperty%1 like '%").arg(i + 1) + doubledQuotes(SpProperty[i]) + QStringLiteral("%'");
    };
    const QString text = QLatin1Char(' ') + like(0) + QStringLiteral(" and ") + like(1) + QStringLiteral(" and ")
                         + like(2) + QStringLiteral(" and ") + QLatin1Char(' ') + like(3) + QStringLiteral(" and ")
                         + like(4) + QStringLiteral(" and ") + like(5) + QStringLiteral(" and  ") + like(6)
                         + QStringLiteral(" and ") + like(7) + QStringLiteral(" and CustomerID=")
                         + quotedSql(m_form->CDS_main->fieldByName(u"JXSDM").asString());
    prices->setFilter(text);
    prices->setFiltered(true);
    if (prices->isEmpty())
        return false;
    prices->first();
    priceColumn = prices->fieldByName(u"JGXZ").asString();
    discount = prices->fieldByName(u"ZK").asString();
    return true;
}

bool TRouteLineEntry::CustomerDefineSpPriceFilterRecord(kv::DataSet& prices)
{
    // A property passes when the product's value occurs in the row's pattern or the pattern is
    // empty; an empty value occurs nowhere.
    for (int i = 0; i < 8; ++i) {
        const QString pattern = prices.fieldByName(QStringLiteral("SpProperty%1").arg(i + 1)).asString();
        // With RED as the product's value, a row with RED/BLUE passes, one with GREEN fails and an
        // empty one passes. If the product has no value, just rows with an empty pattern pass. All
        // eight properties must pass.
        const bool occurs = !SpProperty[i].isEmpty() && pattern.contains(SpProperty[i]);
        if (!occurs && !pattern.isEmpty())
            return false;
    }
    return prices.fieldByName(u"CustomerID").asString() == m_form->CDS_main->fieldByName(u"JXSDM").asString();
}

// Fills the second price set from the dealer's DPJGXZ and DPZK. Take a dealer with both empty, an
// OutPrice1 of 200 and a preferential set of 200.00, 0.85 and 170.00: the Enter pass gives 200.00,
// 1 and 200.00, while the leaving pass copies the preferential set.
void TRouteLineEntry::standardSet(bool leaving)
{
    kv::DataSet* products = m_form->SpList;
    kv::DataSet* dealers = m_form->CustomerList;
    const QString dealer = m_form->CDS_main->fieldByName(u"JXSDM").asString().trimmed();
    const bool found = dealers->isActive() && dealers->locate(QStringLiteral("CustomerID"), dealer);
    const QString column = found ? dealers->fieldByName(u"DPJGXZ").asString().trimmed() : QString();
    if (leaving && column.isEmpty()) {
        cxTextEdit8->setText(cxTextEdit2->text());
        cxTextEdit10->setText(cxTextEdit3->text());
        cxTextEdit11->setText(cxTextEdit4->text());
        cxTextEdit12->setText(cxTextEdit11->text());
        return;
    }
    const QString listPrice =
        twoDecimals(products->fieldByName(column.isEmpty() ? QStringLiteral("OutPrice1") : column).asFloat());
    const QString discount = found ? discountText(dealers->fieldByName(u"DPZK").asString()) : QStringLiteral("1");
    cxTextEdit8->setText(listPrice);
    cxTextEdit10->setText(discount);
    cxTextEdit11->setText(twoDecimals(number(listPrice) * number(discount)));
    cxTextEdit12->setText(cxTextEdit11->text());
}

void TRouteLineEntry::cxButtonEdit1PropertiesButtonClick()
{
    if (!dealerAndStorageChosen())
        return;
    TProductSel picker;
    if (picker.showModal() != kv::mrOk)
        return;
    // The picker fills code, name, quantity and cost price only. The prices come when the code is
    // looked up.
    cxButtonEdit1->setText(picker.Temp->fieldByName(u"ProductID").asString().toUpper());
    cxTextEdit1->setText(picker.Temp->fieldByName(u"ProductName").asString().toUpper());
    cxButtonEdit2->setText(QStringLiteral("1"));
    cxTextEdit7->setText(picker.Temp->fieldByName(u"CostPrice").asString());
}

void TRouteLineEntry::cxButtonEdit2KeyDown(int key)
{
    if (!isEnter(key) || m_form->CDS_main->state() == kv::DataSetState::Browse)
        return;
    kv::DataSet* lines = m_form->CDS_delta;
    if (lines->isActive()) {
        // A failed search leaves the cursor past the last line, so a product without lines yet
        // gets the former position back before the matrix opens.
        const kv::Bookmark here = lines->bookmark();
        if (!locateProductLine(cxButtonEdit1->text().trimmed()) && lines->bookmarkValid(here))
            lines->gotoBookmark(here);
    }
    OpenProductDelta();
}

void TRouteLineEntry::OpenProductDelta()
{
    // The quantity edit and the window's painting are given back on every way out, a failure too.
    struct Suspended {
        QWidget* quantity;
        QWidget* window;
        ~Suspended()
        {
            window->setUpdatesEnabled(true);
            quantity->setEnabled(true);
        }
    } suspended{cxButtonEdit2, m_form};
    cxButtonEdit2->setEnabled(false);
    m_form->setUpdatesEnabled(false);
    QCoreApplication::processEvents();
    // The new lines take the panel's prices; a blank edit gives none.
    const auto given = [](const QLineEdit* e) { return blank(e) ? 0.0 : number(e->text()); };
    TProductDeltaPrices prices;
    prices.BZJ = given(cxTextEdit2);
    prices.ZK = given(cxTextEdit3);
    prices.DJ = given(cxTextEdit4);
    prices.DFZK = given(cxTextEdit10);
    prices.DFBZJ = given(cxTextEdit8);
    // Computed, not read from cxTextEdit11, and therefore not rounded: 0.85 of 99.99 goes on as
    // 84.9915 where the edit shows 84.99.
    prices.DFJ = prices.DFZK * prices.DFBZJ;
    m_form->OpenProductDelta(cxButtonEdit1->text().trimmed(), prices, m_form->businessWayCode(), cxTextEdit3, true);
}

// Works forward from the discount: list price 200, discount 0.8 and quantity 3 give a price of
// 160.00 and an amount of 480.00. An empty discount counts as 1. A blank list price or quantity
// leaves out its step.
void TRouteLineEntry::cxTextEdit3KeyDown(int key)
{
    if (!isEnter(key) || !editing())
        return;
    if (blank(cxTextEdit3))
        cxTextEdit3->setText(QStringLiteral("1"));
    try {
        if (!blank(cxTextEdit2) && !blank(cxTextEdit3))
            cxTextEdit4->setText(twoDecimals(number(cxTextEdit2->text()) * number(cxTextEdit3->text())));
        if (!blank(cxTextEdit4) && !blank(cxButtonEdit2))
            cxTextEdit5->setText(twoDecimals(double(wholeNumber(cxButtonEdit2->text())) * number(cxTextEdit4->text())));
    } catch (...) {
        // The focus goes on to the amount even when a text is no number. The return notice alone
        // then passes the error on; the others stay silent.
        cxTextEdit5->setFocus();
        if (m_member == Member::ReturnNotice)
            throw;
        return;
    }
    cxTextEdit5->setFocus();
}

void TRouteLineEntry::cxTextEdit4KeyDown(int key)
{
    if (m_member == Member::Delivery || !isEnter(key) || !editing() || blank(cxButtonEdit2))
        return;
    QLineEdit* next = m_member == Member::ReturnNotice ? cxTextEdit5 : cxTextEdit6;
    try {
        const double amount = number(cxTextEdit5->text());
        const qint64 quantity = wholeNumber(cxButtonEdit2->text());
        // The amount and quantity set the price first, and the discount follows from it: 480 over
        // 3 gives 160.00, and against a list price of 200 that is 0.80. Zeros are left out, so
        // neither division fails; a text that is no number ends the steps but still moves the
        // focus on.
        if (amount != 0 && quantity != 0)
            cxTextEdit4->setText(twoDecimals(amount / double(quantity)));
        const double price = number(cxTextEdit4->text());
        const double listPrice = number(cxTextEdit2->text());
        if (price != 0 && listPrice != 0)
            cxTextEdit3->setText(twoDecimals(price / listPrice));
    } catch (...) {
    }
    next->setFocus();
}

// Works backward from the amount: 450 for a quantity of 3 gives a price of 150.00, and with a list
// price of 200 a discount of 0.75. The rounded price counts later: 100 for 3 gives 33.33, and
// saveLines then stores 3 times 33.33, which is 99.99.
void TRouteLineEntry::cxTextEdit5KeyDown(int key)
{
    if (!isEnter(key) || !editing())
        return;
    if (m_member == Member::ReturnApplication && blank(cxTextEdit5))
        return;
    try {
        if (!blank(cxTextEdit5) && !blank(cxButtonEdit2)) {
            const qint64 quantity = wholeNumber(cxButtonEdit2->text());
            const double amount = number(cxTextEdit5->text());
            if (quantity == 0) {
                if (m_member != Member::Delivery)
                    cxTextEdit4->setText(QStringLiteral("0.00"));
            } else {
                cxTextEdit4->setText(twoDecimals(amount / double(quantity)));
                if (!blank(cxTextEdit4) && !blank(cxTextEdit2)) {
                    const double listPrice = number(cxTextEdit2->text());
                    if (listPrice > 0 && amount > 0)
                        cxTextEdit3->setText(twoDecimals(number(cxTextEdit4->text()) / listPrice));
                }
            }
        }
    } catch (...) {
    }
    cxTextEdit6->setFocus();
}

void TRouteLineEntry::cxTextEdit6KeyDown(int key)
{
    if (isEnter(key) && editing())
        RzBitBtn4->setFocus();
}

void TRouteLineEntry::RzBitBtn4Click()
{
    const struct {
        QLineEdit* edit;
        const char* message;
    } checks[] = {
        {cxButtonEdit1, "商品不能为空，请先选择商品!!!"},
        {cxTextEdit3, "折扣不能为空，请先确认好折扣!!!"},
        {cxTextEdit4, "单价不能为空，请先确认好单价!!!"},
        {cxTextEdit5, "金额不能为空，请先确认好金额!!!"},
    };
    // Just the first empty edit is reported, and the message alone does not stop the save: an
    // empty discount or price leaves those fields of the lines as they are. Outside the request
    // form a missing product does end the click.
    for (const auto& c : checks)
        if (blank(c.edit)) {
            kv::showMessage(QString::fromUtf8(c.message));
            break;
        }
    if (m_member != Member::Request && blank(cxButtonEdit1))
        return;
    if (editing())
        saveLines();
    // Reached when the save went through or the header was not being edited; an error in saveLines
    // leaves the panel filled for another try.
    for (QLineEdit* e : {static_cast<QLineEdit*>(cxButtonEdit1), cxTextEdit1, static_cast<QLineEdit*>(cxButtonEdit2),
                         cxTextEdit2, cxTextEdit3, cxTextEdit4, cxTextEdit5, cxTextEdit6})
        e->clear();
    cxButtonEdit1->setFocus();
    refreshState();
}

// The product's lines are narrowed by a filter and each gets the panel's discount and prices,
// while its own quantity stays. At a price of 160.00, lines with quantities of 2 and 3 get amounts
// of 320.00 and 480.00.
void TRouteLineEntry::saveLines()
{
    kv::DataSet* lines = m_form->CDS_delta;
    if (!lines->isActive())
        return;
    const bool request = m_member == Member::Request;
    lines->disableControls();
    try {
        lines->setFilter(QStringLiteral("ProductID=") + quotedSql(cxButtonEdit1->text().trimmed()));
        lines->setFiltered(true);
        const auto field = [lines](const char* name) { return lines->fieldByName(name); };
        // The request form skips a failed computation and goes on; the others stop at it.
        const auto step = [request](auto&& f) {
            if (!request) {
                f();
                return;
            }
            try {
                f();
            } catch (...) {
            }
        };
        for (lines->first(); !lines->eof(); lines->next()) {
            lines->edit();
            if (!blank(cxTextEdit3))
                field("ZK").setFloat(number(cxTextEdit3->text()));
            if (!blank(cxTextEdit4))
                field("DJ").setFloat(number(cxTextEdit4->text()));
            if (!blank(cxTextEdit2))
                field("BZJ").setFloat(number(cxTextEdit2->text()));
            const double quantity = double(wholeNumber(field("SL").asFloat()));
            if (!blank(cxTextEdit4))
                step([&] { field("JE").setFloat(number(twoDecimals(quantity * number(cxTextEdit4->text())))); });
            step([&] { field("BZJE").setFloat(number(twoDecimals(quantity * field("BZJ").asFloat()))); });
            if (!blank(cxTextEdit7))
                step([&] { field("Spare5").setFloat(number(twoDecimals(number(cxTextEdit7->text())))); });
            field("Remark").setString(cxTextEdit6->text().trimmed());
            lines->post();
        }
        restoreLineFilter();
        lines->enableControls();
    } catch (...) {
        // The line that failed is given up first, so that the filter is changed on a set in Browse
        // state. Lines posted before it keep their new values.
        if (lines->state() != kv::DataSetState::Browse)
            lines->cancel();
        kv::guard([this] { restoreLineFilter(); });
        lines->enableControls();
        throw;
    }
}

void TRouteLineEntry::BCDField8Change() { quantityChanged(); }

// Outside delivery and return the amounts are simply recomputed in the current record. Delivery
// and return first hold the new quantity against the limits, go back to KeptLineQuantity if it
// breaks one, and otherwise recompute and post while the header is being edited, then remember the
// quantity.
void TRouteLineEntry::quantityChanged()
{
    kv::DataSet* lines = m_form->CDS_delta;
    const auto field = [lines](const char* name) { return lines->fieldByName(name); };
    const double quantity = double(wholeNumber(field("SL").asFloat()));
    if (m_member != Member::Delivery && m_member != Member::Return) {
        field("JE").setFloat(quantity * field("DJ").asFloat());
        field("BZJE").setFloat(quantity * field("BZJ").asFloat());
        field("DFJE").setFloat(quantity * field("DFJ").asFloat());
        field("DFBZJE").setFloat(quantity * field("DFBZJ").asFloat());
        return;
    }
    if (m_member == Member::Delivery && field("Spare7").asFloat() > field("SL").asFloat()) {
        kv::messageDlg(QStringLiteral("数量不得小于已装箱数！"), kv::MessageKind::Information);
        field("SL").setFloat(KeptLineQuantity);
        return;
    }
    const double notice = double(wholeNumber(field("SL1").asFloat()));
    // The limit from the notice counts just for a document that has a NoticeID: with SL1 at 10, a
    // quantity of 10 passes and 11 is refused.
    if (!m_form->CDS_main->fieldByName(u"NoticeID").asString().trimmed().isEmpty() && quantity > notice) {
        kv::messageDlg(QStringLiteral("数量不能大于通知数！"), kv::MessageKind::Information);
        field("SL").setFloat(KeptLineQuantity);
        return;
    }
    if (editing()) {
        if (!lines->isEditing())
            lines->edit();
        field("DFJE").setFloat(quantity * field("DFJ").asFloat());
        field("DFBZJE").setFloat(quantity * field("DFBZJ").asFloat());
        // The price has to come before JE, which is worked out from DJ. It is list price times
        // discount here, so a DJ set otherwise is replaced.
        field("DJ").setFloat(field("BZJ").asFloat() * field("ZK").asFloat());
        field("JE").setFloat(quantity * field("DJ").asFloat());
        field("BZJE").setFloat(quantity * field("BZJ").asFloat());
        // With 10 in the notice and 7 here, SL2 becomes 3; a line without a notice quantity keeps
        // its SL2.
        if (notice > 0)
            field("SL2").setFloat(notice - quantity);
        lines->post();
        lines->edit();
    }
    KeptLineQuantity = field("SL").asFloat();
}

void TRouteLineEntry::btnDeldeltaClick()
{
    kv::DataSet* lines = m_form->CDS_delta;
    if (!editing() || !lines->isActive() || lines->isEmpty())
        return;
    if ((m_member == Member::Delivery || m_member == Member::Return) && lines->fieldByName(u"Spare7").asFloat() > 0) {
        kv::showMessage(QStringLiteral("已装箱，不能删除！"));
        return;
    }
    if (kv::messageDlg(QStringLiteral("当前记录明细将被删除，请确认是否继续"), kv::MessageKind::Confirmation,
                       kv::MessageButtons::YesNo)
        == kv::mrYes)
        lines->deleteRecord();
}

void TRouteLineEntry::btndelMainClick()
{
    kv::DataSet* lines = m_form->CDS_delta;
    if (!editing() || !lines->isActive() || lines->isEmpty())
        return;
    if (kv::messageDlg(QStringLiteral("当前商品将被删除，请确认是否继续"), kv::MessageKind::Confirmation,
                       kv::MessageButtons::YesNo)
        != kv::mrYes)
        return;
    // Read before the filter changes, since filtering can move the cursor off the chosen line.
    const QString code = lines->fieldByName(u"ProductID").asString().trimmed();
    const QString byProduct = QStringLiteral("ProductID=") + quotedSql(code);
    const bool delivery = m_member == Member::Delivery;
    lines->disableControls();
    try {
        if (delivery) {
            KeptProductID = code;
            // One packed line of the product is enough to keep them all: the filter shows just the
            // packed ones, and if there are any, nothing is deleted. The filter and the controls
            // are given back before the message waits for the user.
            lines->setFilter(byProduct + QStringLiteral(" and Spare7>0"));
            lines->setFiltered(true);
            if (!lines->isEmpty()) {
                lines->setFiltered(false);
                lines->enableControls();
                kv::showMessage(QStringLiteral("已装箱，不能删除！"));
                return;
            }
        }
        lines->setFilter(byProduct);
        lines->setFiltered(true);
        // Each deletion takes the line out of the filtered set, so the loop goes back to the first
        // one until none is left; stepping with next() could skip lines.
        while (!lines->isEmpty()) {
            lines->first();
            lines->deleteRecord();
        }
    } catch (...) {
        lines->enableControls();
        // The delivery goes back to all lines, the other kinds to the filter of the current tab.
        // Lines deleted before the failure are not brought back here.
        if (delivery)
            lines->setFiltered(false);
        else
            kv::guard([this] { restoreLineFilter(); });
        throw;
    }
    lines->enableControls();
    if (delivery)
        lines->setFiltered(false);
    else
        restoreLineFilter();
}
