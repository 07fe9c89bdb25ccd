#include <algorithm>
#include <cmath>

#include "kv/data/DataSet.h"
#include "kv/data/DateTimeText.h"
#include "kv/data/DisplayFormat.h"
#include "kv/data/TextCompare.h"
#include "kv/rtlcore/Exceptions.h"

#include "DataSet_p.h"
#include "RecordSet_p.h"
#include "TextKey_p.h"

// Fields of a data set: binding, names, lookups, calculated values, the reads and writes of a row,
// the field definitions and the aggregates over the shown rows.

namespace kv {

namespace {

bool isNumeric(FieldType t) { return isNumericType(t) || t == FieldType::Boolean; }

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
        out = v.typeId() == QMetaType::QString ? QVariant(v.toString().trimmed().toDouble(&ok))
                                               : QVariant(v.toDouble(&ok));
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

} // namespace

// ======================================================================== Private: fields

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
    const bool persistent =
        std::any_of(declared.begin(), declared.end(), [](const FieldRt& f) { return f.def.kind == FieldKind::Data; });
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
            if (std::any_of(declared.begin(), declared.end(),
                            [&](const FieldRt& f) { return f.def.name.compare(ci.name, Qt::CaseInsensitive) == 0; }))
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
                fail(QStringLiteral("Lookup key field '%1' of field '%2' is not a data field")
                         .arg(ld->fields[std::size_t(k)].def.name, f.def.name));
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
        case 'y':
            out += n >= 3 ? QStringLiteral("yyyy") : QStringLiteral("yy");
            afterHour = false;
            break;
        case 'm':
            if (afterHour)
                out += n >= 2 ? QStringLiteral("mm") : QStringLiteral("m");
            else
                out += QString(qMin<qsizetype>(n, 4), u'M');
            afterHour = false;
            break;
        case 'd':
            out += QString(qMin<qsizetype>(n, 4), u'd');
            afterHour = false;
            break;
        case 'h':
            out += n >= 2 ? QStringLiteral("HH") : QStringLiteral("H");
            afterHour = true;
            break;
        case 'n':
            out += n >= 2 ? QStringLiteral("mm") : QStringLiteral("m");
            afterHour = false;
            break;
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

void DataSet::Private::writeField(int field, const std::function<void(RecordSet&, int, int)>& writeData,
                                  const QVariant& calcValue)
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
        if (f.def.kind == FieldKind::Lookup && f.def.lookupEditable && !f.def.readOnly) {
            writeLookupKeys(field, calcValue);
            if (f.onChange)
                f.onChange(Field(q, field));
            return;
        }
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

void DataSet::Private::writeLookupKeys(int field, const QVariant& value)
{
    const FieldRt& f = fields[std::size_t(field)];
    DataSet* l = f.def.lookupDataSet;
    const std::vector<int> keys = fieldList(f.def.keyFields);
    const QStringList lookupKeys = f.def.lookupKeyFields.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (qsizetype(keys.size()) != lookupKeys.size())
        fail(QStringLiteral("Field '%1': key fields and lookup key fields differ in number").arg(f.def.name));
    const QString text = value.isNull() ? QString() : value.toString().trimmed();
    QVariantList found;
    if (!text.isEmpty()) {
        if (!l || !l->isActive())
            fail(QStringLiteral("Field '%1': its lookup data set is not open").arg(f.def.name));
        for (const QString& k : lookupKeys) {
            const QVariant v = l->lookup(f.def.lookupResultField, {text}, k.trimmed());
            if (v.isNull())
                fail(QStringLiteral("'%1' is not a value of field '%2'")
                         .arg(text, f.def.displayLabel.isEmpty() ? f.def.name : f.def.displayLabel));
            found.append(v);
        }
    }
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const QVariant v = found.isEmpty() ? QVariant() : found.at(qsizetype(i));
        writeField(
            keys[i], [&](RecordSet& rs, int row, int col) { rs.setValue(row, col, v); }, v);
    }
}

// ======================================================================== DataSet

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
    if (def.kind == FieldKind::Lookup) {
        // The lookup set tells this one when it goes, whether this one was ever opened or not.
        auto& users = def.lookupDataSet->d->lookupUsers;
        if (std::find(users.begin(), users.end(), d.get()) == users.end())
            users.push_back(d.get());
    }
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

Field DataSet::addLookupField(const QString& name, FieldType type, int size, DataSet* lookupDataSet,
                              const QString& keyFields, const QString& lookupKeyFields,
                              const QString& lookupResultField, const QString& label)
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
    // The sets its lookups read forget it, so that none reaches it after it is gone.
    for (const FieldRt& f : d->declared) {
        if (DataSet* l = f.def.lookupDataSet) {
            auto& users = l->d->lookupUsers;
            users.erase(std::remove(users.begin(), users.end(), d.get()), users.end());
        }
    }
    d->declared.clear();
    d->unbindFields();
}

bool DataSet::hasFieldDefs() const { return !d->declared.empty(); }

std::vector<FieldDef> DataSet::fieldDefs() const
{
    std::vector<FieldDef> out;
    for (const FieldRt& f : d->declared)
        out.push_back(f.def);
    return out;
}

int DataSet::fieldCount() const { return int(d->fields.size()); }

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

// ---- Aggregates

double DataSet::sum(QStringView fieldName)
{
    d->checkActive();
    const int f = fieldByName(fieldName).index();
    const FieldRt& rt = d->fields[std::size_t(f)];
    double total = 0;
    const int n = int(d->view.size());
    if (rt.def.kind != FieldKind::Data) {
        for (int p = 0; p < n; ++p)
            total += d->valueRef(d->refAt(p), f).toDouble();
        return total;
    }
    // Runs of stored rows are read straight from the column; the row being edited from its buffer.
    const auto stored = [&](int p) {
        const int phys = d->view[std::size_t(p)];
        return phys >= 0 && !(d->state == DataSetState::Edit && phys == d->editRow);
    };
    for (int p = 0; p < n;) {
        int q = p;
        while (q < n && stored(q))
            ++q;
        total = RecordSetAccess::addColumnValues(*d->rs, rt.col, d->view.data() + p, std::size_t(q - p), total);
        if (q < n) {
            const RowRef ref = d->refAt(q);
            if (ref.rs && !ref.rs->isNull(ref.row, rt.col))
                total += ref.rs->doubleAt(ref.row, rt.col);
            ++q;
        }
        p = q;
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

QVariant DataSet::max(QStringView fieldName) { return extreme(*this, d.get(), fieldName, 1); }

QVariant DataSet::min(QStringView fieldName) { return extreme(*this, d.get(), fieldName, -1); }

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

} // namespace kv
