#include "kv/data/RecordSetWriter.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>

#include "kv/rtlcore/Exceptions.h"

#include "RecordSetStream_p.h"

namespace kv {

using detail::bitmapBytes;
using detail::Out;
using detail::schemaBytes;
using detail::SchemaText;
using detail::seal;
using detail::TrailerSize;
using detail::writeHead;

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
    // Empty again; keeps the largest chunk for what comes next.
    void reset()
    {
        if (m_chunks.empty())
            return;
        m_chunks.back().used = std::size_t(m_p - m_chunks.back().data.get());
        const auto largest = std::max_element(m_chunks.begin(), m_chunks.end(),
                                              [](const Chunk& a, const Chunk& b) { return a.capacity < b.capacity; });
        Chunk keep = std::move(*largest);
        m_chunks.clear();
        m_chunks.push_back(std::move(keep));
        m_p = m_chunks.back().data.get();
        m_end = m_p + m_chunks.back().capacity;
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
        std::size_t capacity = 0;
        std::size_t used = 0; // set when the next chunk starts
    };

    Q_NEVER_INLINE void addChunk(std::size_t n)
    {
        if (!m_chunks.empty())
            m_chunks.back().used = std::size_t(m_p - m_chunks.back().data.get());
        // Doubling from small, so a short answer costs little and a long one few chunks.
        m_next = std::clamp<std::size_t>(m_next * 2, 256, std::size_t(4) << 20);
        const std::size_t capacity = std::max(m_next, n);
        m_chunks.push_back({std::make_unique_for_overwrite<char[]>(capacity), capacity});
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
    int scale = 0;                 // Decimal and Currency
    std::size_t nullBytes = 4;     // what a NULL writes: zero value, or zero length for text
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
    void reset()
    {
        pendingNulls = 0;
        values.reset();
        text.reset();
        nulls.clear();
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
    std::size_t row = 0;     // the row being written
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
        throw EStreamError(
            QStringLiteral("Record-set writer: row %1 has more than %2 values").arg(row + 1).arg(columnCount()));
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

void RecordSetWriter::putNull() { d->next().putNull(d->rowBit); }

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

int RecordSetWriter::rowCount() const { return int(d->status.size()); }

std::size_t RecordSetWriter::valueBytes() const
{
    std::size_t n = 0;
    for (const BlockBuilder& b : d->cols)
        n += b.values.size() + b.text.size();
    return n;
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

QByteArray RecordSetWriter::finishPart()
{
    QByteArray bytes = finish();
    for (BlockBuilder& b : d->cols)
        b.reset();
    d->status.clear();
    return bytes;
}

} // namespace kv
