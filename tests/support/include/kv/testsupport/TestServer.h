#pragma once

#include <memory>
#include <thread>

#include <QString>
#include <QStringList>

namespace kv {
class RecordSet;
class RemoteConnection;
} // namespace kv

namespace kvtest {

struct TestServerOptions {
    QString executable = QStringLiteral("appserver"); // in the build's bin/ ("appserver_test" for test methods)
    QStringList schemaFolders; // *.sql folders for the new database, in order (default: the server's own)
    QStringList fixtureSql;    // SQL texts run after the schema, in order (fixture rows)
    bool demo = false;         // add the demo company
    bool logCalls = false;     // write the call log (logPath())
    QStringList arguments;     // more server options ("--max-connections", "8")
    // A command the server runs under ("prlimit", "--nproc=16", "setpriv", ..., "--"); its folder and
    // database are then open to every user, so the server may run as another one.
    QStringList launcher;
};

// The demo operator every test server has (added to databases without the demo company) and that
// connect() logs in as.
inline constexpr char16_t DemoOperator[] = u"ADMIN";
inline constexpr char16_t DemoPassword[] = u"ADMIN";

// The digest the login sends: the MD5 hex of the trimmed, upper-case password.
QString passwordDigest(const QString& password);
// The login's text for an operator and password.
QString loginText(const QString& code, const QString& password);
// Runs the login on a connection; raises std::runtime_error when the server refuses the operator.
void logIn(kv::RemoteConnection& connection, const QString& code = QString::fromUtf16(DemoOperator),
           const QString& password = QString::fromUtf16(DemoPassword));

// A reference application server for one test: a fresh database in a temporary folder, started on
// a free loopback port and stopped with the object. Failures raise std::runtime_error with the
// server's error output.
class TestServer {
public:
    TestServer();
    ~TestServer(); // stops
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    void start(const TestServerOptions& options = {});
    void stop(); // waits for the process to end; does nothing when it is not running
    // Stops the server and starts it again on the same database file and port, as after a restart
    // of the machine's server: every connection to it is gone.
    void restart();
    bool running() const;
    // Sends SIGTERM and waits up to withinMs for the server to end; false when it could not be sent
    // or the server still runs. *elapsedMs: from the signal to the end.
    bool terminate(int withinMs, qint64* elapsedMs);
    qint64 processId() const; // 0 when not running
    int exitCode() const;     // of a server that ended by itself; -1 while running or after a crash

    QString address() const; // "127.0.0.1"
    int port() const;
    QString folder() const; // the temporary folder (database, fixture SQL, call log)
    QString databasePath() const;
    QString logPath() const;     // the call log, when asked for
    QString errorOutput() const; // what the server wrote to stderr so far
    QStringList callLog() const; // lines of the call log
    // Whether a connection of the server holds its database's write lock now (BEGIN IMMEDIATE
    // refused at once).
    bool writeLocked() const;

    // A connection opened to this server with the accepted identity, logged in as the demo operator.
    std::unique_ptr<kv::RemoteConnection> connect() const;
    // The same, not logged in: the server takes nothing but the login on it.
    std::unique_ptr<kv::RemoteConnection> connectBare() const;

    static QString binFolder();    // the build's bin/
    static QString sourceFolder(); // the source tree

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// The answer of GetDataFromSrvRdt for an SQL text on a connection.
kv::RecordSet query(kv::RemoteConnection& connection, const QString& sql);
// The same as texts: each row's cells trimmed and joined by "|".
QStringList queryRows(kv::RemoteConnection& connection, const QString& sql);

// For a test whose client thread calls a server: whatever way the test ends, the server is stopped
// (which ends the client's call) before the thread is joined.
struct StopAndJoin {
    TestServer& server;
    std::thread& thread;
    StopAndJoin(TestServer& s, std::thread& t) : server(s), thread(t) {}
    StopAndJoin(const StopAndJoin&) = delete;
    StopAndJoin& operator=(const StopAndJoin&) = delete;
    ~StopAndJoin()
    {
        server.stop();
        if (thread.joinable())
            thread.join();
    }
};

} // namespace kvtest
