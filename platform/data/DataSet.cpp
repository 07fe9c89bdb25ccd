#include "kv/data/DataSet.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numeric>

#include "DataSet_p.h"
#include "kv/data/DateTimeText.h"
#include "kv/data/DisplayFormat.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/data/TextCompare.h"
#include "TextKey_p.h"

namespace kv {

namespace {

enum Notify { NotifyReset, NotifyRecord, NotifyAboutInsert, NotifyInserted, NotifyAboutRemove, NotifyRemoved, NotifyCurrent, NotifyState };

QString notFound(QStringView name)
{
    return QStringLiteral("Field '%1' not found").arg(name);
}

[[noreturn]] void fail(const QString& message)
{
    throw EDatabaseError(message);
}

QStringList splitNames(const QString& names)
{
    QStringList out;
    for (const QString& part : names.split(u';', Qt::SkipEmptyParts)) {
        const QString t = part.trimmed();
        if (!t.isEmpty())
            out << t;
    }
    return out;
}

// One cell copied between record sets (types converted when they differ).
void copyCell(const RecordSet& s, int sr, int sc, RecordSet& t, int tr, int tc)
{
    if (s.isNull(sr, sc)) {
        t.setNull(tr, tc);
        return;
    }
    const ColumnInfo& si = s.column(sc);
    const ColumnInfo& ti = t.column(tc);
    if (si.type == ti.type && (si.type != FieldType::Decimal || si.scale == ti.scale)) {
        switch (si.type) {
        case FieldType::String:
        case FieldType::WideString:
        case FieldType::Memo:
        case FieldType::Blob: t.setUtf8(tr, tc, s.utf8At(sr, sc)); return;
        case FieldType::Float: t.setDouble(tr, tc, s.doubleAt(sr, sc)); return;
        default: t.setInt64(tr, tc, s.int64At(sr, sc)); return;
        }
    }
    t.setValue(tr, tc, s.valueAt(sr, sc));
}

bool isNumeric(FieldType t)
{
    return isNumericType(t) || t == FieldType::Boolean;
}

bool isTextLike(FieldType t)
{
    return t == FieldType::String || t == FieldType::WideString || t == FieldType::Memo;
}

// Order of two record-set cells of one column type: NULL first, texts as compareText.
int compareCells(const RecordSet& a, int ra, int ca, const RecordSet& b, int rb, int cb)
{
    const bool na = a.isNull(ra, ca), nb = b.isNull(rb, cb);
    if (na || nb)
        return int(nb) - int(na);
    switch (a.column(ca).type) {
    case FieldType::String:
    case FieldType::WideString:
    case FieldType::Memo: return compareText(a.utf8At(ra, ca), b.utf8At(rb, cb));
    case FieldType::Blob: return a.utf8At(ra, ca).compare(b.utf8At(rb, cb));
    case FieldType::Float: {
        const double x = a.doubleAt(ra, ca), y = b.doubleAt(rb, cb);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    default: {
        const qint64 x = a.int64At(ra, ca), y = b.int64At(rb, cb);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    }
}

// The same value exactly (letter case and blanks count).
bool sameCell(const RecordSet& a, int ra, const RecordSet& b, int rb, int col)
{
    const bool na = a.isNull(ra, col), nb = b.isNull(rb, col);
    if (na || nb)
        return na == nb;
    switch (a.column(col).type) {
    case FieldType::String:
    case FieldType::WideString:
    case FieldType::Memo:
    case FieldType::Blob: return a.utf8At(ra, col) == b.utf8At(rb, col);
    case FieldType::Float: return a.doubleAt(ra, col) == b.doubleAt(rb, col);
    default: return a.int64At(ra, col) == b.int64At(rb, col);
    }
}

// Order of two values of non-data fields.
int compareVariants(const QVariant& a, const QVariant& b)
{
    if (a.isNull() || b.isNull())
        return int(b.isNull()) - int(a.isNull());
    const int ta = a.typeId(), tb = b.typeId();
    if (ta == QMetaType::QString || tb == QMetaType::QString) {
        const QString x = a.toString(), y = b.toString();
        return compareText(QStringView(x), QStringView(y));
    }
    if (ta == QMetaType::QDateTime && tb == QMetaType::QDateTime) {
        const qint64 x = dateTimeToMs(a.toDateTime()), y = dateTimeToMs(b.toDateTime());
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    const double x = a.toDouble(), y = b.toDouble();
    return x < y ? -1 : (x > y ? 1 : 0);
}

std::string_view trimRight(std::string_view s)
{
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

// Does text begin with key, by the letter-case rule asked for?
bool beginsWith(std::string_view text, std::string_view key, bool caseInsensitive)
{
    if (!caseInsensitive)
        return text.substr(0, key.size()) == key;
    size_t i = 0, j = 0;
    while (j < key.size()) {
        if (i >= text.size())
            return false;
        if (textCharKey(nextUtf8Char(text, i)) != textCharKey(nextUtf8Char(key, j)))
            return false;
    }
    return true;
}

// Converts a value to the type of a calculated field.
QVariant toFieldType(const QVariant& v, FieldType t, const QString& name)
{
    if (v.isNull() || !v.isValid())
        return QVariant();
    bool ok = true;
    QVariant out;
    switch (t) {
    case FieldType::String:
    case FieldType::WideString:
    case FieldType::Memo: out = v.toString(); break;
    case FieldType::Int16:
    case FieldType::Int32:
    case FieldType::Int64: {
        if (v.typeId() == QMetaType::Double) {
            out = qlonglong(std::llround(v.toDouble()));
        } else {
            const QString s = v.toString().trimmed();
            if (v.typeId() == QMetaType::QString && s.isEmpty())
                return QVariant();
            out = v.typeId() == QMetaType::QString ? QVariant(s.toLongLong(&ok)) : QVariant(v.toLongLong(&ok));
        }
        break;
    }
    case FieldType::Float:
    case FieldType::Decimal:
    case FieldType::Currency: {
        if (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty())
            return QVariant();
        out = v.typeId() == QMetaType::QString ? QVariant(v.toString().trimmed().toDouble(&ok)) : QVariant(v.toDouble(&ok));
        break;
    }
    case FieldType::Boolean: {
        if (v.typeId() == QMetaType::QString) {
            const QString s = v.toString().trimmed();
            if (s.compare(u"true", Qt::CaseInsensitive) == 0 || s == u"1")
                out = true;
            else if (s.compare(u"false", Qt::CaseInsensitive) == 0 || s == u"0")
                out = false;
            else
                ok = false;
        } else {
            out = v.toBool();
        }
        break;
    }
    case FieldType::DateTime: {
        out = v.toDateTime();
        ok = out.toDateTime().isValid();
        break;
    }
    case FieldType::Blob: out = v.toByteArray(); break;
    }
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' is not a valid value for field '%2'").arg(v.toString(), name));
    return out;
}

// Scoped switch of the row that field reads go to (onCalcFields, onFilterRecord).
class ContextRow {
public:
    ContextRow(DataSet::Private* d, const RowRef& ref, DataSetState state)
        : m_d(d), m_saved(d->ctx), m_savedOn(d->ctxOn), m_savedState(d->state)
    {
        d->ctx = ref;
        d->ctxOn = true;
        d->state = state;
    }
    ~ContextRow()
    {
        m_d->ctx = m_saved;
        m_d->ctxOn = m_savedOn;
        m_d->state = m_savedState;
    }
    ContextRow(const ContextRow&) = delete;
    ContextRow& operator=(const ContextRow&) = delete;

private:
    DataSet::Private* m_d;
    RowRef m_saved;
    bool m_savedOn;
    DataSetState m_savedState;
};

// A filter's view of one physical row.
class RowReader : public FilterRow {
public:
    RowReader(DataSet::Private* d, const RowRef& ref) : m_d(d), m_ref(ref) {}
    bool isNull(int f) const override { return m_d->isNullRef(m_ref, f); }
    FieldType type(int f) const override { return m_d->fields[std::size_t(f)].def.type; }
    std::string_view utf8(int f) const override
    {
        const FieldRt& rt = m_d->fields[std::size_t(f)];
        if (rt.def.kind == FieldKind::Data && m_ref.rs && isTextLike(rt.def.type))
            return m_ref.rs->utf8At(m_ref.row, rt.col);
        m_scratch = m_d->textRef(m_ref, f).toUtf8();
        return std::string_view(m_scratch.constData(), size_t(m_scratch.size()));
    }
    QString text(int f) const override { return m_d->textRef(m_ref, f); }
    double number(int f) const override
    {
        const FieldRt& rt = m_d->fields[std::size_t(f)];
        if (rt.def.kind == FieldKind::Data && m_ref.rs) {
            if (rt.def.type == FieldType::DateTime || rt.def.type == FieldType::Boolean)
                return double(m_ref.rs->int64At(m_ref.row, rt.col));
            return m_ref.rs->doubleAt(m_ref.row, rt.col);
        }
        const QVariant v = m_d->valueRef(m_ref, f);
        if (v.typeId() == QMetaType::QDateTime)
            return double(dateTimeToMs(v.toDateTime()));
        return v.toDouble();
    }

private:
    DataSet::Private* m_d;
    RowRef m_ref;
    mutable QByteArray m_scratch;
};

} // namespace

// ======================================================================== Private: fields

void DataSet::Private::checkActive() const
{
    if (state == DataSetState::Inactive)
        fail(QStringLiteral("Cannot perform this operation on a closed dataset"));
}

FieldRt* DataSet::Private::declaredOf(const QString& name)
{
    for (FieldRt& f : declared) {
        if (f.def.name.compare(name, Qt::CaseInsensitive) == 0)
            return &f;
    }
    return nullptr;
}

void DataSet::Private::rebuildNames()
{
    byName.clear();
    namesUtf8.clear();
    calcSlots = 0;
    for (int i = 0; i < int(fields.size()); ++i) {
        FieldRt& f = fields[std::size_t(i)];
        byName.emplace(hashText(QStringView(f.def.name)), i);
        namesUtf8.push_back(f.def.name.toUtf8());
        f.slot = (f.def.kind == FieldKind::Calculated || f.def.kind == FieldKind::InternalCalc) ? calcSlots++ : -1;
    }
}

int DataSet::Private::resolveField(QStringView name) const
{
    const auto [b, e] = byName.equal_range(hashText(name));
    int found = -1;
    for (auto it = b; it != e; ++it) {
        if (sameText(QStringView(fields[std::size_t(it->second)].def.name), name) && (found < 0 || it->second < found))
            found = it->second;
    }
    return found;
}

int DataSet::Private::resolveField(std::string_view name) const
{
    const auto [b, e] = byName.equal_range(hashText(name));
    int found = -1;
    for (auto it = b; it != e; ++it) {
        const QByteArray& n = namesUtf8[std::size_t(it->second)];
        if (sameText(std::string_view(n.constData(), size_t(n.size())), name) && (found < 0 || it->second < found))
            found = it->second;
    }
    return found;
}

std::vector<int> DataSet::Private::fieldList(const QString& names) const
{
    std::vector<int> out;
    for (const QString& n : splitNames(names)) {
        const int f = resolveField(n);
        if (f < 0)
            fail(notFound(n));
        out.push_back(f);
    }
    return out;
}

void DataSet::Private::unbindFields()
{
    fields = declared;
    for (FieldRt& f : fields)
        f.col = -1;
    rebuildNames();
}

void DataSet::Private::bindFields()
{
    std::vector<FieldRt> out;
    const bool persistent = std::any_of(declared.begin(), declared.end(), [](const FieldRt& f) { return f.def.kind == FieldKind::Data; });
    if (persistent) {
        for (const FieldRt& f : declared) {
            FieldRt b = f;
            if (f.def.kind == FieldKind::Data) {
                b.col = rs->indexOf(f.def.name);
                if (b.col < 0)
                    fail(notFound(f.def.name));
                const ColumnInfo& ci = rs->column(b.col);
                b.def.type = ci.type;
                b.def.size = ci.size;
                b.def.precision = ci.precision;
                b.def.scale = ci.scale;
            }
            out.push_back(std::move(b));
        }
    } else {
        for (int c = 0; c < rs->columnCount(); ++c) {
            const ColumnInfo& ci = rs->column(c);
            if (std::any_of(declared.begin(), declared.end(), [&](const FieldRt& f) { return f.def.name.compare(ci.name, Qt::CaseInsensitive) == 0; }))
                continue;
            FieldRt b;
            b.def.name = ci.name;
            b.def.type = ci.type;
            b.def.size = ci.size;
            b.def.precision = ci.precision;
            b.def.scale = ci.scale;
            b.def.displayLabel = ci.displayLabel;
            b.def.visible = ci.visible;
            b.col = c;
            out.push_back(std::move(b));
        }
        for (const FieldRt& f : declared)
            out.push_back(f);
    }
    fields = std::move(out);
    rebuildNames();
    for (FieldRt& f : fields) {
        if (f.def.kind != FieldKind::Lookup)
            continue;
        f.keyFields = fieldList(f.def.keyFields);
        f.lookupKeyCols.clear();
        f.lookupResult = -1;
        if (DataSet* l = f.def.lookupDataSet) {
            auto& users = l->d->lookupUsers;
            if (std::find(users.begin(), users.end(), this) == users.end())
                users.push_back(this);
        }
    }
}

RowRef DataSet::Private::refAt(int pos) const
{
    RowRef r;
    if (pos < 0 || pos >= int(view.size()))
        return r;
    const int phys = view[std::size_t(pos)];
    if (phys < 0 || (state == DataSetState::Edit && phys == editRow)) {
        r.rs = buf.get();
        r.row = 0;
        r.phys = phys;
        r.buffer = true;
        return r;
    }
    r.rs = rs;
    r.row = phys;
    r.phys = phys;
    return r;
}

RowRef DataSet::Private::activeRef() const
{
    if (ctxOn)
        return ctx;
    checkActive();
    if (state == DataSetState::Edit || state == DataSetState::Insert) {
        RowRef r;
        r.rs = buf.get();
        r.row = 0;
        r.phys = state == DataSetState::Edit ? editRow : -1;
        r.buffer = true;
        return r;
    }
    return refAt(cur);
}

void DataSet::Private::runCalc(const RowRef& ref, std::vector<QVariant>& into)
{
    into.resize(std::size_t(calcSlots));
    if (!onCalcFields)
        return;
    // Calculated fields start empty each time; internally calculated ones keep their values.
    for (const FieldRt& f : fields) {
        if (f.def.kind == FieldKind::Calculated)
            into[std::size_t(f.slot)] = QVariant();
    }
    ContextRow guard(this, ref, DataSetState::CalcFields);
    onCalcFields(*q);
}

const std::vector<QVariant>& DataSet::Private::calcValues(const RowRef& ref)
{
    static const std::vector<QVariant> none;
    if (!ref.rs)
        return none;
    if (ref.buffer) {
        bufCalc.resize(std::size_t(calcSlots));
        if (bufCalcDirty && onCalcFields && !(ctxOn && ctx.buffer)) {
            bufCalcDirty = false;
            runCalc(ref, bufCalc);
        }
        return bufCalc;
    }
    CalcEntry& e = calc[rs->rowId(ref.phys)];
    e.values.resize(std::size_t(calcSlots));
    if (e.gen != calcGen && onCalcFields && !(ctxOn && ctx.phys == ref.phys && !ctx.buffer)) {
        e.gen = calcGen;
        runCalc(ref, e.values);
    }
    return e.values;
}

QVariant DataSet::Private::lookupValue(const RowRef& ref, int field)
{
    FieldRt& f = fields[std::size_t(field)];
    DataSet* l = f.def.lookupDataSet;
    if (!ref.rs || !l || !l->isActive())
        return QVariant();
    Private* ld = l->d.get();
    if (f.lookupKeyCols.empty() || f.lookupResult < 0) {
        const std::vector<int> lk = ld->fieldList(f.def.lookupKeyFields);
        f.lookupKeyCols.clear();
        for (int k : lk) {
            if (ld->fields[std::size_t(k)].def.kind != FieldKind::Data)
                fail(QStringLiteral("Lookup key field '%1' of field '%2' is not a data field").arg(ld->fields[std::size_t(k)].def.name, f.def.name));
            f.lookupKeyCols.push_back(k);
        }
        const int res = ld->resolveField(f.def.lookupResultField);
        if (res < 0)
            fail(notFound(f.def.lookupResultField));
        f.lookupResult = res;
        if (f.lookupKeyCols.size() != f.keyFields.size())
            fail(QStringLiteral("Field '%1': key fields and lookup key fields differ in number").arg(f.def.name));
    }
    // Keys of this row, as a record set row, go straight to the lookup set's index.
    std::vector<int> keyCols;
    bool direct = true;
    for (int k : f.keyFields) {
        const FieldRt& kf = fields[std::size_t(k)];
        if (kf.def.kind != FieldKind::Data) {
            direct = false;
            break;
        }
        keyCols.push_back(kf.col);
    }
    int found = -1;
    if (direct) {
        found = ld->findRow(f.lookupKeyCols, *ref.rs, keyCols, ref.row, LocateOption::CaseInsensitive, true);
    } else {
        std::vector<ColumnInfo> cols;
        for (int k : f.lookupKeyCols)
            cols.push_back(ld->rs->column(ld->fields[std::size_t(k)].col));
        RecordSet keys(cols);
        keys.appendRow();
        std::vector<int> kc;
        for (size_t i = 0; i < f.keyFields.size(); ++i) {
            keys.setValue(0, int(i), valueRef(ref, f.keyFields[i]));
            kc.push_back(int(i));
        }
        found = ld->findRow(f.lookupKeyCols, keys, kc, 0, LocateOption::CaseInsensitive, true);
    }
    if (found < 0)
        return QVariant();
    RowRef lr;
    lr.rs = ld->rs;
    lr.row = found;
    lr.phys = found;
    return toFieldType(ld->valueRef(lr, f.lookupResult), f.def.type, f.def.name);
}

bool DataSet::Private::isNullRef(const RowRef& ref, int field)
{
    const FieldRt& f = fields[std::size_t(field)];
    if (!ref.rs)
        return true;
    switch (f.def.kind) {
    case FieldKind::Data: return ref.rs->isNull(ref.row, f.col);
    case FieldKind::Lookup: return lookupValue(ref, field).isNull();
    default: return calcValues(ref)[std::size_t(f.slot)].isNull();
    }
}

QVariant DataSet::Private::valueRef(const RowRef& ref, int field)
{
    const FieldRt& f = fields[std::size_t(field)];
    if (!ref.rs)
        return QVariant();
    switch (f.def.kind) {
    case FieldKind::Data: return ref.rs->valueAt(ref.row, f.col);
    case FieldKind::Lookup: return lookupValue(ref, field);
    default: return calcValues(ref)[std::size_t(f.slot)];
    }
}

QString DataSet::Private::textRef(const RowRef& ref, int field)
{
    const FieldRt& f = fields[std::size_t(field)];
    if (!ref.rs)
        return QString();
    if (f.def.kind == FieldKind::Data)
        return ref.rs->textAt(ref.row, f.col);
    const QVariant v = valueRef(ref, field);
    if (v.isNull())
        return QString();
    switch (v.typeId()) {
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double: return QString::number(v.toDouble(), 'g', 15);
    case QMetaType::QDateTime: return formatDateTimeText(dateTimeToMs(v.toDateTime()), DateTextForm::Seconds);
    default: return v.toString();
    }
}

namespace {

// Date display formats as the forms write them: "yyyy-mm-dd hh:nn:ss" (m is the month, or minutes
// right after an hour). Numbers go through formatNumber.
QString qtDateFormat(const QString& f)
{
    QString out;
    bool afterHour = false;
    for (qsizetype i = 0; i < f.size();) {
        const QChar c = f[i].toLower();
        qsizetype n = 1;
        while (i + n < f.size() && f[i + n].toLower() == c)
            ++n;
        switch (c.unicode()) {
        case 'y': out += n >= 3 ? QStringLiteral("yyyy") : QStringLiteral("yy"); afterHour = false; break;
        case 'm':
            if (afterHour)
                out += n >= 2 ? QStringLiteral("mm") : QStringLiteral("m");
            else
                out += QString(qMin<qsizetype>(n, 4), u'M');
            afterHour = false;
            break;
        case 'd': out += QString(qMin<qsizetype>(n, 4), u'd'); afterHour = false; break;
        case 'h': out += n >= 2 ? QStringLiteral("HH") : QStringLiteral("H"); afterHour = true; break;
        case 'n': out += n >= 2 ? QStringLiteral("mm") : QStringLiteral("m"); afterHour = false; break;
        case 's': out += n >= 2 ? QStringLiteral("ss") : QStringLiteral("s"); break;
        case 'z': out += QStringLiteral("zzz"); break;
        default:
            if (c.isLetter())
                out += u'\'' + f.mid(i, n) + u'\'';
            else
                out += f.mid(i, n);
            break;
        }
        i += n;
    }
    return out;
}

} // namespace

QString DataSet::Private::displayRef(const RowRef& ref, int field)
{
    const FieldRt& f = fields[std::size_t(field)];
    if (f.def.displayFormat.isEmpty() || isNullRef(ref, field))
        return textRef(ref, field);
    if (f.def.type == FieldType::DateTime) {
        const QVariant v = valueRef(ref, field);
        return v.toDateTime().toString(qtDateFormat(f.def.displayFormat));
    }
    if (isNumeric(f.def.type) && f.def.type != FieldType::Boolean)
        return formatNumber(valueRef(ref, field).toDouble(), f.def.displayFormat);
    return textRef(ref, field);
}

void DataSet::Private::writeField(int field, const std::function<void(RecordSet&, int, int)>& writeData, const QVariant& calcValue)
{
    FieldRt& f = fields[std::size_t(field)];
    if (ctxOn && ctx.rs && state == DataSetState::CalcFields) {
        if (f.def.kind == FieldKind::Data || f.def.kind == FieldKind::Lookup)
            fail(QStringLiteral("Field '%1' cannot be modified").arg(f.def.name));
        std::vector<QVariant>& vals = ctx.buffer ? bufCalc : calc[rs->rowId(ctx.phys)].values;
        vals.resize(std::size_t(calcSlots));
        vals[std::size_t(f.slot)] = toFieldType(calcValue, f.def.type, f.def.name);
        return;
    }
    checkActive();
    if (ctxOn)
        fail(QStringLiteral("Field '%1' cannot be modified").arg(f.def.name));
    const bool editing = state == DataSetState::Edit || state == DataSetState::Insert;
    if (f.def.kind == FieldKind::InternalCalc) {
        // Kept with the row and not sent: also writable while browsing.
        const QVariant v = toFieldType(calcValue, f.def.type, f.def.name);
        if (editing) {
            bufCalc.resize(std::size_t(calcSlots));
            bufCalc[std::size_t(f.slot)] = v;
            bufModified = true;
        } else {
            if (cur < 0)
                fail(QStringLiteral("Cannot perform this operation on an empty dataset"));
            CalcEntry& e = calc[rs->rowId(view[std::size_t(cur)])];
            e.values.resize(std::size_t(calcSlots));
            e.values[std::size_t(f.slot)] = v;
        }
    } else {
        if (!editing)
            fail(QStringLiteral("Dataset not in edit or insert mode"));
        if (f.def.kind != FieldKind::Data || f.def.readOnly)
            fail(QStringLiteral("Field '%1' cannot be modified").arg(f.def.name));
        writeData(*buf, 0, f.col);
        bufModified = true;
        bufCalcDirty = true;
    }
    if (f.onChange)
        f.onChange(Field(q, field));
    notify(NotifyRecord, cur);
}

// ======================================================================== Private: view

void DataSet::Private::compileFilter()
{
    filterExpr = FilterExpression(filterText, [this](QStringView n) { return resolveField(n); });
}

bool DataSet::Private::passes(int phys)
{
    if (!filteredOn)
        return true;
    RowRef ref;
    ref.rs = rs;
    ref.row = phys;
    ref.phys = phys;
    if (!filterExpr.isEmpty()) {
        RowReader reader(this, ref);
        if (!filterExpr.matches(reader))
            return false;
    }
    if (onFilterRecord) {
        ContextRow guard(this, ref, DataSetState::Filter);
        return onFilterRecord(*q);
    }
    return true;
}

void DataSet::Private::compileOrder()
{
    order.clear();
    auto add = [&](const QString& name, bool desc) {
        const int f = resolveField(name);
        if (f < 0)
            fail(notFound(name));
        order.push_back({f, desc});
    };
    if (!sortText.trimmed().isEmpty()) {
        for (const QString& part : sortText.split(u',', Qt::SkipEmptyParts)) {
            QStringList words = part.simplified().split(u' ');
            bool desc = false;
            if (words.size() > 1) {
                const QString dir = words.last();
                if (dir.compare(u"desc", Qt::CaseInsensitive) == 0) {
                    desc = true;
                    words.removeLast();
                } else if (dir.compare(u"asc", Qt::CaseInsensitive) == 0) {
                    words.removeLast();
                }
            }
            QString name = words.join(u' ');
            if (name.startsWith(u'[') && name.endsWith(u']'))
                name = name.mid(1, name.size() - 2);
            add(name, desc);
        }
    } else if (!indexFields.isEmpty()) {
        for (const QString& n : splitNames(indexFields))
            add(n, false);
    } else if (!indexName.isEmpty()) {
        const auto it = std::find_if(indexes.begin(), indexes.end(), [&](const IndexDef& i) { return i.name.compare(indexName, Qt::CaseInsensitive) == 0; });
        if (it == indexes.end())
            fail(QStringLiteral("Index '%1' not found").arg(indexName));
        const QStringList desc = splitNames(it->descFields);
        for (const QString& n : splitNames(it->fields)) {
            const bool d = std::any_of(desc.begin(), desc.end(), [&](const QString& x) { return x.compare(n, Qt::CaseInsensitive) == 0; });
            add(n, d);
        }
    }
}

int DataSet::Private::compareRows(int a, int b)
{
    for (const SortKey& k : order) {
        const FieldRt& f = fields[std::size_t(k.field)];
        int r;
        if (f.def.kind == FieldKind::Data) {
            r = compareCells(*rs, a, f.col, *rs, b, f.col);
        } else {
            RowRef ra{rs, a, a, false}, rb{rs, b, b, false};
            r = compareVariants(valueRef(ra, k.field), valueRef(rb, k.field));
        }
        if (r)
            return k.desc ? -r : r;
    }
    return 0;
}

void DataSet::Private::rebuildPos()
{
    posOf.assign(std::size_t(rs ? rs->rowCount() : 0), -1);
    for (int i = 0; i < int(view.size()); ++i) {
        if (view[std::size_t(i)] >= 0)
            posOf[std::size_t(view[std::size_t(i)])] = i;
    }
}

void DataSet::Private::keepRowsBeforeRemoval()
{
    auto keepOne = [](Private* p) {
        p->kept = true;
        p->keptCurValid = p->rs && p->cur >= 0 && p->cur < int(p->view.size()) && p->view[std::size_t(p->cur)] >= 0;
        if (p->keptCurValid)
            p->keptCur = p->rs->rowId(p->view[std::size_t(p->cur)]);
        p->keptEditValid = p->rs && p->editRow >= 0;
        if (p->keptEditValid)
            p->keptEdit = p->rs->rowId(p->editRow);
    };
    if (!hub) {
        keepOne(this);
        return;
    }
    for (Private* p : hub->cursors)
        keepOne(p);
}

void DataSet::Private::rebuildView(bool keepCurrent)
{
    std::uint32_t keepId = 0;
    bool keep = false;
    const int oldCur = cur;
    if (kept) {
        kept = false;
        keep = keepCurrent && keptCurValid;
        keepId = keptCur;
        if (keptEditValid) {
            editRow = rs->rowOfId(keptEdit);
            if (editRow < 0 && state == DataSetState::Edit) {
                // The row being edited went elsewhere: the edit ends.
                clearBuffer();
                state = DataSetState::Browse;
            }
        }
    } else if (keepCurrent && cur >= 0 && cur < int(view.size()) && view[std::size_t(cur)] >= 0 && view[std::size_t(cur)] < rs->rowCount()) {
        keepId = rs->rowId(view[std::size_t(cur)]);
        keep = true;
    }
    const bool inserting = state == DataSetState::Insert;
    if (!rs) {
        view.clear();
        posOf.clear();
        cur = -1;
        return;
    }
    // Built aside, so a failing filter callback leaves the old view in place.
    std::vector<int> next;
    const int n = rs->rowCount();
    next.reserve(std::size_t(n));
    for (int r = 0; r < n; ++r) {
        if (rs->status(r) == RowStatus::Deleted)
            continue;
        if (passes(r))
            next.push_back(r);
    }
    if (!order.empty())
        std::stable_sort(next.begin(), next.end(), [this](int a, int b) { return compareRows(a, b) < 0; });
    view = std::move(next);
    if (inserting) {
        const int at = std::clamp(oldCur, 0, int(view.size()));
        view.insert(view.begin() + at, -1);
    }
    rebuildPos();
    if (inserting) {
        cur = int(std::find(view.begin(), view.end(), -1) - view.begin());
    } else if (keep) {
        const int r = rs->rowOfId(keepId);
        cur = r >= 0 && posOf[std::size_t(r)] >= 0 ? posOf[std::size_t(r)] : std::min(oldCur, int(view.size()) - 1);
    } else {
        cur = view.empty() ? -1 : std::clamp(oldCur, 0, int(view.size()) - 1);
    }
    if (view.empty()) {
        cur = -1;
        bofFlag = eofFlag = true;
    } else if (cur < 0) {
        cur = 0;
    }
}

void DataSet::Private::placeRow(int pos)
{
    const int phys = view[std::size_t(pos)];
    const bool show = passes(phys);
    if (!show || !order.empty()) {
        view.erase(view.begin() + pos);
        int at = pos;
        if (show) {
            // Binary search among the others; equal keys keep the row after its equals.
            at = int(std::upper_bound(view.begin(), view.end(), phys, [this](int a, int b) { return compareRows(a, b) < 0; }) - view.begin());
            view.insert(view.begin() + at, phys);
        }
        rebuildPos();
        if (show)
            cur = at;
        else
            cur = view.empty() ? -1 : std::min(pos, int(view.size()) - 1);
        notify(NotifyReset, -1);
        notify(NotifyCurrent, cur);
    } else {
        notify(NotifyRecord, pos);
    }
}

void DataSet::Private::notify(int kind, int pos)
{
    if (disableCount > 0) {
        notifyPending = true;
        return;
    }
    switch (kind) {
    case NotifyReset: emit q->dataSetChanged(); break;
    case NotifyRecord: emit q->recordChanged(pos); break;
    case NotifyAboutInsert: emit q->aboutToInsertRecord(pos); break;
    case NotifyInserted: emit q->recordInserted(pos); break;
    case NotifyAboutRemove: emit q->aboutToRemoveRecord(pos); break;
    case NotifyRemoved: emit q->recordRemoved(pos); break;
    case NotifyCurrent: emit q->currentChanged(pos); break;
    case NotifyState: emit q->stateChanged(state); break;
    }
}

void DataSet::Private::notifyOthers()
{
    if (!hub)
        return;
    // A slot may close or open a cursor while we go: work on a copy.
    const std::vector<Private*> others = hub->cursors;
    for (Private* o : others) {
        if (o != this && std::find(hub->cursors.begin(), hub->cursors.end(), o) != hub->cursors.end())
            o->onRowsChangedElsewhere();
    }
}

void DataSet::Private::onRowsChangedElsewhere()
{
    invalidateKeys();
    ++calcGen;
    rebuildView(true);
    notify(NotifyReset, -1);
    notify(NotifyCurrent, cur);
}

void DataSet::Private::setCurrent(int pos, bool events)
{
    if (events && beforeScroll)
        beforeScroll(*q);
    cur = pos;
    if (events && afterScroll)
        afterScroll(*q);
    notify(NotifyCurrent, cur);
}

void DataSet::Private::startBuffer(int phys)
{
    buf = std::make_unique<RecordSet>(rs->columns());
    buf->appendRow(RowStatus::Unchanged);
    bufCalc.assign(std::size_t(calcSlots), QVariant());
    if (phys >= 0) {
        for (int c = 0; c < rs->columnCount(); ++c)
            copyCell(*rs, phys, c, *buf, 0, c);
        const auto it = calc.find(rs->rowId(phys));
        if (it != calc.end()) {
            bufCalc = it->second.values;
            bufCalc.resize(std::size_t(calcSlots));
        }
    }
    bufModified = false;
    bufCalcDirty = true;
}

void DataSet::Private::clearBuffer()
{
    buf.reset();
    editRow = -1;
    bufModified = false;
    bufCalc.clear();
}

void DataSet::Private::invalidateKeys()
{
    for (auto& k : keyIndexes)
        k->invalidate();
}

KeyIndex& DataSet::Private::keyIndexFor(const std::vector<int>& cols)
{
    for (auto& k : keyIndexes) {
        if (k->columns() == cols) {
            if (!k->isBuilt())
                k->build(*rs);
            return *k;
        }
    }
    keyIndexes.push_back(std::make_unique<KeyIndex>(cols));
    keyIndexes.back()->build(*rs);
    return *keyIndexes.back();
}

int DataSet::Private::findRow(const std::vector<int>& fieldIdx, const RecordSet& keys, const std::vector<int>& keyCols,
    int keyRow, LocateOptions options, bool needVisible)
{
    if (!rs)
        return -1;
    const bool ci = options.testFlag(LocateOption::CaseInsensitive);
    const bool partial = options.testFlag(LocateOption::PartialKey);
    std::vector<int> cols;
    bool allData = true;
    for (int f : fieldIdx) {
        const FieldRt& rt = fields[std::size_t(f)];
        if (rt.def.kind != FieldKind::Data)
            allData = false;
        cols.push_back(rt.col);
    }
    auto cellMatches = [&](const RowRef& ref, size_t i) {
        const int f = fieldIdx[i];
        const FieldRt& rt = fields[std::size_t(f)];
        const int kc = keyCols[i];
        const bool kn = keys.isNull(keyRow, kc);
        if (rt.def.kind != FieldKind::Data) {
            const QVariant v = valueRef(ref, f);
            if (kn || v.isNull())
                return kn && v.isNull();
            const QString a = textRef(ref, f);
            const QString b = keys.textAt(keyRow, kc);
            if (partial)
                return ci ? a.startsWith(b, Qt::CaseInsensitive) : a.startsWith(b);
            return ci ? sameText(QStringView(a), QStringView(b)) : a.trimmed() == b.trimmed();
        }
        const int c = rt.col;
        const bool rn = ref.rs->isNull(ref.row, c);
        if (rn || kn)
            return rn && kn;
        if (isTextLike(rt.def.type)) {
            const std::string_view a = ref.rs->utf8At(ref.row, c);
            const std::string_view b = keys.utf8At(keyRow, kc);
            if (partial)
                return beginsWith(a, trimRight(b), ci);
            return ci ? sameText(a, b) : trimRight(a) == trimRight(b);
        }
        return compareCells(*ref.rs, ref.row, c, keys, keyRow, kc) == 0;
    };
    auto rowMatches = [&](const RowRef& ref) {
        for (size_t i = 0; i < fieldIdx.size(); ++i) {
            if (!cellMatches(ref, i))
                return false;
        }
        return true;
    };
    if (allData && !partial) {
        // Hash path: candidates of the key's bucket, the first in view order wins.
        bool sameTypes = true;
        for (size_t i = 0; i < cols.size(); ++i) {
            const ColumnInfo& a = rs->column(cols[i]);
            const ColumnInfo& b = keys.column(keyCols[i]);
            // Texts of any kind hash and compare alike, and so do integers of any width.
            const bool alike = a.type == b.type || (isTextLike(a.type) && isTextLike(b.type))
                || (isIntegerType(a.type) && isIntegerType(b.type));
            if (!alike || (a.type == FieldType::Decimal && a.scale != b.scale))
                sameTypes = false;
        }
        if (sameTypes) {
            KeyIndex& idx = keyIndexFor(cols);
            const std::size_t h = KeyIndex::hashRow(keys, keyRow, keyCols);
            int best = -1, bestPos = INT_MAX;
            idx.forEachCandidate(h, [&](int r) {
                if (r >= int(posOf.size()))
                    return false;
                const int p = posOf[std::size_t(r)];
                if (needVisible && p < 0)
                    return false;
                if (!needVisible && rs->status(r) == RowStatus::Deleted)
                    return false;
                RowRef ref{rs, r, r, false};
                if (rowMatches(ref)) {
                    const int key = p < 0 ? INT_MAX - 1 : p;
                    if (key < bestPos) {
                        bestPos = key;
                        best = r;
                    }
                }
                return false;
            });
            return best;
        }
    }
    for (int p = 0; p < int(view.size()); ++p) {
        const int r = view[std::size_t(p)];
        if (r < 0)
            continue;
        RowRef ref{rs, r, r, false};
        if (rowMatches(ref))
            return r;
    }
    return -1;
}

void DataSet::Private::detachHub()
{
    if (!hub)
        return;
    auto& c = hub->cursors;
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
    hub.reset();
    rs = nullptr;
}

// ======================================================================== DataSet

DataSet::DataSet(QObject* parent) : QObject(parent), d(std::make_unique<Private>(this)) {}

DataSet::DataSet(const QString& name, QObject* parent) : DataSet(parent)
{
    setObjectName(name);
}

DataSet::~DataSet()
{
    // Sets that look up into this one see NULL from now on.
    for (Private* u : d->lookupUsers) {
        for (FieldRt& f : u->declared) {
            if (f.def.lookupDataSet == this)
                f.def.lookupDataSet = nullptr;
        }
        for (FieldRt& f : u->fields) {
            if (f.def.lookupDataSet == this)
                f.def.lookupDataSet = nullptr;
        }
    }
    for (const FieldRt& f : d->declared) {
        if (DataSet* l = f.def.lookupDataSet) {
            auto& users = l->d->lookupUsers;
            users.erase(std::remove(users.begin(), users.end(), d.get()), users.end());
        }
    }
    d->detachHub();
}

// ---- Field definitions

Field DataSet::addField(const FieldDef& def)
{
    if (def.name.trimmed().isEmpty())
        fail(QStringLiteral("A field needs a name"));
    if (d->declaredOf(def.name) || (isActive() && d->resolveField(def.name) >= 0))
        fail(QStringLiteral("Duplicate field name '%1'").arg(def.name));
    if (def.kind == FieldKind::Data && isActive())
        fail(QStringLiteral("Cannot perform this operation on an open dataset"));
    if (def.kind == FieldKind::Lookup && !def.lookupDataSet)
        fail(QStringLiteral("Lookup field '%1' needs a lookup data set").arg(def.name));
    FieldRt f;
    f.def = def;
    f.declared = true;
    d->declared.push_back(f);
    if (isActive()) {
        try {
            d->bindFields();
        } catch (...) {
            d->declared.pop_back();
            d->bindFields();
            throw;
        }
        ++d->calcGen;
        d->calc.clear();
        d->notify(NotifyReset, -1);
    } else {
        d->unbindFields();
    }
    return Field(this, d->resolveField(def.name));
}

Field DataSet::addDataField(const QString& name, FieldType type, int size, const QString& label)
{
    FieldDef def;
    def.name = name;
    def.type = type;
    def.size = size;
    def.displayLabel = label;
    if (type == FieldType::Currency)
        def.scale = 4;
    return addField(def);
}

Field DataSet::addLookupField(const QString& name, FieldType type, int size, DataSet* lookupDataSet, const QString& keyFields,
    const QString& lookupKeyFields, const QString& lookupResultField, const QString& label)
{
    FieldDef def;
    def.name = name;
    def.kind = FieldKind::Lookup;
    def.type = type;
    def.size = size;
    def.displayLabel = label;
    def.lookupDataSet = lookupDataSet;
    def.keyFields = keyFields;
    def.lookupKeyFields = lookupKeyFields;
    def.lookupResultField = lookupResultField;
    return addField(def);
}

Field DataSet::addCalcField(const QString& name, FieldType type, int size, bool internal)
{
    FieldDef def;
    def.name = name;
    def.kind = internal ? FieldKind::InternalCalc : FieldKind::Calculated;
    def.type = type;
    def.size = size;
    return addField(def);
}

void DataSet::clearFields()
{
    if (isActive())
        fail(QStringLiteral("Cannot perform this operation on an open dataset"));
    d->declared.clear();
    d->unbindFields();
}

bool DataSet::hasFieldDefs() const
{
    return !d->declared.empty();
}

std::vector<FieldDef> DataSet::fieldDefs() const
{
    std::vector<FieldDef> out;
    for (const FieldRt& f : d->declared)
        out.push_back(f.def);
    return out;
}

int DataSet::fieldCount() const
{
    return int(d->fields.size());
}

Field DataSet::field(int index)
{
    if (index < 0 || index >= fieldCount())
        fail(QStringLiteral("Field index %1 out of range").arg(index));
    return Field(this, index);
}

Field DataSet::findField(QStringView name)
{
    const int f = d->resolveField(name.trimmed());
    return f < 0 ? Field() : Field(this, f);
}

Field DataSet::findField(const char* utf8Name)
{
    const int f = d->resolveField(std::string_view(utf8Name ? utf8Name : ""));
    return f < 0 ? Field() : Field(this, f);
}

namespace {

[[noreturn]] void missingField(const DataSet& ds, QStringView name)
{
    fail(ds.objectName().isEmpty() ? notFound(name) : QStringLiteral("%1: %2").arg(ds.objectName(), notFound(name)));
}

} // namespace

Field DataSet::fieldByName(QStringView name)
{
    const int f = d->resolveField(name.trimmed());
    if (f < 0)
        missingField(*this, name);
    return Field(this, f);
}

Field DataSet::fieldByName(const char* utf8Name)
{
    const int f = d->resolveField(std::string_view(utf8Name ? utf8Name : ""));
    if (f < 0)
        missingField(*this, QString::fromUtf8(utf8Name ? utf8Name : ""));
    return Field(this, f);
}

QString DataSet::fieldNames() const
{
    QStringList names;
    for (const FieldRt& f : d->fields)
        names << f.def.name;
    return names.join(u';');
}

// ---- Open and close

// The set shares the hub's rows from now on and stands on its first row.
void DataSet::Private::joinHub(const std::shared_ptr<RowsHub>& rows)
{
    hub = rows;
    hub->cursors.push_back(this);
    cur = view.empty() ? -1 : 0;
    bofFlag = true;
    eofFlag = view.empty();
    notify(NotifyReset, -1);
    notify(NotifyState, -1);
}

void DataSet::open(std::shared_ptr<RecordSet> rows)
{
    if (!rows)
        fail(QStringLiteral("No record set to open"));
    // Refused by beforeOpen: the set stays open on its old rows.
    if (d->beforeOpen)
        d->beforeOpen(*this);
    if (isActive())
        close();
    auto hub = std::make_shared<RowsHub>();
    hub->rs = std::move(rows);
    d->rs = hub->rs.get();
    try {
        d->bindFields();
        d->state = DataSetState::Browse;
        d->calc.clear();
        ++d->calcGen;
        d->keyIndexes.clear();
        if (d->filteredOn)
            d->compileFilter();
        d->compileOrder();
        d->cur = -1;
        d->rebuildView(false);
    } catch (...) {
        d->rs = nullptr;
        d->state = DataSetState::Inactive;
        d->view.clear();
        d->posOf.clear();
        d->unbindFields();
        throw;
    }
    d->joinHub(hub);
    d->notify(NotifyCurrent, d->cur);
    if (d->afterOpen)
        d->afterOpen(*this);
    if (!isEmpty() && d->afterScroll)
        d->afterScroll(*this);
}

void DataSet::open(RecordSet rows)
{
    open(std::make_shared<RecordSet>(std::move(rows)));
}

void DataSet::createDataSet()
{
    std::vector<ColumnInfo> cols;
    for (const FieldRt& f : d->declared) {
        if (f.def.kind != FieldKind::Data)
            continue;
        ColumnInfo c;
        c.name = f.def.name;
        c.type = f.def.type;
        c.size = f.def.size;
        c.precision = f.def.precision;
        c.scale = f.def.type == FieldType::Currency ? 4 : f.def.scale;
        c.displayLabel = f.def.displayLabel;
        c.visible = f.def.visible;
        cols.push_back(c);
    }
    if (cols.empty())
        fail(QStringLiteral("Cannot create a dataset without data fields"));
    open(std::make_shared<RecordSet>(std::move(cols)));
}

void DataSet::close()
{
    if (!isActive())
        return;
    if (d->beforeClose)
        d->beforeClose(*this);
    d->clearBuffer();
    d->detachHub();
    d->state = DataSetState::Inactive;
    d->view.clear();
    d->posOf.clear();
    d->cur = -1;
    d->bofFlag = d->eofFlag = true;
    d->calc.clear();
    d->keyIndexes.clear();
    d->unbindFields();
    d->notify(NotifyReset, -1);
    d->notify(NotifyState, -1);
}

bool DataSet::isActive() const
{
    return d->rs != nullptr && d->state != DataSetState::Inactive;
}

std::shared_ptr<RecordSet> DataSet::recordSet() const
{
    return d->hub ? d->hub->rs : nullptr;
}

void DataSet::emptyDataSet()
{
    d->checkActive();
    if (d->state == DataSetState::Edit || d->state == DataSetState::Insert) {
        d->clearBuffer();
        d->state = DataSetState::Browse;
        d->notify(NotifyState, -1);
    }
    d->keepRowsBeforeRemoval();
    d->rs->clearRows();
    d->calc.clear();
    d->invalidateKeys();
    d->rebuildView(false);
    d->bofFlag = d->eofFlag = true;
    d->notify(NotifyReset, -1);
    d->notify(NotifyCurrent, d->cur);
    d->notifyOthers();
}

void DataSet::copyStructure(const DataSet& source)
{
    close();
    std::vector<FieldRt> keep;
    for (const FieldRt& f : d->declared) {
        if (f.def.kind != FieldKind::Data)
            keep.push_back(f);
    }
    std::vector<FieldRt> out;
    for (const FieldRt& f : source.d->fields) {
        if (f.def.kind != FieldKind::Data)
            continue;
        FieldRt n;
        n.def = f.def;
        n.declared = true;
        if (n.def.displayLabel.isEmpty() && source.d->rs && f.col >= 0)
            n.def.displayLabel = source.d->rs->column(f.col).displayLabel;
        out.push_back(n);
    }
    for (FieldRt& f : keep) {
        if (std::none_of(out.begin(), out.end(), [&](const FieldRt& o) { return o.def.name.compare(f.def.name, Qt::CaseInsensitive) == 0; }))
            out.push_back(std::move(f));
    }
    d->declared = std::move(out);
    d->unbindFields();
}

void DataSet::appendRows(const DataSet& source, RowStatus status)
{
    d->checkActive();
    source.d->checkActive();
    checkBrowseMode();
    Private* s = source.d.get();
    // For each column here: the source's field of that name, if any.
    std::vector<int> map(std::size_t(d->rs->columnCount()), -1);
    for (int c = 0; c < d->rs->columnCount(); ++c)
        map[std::size_t(c)] = s->resolveField(d->rs->column(c).name);
    if (status == RowStatus::Deleted || status == RowStatus::Modified)
        status = RowStatus::Inserted;
    const int before = d->rs->rowCount();
    d->rs->reserveRows(before + int(s->view.size()));
    try {
        for (int p = 0; p < int(s->view.size()); ++p) {
            const RowRef src = s->refAt(p);
            if (!src.rs)
                continue;
            const int row = d->rs->appendRow(status);
            for (int c = 0; c < d->rs->columnCount(); ++c) {
                const int f = map[std::size_t(c)];
                if (f < 0)
                    continue;
                const FieldRt& sf = s->fields[std::size_t(f)];
                if (sf.def.kind == FieldKind::Data)
                    copyCell(*src.rs, src.row, sf.col, *d->rs, row, c);
                else
                    d->rs->setValue(row, c, s->valueRef(src, f));
            }
        }
    } catch (...) {
        // A value the column cannot take: none of the rows is added.
        for (int r = d->rs->rowCount() - 1; r >= before; --r)
            d->rs->removeRow(r);
        throw;
    }
    d->invalidateKeys();
    ++d->calcGen;
    d->rebuildView(true);
    if (d->cur < 0 && !d->view.empty())
        d->cur = 0;
    d->eofFlag = d->view.empty();
    d->notify(NotifyReset, -1);
    d->notify(NotifyCurrent, d->cur);
    d->notifyOthers();
}

void DataSet::loadFrom(const DataSet& source)
{
    copyStructure(source);
    createDataSet();
    appendRows(source, RowStatus::Unchanged);
    first();
}

void DataSet::cloneCursor(const DataSet& source, bool keepSettings)
{
    source.d->checkActive();
    close();
    d->declared = source.d->declared;
    if (keepSettings) {
        d->filterText = source.d->filterText;
        d->filteredOn = source.d->filteredOn;
        d->sortText = source.d->sortText;
        d->indexFields = source.d->indexFields;
        d->indexName = source.d->indexName;
        d->indexes = source.d->indexes;
    }
    // The source's default fields carry labels and visibility the clone should show too.
    std::shared_ptr<RowsHub> hub = source.d->hub;
    if (d->beforeOpen)
        d->beforeOpen(*this);
    d->rs = hub->rs.get();
    try {
        d->bindFields();
        for (FieldRt& f : d->fields) {
            const int sf = source.d->resolveField(f.def.name);
            if (sf >= 0 && !f.declared) {
                f.def = source.d->fields[std::size_t(sf)].def;
                f.onChange = source.d->fields[std::size_t(sf)].onChange;
            }
        }
        d->state = DataSetState::Browse;
        if (d->filteredOn)
            d->compileFilter();
        d->compileOrder();
        d->cur = -1;
        d->rebuildView(false);
    } catch (...) {
        d->rs = nullptr;
        d->state = DataSetState::Inactive;
        d->unbindFields();
        throw;
    }
    d->joinHub(hub);
    if (d->afterOpen)
        d->afterOpen(*this);
}

// ---- Cursor

void DataSet::first()
{
    d->checkActive();
    checkBrowseMode();
    // Like the original, first and last scroll even when already there (forms reload on it).
    d->setCurrent(d->view.empty() ? -1 : 0);
    d->bofFlag = true;
    d->eofFlag = d->view.empty();
}

void DataSet::last()
{
    d->checkActive();
    checkBrowseMode();
    const int n = int(d->view.size());
    d->setCurrent(n - 1);
    d->eofFlag = true;
    d->bofFlag = n == 0;
}

void DataSet::next()
{
    moveBy(1);
}

void DataSet::prior()
{
    moveBy(-1);
}

void DataSet::moveBy(int distance)
{
    d->checkActive();
    checkBrowseMode();
    const int n = int(d->view.size());
    if (n == 0) {
        d->bofFlag = d->eofFlag = true;
        return;
    }
    const int target = std::clamp(d->cur + distance, 0, n - 1);
    const bool hitEnd = d->cur + distance > n - 1;
    const bool hitStart = d->cur + distance < 0;
    if (target != d->cur)
        d->setCurrent(target);
    d->eofFlag = hitEnd;
    d->bofFlag = hitStart;
}

bool DataSet::eof() const
{
    return !isActive() || d->eofFlag;
}

bool DataSet::bof() const
{
    return !isActive() || d->bofFlag;
}

bool DataSet::isEmpty() const
{
    return !isActive() || d->view.empty();
}

int DataSet::recNo() const
{
    return isActive() ? d->cur : -1;
}

void DataSet::setRecNo(int recNo)
{
    d->checkActive();
    checkBrowseMode();
    const int n = int(d->view.size());
    if (n == 0)
        return;
    const int target = std::clamp(recNo, 0, n - 1);
    if (target != d->cur)
        d->setCurrent(target);
    d->bofFlag = d->eofFlag = false;
}

int DataSet::recordCount() const
{
    return isActive() ? int(d->view.size()) : 0;
}

Bookmark DataSet::bookmark() const
{
    Bookmark b;
    if (!isActive() || d->cur < 0)
        return b;
    const int phys = d->view[std::size_t(d->cur)];
    if (phys < 0)
        return b;
    b.rowId = d->rs->rowId(phys);
    b.valid = true;
    return b;
}

Bookmark DataSet::bookmarkAt(int recNo) const
{
    Bookmark b;
    if (!isActive() || recNo < 0 || recNo >= int(d->view.size()))
        return b;
    const int phys = d->view[std::size_t(recNo)];
    if (phys < 0)
        return b;
    b.rowId = d->rs->rowId(phys);
    b.valid = true;
    return b;
}

int DataSet::recNoOf(const Bookmark& b) const
{
    if (!bookmarkValid(b))
        return -1;
    return d->posOf[std::size_t(d->rs->rowOfId(b.rowId))];
}

bool DataSet::bookmarkValid(const Bookmark& b) const
{
    if (!isActive() || !b.valid)
        return false;
    const int r = d->rs->rowOfId(b.rowId);
    return r >= 0 && r < int(d->posOf.size()) && d->posOf[std::size_t(r)] >= 0;
}

void DataSet::gotoBookmark(const Bookmark& b)
{
    d->checkActive();
    checkBrowseMode();
    if (!bookmarkValid(b))
        fail(QStringLiteral("Record not found"));
    d->setCurrent(d->posOf[std::size_t(d->rs->rowOfId(b.rowId))]);
    d->bofFlag = d->eofFlag = false;
}

void DataSet::disableControls()
{
    ++d->disableCount;
}

void DataSet::enableControls()
{
    if (d->disableCount == 0)
        return;
    if (--d->disableCount == 0 && d->notifyPending) {
        d->notifyPending = false;
        emit dataSetChanged();
        emit stateChanged(d->state);
        emit currentChanged(recNo());
    }
}

bool DataSet::controlsDisabled() const
{
    return d->disableCount > 0;
}

// ---- States and editing

DataSetState DataSet::state() const
{
    return d->state;
}

namespace {

void beginInsert(DataSet& q, DataSet::Private* d, bool atEnd)
{
    d->checkActive();
    q.checkBrowseMode();
    if (d->beforeInsert)
        d->beforeInsert(q);
    if (d->beforeScroll)
        d->beforeScroll(q);
    const int oldCur = d->cur;
    const bool oldBof = d->bofFlag, oldEof = d->eofFlag;
    const int at = atEnd || d->cur < 0 ? int(d->view.size()) : d->cur;
    d->startBuffer(-1);
    d->notify(NotifyAboutInsert, at);
    d->view.insert(d->view.begin() + at, -1);
    d->rebuildPos();
    d->cur = at;
    d->state = DataSetState::Insert;
    d->bofFlag = d->eofFlag = false;
    d->notify(NotifyInserted, at);
    try {
        if (d->onNewRecord)
            d->onNewRecord(q);
    } catch (...) {
        // A refused new row leaves the set as it was.
        d->notify(NotifyAboutRemove, at);
        d->view.erase(d->view.begin() + at);
        d->rebuildPos();
        d->notify(NotifyRemoved, at);
        d->clearBuffer();
        d->state = DataSetState::Browse;
        d->cur = oldCur;
        d->bofFlag = oldBof;
        d->eofFlag = oldEof;
        throw;
    }
    d->bufModified = false;
    d->notify(NotifyState, -1);
    d->notify(NotifyCurrent, at);
    if (d->afterInsert)
        d->afterInsert(q);
    if (d->afterScroll)
        d->afterScroll(q);
}

} // namespace

void DataSet::append()
{
    beginInsert(*this, d.get(), true);
}

void DataSet::insert()
{
    beginInsert(*this, d.get(), false);
}

void DataSet::edit()
{
    d->checkActive();
    if (d->state == DataSetState::Edit || d->state == DataSetState::Insert)
        return;
    if (d->view.empty()) {
        append();
        return;
    }
    if (d->beforeEdit)
        d->beforeEdit(*this);
    const int phys = d->view[std::size_t(d->cur)];
    d->startBuffer(phys);
    d->editRow = phys;
    d->state = DataSetState::Edit;
    d->notify(NotifyState, -1);
}

void DataSet::post()
{
    d->checkActive();
    if (d->state != DataSetState::Edit && d->state != DataSetState::Insert)
        return;
    if (d->beforePost)
        d->beforePost(*this);
    for (const FieldRt& f : d->fields) {
        if (f.def.kind == FieldKind::Data && f.def.required && d->buf->isNull(0, f.col))
            fail(QStringLiteral("Field '%1' must have a value").arg(f.def.displayLabel.isEmpty() ? f.def.name : f.def.displayLabel));
    }
    RecordSet& rs = *d->rs;
    int phys;
    if (d->state == DataSetState::Insert) {
        phys = rs.appendRow(RowStatus::Inserted);
        try {
            for (int c = 0; c < rs.columnCount(); ++c)
                copyCell(*d->buf, 0, c, rs, phys, c);
        } catch (...) {
            rs.removeRow(phys);
            throw;
        }
        d->view[std::size_t(d->cur)] = phys;
        d->posOf.resize(std::size_t(rs.rowCount()), -1);
        d->posOf[std::size_t(phys)] = d->cur;
    } else {
        phys = d->editRow;
        if (d->bufModified) {
            bool changed = false;
            for (int c = 0; c < rs.columnCount() && !changed; ++c)
                changed = !sameCell(rs, phys, *d->buf, 0, c);
            if (changed) {
                rs.markModified(phys);
                for (int c = 0; c < rs.columnCount(); ++c)
                    copyCell(*d->buf, 0, c, rs, phys, c);
            }
        }
    }
    CalcEntry& e = d->calc[rs.rowId(phys)];
    e.values = d->bufCalc;
    e.gen = 0;
    for (auto& k : d->keyIndexes)
        k->updateRow(rs, phys);
    ++d->calcGen;
    d->clearBuffer();
    d->state = DataSetState::Browse;
    d->notify(NotifyState, -1);
    d->placeRow(d->cur);
    d->notifyOthers();
    if (d->afterPost)
        d->afterPost(*this);
}

void DataSet::cancel()
{
    d->checkActive();
    if (d->state != DataSetState::Edit && d->state != DataSetState::Insert)
        return;
    if (d->beforeCancel)
        d->beforeCancel(*this);
    const bool inserting = d->state == DataSetState::Insert;
    d->clearBuffer();
    d->state = DataSetState::Browse;
    if (inserting) {
        const int at = d->cur;
        d->notify(NotifyAboutRemove, at);
        d->view.erase(d->view.begin() + at);
        d->rebuildPos();
        d->cur = d->view.empty() ? -1 : std::min(at, int(d->view.size()) - 1);
        d->eofFlag = d->view.empty();
        d->notify(NotifyRemoved, at);
        d->notify(NotifyCurrent, d->cur);
    } else {
        d->notify(NotifyRecord, d->cur);
    }
    d->notify(NotifyState, -1);
    if (d->afterCancel)
        d->afterCancel(*this);
}

void DataSet::deleteRecord()
{
    d->checkActive();
    if (d->state == DataSetState::Insert) {
        cancel();
        return;
    }
    if (d->view.empty())
        fail(QStringLiteral("Cannot perform this operation on an empty dataset"));
    checkBrowseMode();
    if (d->beforeDelete)
        d->beforeDelete(*this);
    if (d->beforeScroll)
        d->beforeScroll(*this);
    const int at = d->cur;
    const int phys = d->view[std::size_t(at)];
    RecordSet& rs = *d->rs;
    d->notify(NotifyAboutRemove, at);
    if (rs.status(phys) == RowStatus::Inserted) {
        // Never sent: the row simply goes.
        d->calc.erase(rs.rowId(phys));
        d->keepRowsBeforeRemoval();
        d->kept = false; // this cursor adjusts its own view below
        rs.removeRow(phys);
        d->view.erase(d->view.begin() + at);
        for (int& v : d->view) {
            if (v > phys)
                --v;
        }
        d->invalidateKeys();
    } else {
        rs.markDeleted(phys);
        d->view.erase(d->view.begin() + at);
    }
    d->rebuildPos();
    ++d->calcGen;
    d->cur = d->view.empty() ? -1 : std::min(at, int(d->view.size()) - 1);
    d->eofFlag = d->view.empty() || at >= int(d->view.size());
    d->bofFlag = d->view.empty();
    d->notify(NotifyRemoved, at);
    d->notify(NotifyCurrent, d->cur);
    d->notifyOthers();
    if (d->afterDelete)
        d->afterDelete(*this);
    if (d->afterScroll)
        d->afterScroll(*this);
}

void DataSet::checkBrowseMode()
{
    if (!isActive())
        return;
    if (d->state == DataSetState::Edit || d->state == DataSetState::Insert) {
        if (d->bufModified)
            post();
        else
            cancel();
    }
}

bool DataSet::modified() const
{
    return (d->state == DataSetState::Edit || d->state == DataSetState::Insert) && d->bufModified;
}

RowStatus DataSet::rowStatus() const
{
    if (!isActive() || d->cur < 0)
        return RowStatus::Unchanged;
    const int phys = d->view[std::size_t(d->cur)];
    return phys < 0 ? RowStatus::Inserted : d->rs->status(phys);
}

// ---- Events

void DataSet::setBeforeOpen(Handler h) { d->beforeOpen = std::move(h); }
void DataSet::setAfterOpen(Handler h) { d->afterOpen = std::move(h); }
void DataSet::setBeforeClose(Handler h) { d->beforeClose = std::move(h); }
void DataSet::setBeforePost(Handler h) { d->beforePost = std::move(h); }
void DataSet::setAfterPost(Handler h) { d->afterPost = std::move(h); }
void DataSet::setBeforeEdit(Handler h) { d->beforeEdit = std::move(h); }
void DataSet::setBeforeInsert(Handler h) { d->beforeInsert = std::move(h); }
void DataSet::setAfterInsert(Handler h) { d->afterInsert = std::move(h); }
void DataSet::setBeforeCancel(Handler h) { d->beforeCancel = std::move(h); }
void DataSet::setAfterCancel(Handler h) { d->afterCancel = std::move(h); }
void DataSet::setBeforeDelete(Handler h) { d->beforeDelete = std::move(h); }
void DataSet::setAfterDelete(Handler h) { d->afterDelete = std::move(h); }
void DataSet::setBeforeScroll(Handler h) { d->beforeScroll = std::move(h); }
void DataSet::setAfterScroll(Handler h) { d->afterScroll = std::move(h); }
void DataSet::setOnNewRecord(Handler h) { d->onNewRecord = std::move(h); }

void DataSet::setOnCalcFields(Handler h)
{
    d->onCalcFields = std::move(h);
    ++d->calcGen;
    if (isActive())
        d->notify(NotifyReset, -1);
}

void DataSet::setOnFilterRecord(FilterHandler h)
{
    d->onFilterRecord = std::move(h);
    if (isActive() && d->filteredOn)
        refresh();
}

// ---- Filter and order

void DataSet::setFilter(const QString& text)
{
    if (text == d->filterText)
        return;
    if (isActive() && d->filteredOn) {
        checkBrowseMode();
        const QString old = d->filterText;
        d->filterText = text;
        try {
            d->compileFilter();
        } catch (...) {
            d->filterText = old;
            d->compileFilter();
            throw;
        }
        refresh();
        // A new filter starts at its first row, as the forms read it ("its row gives ...").
        first();
        return;
    }
    d->filterText = text;
}

QString DataSet::filter() const
{
    return d->filterText;
}

void DataSet::setFiltered(bool on)
{
    if (on == d->filteredOn)
        return;
    if (isActive()) {
        checkBrowseMode();
        if (on)
            d->compileFilter();
    }
    d->filteredOn = on;
    if (isActive()) {
        refresh();
        first();
    }
}

bool DataSet::filtered() const
{
    return d->filteredOn;
}

void DataSet::refresh()
{
    if (!isActive())
        return;
    checkBrowseMode();
    ++d->calcGen;
    d->invalidateKeys();
    d->rebuildView(true);
    d->bofFlag = d->view.empty();
    d->eofFlag = d->view.empty();
    d->notify(NotifyReset, -1);
    d->notify(NotifyCurrent, d->cur);
}

namespace {

// Only one order is active at a time: the sort text, the index fields or a named index. A refused
// order puts the previous one back.
void applyOrder(DataSet& q, DataSet::Private* d, const QString& sortText, const QString& indexFields,
                const QString& indexName)
{
    const QString os = d->sortText, oi = d->indexFields, on = d->indexName;
    const auto set = [&](const QString& st, const QString& fi, const QString& na) {
        d->sortText = st;
        d->indexFields = fi;
        d->indexName = na;
    };
    if (!q.isActive()) {
        set(sortText, indexFields, indexName);
        return;
    }
    q.checkBrowseMode();
    set(sortText, indexFields, indexName);
    try {
        d->compileOrder();
    } catch (...) {
        set(os, oi, on);
        d->compileOrder();
        throw;
    }
    q.refresh();
}

} // namespace

void DataSet::setSort(const QString& sort)
{
    applyOrder(*this, d.get(), sort, {}, {});
}

QString DataSet::sort() const
{
    return d->sortText;
}

void DataSet::setIndexFieldNames(const QString& fields)
{
    applyOrder(*this, d.get(), {}, fields.trimmed(), {});
}

QString DataSet::indexFieldNames() const
{
    return d->indexFields;
}

void DataSet::addIndex(const QString& name, const QString& fields, const QString& descFields)
{
    if (hasIndex(name))
        fail(QStringLiteral("Duplicate index name '%1'").arg(name));
    d->indexes.push_back({name, fields, descFields});
}

bool DataSet::hasIndex(const QString& name) const
{
    return std::any_of(d->indexes.begin(), d->indexes.end(), [&](const IndexDef& i) { return i.name.compare(name, Qt::CaseInsensitive) == 0; });
}

void DataSet::deleteIndex(const QString& name)
{
    const auto it = std::find_if(d->indexes.begin(), d->indexes.end(), [&](const IndexDef& i) { return i.name.compare(name, Qt::CaseInsensitive) == 0; });
    if (it == d->indexes.end())
        fail(QStringLiteral("Index '%1' not found").arg(name));
    if (!d->indexName.isEmpty() && d->indexName.compare(name, Qt::CaseInsensitive) == 0)
        applyOrder(*this, d.get(), {}, {}, {});
    d->indexes.erase(std::find_if(d->indexes.begin(), d->indexes.end(), [&](const IndexDef& i) { return i.name.compare(name, Qt::CaseInsensitive) == 0; }));
}

void DataSet::setIndexName(const QString& name)
{
    if (!name.isEmpty() && !hasIndex(name))
        fail(QStringLiteral("Index '%1' not found").arg(name));
    applyOrder(*this, d.get(), {}, {}, name);
}

QString DataSet::indexName() const
{
    return d->indexName;
}

// ---- Search

namespace {

// The values as one row of a record set with the key fields' column types.
bool makeKeys(DataSet::Private* d, const std::vector<int>& fieldIdx, const QVariantList& values, RecordSet& keys)
{
    std::vector<ColumnInfo> cols;
    for (int f : fieldIdx) {
        const FieldRt& rt = d->fields[std::size_t(f)];
        ColumnInfo c;
        if (rt.def.kind == FieldKind::Data) {
            c = d->rs->column(rt.col);
        } else {
            c.name = rt.def.name;
            c.type = rt.def.type;
        }
        cols.push_back(c);
    }
    keys = RecordSet(cols);
    keys.appendRow();
    for (size_t i = 0; i < fieldIdx.size(); ++i) {
        try {
            const QVariant& v = values[qsizetype(i)];
            const FieldType t = cols[i].type;
            // A partial text key keeps its blanks; other texts convert as the column would.
            if (isTextLike(t) && !v.isNull())
                keys.setUtf8(0, int(i), v.toString().toStdString());
            else
                keys.setValue(0, int(i), v);
        } catch (const EConvertError&) {
            return false;
        }
    }
    return true;
}

} // namespace

bool DataSet::locate(const QString& keyFields, const QVariantList& values, LocateOptions options)
{
    d->checkActive();
    checkBrowseMode();
    const std::vector<int> fieldIdx = d->fieldList(keyFields);
    if (fieldIdx.empty() || qsizetype(fieldIdx.size()) != values.size())
        fail(QStringLiteral("Locate needs one value per key field"));
    RecordSet keys;
    if (!makeKeys(d.get(), fieldIdx, values, keys))
        return false;
    std::vector<int> keyCols(fieldIdx.size());
    std::iota(keyCols.begin(), keyCols.end(), 0);
    const int phys = d->findRow(fieldIdx, keys, keyCols, 0, options, true);
    if (phys < 0)
        return false;
    // A found row scrolls, also when it is the current one (forms reload their lines on it).
    d->setCurrent(d->posOf[std::size_t(phys)]);
    d->bofFlag = d->eofFlag = false;
    return true;
}

bool DataSet::locate(const QString& keyField, const QVariant& value, LocateOptions options)
{
    return locate(keyField, QVariantList{value}, options);
}

QVariant DataSet::lookup(const QString& keyFields, const QVariantList& values, const QString& resultField)
{
    d->checkActive();
    const std::vector<int> fieldIdx = d->fieldList(keyFields);
    if (fieldIdx.empty() || qsizetype(fieldIdx.size()) != values.size())
        fail(QStringLiteral("Lookup needs one value per key field"));
    const int res = d->resolveField(resultField);
    if (res < 0)
        fail(notFound(resultField));
    RecordSet keys;
    if (!makeKeys(d.get(), fieldIdx, values, keys))
        return QVariant();
    std::vector<int> keyCols(fieldIdx.size());
    std::iota(keyCols.begin(), keyCols.end(), 0);
    const int phys = d->findRow(fieldIdx, keys, keyCols, 0, LocateOption::CaseInsensitive, true);
    if (phys < 0)
        return QVariant();
    RowRef ref{d->rs, phys, phys, false};
    return d->valueRef(ref, res);
}

// ---- Aggregates

double DataSet::sum(QStringView fieldName)
{
    d->checkActive();
    const int f = fieldByName(fieldName).index();
    const FieldRt& rt = d->fields[std::size_t(f)];
    double total = 0;
    for (int p = 0; p < int(d->view.size()); ++p) {
        const RowRef ref = d->refAt(p);
        if (rt.def.kind == FieldKind::Data) {
            if (!ref.rs->isNull(ref.row, rt.col))
                total += ref.rs->doubleAt(ref.row, rt.col);
        } else {
            total += d->valueRef(ref, f).toDouble();
        }
    }
    return total;
}

int DataSet::count(QStringView fieldName)
{
    d->checkActive();
    const int f = fieldByName(fieldName).index();
    int n = 0;
    for (int p = 0; p < int(d->view.size()); ++p) {
        if (!d->isNullRef(d->refAt(p), f))
            ++n;
    }
    return n;
}

namespace {

QVariant extreme(DataSet& q, DataSet::Private* d, QStringView fieldName, int sign)
{
    d->checkActive();
    const int f = q.fieldByName(fieldName).index();
    QVariant best;
    for (int p = 0; p < int(d->view.size()); ++p) {
        const QVariant v = d->valueRef(d->refAt(p), f);
        if (v.isNull())
            continue;
        if (best.isNull() || compareVariants(v, best) * sign > 0)
            best = v;
    }
    return best;
}

} // namespace

QVariant DataSet::max(QStringView fieldName)
{
    return extreme(*this, d.get(), fieldName, 1);
}

QVariant DataSet::min(QStringView fieldName)
{
    return extreme(*this, d.get(), fieldName, -1);
}

// ---- Values at any row

QVariant DataSet::valueAt(int recNo, int fieldIndex)
{
    d->checkActive();
    return d->valueRef(d->refAt(recNo), fieldIndex);
}

QString DataSet::displayTextAt(int recNo, int fieldIndex)
{
    d->checkActive();
    return d->displayRef(d->refAt(recNo), fieldIndex);
}

bool DataSet::isNullAt(int recNo, int fieldIndex)
{
    d->checkActive();
    return d->isNullRef(d->refAt(recNo), fieldIndex);
}

// ---- Pending changes

bool DataSet::pendingChanges() const
{
    return isActive() && (d->rs->pendingChanges() || (d->state == DataSetState::Insert || (d->state == DataSetState::Edit && d->bufModified)));
}

int DataSet::pendingCount() const
{
    if (!isActive())
        return 0;
    int n = 0;
    for (int r = 0; r < d->rs->rowCount(); ++r)
        n += d->rs->status(r) != RowStatus::Unchanged;
    return n;
}

void DataSet::acceptChanges()
{
    d->checkActive();
    checkBrowseMode();
    d->keepRowsBeforeRemoval();
    d->rs->acceptChanges();
    d->invalidateKeys();
    ++d->calcGen;
    d->rebuildView(true);
    d->notify(NotifyReset, -1);
    d->notify(NotifyCurrent, d->cur);
    d->notifyOthers();
}

void DataSet::acceptChanges(const std::vector<Bookmark>& rows)
{
    d->checkActive();
    checkBrowseMode();
    std::vector<int> phys;
    for (const Bookmark& b : rows) {
        if (!b.valid)
            continue;
        const int r = d->rs->rowOfId(b.rowId);
        if (r >= 0)
            phys.push_back(r);
    }
    d->keepRowsBeforeRemoval();
    d->rs->acceptChanges(phys);
    d->invalidateKeys();
    ++d->calcGen;
    d->rebuildView(true);
    d->notify(NotifyReset, -1);
    d->notify(NotifyCurrent, d->cur);
    d->notifyOthers();
}

void DataSet::cancelChanges()
{
    d->checkActive();
    cancel();
    d->keepRowsBeforeRemoval();
    d->rs->cancelChanges();
    d->invalidateKeys();
    ++d->calcGen;
    d->rebuildView(true);
    d->eofFlag = d->view.empty();
    d->notify(NotifyReset, -1);
    d->notify(NotifyCurrent, d->cur);
    d->notifyOthers();
}

RecordSet DataSet::changePacket() const
{
    d->checkActive();
    return d->rs->pendingRows();
}

} // namespace kv
