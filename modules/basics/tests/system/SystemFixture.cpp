/*
 * Builds the session the system tests share: a logged-in client with its test server, the loaded
 * module and a second connection for looking at the database directly. The constructor turns its
 * arguments into client options, and rows, exec and calls then let a test compare what the forms
 * sent with what the database holds.
 */
#include "SystemFixture.h"

#include "kv/data/RecordSet.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/TestServer.h"

namespace systemtest {

namespace {

// The document headers the closing checks that the reference server does not hold yet: header-only
// stand-ins (without line tables nothing books stock from them).
QString documentHeaders()
{
    QString sql;
    for (const char* table :
         {"POSSellList", "POSRetList", "RoutePeihuoList", "RoutePeihuoRetList", "PeihuoStoList", "PeihuoRetList",
          "MoveStorageList", "PurchaseStoList", "PurchaseRetList", "WholeSalePeihuoList", "WholeSalePeihuoRetList"})
        sql += QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (DJBH VARCHAR(20) PRIMARY KEY, DJRQ DATETIME, "
                              "SL DECIMAL(18,2), Stop CHAR(1), Checked CHAR(1), Send CHAR(1), Acception CHAR(1));")
                   .arg(QLatin1String(table));
    return sql;
}

kvtest::ClientSessionOptions options(const QStringList& fixture, const QString& operatorCode, const QString& password)
{
    kvtest::ClientSessionOptions o;
    o.operatorCode = operatorCode;
    o.password = password;
    o.server.logCalls = true;
    // The headers come first, so a test's own SQL can already refer to these tables.
    o.server.fixtureSql = QStringList{documentHeaders()} + fixture;
    return o;
}

} // namespace

Session::Session(const QStringList& fixture, const QString& operatorCode, const QString& password)
    : client(options(fixture, operatorCode, password))
{
    client.loadModule(QStringLiteral("BasicsModule"));
    // Connecting needs the server that client owns. Members are destroyed in reverse order, so db
    // goes before client.
    db = client.server().connect();
}

// Defined here because the header only forward-declares RemoteConnection, and unique_ptr needs the
// complete type to delete it.
Session::~Session() = default;

std::string Session::rows(const QString& sql) { return kvtest::queryRows(*db, sql).join(u';').toStdString(); }

void Session::exec(const QString& sql) { kvtest::query(*db, sql); }

std::string Session::calls(const char* method)
{
    // Double quotes inside an argument are dropped as well, and commas within arguments look like
    // separators.
    QStringList out;
    for (const kvtest::LoggedCall& c : kvtest::loggedCalls(client.server()))
        if (c.method == QLatin1String(method))
            out << c.args.join(u',').remove(u'"');
    return out.join(u';').toStdString();
}

} // namespace systemtest
