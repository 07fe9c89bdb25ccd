// Against the reference server: what a connection may do before and after the login, and who may
// give a document number back.

#include <gtest/gtest.h>

#include "kv/data/RecordSet.h"
#include "kv/data/RecordSetStream.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/Raised.h"
#include "kv/testsupport/TestServer.h"
#include "kv/testsupport/Wait.h"

#include "ServerTestSupport.h"

using baseservertest::demo;
using baseservertest::kColours;
using kvtest::query;
using kvtest::TestServer;
using kvtest::TestServerOptions;

namespace {

kv::RemoteValue t(const QString& s) { return kv::RemoteValue::fromText(s); }

kv::RemoteArgs sqlArgs(const QString& sql) { return {t(sql), t(QString()), t(QString()), t(QString())}; }

QStringList column(const kv::RecordSet& rs, int col)
{
    QStringList out;
    for (int r = 0; r < rs.rowCount(); ++r)
        out << rs.textAt(r, col).trimmed();
    return out;
}

// The calls of a client's work: a SELECT of the digests, an UPDATE, a save of a new row and a DROP.
struct Work {
    const char* what;
    QString method;
    kv::RemoteArgs args;
};

std::vector<Work> work(kv::RemoteConnection& loggedIn)
{
    kv::RecordSet rs = query(loggedIn, kColours);
    const int row = rs.appendRow(kv::RowStatus::Inserted);
    rs.setText(row, 0, QStringLiteral("09"));
    rs.setText(row, 1, QStringLiteral("new"));
    kv::RemoteArgs save{kv::RemoteValue::fromRecordSet(kv::encodeRecordSet(rs))};
    for (int i = 0; i < 5; ++i)
        save.push_back(t(QString()));
    return {
        {"select", QStringLiteral("GetDataFromSrvRdt"), sqlArgs(QStringLiteral("select ULDM, PWD from UserList"))},
        {"update",
         QStringLiteral("UpDateTableSTR"),
         {t(QStringLiteral("update Guige1 set GGMC = 'changed' where GGDM = '01'")), t(QString())}},
        {"save", QStringLiteral("SaveADOData"), save},
        {"drop", QStringLiteral("GetDataFromSrvRdt"), sqlArgs(QStringLiteral("drop table Guige1"))},
    };
}

} // namespace

TEST(ServerLogin, WithoutALoginNothingRunsAndNothingChanges)
{
    TestServer server;
    server.start(demo(true));
    auto admin = server.connect();
    const QStringList before = column(query(*admin, kColours), 1);
    const std::vector<Work> calls = work(*admin);

    auto bare = server.connectBare();
    for (const Work& w : calls) {
        SCOPED_TRACE(w.what);
        EXPECT_EQ(kvtest::raisedText([&] { bare->invoke(w.method, w.args); }), QStringLiteral("not logged in"));
        EXPECT_TRUE(bare->connected()) << "the connection stays open";
    }
    // A login the server refuses grants nothing either.
    EXPECT_THROW(kvtest::logIn(*bare, QStringLiteral("ADMIN"), QStringLiteral("WRONG")), std::runtime_error);
    EXPECT_EQ(kvtest::raisedText([&] { bare->invoke(calls[0].method, calls[0].args); }),
              QStringLiteral("not logged in"));
    EXPECT_EQ(column(query(*admin, kColours), 1), before);
    EXPECT_TRUE(server.errorOutput().contains(QLatin1String("SaveADOData refused: not logged in")))
        << server.errorOutput().toStdString();

    kvtest::logIn(*bare, QStringLiteral("U001"), QStringLiteral("1234"));
    for (const Work& w : calls) {
        SCOPED_TRACE(w.what);
        if (QLatin1String(w.what) == QLatin1String("drop")) {
            EXPECT_EQ(column(query(*admin, kColours), 1),
                      (QStringList{QStringLiteral("changed"), before[1], before[2], QStringLiteral("new")}));
        }
        const kv::RemoteValue answer = bare->invoke(w.method, w.args);
        if (answer.kind() == kv::RemoteValue::Kind::Bool) {
            EXPECT_TRUE(answer.boolValue());
        }
    }
    EXPECT_FALSE(kvtest::raisedText([&] { query(*admin, kColours); }).isEmpty()) << "the table is gone";

    // The call log names the operator of each call once the connection has logged in.
    int refused = 0;
    int updates = 0;
    for (const kvtest::LoggedCall& call : kvtest::loggedCalls(server)) {
        if (call.outcome == QLatin1String("error: not logged in")) {
            ++refused;
            EXPECT_EQ(call.operatorCode, QString());
        } else if (call.method == QLatin1String("UpDateTableSTR")) {
            ++updates;
            EXPECT_EQ(call.operatorCode, QStringLiteral("U001"));
        }
    }
    EXPECT_EQ(refused, int(calls.size()) + 1);
    EXPECT_EQ(updates, 1);
}

// Block comments nest: the inner close does not end the outer comment, so nothing after it runs.
TEST(ServerLogin, ANestedCommentRunsNothing)
{
    TestServer server;
    server.start(demo());
    auto c = server.connect();
    const QString error = kvtest::raisedText([&] { query(*c, QStringLiteral("/* /* */ DROP TABLE Guige1 /* */")); });
    EXPECT_TRUE(error.contains(QLatin1String("unterminated comment"))) << error.toStdString();
    EXPECT_EQ(query(*c, kColours).rowCount(), 3);
}

// A draws and gives back X, B draws X, A gives X back again, C draws: B and C hold other numbers.
TEST(ServerNumbers, AStaleGiveBackLowersNoCounter)
{
    TestServer server;
    server.start(demo());
    auto a = server.connect();
    auto b = server.connectBare();
    kvtest::logIn(*b, QStringLiteral("U001"), QStringLiteral("1234"));
    auto c = server.connect();
    const auto draw = [](kv::RemoteConnection& k) {
        return k.invoke(QStringLiteral("GetOutNumber"), {t(QStringLiteral("JG"))}).text();
    };
    const auto giveBack = [](kv::RemoteConnection& k, const QString& number) {
        return k.invoke(QStringLiteral("GetInNumber"), {t(QStringLiteral("JG")), t(number)}).boolValue();
    };
    const QString x = draw(*a);
    EXPECT_TRUE(giveBack(*a, x));
    EXPECT_EQ(draw(*b), x);
    EXPECT_FALSE(giveBack(*a, x)) << "given back once already";
    EXPECT_FALSE(giveBack(*c, x)) << "the same operator on another connection while B's is there";
    EXPECT_NE(draw(*c), x);
}

// A form's cancel after the client reconnected still gives its number back: the same operator and
// workstation, the drawing connection gone.
TEST(ServerNumbers, TheDrawerGivesBackAcrossAReconnect)
{
    TestServer server;
    server.start(demo());
    auto a = server.connect();
    const QString number = a->invoke(QStringLiteral("GetOutNumber"), {t(QStringLiteral("JG"))}).text();
    auto later = server.connect();
    const auto giveBack = [&] {
        return later->invoke(QStringLiteral("GetInNumber"), {t(QStringLiteral("JG")), t(number)}).boolValue();
    };
    EXPECT_FALSE(giveBack()) << "the drawing connection is still there";
    a->close();
    // The server ends the session when it has seen the close.
    EXPECT_TRUE(kvtest::waitUntil(giveBack));
    EXPECT_EQ(later->invoke(QStringLiteral("GetOutNumber"), {t(QStringLiteral("JG"))}).text(), number);
}
