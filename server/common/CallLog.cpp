/*
 * Writes one text line per remote call to a file opened for appending, replacing secrets before
 * the line is put together. Two rules say what is secret: an argument's position, chosen by method
 * name, and quoted strings of 32 hex digits in SQL texts that mention certain words. formatArgs
 * applies both to the arguments, while maskSecrets gathers the same secrets and replaces them in
 * the outcome text. write does all the formatting first and takes the lock only for the file
 * itself.
 */
#include "kv/server/CallLog.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>

#include <QFile>
#include <QRegularExpression>

#include "kv/rtlcore/Exceptions.h"

namespace kvserver {

namespace {

const QString Mask = QStringLiteral("***");

// The argument positions that carry a password digest or a clerk's password.
int secretArg(const QString& method)
{
    // Positions count from 0, so 1 is the second argument and 3 the fourth. The -1 for other
    // methods equals no index, so the callers' comparison never matches.
    if (method == QLatin1String("GetLogin"))
        return 1;
    if (method == QLatin1String("BeginPosBusiness") || method == QLatin1String("EndPosBusiness"))
        return 3;
    return -1;
}

// SQL texts that carry a password digest: the login check and a password change (PWD column).
bool carriesDigests(const QString& text)
{
    static const QRegularExpression pwdColumn(QStringLiteral("\\bPWD\\b"), QRegularExpression::CaseInsensitiveOption);
    // The plain search for PWD runs first, so the regular expression is tried only on texts that
    // hold those letters. The expression then wants a whole word: "SET PWD = " counts, "PWDX" does
    // not.
    return text.contains(QLatin1String("st_CheckUserLoginNew"), Qt::CaseInsensitive)
           || (text.contains(QLatin1String("PWD"), Qt::CaseInsensitive) && text.contains(pwdColumn));
}

const QRegularExpression& quotedDigest()
{
    // The group holds the digits without their quotes, which is what secretsOf collects. The
    // static is built once, on first use, even when several threads arrive together.
    static const QRegularExpression digest(QStringLiteral("'([0-9A-Fa-f]{32})'"));
    return digest;
}

QString maskDigests(const QString& text)
{
    if (!carriesDigests(text))
        return text;
    QString masked = text;
    masked.replace(quotedDigest(), QStringLiteral("'***'"));
    return masked;
}

// The secret texts among the arguments: the masked argument and the digests in SQL texts.
QStringList secretsOf(const QString& method, const kv::RemoteArgs& args)
{
    QStringList secrets;
    const int secret = secretArg(method);
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i].kind() != kv::RemoteValue::Kind::Text)
            continue;
        const QString& text = args[i].text();
        if (int(i) == secret) {
            // An empty text must stay out of the list: QString::replace finds an empty search text
            // at every position and would scatter the mask through the whole outcome.
            if (!text.isEmpty())
                secrets << text;
        } else if (carriesDigests(text)) {
            for (auto it = quotedDigest().globalMatch(text); it.hasNext();)
                secrets << it.next().captured(1);
        }
    }
    return secrets;
}

// The local time to the millisecond, as 2026-12-31T06:50:41.313, from the C library: a fraction of
// what Qt's local date and time and their text take on every line.
QString localTimestamp()
{
    // Seconds and milliseconds come from this one reading; two readings could fall on either side
    // of a second's change and give a time almost a second off.
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    // std::tm counts years from 1900 and months from 0, so 126 and 11 print as 2026-12. The text
    // has 23 characters, which fit the buffer with the terminator.
    const int n = std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", local.tm_year + 1900,
                                local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, int(ms));
    return QString::fromLatin1(text, n);
}

QString quoted(const QString& s)
{
    if (s.isEmpty())
        return QStringLiteral("\"\"");
    QString out = s;
    // Backslashes go first: done later, this step would also double the ones that the replacements
    // below put in.
    out.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    out.replace(QLatin1Char('"'), QLatin1String("\\\""));
    out.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    out.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    out.replace(QLatin1Char('\t'), QLatin1String("\\t"));
    return QLatin1Char('"') + out + QLatin1Char('"');
}

} // namespace

struct CallLog::Private {
    std::mutex mutex;
    QFile file;
};

CallLog::CallLog(const QString& path) : d(std::make_unique<Private>())
{
    d->file.setFileName(path);
    if (!d->file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        throw kv::Exception(QStringLiteral("Cannot open the call log %1: %2").arg(path, d->file.errorString()));
}

CallLog::~CallLog() = default;

QString CallLog::formatArgs(const QString& method, const kv::RemoteArgs& args)
{
    const int secret = secretArg(method);
    QStringList parts;
    for (size_t i = 0; i < args.size(); ++i) {
        const kv::RemoteValue& a = args[i];
        // The position is tested before the kind, so a null or a number in the secret place is
        // masked as well.
        if (int(i) == secret) {
            parts << Mask;
            continue;
        }
        switch (a.kind()) {
        case kv::RemoteValue::Kind::Null: parts << QStringLiteral("null"); break;
        case kv::RemoteValue::Kind::Bool:
            parts << (a.boolValue() ? QStringLiteral("true") : QStringLiteral("false"));
            break;
        case kv::RemoteValue::Kind::Int: parts << QString::number(a.intValue()); break;
        // Nine significant digits: 1234567.891 is logged as 1234567.89.
        case kv::RemoteValue::Kind::Float: parts << QString::number(a.floatValue(), 'g', 9); break;
        case kv::RemoteValue::Kind::Text: parts << quoted(maskDigests(a.text())); break;
        case kv::RemoteValue::Kind::Bytes: parts << QStringLiteral("<%1 bytes>").arg(a.bytes().size()); break;
        case kv::RemoteValue::Kind::RecordSet:
            parts << QStringLiteral("<record set, %1 bytes>").arg(a.bytes().size());
            break;
        }
    }
    return parts.join(QStringLiteral(", "));
}

QString CallLog::maskSecrets(const QString& method, const kv::RemoteArgs& args, const QString& text)
{
    QString masked = text;
    // Case is ignored, so a hex digest that an error quotes in the other case is masked too.
    for (const QString& secret : secretsOf(method, args))
        masked.replace(secret, Mask, Qt::CaseInsensitive);
    return masked;
}

void CallLog::write(const QString& peer, const QString& method, const kv::RemoteArgs& args, const QString& outcome,
                    qint64 elapsedMs)
{
    QString result = maskSecrets(method, args, outcome);
    // A newline in the outcome would break the one-line-per-call form; text arguments had theirs
    // escaped by quoted().
    result.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    // One multi-argument arg: a logged value holding "%1" must not take the later arguments.
    const QString line =
        QStringLiteral("%1 %2 %3(%4) -> %5 [%6 ms]\n")
            .arg(localTimestamp(), peer, method, formatArgs(method, args), result, QString::number(elapsedMs));
    const QByteArray bytes = line.toUtf8();
    std::lock_guard lock(d->mutex);
    d->file.write(bytes);
    d->file.flush();
}

} // namespace kvserver
