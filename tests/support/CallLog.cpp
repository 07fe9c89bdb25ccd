/*
 * Turns the server's text log into structured calls and answers questions about what a client
 * sent. parseCallLog takes each line apart but leaves the arguments in their logged spelling;
 * sentText later removes the quotes and escapes. The lookups parse the whole log again whenever
 * they are called, so they see what has been logged up to that moment.
 */
#include "kv/testsupport/CallLog.h"

#include <QRegularExpression>

#include "kv/testsupport/TestServer.h"

namespace kvtest {

namespace {

// The arguments of a log line: quoted texts (with backslash escapes), <...> byte counts and plain
// numbers, separated by ", ".
QStringList splitArgs(const QString& text)
{
    QStringList args;
    QString current;
    bool inQuotes = false;
    // Depth of open angle brackets; a comma separates arguments only at depth 0.
    int angle = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (inQuotes) {
            current += c;
            // A backslash takes the next character along, so an escaped quote does not end the
            // text: "a\", b", 5 gives two arguments, not three.
            if (c == u'\\' && i + 1 < text.size())
                current += text[++i];
            else if (c == u'"')
                inQuotes = false;
        } else if (c == u'"') {
            inQuotes = true;
            current += c;
        } else if (c == u'<') {
            ++angle;
            current += c;
        } else if (c == u'>') {
            --angle;
            current += c;
        } else if (c == u',' && angle == 0) {
            args << current.trimmed();
            current.clear();
        } else {
            current += c;
        }
    }
    // Blank text gives no arguments at all, while a trailing comma still gives an empty last one.
    if (!current.trimmed().isEmpty() || !args.isEmpty())
        args << current.trimmed();
    return args;
}

} // namespace

QList<LoggedCall> parseCallLog(const QStringList& lines)
{
    static const QRegularExpression line(QStringLiteral(R"(^\S+ (\S+) (\w+)\((.*)\) -> (.*) \[(\d+) ms\]$)"));
    QList<LoggedCall> calls;
    for (const QString& text : lines) {
        const QRegularExpressionMatch m = line.match(text.trimmed());
        if (!m.hasMatch())
            continue;
        // The peer, with the operator's code after a slash once the connection has logged in.
        const QString peer = m.captured(1);
        const qsizetype slash = peer.indexOf(QLatin1Char('/'));
        calls.append({m.captured(2), splitArgs(m.captured(3)), m.captured(4), slash < 0 ? peer : peer.left(slash),
                      slash < 0 ? QString() : peer.mid(slash + 1), m.captured(5).toInt()});
    }
    return calls;
}

// A login uses the same method as ordinary queries, so only the procedure name in its first
// argument tells them apart.
QList<LoggedCall> withoutLogins(const QList<LoggedCall>& calls)
{
    QList<LoggedCall> out;
    for (const LoggedCall& call : calls) {
        if (call.method != QLatin1String("GetDataFromSrvRdt") || call.args.isEmpty()
            || !call.args.first().contains(QLatin1String("st_CheckUserLoginNew"), Qt::CaseInsensitive))
            out.append(call);
    }
    return out;
}

QList<LoggedCall> loggedCalls(const TestServer& server) { return parseCallLog(server.callLog()); }

// Unquoted arguments, such as numbers and byte counts, come back unchanged.
QString sentText(const QString& loggedArg)
{
    if (loggedArg.size() < 2 || !loggedArg.startsWith(u'"') || !loggedArg.endsWith(u'"'))
        return loggedArg;
    QString text;
    for (qsizetype i = 1; i + 1 < loggedArg.size(); ++i) {
        QChar c = loggedArg[i];
        // The bound keeps the closing quote out of an escape. n, r and t become control
        // characters; another escaped character stands for itself.
        if (c == u'\\' && i + 2 < loggedArg.size()) {
            const QChar e = loggedArg[++i];
            c = e == u'n' ? QChar(u'\n') : e == u'r' ? QChar(u'\r') : e == u't' ? QChar(u'\t') : e;
        }
        text += c;
    }
    return text;
}

// Logins are included here, and calls without arguments leave no entry.
QStringList sentFirstArgs(const TestServer& server, const QString& method)
{
    QStringList texts;
    for (const LoggedCall& call : loggedCalls(server))
        if (call.method == method && !call.args.isEmpty())
            texts << sentText(call.args.first());
    return texts;
}

// One entry per call: the arguments "a" and 5 give a|5, and a call without arguments gives an
// empty string.
QStringList joinedCalls(const TestServer& server, const QString& method)
{
    QStringList calls;
    for (const LoggedCall& call : loggedCalls(server))
        if (call.method == method) {
            QStringList args;
            for (const QString& a : call.args)
                args << sentText(a);
            calls << args.join(u'|');
        }
    return calls;
}

// Searches from the newest call back. An empty list means no such call, or a last one without
// arguments.
QStringList lastCallArgs(const TestServer& server, const QString& method)
{
    const QList<LoggedCall> calls = loggedCalls(server);
    for (auto it = calls.crbegin(); it != calls.crend(); ++it) {
        if (it->method != method)
            continue;
        QStringList args;
        for (const QString& a : it->args)
            args << sentText(a);
        return args;
    }
    return {};
}

// Returns the newest match, ignoring logins; the beginning is compared case-sensitively against
// the unescaped text.
QString lastSentText(const TestServer& server, const QString& method, const QString& begins)
{
    const QList<LoggedCall> calls = withoutLogins(loggedCalls(server));
    for (auto it = calls.crbegin(); it != calls.crend(); ++it) {
        if (it->method != method || it->args.isEmpty())
            continue;
        const QString text = sentText(it->args.first());
        if (text.startsWith(begins))
            return text;
    }
    return {};
}

} // namespace kvtest
