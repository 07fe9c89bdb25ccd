#include "kv/os/FileVersion.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>

namespace kv {

namespace {

// The mark is put together at run time so that this library's own file does not carry it.
QByteArray versionMark()
{
    QByteArray mark("\001KVFILE");
    mark += "-VERSION\002";
    return mark;
}

// "a.b.c.d" at the start of text, each part 0..65535, ended by a NUL; empty otherwise.
QString versionAt(const char* text, qsizetype available)
{
    QByteArray version;
    for (qsizetype i = 0; i < available && i < 24; ++i) {
        const char c = text[i];
        if (c == '\0') {
            const QStringList parts = QString::fromLatin1(version).split(QLatin1Char('.'));
            if (parts.size() != 4)
                return {};
            QStringList out;
            for (const QString& part : parts) {
                bool ok = false;
                const uint n = part.toUInt(&ok);
                if (!ok || part.isEmpty() || n > 0xFFFF)
                    return {};
                out << QString::number(n);
            }
            return out.join(QLatin1Char('.'));
        }
        if ((c < '0' || c > '9') && c != '.')
            return {};
        version += c;
    }
    return {};
}

} // namespace

QString fileVersionText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const qint64 size = file.size();
    if (size <= 0)
        return {};
    const uchar* mapped = file.map(0, size);
    if (!mapped)
        return {};
    const QByteArrayView bytes(reinterpret_cast<const char*>(mapped), size);
    const QByteArray mark = versionMark();
    qsizetype from = 0;
    QString found;
    while (found.isEmpty()) {
        const qsizetype at = bytes.indexOf(mark, from);
        if (at < 0)
            break;
        const qsizetype start = at + mark.size();
        found = versionAt(bytes.data() + start, bytes.size() - start);
        from = at + 1;
    }
    file.unmap(const_cast<uchar*>(mapped));
    return found;
}

} // namespace kv
