#include "kv/updatecommon/CommonUnit.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "kv/rtlcore/Exceptions.h"

namespace kvupd {

namespace {

RenameFile g_rename;

bool renameFile(const QString& from, const QString& to)
{
    return g_rename ? g_rename(from, to) : QFile::rename(from, to);
}

// The kind ("0", "1") and the path of a roll list line.
std::pair<QString, QString> splitLine(const QString& line)
{
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0)
        return {line, QString()};
    return {line.left(eq), line.mid(eq + 1)};
}

QStringList sorted(QStringList lines)
{
    std::stable_sort(lines.begin(), lines.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return lines;
}

} // namespace

quint32 CalcSpeed(quint32 elapsedMs, qint64 bytes) { return elapsedMs == 0 ? 0 : quint32(bytes / qint64(elapsedMs)); }

quint32 CalcRemnantTime(quint32 elapsedMs, quint32 speed, qint64 totalBytes)
{
    if (speed == 0)
        return 0xFFFFFFFFu;
    return quint32(std::uint64_t((totalBytes / qint64(speed) - qint64(elapsedMs)) / 1000));
}

int percentOf(qint64 done, qint64 total) { return total > 0 ? int(done * 100 / total) : 0; }

QStringList loadRollList(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList lines;
    for (QByteArray raw : f.readAll().split('\n')) {
        if (raw.endsWith('\r'))
            raw.chop(1);
        if (!raw.isEmpty())
            lines << QString::fromUtf8(raw);
    }
    return lines;
}

bool saveRollList(const QString& file, const QStringList& lines)
{
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    return f.write(bytes) == bytes.size() && f.flush();
}

void RollbackUpdate(const QStringList& lines, const QSet<QString>& restoreBackups)
{
    for (const QString& line : sorted(lines)) {
        const auto [kind, path] = splitLine(line);
        if (path.isEmpty())
            continue;
        if (kind == u"0") {
            QFile::remove(path + QStringLiteral(".~Up"));
            const QString backup = path + QStringLiteral(".~bf");
            if (restoreBackups.contains(path) && QFileInfo::exists(backup)) {
                QFile::remove(path);
                QFile::rename(backup, path);
            }
        } else {
            QDir().rmdir(path); // only when empty
        }
    }
}

void RollbackFromListFile(const QString& file)
{
    if (QFileInfo::exists(file))
        RollbackUpdate(loadRollList(file));
}

void DeleteBackupFiles(const QStringList& lines)
{
    for (const QString& line : sorted(lines)) {
        const auto [kind, path] = splitLine(line);
        if (kind == u"0" && !path.isEmpty())
            QFile::remove(path + QStringLiteral(".~bf"));
    }
}

bool ApplyUpdate(const QString& file)
{
    if (!QFileInfo::exists(file))
        return true;
    const QStringList lines = loadRollList(file);
    QFile::remove(file);
    QSet<QString> backedUp; // destinations whose old file this run kept as ".~bf"
    QStringList newFiles;   // destinations that did not exist before and were swapped in
    bool failed = false;
    for (const QString& line : lines) {
        const auto [kind, path] = splitLine(line);
        if (kind != u"0" || path.isEmpty())
            continue;
        const QString update = path + QStringLiteral(".~Up");
        if (!QFileInfo::exists(update))
            continue;
        const bool existed = QFileInfo::exists(path);
        if (existed && renameFile(path, path + QStringLiteral(".~bf")))
            backedUp.insert(path);
        if (!renameFile(update, path)) {
            failed = true;
            break;
        }
        // the download takes the modes of the file it replaces: a program stays executable
        if (backedUp.contains(path))
            QFile::setPermissions(path, QFile::permissions(path + QStringLiteral(".~bf")));
        if (!existed)
            newFiles << path;
    }
    if (!failed) {
        DeleteBackupFiles(lines);
        return true;
    }
    // No mixed version: what this update brought goes, what it replaced comes back.
    for (const QString& path : newFiles)
        QFile::remove(path);
    RollbackUpdate(lines, backedUp);
    return false;
}

void setRenameFile(RenameFile rename) { g_rename = std::move(rename); }

QString separatorLine() { return QString(55, u'-'); }

void WriteLog(const QString& file, const QString& text) { WriteLog(file, QStringList{text}); }

void WriteLog(const QString& file, const QStringList& texts)
{
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        throw kv::EInOutError(QStringLiteral("Cannot write %1: %2").arg(file, f.errorString()));
    QString lines;
    for (const QString& text : texts)
        lines += text + QStringLiteral("\r\n") + separatorLine() + QStringLiteral("\r\n");
    const QByteArray bytes = lines.toUtf8();
    if (f.write(bytes) != bytes.size())
        throw kv::EInOutError(QStringLiteral("Cannot write %1: %2").arg(file, f.errorString()));
}

} // namespace kvupd
