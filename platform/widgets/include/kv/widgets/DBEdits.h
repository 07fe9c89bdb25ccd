#pragma once

#include <memory>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DateEdit.h"

namespace kv {

class DataSet;
class FieldLink;

// Data-aware edits: each shows one field of the current row of a data set and writes what the
// operator enters into it, editing the set first (the form posts). Read-only as the form says
// (SetEditorsReadOnly); a field that cannot change (read-only, looked up) is never written.

// Text: the field's text while focused, its display text otherwise; the field's size limits it.
class DBEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit DBEdit(QWidget* parent = nullptr);
    DBEdit(const QString& name, QWidget* parent);
    ~DBEdit() override;
    void bind(DataSet* dataSet, const QString& fieldName);
    DataSet* dataSet() const;
    QString dataField() const;
    FieldLink* link() const { return m_link; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void reload();
    FieldLink* m_link;
};

// Numbers: digits, sign and decimal point only; an empty text writes NULL.
class DBNumberEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit DBNumberEdit(QWidget* parent = nullptr);
    DBNumberEdit(const QString& name, QWidget* parent);
    ~DBNumberEdit() override;
    void bind(DataSet* dataSet, const QString& fieldName);
    FieldLink* link() const { return m_link; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void reload();
    FieldLink* m_link;
};

// Dates as "yyyy-MM-dd" with a calendar; NULL shows blank. Read-only also closes the calendar.
class DBDateEdit : public DateEdit {
    Q_OBJECT
public:
    explicit DBDateEdit(QWidget* parent = nullptr);
    DBDateEdit(const QString& name, QWidget* parent);
    ~DBDateEdit() override;
    void bind(DataSet* dataSet, const QString& fieldName);
    FieldLink* link() const { return m_link; }
    bool isNullDate() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void reload();
    FieldLink* m_link;
    bool m_loading = false;
};

// Long text.
class DBMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit DBMemo(QWidget* parent = nullptr);
    DBMemo(const QString& name, QWidget* parent);
    ~DBMemo() override;
    void bind(DataSet* dataSet, const QString& fieldName);
    FieldLink* link() const { return m_link; }

private:
    void reload();
    FieldLink* m_link;
    bool m_loading = false;
};

// A tick box over a flag field: ticked writes valueChecked ("1"), clear valueUnchecked ("0");
// Boolean fields take true and false.
class DBCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit DBCheckBox(QWidget* parent = nullptr);
    DBCheckBox(const QString& name, const QString& caption, QWidget* parent);
    ~DBCheckBox() override;
    void bind(DataSet* dataSet, const QString& fieldName);
    FieldLink* link() const { return m_link; }
    void setValues(const QString& checked, const QString& unchecked);
    bool isReadOnly() const;
    void setReadOnly(bool readOnly);

protected:
    void nextCheckState() override;

private:
    void reload();
    FieldLink* m_link;
    QString m_checked = QStringLiteral("1");
    QString m_unchecked = QStringLiteral("0");
    bool m_readOnly = false;
};

// A drop-down over the rows of another data set: shows listField, stores keyField of the chosen
// row into the bound field (keyField and the stored value may be the same field, as a unit name).
class DBLookupCombo : public QComboBox {
    Q_OBJECT
public:
    explicit DBLookupCombo(QWidget* parent = nullptr);
    DBLookupCombo(const QString& name, QWidget* parent);
    ~DBLookupCombo() override;
    void bind(DataSet* dataSet, const QString& fieldName);
    void setListSource(DataSet* list, const QString& keyField, const QString& listField);
    FieldLink* link() const { return m_link; }
    DataSet* listSource() const;
    QString keyValue() const; // of the shown entry; empty when none
    bool isReadOnly() const;
    void setReadOnly(bool readOnly);
    void reloadList(); // after the list's rows changed outside the set's signals

signals:
    void keyChosen(const QString& key); // the operator chose an entry

protected:
    void showPopup() override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void reload();
    struct Private;
    std::unique_ptr<Private> d;
    FieldLink* m_link;
};

// A text edit with an ellipsis button over a field (a picture folder, a code chosen in a picker).
class DBButtonEdit : public ButtonEdit {
    Q_OBJECT
public:
    explicit DBButtonEdit(QWidget* parent = nullptr);
    DBButtonEdit(const QString& name, QWidget* parent);
    ~DBButtonEdit() override;
    void bind(DataSet* dataSet, const QString& fieldName);
    FieldLink* link() const { return m_link; }

private:
    void reload();
    FieldLink* m_link;
};

// The form's read-only switch over its data-aware edits (SetEditorsReadOnly): true for the edits
// above, which it sets read-only or editable; false for anything else, which it leaves alone.
bool isDataAwareEdit(const QObject* object);
bool setDataAwareReadOnly(QObject* object, bool readOnly);
// A form's entry texts cleared and its plain boxes unticked, its data-aware edits left alone, and the
// line edits of combo boxes and of keep too.
void clearPlainEntries(QWidget* form, const QWidget* keep);

} // namespace kv
