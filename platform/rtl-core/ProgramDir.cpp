/*
 * Finds the program's folder and turns file names written with backslashes and in free letter case
 * into real paths. programFile puts a relative name below programDir and passes it to
 * resolveFileName, which matches the path part by part against the folders on disk. An override,
 * guarded by a mutex, can replace the program's folder.
 */
#include "kv/rtlcore/ProgramDir.h"

#include <mutex>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace kv {
namespace {

std::mutex g_mutex;
QString g_override;

QString executableDir()
{
    // /proc/self/exe answers also before (or without) a QCoreApplication.
    static const QString dir = [] {
        QString exe = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
        if (exe.isEmpty() && QCoreApplication::instance())
            return QCoreApplication::applicationDirPath();
        return QFileInfo(exe).absolutePath();
    }();
    return dir;
}

// The entry of dir whose name equals part without regard to case; the exact spelling wins, then
// the first in name order.
QString matchEntry(const QString& dir, const QString& part)
{
    // These are no directory entries to search for; the caller's cleanPath resolves them.
    if (part == QLatin1String(".") || part == QLatin1String(".."))
        return part;
    if (QFileInfo::exists(dir + QLatin1Char('/') + part))
        return part;
    QDir d(dir);
    if (!d.exists())
        return {};
    const QStringList entries =
        d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries)
        if (entry.compare(part, Qt::CaseInsensitive) == 0)
            return entry;
    return {};
}

} // namespace

// The inner block releases the mutex before executableDir runs, which needs no lock.
QString programDir()
{
    {
        std::lock_guard lock(g_mutex);
        if (!g_override.isEmpty())
            return g_override;
    }
    return executableDir();
}

void setProgramDirOverride(const QString& dir)
{
    std::lock_guard lock(g_mutex);
    // Made absolute now, so a later change of the current folder does not move it. An empty dir
    // removes the override.
    g_override = dir.isEmpty() ? QString() : QDir::cleanPath(QDir(dir).absolutePath());
}

// The path need not exist. If /data/Conf exists but holds no new.ini, "\data\conf\new.ini" gives
// "/data/Conf/new.ini".
QString resolveFileName(QStringView path)
{
    QString p = path.toString();
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (p.isEmpty())
        return QDir::currentPath();
    QString base = QDir::isAbsolutePath(p) ? QStringLiteral("/") : QDir::currentPath();
    if (QFileInfo::exists(p))
        return QDir::cleanPath(QDir(base).absoluteFilePath(p));

    const QStringList parts = p.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current = QDir::cleanPath(base);
    bool matching = true;
    for (const QString& part : parts) {
        QString name = part;
        if (matching) {
            QString found = matchEntry(current, part);
            // Below a missing part nothing can match, so the remaining parts are added as given.
            if (found.isEmpty())
                matching = false;
            else
                name = found;
        }
        current = QDir::cleanPath(current + QLatin1Char('/') + name);
    }
    return current;
}

QString programFile(QStringView name)
{
    QString n = name.toString();
    // Done before the absolute check, so that a name starting with a backslash counts as absolute.
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (QDir::isAbsolutePath(n))
        return resolveFileName(n);
    return resolveFileName(QString(programDir() + QLatin1Char('/') + n));
}

} // namespace kv
