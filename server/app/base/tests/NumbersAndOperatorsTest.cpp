/*
 * Checks the drawing and giving back of document numbers and the checking of operators, by calling
 * the functions directly on a demo database. A draw raises the counter of its key and records who
 * drew. A give-back lowers the counter only if the number is the key's latest and the caller is
 * its drawer, for which the caller supplies a function telling whether a session is still
 * connected. The operator tests cover password digests, the login check built on them and the
 * parsing of group lists.
 */
#include <gtest/gtest.h>

#include <QCryptographicHash>

#include "kv/appbase/DocumentNumbers.h"
#include "kv/appbase/Operators.h"
#include "kv/testsupport/TestDatabase.h"

using namespace appbase;
using kvtest::TestDatabase;

namespace {

// Operator, workstation and session, the three things by which a give-back is matched to its draw.
const NumberDrawer Admin{QStringLiteral("ADMIN"), QStringLiteral("10.0.0.1"), QStringLiteral("s1")};

// For tests where the state of connections does not matter: reports each session as gone.
bool noneConnected(const QString&) { return false; }

} // namespace

// Five digits are a minimum width, not a limit: 1 is padded to 00001, while 100000 is written with
// six digits and nothing is cut off.
TEST(Server3DocumentNumbers, NumberIsKeyAndFiveDigitCounter)
{
    EXPECT_EQ(documentNumber(QStringLiteral("PSCK01"), 1), QStringLiteral("PSCK0100001"));
    EXPECT_EQ(documentNumber(QStringLiteral("JG"), 99999), QStringLiteral("JG99999"));
    EXPECT_EQ(documentNumber(QStringLiteral("JG"), 100000), QStringLiteral("JG100000"));
}

TEST(Server3DocumentNumbers, DrawsInSequencePerKey)
{
    TestDatabase t(kvtest::DatabaseContent::demoCompany());
    // Each key has its own counter, so the PSCK02 draws below leave JG at 2. Blanks around a key
    // are dropped, and psck02 continues the counter of PSCK02 while the number keeps the caller's
    // spelling.
    EXPECT_EQ(drawNumber(t.db(), QStringLiteral("JG"), Admin), QStringLiteral("JG00001"));
    EXPECT_EQ(drawNumber(t.db(), QStringLiteral("JG"), Admin), QStringLiteral("JG00002"));
    // A new key starts at 1 and gets a counter row without a kind name.
    EXPECT_EQ(drawNumber(t.db(), QStringLiteral(" PSCK02 "), Admin), QStringLiteral("PSCK0200001"));
    EXPECT_EQ(t.count("SELECT count(*) FROM BillList WHERE BillID = 'PSCK02' AND BillName = ''"), 1);
    // Keys are compared as the database compares codes.
    EXPECT_EQ(drawNumber(t.db(), QStringLiteral("psck02"), Admin), QStringLiteral("psck0200002"));
    EXPECT_EQ(t.count("SELECT BillCount FROM BillList WHERE BillID = 'JG'"), 2);
}

// The cases run in order on one database and build on each other. The counter starts at 2 after
// two draws; giving back the second number makes the first the latest, which can then be given
// back too.
TEST(Server3DocumentNumbers, TakesBackOnlyTheLastNumber)
{
    TestDatabase t(kvtest::DatabaseContent::demoCompany());
    const QString first = drawNumber(t.db(), QStringLiteral("CB"), Admin);
    const QString second = drawNumber(t.db(), QStringLiteral("CB"), Admin);
    struct Case {
        const char* key;
        QString number;
        bool taken;
        // The counter of CB in each case, also where another key was passed, to show that a
        // refused call leaves it alone.
        qint64 counterAfter;
    };
    const Case cases[] = {
        {"CB", first, false, 2},  // not the last one: nothing changes
        {"JG", second, false, 2}, // another key
        {"CB", QStringLiteral("x"), false, 2},
        {"CB", second, true, 1},  // the last one
        {"CB", second, false, 1}, // already given back
        {"CB", first, true, 0},   // now the last one
        {"CB", first, false, 0},
        {"NOSUCHKEY", first, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.number.toStdString());
        EXPECT_EQ(takeBackNumber(t.db(), QString::fromLatin1(c.key), c.number, Admin, noneConnected), c.taken);
        EXPECT_EQ(t.count("SELECT BillCount FROM BillList WHERE BillID = 'CB'"), c.counterAfter);
    }
    // With the counter back at 0, the next draw hands out the first number again.
    EXPECT_EQ(drawNumber(t.db(), QStringLiteral("CB"), Admin), first);
}

// A number goes back only to the operator and workstation that drew it: from the drawing connection,
// or from a later one once that has gone.
TEST(Server3DocumentNumbers, TakesBackOnlyFromWhoDrewIt)
{
    // The operator code differs in case from the one that drew and must still match; only the
    // session is really another.
    const NumberDrawer sameLater{QStringLiteral("admin"), Admin.workstation, QStringLiteral("s2")};
    // This drawer and the next keep the original session id and change one field each, so a
    // refusal can only come from that field.
    const NumberDrawer otherOperator{QStringLiteral("U001"), Admin.workstation, Admin.sessionId};
    const NumberDrawer otherWorkstation{Admin.operatorCode, QStringLiteral("10.0.0.2"), Admin.sessionId};
    struct Case {
        const char* what;
        NumberDrawer by;
        bool drawerConnected;
        bool taken;
    };
    const Case cases[] = {
        {"the drawing connection", Admin, true, true},
        {"a later connection, the drawing one gone", sameLater, false, true},
        {"a second connection while the drawing one is there", sameLater, true, false},
        {"another operator", otherOperator, false, false},
        {"another workstation", otherWorkstation, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestDatabase t(kvtest::DatabaseContent::demoCompany());
        const QString number = drawNumber(t.db(), QStringLiteral("CB"), Admin);
        // Answers for the drawing session alone. Whether it is connected decides only when the
        // call comes from a different session of the same operator and workstation.
        const auto connected = [&](const QString& id) { return id == Admin.sessionId && c.drawerConnected; };
        EXPECT_EQ(takeBackNumber(t.db(), QStringLiteral("CB"), number, c.by, connected), c.taken);
        // One draw puts the counter at 1; an accepted give-back brings it to 0.
        EXPECT_EQ(t.count("SELECT BillCount FROM BillList WHERE BillID = 'CB'"), c.taken ? 0 : 1);
    }
}

// A draws and gives back X, B draws X: A's second give-back of X is stale and changes nothing.
TEST(Server3DocumentNumbers, AStaleGiveBackLowersNothing)
{
    TestDatabase t(kvtest::DatabaseContent::demoCompany());
    const NumberDrawer b{QStringLiteral("U001"), Admin.workstation, QStringLiteral("s2")};
    const NumberDrawer c{QStringLiteral("U002"), Admin.workstation, QStringLiteral("s3")};
    // With each session reported as connected, the first give-back passes because it comes from
    // the drawing session itself.
    const auto allConnected = [](const QString&) { return true; };
    const QString x = drawNumber(t.db(), QStringLiteral("CB"), Admin);
    EXPECT_TRUE(takeBackNumber(t.db(), QStringLiteral("CB"), x, Admin, allConnected));
    EXPECT_EQ(drawNumber(t.db(), QStringLiteral("CB"), b), x);
    // The number is the latest of its key again, so comparing it with the counter would not be
    // enough. The latest draw now belongs to b, and lowering the counter here would hand x to c as
    // well.
    EXPECT_FALSE(takeBackNumber(t.db(), QStringLiteral("CB"), x, Admin, allConnected));
    EXPECT_NE(drawNumber(t.db(), QStringLiteral("CB"), c), x);
}

// Only the recent draws of a key are kept.
TEST(Server3DocumentNumbers, ForgetsOldDraws)
{
    // Of 1005 draws the oldest five are dropped, so 1000 records remain and the lowest counter
    // among them is 6. The limit holds for each key.
    TestDatabase t(kvtest::DatabaseContent::demoCompany());
    for (int i = 0; i < 1005; ++i)
        drawNumber(t.db(), QStringLiteral("CB"), Admin);
    EXPECT_EQ(t.count("SELECT count(*) FROM BillDraw WHERE BillID = 'CB'"), 1000);
    EXPECT_EQ(t.count("SELECT min(BillCount) FROM BillDraw WHERE BillID = 'CB'"), 6);
}

TEST(Server3Operators, DigestIsMd5OfGbkBytes)
{
    // The digest is lower-case hex. ASCII text has the same bytes in GBK and UTF-8, so only the
    // Chinese character below shows which encoding is hashed.
    EXPECT_EQ(passwordDigest(QString()), QStringLiteral("d47674ac2c7e54972b55dccb0338e717"));
    EXPECT_EQ(passwordDigest(QStringLiteral("ADMIN")), QStringLiteral("734d101982deb5dcb7b7cf177f514c30"));
    // "中" is D6 D0 in GBK.
    EXPECT_EQ(passwordDigest(QStringLiteral("中")),
              QString::fromLatin1(QCryptographicHash::hash(QByteArray("\xD6\xD0"), QCryptographicHash::Md5).toHex()));
}

TEST(Server3Operators, ChecksCodeDigestAndState)
{
    TestDatabase t(kvtest::DatabaseContent::demoCompany());
    const QString adminDigest = passwordDigest(QStringLiteral("ADMIN"));
    struct Case {
        const char* code;
        QString digest;
        bool accepted;
    };
    // The code is matched without regard to case or outer blanks, and the digest may be in
    // upper-case hex. The password itself is case-sensitive, since "admin" has another digest than
    // "ADMIN". A code containing quotes is compared as plain text and matches no operator.
    const Case cases[] = {
        {"ADMIN", adminDigest, true},
        {" admin ", adminDigest.toUpper(), true},
        {"ADMIN", passwordDigest(QStringLiteral("admin")), false},
        {"ADMIN", QString(), false},
        {"", adminDigest, false},
        {"U001", passwordDigest(QStringLiteral("1234")), true},
        {"U001", adminDigest, false},
        {"ADMIN' OR '1'='1", adminDigest, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(checkOperator(t.db(), QString::fromUtf8(c.code), c.digest).has_value(), c.accepted);
    }
    const auto admin = checkOperator(t.db(), QStringLiteral("ADMIN"), adminDigest);
    ASSERT_TRUE(admin);
    EXPECT_EQ(admin->groupList, QStringLiteral("'000'"));
    // The right code and digest are not enough: the operator's state must allow the login too, and
    // it is read anew at each check.
    t.exec("UPDATE UserList SET SYZT = '0' WHERE ULDM = 'ADMIN'");
    EXPECT_FALSE(checkOperator(t.db(), QStringLiteral("ADMIN"), adminDigest));
}

TEST(Server3Operators, GroupLists)
{
    struct Case {
        const char* list;
        bool admin;
        QStringList codes;
    };
    // The administrator group counts only in its quoted form: a bare 000 is still returned as a
    // code but gives no administrator rights. Blanks after a comma are ignored, the order of codes
    // is kept, and an empty list gives no codes.
    const Case cases[] = {
        {"'000'", true, {QStringLiteral("000")}},
        {"'01','000'", true, {QStringLiteral("01"), QStringLiteral("000")}},
        {"'01', '000'", true, {QStringLiteral("01"), QStringLiteral("000")}},
        {"000", false, {QStringLiteral("000")}},
        {"'01','02'", false, {QStringLiteral("01"), QStringLiteral("02")}},
        {"", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        EXPECT_EQ(isAdministrator(QString::fromLatin1(c.list)), c.admin);
        EXPECT_EQ(groupCodes(QString::fromLatin1(c.list)), c.codes);
    }
}
