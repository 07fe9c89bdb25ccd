#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>

#include "kv/appcore/AppSession.h"
#include "kv/appcore/Database.h"
#include "kv/appcore/LoginThrottle.h"
#include "kv/appcore/MethodRegistry.h"
#include "kv/data/RecordSetStream.h"
#include "kv/remote/Protocol.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/server/CallLog.h"
#include "kv/testsupport/Raised.h"
#include "kv/tsql/Session.h"

using kv::RemoteValue;

namespace {

RemoteValue argOfKind(char kind)
{
    switch (kind) {
    case 'D': return RemoteValue::fromBytes(QByteArray());
    case 'I': return RemoteValue::fromInt(qint32(0));
    case 'S': return RemoteValue::fromInt(qint16(0));
    case 'F': return RemoteValue::fromFloat(0.0f);
    }
    return RemoteValue::fromText("");
}

kv::RemoteArgs argsOfKinds(std::string_view kinds)
{
    kv::RemoteArgs args;
    for (char k : kinds)
        args.push_back(argOfKind(k));
    return args;
}

QString errorOf(appsrv::AppSession& s, const QString& method, const kv::RemoteArgs& args)
{
    return kvtest::raisedText([&] { s.call(method, args); });
}

RemoteValue text(const char* s) { return RemoteValue::fromText(QString::fromUtf8(s)); }

// This program links no business area: a stand-in login procedure grants the operator T1 to the
// digest "ok" and refuses any other, answering as the real one does.
void registerLoginProcedure()
{
    static const bool registered =
        tsql::registerProcedure("st_CheckUserLoginNew", tsql::ProcedureAccess::Reads, [](tsql::ProcedureCall& call) {
            const bool ok = call.args.size() > 1 && call.args[1] == QStringLiteral("ok");
            call.session.run(ok ? "select '''000''' as GroupID, '01' as C_Dept, 'T1' as ULDM"
                                : "select '' as GroupID, '' as C_Dept, '' as ULDM",
                             call.sink);
        });
    Q_UNUSED(registered);
}

kv::RemoteArgs sqlArgs(const char* sql, const char* after = "") { return {text(sql), text(""), text(""), text(after)}; }

void logIn(appsrv::AppSession& s)
{
    registerLoginProcedure();
    s.call("GetDataFromSrvRdt", sqlArgs("exec st_CheckUserLoginNew 'T1','ok','/1','0'"));
}

// Before the login has granted an operator the session runs nothing else and stays usable; a
// refused login or a text that does more than the login grants nothing.
TEST(AppSession, OnlyTheLoginRunsBeforeItHasGrantedAnOperator)
{
    registerLoginProcedure();
    QTemporaryDir dir;
    const QString db = dir.filePath("s.db");
    appsrv::createDatabase(db, {});
    {
        sqlite3* c = appsrv::openConnection(db);
        appsrv::execScript(c, "CREATE TABLE T (a INT); INSERT INTO T VALUES (1);", "fixture");
        appsrv::closeConnection(c);
    }
    appsrv::AppSession s(db, "peer", nullptr);
    const char* const notLogin[] = {
        "select a from T",
        "drop table T",
        "exec st_CheckUserLoginNew 'T1','ok','/1','0' drop table T",
        "exec st_CheckUserLoginNew 'T1','ok','/1','0'; select a from T",
        "select 1 exec st_CheckUserLoginNew 'T1','ok','/1','0'",
        "if 1=1 exec st_CheckUserLoginNew 'T1','ok','/1','0'",
        "exec st_Other 'st_CheckUserLoginNew'",
    };
    for (const char* sql : notLogin)
        EXPECT_EQ(errorOf(s, "GetDataFromSrvRdt", sqlArgs(sql)), "not logged in") << sql;
    // Any other method too, known or not: nothing before the login names the server's methods.
    EXPECT_EQ(errorOf(s, "UpdateProductPrice", {text("")}), "not logged in");
    EXPECT_EQ(errorOf(s, "CheckStandard", {text("")}), "not logged in");
    EXPECT_EQ(errorOf(s, "SaveADOData", argsOfKinds("DWWWWW")), "not logged in");
    EXPECT_EQ(errorOf(s, "GetDataFromSrvRdt", sqlArgs("exec st_CheckUserLoginNew 'T1','ok','/1','0'", "drop table T")),
              "not logged in")
        << "no text after the login";
    // A refused login answers its empty row and leaves the session as it was.
    EXPECT_EQ(s.call("GetDataFromSrvRdt", sqlArgs("EXEC dbo.ST_CHECKUSERLOGINNEW 'T1','bad','/1','0'")).kind(),
              RemoteValue::Kind::RecordSet);
    EXPECT_EQ(errorOf(s, "GetDataFromSrvRdt", sqlArgs("select a from T")), "not logged in");

    logIn(s);
    const RemoteValue v = s.call("GetDataFromSrvRdt", sqlArgs("select a from T"));
    EXPECT_EQ(kv::decodeRecordSet(v.bytes()).rowCount(), 1);
}

// In this test program no business area is linked, so the protocol's other methods are missing.
TEST(AppSession, MissingMethodsAnswerErrorsNamingThem)
{
    QTemporaryDir dir;
    const QString db = dir.filePath("s.db");
    appsrv::createDatabase(db, {});
    appsrv::AppSession s(db, "test", nullptr);
    logIn(s);
    const RemoteValue e = RemoteValue::fromText("");
    struct Case {
        const char* method;
        kv::RemoteArgs args;
        const char* error;
    } cases[] = {
        {"CheckStandard", {e, e, e}, "Method CheckStandard is not implemented on this server"},
        {"UpdatetProductPrice", {e}, "Method UpdatetProductPrice is not implemented on this server"},
        {"UpdateProductPrice", {e}, "Unknown method UpdateProductPrice"},
        {"", {e}, "Unknown method "},
        // A missing method of the protocol still has its arguments checked first.
        {"CheckStandard", {e}, "Method CheckStandard takes 3 arguments, not 1"},
        {"CanDelbaseDoc",
         {RemoteValue::fromInt(qint16(0)), e, e, e},
         "Argument 1 of method CanDelbaseDoc must be an integer"},
        {"MaintenanceBillID",
         {e, RemoteValue::fromInt(1), e},
         "Argument 2 of method MaintenanceBillID must be a small integer"},
        {"MusterFreightCreate",
         {e, e, e, e, e, e, RemoteValue::fromFloat(0.5f), RemoteValue::fromFloat(0.5)},
         "Argument 8 of method MusterFreightCreate must be a float"},
        {"SaveADOData", {e, e, e, e, e, e}, "Argument 1 of method SaveADOData must be data"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorOf(s, QString::fromLatin1(c.method), c.args), QString::fromLatin1(c.error)) << c.method;
    EXPECT_EQ(s.call("GetDataFromSrvRdt", {RemoteValue::fromText("SELECT 1 AS one"), RemoteValue::fromText(""),
                                           RemoteValue::fromText(""), RemoteValue::fromText("")})
                  .kind(),
              RemoteValue::Kind::RecordSet);
}

// Every method of the client's protocol, spelled as the client sends it, with its argument kinds:
// the right count and kinds pass the check, one argument fewer or more is refused naming the count.
TEST(AppSession, EveryProtocolMethodHasItsArgumentsChecked)
{
    QTemporaryDir dir;
    const QString db = dir.filePath("s.db");
    appsrv::createDatabase(db, {});
    appsrv::AppSession s(db, "test", nullptr);
    logIn(s);
    for (const kv::ProtocolMethod& m : kv::protocolMethods) {
        const QString method = kv::protocolMethodName(m);
        const std::string name(m.name);
        const std::string_view kinds = m.argKinds;
        const QString good = errorOf(s, method, argsOfKinds(kinds));
        EXPECT_FALSE(good.startsWith(QStringLiteral("Method %1 takes").arg(method)))
            << name << ": " << good.toStdString();
        EXPECT_FALSE(good.startsWith(QLatin1String("Argument"))) << name << ": " << good.toStdString();
        EXPECT_FALSE(good.startsWith(QLatin1String("Unknown method"))) << name << ": " << good.toStdString();
        kv::RemoteArgs fewer = argsOfKinds(kinds);
        fewer.pop_back();
        EXPECT_EQ(
            errorOf(s, method, fewer),
            QStringLiteral("Method %1 takes %2 arguments, not %3").arg(method).arg(kinds.size()).arg(kinds.size() - 1));
        kv::RemoteArgs more = argsOfKinds(kinds);
        more.push_back(RemoteValue::fromText(""));
        EXPECT_EQ(
            errorOf(s, method, more),
            QStringLiteral("Method %1 takes %2 arguments, not %3").arg(method).arg(kinds.size()).arg(kinds.size() + 1));
        // Every argument of another kind is refused by its position.
        for (size_t i = 0; i < kinds.size(); ++i) {
            kv::RemoteArgs wrong = argsOfKinds(kinds);
            wrong[i] = kinds[i] == 'W' ? RemoteValue::fromBytes("x") : RemoteValue::fromText("");
            EXPECT_TRUE(errorOf(s, method, wrong)
                            .startsWith(QStringLiteral("Argument %1 of method %2 must be").arg(i + 1).arg(method)))
                << name << " argument " << i + 1;
        }
    }
}

TEST(AppSession, ProtocolMethodNamesAreExact)
{
    EXPECT_TRUE(kv::findProtocolMethod(u"CustAveryDayInOutStockSub"));
    EXPECT_TRUE(kv::findProtocolMethod(u"CheckMoveGoodsUNExcuted"));
    EXPECT_TRUE(kv::findProtocolMethod(u"EndPosBusiness"));
    EXPECT_FALSE(kv::findProtocolMethod(u"getlogin"));
    EXPECT_FALSE(kv::findProtocolMethod(u"CheckMoveGoodsUnExecuted"));
}

// Each client's connection: WAL kept to its size limit, synchronous=FULL and a busy timeout, so writers
// wait for each other.
TEST(AppSession, ConnectionSettings)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("s.db");
    appsrv::createDatabase(path, {});
    sqlite3* db = appsrv::openConnection(path);
    auto pragma = [&](const char* sql) {
        sqlite3_stmt* st = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &st, nullptr), SQLITE_OK) << sql;
        QString value;
        if (sqlite3_step(st) == SQLITE_ROW)
            value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        return value;
    };
    EXPECT_EQ(pragma("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(pragma("PRAGMA synchronous"), "1"); // NORMAL: the commits are flushed in groups
    EXPECT_EQ(pragma("PRAGMA journal_size_limit").toLongLong(), appsrv::WalSizeLimitBytes);
    EXPECT_GE(pragma("PRAGMA busy_timeout").toInt(), 1000);
    appsrv::closeConnection(db);
}

TEST(AppSessionDeathTest, ProtocolMethodRegisteredWithOtherKindsStopsTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const appsrv::Method answerTrue = [](appsrv::MethodCall&) { return RemoteValue::fromBool(true); };
    EXPECT_DEATH(appsrv::registerMethod("MaintenanceBillID", "WIW", 'B', answerTrue),
                 "MaintenanceBillID registered with kinds WIW/B");
    EXPECT_DEATH(appsrv::registerMethod("GetOutNumber", "W", 'B', answerTrue),
                 "GetOutNumber registered with kinds W/B");
}

// A second registration of a name is refused, the first kept, and the refusal recorded for the
// server's start; procedure names go without regard to case.
TEST(Registrations, SecondOfANameIsRefusedAndRecorded)
{
    const appsrv::Method answerTrue = [](appsrv::MethodCall&) { return RemoteValue::fromBool(true); };
    EXPECT_TRUE(appsrv::registerMethod("TestRegisteredTwice", "W", 'B', answerTrue));
    EXPECT_FALSE(appsrv::registerMethod("TestRegisteredTwice", "WW", 'T', answerTrue));
    ASSERT_TRUE(appsrv::findMethod(u"TestRegisteredTwice"));
    EXPECT_EQ(appsrv::findMethod(u"TestRegisteredTwice")->argKinds, "W");
    EXPECT_EQ(appsrv::findMethod(u"TestRegisteredTwice")->answerKind, 'B');

    QString ran;
    EXPECT_TRUE(tsql::registerProcedure("st_TestRegisteredTwice", tsql::ProcedureAccess::Reads,
                                        [&](tsql::ProcedureCall&) { ran = "first"; }));
    EXPECT_FALSE(tsql::registerProcedure("ST_TESTREGISTEREDTWICE", tsql::ProcedureAccess::Writes,
                                         [&](tsql::ProcedureCall&) { ran = "second"; }));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
    {
        tsql::Session session(db);
        session.run("exec st_testregisteredtwice");
    }
    sqlite3_close(db);
    EXPECT_EQ(ran, "first");

    const QStringList clashes = appsrv::registrationClashes();
    const auto named = [&](const QString& start) {
        for (const QString& c : clashes)
            if (c.startsWith(start))
                return c;
        return QString();
    };
    const QString method = named("Method TestRegisteredTwice is registered twice: at ");
    const QString procedure =
        named("Procedure ST_TESTREGISTEREDTWICE is registered twice: as st_TestRegisteredTwice at ");
    EXPECT_EQ(method.count("AppSessionTest.cpp:"), 2) << method.toStdString();
    EXPECT_EQ(procedure.count("AppSessionTest.cpp:"), 2) << procedure.toStdString();
}

TEST(AppSession, MissingDatabaseIsRefused)
{
    QTemporaryDir dir;
    EXPECT_THROW(appsrv::AppSession(dir.filePath("absent.db"), "test", nullptr), kv::Exception);
}

} // namespace

// A commit is on disk before its answer unless the server was started with --synchronous normal:
// the writers that commit while a flush runs share the next one, and each returns only after a flush
// that began after its commit.
TEST(AppSession, CommitsAreFlushedInGroupsUnlessToldOtherwise)
{
    QTemporaryDir dir;
    const QString db = dir.filePath("s.db");
    appsrv::createDatabase(db, {});
    {
        sqlite3* c = appsrv::openConnection(db);
        ASSERT_EQ(sqlite3_exec(c, "CREATE TABLE t (n INT)", nullptr, nullptr, nullptr), SQLITE_OK);
        appsrv::closeConnection(c);
    }
    std::atomic<int> flushesBegun{0};
    appsrv::setBeforeFlush([&] {
        ++flushesBegun;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    });
    struct Case {
        appsrv::Synchronous mode;
        int minFlushes;
        int maxFlushes;
    };
    for (const Case& k : {Case{appsrv::Synchronous::Full, 1, 4}, Case{appsrv::Synchronous::Normal, 0, 0}}) {
        appsrv::setSynchronous(k.mode);
        const quint64 before = appsrv::commitFlushes();
        std::vector<std::thread> writers;
        std::atomic<int> early{0};
        for (int i = 0; i < 20; ++i)
            writers.emplace_back([&, i] {
                sqlite3* c = appsrv::openConnection(db);
                const std::string sql = "INSERT INTO t VALUES (" + std::to_string(i) + ")";
                EXPECT_EQ(sqlite3_exec(c, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
                const int begunAtCommit = flushesBegun;
                appsrv::flushCommits(c);
                if (k.mode == appsrv::Synchronous::Full && flushesBegun <= begunAtCommit)
                    ++early;
                appsrv::closeConnection(c);
            });
        for (std::thread& t : writers)
            t.join();
        const int flushes = int(appsrv::commitFlushes() - before);
        EXPECT_GE(flushes, k.minFlushes);
        EXPECT_LE(flushes, k.maxFlushes);
        EXPECT_EQ(early.load(), 0);
    }
    appsrv::setBeforeFlush({});
    appsrv::setSynchronous(appsrv::Synchronous::Full);
}

// Wrong logins slow down the next ones of the connection and of its address, doubling up to the
// cap, so that guessing the 10,000 four-digit passwords takes hours; a right login still works, and
// the call log names the peer and the operator code tried, never the digest.
TEST(AppSession, WrongLoginsSlowTheNextOnesDown)
{
    registerLoginProcedure();
    QTemporaryDir dir;
    const QString db = dir.filePath("s.db");
    appsrv::createDatabase(db, {});
    std::atomic<qint64> now{1'000'000};
    std::vector<qint64> waits;
    appsrv::LoginThrottle::instance().setClock([&] { return now.load(); });
    appsrv::setLoginWait([&](qint64 ms) {
        waits.push_back(ms);
        now += ms;
    });
    const auto log = std::make_shared<kvserver::CallLog>(dir.filePath("calls.log"));
    {
        appsrv::AppSession guesser(db, "10.9.9.1:5000", log);
        for (int i = 0; i < 8; ++i)
            guesser.call("GetDataFromSrvRdt",
                         sqlArgs("exec st_CheckUserLoginNew 'T1','0123456789abcdef0123456789abcdef','/1','0'"));
        EXPECT_EQ(waits, (std::vector<qint64>{100, 200, 400, 800, 1600, 3200, 5000}));
        EXPECT_EQ(errorOf(guesser, "GetDataFromSrvRdt", sqlArgs("select 1")), "not logged in");

        // Another connection from the address waits its turn too; one from elsewhere does not.
        waits.clear();
        appsrv::AppSession sameAddress(db, "10.9.9.1:5001", log);
        logIn(sameAddress);
        EXPECT_EQ(waits, (std::vector<qint64>{5000}));
        EXPECT_EQ(sameAddress.call("GetDataFromSrvRdt", sqlArgs("select 1 as n")).kind(), RemoteValue::Kind::RecordSet);
        waits.clear();
        appsrv::AppSession elsewhere(db, "10.9.9.2:5000", log);
        logIn(elsewhere);
        EXPECT_TRUE(waits.empty());
        // The right login of the guessing connection works after its wait.
        waits.clear();
        logIn(guesser);
        EXPECT_EQ(waits.size(), 1U);
        EXPECT_EQ(guesser.call("GetDataFromSrvRdt", sqlArgs("select 1 as n")).kind(), RemoteValue::Kind::RecordSet);
    }
    appsrv::setLoginWait({});
    appsrv::LoginThrottle::instance().setClock({});

    QFile file(dir.filePath("calls.log"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString lines = QString::fromUtf8(file.readAll());
    EXPECT_EQ(lines.count(QStringLiteral("10.9.9.1:5000")), 11) << lines.toStdString();
    EXPECT_EQ(lines.count(QStringLiteral("wrong login for operator \"T1\"")), 8) << lines.toStdString();
    EXPECT_FALSE(lines.contains(QStringLiteral("0123456789abcdef"))) << lines.toStdString();

    // 10,000 guesses from one address, one after the other however many connections it opens.
    qint64 total = 0;
    for (int wrong = 1; wrong < 10'000; ++wrong)
        total += appsrv::LoginThrottle::delayAfter(wrong);
    EXPECT_GT(total, qint64(3) * 3600 * 1000);
}

// Guessing one operator code from many addresses: after each address's first try the code's delay
// spaces the guesses, so they stay below one a second however many addresses take part, while a
// right login from an address that never guessed is not delayed. Logins that never ran (their
// connection left while waiting) leave the address's delay as it was, at most MaxDelayMs.
TEST(LoginThrottle, GuessesOfOneCodeFromManyAddressesStayBelowOneASecond)
{
    appsrv::LoginThrottle t;
    qint64 now = 1'000'000;
    t.setClock([&] { return now; });
    constexpr int Addresses = 200;
    std::vector<qint64> connectionNext(Addresses, 0);
    std::vector<QString> addresses;
    for (int a = 0; a < Addresses; ++a)
        addresses.push_back(QStringLiteral("10.0.%1.%2").arg(a / 250).arg(a % 250));
    const QString code = QStringLiteral("U001");
    const QString codeAsTyped = QStringLiteral(" u001 ");
    int tries = 0;
    int lateTries = 0;
    const qint64 start = now;
    for (; now < start + 120'000; now += 10) {
        for (int a = 0; a < Addresses; ++a) {
            const QString& address = addresses[size_t(a)];
            if (t.waitBefore(address, code, connectionNext[size_t(a)]) > 0)
                continue;
            ++tries;
            if (now >= start + 60'000)
                ++lateTries;
            const int wrong = t.wrongLogin(address, codeAsTyped);
            connectionNext[size_t(a)] = now + appsrv::LoginThrottle::delayAfter(wrong);
        }
        if ((now - start) % 10'000 == 5'000) {
            EXPECT_EQ(t.waitBefore(QStringLiteral("10.9.0.%1").arg((now - start) / 10'000), QStringLiteral("U001"), 0),
                      0);
        }
    }
    EXPECT_GE(lateTries, 1);
    EXPECT_LE(lateTries, 60);
    EXPECT_LE(tries, Addresses + 120);
    // Another code from a guessing address waits only for the address.
    EXPECT_LE(t.waitBefore(QStringLiteral("10.0.0.1"), QStringLiteral("U002"), 0), appsrv::LoginThrottle::MaxDelayMs);

    // 20 wrong logins of one address, then 20 connections that asked and left: the right login waits
    // no more than the capped delay.
    appsrv::LoginThrottle one;
    one.setClock([&] { return now; });
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(one.waitBefore(QStringLiteral("10.8.0.1"), QStringLiteral("ADMIN"), 0), 0) << i;
        one.wrongLogin(QStringLiteral("10.8.0.1"), QStringLiteral("ADMIN"));
        now += appsrv::LoginThrottle::MaxDelayMs;
    }
    now -= appsrv::LoginThrottle::MaxDelayMs;
    for (int i = 0; i < 20; ++i)
        EXPECT_GT(one.waitBefore(QStringLiteral("10.8.0.1"), QStringLiteral("ADMIN"), 0), 0);
    EXPECT_LE(one.waitBefore(QStringLiteral("10.8.0.1"), QStringLiteral("ADMIN"), 0),
              appsrv::LoginThrottle::MaxDelayMs);
    now += appsrv::LoginThrottle::MaxDelayMs;
    EXPECT_EQ(one.waitBefore(QStringLiteral("10.8.0.1"), QStringLiteral("ADMIN"), 0), 0);
}

// A quiet session gives back its database connection unless a temporary table or a transaction of
// its own would go with it; its next call opens it again.
TEST(AppSession, AQuietSessionGivesBackItsConnectionAndItsNextCallOpensItAgain)
{
    QTemporaryDir dir;
    const QString db = dir.filePath("s.db");
    appsrv::createDatabase(db, {});
    appsrv::AppSession s(db, "127.0.0.1:5000", nullptr);
    logIn(s);
    // What quiet() gives back, in bytes: a connection's own memory (its lookaside alone is 120 KB)
    // or no more than its few cached pages.
    const auto givenBack = [&] {
        const sqlite3_int64 before = sqlite3_memory_used();
        s.quiet();
        return before - sqlite3_memory_used();
    };
    constexpr sqlite3_int64 Connection = 100'000;
    s.call("GetDataFromSrvRdt", sqlArgs("select 7 as n into #kept"));
    EXPECT_LT(givenBack(), Connection);
    EXPECT_EQ(kv::decodeRecordSet(s.call("GetDataFromSrvRdt", sqlArgs("select n from #kept")).bytes()).int64At(0, 0),
              7);
    s.call("GetDataFromSrvRdt", sqlArgs("drop table #kept"));
    EXPECT_GT(givenBack(), Connection);
    EXPECT_LT(givenBack(), Connection);
    EXPECT_EQ(kv::decodeRecordSet(s.call("GetDataFromSrvRdt", sqlArgs("select 5 as n")).bytes()).int64At(0, 0), 5);
    EXPECT_GT(givenBack(), Connection);
}

// With no descriptor left, opening the database is refused with that reason.
TEST(AppSession, OpeningWithoutADescriptorLeftSaysSo)
{
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the undefined-behaviour checker opens descriptors of its own to read memory";
#endif
#endif
    QTemporaryDir dir;
    const QString db = dir.filePath("s.db");
    appsrv::createDatabase(db, {});
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &before), 0);
    std::vector<int> taken;
    QString error;
    {
        rlimit low = before;
        low.rlim_cur = std::min<rlim_t>(before.rlim_cur, 512);
        ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
        for (int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC); fd >= 0 && taken.size() < 1024;
             fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC))
            taken.push_back(fd);
        error = kvtest::raisedText([&] { appsrv::closeConnection(appsrv::openConnection(db)); });
        for (int fd : taken)
            ::close(fd);
        ::setrlimit(RLIMIT_NOFILE, &before);
    }
    EXPECT_FALSE(taken.empty());
    EXPECT_TRUE(error.contains("the server is out of descriptors")) << error.toStdString();
    EXPECT_NO_THROW(appsrv::closeConnection(appsrv::openConnection(db)));
}
