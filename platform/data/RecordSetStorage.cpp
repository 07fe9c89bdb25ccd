/*
 * Stores a table as columns: fixed-width values as packed bytes, texts as 32-bit offsets into an
 * arena, nulls as one bit per row. RecordSet::Private combines two such tables with row ids and
 * the index of originals, and its removal methods update these together. Arena cells are not freed
 * one by one: replaced or removed texts leave their bytes behind until assignPacked or appendCopy
 * writes the live ones to a new table. Offset 0 stands for the empty text, so blocks are numbered
 * from 1.
 */
#include "kv/data/RecordSet.h"

// Packed storage of RecordSet: fixed-width columns, text arenas, null bitmaps and row removal.

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "kv/rtlcore/Exceptions.h"

#include "RecordSet_p.h"

namespace kv {

// ---- storage

namespace detail {

// Zero marks a text column, and the code below tests the width to choose between the fixed bytes
// and the text offsets.
int fixedWidth(FieldType t)
{
    switch (t) {
    case FieldType::Boolean: return 1;
    case FieldType::Int16: return 2;
    case FieldType::Int32: return 4;
    case FieldType::Int64:
    case FieldType::Float:
    case FieldType::Decimal:
    case FieldType::Currency:
    case FieldType::DateTime: return 8;
    case FieldType::String:
    case FieldType::WideString:
    case FieldType::Blob:
    case FieldType::Memo: return 0;
    }
    return 0;
}

// Converts v to an integer count of 10^-scale units by way of 15 significant digits. For example
// 1.005 at scale 2 is slightly below 1.005 in binary, becomes 100500000000000 at 15 digits, and
// then rounds to 101. False means the value is outside what this path handles; out is then
// untouched and the caller needs another way.
bool scaleDoubleFast(double v, int scale, qint64* out)
{
    if (v == 0) {
        *out = 0;
        return true;
    }
    const double a = std::fabs(v);
    // Within this range %.15g prints plain digits, never an exponent (NaN and infinities fail too).
    if (!(a >= 1e-4 && a < 1e14) || scale < 0 || scale > 18)
        return false;
    static constexpr std::uint64_t Pow5[19] = {
        1ULL,          5ULL,           25ULL,           125ULL,          625ULL,          3125ULL,      15625ULL,
        78125ULL,      390625ULL,      1953125ULL,      9765625ULL,      48828125ULL,     244140625ULL, 1220703125ULL,
        6103515625ULL, 30517578125ULL, 152587890625ULL, 762939453125ULL, 3814697265625ULL};
    // a = m * 2^q exactly (a is a normal double here).
    const auto bits = std::bit_cast<std::uint64_t>(a);
    // The shift leaves the bare exponent, because a is positive and its sign bit is 0.
    const int biased = int(bits >> 52);
    const std::uint64_t m = (bits & ((std::uint64_t(1) << 52) - 1)) | (std::uint64_t(1) << 52);
    // 1075 is the exponent bias 1023 plus the 52 fraction bits, as m is taken as a whole number.
    const int q = biased - 1075;
    // n = a * 10^p exactly as x * 2^-t; 15 significant digits put 10^14 <= n < 10^15. The decimal
    // exponent guessed from the binary one (times log10 2) can be one off; the exact integer part settles it.
    using u128 = unsigned __int128;
    // 78913 / 2^18 is about 0.30103. For 10 the binary exponent 3 gives e = 0, whose n of 10^15 is
    // too large; the loop then raises e to 1, and n = 10^14 fits.
    int e = std::clamp(((biased - 1023) * 78913) >> 18, -4, 13);
    int p = 0, t = 0;
    u128 x = 0, whole = 0;
    for (int tries = 0;; ++tries) {
        p = 14 - e;
        if (p < 0 || p > 18 || tries > 2)
            return false;
        // 10^p is 5^p times 2^p, so just the power of five is multiplied in and the power of two
        // joins the shift. The product stays below 2^95, within 128 bits.
        t = -(p + q);
        // Outside this range the shifts below, by t and by t - 1, would not be valid or would
        // leave no fraction to round.
        if (t <= 0 || t >= 127)
            return false;
        x = u128(m) * Pow5[p];
        whole = x >> t;
        if (whole < u128(Pow10[14]))
            --e;
        else if (whole >= u128(Pow10[15]))
            ++e;
        else
            break;
    }
    // Nearest 15-digit value, ties to even, as printf rounds.
    const u128 rest = x & ((u128(1) << t) - 1);
    const u128 half = u128(1) << (t - 1);
    // Rounding up may give 10^15, one digit more. That is still correct, since digits counts units
    // of 10^-p either way.
    auto digits = std::uint64_t(whole);
    if (rest > half || (rest == half && (digits & 1)))
        ++digits;
    // Then to the column's places, half away from zero, as the decimal text is read.
    const int k = p - scale;
    std::uint64_t mag = 0;
    // The column has at least as many places as digits has, so zeros are appended. A result too
    // large for qint64 is refused.
    if (k <= 0) {
        const auto up = std::uint64_t(Pow10[-k]);
        if (digits > std::uint64_t(std::numeric_limits<qint64>::max()) / up)
            return false;
        mag = digits * up;
    } else {
        const auto unit = std::uint64_t(Pow10[k]);
        // For 2.5 at scale 0, unit is 10^14 and the remainder 5 * 10^13 is exactly half, so mag
        // becomes 3; -2.5 likewise gives -3.
        mag = digits / unit + (digits % unit >= unit / 2 ? 1 : 0);
    }
    *out = v < 0 ? -qint64(mag) : qint64(mag);
    return true;
}

// Takes m_end as the block's start and leaves moving m_end on to the caller. The returned
// reference lasts until another block is added, since m_blocks may then move; the cell bytes
// themselves stay put.
TextArena::Block& TextArena::newBlock(std::size_t capacity, std::size_t used)
{
    if (m_end + capacity > Limit)
        throw Exception(QStringLiteral("Text column larger than 4 GB"));
    Block b;
    b.start = std::uint32_t(m_end);
    b.capacity = capacity;
    b.used = used;
    b.data.reset(new char[std::max<std::size_t>(capacity, 1)]);
    m_blocks.push_back(std::move(b));
    return m_blocks.back();
}

// Finds the first block that starts after r and steps back one. With starts 1 and 4097, the
// offsets 4097 and 5000 both give the second block. r must be the offset of a cell, not 0.
const TextArena::Block& TextArena::blockOf(TextRef r) const
{
    const auto it =
        std::upper_bound(m_blocks.begin(), m_blocks.end(), r, [](TextRef v, const Block& b) { return v < b.start; });
    return *(it - 1);
}

// A cell is the length as a varint followed by the bytes, and its offset is what the column
// stores.
TextRef TextArena::add(std::string_view s)
{
    if (s.empty())
        return 0;
    const std::size_t k = varintBytes(s.size());
    const std::size_t need = k + s.size();
    if (m_blocks.empty() || m_blocks.back().capacity - m_blocks.back().used < need) {
        // Doubling from small, whatever a bulk block holds, so a few edits of a decoded set stay cheap.
        m_grow = std::clamp<std::size_t>(m_grow * 2, 4096, std::size_t(16) << 20);
        // The next block starts where this one's cells end.
        if (!m_blocks.empty())
            m_end = std::uint64_t(m_blocks.back().start) + m_blocks.back().used;
        // Block sizes run 4096, 8192 and so on up to 16 MB; a cell larger than that gets a block
        // of its own size.
        newBlock(std::max(m_grow, need), 0);
    }
    Block& b = m_blocks.back();
    char* p = putVarint(b.data.get() + b.used, s.size());
    std::memcpy(p, s.data(), s.size());
    const TextRef r = b.start + std::uint32_t(b.used);
    b.used += need;
    // While this block is the last, its spare room counts as taken. When another block follows,
    // m_end is pulled back to the used part, which is possible because new cells go to the last
    // block alone.
    m_end = std::uint64_t(b.start) + b.capacity;
    return r;
}

// Returns the offset to store, which may be the old one. A longer text goes to a new cell, and an
// empty one yields 0; in both cases the old cell's bytes stay unused.
TextRef TextArena::replace(TextRef old, std::string_view s)
{
    if (old && !s.empty()) {
        const std::string_view was = view(old);
        if (s.size() <= was.size()) {
            // A length no larger takes no more bytes: the cell fits where it was.
            const Block& b = old >= m_blocks.back().start ? m_blocks.back() : blockOf(old);
            std::memmove(putVarint(b.data.get() + (old - b.start), s.size()), s.data(), s.size());
            return old;
        }
    }
    return add(s);
}

// Opens a block that counts as full from the start. The caller must write exactly this many bytes
// of cells into it, and offsets are counted from first.
char* TextArena::addBlock(std::size_t bytes, TextRef* first)
{
    if (!m_blocks.empty())
        m_end = std::uint64_t(m_blocks.back().start) + m_blocks.back().used;
    Block& b = newBlock(bytes, bytes);
    m_end += bytes;
    *first = b.start;
    return b.data.get();
}

// Undoes the latest blocks. Offsets into them become invalid, so the rows that use them have to go
// as well.
void TextArena::dropBlocks(std::size_t count)
{
    if (count >= m_blocks.size())
        return;
    m_blocks.resize(count);
    m_end = m_blocks.empty() ? 1 : std::uint64_t(m_blocks.back().start) + m_blocks.back().capacity;
}

void TextArena::clear()
{
    m_blocks.clear();
    m_end = 1;
    m_grow = 0;
}

std::size_t TextArena::bytes() const
{
    std::size_t n = m_blocks.capacity() * sizeof(Block);
    for (const Block& b : m_blocks)
        n += b.capacity;
    return n;
}

// The addresses are compared as integers, because ordering pointers into different allocations has
// no defined result.
bool TextArena::owns(std::string_view s) const
{
    const auto p = reinterpret_cast<std::uintptr_t>(s.data());
    for (const Block& b : m_blocks) {
        const auto start = reinterpret_cast<std::uintptr_t>(b.data.get());
        if (p >= start && p < start + b.capacity)
            return true;
    }
    return false;
}

// Copies through memcpy since the column is an array of bytes. Two- and four-byte values are
// sign-extended; an eight-byte Float comes back as its bit pattern, not as a number.
qint64 ColumnStore::rawInt(std::size_t r) const
{
    const unsigned char* p = fixed.data() + r * std::size_t(width);
    switch (width) {
    case 1: return *p;
    case 2: {
        qint16 v;
        std::memcpy(&v, p, 2);
        return v;
    }
    case 4: {
        qint32 v;
        std::memcpy(&v, p, 4);
        return v;
    }
    case 8: {
        qint64 v;
        std::memcpy(&v, p, 8);
        return v;
    }
    }
    return 0;
}

// Narrower widths keep just the low bits, so the caller must have checked the range. The null bit
// is not changed here.
void ColumnStore::storeInt(std::size_t r, qint64 v)
{
    unsigned char* p = fixed.data() + r * std::size_t(width);
    switch (width) {
    case 1: *p = v ? 1 : 0; break;
    case 2: {
        const qint16 x = qint16(v);
        std::memcpy(p, &x, 2);
        break;
    }
    case 4: {
        const qint32 x = qint32(v);
        std::memcpy(p, &x, 4);
        break;
    }
    case 8: std::memcpy(p, &v, 8); break;
    }
}

// An empty text is stored as 0, as it is for a null; the null bit alone tells them apart, and the
// caller sets it.
void ColumnStore::storeText(std::size_t r, std::string_view s)
{
    if (!s.empty() && arena.owns(s)) {
        // The source lives in this arena: copy it out before the arena moves on.
        const std::string copy(s);
        refs[r] = arena.replace(refs[r], copy);
    } else {
        refs[r] = arena.replace(refs[r], s);
    }
}

void Table::addColumn(FieldType type)
{
    ColumnStore c;
    c.type = type;
    c.width = fixedWidth(type);
    if (c.width)
        c.fixed.assign(rows * std::size_t(c.width), 0);
    else
        c.refs.assign(rows, 0);
    // Existing rows start as null. The spare bits of the last byte are set too, which does no
    // harm, as appendNullRows sets the bit of each row it adds.
    c.nulls.assign((rows + 7) / 8, 0xFF);
    cols.push_back(std::move(c));
}

void Table::appendNullRows(std::size_t n)
{
    const std::size_t newRows = rows + n;
    for (ColumnStore& c : cols) {
        if (c.width)
            c.fixed.resize(newRows * std::size_t(c.width), 0);
        else
            c.refs.resize(newRows, 0);
        c.nulls.resize((newRows + 7) / 8, 0);
        // The new rows' bits set, a byte at a time between the partial bytes at either end.
        std::size_t r = rows;
        for (; r < newRows && r % 8; ++r)
            c.setNullBit(r, true);
        if (const std::size_t full = (newRows - r) / 8) {
            std::memset(c.nulls.data() + r / 8, 0xFF, full);
            r += full * 8;
        }
        for (; r < newRows; ++r)
            c.setNullBit(r, true);
    }
    rows = newRows;
}

// Makes room for the offsets of texts but not for their bytes, which the arena allocates as they
// come.
void Table::reserve(std::size_t n)
{
    for (ColumnStore& c : cols) {
        if (c.width)
            c.fixed.reserve(n * std::size_t(c.width));
        else
            c.refs.reserve(n);
        c.nulls.reserve((n + 7) / 8);
    }
}

void Table::clearRows()
{
    for (ColumnStore& c : cols) {
        c.fixed.clear();
        c.refs.clear();
        c.arena.clear();
        c.nulls.clear();
    }
    rows = 0;
}

// Both tables need the same columns in the same order. Texts are copied into this table's arena,
// so the source may be cleared afterwards.
void Table::copyRow(std::size_t dstRow, const Table& src, std::size_t srcRow)
{
    for (std::size_t i = 0; i < cols.size(); ++i) {
        ColumnStore& d = cols[i];
        const ColumnStore& s = src.cols[i];
        const bool null = s.isNull(srcRow);
        d.setNullBit(dstRow, null);
        if (d.width)
            std::memcpy(d.fixed.data() + dstRow * std::size_t(d.width), s.fixed.data() + srcRow * std::size_t(s.width),
                        std::size_t(d.width));
        else
            d.storeText(dstRow, null ? std::string_view() : s.text(srcRow));
    }
}

// Copies each text column in two passes, one to measure the cells and one to write them into a
// single block without gaps. src must be another table, as the columns here are cleared first.
void Table::assignPacked(const Table& src)
{
    cols.clear();
    rows = src.rows;
    for (const ColumnStore& s : src.cols) {
        ColumnStore c;
        c.type = s.type;
        c.width = s.width;
        c.fixed = s.fixed;
        c.nulls = s.nulls;
        if (!c.width) {
            std::size_t total = 0;
            for (std::size_t r = 0; r < rows; ++r) {
                const std::size_t n = s.text(r).size();
                // Has to agree with the writing pass below, which skips empty texts: the block is
                // exactly this large.
                total += n ? varintBytes(n) + n : 0;
            }
            c.refs.assign(rows, 0);
            if (total) {
                TextRef first = 0;
                char* const start = c.arena.addBlock(total, &first);
                char* p = start;
                for (std::size_t r = 0; r < rows; ++r) {
                    const std::string_view t = s.text(r);
                    if (t.empty())
                        continue;
                    // With one-byte lengths, the texts "ab", "" and "cde" take 7 bytes and get the
                    // offsets first, 0 and first + 3.
                    c.refs[r] = first + TextRef(p - start);
                    p = putVarint(p, t.size());
                    std::memcpy(p, t.data(), t.size());
                    p += t.size();
                }
            }
        }
        cols.push_back(std::move(c));
    }
}

std::size_t Table::appendCopy(const Table& src, std::size_t srcRow)
{
    appendNullRows(1);
    copyRow(rows - 1, src, srcRow);
    return rows - 1;
}

// keep needs an entry per row. Rows move down in place, which works because out never passes r, so
// an unread row is not overwritten. Text cells stay where they are and just their offsets move.
void Table::compact(const std::vector<char>& keep)
{
    std::size_t kept = 0;
    for (std::size_t r = 0; r < rows; ++r)
        kept += keep[r] ? 1 : 0;
    for (ColumnStore& c : cols) {
        PodVector<std::uint8_t> nulls;
        nulls.resize((kept + 7) / 8);
        std::size_t out = 0;
        const std::size_t w = std::size_t(c.width);
        for (std::size_t r = 0; r < rows; ++r) {
            if (!keep[r])
                continue;
            if (c.isNull(r))
                nulls[out >> 3] |= std::uint8_t(1u << (out & 7));
            if (w)
                std::memmove(c.fixed.data() + out * w, c.fixed.data() + r * w, w);
            else
                c.refs[out] = c.refs[r];
            ++out;
        }
        c.nulls = std::move(nulls);
        if (w)
            c.fixed.resize(kept * w);
        else
            c.refs.resize(kept);
    }
    rows = kept;
}

void Table::removeOne(std::size_t row)
{
    for (ColumnStore& c : cols) {
        if (c.width) {
            c.fixed.erase(row * std::size_t(c.width), std::size_t(c.width));
        } else {
            c.refs.erase(row, 1);
        }
        // Bits above the row move down by one.
        std::uint8_t* b = c.nulls.data();
        const std::size_t first = row >> 3;
        const std::size_t bytes = c.nulls.size();
        const unsigned bit = unsigned(row & 7);
        const std::uint8_t low = std::uint8_t((1u << bit) - 1);
        std::uint8_t carry = first + 1 < bytes ? std::uint8_t(b[first + 1] << 7) : 0;
        // Bits below the row stay, those above shift down, and the top bit comes from the next
        // byte. If rows 2, 3 and 5 are null, removing row 2 leaves bits 2 and 4 set.
        b[first] = std::uint8_t((b[first] & low) | ((b[first] >> 1) & ~low) | carry);
        for (std::size_t i = first + 1; i < bytes; ++i)
            b[i] = std::uint8_t((b[i] >> 1) | (i + 1 < bytes ? std::uint8_t(b[i + 1] << 7) : 0));
        c.nulls.resize((rows - 1 + 7) / 8);
    }
    // The count changes after the loop, because each column still computes its new bitmap size
    // from the old one.
    --rows;
}

// The arena is left as it is; its spare room lies in the last block.
void ColumnStore::shrink()
{
    fixed.shrink_to_fit();
    refs.shrink_to_fit();
    nulls.shrink_to_fit();
}

// Takes the column back to an earlier number of rows and blocks. The caller adjusts the table's
// row count, and the kept rows must not refer to dropped blocks.
void ColumnStore::truncate(std::size_t rows, std::size_t blocks)
{
    if (width)
        fixed.resize(rows * std::size_t(width));
    else
        refs.resize(rows);
    arena.dropBlocks(blocks);
    nulls.resize((rows + 7) / 8);
    // Clears the bits past the last row: with 10 rows, the second byte keeps its two lowest.
    if (rows % 8)
        nulls.back() &= std::uint8_t((1u << (rows % 8)) - 1);
}

void Table::shrink()
{
    for (ColumnStore& c : cols)
        c.shrink();
}

// Ids are held as a first value and a count while they are consecutive, otherwise as a list. The
// binary search needs that list ascending, an order that erase and compact preserve and that
// appending must respect.
int RowIds::find(std::uint32_t id) const
{
    if (ranged())
        return id >= m_first && id - m_first < m_count ? int(id - m_first) : -1;
    const auto it = std::lower_bound(m_list.begin(), m_list.end(), id);
    if (it == m_list.end() || *it != id)
        return -1;
    return int(it - m_list.begin());
}

// Turns the range into a list, for changes that leave a gap. An empty range needs none.
void RowIds::spell()
{
    if (!ranged() || m_count == 0)
        return;
    m_list.resize(m_count);
    for (std::size_t r = 0; r < m_count; ++r)
        m_list[r] = m_first + std::uint32_t(r);
}

void RowIds::push_back(std::uint32_t id) { appendRange(id, 1); }

void RowIds::appendRange(std::uint32_t first, std::size_t n)
{
    if (!n)
        return;
    // Ids 1 to 100 followed by 101 remain a range; followed by 105 they are spelled out.
    if (ranged() && (m_count == 0 || first == m_first + m_count)) {
        if (m_count == 0)
            m_first = first;
        m_count += n;
        return;
    }
    spell();
    for (std::size_t i = 0; i < n; ++i)
        m_list.push_back(first + std::uint32_t(i));
    m_count += n;
}

void RowIds::erase(std::size_t r)
{
    // Removing the first or last row still leaves consecutive ids, so the list is avoided.
    if (ranged() && (r == 0 || r + 1 == m_count)) {
        m_first += r == 0 ? 1 : 0;
        --m_count;
        return;
    }
    spell();
    m_list.erase(m_list.begin() + std::ptrdiff_t(r));
    --m_count;
}

void RowIds::compact(const std::vector<char>& keep)
{
    spell();
    std::size_t out = 0;
    for (std::size_t r = 0; r < m_count; ++r)
        if (keep[r])
            m_list[out++] = m_list[r];
    m_list.resize(out);
    m_count = out;
}

void OriginalIndex::compact(const std::vector<char>& keep)
{
    std::size_t out = 0;
    for (std::size_t r = 0; r < m_count; ++r) {
        if (!keep[r])
            continue;
        // An empty list means that no row has originals, and then the count alone is updated.
        if (!m_list.empty())
            m_list[out] = m_list[r];
        ++out;
    }
    if (!m_list.empty())
        m_list.resize(out);
    m_count = out;
}

std::size_t Table::bytes() const
{
    std::size_t n = 0;
    for (const ColumnStore& c : cols)
        n += c.fixed.capacity() + c.refs.capacity() * sizeof(TextRef) + c.arena.bytes() + c.nulls.capacity();
    return n;
}

} // namespace detail

// Detaches the row from its original but leaves the values in orig as a dead row. When the last
// live one goes, the whole table of originals is cleared at once.
void RecordSet::Private::dropOriginals(std::size_t row)
{
    // Keeps origLive from being counted down twice for the same row.
    if (origIndex[row] < 0)
        return;
    origIndex.set(row, -1);
    if (--origLive == 0) {
        orig.clearRows();
        origIndex.dropAll();
    }
}

void RecordSet::Private::compactOriginals()
{
    // Rebuilding waits until at least 1024 originals are stored and no more than half are live:
    // 2000 with 900 live are rebuilt, with 1001 live they are left. This spreads the cost of
    // copying over many drops.
    if (orig.rows < 1024 || orig.rows < origLive * 2)
        return;
    detail::Table fresh;
    for (const detail::ColumnStore& c : orig.cols)
        fresh.addColumn(c.type);
    // Reads from orig while filling fresh, so orig may be replaced only after the renumbering is
    // done.
    origIndex.renumber([&](std::int32_t idx) { return std::int32_t(fresh.appendCopy(orig, std::size_t(idx))); });
    orig = std::move(fresh);
}

void RecordSet::Private::removeRows(const std::vector<char>& remove)
{
    std::vector<char> keep(remove.size());
    std::size_t out = 0;
    for (std::size_t r = 0; r < remove.size(); ++r) {
        keep[r] = !remove[r];
        if (remove[r]) {
            // Has to happen before origIndex is compacted, while r is still the row's number
            // there.
            dropOriginals(r);
            continue;
        }
        status[out] = status[r];
        ++out;
    }
    status.resize(out);
    ids.compact(keep);
    origIndex.compact(keep);
    cur.compact(keep);
    // Runs last, when origIndex holds entries for the remaining rows alone.
    compactOriginals();
}

// Shifts all later rows down in each part, so its cost grows with the table; removeRows takes out
// many rows in a single pass.
void RecordSet::Private::removeRow(std::size_t row)
{
    dropOriginals(row);
    status.erase(row, 1);
    ids.erase(row);
    origIndex.erase(row);
    cur.removeOne(row);
    compactOriginals();
}

// Counts reserved room rather than used room, including dead text cells and originals not yet
// compacted. The column descriptions are not part of the sum.
std::size_t recordSetMemoryBytes(const RecordSet& rs)
{
    const auto& d = RecordSetAccess::d(rs);
    return d.cur.bytes() + d.orig.bytes() + d.status.capacity() * sizeof(RowStatus) + d.ids.bytes()
           + d.origIndex.bytes();
}

} // namespace kv
