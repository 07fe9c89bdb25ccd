#pragma once

// What the stream codec shares with the record-set writer (the output buffer, the schema and the seal)
// and with the answer's parts (the decode of a part onto the rows before).
// Not for other users.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include <QByteArray>

#include "RecordSet_p.h"

namespace kv::detail {

inline constexpr std::size_t TrailerSize = 8;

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
std::size_t schemaBytes(const std::vector<ColumnInfo>& columns, std::vector<SchemaText>* schema);
// types: the storage's, which is what the values are, even if a description was edited.
void writeHead(Out& out, std::uint16_t flags, std::size_t size, std::size_t rows, std::size_t originals,
               const std::vector<ColumnInfo>& columns, const std::vector<ColumnStore>& types,
               const std::vector<SchemaText>& schema);
std::size_t bitmapBytes(std::size_t rows);
// Writes the total length and the checksum of a complete stream.
void seal(QByteArray& bytes);
// Decodes the next part of an answer (a stream of the columns of the rows so far, by name and type,
// without originals) straight onto the rows of the parts before it. A part that does not decode or
// does not fit raises EStreamError and leaves those rows as they were.
void appendRecordSetPart(RecordSet& to, const QByteArray& bytes, const QString& source);

} // namespace kv::detail
