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

struct TextRef {
    std::uint32_t block = 0;
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
};

// Append-only blocks of UTF-8 bytes. Blocks never move, so a view of a cell stays valid while other
// cells are written; only clear() and compaction (on row removal) release bytes.
class TextArena {
public:
    TextRef add(std::string_view s);
    // Rewrites a cell in place when the new text fits, else appends.
    TextRef replace(const TextRef& old, std::string_view s);
    std::string_view view(const TextRef& r) const
    {
        return r.length ? std::string_view(m_blocks[r.block].data.get() + r.offset, r.length) : std::string_view();
    }
    // One block of exactly this many bytes, to be filled by the caller (bulk decode).
    char* addBlock(std::size_t bytes, std::uint32_t* blockIndex);
    // Takes over the blocks of another arena, after its own; answers the index its first block gets.
    std::uint32_t adopt(TextArena&& other);
    void clear();
    std::size_t bytes() const; // allocated
    bool owns(std::string_view s) const;

private:
    struct Block {
        std::unique_ptr<char[]> data;
        std::size_t used = 0;
        std::size_t capacity = 0;
    };
    std::vector<Block> m_blocks;
    std::size_t m_grow = 0; // capacity of the last block add() made
};

struct ColumnStore {
    FieldType type = FieldType::String;
    int width = 0;                    // 0: text arena
    std::vector<unsigned char> fixed; // width bytes per row, little-endian
    std::vector<TextRef> refs;        // text columns
    TextArena arena;
    std::vector<std::uint8_t> nulls; // one bit per row, set = NULL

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
    // Appends every row of src (same column types), taking its text blocks over.
    void appendMoved(Table&& src);
    void copyRow(std::size_t dstRow, const Table& src, std::size_t srcRow);
    // A copy with each text column packed into one block.
    void assignPacked(const Table& src);
    // Keeps the rows whose flag is set, in order.
    void compact(const std::vector<char>& keep);
    void removeOne(std::size_t row);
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
    std::vector<RowStatus> status;
    std::vector<std::uint32_t> ids;      // increasing
    std::vector<std::int32_t> origIndex; // -1: no originals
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
};

} // namespace kv
