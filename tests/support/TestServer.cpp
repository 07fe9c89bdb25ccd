/*
 * Runs the server program as a child process on a database in a temporary folder, and talks to it
 * over a remote connection as a client would. A start copies a saved template when one matches the
 * program, schema, fixture rows and demo choice; otherwise the server loads the SQL itself and the
 * finished database is saved for next time. Stopping ends the process but leaves the folder, so
 * the database, call log and error output can still be read, and a restart can go on with the same
 * data and port. The next start replaces the folder.
 */
#include "kv/testsupport/TestServer.h"

#include <stdexcept>

#include <signal.h>
#include <sqlite3.h>

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "kv/data/RecordSetStream.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/testsupport/DatabaseTemplates.h"
#include "kv/testsupport/Wait.h"

#include "ServerProcess_p.h"

namespace kvtest {

namespace {

[[noreturn]] void fail(const QString& text) { throw std::runtime_error(text.toStdString()); }

// The template a server of that content starts on (kv/testsupport/DatabaseTemplates.h): named by the
// server program, the schema folders, the demo company's folder where it is added, the fixture rows.
QString templateOf(const QString& executable, QStringList folders, const QStringList& fixtureSql, bool demo)
{
    // The demo folder counts towards the template's name, so the lookup has to settle on one
    // folder: the one beside the program if it exists, else the one in the source tree.
    if (demo) {
        // where the server takes the demo company from
        const QString beside = QFileInfo(executable).dir().filePath(QStringLiteral("demo"));
        folders << (QFileInfo(beside).isDir()
                        ? beside
                        : QDir(TestServer::sourceFolder()).filePath(QStringLiteral("server/demo")));
    }
    // The closing word keeps two cases apart that could list the same folders: a demo start on the
    // schema folder, and a plain start that was given both the schema and the demo folder.
    return templateFile(
        TestServer::binFolder(),
        templateDigest(executable, folders,
                       fixtureSql + QStringList{demo ? QStringLiteral("demo") : QStringLiteral("plain")}));
}

// A copy of the database at path into the template, taken through SQLite so a running server's
// journal is included.
void keepTemplate(const QString& path, const QString& file)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        fail(QStringLiteral("cannot open the database %1").arg(path));
    }
    // The server is already running on this database and may hold a lock, so a locked read waits
    // up to ten seconds before it fails.
    sqlite3_busy_timeout(db, 10'000);
    try {
        saveTemplate(db, file);
    } catch (...) {
        sqlite3_close(db);
        throw;
    }
    sqlite3_close(db);
}

// A database without the demo company gets its operator, so every test's client can log in; the
// table too where a test's own schema has none.
QString demoOperatorSql()
{
    // Runs after the test's own fixture rows, and both statements give way to what is there: an
    // existing table is kept, and so is a row with the same ULDM. The tripled quotes store the
    // group with quotes around it, as '000'.
    return QStringLiteral(
               "CREATE TABLE IF NOT EXISTS UserList (ULDM VARCHAR(6) NOT NULL PRIMARY KEY, ULMC VARCHAR(20), "
               "PWD VARCHAR(100), SYZT CHAR(1), GroupID VARCHAR(1000), Dept VARCHAR(30));\n"
               "INSERT OR IGNORE INTO UserList (ULDM, ULMC, PWD, SYZT, GroupID, Dept) "
               "VALUES ('%1', 'test operator', '%2', '1', '''000''', '01');\n")
        .arg(QString::fromUtf16(DemoOperator), passwordDigest(QString::fromUtf16(DemoPassword)));
}

// Makes an SQL text literal by doubling the quotes inside: it's becomes 'it''s'.
QString quoted(QString text)
{
    text.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

} // namespace

// Trimmed and upper-cased before hashing, so " admin " and "ADMIN" give the same 32 lower-case hex
// digits.
QString passwordDigest(const QString& password)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(password.trimmed().toUpper().toUtf8(), QCryptographicHash::Md5).toHex());
}

QString loginText(const QString& code, const QString& password)
{
    // Both values go into one arg call, which fills the places in a single pass, so a code that
    // itself contains %2 is left as it is.
    return QStringLiteral("Exec st_CheckUserLoginNew %1,%2,'/1','0'")
        .arg(quoted(code.trimmed()), quoted(passwordDigest(password)));
}

// Needs an open connection. A refusal is read from the answer, not from an error: no row, no
// GroupID column or an empty group all count as refused.
void logIn(kv::RemoteConnection& connection, const QString& code, const QString& password)
{
    const auto text = [](const QString& s) { return kv::RemoteValue::fromText(s); };
    const kv::RemoteValue answer = connection.invoke(QStringLiteral("GetDataFromSrvRdt"),
                                                     {text(loginText(code, password)), text({}), text({}), text({})});
    const kv::RecordSet rs = kv::decodeRecordSet(answer.bytes());
    const int group = rs.indexOf(u"GroupID");
    if (rs.rowCount() < 1 || group < 0 || rs.textAt(0, group).isEmpty())
        fail(QStringLiteral("the server refused the operator %1").arg(code));
}

struct TestServer::Private {
    std::unique_ptr<QTemporaryDir> dir;
    // Declared after dir, so it is destroyed before the folder is removed.
    ServerProcess server;
    // 0 while no server has been started or after a stop.
    int port = 0;
    bool logCalls = false;
    // What a restart runs; empty before the first start and after a start through a launcher, and
    // a restart then fails.
    QString executable;

    int launch(const QString& exe, const QStringList& args) { return server.start(exe, args, errorPath()); }
    QProcess* process() const { return server.process(); }

    // Empty before the first start, when there is no folder yet.
    QString errorPath() const { return dir ? dir->filePath(QStringLiteral("server.err")) : QString(); }
    QString errorText() const { return ServerProcess::readText(errorPath()); }
};

TestServer::TestServer() : d(std::make_unique<Private>()) {}

TestServer::~TestServer() { stop(); }

QString TestServer::binFolder() { return QStringLiteral(KV_BIN_DIR); }

QString TestServer::sourceFolder() { return QStringLiteral(KV_SOURCE_DIR); }

void TestServer::start(const TestServerOptions& options)
{
    // The old server has to end first, because assigning the new folder below deletes the old one
    // with its database.
    stop();
    // QDir::temp() follows TMPDIR, so with TestTempFolders at work the folder lies inside the
    // running test's own.
    d->dir = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("kv-appserver-XXXXXX")));
    if (!d->dir->isValid())
        fail(QStringLiteral("cannot make a temporary folder"));
    d->logCalls = options.logCalls;

    // Port 0 lets the system choose a free port, so servers running side by side do not collide;
    // launch returns the port in use.
    QStringList args{QStringLiteral("--db"), databasePath(), QStringLiteral("--port"), QStringLiteral("0")};
    // The operator's SQL joins the fixtures before the template is named, so it is part of the
    // digest and of the files written below.
    QStringList fixtureSql = options.fixtureSql;
    if (!options.demo)
        fixtureSql << demoOperatorSql();
    QStringList folders = options.schemaFolders;
    if (folders.isEmpty())
        folders << QDir(sourceFolder()).filePath(QStringLiteral("server/schema"));
    const QString exe = QDir(binFolder()).filePath(options.executable);
    if (!QFileInfo(exe).isExecutable())
        fail(QStringLiteral("no server program %1").arg(exe));
    const QString templatePath = templateOf(exe, folders, fixtureSql, options.demo);
    // Looked up once and kept, since the schema folders, the demo switch and the saving at the end
    // all depend on it and the file may appear meanwhile.
    const bool fromTemplate = QFileInfo::exists(templatePath);
    if (fromTemplate) {
        // QFile::copy does not overwrite, which holds here because the folder is new.
        if (!QFile::copy(templatePath, databasePath()))
            fail(QStringLiteral("cannot copy %1").arg(templatePath));
        // An existing database: the server neither loads a schema nor adds the demo company.
        folders.clear();
    } else if (!fixtureSql.isEmpty()) {
        // The fixture rows go in as one more folder, after the schema.
        const QString fixtures = d->dir->filePath(QStringLiteral("fixtures"));
        QDir().mkpath(fixtures);
        for (int i = 0; i < fixtureSql.size(); ++i) {
            // Padded to four digits, so the order by name is the order of the list: item 2 is
            // 0002.sql and comes before item 10, 0010.sql.
            QFile f(QDir(fixtures).filePath(QStringLiteral("%1.sql").arg(i, 4, 10, QLatin1Char('0'))));
            if (!f.open(QIODevice::WriteOnly) || f.write(fixtureSql[i].toUtf8()) < 0)
                fail(QStringLiteral("cannot write %1").arg(f.fileName()));
        }
        folders << fixtures;
    }
    for (const QString& folder : folders)
        args << QStringLiteral("--schema") << folder;
    if (options.demo && !fromTemplate)
        args << QStringLiteral("--demo");
    if (options.logCalls)
        args << QStringLiteral("--log-calls") << logPath();
    // The test's own arguments come last, after those set here.
    args << options.arguments;

    d->executable = exe;
    if (!options.launcher.isEmpty()) {
        const auto all = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther
                         | QFile::WriteOther;
        // The launcher may run the server as another user, who must be able to write the database
        // and to create files beside it, as SQLite does for its journal. Without a template there
        // is no database file yet, so only the folder is opened up.
        if (!QFile::setPermissions(d->dir->path(), all | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther)
            || (QFile::exists(databasePath()) && !QFile::setPermissions(databasePath(), all)))
            fail(QStringLiteral("cannot open %1 to other users").arg(d->dir->path()));
        args.prepend(exe);
        // The launcher's first item is the program to run and the rest go before the server's
        // path: launcher {L, a} runs L with a, the server program, --db and so on.
        args = options.launcher.mid(1) + args;
        d->port = d->launch(options.launcher.first(), args);
        d->executable.clear(); // a restart would run it without the launcher
    } else {
        d->port = d->launch(exe, args);
    }
    // Listening means the new database is complete.
    if (!fromTemplate)
        keepTemplate(databasePath(), templatePath);
}

void TestServer::restart()
{
    if (!d->dir || d->executable.isEmpty())
        fail(QStringLiteral("restart of a server that was never started"));
    // Read before the stop, which sets it to 0. Taking the same port again lets clients reconnect
    // to the address they know.
    const int port = d->port;
    stop();
    // No schema or demo switch is passed, as the database already has its content. The extra
    // arguments of the first start are not repeated either.
    QStringList args{QStringLiteral("--db"), databasePath(), QStringLiteral("--port"), QString::number(port)};
    if (d->logCalls)
        args << QStringLiteral("--log-calls") << logPath();
    d->port = d->launch(d->executable, args);
}

// Leaves the folder and the executable's path alone; restart and the log readers depend on them.
void TestServer::stop()
{
    d->server.stop();
    d->port = 0;
}

bool TestServer::running() const { return d->process() && d->process()->state() == QProcess::Running; }

qint64 TestServer::processId() const { return running() ? d->process()->processId() : 0; }

// -1 stands for no process, one still running and one that crashed or was killed by a signal, so
// any other value is the code of a normal exit.
int TestServer::exitCode() const
{
    if (!d->process() || d->process()->state() != QProcess::NotRunning
        || d->process()->exitStatus() != QProcess::NormalExit)
        return -1;
    return d->process()->exitCode();
}

QString TestServer::address() const { return QStringLiteral("127.0.0.1"); }

int TestServer::port() const { return d->port; }

QString TestServer::folder() const { return d->dir ? d->dir->path() : QString(); }

// Sends SIGTERM and waits for the process to end by itself. With no running server, or when the
// signal cannot be sent, it returns false and leaves *elapsedMs unset; after a wait it is set
// whether the server ended or not, so it must not be null. The port is kept, and the exit code can
// be read afterwards.
bool TestServer::terminate(int withinMs, qint64* elapsedMs)
{
    QElapsedTimer timer;
    timer.start();
    if (!running() || ::kill(pid_t(processId()), SIGTERM) != 0)
        return false;
    const bool ended = waitUntil([&] { return !running(); }, withinMs);
    *elapsedMs = timer.elapsed();
    return ended;
}

bool TestServer::writeLocked() const
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(databasePath().toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    // Asks for the write lock as a probe. This connection sets no busy timeout, so a lock held
    // elsewhere answers SQLITE_BUSY at once. The rollback gives the lock back if it was obtained,
    // and its error is ignored if it was not.
    const int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return rc == SQLITE_BUSY;
}

// Uses the same remote call as the login, with the SQL first and the other three arguments empty.
// Whatever the call raises reaches the test.
kv::RecordSet query(kv::RemoteConnection& connection, const QString& sql)
{
    const kv::RemoteValue answer =
        connection.invoke(QStringLiteral("GetDataFromSrvRdt"),
                          {kv::RemoteValue::fromText(sql), kv::RemoteValue::fromText(QString()),
                           kv::RemoteValue::fromText(QString()), kv::RemoteValue::fromText(QString())});
    return kv::decodeRecordSet(answer.bytes());
}

// One text per row with the cells trimmed, so padding does not matter in comparisons: the cells
// "01 ", "" and "x" give "01||x".
QStringList queryRows(kv::RemoteConnection& connection, const QString& sql)
{
    const kv::RecordSet rs = query(connection, sql);
    QStringList out;
    for (int r = 0; r < rs.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < rs.columnCount(); ++c)
            cells << rs.textAt(r, c).trimmed();
        out << cells.join(u'|');
    }
    return out;
}

QString TestServer::databasePath() const { return d->dir ? d->dir->filePath(QStringLiteral("server.db")) : QString(); }

// Also empty when the server was started without call logging, which makes callLog return an empty
// list.
QString TestServer::logPath() const
{
    return d->dir && d->logCalls ? d->dir->filePath(QStringLiteral("calls.log")) : QString();
}

QString TestServer::errorOutput() const { return d->errorText(); }

QStringList TestServer::callLog() const
{
    QFile f(logPath());
    if (logPath().isEmpty() || !f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Logs in with the default operator. If that is refused, the exception frees the connection on its
// way out.
std::unique_ptr<kv::RemoteConnection> TestServer::connect() const
{
    auto c = connectBare();
    logIn(*c);
    return c;
}

std::unique_ptr<kv::RemoteConnection> TestServer::connectBare() const
{
    auto c = std::make_unique<kv::RemoteConnection>();
    c->setAddress(address());
    c->setPort(port());
    c->setServerGuid(QStringLiteral("{35DB2016-7704-470E-825A-A8AEA3CD759F}"));
    c->setServerName(QStringLiteral("KVService.uAppCenter"));
    // Ten seconds to connect and sixty for a call, so a hanging server fails the test instead of
    // blocking it. All settings are made before open, which uses them.
    c->setConnectTimeoutMs(10'000);
    c->setCallTimeoutMs(60'000);
    c->open();
    return c;
}

} // namespace kvtest
