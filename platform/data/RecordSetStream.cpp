/*
 * Turns a record set into one byte array and back, and moves such arrays to and from disk.
 * Encoding measures first: the schema texts, null flags and text sizes are gathered into an exact
 * total, the buffer is allocated once, and head, statuses, current columns, originals and trailer
 * are written in that order before seal fills in length and checksum. Decoding goes the other way
 * through one forward cursor, but readHead verifies length and checksum over the whole input
 * before any count is used. Reader and writer must agree byte for byte, so a change to one side
 * needs the same change to the sizes and to the other side.
 */
#include "kv/data/RecordSetStream.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>

#include <QFile>
#include <QSaveFile>
#include <QTemporaryFile>

#include "kv/rtlcore/Exceptions.h"

#include "RecordSetStream_p.h"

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

using detail::bitmapBytes;
using detail::Out;
using detail::schemaBytes;
using detail::SchemaText;
using detail::seal;
using detail::TrailerSize;
using detail::writeHead;

namespace {

constexpr char Magic[4] = {'K', 'V', 'R', 'S'};
constexpr std::uint16_t Version = 1;
// Adds up to 28 bytes: magic, version, flags, total length, then the three u32 counts.
constexpr std::size_t HeaderSize = 4 + 2 + 2 + 8 + 4 + 4 + 4;
// The total length follows magic (4), version (2) and flags (2). seal writes it here and readHead
// reads it here, so it moves if a field before it changes size.
constexpr std::size_t LengthOffset = 8;
constexpr std::uint16_t FlagChangePacket = 1;
// Correct only while Memo is the last enumerator; readColumn refuses type bytes from this value
// up.
constexpr int FieldTypeCount = int(FieldType::Memo) + 1;

// xxHash64: fast enough that checking costs little next to copying the bytes.
constexpr std::uint64_t P1 = 11400714785074694791ULL;
constexpr std::uint64_t P2 = 14029467366897019727ULL;
constexpr std::uint64_t P3 = 1609587929392839161ULL;
constexpr std::uint64_t P4 = 9650029242287828579ULL;
constexpr std::uint64_t P5 = 2870177450012600261ULL;

inline std::uint64_t read64(const unsigned char* p)
{
    // memcpy instead of a cast, because p may stand at an address that is not a multiple of 8.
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

// Takes 32-byte stripes through four lanes, then the tail in steps of 8, 4 and 1 bytes. For 100
// bytes that is three stripes (96 bytes) and one 4-byte step. Both seal and readHead call it over
// everything but the trailer, so a changed result makes existing streams unreadable.
std::uint64_t checksum(const unsigned char* p, std::size_t len)
{
    const unsigned char* const end = p + len;
    std::uint64_t h;
    if (len >= 32) {
        // The sums and the subtraction wrap modulo 2^64, which is defined for unsigned values and
        // is what the algorithm wants.
        std::uint64_t v1 = P1 + P2, v2 = P2, v3 = 0, v4 = std::uint64_t(0) - P1;
        // The last position where a whole stripe still fits. With len of at least 32 it is not
        // before p, so the first pass of the do loop stays inside the input.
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
        // Short input never enters the lanes and starts from a constant instead.
        h = P5;
    }
    // Mixing in the length tells apart inputs that differ only in how many bytes they have.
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

} // namespace

namespace detail {

// The schema's UTF-8 texts and the bytes header, schema and trailer take.
std::size_t schemaBytes(const std::vector<ColumnInfo>& columns, std::vector<SchemaText>* schema)
{
    // The converted texts are kept for writeHead, so the bytes counted here are the very bytes
    // written and nothing is converted twice.
    schema->resize(columns.size());
    std::size_t size = HeaderSize + TrailerSize;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const ColumnInfo& c = columns[i];
        SchemaText& t = (*schema)[i];
        t = {c.name.toUtf8(), c.displayLabel.toUtf8(), c.baseTable.toUtf8(), c.baseColumn.toUtf8()};
        // 10 is the fixed part of a column (1 + 1 + 2 + 2 + 4) and 16 the four u32 text lengths.
        // Their sum, 26, is the smallest column possible, which readHead uses to bound the column
        // count.
        size += 10 + 16 + std::size_t(t.name.size() + t.label.size() + t.baseTable.size() + t.baseColumn.size());
    }
    return size;
}

// types: the storage's, which is what the values are, even if a description was edited.
void writeHead(Out& out, std::uint16_t flags, std::size_t size, std::size_t rows, std::size_t originals,
               const std::vector<ColumnInfo>& columns, const std::vector<detail::ColumnStore>& types,
               const std::vector<SchemaText>& schema)
{
    // The order of these calls is the header layout; readHead picks fields out of it by offset.
    // The caller passes the final size, already including blocks and trailer.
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
        // Visible is 1, key 2 and nullable 4, so a visible nullable column gives 5. readColumn
        // refuses values above 7.
        out.put(std::uint8_t((c.visible ? 1 : 0) | (c.key ? 2 : 0) | (c.nullable ? 4 : 0)));
        // The clamps here and below keep an edited description within what readColumn accepts;
        // without them a set could be saved that cannot be loaded again.
        out.put(std::uint16_t(std::clamp(c.precision, 0, 65535)));
        // Currency is written with scale 4 whatever the description says, since readColumn refuses
        // another scale for that type.
        out.put(std::uint16_t(type == FieldType::Currency ? 4 : std::clamp(c.scale, 0, 18)));
        out.put(std::int32_t(std::max(c.size, 0)));
        out.str(schema[i].name);
        out.str(schema[i].label);
        out.str(schema[i].baseTable);
        out.str(schema[i].baseColumn);
    }
}

// Rounds up to whole bytes: 0 rows take 0 bytes, 8 take 1 and 9 take 2.
std::size_t bitmapBytes(std::size_t rows) { return (rows + 7) / 8; }

} // namespace detail

namespace {

// The rows of a table a block covers: all of them, or those listed.
struct RowPick {
    // Both the table and the list are borrowed and must outlive the pick. Block functions count in
    // stream positions and use at() to reach the table row: with rows {2, 5}, count() is 2 and
    // at(1) is 5.
    const detail::Table& table;
    const std::vector<std::uint32_t>* rows; // nullptr: all
    std::size_t count() const { return rows ? rows->size() : table.rows; }
    std::size_t at(std::size_t i) const { return rows ? (*rows)[i] : i; }
};

bool anyNull(const detail::ColumnStore& c, const RowPick& pick)
{
    // When the block covers the whole table, the bitmap is tested a byte at a time. The rows of an
    // incomplete last byte are tested singly, so only bits of real rows count: 20 rows mean two
    // whole bytes, then rows 16 to 19.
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

// NULL cells add nothing, matching the zero length writeBlock stores for them.
std::size_t textBytes(const detail::ColumnStore& c, const RowPick& pick)
{
    std::size_t n = 0;
    for (std::size_t i = 0, count = pick.count(); i < count; ++i) {
        const std::size_t r = pick.at(i);
        if (!c.isNull(r))
            n += c.text(r).size();
    }
    return n;
}

// Must predict exactly what writeBlock produces for the same arguments. Ten rows of width 8 with
// NULLs take 1 + 2 + 80 = 83 bytes; ten text rows without NULLs holding 25 bytes take 1 + 40 + 25
// = 66.
std::size_t blockSize(const detail::ColumnStore& c, const RowPick& pick, bool hasNulls, std::size_t text)
{
    const std::size_t n = pick.count();
    std::size_t size = 1 + (hasNulls ? bitmapBytes(n) : 0);
    if (c.width)
        return size + n * std::size_t(c.width);
    return size + n * 4 + text;
}

// hasNulls and the pick must be the ones given to blockSize, as the output buffer was sized from
// them. A width of zero marks a text column, here as in the reader.
void writeBlock(Out& out, const detail::ColumnStore& c, const RowPick& pick, bool hasNulls)
{
    const std::size_t n = pick.count();
    out.put(std::uint8_t(hasNulls ? 1 : 0));
    if (hasNulls) {
        char* bits = out.take(bitmapBytes(n));
        if (!pick.rows) {
            std::memcpy(bits, c.nulls.data(), bitmapBytes(n));
            // Clears the bits past the last row. With 10 rows, n % 8 is 2, the mask is binary 11,
            // and only rows 8 and 9 survive in the second byte.
            if (n % 8)
                bits[n / 8] = char(std::uint8_t(bits[n / 8]) & std::uint8_t((1u << (n % 8)) - 1));
        } else {
            // The loop only sets bits, so the bitmap has to start at zero. Bits are numbered by
            // stream position i, not by table row.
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
    // Lengths go before the bytes so that the reader can total and check them before it touches
    // the text.
    char* lengths = out.take(n * 4);
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t r = pick.at(i);
        const auto len = std::uint32_t(c.isNull(r) ? 0 : c.text(r).size());
        // The lengths may start at an odd offset after the bitmap, hence memcpy rather than a
        // store through a u32 pointer.
        std::memcpy(lengths + i * 4, &len, 4);
    }
    // Same order and same NULL test as the loop above; the reader finds each text only by adding
    // up the lengths.
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t r = pick.at(i);
        if (!c.isNull(r)) {
            const std::string_view t = c.text(r);
            out.raw(t.data(), t.size());
        }
    }
}

} // namespace

namespace detail {

void seal(QByteArray& bytes)
{
    // The non-const data() detaches a shared QByteArray, so other copies keep their old bytes. The
    // array must hold at least a header and a trailer, or the writes below would fall outside it.
    auto* p = reinterpret_cast<unsigned char*>(bytes.data());
    const std::uint64_t total = std::uint64_t(bytes.size());
    // The length goes in first because the checksum covers it.
    std::memcpy(p + LengthOffset, &total, 8);
    const std::uint64_t sum = checksum(p, std::size_t(bytes.size()) - TrailerSize);
    std::memcpy(p + bytes.size() - TrailerSize, &sum, 8);
}

} // namespace detail

namespace {

// ---- reading

class In {
public:
    // A forward cursor over bytes it does not own: the array must outlive the reader and the
    // pointers take() returns. The end is set before the trailer, so the checksum is never read as
    // content. Input shorter than the trailer would put the end before the start, which is why
    // readHead checks the size before the first take.
    In(const QByteArray& bytes, const QString& source)
        : m_p(reinterpret_cast<const unsigned char*>(bytes.constData())),
          m_end(m_p + bytes.size() - qsizetype(TrailerSize)), m_source(source)
    {
    }

    [[noreturn]] void fail(const QString& what) const { throw EStreamError(errorText(m_source, what)); }
    // Static so that readHead can build the same message; source is the file or stream name and
    // may be empty.
    static QString errorText(const QString& source, const QString& what)
    {
        const QString text = QStringLiteral("Record-set stream is damaged: %1").arg(what);
        return source.isEmpty() ? text : QStringLiteral("%1: %2").arg(source, text);
    }

    std::size_t left() const { return std::size_t(m_end - m_p); }
    const unsigned char* take(std::size_t n, const char* what)
    {
        // Compares with what is left rather than computing m_p + n, which could go past the buffer
        // for a large n.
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
        // take() checks the bounds, and memcpy copes with values at odd addresses.
        std::memcpy(&v, take(sizeof v, what), sizeof v);
        return v;
    }
    QString str(const char* what)
    {
        const std::uint32_t n = get<std::uint32_t>(what);
        // The length is checked against the remaining input before a string of that size is built.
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
    // The test for zero k guards the division. Dividing the maximum avoids doing the very
    // multiplication that might overflow.
    if (k && n > std::numeric_limits<std::size_t>::max() / k)
        in.fail(QStringLiteral("%1 is too large").arg(QLatin1String(what)));
    return n * k;
}

// Appends a column block of n rows after the column's first `at` rows.
void readBlock(In& in, detail::ColumnStore& c, std::size_t at, std::size_t n)
{
    // Works in two halves: first the marker, bitmap, lengths and values are taken from the input
    // and checked, then the column is extended. A failed check therefore throws before this column
    // is touched, though columns read earlier by the caller have already grown.
    const std::uint8_t hasNulls = in.get<std::uint8_t>("column block");
    if (hasNulls > 1)
        in.fail(QStringLiteral("bad null marker %1").arg(hasNulls));
    const unsigned char* const bits = hasNulls ? in.take(bitmapBytes(n), "null bitmap") : nullptr;
    // Only valid when bits is not null; the uses below test that first.
    const auto isNull = [bits](std::size_t i) { return (bits[i >> 3] >> (i & 7)) & 1; };
    const unsigned char* values = nullptr;
    const unsigned char* lengths = nullptr;
    const char* text = nullptr;
    std::uint64_t total = 0, kept = 0;
    if (c.width) {
        const std::size_t size = checkedMul(in, n, std::size_t(c.width), "column");
        values = in.take(size, "column values");
    } else {
        lengths = in.take(checkedMul(in, n, 4, "column"), "text lengths");
        // A 64-bit sum cannot overflow here: fewer than 2^31 rows with 32-bit lengths stay below
        // 2^63.
        for (std::size_t i = 0; i < n; ++i)
            total += read32(lengths + i * 4);
        if (total > in.left())
            in.fail(QStringLiteral("text bytes run past the end"));
        // The arena keeps each cell's length before its bytes (NULL and empty cells take nothing).
        if (bits) {
            // Counts the arena bytes the copy loop at the end will write. Texts of 3, 0 and 5
            // bytes need (1 + 3) + (1 + 5) = 10. A NULL cell with a nonzero length is left out,
            // though its bytes still count in total. The test of total skips the walk when there
            // is no text.
            for (std::size_t i = 0; total && i < n; ++i) {
                const std::uint32_t len = read32(lengths + i * 4);
                if (len && !isNull(i))
                    kept += detail::varintBytes(len) + len;
            }
        } else {
            for (std::size_t i = 0; total && i < n; ++i) {
                const std::uint32_t len = read32(lengths + i * 4);
                if (len)
                    kept += detail::varintBytes(len) + len;
            }
        }
        if (kept >= std::numeric_limits<std::uint32_t>::max())
            in.fail(QStringLiteral("text column larger than 4 GB"));
        text = reinterpret_cast<const char*>(in.take(std::size_t(total), "text bytes"));
    }

    // The bits of rows past `at` are clear, so a bitmap that starts on a whole byte is appended as it stands.
    const std::size_t rows = at + n;
    if (bits && at % 8 == 0) {
        // With at = 16 and n = 10 the bitmap is cut to 2 bytes and 2 are appended, giving 26 rows.
        c.nulls.resize(at / 8);
        c.nulls.append(bits, bitmapBytes(n));
        // The input may have bits set beyond its last row. They are cleared to keep later appends
        // correct: for 26 rows the mask is binary 11.
        if (rows % 8)
            c.nulls.back() &= std::uint8_t((1u << (rows % 8)) - 1);
    } else {
        // The new rows start as not NULL, and bits are then moved one by one because source and
        // target are shifted. With at = 5, stream row 4 sets bit 9.
        c.nulls.resize(bitmapBytes(rows), 0);
        for (std::size_t i = 0; bits && i < n; ++i)
            if (isNull(i))
                c.setNullBit(at + i, true);
    }
    if (c.width) {
        c.fixed.append(values, n * std::size_t(c.width));
        return;
    }
    if (kept == 0) {
        // Every cell NULL or empty, as in the many unused columns of a wide answer: no arena, no
        // walk over the cells.
        c.refs.resize(rows, 0);
        return;
    }
    // The trailer follows the last block, so short cells can be copied 16 bytes at a time while those
    // bytes lie inside the stream and the arena block.
    const char* const textEnd = text + total + in.left() + TrailerSize;
    c.refs.resizeForOverwrite(rows); // each new ref is set below
    detail::TextRef first = 0;
    // One block takes the whole column part. first is the reference of its first byte, and a
    // cell's reference is that plus its offset in the block.
    char* const start = c.arena.addBlock(std::size_t(kept), &first);
    char* const end = start + kept;
    char* dst = start;
    detail::TextRef* refs = c.refs.data() + at;
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t len = read32(lengths + i * 4);
        if (len && !(bits && isNull(i))) {
            refs[i] = first + detail::TextRef(dst - start);
            // The fast path writes one length byte and 16 text bytes, hence 17 free bytes in the
            // arena and 16 readable ones in the input. A 5-byte text moves dst by only 6, and the
            // surplus is overwritten by the next kept cell. Close to either end the exact copy
            // below takes over.
            if (len < 16 && end - dst >= 17 && textEnd - text >= 16) {
                *dst++ = char(len);
                std::memcpy(dst, text, 16);
            } else {
                dst = detail::putVarint(dst, len);
                std::memcpy(dst, text, len);
            }
            dst += len;
        } else {
            // Zero is the reference for both NULL and empty text; the null bitmap tells them
            // apart.
            refs[i] = 0;
        }
        // Advances for NULL cells too, since any bytes the stream carries for them must be stepped
        // over.
        text += len;
    }
}

// The header of a stream whose length and checksum are right, and counts its bytes can hold.
struct Head {
    std::uint32_t columns = 0;
    std::uint32_t rows = 0;
    std::uint32_t originals = 0;
};

// Checks run from the most general to the most specific, so foreign data, another version and a
// cut-off file each get their own message rather than a checksum error. Only once the checksum
// matches does the cursor move, and it is left at the start of the schema.
Head readHead(In& in, const QByteArray& bytes, const QString& source)
{
    const auto fail = [&](const QString& what) -> void { throw EStreamError(In::errorText(source, what)); };
    if (bytes.size() < 8 || std::memcmp(bytes.constData(), Magic, 4) != 0) {
        const QString what = QStringLiteral("Not a record-set stream");
        throw EStreamError(source.isEmpty() ? what : QStringLiteral("%1: %2").arg(source, what));
    }
    std::uint16_t version;
    std::memcpy(&version, bytes.constData() + 4, 2);
    if (version != Version) {
        const QString what =
            QStringLiteral("Record-set stream version %1 is not supported (this program reads version %2)")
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

    // Steps over magic, version, flags and length, 16 bytes in all, to the three counts.
    in.take(8 + 8, "header");
    Head head;
    head.columns = in.get<std::uint32_t>("header");
    head.rows = in.get<std::uint32_t>("header");
    head.originals = in.get<std::uint32_t>("header");
    // Each column takes at least 26 bytes of schema, each row at least one status byte: refuse counts the
    // input cannot hold before allocating anything for them.
    if (head.columns > in.left() / 26)
        in.fail(QStringLiteral("%1 columns cannot fit").arg(head.columns));
    // The row limit also keeps the original slots, of which there are at most as many, within the
    // int32 values stored in origIndex.
    if (head.rows > in.left() || head.rows > std::uint32_t(std::numeric_limits<int>::max()))
        in.fail(QStringLiteral("%1 rows cannot fit").arg(head.rows));
    if (head.originals > head.rows)
        in.fail(QStringLiteral("%1 originals for %2 rows").arg(head.originals).arg(head.rows));
    return head;
}

ColumnInfo readColumn(In& in, std::uint32_t i)
{
    ColumnInfo c;
    const std::uint8_t type = in.get<std::uint8_t>("schema");
    const std::uint8_t flags = in.get<std::uint8_t>("schema");
    const std::uint16_t precision = in.get<std::uint16_t>("schema");
    const std::uint16_t scale = in.get<std::uint16_t>("schema");
    const std::int32_t colSize = in.get<std::int32_t>("schema");
    // Checked before the cast below, so no FieldType outside the enumeration reaches the column
    // storage. i + 1 in the messages counts columns from one.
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
    return c;
}

// The status byte of each row, checked. Each row costs a status byte and, in every column, its fixed
// width or a 4-byte text length: a count of rows the rest cannot hold is refused before the per-row
// tables are allocated. Rows of no columns hold nothing and would cost many times their status byte,
// so such a set has none.
const unsigned char* readStatuses(In& in, const detail::Table& table, std::uint32_t rows)
{
    if (table.cols.empty() && rows > 0)
        in.fail(QStringLiteral("%1 rows cannot fit in a set of no columns").arg(rows));
    // The least a row can take: a status byte plus each column's width, or 4 for a text length.
    // With one 8-byte and one text column that is 13, so 130 remaining bytes allow at most 10
    // rows.
    std::size_t rowBytes = 1;
    for (const detail::ColumnStore& c : table.cols)
        rowBytes += c.width ? std::size_t(c.width) : 4;
    if (rows > in.left() / rowBytes)
        in.fail(QStringLiteral("%1 rows cannot fit in %2 bytes").arg(rows).arg(in.left()));
    // The result points into the input and stays usable only while the caller's byte array lives.
    const unsigned char* statuses = in.take(rows, "row statuses");
    for (std::uint32_t r = 0; r < rows; ++r) {
        if (statuses[r] > std::uint8_t(RowStatus::Deleted))
            in.fail(QStringLiteral("row %1 has unknown status %2").arg(r + 1).arg(statuses[r]));
    }
    return statuses;
}

RecordSet decode(const QByteArray& bytes, const QString& source)
{
    // Reads strictly in stream order, because the cursor cannot go back. The set is built in a
    // local, so any failure discards it whole.
    In in(bytes, source);
    const Head head = readHead(in, bytes, source);
    RecordSet rs;
    auto& d = RecordSetAccess::d(rs);
    d.columns.reserve(head.columns);
    for (std::uint32_t i = 0; i < head.columns; ++i) {
        d.columns.push_back(readColumn(in, i));
        d.cur.addColumn(d.columns.back().type);
        // The originals table has the same columns as the current one, in the same order, so their
        // blocks are read with the same types.
        d.orig.addColumn(d.columns.back().type);
    }

    const unsigned char* statuses = readStatuses(in, d.cur, head.rows);
    d.status.resize(head.rows);
    if (head.rows > 0) // an empty set's statuses are no bytes at all
        std::memcpy(d.status.data(), statuses, head.rows);
    for (detail::ColumnStore& c : d.cur.cols)
        readBlock(in, c, 0, head.rows);
    d.cur.rows = head.rows;

    // Every row starts without an original, and the loop below links only the listed rows.
    d.origIndex.appendNone(head.rows);
    const unsigned char* origRows = in.take(checkedMul(in, head.originals, 4, "originals"), "original row list");
    // Starts at -1 in a signed 64-bit type so that row 0 is accepted first. Requiring a strict
    // increase also rules out two originals for one row.
    std::int64_t previous = -1;
    for (std::uint32_t i = 0; i < head.originals; ++i) {
        const std::uint32_t r = read32(origRows + i * 4);
        if (std::int64_t(r) <= previous || r >= head.rows)
            in.fail(QStringLiteral("original row list out of order"));
        if (d.status[r] != RowStatus::Modified && d.status[r] != RowStatus::Deleted)
            in.fail(QStringLiteral("originals for row %1, which is not changed").arg(r + 1));
        // The i-th listed row owns row i of the originals table, whose blocks follow in that
        // order.
        d.origIndex.set(r, std::int32_t(i));
        previous = r;
    }
    for (detail::ColumnStore& c : d.orig.cols)
        readBlock(in, c, 0, head.originals);
    d.orig.rows = head.originals;
    d.origLive = head.originals;
    // Leftover bytes mean the blocks did not match the counts, even though the checksum was right.
    if (!in.atEnd())
        in.fail(QStringLiteral("%1 unread bytes before the checksum").arg(in.left()));

    // Row ids are not in the stream and are numbered afresh: three rows get 1, 2 and 3, and nextId
    // becomes 4.
    d.ids.appendRange(1, head.rows);
    d.nextId = head.rows + 1;
    return rs;
}

} // namespace

namespace detail {

// Adds the rows of another stream to a set that already has its columns. Everything that can be
// refused from head, schema and statuses is refused before the set changes; failures in the blocks
// are undone below. The new rows keep their statuses and continue the set's ids.
void appendRecordSetPart(RecordSet& to, const QByteArray& bytes, const QString& source)
{
    In in(bytes, source);
    const Head head = readHead(in, bytes, source);
    auto& d = RecordSetAccess::d(to);
    if (head.originals > 0)
        throw EStreamError(QStringLiteral("%1: it carries original values").arg(source));
    bool fits = head.columns == d.columns.size();
    for (std::uint32_t i = 0; fits && i < head.columns; ++i) {
        const ColumnInfo c = readColumn(in, i);
        // Only type and name must agree, and position counts. Labels, sizes and the rest stay as
        // the set already has them.
        fits = c.type == d.cur.cols[i].type && c.name == d.columns[i].name;
    }
    if (!fits)
        throw EStreamError(QStringLiteral("%1: its columns are not those of the first part").arg(source));
    const std::size_t at = d.cur.rows;
    if (at + head.rows > std::size_t(std::numeric_limits<int>::max()))
        throw EStreamError(QStringLiteral("%1: too many rows in a record set").arg(source));

    const unsigned char* statuses = readStatuses(in, d.cur, head.rows);
    // Remembers how many arena blocks each column had, so that truncate can drop the text added by
    // a failed append along with its rows.
    std::vector<std::size_t> blocks;
    blocks.reserve(d.cur.cols.size());
    for (const ColumnStore& c : d.cur.cols)
        blocks.push_back(c.arena.blockCount());
    try {
        for (ColumnStore& c : d.cur.cols)
            readBlock(in, c, at, head.rows);
        // Even without rows each originals block has its null marker byte, which must be consumed
        // for atEnd() to hold. Nothing is added to the originals, so the rollback leaves them out.
        for (ColumnStore& c : d.orig.cols) // the originals' blocks, of no rows
            readBlock(in, c, d.orig.rows, 0);
        if (!in.atEnd())
            in.fail(QStringLiteral("%1 unread bytes before the checksum").arg(in.left()));
    } catch (...) {
        // The columns read so far go back to the rows of the parts before.
        for (std::size_t i = 0; i < d.cur.cols.size(); ++i)
            d.cur.cols[i].truncate(at, blocks[i]);
        throw;
    }
    // The row count moves only after all columns have grown; until then the rollback can still
    // return to at.
    d.cur.rows = at + head.rows;
    d.status.resizeForOverwrite(at + head.rows);
    if (head.rows > 0)
        std::memcpy(d.status.data() + at, statuses, head.rows);
    d.origIndex.appendNone(head.rows);
    d.ids.appendRange(d.nextId, head.rows);
    d.nextId += head.rows;
}

} // namespace detail

namespace {

} // namespace

QByteArray encodeRecordSet(const RecordSet& rs, StreamOptions options)
{
    const auto& d = RecordSetAccess::d(rs);
    std::vector<std::uint32_t> picked;
    // A null list means the whole table, which is not the same as an empty list: with pendingOnly
    // and no changes the result is a valid stream of no rows.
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
    // Pairs each written row that has an original with its slot. If rows 2, 5 and 7 are picked and
    // row 5 has original slot 3, origRows gets 1 and origSlots gets 3. Walking i upwards yields
    // the increasing list decode insists on.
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
    // Found once here and passed to both blockSize and writeBlock, so measured and written blocks
    // cannot disagree about having a bitmap.
    std::vector<char> curNulls(columnCount), origNulls(columnCount);
    std::vector<std::size_t> curText(columnCount), origText(columnCount);
    // One status byte per row and one u32 per original.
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
        // Same order as the picked list, so statuses line up with the column blocks.
        for (std::uint32_t r : picked)
            out.put(std::uint8_t(d.status[r]));
    }
    for (std::size_t i = 0; i < columnCount; ++i)
        writeBlock(out, d.cur.cols[i], current, curNulls[i]);
    out.raw(origRows.data(), origRows.size() * 4);
    for (std::size_t i = 0; i < columnCount; ++i)
        writeBlock(out, d.orig.cols[i], originals, origNulls[i]);
    // Only reserves the checksum's place; seal must run after the last byte before it is written.
    out.take(TrailerSize);
    Q_ASSERT(out.written() == size);
    QByteArray bytes = std::move(out.bytes());
    seal(bytes);
    return bytes;
}

RecordSet decodeRecordSet(const QByteArray& bytes, const QString& sourceName) { return decode(bytes, sourceName); }

bool looksLikeRecordSet(const QByteArray& bytes)
{
    // Looks at the magic alone, so a true result does not promise that decoding succeeds.
    return bytes.size() >= 4 && std::memcmp(bytes.constData(), Magic, 4) == 0;
}

void resealRecordSet(QByteArray& bytes)
{
    // For callers that changed the bytes and need length and checksum to match again. Arrays too
    // short to be a stream are left as they are.
    if (std::size_t(bytes.size()) >= HeaderSize + TrailerSize)
        seal(bytes);
}

void saveRecordSet(const RecordSet& rs, const QString& path, StreamOptions options)
{
    saveRecordSetStream(encodeRecordSet(rs, options), path, options);
}

void saveRecordSetStream(const QByteArray& bytes, const QString& path, StreamOptions options)
{
    // Written beside the target and renamed over it, so a failed save leaves the old file whole.
    if (!options.durable) {
        // The template extends the target's own path, so the temporary file lies in the same
        // directory and the rename does not cross file systems. Until the rename succeeds,
        // auto-remove deletes it when an exception leaves this block.
        QTemporaryFile file(path + QStringLiteral(".XXXXXX"));
        file.setAutoRemove(true);
        // The flush brings errors of buffered writes to light before the old file is replaced.
        if (!file.open() || file.write(bytes) != bytes.size() || !file.flush())
            throw EStreamError(QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()));
        file.close();
        if (std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
            throw EStreamError(
                QStringLiteral("Cannot write %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno))));
        // The file now carries the target's name and there is no temporary left to remove.
        file.setAutoRemove(false);
        return;
    }
    // QSaveFile replaces the target only in commit(); leaving by an exception before that discards
    // the new data.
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
    // readAll() has no way to report an error itself, so a failed read is told apart from a short
    // file here, before decode would call it truncated.
    if (file.error() != QFileDevice::NoError)
        throw EStreamError(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
    return decode(bytes, path);
}

} // namespace kv
