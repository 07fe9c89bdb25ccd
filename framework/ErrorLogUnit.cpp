/*
 * Appends time-stamped entries, each closed by a dashed line, to a log file in GBK, and raises
 * EInOutError when opening, writing or closing fails.
 */
#include "kv/framework/ErrorLogUnit.h"

#include <QFile>

#include "kv/rtlcore/Encoding.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/rtlcore/ProgramDir.h"

namespace {

// While set, it replaces the clock for every entry; passing an empty optional brings the clock
// back.
std::optional<QDateTime> g_timeOverride;

} // namespace

void WriteErrorLog(const QString& fileName, const QString& text)
{
    QDateTime now = g_timeOverride ? *g_timeOverride : QDateTime::currentDateTime();
    // Hours, minutes and seconds: without the minutes an entry could not be placed in time.
    QString entry = now.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) + QStringLiteral("  ") + text
                    + QStringLiteral("\r\n") + QString(55, QLatin1Char('-')) + QStringLiteral("\r\n");
    QByteArray bytes = kv::toGbk(entry);

    // Opened without text mode, so the "\r\n" reaches the file unchanged.
    QFile file(kv::resolveFileName(fileName));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        throw kv::EInOutError(QStringLiteral("I/O error: cannot open %1: %2").arg(file.fileName(), file.errorString()));
    // The flush brings buffered write errors out here.
    if (file.write(bytes) != bytes.size() || !file.flush())
        throw kv::EInOutError(
            QStringLiteral("I/O error: cannot write %1: %2").arg(file.fileName(), file.errorString()));
    file.close();
    // close() returns nothing, so a failure shows only in error().
    if (file.error() != QFileDevice::NoError)
        throw kv::EInOutError(
            QStringLiteral("I/O error: cannot close %1: %2").arg(file.fileName(), file.errorString()));
}

void WriteErrorLog(const QString& text) { WriteErrorLog(errorLogFileName(), text); }

QString errorLogFileName() { return kv::programFile(u"error.log"); }

void setErrorLogTimeOverride(std::optional<QDateTime> time) { g_timeOverride = std::move(time); }
