#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace kvtest {

class TestServer;

// One call of the server's --log-calls file: the method, its arguments as the log shows them
// (quoted texts, <...> byte counts, plain numbers), the outcome and the peer.
struct LoggedCall {
    QString method;
    QStringList args;
    QString outcome;
    QString peer;
    QString operatorCode; // the operator the connection had logged in as; empty before
    int ms = 0;           // the server's own time for the call, as logged
};

// The calls of log lines "<time> <peer>[/<operator>] Method(args) -> outcome [n ms]"; other lines are
// skipped.
QList<LoggedCall> parseCallLog(const QStringList& lines);
// The calls other than the login's operator checks, which the client sends on every connection it
// opens after the login.
QList<LoggedCall> withoutLogins(const QList<LoggedCall>& calls);
// The calls the server has logged so far.
QList<LoggedCall> loggedCalls(const TestServer& server);
// A logged text argument as it was sent: without its quotes and escapes (\\, \", \n, \r, \t);
// an argument that is not a quoted text as it stands.
QString sentText(const QString& loggedArg);
// The texts sent as the first argument of method, in order.
QStringList sentFirstArgs(const TestServer& server, const QString& method);
// Each call of method in order: its arguments as sent, joined by "|".
QStringList joinedCalls(const TestServer& server, const QString& method);
// Every argument of method's last call, as sent; empty when none.
QStringList lastCallArgs(const TestServer& server, const QString& method);
// The last text sent as the first argument of method that begins with begins; empty when none.
QString lastSentText(const TestServer& server, const QString& method, const QString& begins);

} // namespace kvtest
