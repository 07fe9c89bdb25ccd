// Methods that exist only in appserver_test, for the tests of the dispatcher.
#include <csignal>

#include <sqlite3.h>
#include <unistd.h>

#include <QDeadlineTimer>

#include "kv/appcore/AppSession.h"
#include "kv/appcore/MethodRegistry.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/tsql/Session.h"

namespace {

using appsrv::MethodCall;
using appsrv::MethodRegistrar;
using kv::RemoteValue;

const MethodRegistrar answerFalse(QStringLiteral("TestFalse"), "W", 'B',
                                  [](MethodCall&) { return RemoteValue::fromBool(false); });

const MethodRegistrar answerTrue(QStringLiteral("TestTrue"), "WW", 'B',
                                 [](MethodCall&) { return RemoteValue::fromBool(true); });

const MethodRegistrar raiseBoolean(QStringLiteral("TestRaise"), "W", 'B', [](MethodCall& c) -> RemoteValue {
    throw kv::Exception(QStringLiteral("refused: %1").arg(c.text(0)));
});

const MethodRegistrar raiseText(QStringLiteral("TestRaiseText"), "W", 'T', [](MethodCall& c) -> RemoteValue {
    throw kv::Exception(QStringLiteral("cannot answer %1").arg(c.text(0)));
});

// Runs the text inside a transaction of its own, then raises: nothing it wrote may stay.
const MethodRegistrar writeThenRaise(QStringLiteral("TestWriteRaise"), "W", 'B', [](MethodCall& c) -> RemoteValue {
    sqlite3_exec(c.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    c.session.run(c.text(0).toStdString());
    throw kv::Exception(QStringLiteral("raised after writing"));
});

// Runs the text and answers true.
const MethodRegistrar runText(QStringLiteral("TestRun"), "W", 'B', [](MethodCall& c) {
    c.session.run(c.text(0).toStdString());
    return RemoteValue::fromBool(true);
});

// Sends the server SIGTERM and waits (at most 5 s) until its sessions are stopping.
void stopServer()
{
    ::kill(::getpid(), SIGTERM);
    const QDeadlineTimer limit(5'000);
    while (!appsrv::serverStopping() && !limit.hasExpired())
        sqlite3_sleep(5);
}

// The server's stop lands between the text's commit and the answer.
const MethodRegistrar runThenStop(QStringLiteral("TestRunThenStop"), "W", 'B', [](MethodCall& c) {
    c.session.run(c.text(0).toStdString());
    stopServer();
    return RemoteValue::fromBool(true);
});

// The stop lands before the text runs.
const MethodRegistrar stopThenRun(QStringLiteral("TestStopThenRun"), "W", 'B', [](MethodCall& c) {
    stopServer();
    c.session.run(c.text(0).toStdString());
    return RemoteValue::fromBool(true);
});

// The numbers of the by-reference kinds as one text.
const MethodRegistrar numbers(QStringLiteral("TestNumbers"), "ISFFD", 'T', [](MethodCall& c) {
    return RemoteValue::fromText(QStringLiteral("%1/%2/%3/%4/%5")
                                     .arg(c.args[0].intValue())
                                     .arg(c.args[1].intValue())
                                     .arg(c.args[2].floatValue())
                                     .arg(c.args[3].floatValue())
                                     .arg(c.args[4].bytes().size()));
});

const MethodRegistrar wrongAnswer(QStringLiteral("TestWrongAnswer"), "", 'B',
                                  [](MethodCall&) { return RemoteValue::fromText("yes"); });

// Sleeps its argument in milliseconds (call timeouts).
const MethodRegistrar sleeper(QStringLiteral("TestSleep"), "W", 'B', [](MethodCall& c) {
    sqlite3_sleep(c.text(0).toInt());
    return RemoteValue::fromBool(true);
});

// Procedures: one answers its arguments as rows, one raises.
const tsql::ProcedureRegistrar echo(QStringLiteral("st_TestEcho"), tsql::ProcedureAccess::Reads,
                                    [](tsql::ProcedureCall& call) {
                                        kv::ColumnInfo col;
                                        col.name = QStringLiteral("arg");
                                        col.type = kv::FieldType::String;
                                        kv::RecordSet rs({col});
                                        for (const auto& a : call.args) {
                                            const int row = rs.appendRow();
                                            if (a)
                                                rs.setText(row, 0, *a);
                                        }
                                        if (call.sink)
                                            call.sink->recordSetRows(rs);
                                    });

const tsql::ProcedureRegistrar raiseProcedure(QStringLiteral("st_TestRaise"), tsql::ProcedureAccess::Reads,
                                              [](tsql::ProcedureCall&) {
                                                  throw kv::Exception(QStringLiteral("procedure refused"));
                                              });

} // namespace
