/*
 * Turns the rows of a SQLite statement, or a ready record set, into the encoded record set stream
 * sent to the client. statementColumns settles each column's type from its declaration or a hint;
 * statementRowsTyped finds the types still missing from the values, then writes every row through
 * putValue. Only the first result is kept, as the answered flag makes later ones return at once.
 * With a part sender, earlier parts leave while the statement steps and stream() holds just the
 * last one.
 */
#include "kv/appcore/RecordSetAnswer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <unordered_map>

#include <sqlite3.h>

#include "kv/data/DateTimeText.h"
#include "kv/data/RecordSetStream.h"
#include "kv/data/SqlTypes.h"
#include "kv/rtlcore/Exceptions.h"

namespace appsrv {

namespace {

// The type of a column no declaration types, from its first non-NULL value.
kv::FieldType typeOfValue(sqlite3_value* v)
{
    // NULL would fall under String here, so the caller passes only non-NULL values.
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: return kv::FieldType::Int64;
    case SQLITE_FLOAT: return kv::FieldType::Float;
    case SQLITE_BLOB: return kv::FieldType::Blob;
    default: return kv::FieldType::String;
    }
}

// A cell of the statement's current row (sqlite3_column_value: one API call a cell, where each
// sqlite3_column_* call would enter the statement again; the connection has no mutex, so its values
// are read as safely), or a value held back from an earlier row.
struct ValueCell {
    // Borrowed, never freed here: a value of the current row is good only until the next step, a
    // held one until its holder frees it.
    sqlite3_value* v;
    int type() const { return sqlite3_value_type(v); }
    const char* textOrNull() const { return reinterpret_cast<const char*>(sqlite3_value_text(v)); }
    size_t bytes() const { return size_t(sqlite3_value_bytes(v)); }
    qint64 int64() const { return sqlite3_value_int64(v); }
    double real() const { return sqlite3_value_double(v); }
    std::string_view text() const
    {
        // The text is fetched before its length, because fetching may convert the value to UTF-8
        // and so change the byte count.
        const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
        return {p ? p : "", size_t(sqlite3_value_bytes(v))};
    }
    std::string_view blob() const
    {
        // SQLite gives a null pointer for an empty blob, hence the empty string with length 0.
        const auto* p = static_cast<const char*>(sqlite3_value_blob(v));
        return {p ? p : "", size_t(sqlite3_value_bytes(v))};
    }
};

// Writes a non-NULL value into an integer or boolean column, whatever its storage. Fractions round
// to the nearest integer, halves away from zero: 2.5 gives 3. For a boolean any number but zero is
// true, so 0.4 is true and is not rounded first.
template <typename Cell>
void putInteger(kv::RecordSetWriter& w, kv::FieldType type, const Cell& c, int storage)
{
    const bool boolean = type == kv::FieldType::Boolean;
    if (storage == SQLITE_INTEGER) {
        const qint64 i = c.int64();
        w.putInt64(boolean ? (i != 0) : i);
        return;
    }
    if (storage == SQLITE_FLOAT) {
        const double f = c.real();
        w.putInt64(boolean ? (f != 0) : qint64(std::llround(f)));
        return;
    }
    // Text is trimmed and read as an integer, then as a fraction: " 12 " gives 12, "12.6" gives 13
    // and "abc" NULL. A boolean accepts just 1, 0, true and false, the words in any case.
    const std::string_view sv = c.text();
    const QByteArray text = QByteArray(sv.data(), qsizetype(sv.size())).trimmed();
    if (boolean) {
        if (text == "1" || text.compare("true", Qt::CaseInsensitive) == 0)
            w.putInt64(1);
        else if (text == "0" || text.compare("false", Qt::CaseInsensitive) == 0)
            w.putInt64(0);
        else
            w.putNull();
        return;
    }
    bool ok = false;
    const qint64 i = text.toLongLong(&ok);
    if (ok) {
        w.putInt64(i);
        return;
    }
    const double f = text.toDouble(&ok);
    if (ok)
        w.putInt64(qint64(std::llround(f)));
    else
        w.putNull();
}

// Pow10[k] is 10 to the power k; 18 is the highest power a qint64 holds.
constexpr qint64 Pow10[19] = {1,
                              10,
                              100,
                              1000,
                              10000,
                              100000,
                              1000000,
                              10000000,
                              100000000,
                              1000000000,
                              10000000000,
                              100000000000,
                              1000000000000,
                              10000000000000,
                              100000000000000,
                              1000000000000000,
                              10000000000000000,
                              100000000000000000,
                              1000000000000000000};

// scale: the column's decimal places (Currency 4), 0 to 18.
template <typename Cell>
void putValue(kv::RecordSetWriter& w, kv::FieldType type, int scale, const Cell& c)
{
    // The storage is not looked at: SQLite turns a number into text when its text is asked for.
    if (type == kv::FieldType::String || type == kv::FieldType::WideString || type == kv::FieldType::Memo) {
        // Most cells of an answer are text: one call less per cell (NULL gives no pointer).
        const char* p = c.textOrNull();
        if (p)
            w.putUtf8({p, c.bytes()});
        else
            w.putNull();
        return;
    }
    const int storage = c.type();
    if (storage == SQLITE_NULL) {
        w.putNull();
        return;
    }
    switch (type) {
    case kv::FieldType::Int16:
    case kv::FieldType::Int32:
    case kv::FieldType::Int64:
    case kv::FieldType::Boolean: putInteger(w, type, c, storage); return;
    case kv::FieldType::Float: w.putDouble(c.real()); return;
    case kv::FieldType::Decimal:
    case kv::FieldType::Currency:
        // Whole numbers are scaled without a detour through double: at scale 4, 12 becomes 120000.
        // The bound is then 10^14, which keeps the product below 10^18 and within qint64; larger
        // values take the path for fractions.
        if (storage == SQLITE_INTEGER) {
            const qint64 v = c.int64();
            if (std::abs(v) < Pow10[18 - scale]) {
                w.putInt64(v * Pow10[scale]);
                return;
            }
        }
        // A fraction is scaled by the writer as the record set scales it (2.675 at 2 places is 2.68);
        // values beyond the scaled range keep the nearest integer instead of failing the answer.
        if (const double f = c.real(); std::isfinite(f) && std::abs(f) * double(Pow10[scale]) < 9.2e18)
            w.putDouble(f);
        else
            w.putInt64(qint64(std::llround(c.real() * double(Pow10[scale]))));
        return;
    case kv::FieldType::DateTime:
        // 2440587.5 is the Julian day of 1970-01-01 00:00, and a day has 86400000 ms: 2440588.5
        // gives 86400000. Text that cannot be read as a date becomes NULL instead of failing the
        // answer.
        if (storage == SQLITE_INTEGER || storage == SQLITE_FLOAT) {
            // A number is a Julian day, as SQLite's date functions read it.
            w.putInt64(qint64(std::llround((c.real() - 2440587.5) * 86400000.0)));
        } else if (auto ms = kv::parseDateTimeText(c.text())) {
            w.putInt64(*ms);
        } else {
            w.putNull();
        }
        return;
    case kv::FieldType::Blob: w.putUtf8(c.blob()); return;
    default: break;
    }
    // A type without a case above still gets its cell, as each row needs one value per column.
    w.putNull();
}

// The type a declared column type gives, or none: read once per text on each thread (the schema has
// a few dozen), where every answer names the same ones again.
struct DeclaredType {
    kv::FieldType type;
    int size;
    int precision;
    int scale;
};

// decl must not be null. Declarations that give no type are remembered as well, so they too are
// parsed only once.
std::optional<DeclaredType> declaredType(const char* decl)
{
    constexpr std::size_t MaxRemembered = 512;
    // One map per thread, so no lock is needed.
    thread_local std::unordered_map<std::string, std::optional<DeclaredType>> known;
    std::string key(decl);
    if (auto it = known.find(key); it != known.end())
        return it->second;
    kv::ColumnInfo c;
    std::optional<DeclaredType> t;
    if (kv::typeFromSqlDeclared(QString::fromUtf8(decl), &c))
        t = DeclaredType{c.type, c.size, c.precision, c.scale};
    // Bounds the memory if statements keep bringing new declarations: the map is emptied as a
    // whole and fills again with those in use.
    if (known.size() >= MaxRemembered)
        known.clear();
    known.emplace(std::move(key), t);
    return t;
}

} // namespace

// A declared type wins over a hint. Columns that have neither are listed by index in undetermined,
// and the caller must give them a type before writing rows.
std::vector<kv::ColumnInfo> statementColumns(sqlite3_stmt* stmt, const tsql::TypeHints& hints,
                                             std::vector<int>* undetermined)
{
    sqlite3* db = sqlite3_db_handle(stmt);
    const int n = sqlite3_column_count(stmt);
    std::vector<kv::ColumnInfo> cols(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        kv::ColumnInfo& c = cols[size_t(i)];
        c.name = QString::fromUtf8(sqlite3_column_name(stmt, i));
        // Both names are null for an expression such as a+1, which therefore gets no base column,
        // key or null information.
        const char* table = sqlite3_column_table_name(stmt, i);
        const char* origin = sqlite3_column_origin_name(stmt, i);
        if (table && origin) {
            c.baseTable = QString::fromUtf8(table);
            c.baseColumn = QString::fromUtf8(origin);
            // The integer row key of a table without a natural key travels hidden.
            c.visible = c.baseColumn.compare(QLatin1String("RowKey"), Qt::CaseInsensitive) != 0;
            int notNull = 0, primaryKey = 0;
            if (sqlite3_table_column_metadata(db, sqlite3_column_database_name(stmt, i), table, origin, nullptr,
                                              nullptr, &notNull, &primaryKey, nullptr)
                == SQLITE_OK) {
                c.key = primaryKey != 0;
                c.nullable = notNull == 0;
            }
        }
        // SQLite reports a declaration only for a column taken straight from a table; an
        // unrecognised one falls through to the hint.
        if (const char* decl = sqlite3_column_decltype(stmt, i)) {
            if (const std::optional<DeclaredType> t = declaredType(decl)) {
                c.type = t->type;
                c.size = t->size;
                c.precision = t->precision;
                c.scale = t->scale;
                continue;
            }
        }
        // The hints may be fewer than the columns, or empty.
        if (size_t(i) < hints.size() && hints[size_t(i)]) {
            const tsql::TypeHint& h = *hints[size_t(i)];
            c.type = h.type;
            c.size = h.size;
            c.precision = h.precision;
            c.scale = c.type == kv::FieldType::Currency ? 4 : h.scale;
            continue;
        }
        if (undetermined)
            undetermined->push_back(i);
    }
    return cols;
}

struct RecordSetAnswer::Private {
    bool answered = false;
    int rows = 0;
    QByteArray stream;
    PartSender sendPart;
    std::optional<kv::RecordSetWriter> writer;

    // 256 rows fill 32 whole bytes of a bitmap, so a part can end only at a multiple of 256, and
    // only once enough value bytes have gathered. The check comes before a row begins, so a part
    // is sent only when another row follows and the last part is never left without rows by it.
    void beginRow(const std::vector<kv::ColumnInfo>& cols)
    {
        // Whole bytes of the null bitmaps in every part, so parts join without shifting bits.
        if (sendPart && writer->rowCount() % 256 == 0 && writer->rowCount() > 0 && writer->valueBytes() >= PartBytes) {
            sendPart(writer->finishPart());
        }
        writer->beginRow();
    }
};

RecordSetAnswer::RecordSetAnswer(PartSender sendPart) : d(std::make_unique<Private>())
{
    d->sendPart = std::move(sendPart);
}
RecordSetAnswer::~RecordSetAnswer() = default;

void RecordSetAnswer::statementRows(sqlite3_stmt* stmt, const std::vector<std::optional<kv::FieldType>>& hints)
{
    tsql::TypeHints typed;
    typed.reserve(hints.size());
    for (const auto& h : hints)
        typed.push_back(h ? std::optional<tsql::TypeHint>(*h) : std::nullopt);
    statementRowsTyped(stmt, typed);
}

void RecordSetAnswer::statementRowsTyped(sqlite3_stmt* stmt, const tsql::TypeHints& hints)
{
    if (d->answered)
        return;
    std::vector<int> open;
    std::vector<kv::ColumnInfo> cols = statementColumns(stmt, hints, &open);
    const int n = int(cols.size());
    auto stepError = [&] { throw kv::EDatabaseError(QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(stmt)))); };

    // Rows are held back only while some column still waits for its first non-NULL value.
    std::vector<std::vector<sqlite3_value*>> held;
    // Frees the copied values on every way out, including the exceptions thrown below.
    struct Free {
        std::vector<std::vector<sqlite3_value*>>& rows;
        ~Free()
        {
            for (auto& r : rows)
                for (auto* v : r)
                    sqlite3_value_free(v);
        }
    } freeHeld{held};

    // Starts as SQLITE_ROW so that, with no open column, the first loop takes no step and the
    // second one fetches the first row.
    int rc = SQLITE_ROW;
    // The test of open comes first: once the last column is typed no further step is taken and rc
    // stays SQLITE_ROW, so the second loop goes on with the next row and none is lost.
    while (!open.empty() && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        auto& row = held.emplace_back(size_t(n), nullptr);
        for (int i = 0; i < n; ++i) {
            // A column's value lasts only until the next step, so it is copied. SQL NULL also
            // yields a value object; a null pointer means the copy failed.
            row[size_t(i)] = sqlite3_value_dup(sqlite3_column_value(stmt, i));
            if (!row[size_t(i)])
                throw kv::EDatabaseError(QStringLiteral("Out of memory"));
        }
        for (auto it = open.begin(); it != open.end();) {
            sqlite3_value* v = row[size_t(*it)];
            if (sqlite3_value_type(v) != SQLITE_NULL) {
                // The first non-NULL value decides for the whole column: after NULL, NULL, 7 three
                // rows are held and the type is Int64. A later 2.5 in that column is written as 3.
                cols[size_t(*it)].type = typeOfValue(v);
                it = open.erase(it);
            } else {
                ++it;
            }
        }
    }
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        stepError();
    // This also covers an answer without rows, whose untyped columns become String.
    for (int i : open)
        cols[size_t(i)].type = kv::FieldType::String; // NULL throughout

    std::vector<kv::FieldType> types;
    std::vector<int> scales;
    types.reserve(size_t(n));
    for (auto& c : cols) {
        if (c.type == kv::FieldType::Currency)
            c.scale = 4;
        // Keeps the indexes Pow10[scale] and Pow10[18 - scale] inside the table.
        c.scale = std::clamp(c.scale, 0, 18);
        types.push_back(c.type);
        scales.push_back(c.scale);
    }

    // The writer is made only now because it takes the columns with their final types and scales.
    // Held rows go first, which keeps the statement's order.
    d->writer.emplace(cols);
    for (const auto& row : held) {
        d->beginRow(cols);
        for (int i = 0; i < n; ++i)
            putValue(*d->writer, types[size_t(i)], scales[size_t(i)], ValueCell{row[size_t(i)]});
        d->writer->endRow();
        ++d->rows;
    }
    // After SQLITE_DONE the statement must not be stepped again: SQLite would start it anew and
    // repeat its rows.
    if (rc == SQLITE_ROW) {
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            d->beginRow(cols);
            for (int i = 0; i < n; ++i)
                putValue(*d->writer, types[size_t(i)], scales[size_t(i)], ValueCell{sqlite3_column_value(stmt, i)});
            d->writer->endRow();
            ++d->rows;
        }
        if (rc != SQLITE_DONE)
            stepError();
    }
    d->stream = d->writer->finish();
    d->writer.reset();
    // Set last, so a statement that failed while stepping does not count as an answer.
    d->answered = true;
}

// The set is encoded as one stream; it does not go through the part sender.
void RecordSetAnswer::recordSetRows(const kv::RecordSet& rs)
{
    if (d->answered)
        return;
    d->stream = kv::encodeRecordSet(rs);
    d->rows = rs.rowCount();
    d->answered = true;
}

bool RecordSetAnswer::hasAnswer() const { return d->answered; }
int RecordSetAnswer::rowCount() const { return d->rows; }

QByteArray RecordSetAnswer::stream() const
{
    if (d->answered)
        return d->stream;
    // Without an answer the client still gets a well-formed record set, with no columns and no
    // rows.
    kv::RecordSetWriter w({});
    return w.finish();
}

} // namespace appsrv
