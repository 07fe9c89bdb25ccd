#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QtEndian>

// The records of a sheet file as they stand: number and data, read independently of the library.
struct RawRecord {
    quint16 number = 0;
    QByteArray data;
};

inline QList<RawRecord> rawRecords(const QByteArray& bytes)
{
    QList<RawRecord> out;
    for (qsizetype at = 0; at + 4 <= bytes.size();) {
        const auto number = qFromLittleEndian<quint16>(bytes.constData() + at);
        const auto length = qFromLittleEndian<quint16>(bytes.constData() + at + 2);
        out.append({number, bytes.mid(at + 4, length)});
        at += 4 + length;
    }
    return out;
}

inline QByteArray hexBytes(const char* hex) { return QByteArray::fromHex(hex); }

// A whole file; empty when it cannot be read.
inline QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
