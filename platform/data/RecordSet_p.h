#pragma once

// Packed storage behind RecordSet, shared with the stream codec. Not for other users.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "kv/data/RecordSet.h"

#include "PodVector_p.h"

namespace kv::detail {

inline constexpr qint64 Pow10[] = {1LL,
                                   10LL,
                                   100LL,
                                   1000LL,
                                   10000LL,
                                   100000LL,
                                   1000000LL,
                                   10000000LL,
                                   100000000LL,
                                   1000000000LL,
                                   10000000000LL,
                                   100000000000LL,
                                   1000000000000LL,
                                   10000000000000LL,
                                   100000000000000LL,
                                   1000000000000000LL,
                                   10000000000000000LL,
                                   100000000000000000LL,
                                   1000000000000000000LL};

// Decimal places a record set keeps.
inline int clampScale(int scale) { return std::clamp(scale, 0, 18); }

// Bytes per value of a fixed-width type; 0 for the types kept in a text arena.
int fixedWidth(FieldType t);

// A double scaled to `scale` decimal places as its 15-digit decimal text reads (2.675 -> 268), without
// going through text. False when the value is outside the range this handles exactly; the caller then
// takes the text route.
bool scaleDoubleFast(double v, int scale, qint64* out);

// A text cell is a 4-byte position in its column's arena, 0 for an empty (or NULL) cell; the cell's
// bytes follow their length there as a varint (7 bits a byte, low bits first).
using TextRef = std::uint32_t;

inline std::size_t varintBytes(std::size_t n)
{
    std::size_t k = 1;
    while (n >= 0x80) {
        n >>= 7;
        ++k;
    }
    return k;
}

// Writes n in varintBytes(n) bytes; answers the end.
inline char* putVarint(char* p, std::size_t n)
{
    while (n >= 0x80) {
        *p++ = char(0x80 | (n & 0x7F));
        n >>= 7;
    }
    *p++ = char(n);
    return p;
}

// Append-only blocks of length-prefixed UTF-8 cells addressed by one position space (at most 4 GB a
// column). Blocks never move, so a view of a cell stays valid while other cells are written; only
// clear() releases bytes.
class TextArena {
public:
    TextRef add(std::string_view s);
    // Rewrites a cell in place when the new text fits, else appends.
    TextRef replace(TextRef old, std::string_view s);
    std::string_view view(TextRef r) const
    {
        if (!r)
            return {};
        const Block& b = r >= m_blocks.back().start ? m_blocks.back() : blockOf(r);
        const auto* p = reinterpret_cast<const unsigned char*>(b.data.get() + (r - b.start));
        std::size_t n = *p & 0x7F;
        for (unsigned shift = 7; *p++ & 0x80; shift += 7)
            n |= std::size_t(*p & 0x7F) << shift;
        return {reinterpret_cast<const char*>(p), n};
    }
    // One block of exactly this many bytes, to be filled by the caller (bulk decode); answers its first position.
    char* addBlock(std::size_t bytes, TextRef* first);
    std::size_t blockCount() const { return m_blocks.size(); }
    // Drops the blocks after the first `count`, and the cells in them.
    void dropBlocks(std::size_t count);
    void clear();
    std::size_t bytes() const; // allocated
    bool owns(std::string_view s) const;

private:
    static constexpr std::uint64_t Limit = 0xFFFFFFFFu;
    struct Block {
        std::unique_ptr<char[]> data;
        std::uint32_t start = 0; // position of the first byte
        std::size_t used = 0;
        std::size_t capacity = 0;
    };
    const Block& blockOf(TextRef r) const;
    Block& newBlock(std::size_t capacity, std::size_t used);

    std::vector<Block> m_blocks;
    std::uint64_t m_end = 1; // the next free position; 0 is the empty cell
    std::size_t m_grow = 0;  // capacity of the last block add() made
};

struct ColumnStore {
    FieldType type = FieldType::String;
    int width = 0;                  // 0: text arena
    PodVector<unsigned char> fixed; // width bytes per row, little-endian
    PodVector<TextRef> refs;        // text columns
    TextArena arena;
    PodVector<std::uint8_t> nulls; // one bit per row, set = NULL

    bool isNull(std::size_t r) const { return (nulls[r >> 3] >> (r & 7)) & 1; }
    void setNullBit(std::size_t r, bool null)
    {
        if (null)
            nulls[r >> 3] |= std::uint8_t(1u << (r & 7));
        else
            nulls[r >> 3] &= std::uint8_t(~(1u << (r & 7)));
    }
    qint64 rawInt(std::size_t r) const; // not Float
    double rawDouble(std::size_t r) const
    {
        double v;
        std::memcpy(&v, fixed.data() + r * 8, 8);
        return v;
    }
    void storeInt(std::size_t r, qint64 v); // truncates to width; callers check the range
    void storeDouble(std::size_t r, double v) { std::memcpy(fixed.data() + r * 8, &v, 8); }
    std::string_view text(std::size_t r) const { return arena.view(refs[r]); }
    void storeText(std::size_t r, std::string_view s);
    void shrink();
    // Back to its first `rows` rows and first `blocks` arena blocks, when the cells of the later rows
    // lie in the later blocks (rows appended by a decode that failed part-way).
    void truncate(std::size_t rows, std::size_t blocks);
};

// A value per row, kept as a list only once some row needs a value of its own.
template <typename T>
class SparseRows {
public:
    std::size_t size() const { return m_count; }
    void clear()
    {
        m_list = {};
        m_count = 0;
    }
    void reserve(std::size_t n)
    {
        if (!m_list.empty())
            m_list.reserve(n);
    }
    std::size_t bytes() const { return m_list.capacity() * sizeof(T); }

protected:
    void checkRow(std::size_t r) const
    {
        if (r >= m_count)
            throw std::out_of_range("record set row out of range");
    }

    std::size_t m_count = 0;
    std::vector<T> m_list;
};

// Stable row ids, increasing; kept as a first id and a count while they run without gaps (a decoded set).
class RowIds : public SparseRows<std::uint32_t> {
public:
    std::uint32_t operator[](std::size_t r) const { return m_list.empty() ? m_first + std::uint32_t(r) : m_list[r]; }
    std::uint32_t at(std::size_t r) const
    {
        checkRow(r);
        return (*this)[r];
    }
    int find(std::uint32_t id) const;
    void push_back(std::uint32_t id);
    void appendRange(std::uint32_t first, std::size_t n);
    void erase(std::size_t r);
    void compact(const std::vector<char>& keep);

private:
    bool ranged() const { return m_list.empty(); }
    void spell(); // into the list

    std::uint32_t m_first = 1; // while ranged: ids m_first + r
};

// Row -> its originals' row in the originals table, -1 for none; holds nothing while no row has any.
class OriginalIndex : public SparseRows<std::int32_t> {
public:
    std::int32_t operator[](std::size_t r) const { return m_list.empty() ? -1 : m_list[r]; }
    std::int32_t at(std::size_t r) const
    {
        checkRow(r);
        return (*this)[r];
    }
    void set(std::size_t r, std::int32_t idx)
    {
        if (m_list.empty()) {
            if (idx < 0)
                return;
            m_list.assign(m_count, -1);
        }
        m_list[r] = idx;
    }
    template <typename F>
    void renumber(F f) // idx -> f(idx) for every row that has originals
    {
        for (std::int32_t& idx : m_list)
            if (idx >= 0)
                idx = f(idx);
    }
    void appendNone(std::size_t n)
    {
        if (!m_list.empty())
            m_list.resize(m_count + n, -1);
        m_count += n;
    }
    void erase(std::size_t r)
    {
        if (!m_list.empty())
            m_list.erase(m_list.begin() + std::ptrdiff_t(r));
        --m_count;
    }
    void compact(const std::vector<char>& keep);
    void dropAll() { m_list = {}; } // no row has originals
};

// Columns of values with a common row count.
struct Table {
    std::vector<ColumnStore> cols;
    std::size_t rows = 0;

    void addColumn(FieldType type); // existing rows NULL
    void appendNullRows(std::size_t n);
    void reserve(std::size_t n);
    void clearRows();
    // Appends row srcRow of src (same column layout) and answers its index.
    std::size_t appendCopy(const Table& src, std::size_t srcRow);
    void copyRow(std::size_t dstRow, const Table& src, std::size_t srcRow);
    // A copy with each text column packed into one block.
    void assignPacked(const Table& src);
    // Keeps the rows whose flag is set, in order.
    void compact(const std::vector<char>& keep);
    void removeOne(std::size_t row);
    void shrink(); // capacity to what the rows take
    std::size_t bytes() const;
};

inline std::size_t checkedRow(const Table& t, int row)
{
    if (row < 0 || std::size_t(row) >= t.rows)
        throw std::out_of_range("record set row out of range");
    return std::size_t(row);
}

} // namespace kv::detail

namespace kv {

struct RecordSet::Private {
    std::vector<ColumnInfo> columns;
    detail::Table cur;
    detail::Table orig; // originals of changed rows, indexed by origIndex
    detail::PodVector<RowStatus> status;
    detail::RowIds ids;
    detail::OriginalIndex origIndex;
    std::uint32_t nextId = 1;
    std::size_t origLive = 0;

    void dropOriginals(std::size_t row);
    void removeRows(const std::vector<char>& remove);
    void removeRow(std::size_t row);
    void compactOriginals();
};

// Gives the stream codec the storage of a record set.
struct RecordSetAccess {
    static RecordSet::Private& d(RecordSet& rs) { return *rs.d; }
    static const RecordSet::Private& d(const RecordSet& rs) { return *rs.d; }
    // total plus a column's values at some rows, in their order, each read as doubleAt reads it;
    // NULL cells add nothing. For sums over many rows without a call per cell.
    static double addColumnValues(const RecordSet& rs, int col, const int* rows, std::size_t count, double total);
    // Copies a column's cells at fromRows (skipping entries below 0) into rows firstRow, firstRow + 1, ...
    // of to's column, which hold NULL, when both columns store alike: the stored values themselves, as
    // copyValue writes them. False, copying nothing, when they store differently.
    static bool copyColumnRows(RecordSet& to, int toCol, std::size_t firstRow, const RecordSet& from, int fromCol,
                               const int* fromRows, std::size_t count);
};

} // namespace kv
