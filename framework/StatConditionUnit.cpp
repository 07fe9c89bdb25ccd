/*
 * Builds the two lines of condition controls of a statistics screen and turns what the user sets
 * there into SQL pieces and plain values. The constructor creates the controls from the tables in
 * StatConditionValues, and a control shares its index with its table entry, so a name is looked up
 * in the table and the index used on the controls. prepare() then loads the lists and sets
 * starting values, pick() fills a box together with its SQL fragment, and checkRequired() tests
 * the mandatory entries. The getters read the controls live and answer an unknown name with an
 * empty, false or -1 result.
 */
#include "kv/framework/StatConditionUnit.h"

#include <functional>
#include <memory>

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QValidator>

#include "kv/data/DataSet.h"
#include "kv/framework/CustomerSelUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/ProductSelUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/RightsItemUnit.h"
#include "kv/framework/StorageSelUnit.h"
#include "kv/framework/SupplierSelUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DateEdit.h"

namespace {

// A box filled by its picker takes no typed text, however it comes (keys, an input method's
// committed text, a paste): a user's change is kept only when it removes characters from what the
// box held. Text set by the program (a pick, a clear) is not validated.
class PickedTextValidator : public QValidator {
public:
    // The edit is the parent, so the validator is destroyed together with the box it guards.
    explicit PickedTextValidator(QLineEdit* edit) : QValidator(edit), m_last(edit->text())
    {
        // textChanged also fires for text set by the program, so m_last follows picks and clears.
        // Without this the next deletion would be compared with outdated text and refused.
        QObject::connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { m_last = text; });
    }
    State validate(QString& input, int&) const override
    {
        // QLineEdit takes back an edit that is judged Invalid, so the box returns to m_last.
        // Unchanged text has to pass, as it is no shortening.
        return input == m_last || isShortening(input) ? Acceptable : Invalid;
    }

private:
    // True when input is m_last with one unbroken run of characters taken out. From "ABCDE" to
    // "ABE", removed is 2 and head stops at 2; the rest "E" equals m_last from position 4, so it
    // passes. "ABXE" has removed 1, and "XE" differs from "DE", so overwriting a selection with
    // shorter text is refused.
    bool isShortening(const QString& input) const
    {
        const qsizetype removed = m_last.size() - input.size();
        // Text of equal or greater length cannot be a pure deletion. Past this test input is the
        // shorter one, which keeps m_last.at(head) in range in the loop.
        if (removed <= 0)
            return false;
        qsizetype head = 0;
        while (head < input.size() && input.at(head) == m_last.at(head))
            ++head;
        return QStringView(input).mid(head) == QStringView(m_last).mid(head + removed);
    }
    QString m_last;
};

} // namespace

// Entry i of a control vector belongs to entry i of its table in values. The constructor appends
// in table order and nothing is removed later; a change that skips an entry in one vector would
// pair names with the wrong controls.
struct TStatCondition::Private {
    StatConditionValues values;
    QVector<QDateEdit*> dates;
    QVector<kv::ButtonEdit*> boxes;
    // SQL text left by the last pick. It can outlive the visible text, which is why condition()
    // looks at the box first.
    QVector<QString> fragments; // per box
    // Keyed by box name; an entry here takes the place of the built-in picker form in pick().
    QHash<QString, TStatCondition::Chooser> choosers;
    QVector<kv::DBLookupCombo*> prices;
    // Queried again on each prepare(), because the rights decide the rows; lookupLists are filled
    // only while they are not active.
    QVector<kv::DataSet*> priceLists;
    QVector<QCheckBox*> checks;
    QVector<QComboBox*> choices;
    QVector<QButtonGroup*> options;
    QVector<kv::DBLookupCombo*> lookups;
    QVector<kv::DataSet*> lookupLists;

    // Case-sensitive search that returns the first match, so a duplicate name can never reach its
    // second control. -1 means not found, and callers must test for it before indexing.
    template <typename V>
    static int indexOf(const QVector<V>& table, const QString& name)
    {
        for (int i = 0; i < table.size(); ++i)
            if (table.at(i).name == name)
                return i;
        return -1;
    }
};

// Both conditions begin with " and " because prepare() appends one of them to "where 1=1 ".
// Holders of the right see all prices but CostPrice, others just the four OutPrice entries.
StatPriceBox SalesPriceBox(const QString& name, const QString& caption, const QString& right)
{
    return {name, caption, right, QStringLiteral(" and PriceName<>'CostPrice'"),
            QStringLiteral(" and PriceName in ('OutPrice1','OutPrice2','OutPrice3','OutPrice4')")};
}

TStatCondition::TStatCondition(const StatConditionValues& values, QWidget* parent)
    : QWidget(parent), d(std::make_unique<Private>())
{
    d->values = values;
    setObjectName(QStringLiteral("ConditionPanel"));
    // Dates and picker boxes on the first line, price lists and check boxes on the second.
    auto* lines = new QVBoxLayout(this);
    lines->setContentsMargins(0, 0, 0, 0);
    auto* first = new QHBoxLayout;
    auto* second = new QHBoxLayout;
    lines->addLayout(first);
    lines->addLayout(second);
    QHBoxLayout* line = first;
    // line is captured by reference, so assigning second to it further down sends the later
    // controls to the second row without touching this lambda.
    const auto place = [&](const QString& caption, QWidget* w) {
        if (!caption.isEmpty())
            line->addWidget(new QLabel(caption, this));
        line->addWidget(w);
    };
    for (const StatDateBox& v : values.dates) {
        // a box that may be blank shows its lowest date as no date
        QDateEdit* e = v.mayBeBlank ? new kv::DateEdit(this) : new QDateEdit(this);
        e->setObjectName(v.name);
        e->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        e->setCalendarPopup(true);
        // The filter sees a key before the date box does, which lets eventFilter() turn Backspace
        // and Delete into a blank date.
        if (v.mayBeBlank)
            e->installEventFilter(this);
        d->dates.append(e);
        place(v.caption, e);
        if (v.buttons)
            addDateButtons(*e, v.mayBeBlank, line);
    }
    for (const StatPickerBox& v : values.boxes) {
        auto* e = new kv::ButtonEdit(this);
        e->setObjectName(v.name);
        // room for a chosen warehouse's name and code
        e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 24);
        // The lambda outlives this loop and the caller's table, so it holds its own copy of the
        // name; pick() finds the index again at click time.
        const QString name = v.name;
        connect(e, &kv::ButtonEdit::buttonClicked, this, [this, name] { pick(name); });
        // A typed box needs the filter only if Backspace is to empty it in one stroke; an untyped
        // box needs it to block ordinary keys.
        if (!v.typed || v.clearOnBackspace)
            e->installEventFilter(this);
        if (!v.typed)
            e->setValidator(new PickedTextValidator(e));
        d->boxes.append(e);
        d->fragments.append(QString());
        place(v.caption, e);
    }
    line = second;
    for (const StatPriceBox& v : values.prices) {
        auto* list = new kv::DataSet(QStringLiteral("PriceList"), this);
        auto* e = new kv::DBLookupCombo(v.name, this);
        e->setListSource(list, QStringLiteral("PriceName"), QStringLiteral("Caption"));
        d->priceLists.append(list);
        d->prices.append(e);
        place(v.caption, e);
    }
    for (const StatCheckBox& v : values.checks) {
        auto* c = new QCheckBox(v.caption, this);
        c->setObjectName(v.name);
        d->checks.append(c);
        place(QString(), c);
    }
    for (const StatChoice& v : values.choices) {
        auto* c = new QComboBox(this);
        c->setObjectName(v.name);
        c->addItems(v.items);
        c->setCurrentText(v.initial);
        // Only key presses are swallowed, so the list can still be changed with the mouse.
        if (v.keysIgnored)
            c->installEventFilter(this);
        d->choices.append(c);
        place(v.caption, c);
    }
    for (const StatOption& v : values.options) {
        // The group makes its own radio buttons exclusive; without it Qt would treat all radio
        // buttons under this parent as one set. Ids count from 0 and object names from 1: the
        // third button of "Kind" is named "Kind3" and has id 2, the number option() returns. The
        // first button starts checked.
        auto* group = new QButtonGroup(this);
        group->setObjectName(v.name);
        for (int i = 0; i < v.captions.size(); ++i) {
            auto* b = new QRadioButton(v.captions.at(i), this);
            b->setObjectName(v.name + QString::number(i + 1));
            group->addButton(b, i);
            b->setChecked(i == 0);
            place(QString(), b);
        }
        d->options.append(group);
    }
    for (const StatLookup& v : values.lookups) {
        // Only attached here and still closed; prepare() runs the query and reloads the combo.
        auto* list = new kv::DataSet(v.dataSetName, this);
        auto* e = new kv::DBLookupCombo(v.name, this);
        e->setListSource(list, v.keyField, v.listField);
        d->lookupLists.append(list);
        d->lookups.append(e);
        place(v.caption, e);
    }
    first->addStretch(1);
    second->addStretch(1);
}

TStatCondition::~TStatCondition() = default;

// Adds the buttons right behind their date on the same line and names them after it, so a date
// "D1" gets "D1Now" and "D1Today". The Clear button is made only for a date that may be blank,
// since it sets the minimum date that stands for blank.
void TStatCondition::addDateButtons(QDateEdit& date, bool clears, QHBoxLayout* line)
{
    const auto button = [&](const char* suffix, const char* caption, const std::function<void()>& click) {
        auto* b = new QToolButton(this);
        b->setObjectName(date.objectName() + QLatin1String(suffix));
        b->setText(QString::fromUtf8(caption));
        // A click leaves the keyboard focus in the control that had it.
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QToolButton::clicked, this, click);
        line->addWidget(b);
    };
    QDateEdit* e = &date;
    if (clears)
        button("Clear", "清除", [e] { e->setDate(e->minimumDate()); });
    button("Now", "现在", [e] { e->setDate(QDate::currentDate()); });
    button("Today", "今天", [e] { e->setDate(QDate::currentDate()); });
}

// Returns the panel to its starting state and may be run repeatedly. Check boxes and radio options
// are not touched, and choices marked keptOnShow keep the user's selection.
void TStatCondition::prepare()
{
    const QDate today = GetServerDate();
    for (int i = 0; i < d->dates.size(); ++i) {
        const StatDateBox& v = d->values.dates.at(i);
        // startsBlank wins over monthBack. A month back is clamped by QDate to the end of a
        // shorter month: 31 March becomes 28 or 29 February.
        if (v.startsBlank)
            d->dates.at(i)->setDate(d->dates.at(i)->minimumDate());
        else
            d->dates.at(i)->setDate(v.monthBack ? today.addMonths(-1) : today);
    }
    for (int i = 0; i < d->boxes.size(); ++i) {
        // The starting text comes without a fragment, so condition() yields nothing for the box
        // until a pick supplies one.
        d->boxes.at(i)->setText(d->values.boxes.at(i).initialText);
        d->fragments[i].clear();
    }
    for (int i = 0; i < d->choices.size(); ++i)
        if (!d->values.choices.at(i).keptOnShow)
            d->choices.at(i)->setCurrentText(d->values.choices.at(i).initial);
    for (int i = 0; i < d->lookups.size(); ++i) {
        // An active list is reused on later calls without another query; the selection is still
        // reset to none below.
        if (!d->lookupLists.at(i)->isActive()) {
            OpenServerQuery(d->values.lookups.at(i).sql, QString(), *d->lookupLists.at(i));
            d->lookups.at(i)->reloadList();
        }
        d->lookups.at(i)->setCurrentIndex(-1);
    }
    for (int i = 0; i < d->prices.size(); ++i) {
        const StatPriceBox& v = d->values.prices.at(i);
        // Two rights can widen a price list. Neither gives without, the box's own right alone
        // withRight, the second alone withSecond, and both withBoth. If no second right is
        // declared for this box, second is -1 and the first choice stands.
        QString scope = HasRightsItem(v.right) ? v.withRight : v.without;
        const int second = Private::indexOf(d->values.secondPriceRights, v.name);
        if (second >= 0 && HasRightsItem(d->values.secondPriceRights.at(second).right))
            scope = HasRightsItem(v.right) ? d->values.secondPriceRights.at(second).withBoth
                                           : d->values.secondPriceRights.at(second).withSecond;
        OpenServerQuery(QStringLiteral("Select * from VW_PriceList where 1=1 ") + scope, QString(),
                        *d->priceLists.at(i));
        kv::DBLookupCombo* e = d->prices.at(i);
        e->reloadList();
        // keyValue() reads the current row, so each row has to be selected before it can be
        // compared. The loop stops on OutPrice1; if the list lacks it, the last row stays
        // selected.
        for (int k = 0; k < e->count(); ++k) {
            e->setCurrentIndex(k);
            if (e->keyValue().compare(QLatin1String("OutPrice1"), Qt::CaseInsensitive) == 0)
                break;
        }
    }
}

// Tests dates before boxes and stops at the first empty one, so the user sees one message at a
// time and lands in the control concerned. Entries without a requiredMessage are optional.
bool TStatCondition::checkRequired()
{
    const auto refuse = [](QWidget* w, const QString& message) {
        kv::messageDlg(message, kv::MessageKind::Error);
        w->setFocus();
        return false;
    };
    for (int i = 0; i < d->dates.size(); ++i)
        if (!d->values.dates.at(i).requiredMessage.isEmpty() && d->dates.at(i)->text().trimmed().isEmpty())
            return refuse(d->dates.at(i), d->values.dates.at(i).requiredMessage);
    for (int i = 0; i < d->boxes.size(); ++i)
        if (!d->values.boxes.at(i).requiredMessage.isEmpty() && d->boxes.at(i)->text().trimmed().isEmpty())
            return refuse(d->boxes.at(i), d->values.boxes.at(i).requiredMessage);
    return true;
}

// The text decides whether the fragment counts. Erasing a box one character at a time leaves its
// fragment stored, and without the test for empty text that old condition would still reach the
// query.
QString TStatCondition::condition(const QString& name) const
{
    const int i = Private::indexOf(d->values.boxes, name);
    if (i < 0 || d->boxes.at(i)->text().trimmed().isEmpty())
        return {};
    return d->fragments.at(i);
}

QString TStatCondition::text(const QString& name) const
{
    kv::ButtonEdit* e = box(name);
    return e ? e->text().trimmed() : QString();
}

// The text is tested first because date() of a blank box would still give its minimum date, which
// would pass for a real bound.
QString TStatCondition::dateText(const QString& name) const
{
    QDateEdit* e = date(name);
    return e && !e->text().trimmed().isEmpty() ? e->date().toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

void TStatCondition::orderDates(const QString& from, const QString& to) { CheckDateRange(date(from), date(to)); }

QString TStatCondition::priceName(const QString& name) const
{
    kv::DBLookupCombo* e = price(name);
    return e ? e->keyValue().trimmed() : QString();
}

QString TStatCondition::priceCaption(const QString& name) const
{
    kv::DBLookupCombo* e = price(name);
    return e ? e->currentText().trimmed() : QString();
}

// -1 stands both for an unknown name and for a combo with nothing selected.
int TStatCondition::pricePosition(const QString& name) const
{
    kv::DBLookupCombo* e = price(name);
    return e ? e->currentIndex() : -1;
}

bool TStatCondition::isChecked(const QString& name) const
{
    QCheckBox* c = check(name);
    return c && c->isChecked();
}

// Lets the user choose a value and stores caption and fragment under the same index, so display
// and condition change together. Cancelling, in a chooser or a picker form, returns before either
// is written.
void TStatCondition::pick(const QString& name)
{
    const int i = Private::indexOf(d->values.boxes, name);
    if (i < 0)
        return;
    const StatPickerBox& v = d->values.boxes.at(i);
    // Looked up before the picker kind, so a box declared with StatPicker::None can still pick
    // through its own chooser.
    if (const auto own = d->choosers.constFind(name); own != d->choosers.constEnd()) {
        QString caption;
        QString fragment;
        if (!(*own)(this, caption, fragment))
            return;
        d->boxes.at(i)->setText(caption);
        d->fragments[i] = fragment;
        return;
    }
    std::unique_ptr<TPickerForm> picker;
    if (v.picker == StatPicker::None)
        return;
    if (v.picker == StatPicker::Supplier) {
        picker = std::make_unique<TSupplierSel>();
    } else if (v.picker == StatPicker::Storage) {
        picker = std::make_unique<TStorageSel>();
    } else if (v.picker == StatPicker::Customer) {
        auto customers = std::make_unique<TCustomerSel>();
        // ExtraCondition is set while the pointer still has the customer type; after the move only
        // the base form is reachable.
        customers->ExtraCondition = v.extra;
        picker = std::move(customers);
    } else {
        // Reached by any picker kind not named above, so a new kind needs its own branch or it
        // opens the product form.
        picker = std::make_unique<TProductSel>();
    }
    picker->SelectMode = v.mode;
    if (picker->showModal() != kv::mrOk)
        return;
    d->boxes.at(i)->setText(picker->ResultCaption.trimmed());
    const QString fragment = picker->ResultCondition.trimmed();
    // The prefix is added only to a real fragment; alone it would leave an unfinished piece in the
    // SQL.
    d->fragments[i] = fragment.isEmpty() ? QString() : v.prefix + fragment;
}

void TStatCondition::setChooser(const QString& box, const Chooser& chooser) { d->choosers.insert(box, chooser); }

// Works by position, so the choice's items must be ordered as no limit, not flagged, flagged. For
// column "F", index 1 gives " and F<>1 " and index 2 gives " and F=1 "; index 0, no selection or
// an unknown name add nothing.
QString TStatCondition::flagPiece(const QString& name, const QString& column) const
{
    const QComboBox* box = choice(name);
    const int at = box ? box->currentIndex() : 0;
    if (at == 1)
        return QStringLiteral(" and %1<>1 ").arg(column);
    if (at == 2)
        return QStringLiteral(" and %1=1 ").arg(column);
    return {};
}

QString TStatCondition::choiceText(const QString& name) const
{
    QComboBox* c = choice(name);
    return c ? c->currentText() : QString();
}

int TStatCondition::option(const QString& name) const
{
    QButtonGroup* g = optionGroup(name);
    return g ? g->checkedId() : -1;
}

QString TStatCondition::lookupKey(const QString& name) const
{
    kv::DBLookupCombo* e = lookup(name);
    return e ? e->keyValue().trimmed() : QString();
}

// This finder and those below return null for an unknown name, so a caller must test the pointer
// before using it.
kv::DBLookupCombo* TStatCondition::lookup(const QString& name) const
{
    const int i = Private::indexOf(d->values.lookups, name);
    return i < 0 ? nullptr : d->lookups.at(i);
}

QComboBox* TStatCondition::choice(const QString& name) const
{
    const int i = Private::indexOf(d->values.choices, name);
    return i < 0 ? nullptr : d->choices.at(i);
}

QButtonGroup* TStatCondition::optionGroup(const QString& name) const
{
    const int i = Private::indexOf(d->values.options, name);
    return i < 0 ? nullptr : d->options.at(i);
}

QDateEdit* TStatCondition::date(const QString& name) const
{
    const int i = Private::indexOf(d->values.dates, name);
    return i < 0 ? nullptr : d->dates.at(i);
}

kv::ButtonEdit* TStatCondition::box(const QString& name) const
{
    const int i = Private::indexOf(d->values.boxes, name);
    return i < 0 ? nullptr : d->boxes.at(i);
}

kv::DBLookupCombo* TStatCondition::price(const QString& name) const
{
    const int i = Private::indexOf(d->values.prices, name);
    return i < 0 ? nullptr : d->prices.at(i);
}

QCheckBox* TStatCondition::check(const QString& name) const
{
    const int i = Private::indexOf(d->values.checks, name);
    return i < 0 ? nullptr : d->checks.at(i);
}

// Returning true swallows the key, false lets the control handle it. Only controls on which the
// constructor installed the filter arrive here.
bool TStatCondition::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    // A list changed only by picking: no typed key reaches it.
    if (auto* list = qobject_cast<QComboBox*>(watched); list && d->choices.contains(list))
        return true;
    // A date that may be blank: Backspace or Delete blanks it.
    auto* date = qobject_cast<QDateEdit*>(watched);
    if (date && d->dates.contains(date) && (key == Qt::Key_Backspace || key == Qt::Key_Delete)) {
        date->setDate(date->minimumDate());
        return true;
    }
    // A box filled by its picker: Backspace erases (or empties the box and drops its fragment),
    // Enter passes, nothing else is typed.
    auto* edit = qobject_cast<kv::ButtonEdit*>(watched);
    const int i = edit ? int(d->boxes.indexOf(edit)) : -1;
    if (i >= 0) {
        // Text and fragment are dropped together, so no condition stays behind an empty box.
        if (key == Qt::Key_Backspace && d->values.boxes.at(i).clearOnBackspace) {
            edit->clear();
            d->fragments[i].clear();
            return true;
        }
        if (d->values.boxes.at(i).typed)
            return false;
        // True for a letter or Delete, which stops it here. Backspace goes on to the box, where
        // the validator accepts the shortened text.
        return key != Qt::Key_Backspace && key != Qt::Key_Return && key != Qt::Key_Enter;
    }
    return QWidget::eventFilter(watched, event);
}
