#include "kv/data/RecordSetStream.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <memory>

#include <QFile>
#include <QSaveFile>

#include "kv/rtlcore/Exceptions.h"
#include "RecordSet_p.h"

// Layout (little-endian):
//   header   "KVRS", u16 version, u16 flags, u64 total length, u32 columns, u32 rows, u32 originals
//   schema   per column: u8 type, u8 flags (visible, key, nullable), u16 precision, u16 scale, i32 size,
//            then name, display label, base table, base column (u32 length + UTF-8 each)
//   rows     u8 status per row, then one block per column
//   originals u32 row index per kept original (increasing), then one block per column over those rows
//   trailer  u64 checksum of everything before it
// A column block is u8 hasNulls, the null bitmap (bit set = NULL) when hasNulls, then the values:
// fixed-width little-endian values for every row, or for text u32 lengths for every row and the bytes.
// Column blocks let both sides copy whole columns instead of walking cells.

static_assert(std::endian::native == std::endian::little, "the stream is written in native little-endian order");

namespace kv {

namespace {

constexpr char Magic[4] = {'K', 'V', 'R', 'S'};
constexpr std::uint16_t Version = 1;
constexpr std::size_t HeaderSize = 4 + 2 + 2 + 8 + 4 + 4 + 4;
constexpr std::size_t TrailerSize = 8;
constexpr std::size_t LengthOffset = 8;
constexpr std::uint16_t FlagChangePacket = 1;
constexpr int FieldTypeCount = int(FieldType::Memo) + 1;

// xxHash64: fast enough that checking costs little next to copying the bytes.
constexpr std::uint64_t P1 = 11400714785074694791ULL;
constexpr std::uint64_t P2 = 14029467366897019727ULL;
constexpr std::uint64_t P3 = 1609587929392839161ULL;
constexpr std::uint64_t P4 = 9650029242287828579ULL;
constexpr std::uint64_t P5 = 2870177450012600261ULL;

inline std::uint64_t read64(const unsigned char* p)
{
    std::uint64_t v;
    std::memcpy(&v, p, 8);
    return v;
}

inline std::uint32_t read32(const unsigned char* p)
{
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

inline std::uint64_t xxRound(std::uint64_t acc, std::uint64_t input)
{
    acc += input * P2;
    acc = std::rotl(acc, 31);
    return acc * P1;
}

inline std::uint64_t xxMerge(std::uint64_t acc, std::uint64_t val)
{
    acc ^= xxRound(0, val);
    return acc * P1 + P4;
}

std::uint64_t checksum(const unsigned char* p, std::size_t len)
{
    const unsigned char* const end = p + len;
    std::uint64_t h;
    if (len >= 32) {
        std::uint64_t v1 = P1 + P2, v2 = P2, v3 = 0, v4 = std::uint64_t(0) - P1;
        const unsigned char* const limit = end - 32;
        do {
            v1 = xxRound(v1, read64(p));
            v2 = xxRound(v2, read64(p + 8));
            v3 = xxRound(v3, read64(p + 16));
            v4 = xxRound(v4, read64(p + 24));
            p += 32;
        } while (p <= limit);
        h = std::rotl(v1, 1) + std::rotl(v2, 7) + std::rotl(v3, 12) + std::rotl(v4, 18);
        h = xxMerge(h, v1);
        h = xxMerge(h, v2);
        h = xxMerge(h, v3);
        h = xxMerge(h, v4);
    } else {
        h = P5;
    }
    h += std::uint64_t(len);
    for (; p + 8 <= end; p += 8) {
        h ^= xxRound(0, read64(p));
        h = std::rotl(h, 27) * P1 + P4;
    }
    if (p + 4 <= end) {
        h ^= std::uint64_t(read32(p)) * P1;
        h = std::rotl(h, 23) * P2 + P3;
        p += 4;
    }
    for (; p < end; ++p) {
        h ^= (*p) * P5;
        h = std::rotl(h, 11) * P1;
    }
    h ^= h >> 33;
    h *= P2;
    h ^= h >> 29;
    h *= P3;
    h ^= h >> 32;
    return h;
}

// ---- writing

class Out {
public:
    explicit Out(std::size_t size) : m_bytes(qsizetype(size), Qt::Uninitialized), m_p(m_bytes.data()) {}
    void raw(const void* src, std::size_t n)
    {
        if (n)
            std::memcpy(m_p, src, n);
        m_p += n;
    }
    template <typename T>
    void put(T v)
    {
        raw(&v, sizeof v);
    }
    void str(const QByteArray& s)
    {
        put(std::uint32_t(s.size()));
        raw(s.constData(), std::size_t(s.size()));
    }
    char* take(std::size_t n)
    {
        char* p = m_p;
        m_p += n;
        return p;
    }
    std::size_t written() const { return std::size_t(m_p - m_bytes.constData()); }
    QByteArray& bytes() { return m_bytes; }

private:
    QByteArray m_bytes;
    char* m_p;
};

struct SchemaText {
    QByteArray name, label, baseTable, baseColumn;
};

// The schema's UTF-8 texts and the bytes header, schema and trailer take.
std::size_t schemaBytes(const std::vector<ColumnInfo>& columns, std::vector<SchemaText>* schema)
{
    schema->resize(columns.size());
    std::size_t size = HeaderSize + TrailerSize;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const ColumnInfo& c = columns[i];
        SchemaText& t = (*schema)[i];
        t = {c.name.toUtf8(), c.displayLabel.toUtf8(), c.baseTable.toUtf8(), c.baseColumn.toUtf8()};
        size += 10 + 16 + std::size_t(t.name.size() + t.label.size() + t.baseTable.size() + t.baseColumn.size());
    }
    return size;
}

// types: the storage's, which is what the values are, even if a description was edited.
void writeHead(Out& out, std::uint16_t flags, std::size_t size, std::size_t rows, std::size_t originals,
               const std::vector<ColumnInfo>& columns, const std::vector<detail::ColumnStore>& types,
               const std::vector<SchemaText>& schema)
{
    out.raw(Magic, 4);
    out.put(Version);
    out.put(flags);
    out.put(std::uint64_t(size));
    out.put(std::uint32_t(columns.size()));
    out.put(std::uint32_t(rows));
    out.put(std::uint32_t(originals));
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const ColumnInfo& c = columns[i];
        const FieldType type = types[i].type;
        out.put(std::uint8_t(type));
        out.put(std::uint8_t((c.visible ? 1 : 0) | (c.key ? 2 : 0) | (c.nullable ? 4 : 0)));
        out.put(std::uint16_t(std::clamp(c.precision, 0, 65535)));
        out.put(std::uint16_t(type == FieldType::Currency ? 4 : std::clamp(c.scale, 0, 18)));
        out.put(std::int32_t(std::max(c.size, 0)));
        out.str(schema[i].name);
        out.str(schema[i].label);
        out.str(schema[i].baseTable);
        out.str(schema[i].baseColumn);
    }
}

std::size_t bitmapBytes(std::size_t rows)
{
    return (rows + 7) / 8;
}

// The rows of a table a block covers: all of them, or those listed.
struct RowPick {
    const detail::Table& table;
    const std::vector<std::uint32_t>* rows; // nullptr: all
    std::size_t count() const { return rows ? rows->size() : table.rows; }
    std::size_t at(std::size_t i) const { return rows ? (*rows)[i] : i; }
};

bool anyNull(const detail::ColumnStore& c, const RowPick& pick)
{
    const std::size_t n = pick.count();
    if (!pick.rows) {
        const std::size_t full = n / 8;
        for (std::size_t i = 0; i < full; ++i) {
            if (c.nulls[i])
                return true;
        }
        for (std::size_t r = full * 8; r < n; ++r) {
            if (c.isNull(r))
                return true;
        }
        return false;
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (c.isNull(pick.at(i)))
            return true;
    }
    return false;
}

std::size_t textBytes(const detail::ColumnStore& c, const RowPick& pick)
{
    std::size_t n = 0;
    for (std::size_t i = 0, count = pick.count(); i < count; ++i) {
        const std::size_t r = pick.at(i);
        if (!c.isNull(r))
            n += c.refs[r].length;
    }
    return n;
}

std::size_t blockSize(const detail::ColumnStore& c, const RowPick& pick, bool hasNulls, std::size_t text)
{
    const std::size_t n = pick.count();
    std::size_t size = 1 + (hasNulls ? bitmapBytes(n) : 0);
    if (c.width)
        return size + n * std::size_t(c.width);
    return size + n * 4 + text;
}

void writeBlock(Out& out, const detail::ColumnStore& c, const RowPick& pick, bool hasNulls)
{
    const std::size_t n = pick.count();
    out.put(std::uint8_t(hasNulls ? 1 : 0));
    if (hasNulls) {
        char* bits = out.take(bitmapBytes(n));
        if (!pick.rows) {
            std::memcpy(bits, c.nulls.data(), bitmapBytes(n));
            if (n % 8)
                bits[n / 8] = char(std::uint8_t(bits[n / 8]) & std::uint8_t((1u << (n % 8)) - 1));
        } else {
            std::memset(bits, 0, bitmapBytes(n));
            for (std::size_t i = 0; i < n; ++i) {
                if (c.isNull(pick.at(i)))
                    bits[i >> 3] = char(std::uint8_t(bits[i >> 3]) | (1u << (i & 7)));
            }
        }
    }
    if (c.width) {
        const std::size_t w = std::size_t(c.width);
        if (!pick.rows) {
            out.raw(c.fixed.data(), n * w);
        } else {
            char* p = out.take(n * w);
            for (std::size_t i = 0; i < n; ++i)
                std::memcpy(p + i * w, c.fixed.data() + pick.at(i) * w, w);
        }
        return;
    }
    char* lengths = out.take(n * 4);
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t r = pick.at(i);
        const std::uint32_t len = c.isNull(r) ? 0 : c.refs[r].length;
        std::memcpy(lengths + i * 4, &len, 4);
    }
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t r = pick.at(i);
        if (!c.isNull(r))
            out.raw(c.text(r).data(), c.refs[r].length);
    }
}

void seal(QByteArray& bytes)
{
    auto* p = reinterpret_cast<unsigned char*>(bytes.data());
    const std::uint64_t total = std::uint64_t(bytes.size());
    std::memcpy(p + LengthOffset, &total, 8);
    const std::uint64_t sum = checksum(p, std::size_t(bytes.size()) - TrailerSize);
    std::memcpy(p + bytes.size() - TrailerSize, &sum, 8);
}

// ---- reading

class In {
public:
    In(const QByteArray& bytes, const QString& source)
        : m_p(reinterpret_cast<const unsigned char*>(bytes.constData())),
          m_end(m_p + bytes.size() - qsizetype(TrailerSize)), m_source(source)
    {
    }

    [[noreturn]] void fail(const QString& what) const { throw EStreamError(errorText(m_source, what)); }
    static QString errorText(const QString& source, const QString& what)
    {
        const QString text = QStringLiteral("Record-set stream is damaged: %1").arg(what);
        return source.isEmpty() ? text : QStringLiteral("%1: %2").arg(source, text);
    }

    std::size_t left() const { return std::size_t(m_end - m_p); }
    const unsigned char* take(std::size_t n, const char* what)
    {
        if (n > left())
            fail(QStringLiteral("%1 runs past the end").arg(QLatin1String(what)));
        const unsigned char* p = m_p;
        m_p += n;
        return p;
    }
    template <typename T>
    T get(const char* what)
    {
        T v;
        std::memcpy(&v, take(sizeof v, what), sizeof v);
        return v;
    }
    QString str(const char* what)
    {
        const std::uint32_t n = get<std::uint32_t>(what);
        const unsigned char* p = take(n, what);
        return QString::fromUtf8(reinterpret_cast<const char*>(p), qsizetype(n));
    }
    bool atEnd() const { return m_p == m_end; }

private:
    const unsigned char* m_p;
    const unsigned char* m_end;
    QString m_source;
};

// n*k without overflow, or fail.
std::size_t checkedMul(In& in, std::size_t n, std::size_t k, const char* what)
{
    if (k && n > std::numeric_limits<std::size_t>::max() / k)
        in.fail(QStringLiteral("%1 is too large").arg(QLatin1String(what)));
    return n * k;
}

void readBlock(In& in, detail::ColumnStore& c, std::size_t n)
{
    const std::uint8_t hasNulls = in.get<std::uint8_t>("column block");
    if (hasNulls > 1)
        in.fail(QStringLiteral("bad null marker %1").arg(hasNulls));
    if (hasNulls) {
        const unsigned char* bits = in.take(bitmapBytes(n), "null bitmap");
        c.nulls.assign(bits, bits + bitmapBytes(n));
        if (n % 8)
            c.nulls.back() &= std::uint8_t((1u << (n % 8)) - 1);
    } else {
        c.nulls.assign(bitmapBytes(n), 0);
    }
    if (c.width) {
        const std::size_t size = checkedMul(in, n, std::size_t(c.width), "column");
        const unsigned char* p = in.take(size, "column values");
        c.fixed.assign(p, p + size);
        return;
    }
    const unsigned char* lengths = in.take(checkedMul(in, n, 4, "column"), "text lengths");
    std::uint64_t total = 0;
    for (std::size_t i = 0; i < n; ++i)
        total += read32(lengths + i * 4);
    if (total > in.left())
        in.fail(QStringLiteral("text bytes run past the end"));
    if (total > std::numeric_limits<std::uint32_t>::max())
        in.fail(QStringLiteral("text column larger than 4 GB"));
    const unsigned char* text = in.take(std::size_t(total), "text bytes");
    std::uint32_t block = 0;
    char* dst = total ? c.arena.addBlock(std::size_t(total), &block) : nullptr;
    if (total)
        std::memcpy(dst, text, std::size_t(total));
    c.refs.resize(n);
    std::uint32_t offset = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t len = read32(lengths + i * 4);
        c.refs[i] = (len && !c.isNull(i)) ? detail::TextRef{block, offset, len} : detail::TextRef{};
        offset += len;
    }
}

RecordSet decode(const QByteArray& bytes, const QString& source)
{
    const auto fail = [&](const QString& what) -> void { throw EStreamError(In::errorText(source, what)); };
    if (bytes.size() < 8 || std::memcmp(bytes.constData(), Magic, 4) != 0) {
        const QString what = QStringLiteral("Not a record-set stream");
        throw EStreamError(source.isEmpty() ? what : QStringLiteral("%1: %2").arg(source, what));
    }
    std::uint16_t version;
    std::memcpy(&version, bytes.constData() + 4, 2);
    if (version != Version) {
        const QString what = QStringLiteral("Record-set stream version %1 is not supported (this program reads version %2)")
                                 .arg(version)
                                 .arg(Version);
        throw EStreamError(source.isEmpty() ? what : QStringLiteral("%1: %2").arg(source, what));
    }
    const std::size_t size = std::size_t(bytes.size());
    if (size < HeaderSize + TrailerSize) {
        const QString what = QStringLiteral("Record-set stream is truncated: %1 bytes").arg(size);
        throw EStreamError(source.isEmpty() ? what : QStringLiteral("%1: %2").arg(source, what));
    }
    std::uint64_t declared;
    std::memcpy(&declared, bytes.constData() + LengthOffset, 8);
    if (declared > size) {
        const QString what = QStringLiteral("Record-set stream is truncated: %1 of %2 bytes").arg(size).arg(declared);
        throw EStreamError(source.isEmpty() ? what : QStringLiteral("%1: %2").arg(source, what));
    }
    if (declared < size)
        fail(QStringLiteral("%1 bytes follow its end").arg(size - declared));
    const auto* base = reinterpret_cast<const unsigned char*>(bytes.constData());
    if (checksum(base, size - TrailerSize) != read64(base + size - TrailerSize))
        fail(QStringLiteral("checksum mismatch"));

    In in(bytes, source);
    in.take(8 + 8, "header");
    const std::uint32_t columnCount = in.get<std::uint32_t>("header");
    const std::uint32_t rowCount = in.get<std::uint32_t>("header");
    const std::uint32_t origCount = in.get<std::uint32_t>("header");
    // Each column takes at least 26 bytes of schema, each row at least one status byte: refuse counts the
    // input cannot hold before allocating anything for them.
    if (columnCount > in.left() / 26)
        in.fail(QStringLiteral("%1 columns cannot fit").arg(columnCount));
    if (rowCount > in.left() || rowCount > std::uint32_t(std::numeric_limits<int>::max()))
        in.fail(QStringLiteral("%1 rows cannot fit").arg(rowCount));
    if (origCount > rowCount)
        in.fail(QStringLiteral("%1 originals for %2 rows").arg(origCount).arg(rowCount));

    RecordSet rs;
    auto& d = RecordSetAccess::d(rs);
    d.columns.reserve(columnCount);
    for (std::uint32_t i = 0; i < columnCount; ++i) {
        ColumnInfo c;
        const std::uint8_t type = in.get<std::uint8_t>("schema");
        const std::uint8_t flags = in.get<std::uint8_t>("schema");
        const std::uint16_t precision = in.get<std::uint16_t>("schema");
        const std::uint16_t scale = in.get<std::uint16_t>("schema");
        const std::int32_t colSize = in.get<std::int32_t>("schema");
        if (type >= FieldTypeCount)
            in.fail(QStringLiteral("column %1 has unknown type %2").arg(i + 1).arg(type));
        if (scale > 18 || (FieldType(type) == FieldType::Currency && scale != 4))
            in.fail(QStringLiteral("column %1 has scale %2").arg(i + 1).arg(scale));
        if (flags > 7 || colSize < 0)
            in.fail(QStringLiteral("column %1 has a bad description").arg(i + 1));
        c.type = FieldType(type);
        c.visible = flags & 1;
        c.key = flags & 2;
        c.nullable = flags & 4;
        c.precision = precision;
        c.scale = scale;
        c.size = colSize;
        c.name = in.str("column name");
        c.displayLabel = in.str("column label");
        c.baseTable = in.str("base table");
        c.baseColumn = in.str("base column");
        d.columns.push_back(std::move(c));
        d.cur.addColumn(FieldType(type));
        d.orig.addColumn(FieldType(type));
    }

    const unsigned char* statuses = in.take(rowCount, "row statuses");
    d.status.resize(rowCount);
    for (std::uint32_t r = 0; r < rowCount; ++r) {
        if (statuses[r] > std::uint8_t(RowStatus::Deleted))
            in.fail(QStringLiteral("row %1 has unknown status %2").arg(r + 1).arg(statuses[r]));
        d.status[r] = RowStatus(statuses[r]);
    }
    for (detail::ColumnStore& c : d.cur.cols)
        readBlock(in, c, rowCount);
    d.cur.rows = rowCount;

    d.origIndex.assign(rowCount, -1);
    const unsigned char* origRows = in.take(checkedMul(in, origCount, 4, "originals"), "original row list");
    std::int64_t previous = -1;
    for (std::uint32_t i = 0; i < origCount; ++i) {
        const std::uint32_t r = read32(origRows + i * 4);
        if (std::int64_t(r) <= previous || r >= rowCount)
            in.fail(QStringLiteral("original row list out of order"));
        if (d.status[r] != RowStatus::Modified && d.status[r] != RowStatus::Deleted)
            in.fail(QStringLiteral("originals for row %1, which is not changed").arg(r + 1));
        d.origIndex[r] = std::int32_t(i);
        previous = r;
    }
    for (detail::ColumnStore& c : d.orig.cols)
        readBlock(in, c, origCount);
    d.orig.rows = origCount;
    d.origLive = origCount;
    if (!in.atEnd())
        in.fail(QStringLiteral("%1 unread bytes before the checksum").arg(in.left()));

    d.ids.resize(rowCount);
    for (std::uint32_t r = 0; r < rowCount; ++r)
        d.ids[r] = r + 1;
    d.nextId = rowCount + 1;
    return rs;
}

} // namespace

QByteArray encodeRecordSet(const RecordSet& rs, StreamOptions options)
{
    const auto& d = RecordSetAccess::d(rs);
    std::vector<std::uint32_t> picked;
    const std::vector<std::uint32_t>* rows = nullptr;
    if (options.pendingOnly) {
        for (std::size_t r = 0; r < d.cur.rows; ++r) {
            const RowStatus s = d.status[r];
            // An inserted row deleted again is nothing the receiver ever had.
            if (s != RowStatus::Unchanged && !(s == RowStatus::Deleted && d.origIndex[r] < 0))
                picked.push_back(std::uint32_t(r));
        }
        rows = &picked;
    }
    const RowPick current{d.cur, rows};
    std::vector<std::uint32_t> origRows;  // positions in the stream
    std::vector<std::uint32_t> origSlots; // rows of the originals table
    for (std::size_t i = 0, n = current.count(); i < n; ++i) {
        const std::int32_t idx = d.origIndex[current.at(i)];
        if (idx >= 0) {
            origRows.push_back(std::uint32_t(i));
            origSlots.push_back(std::uint32_t(idx));
        }
    }
    const RowPick originals{d.orig, &origSlots};
    const std::size_t columnCount = d.columns.size();

    std::vector<SchemaText> schema;
    std::size_t size = schemaBytes(d.columns, &schema);
    std::vector<char> curNulls(columnCount), origNulls(columnCount);
    std::vector<std::size_t> curText(columnCount), origText(columnCount);
    size += current.count() + origRows.size() * 4;
    for (std::size_t i = 0; i < columnCount; ++i) {
        const detail::ColumnStore& c = d.cur.cols[i];
        curNulls[i] = anyNull(c, current);
        curText[i] = c.width ? 0 : textBytes(c, current);
        size += blockSize(c, current, curNulls[i], curText[i]);
        const detail::ColumnStore& o = d.orig.cols[i];
        origNulls[i] = anyNull(o, originals);
        origText[i] = o.width ? 0 : textBytes(o, originals);
        size += blockSize(o, originals, origNulls[i], origText[i]);
    }

    Out out(size);
    writeHead(out, options.pendingOnly ? FlagChangePacket : 0, size, current.count(), origRows.size(), d.columns,
              d.cur.cols, schema);
    if (!rows) {
        out.raw(d.status.data(), d.status.size());
    } else {
        for (std::uint32_t r : picked)
            out.put(std::uint8_t(d.status[r]));
    }
    for (std::size_t i = 0; i < columnCount; ++i)
        writeBlock(out, d.cur.cols[i], current, curNulls[i]);
    out.raw(origRows.data(), origRows.size() * 4);
    for (std::size_t i = 0; i < columnCount; ++i)
        writeBlock(out, d.orig.cols[i], originals, origNulls[i]);
    out.take(TrailerSize);
    Q_ASSERT(out.written() == size);
    QByteArray bytes = std::move(out.bytes());
    seal(bytes);
    return bytes;
}

RecordSet decodeRecordSet(const QByteArray& bytes, const QString& sourceName)
{
    return decode(bytes, sourceName);
}

bool looksLikeRecordSet(const QByteArray& bytes)
{
    return bytes.size() >= 4 && std::memcmp(bytes.constData(), Magic, 4) == 0;
}

void resealRecordSet(QByteArray& bytes)
{
    if (std::size_t(bytes.size()) >= HeaderSize + TrailerSize)
        seal(bytes);
}

void saveRecordSet(const RecordSet& rs, const QString& path, StreamOptions options)
{
    const QByteArray bytes = encodeRecordSet(rs, options);
    // Written beside the target and renamed over it, so a failed save leaves the old file whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw EStreamError(QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()));
    if (file.write(bytes) != bytes.size() || !file.commit())
        throw EStreamError(QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()));
}

RecordSet loadRecordSet(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EStreamError(QStringLiteral("Cannot open %1: %2").arg(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw EStreamError(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
    return decode(bytes, path);
}

// ---- writer

namespace {

// Bytes appended in chunks that never move, so growing copies nothing; a value is never split
// across chunks, so the last one can be taken back.
class Buffer {
public:
    char* grow(std::size_t n)
    {
        if (std::size_t(m_end - m_p) < n)
            addChunk(n);
        char* p = m_p;
        m_p += n;
        return p;
    }
    template <typename T>
    void put(T v)
    {
        std::memcpy(grow(sizeof v), &v, sizeof v);
    }
    // n zero bytes, n at most 8, without a call to memset.
    void zeros(std::size_t n)
    {
        if (std::size_t(m_end - m_p) < 8)
            addChunk(8);
        const std::uint64_t z = 0;
        std::memcpy(m_p, &z, 8);
        m_p += n;
    }
    void append(const char* src, std::size_t n)
    {
        if (n)
            std::memcpy(grow(n), src, n);
    }
    // Takes back the last n bytes appended (within the last value).
    void shrink(std::size_t n) { m_p -= n; }
    const char* last(std::size_t n) const { return m_p - n; }
    std::size_t size() const
    {
        std::size_t n = m_chunks.empty() ? 0 : std::size_t(m_p - m_chunks.back().data.get());
        for (std::size_t i = 0; i + 1 < m_chunks.size(); ++i)
            n += m_chunks[i].used;
        return n;
    }
    void writeTo(Out& out) const
    {
        for (std::size_t i = 0; i + 1 < m_chunks.size(); ++i)
            out.raw(m_chunks[i].data.get(), m_chunks[i].used);
        if (!m_chunks.empty())
            out.raw(m_chunks.back().data.get(), std::size_t(m_p - m_chunks.back().data.get()));
    }

private:
    struct Chunk {
        std::unique_ptr<char[]> data;
        std::size_t used = 0; // set when the next chunk starts
    };

    Q_NEVER_INLINE void addChunk(std::size_t n)
    {
        if (!m_chunks.empty())
            m_chunks.back().used = std::size_t(m_p - m_chunks.back().data.get());
        // Doubling from small, so a short answer costs little and a long one few chunks.
        m_next = std::clamp<std::size_t>(m_next * 2, 256, std::size_t(4) << 20);
        const std::size_t capacity = std::max(m_next, n);
        m_chunks.push_back({std::make_unique_for_overwrite<char[]>(capacity)});
        m_p = m_chunks.back().data.get();
        m_end = m_p + capacity;
    }

    std::vector<Chunk> m_chunks;
    char* m_p = nullptr;
    char* m_end = nullptr;
    std::size_t m_next = 0;
};

// One column block as it will be written: values (or text lengths), text bytes, null bitmap.
struct BlockBuilder {
    FieldType type = FieldType::String;
    int width = 0;
    int scale = 0; // Decimal and Currency
    std::size_t nullBytes = 4; // what a NULL writes: zero value, or zero length for text
    std::uint8_t pendingNulls = 0; // bits of the rows after the last whole byte of nulls
    Buffer values;
    Buffer text;
    std::vector<std::uint8_t> nulls;

    void putNull(std::uint8_t rowBit)
    {
        pendingNulls |= rowBit;
        values.zeros(nullBytes);
    }
    void flushNulls()
    {
        nulls.push_back(pendingNulls);
        pendingNulls = 0;
    }
    void putText(std::string_view v) // at most 4 GB, checked by the caller
    {
        values.put(std::uint32_t(v.size()));
        text.append(v.data(), v.size());
    }
    // Takes back the last value (a row cut short).
    void dropLast(std::uint8_t rowBit)
    {
        pendingNulls &= std::uint8_t(~rowBit);
        if (width) {
            values.shrink(std::size_t(width));
            return;
        }
        std::uint32_t len;
        std::memcpy(&len, values.last(4), 4);
        values.shrink(4);
        text.shrink(len);
    }
    // The bitmap is the whole bytes and, for a row count not a multiple of eight, the pending one.
    bool hasNulls() const
    {
        return pendingNulls || std::any_of(nulls.begin(), nulls.end(), [](std::uint8_t b) { return b != 0; });
    }
    std::size_t blockBytes(std::size_t rows) const
    {
        return 1 + (hasNulls() ? bitmapBytes(rows) : 0) + values.size() + text.size();
    }
    void write(Out& out, std::size_t rows) const
    {
        const bool withNulls = hasNulls();
        out.put(std::uint8_t(withNulls ? 1 : 0));
        if (withNulls) {
            out.raw(nulls.data(), nulls.size());
            if (rows % 8)
                out.put(pendingNulls);
        }
        values.writeTo(out);
        text.writeTo(out);
    }
};

} // namespace

// Values go straight into the column blocks of the stream; only unusual conversions (text into a
// number column, a number into a text column, out-of-range values) go through a one-row record set,
// so the writer converts and refuses exactly as RecordSet's setters do.
struct RecordSetWriter::Private {
    // The next column of the row, and its end; outside a row both are the end of cols.
    BlockBuilder* cur = nullptr;
    BlockBuilder* end = nullptr;
    std::size_t row = 0; // the row being written
    std::uint8_t rowBit = 1; // its bit in a byte of a null bitmap
    bool inRow = false;
    std::vector<BlockBuilder> cols;
    std::vector<std::uint8_t> status;
    RecordSet scratch; // the columns as a record set keeps them, and one row for conversions

    BlockBuilder& next()
    {
        if (cur == end)
            refuse();
        return *cur++;
    }
    int columnCount() const { return int(cols.size()); }
    int filled() const { return int(cur - cols.data()); }

    [[noreturn]] Q_NEVER_INLINE void refuse() const
    {
        if (!inRow)
            throw EStreamError(QStringLiteral("Record-set writer: value outside a row"));
        throw EStreamError(QStringLiteral("Record-set writer: row %1 has more than %2 values")
                               .arg(row + 1)
                               .arg(columnCount()));
    }

    // Sets the cell through the scratch row and copies what it holds; a refused value leaves NULL.
    template <typename Set>
    void convert(BlockBuilder& b, Set set)
    {
        const int c = int(&b - cols.data());
        try {
            set(scratch, c);
        } catch (...) {
            b.putNull(rowBit);
            throw;
        }
        const detail::ColumnStore& s = RecordSetAccess::d(scratch).cur.cols[std::size_t(c)];
        if (s.isNull(0))
            b.putNull(rowBit);
        else if (b.width)
            b.values.append(reinterpret_cast<const char*>(s.fixed.data()), std::size_t(b.width));
        else
            b.putText(s.text(0));
    }
    Q_NEVER_INLINE void convertInt(BlockBuilder& b, qint64 v)
    {
        convert(b, [v](RecordSet& rs, int c) { rs.setInt64(0, c, v); });
    }
    Q_NEVER_INLINE void convertDouble(BlockBuilder& b, double v)
    {
        convert(b, [v](RecordSet& rs, int c) { rs.setDouble(0, c, v); });
    }
    Q_NEVER_INLINE void convertUtf8(BlockBuilder& b, std::string_view v)
    {
        convert(b, [v](RecordSet& rs, int c) { rs.setUtf8(0, c, v); });
    }
};

RecordSetWriter::RecordSetWriter(const std::vector<ColumnInfo>& columns) : d(std::make_unique<Private>())
{
    d->scratch = RecordSet(columns);
    d->scratch.appendRow();
    d->cols.resize(columns.size());
    for (std::size_t i = 0; i < d->cols.size(); ++i) {
        BlockBuilder& b = d->cols[i];
        b.type = d->scratch.column(int(i)).type;
        b.width = detail::fixedWidth(b.type);
        b.scale = d->scratch.column(int(i)).scale;
        b.nullBytes = b.width ? std::size_t(b.width) : 4;
    }
    d->cur = d->end = d->cols.data() + d->cols.size();
}

RecordSetWriter::~RecordSetWriter() = default;

void RecordSetWriter::beginRow(RowStatus status)
{
    if (d->inRow)
        endRow();
    if (d->status.size() >= std::size_t(std::numeric_limits<int>::max()))
        throw Exception(QStringLiteral("Too many rows in a record set"));
    d->row = d->status.size();
    d->rowBit = std::uint8_t(1u << (d->row & 7));
    d->status.push_back(std::uint8_t(status));
    d->cur = d->cols.data();
    d->inRow = true;
}

void RecordSetWriter::putNull()
{
    d->next().putNull(d->rowBit);
}

void RecordSetWriter::putInt64(qint64 v)
{
    BlockBuilder& b = d->next();
    switch (b.type) {
    case FieldType::Int64:
    case FieldType::Decimal:
    case FieldType::Currency:
    case FieldType::DateTime: b.values.put(v); return;
    case FieldType::Int32:
        if (v >= std::numeric_limits<qint32>::min() && v <= std::numeric_limits<qint32>::max()) {
            b.values.put(qint32(v));
            return;
        }
        break;
    case FieldType::Int16:
        if (v >= std::numeric_limits<qint16>::min() && v <= std::numeric_limits<qint16>::max()) {
            b.values.put(qint16(v));
            return;
        }
        break;
    case FieldType::Boolean: b.values.put(std::uint8_t(v ? 1 : 0)); return;
    case FieldType::Float: b.values.put(double(v)); return;
    default: break;
    }
    d->convertInt(b, v);
}

void RecordSetWriter::putDouble(double v)
{
    BlockBuilder& b = d->next();
    if (b.type == FieldType::Float) {
        b.values.put(v);
        return;
    }
    if (b.type == FieldType::Decimal || b.type == FieldType::Currency) {
        qint64 x = 0;
        if (detail::scaleDoubleFast(v, b.scale, &x)) {
            b.values.put(x);
            return;
        }
    }
    d->convertDouble(b, v);
}

void RecordSetWriter::putUtf8(std::string_view v)
{
    BlockBuilder& b = d->next();
    if (!b.width && v.size() <= std::numeric_limits<std::uint32_t>::max()) {
        b.putText(v);
        return;
    }
    d->convertUtf8(b, v); // refuses text over 4 GB as the record set does, leaving NULL
}

void RecordSetWriter::endRow()
{
    if (!d->inRow)
        return;
    d->inRow = false;
    const int got = d->filled();
    d->cur = d->end;
    if (got != d->columnCount()) {
        for (int i = 0; i < got; ++i)
            d->cols[std::size_t(i)].dropLast(d->rowBit);
        d->status.pop_back();
        throw EStreamError(QStringLiteral("Record-set writer: row %1 has %2 of %3 values")
                               .arg(d->row + 1)
                               .arg(got)
                               .arg(d->columnCount()));
    }
    // The null bits of eight rows go to the bitmap together.
    if ((d->row & 7) == 7) {
        for (BlockBuilder& b : d->cols)
            b.flushNulls();
    }
}

QByteArray RecordSetWriter::finish()
{
    endRow();
    const std::vector<ColumnInfo>& columns = d->scratch.columns();
    const std::vector<detail::ColumnStore>& types = RecordSetAccess::d(d->scratch).cur.cols;
    const std::size_t rows = d->status.size();
    std::vector<SchemaText> schema;
    std::size_t size = schemaBytes(columns, &schema) + rows;
    for (const BlockBuilder& b : d->cols)
        size += b.blockBytes(rows) + 1; // and the empty block of originals
    Out out(size);
    writeHead(out, 0, size, rows, 0, columns, types, schema);
    out.raw(d->status.data(), rows);
    for (const BlockBuilder& b : d->cols)
        b.write(out, rows);
    for (std::size_t i = 0; i < d->cols.size(); ++i)
        out.put(std::uint8_t(0));
    out.take(TrailerSize);
    Q_ASSERT(out.written() == size);
    QByteArray bytes = std::move(out.bytes());
    seal(bytes);
    return bytes;
}

} // namespace kv
