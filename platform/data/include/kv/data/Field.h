#pragma once

#include <functional>

#include <QDateTime>
#include <QString>
#include <QVariant>

#include "kv/data/RecordSet.h"

namespace kv {

class DataSet;

enum class FieldKind : std::uint8_t {
    Data,         // a column of the record set
    Lookup,       // a value of another data set, found by key fields
    Calculated,   // set by onCalcFields, not kept
    InternalCalc, // kept with the row, not sent to the server
};

// The definition of a field: belongs to the data set and survives closing and re-opening it.
struct FieldDef {
    QString name;
    FieldKind kind = FieldKind::Data;
    FieldType type = FieldType::String;
    int size = 0;
    int precision = 0;
    int scale = 0;
    QString displayLabel; // empty: the name
    bool visible = true;
    bool readOnly = false;
    bool required = false;
    QString displayFormat; // numbers "0.00", "#,##0.00"; dates "yyyy-mm-dd hh:nn:ss"

    // Lookup fields: the value of lookupResultField in the row of lookupDataSet whose lookupKeyFields
    // equal this row's keyFields (lists separated by ';').
    DataSet* lookupDataSet = nullptr;
    QString keyFields;
    QString lookupKeyFields;
    QString lookupResultField;
    // An editable lookup field takes a value of lookupResultField and writes the keyFields from the
    // first row of lookupDataSet that shows it (letter case ignored); NULL or blank clears them.
    bool lookupEditable = false;
};

// A handle on one field of a data set: cheap to copy, valid while the data set's field list stays
// (re-opening a set without declared data fields rebuilds its fields from the columns).
// Reads and writes go to the data set's current row (inside onCalcFields and onFilterRecord, the row
// being calculated or filtered).
class Field {
public:
    Field() = default;

    bool isValid() const { return m_ds != nullptr; }
    DataSet* dataSet() const { return m_ds; }
    int index() const { return m_index; }

    const FieldDef& def() const;
    const QString& name() const;
    FieldKind kind() const;
    FieldType type() const;
    int size() const;
    QString displayLabel() const; // the name when no label is set
    void setDisplayLabel(const QString& label);
    bool visible() const;
    void setVisible(bool visible);
    bool readOnly() const;
    void setReadOnly(bool readOnly);
    bool required() const;
    void setRequired(bool required);
    bool lookupEditable() const;
    void setLookupEditable(bool editable);
    QString displayFormat() const;
    void setDisplayFormat(const QString& format);
    // Called after the field's value was set in edit or insert state.
    void setOnChange(std::function<void(Field)> handler);

    bool isNull() const;
    QString asString() const; // empty for NULL
    int asInteger() const;    // 0 for NULL; throws EConvertError for a text that is not an integer
    qint64 asLargeInt() const;
    double asFloat() const;       // 0 for NULL; throws EConvertError for a text that is not a number
    QDateTime asDateTime() const; // invalid for NULL
    bool asBoolean() const;       // false for NULL
    QVariant value() const;       // null QVariant for NULL
    QString displayText() const;  // as a grid shows it (display format applied)

    // In edit or insert state (calculated fields: inside onCalcFields; internally calculated ones
    // also in browse state). Throw EDatabaseError otherwise, EConvertError for a value of the
    // wrong kind.
    void setString(const QString& v);
    void setInteger(qint64 v);
    void setFloat(double v);
    void setDateTime(const QDateTime& v);
    void setBoolean(bool v);
    void setValue(const QVariant& v); // null QVariant: NULL
    void clear();                     // NULL

    bool operator==(const Field& o) const { return m_ds == o.m_ds && m_index == o.m_index; }

private:
    friend class DataSet;
    Field(DataSet* ds, int index) : m_ds(ds), m_index(index) {}
    DataSet* m_ds = nullptr;
    int m_index = -1;
};

} // namespace kv
