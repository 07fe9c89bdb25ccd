#pragma once

#include <QByteArray>
#include <QtEndian>

namespace kv::excel {

// Appends a 16- or 32-bit value in little-endian order, as the sheet files' records hold them.
inline void put16(QByteArray& out, quint32 v)
{
    char b[2];
    qToLittleEndian<quint16>(static_cast<quint16>(v), b);
    out.append(b, 2);
}

inline void put32(QByteArray& out, quint32 v)
{
    char b[4];
    qToLittleEndian<quint32>(v, b);
    out.append(b, 4);
}

} // namespace kv::excel
