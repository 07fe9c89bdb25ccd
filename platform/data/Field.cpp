/*
 * Reads, writes and configures one field of a data set through a handle made of a data set pointer
 * and a field index. Each access goes through KV_D to the data set's private part and throws
 * EDatabaseError when the pointer is null. Reads use the active row: typed reads of Data fields
 * mostly go straight to the cell, other kinds through the data set's text or variant value. Writes
 * hand writeField a function that stores into the cell, together with the value as a variant.
 */
#include "kv/data/Field.h"

#include <cmath>

#include "kv/data/DataSet.h"
#include "kv/rtlcore/Exceptions.h"

#include "DataSet_p.h"

namespace kv {

namespace {

// Declared to return the pointer type, though it only throws, so that it can be the other branch
// of the conditional in KV_D.
[[noreturn]] DataSet::Private* noDataSet() { throw EDatabaseError(QStringLiteral("Field handle without a data set")); }

bool isText(FieldType t) { return t == FieldType::String || t == FieldType::WideString || t == FieldType::Memo; }

[[noreturn]] void notA(const QString& value, const char* what, const QString& field)
{
    throw EConvertError(QStringLiteral("'%1' is not a valid %2 (field '%3')").arg(value, QLatin1String(what), field));
}

} // namespace

// The d-pointer of DataSet is private; Field is its friend.
#define KV_D (m_ds ? m_ds->d.get() : noDataSet())

const FieldDef& Field::def() const { return KV_D->rt(m_index).def; }

const QString& Field::name() const { return def().name; }

FieldKind Field::kind() const { return def().kind; }

FieldType Field::type() const { return def().type; }

int Field::size() const { return def().size; }

QString Field::displayLabel() const
{
    const FieldDef& f = def();
    return f.displayLabel.isEmpty() ? f.name : f.displayLabel;
}

namespace {

// A property set through a handle also goes into the declaration, so it survives a re-open.
template <typename Set>
void setProperty(DataSet::Private* d, int index, Set&& set)
{
    // set may run twice, here and on the declaration, so it must leave its captures intact. The
    // declaration is looked up by name; when there is none, only the live field changes.
    FieldRt& f = d->rt(index);
    set(f);
    if (FieldRt* decl = d->declaredOf(f.def.name))
        set(*decl);
}

} // namespace

void Field::setDisplayLabel(const QString& label)
{
    setProperty(KV_D, m_index, [&](FieldRt& f) { f.def.displayLabel = label; });
    emit m_ds->dataSetChanged();
}

bool Field::visible() const { return def().visible; }

void Field::setVisible(bool visible)
{
    setProperty(KV_D, m_index, [&](FieldRt& f) { f.def.visible = visible; });
    emit m_ds->dataSetChanged();
}

bool Field::readOnly() const { return def().readOnly; }

void Field::setReadOnly(bool readOnly)
{
    // Unlike label, visibility and display format, this change is not announced through
    // dataSetChanged; the same goes for required, lookupEditable and the change handler.
    setProperty(KV_D, m_index, [&](FieldRt& f) { f.def.readOnly = readOnly; });
}

bool Field::required() const { return def().required; }

bool Field::lookupEditable() const { return def().lookupEditable; }

void Field::setLookupEditable(bool editable)
{
    setProperty(KV_D, m_index, [&](FieldRt& f) { f.def.lookupEditable = editable; });
}

void Field::setRequired(bool required)
{
    setProperty(KV_D, m_index, [&](FieldRt& f) { f.def.required = required; });
}

QString Field::displayFormat() const { return def().displayFormat; }

void Field::setDisplayFormat(const QString& format)
{
    setProperty(KV_D, m_index, [&](FieldRt& f) { f.def.displayFormat = format; });
    emit m_ds->dataSetChanged();
}

void Field::setOnChange(std::function<void(Field)> handler)
{
    // Copied rather than moved, since setProperty may store it in two places.
    setProperty(KV_D, m_index, [&](FieldRt& f) { f.onChange = handler; });
}

// ---- Reads

bool Field::isNull() const
{
    DataSet::Private* d = KV_D;
    return d->isNullRef(d->activeRef(), m_index);
}

QString Field::asString() const
{
    DataSet::Private* d = KV_D;
    return d->textRef(d->activeRef(), m_index);
}

qint64 Field::asLargeInt() const
{
    DataSet::Private* d = KV_D;
    const RowRef ref = d->activeRef();
    const FieldRt& f = d->rt(m_index);
    // Without a record set there is no cell to read; the typed reads then answer 0, false or an
    // invalid date-time instead of throwing.
    if (!ref.rs)
        return 0;
    if (f.def.kind == FieldKind::Data) {
        if (ref.rs->isNull(ref.row, f.col))
            return 0;
        switch (f.def.type) {
        case FieldType::Int16:
        case FieldType::Int32:
        case FieldType::Int64:
        case FieldType::Boolean: return ref.rs->int64At(ref.row, f.col);
        // Rounds half away from zero: 2.5 gives 3 and -2.5 gives -3.
        case FieldType::Float:
        case FieldType::Decimal:
        case FieldType::Currency: return std::llround(ref.rs->doubleAt(ref.row, f.col));
        default: break;
        }
    }
    // Text cells, the types not listed above and fields not of kind Data are read from their text:
    // blank counts as 0, " 12 " gives 12, and "1.5" throws EConvertError.
    const QString s = d->textRef(ref, m_index).trimmed();
    if (s.isEmpty())
        return 0;
    bool ok = false;
    const qint64 v = s.toLongLong(&ok);
    if (!ok)
        notA(s, "integer", f.def.name);
    return v;
}

// Narrows to int, so 4294967297 comes back as 1; use asLargeInt where values may exceed 32 bits.
int Field::asInteger() const { return int(asLargeInt()); }

double Field::asFloat() const
{
    DataSet::Private* d = KV_D;
    const RowRef ref = d->activeRef();
    const FieldRt& f = d->rt(m_index);
    if (!ref.rs)
        return 0;
    if (f.def.kind == FieldKind::Data && !isText(f.def.type)) {
        if (ref.rs->isNull(ref.row, f.col))
            return 0;
        return ref.rs->doubleAt(ref.row, f.col);
    }
    // A variant that does not convert yields 0 here, whereas unreadable text further down throws.
    if (f.def.kind != FieldKind::Data && !isText(f.def.type))
        return d->valueRef(ref, m_index).toDouble();
    const QString s = d->textRef(ref, m_index).trimmed();
    if (s.isEmpty())
        return 0;
    bool ok = false;
    const double v = s.toDouble(&ok);
    if (!ok)
        notA(s, "floating point value", f.def.name);
    return v;
}

QDateTime Field::asDateTime() const
{
    DataSet::Private* d = KV_D;
    const RowRef ref = d->activeRef();
    const FieldRt& f = d->rt(m_index);
    if (!ref.rs)
        return QDateTime();
    if (f.def.kind == FieldKind::Data)
        return ref.rs->isNull(ref.row, f.col) ? QDateTime() : ref.rs->dateTimeAt(ref.row, f.col);
    return d->valueRef(ref, m_index).toDateTime();
}

bool Field::asBoolean() const
{
    DataSet::Private* d = KV_D;
    const RowRef ref = d->activeRef();
    const FieldRt& f = d->rt(m_index);
    if (!ref.rs)
        return false;
    if (f.def.kind == FieldKind::Data)
        return ref.rs->isNull(ref.row, f.col) ? false : ref.rs->boolAt(ref.row, f.col);
    const QVariant v = d->valueRef(ref, m_index);
    // Decided here because QVariant::toBool takes nearly any non-empty string for true; by this
    // rule "yes" and "2" are false.
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        return s.compare(u"true", Qt::CaseInsensitive) == 0 || s == u"1";
    }
    return v.toBool();
}

QVariant Field::value() const
{
    DataSet::Private* d = KV_D;
    return d->valueRef(d->activeRef(), m_index);
}

QString Field::displayText() const
{
    DataSet::Private* d = KV_D;
    return d->displayRef(d->activeRef(), m_index);
}

// ---- Writes

void Field::setString(const QString& v)
{
    // The function captures v by reference, as in the setters below, so writeField has to run it
    // before returning.
    KV_D->writeField(
        m_index, [&](RecordSet& rs, int row, int col) { rs.setText(row, col, v); }, v);
}

void Field::setInteger(qint64 v)
{
    KV_D->writeField(
        m_index,
        [&](RecordSet& rs, int row, int col) {
            // The column type decides the store: 5 goes into a Currency column as 5.0, and a
            // DateTime column refuses it with EConvertError rather than take it for a time.
            const FieldType t = rs.column(col).type;
            if (t == FieldType::Float || t == FieldType::Decimal || t == FieldType::Currency)
                rs.setDouble(row, col, double(v));
            else if (t == FieldType::DateTime)
                throw EConvertError(QStringLiteral("'%1' is not a valid date and time (field '%2')")
                                        .arg(QString::number(v), rs.column(col).name));
            else
                rs.setInt64(row, col, v);
        },
        QVariant(v));
}

void Field::setFloat(double v)
{
    KV_D->writeField(
        m_index, [&](RecordSet& rs, int row, int col) { rs.setDouble(row, col, v); }, QVariant(v));
}

void Field::setDateTime(const QDateTime& v)
{
    // An invalid date-time sets the cell to null, and the variant passed along is empty too, so
    // both arguments of writeField agree.
    KV_D->writeField(
        m_index,
        [&](RecordSet& rs, int row, int col) {
            if (!v.isValid())
                rs.setNull(row, col);
            else
                rs.setDateTime(row, col, v);
        },
        v.isValid() ? QVariant(v) : QVariant());
}

void Field::setBoolean(bool v)
{
    KV_D->writeField(
        m_index, [&](RecordSet& rs, int row, int col) { rs.setBool(row, col, v); }, QVariant(v));
}

void Field::setValue(const QVariant& v)
{
    KV_D->writeField(
        m_index, [&](RecordSet& rs, int row, int col) { rs.setValue(row, col, v); }, v);
}

void Field::clear()
{
    // Goes through writeField like the other writes, with an empty variant standing for null.
    KV_D->writeField(
        m_index, [&](RecordSet& rs, int row, int col) { rs.setNull(row, col); }, QVariant());
}

#undef KV_D

} // namespace kv
