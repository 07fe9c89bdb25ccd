/*
 * Binds Qt edits to one field of a data set's row. FieldLink's dataChanged leads to reload, which
 * shows the field, and the operator's input goes back through FieldLink::write; when write returns
 * false, reload puts the field's value back on screen. Reloading must not count as input, so the
 * edits either react to events that only the operator causes or raise m_loading around the change.
 * The functions at the end treat these edits as one group, to tell them from plain entries and to
 * switch them to read-only.
 */
#include "kv/widgets/DBEdits.h"

#include <algorithm>
#include <iterator>

#include <QDoubleValidator>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include "kv/data/DataSet.h"
#include "kv/widgets/FieldLink.h"

namespace kv {

namespace {

// The value a line edit shows: the field's own text while the operator edits it, its display
// text (formats applied) otherwise.
QString shownText(const Field& f, bool focused)
{
    if (!f.isValid())
        return QString();
    return focused ? f.asString() : f.displayText();
}

// Date edits show NULL as blank at their lowest date.
const QDate kNullDate(1900, 1, 1);

} // namespace

// ---- DBEdit

DBEdit::DBEdit(QWidget* parent) : QLineEdit(parent), m_link(new FieldLink(this))
{
    connect(m_link, &FieldLink::dataChanged, this, &DBEdit::reload);
    // textEdited comes from typing and not from setText, so reload can fill the edit without
    // writing the text back.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!m_link->write([&](Field f) { f.setString(text); }))
            reload();
    });
}

DBEdit::DBEdit(const QString& name, QWidget* parent) : DBEdit(parent) { setObjectName(name); }
DBEdit::~DBEdit() = default;

void DBEdit::bind(DataSet* dataSet, const QString& fieldName)
{
    m_link->setFieldName(fieldName);
    m_link->setDataSet(dataSet);
    reload();
}

DataSet* DBEdit::dataSet() const { return m_link->dataSet(); }
QString DBEdit::dataField() const { return m_link->fieldName(); }

void DBEdit::reload()
{
    const Field f = m_link->field();
    const QString text = m_link->hasRow() ? shownText(f, hasFocus()) : QString();
    // Setting equal text would still move the cursor to the end, so the edit is left untouched
    // when nothing differs.
    if (text != this->text())
        setText(text);
    // A text field of size 20 takes 20 characters; a field of another type or without a size gets
    // QLineEdit's default limit.
    setMaxLength(f.isValid() && isTextType(f.type()) && f.size() > 0 ? f.size() : 32767);
}

void DBEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // hasFocus is already true here, so this swaps the formatted text for the field's own.
    reload();
}

void DBEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // The focus has gone by now, so the formatted text comes back.
    reload();
}

// ---- DBNumberEdit

DBNumberEdit::DBNumberEdit(QWidget* parent) : QLineEdit(parent), m_link(new FieldLink(this))
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* v = new QDoubleValidator(this);
    v->setNotation(QDoubleValidator::StandardNotation);
    v->setLocale(QLocale::c());
    setValidator(v);
    connect(m_link, &FieldLink::dataChanged, this, &DBNumberEdit::reload);
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        // Blank text stores NULL and "12.5" stores 12.5; an unfinished entry returns early and the
        // field keeps its last value.
        const QString t = text.trimmed();
        bool ok = true;
        const double value = t.toDouble(&ok);
        if (!t.isEmpty() && !ok)
            return; // "-" or "." on the way to a number
        if (!m_link->write([&](Field f) {
                if (t.isEmpty())
                    f.clear();
                else
                    f.setFloat(value);
            }))
            reload();
    });
}

DBNumberEdit::DBNumberEdit(const QString& name, QWidget* parent) : DBNumberEdit(parent) { setObjectName(name); }
DBNumberEdit::~DBNumberEdit() = default;

void DBNumberEdit::bind(DataSet* dataSet, const QString& fieldName)
{
    m_link->setFieldName(fieldName);
    m_link->setDataSet(dataSet);
    reload();
}

void DBNumberEdit::reload()
{
    const Field f = m_link->field();
    QString text;
    // 15 significant digits show a number as it was typed: 0.1 stays 0.1, where 17 digits would
    // give 0.10000000000000001. NULL stays blank instead of turning into 0.
    if (m_link->hasRow() && f.isValid() && !f.isNull())
        text = hasFocus() ? QString::number(f.asFloat(), 'g', 15) : f.displayText();
    if (text != this->text())
        setText(text);
}

void DBNumberEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    reload();
}

void DBNumberEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    reload();
}

// ---- DBDateEdit

DBDateEdit::DBDateEdit(QWidget* parent) : DateEdit(parent), m_link(new FieldLink(this))
{
    connect(m_link, &FieldLink::dataChanged, this, &DBDateEdit::reload);
    // dateChanged fires for setDate as well, hence the m_loading check: without it, merely showing
    // another row would write to it.
    connect(this, &QDateEdit::dateChanged, this, [this](const QDate& date) {
        if (m_loading)
            return;
        if (!m_link->write([&](Field f) {
                if (date == kNullDate)
                    f.clear();
                else
                    f.setDateTime(date.startOfDay());
            }))
            reload();
    });
}

DBDateEdit::DBDateEdit(const QString& name, QWidget* parent) : DBDateEdit(parent) { setObjectName(name); }
DBDateEdit::~DBDateEdit() = default;

void DBDateEdit::bind(DataSet* dataSet, const QString& fieldName)
{
    m_link->setFieldName(fieldName);
    m_link->setDataSet(dataSet);
    reload();
}

// Also true without a row or a valid field, since reload falls back to the same date.
bool DBDateEdit::isNullDate() const { return date() == kNullDate; }

void DBDateEdit::reload()
{
    const Field f = m_link->field();
    QDate date = kNullDate;
    if (m_link->hasRow() && f.isValid() && !f.isNull()) {
        date = f.asDateTime().date();
        // Fallback for a value that does not convert: its first ten characters are read as a date,
        // so "2024-03-05 08:30" gives 5 March 2024. If that fails too, the edit goes blank.
        if (!date.isValid())
            date = QDate::fromString(f.asString().left(10), QStringLiteral("yyyy-MM-dd"));
        if (!date.isValid())
            date = kNullDate;
    }
    m_loading = true;
    setDate(date);
    m_loading = false;
}

void DBDateEdit::mousePressEvent(QMouseEvent* event)
{
    if (isReadOnly()) {
        event->accept(); // neither the calendar nor the arrows
        return;
    }
    DateEdit::mousePressEvent(event);
}

void DBDateEdit::keyPressEvent(QKeyEvent* event)
{
    // Tab and Backtab still pass, so the focus can leave a read-only edit by keyboard.
    if (isReadOnly() && event->key() != Qt::Key_Tab && event->key() != Qt::Key_Backtab) {
        event->accept();
        return;
    }
    DateEdit::keyPressEvent(event);
}

// ---- DBMemo

DBMemo::DBMemo(QWidget* parent) : QPlainTextEdit(parent), m_link(new FieldLink(this))
{
    connect(m_link, &FieldLink::dataChanged, this, &DBMemo::reload);
    // textChanged, unlike a line edit's textEdited, also fires for changes made by code, so reload
    // has to be told apart by m_loading.
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (m_loading)
            return;
        const QString text = toPlainText();
        if (!m_link->write([&](Field f) { f.setString(text); }))
            reload();
    });
}

DBMemo::DBMemo(const QString& name, QWidget* parent) : DBMemo(parent) { setObjectName(name); }
DBMemo::~DBMemo() = default;

void DBMemo::bind(DataSet* dataSet, const QString& fieldName)
{
    m_link->setFieldName(fieldName);
    m_link->setDataSet(dataSet);
    reload();
}

void DBMemo::reload()
{
    const Field f = m_link->field();
    const QString text = m_link->hasRow() && f.isValid() ? f.asString() : QString();
    // setPlainText would reset the cursor and the undo history, so equal text is left alone.
    if (text == toPlainText())
        return;
    m_loading = true;
    setPlainText(text);
    m_loading = false;
}

// ---- DBCheckBox

DBCheckBox::DBCheckBox(QWidget* parent) : QCheckBox(parent), m_link(new FieldLink(this))
{
    connect(m_link, &FieldLink::dataChanged, this, &DBCheckBox::reload);
}

DBCheckBox::DBCheckBox(const QString& name, const QString& caption, QWidget* parent) : DBCheckBox(parent)
{
    setObjectName(name);
    setText(caption);
}

DBCheckBox::~DBCheckBox() = default;

void DBCheckBox::bind(DataSet* dataSet, const QString& fieldName)
{
    m_link->setFieldName(fieldName);
    m_link->setDataSet(dataSet);
    reload();
}

// The two texts stand for on and off in fields that are not Boolean; the reload judges the row by
// the new pair.
void DBCheckBox::setValues(const QString& checked, const QString& unchecked)
{
    m_checked = checked;
    m_unchecked = unchecked;
    reload();
}

bool DBCheckBox::isReadOnly() const { return m_readOnly; }
void DBCheckBox::setReadOnly(bool readOnly) { m_readOnly = readOnly; }

// Qt calls this when the operator clicks the box or presses Space, in place of toggling by itself,
// so the tick changes only after the field took the value. setChecked does not come through here,
// which is why reload cannot write.
void DBCheckBox::nextCheckState()
{
    if (m_readOnly)
        return;
    const bool on = !isChecked();
    if (m_link->write([&](Field f) {
            if (f.type() == FieldType::Boolean)
                f.setBoolean(on);
            else
                f.setString(on ? m_checked : m_unchecked);
        }))
        setChecked(on);
    else
        reload();
}

void DBCheckBox::reload()
{
    const Field f = m_link->field();
    bool on = false;
    // With "1" as m_checked, a stored " 1 " ticks the box, while "0", NULL or a missing row leaves
    // it empty.
    if (m_link->hasRow() && f.isValid() && !f.isNull())
        on = f.type() == FieldType::Boolean ? f.asBoolean() : f.asString().trimmed() == m_checked;
    setChecked(on);
}

// ---- DBLookupCombo

struct DBLookupCombo::Private {
    // Becomes null when the list set is destroyed, so a later reloadList finds no list and leaves
    // the combo empty.
    QPointer<DataSet> list;
    QString keyField;
    QString listField;
    bool readOnly = false;
    // Raised while reloadList fills the items; reload returns at once meanwhile and does not
    // search a half-built list.
    bool loading = false;
    // Kept so that setListSource can drop exactly its links to the previous list set.
    QMetaObject::Connection listConnections[4];
};

DBLookupCombo::DBLookupCombo(QWidget* parent)
    : QComboBox(parent), d(std::make_unique<Private>()), m_link(new FieldLink(this))
{
    setEditable(false);
    connect(m_link, &FieldLink::dataChanged, this, &DBLookupCombo::reload);
    // activated is sent for the operator's choice, not for the setCurrentIndex in reload, so no
    // loading check is needed here.
    connect(this, &QComboBox::activated, this, [this](int index) {
        const QString key = itemData(index).toString();
        // The read-only test comes first, so write is not even tried. Either refusal returns the
        // combo to the field's key, and keyChosen is not emitted.
        if (d->readOnly || !m_link->write([&](Field f) { f.setString(key); })) {
            reload();
            return;
        }
        emit keyChosen(key);
    });
}

DBLookupCombo::DBLookupCombo(const QString& name, QWidget* parent) : DBLookupCombo(parent) { setObjectName(name); }
// Defaulted here, where Private is complete, as unique_ptr needs in order to delete it.
DBLookupCombo::~DBLookupCombo() = default;

void DBLookupCombo::bind(DataSet* dataSet, const QString& fieldName)
{
    m_link->setFieldName(fieldName);
    m_link->setDataSet(dataSet);
    reload();
}

void DBLookupCombo::setListSource(DataSet* list, const QString& keyField, const QString& listField)
{
    for (auto& c : d->listConnections)
        disconnect(c);
    d->list = list;
    d->keyField = keyField;
    d->listField = listField;
    // Each of these signals refills the whole combo at once, so a caption or key edited in the
    // list set shows without a new call.
    if (list) {
        auto again = [this] { reloadList(); };
        d->listConnections[0] = connect(list, &DataSet::dataSetChanged, this, again);
        d->listConnections[1] = connect(list, &DataSet::recordInserted, this, again);
        d->listConnections[2] = connect(list, &DataSet::recordRemoved, this, again);
        d->listConnections[3] = connect(list, &DataSet::recordChanged, this, again);
    }
    reloadList();
}

DataSet* DBLookupCombo::listSource() const { return d->list; }

void DBLookupCombo::reloadList()
{
    d->loading = true;
    clear();
    DataSet* list = d->list;
    if (list && list->isActive()) {
        const Field key = list->findField(d->keyField);
        // With no list field named, the key itself is shown.
        const Field shown = list->findField(d->listField.isEmpty() ? d->keyField : d->listField);
        if (key.isValid() && shown.isValid()) {
            const int rows = list->recordCount();
            // The operator sees the display text, while the item data carries the key value that
            // is later written to the field.
            for (int r = 0; r < rows; ++r)
                addItem(list->displayTextAt(r, shown.index()).trimmed(), list->valueAt(r, key.index()).toString());
        }
    }
    d->loading = false;
    // Adding to an empty combo makes its first item current, so the field's key has to be looked
    // up again.
    reload();
}

QString DBLookupCombo::keyValue() const
{
    return currentIndex() >= 0 ? itemData(currentIndex()).toString() : QString();
}

bool DBLookupCombo::isReadOnly() const { return d->readOnly; }
void DBLookupCombo::setReadOnly(bool readOnly) { d->readOnly = readOnly; }

void DBLookupCombo::reload()
{
    if (d->loading)
        return;
    const Field f = m_link->field();
    int index = -1;
    if (m_link->hasRow() && f.isValid() && !f.isNull()) {
        const QString value = f.asString().trimmed();
        // Both sides are trimmed, so a padded key "A1  " finds "A1". Of duplicate keys the first
        // row wins; no match leaves -1 and a blank combo.
        for (int i = 0; i < count() && index < 0; ++i)
            if (itemData(i).toString().trimmed() == value)
                index = i;
    }
    setCurrentIndex(index);
}

void DBLookupCombo::showPopup()
{
    if (!d->readOnly)
        QComboBox::showPopup();
}

void DBLookupCombo::keyPressEvent(QKeyEvent* event)
{
    if (d->readOnly && event->key() != Qt::Key_Tab && event->key() != Qt::Key_Backtab) {
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void DBLookupCombo::wheelEvent(QWheelEvent* event)
{
    // Accepting the event also keeps the wheel turn from scrolling a parent widget.
    if (d->readOnly) {
        event->accept();
        return;
    }
    QComboBox::wheelEvent(event);
}

// ---- DBButtonEdit

DBButtonEdit::DBButtonEdit(QWidget* parent) : ButtonEdit(parent), m_link(new FieldLink(this))
{
    connect(m_link, &FieldLink::dataChanged, this, &DBButtonEdit::reload);
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!m_link->write([&](Field f) { f.setString(text); }))
            reload();
    });
}

DBButtonEdit::DBButtonEdit(const QString& name, QWidget* parent) : DBButtonEdit(parent) { setObjectName(name); }
DBButtonEdit::~DBButtonEdit() = default;

void DBButtonEdit::bind(DataSet* dataSet, const QString& fieldName)
{
    m_link->setFieldName(fieldName);
    m_link->setDataSet(dataSet);
    reload();
}

void DBButtonEdit::reload()
{
    const Field f = m_link->field();
    // Shown alike with and without the focus, so unlike DBEdit this class needs no focus handlers.
    const QString text = m_link->hasRow() && f.isValid() ? f.asString() : QString();
    if (text != this->text())
        setText(text);
}

// ---- The form's switch

void clearPlainEntries(QWidget* form, const QWidget* keep)
{
    // Data-aware edits are skipped because clear would blank them on screen without touching the
    // field. An editable combo's inner line edit is left to the combo. Only direct children of
    // keep are spared, and the check boxes below ignore keep.
    for (QLineEdit* edit : form->findChildren<QLineEdit*>())
        if (!isDataAwareEdit(edit) && edit->parent() != keep && qobject_cast<QComboBox*>(edit->parent()) == nullptr)
            edit->clear();
    for (QCheckBox* box : form->findChildren<QCheckBox*>())
        if (!isDataAwareEdit(box))
            box->setChecked(false);
}

bool isDataAwareEdit(const QObject* o)
{
    // One walk up the object's classes for all the edits, not one per edit: a form asks this of
    // every widget it holds.
    static const QMetaObject* const edits[] = {&DBEdit::staticMetaObject,      &DBNumberEdit::staticMetaObject,
                                               &DBDateEdit::staticMetaObject,  &DBMemo::staticMetaObject,
                                               &DBCheckBox::staticMetaObject,  &DBLookupCombo::staticMetaObject,
                                               &DBButtonEdit::staticMetaObject};
    if (!o)
        return false;
    // Climbing from the object's own class makes a subclass of a listed edit match as well.
    for (const QMetaObject* m = o->metaObject(); m; m = m->superClass())
        if (std::find(std::begin(edits), std::end(edits), m) != std::end(edits))
            return true;
    return false;
}

bool setDataAwareReadOnly(QObject* o, bool readOnly)
{
    // qobject_cast gives null for a null object or an unrelated class, so both end in false. The
    // check box and the combo carry their own flag, as Qt's versions have no read-only mode. A new
    // edit class needs a branch here as well as an entry in isDataAwareEdit.
    if (auto* e = qobject_cast<DBEdit*>(o))
        e->setReadOnly(readOnly);
    else if (auto* n = qobject_cast<DBNumberEdit*>(o))
        n->setReadOnly(readOnly);
    else if (auto* t = qobject_cast<DBDateEdit*>(o))
        t->setReadOnly(readOnly);
    else if (auto* m = qobject_cast<DBMemo*>(o))
        m->setReadOnly(readOnly);
    else if (auto* c = qobject_cast<DBCheckBox*>(o))
        c->setReadOnly(readOnly);
    else if (auto* l = qobject_cast<DBLookupCombo*>(o))
        l->setReadOnly(readOnly);
    else if (auto* b = qobject_cast<DBButtonEdit*>(o))
        b->setReadOnly(readOnly);
    else
        return false;
    return true;
}

} // namespace kv
