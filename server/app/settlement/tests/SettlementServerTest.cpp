/*
 * Checks settlement of bills against a demo server, through the same remote calls a client makes.
 * Each test starts the server, settles or reverses bills with ST_BILLJIESUAN, then reads the
 * source views again to see what a document has had taken and what is left open. The answer code
 * alone is not enough: the tests also check that a refused bill stays unbooked and the open
 * amounts stay as they were. Some tests first change demo bills by plain SQL to reach the refusal
 * cases.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "kv/remote/RemoteConnection.h"
#include "kv/testsupport/Print.h"
#include "kv/testsupport/TestServer.h"

namespace {

using kvtest::queryRows;

// Runs a statement as the forms do (UpDateTableSTR with "0"); true when the server reports success.
bool update(kv::RemoteConnection& c, const QString& sql)
{
    bool ok = false;
    // Success needs both the conversion flag and the answer itself to be true.
    const bool done = c.invoke(QStringLiteral("UpDateTableSTR"),
                               {kv::RemoteValue::fromText(sql), kv::RemoteValue::fromText(QStringLiteral("0"))})
                          .toBoolean(&ok);
    return ok && done;
}

// Mode 1 settles the bill and mode 0 reverses it. The tests expect "0" for done, "1" for an
// unchecked or unknown bill, "2" when the bill is already in the requested state and "3" when a
// line cannot be taken from its source.
QString settle(kv::RemoteConnection& c, const char* number, const char* table, int mode)
{
    const QStringList rows = queryRows(c, QStringLiteral("Exec  ST_BILLJIESUAN  '%1','%2',%3,'结算员','0'")
                                              .arg(QLatin1String(number), QLatin1String(table))
                                              .arg(mode));
    // An empty result gives an empty string, which matches no expected code, so the test fails
    // instead of reading out of range.
    return rows.value(0);
}

class SettlementServer : public ::testing::Test {
protected:
    // Must run first in a test: connection is null until then, and the helpers dereference it.
    void start()
    {
        kvtest::TestServerOptions options;
        options.demo = true;
        server.start(options);
        connection = server.connect();
    }
    // Rows read number|amount|taken|open. The order by DJBH is what lets tests pick a row by
    // index: for A01, QRJS00001 is row 0 and QSJS00001 is row 1.
    QStringList open(const char* view, const char* party)
    {
        return queryRows(
            *connection,
            QStringLiteral("select DJBH, je, PAYJE, WEXEJE from %1 where dm1='%2' and DJBH like '%JS%' order by DJBH")
                .arg(QLatin1String(view), QLatin1String(party)));
    }
    // Declared before connection, so the connection is destroyed first, while the server still
    // exists.
    kvtest::TestServer server;
    std::unique_ptr<kv::RemoteConnection> connection;
};

TEST_F(SettlementServer, TheSourceViewsListBookedDocumentsWithWhatIsLeftOpen)
{
    start();
    // QSJS00002 is paid 200 by a settled bill; the saved and checked bills take nothing yet; the
    // return counts negative.
    EXPECT_EQ(open("vw_routePeihuo_nofinish", "A01"),
              (QStringList{QStringLiteral("QRJS00001|-150|0|-150"), QStringLiteral("QSJS00001|1000|0|1000"),
                           QStringLiteral("QSJS00002|600|200|400")}));
    // PSJS00001 is settled in full and no longer offered.
    EXPECT_EQ(open("vw_peihuo_nofinish", "S01"), QStringList{QStringLiteral("PSJS00002|500|0|500")});
    EXPECT_EQ(open("vw_WholeSalePeihuo_nofinish", "WS01"), QStringList{QStringLiteral("PHJS00001|900|0|900")});
    EXPECT_EQ(open("vw_purchase_nofinish", "G01"),
              (QStringList{QStringLiteral("CRJS00001|-300|0|-300"), QStringLiteral("CSJS00001|2000|0|2000")}));
}

TEST_F(SettlementServer, SettlingTakesTheOpenAmountAndReversingGivesItBack)
{
    start();
    EXPECT_EQ(settle(*connection, "JS00004", "YEWUJIESUANLIST", 1), QStringLiteral("0"));
    EXPECT_EQ(queryRows(*connection, QStringLiteral("select JiZhang, JiZhangR, JiZhangRQ is not null from "
                                                    "YewuJiesuanList where DJBH='JS00004'")),
              QStringList{QStringLiteral("1|结算员|1")});
    // 1000 less the 400 this bill takes leaves 600 open.
    EXPECT_EQ(open("vw_routePeihuo_nofinish", "A01").value(1), QStringLiteral("QSJS00001|1000|400|600"));
    EXPECT_EQ(settle(*connection, "JS00004", "YEWUJIESUANLIST", 1), QStringLiteral("2"));
    EXPECT_EQ(settle(*connection, "JS00004", "YEWUJIESUANLIST", 0), QStringLiteral("0"));
    // A null JiZhangR is shown as "-", so the expected row proves the name was cleared to null and
    // not to an empty string.
    EXPECT_EQ(queryRows(*connection, QStringLiteral("select ISNULL(JiZhang,''), ISNULL(JiZhangR,'-') from "
                                                    "YewuJiesuanList where DJBH='JS00004'")),
              QStringList{QStringLiteral("0|-")});
    EXPECT_EQ(open("vw_routePeihuo_nofinish", "A01").value(1), QStringLiteral("QSJS00001|1000|0|1000"));
    EXPECT_EQ(settle(*connection, "JS00004", "YEWUJIESUANLIST", 0), QStringLiteral("2"));
}

TEST_F(SettlementServer, RefusalsChangeNothing)
{
    // JS00003 checked and taking 700 of QSJS00001, of which JS00004 takes 400 first; JS00009 unchecked.
    start();
    // Asserted, because the codes expected below depend on these changed rows.
    ASSERT_TRUE(update(*connection, QStringLiteral("UPDATE YewuJiesuanListMX SET EXEJE = 700 WHERE DJBH = 'JS00003' "
                                                   "UPDATE YewuJiesuanList SET Checked = '1' WHERE DJBH = 'JS00003' "
                                                   "INSERT INTO YewuJiesuanList (DJBH, DM1, Checked, JiZhang) "
                                                   "VALUES ('JS00009', 'A01', '0', '0')")));
    EXPECT_EQ(settle(*connection, "JS00009", "YEWUJIESUANLIST", 1), QStringLiteral("1"));
    EXPECT_EQ(settle(*connection, "JS09999", "YEWUJIESUANLIST", 0), QStringLiteral("1"));
    EXPECT_EQ(settle(*connection, "JS00004", "YEWUJIESUANLIST", 1), QStringLiteral("0"));
    // JS00004 has just left 600 open, and 700 exceeds it.
    EXPECT_EQ(settle(*connection, "JS00003", "YEWUJIESUANLIST", 1), QStringLiteral("3"));
    EXPECT_EQ(queryRows(*connection, QStringLiteral("select JiZhang from YewuJiesuanList where DJBH='JS00003'")),
              QStringList{QStringLiteral("0")});
    // Still 400 taken: the refused 700 was not applied even in part.
    EXPECT_EQ(open("vw_routePeihuo_nofinish", "A01").value(1), QStringLiteral("QSJS00001|1000|400|600"));
    // The purchase side, its table named in any case.
    EXPECT_EQ(settle(*connection, "JJ00001", "jinhuojiesuanlist", 1), QStringLiteral("0"));
    EXPECT_EQ(open("vw_purchase_nofinish", "G01").value(1), QStringLiteral("CSJS00001|2000|500|1500"));
}

// A line against a delivery takes with the delivery's sign: -400 against QSJS00001's +1000 open is refused
// and raises nothing; -100 against the return QRJS00001's -150 is taken.
TEST_F(SettlementServer, ALineTakesWithItsSourcesSign)
{
    start();
    ASSERT_TRUE(update(*connection, QStringLiteral("UPDATE YewuJiesuanListMX SET EXEJE = -400 WHERE DJBH = 'JS00003' "
                                                   "UPDATE YewuJiesuanList SET Checked = '1' WHERE DJBH = 'JS00003'")));
    EXPECT_EQ(settle(*connection, "JS00003", "YEWUJIESUANLIST", 1), QStringLiteral("3"));
    EXPECT_EQ(queryRows(*connection, QStringLiteral("select ISNULL(JiZhang,'0') from YewuJiesuanList where "
                                                    "DJBH='JS00003'")),
              QStringList{QStringLiteral("0")});
    EXPECT_EQ(open("vw_routePeihuo_nofinish", "A01").value(1), QStringLiteral("QSJS00001|1000|0|1000"));
    // The refused bill is still unbooked, so its line can be pointed at the return and settled
    // again.
    ASSERT_TRUE(update(*connection, QStringLiteral("UPDATE YewuJiesuanListMX SET EXEJE = -100, YWDH = 'QRJS00001' "
                                                   "WHERE DJBH = 'JS00003'")));
    EXPECT_EQ(settle(*connection, "JS00003", "YEWUJIESUANLIST", 1), QStringLiteral("0"));
    // -150 less -100 leaves -50 open.
    EXPECT_EQ(open("vw_routePeihuo_nofinish", "A01").value(0), QStringLiteral("QRJS00001|-150|-100|-50"));
}

} // namespace
