/*
 * Runs the order fair's stored procedures, statements and views against a test server with demo
 * data, then reads the tables back through the same remote connection. The fixture starts a server
 * for each test; update sends a statement and returns the server's yes or no, and rows returns a
 * query's answer as text, one string per row with cells joined by a bar. Tests therefore build
 * their own state step by step, and the order of calls inside a test matters: many refusals depend
 * on the flags that earlier calls set.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "kv/remote/RemoteConnection.h"
#include "kv/testsupport/TestServer.h"

namespace {

using kvtest::queryRows;

class OrderFairServer : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The expected numbers, names and counts in the tests rely on the demo data, so a change
        // to that data has to be followed here.
        kvtest::TestServerOptions options;
        options.demo = true;
        server.start(options);
        connection = server.connect();
    }
    // UpDateTableSTR's answer for the text.
    bool update(const QString& sql)
    {
        kv::RemoteArgs args;
        args.push_back(kv::RemoteValue::fromText(sql));
        args.push_back(kv::RemoteValue::fromText(QStringLiteral("0")));
        // The flag tells a refusal from an answer that is no boolean at all. Without the check on
        // it, a broken reply could pass as the false that the refusal tests expect.
        bool ok = false;
        const bool answer = connection->invoke(QStringLiteral("UpDateTableSTR"), args).toBoolean(&ok);
        EXPECT_TRUE(ok);
        return answer;
    }
    QStringList rows(const QString& sql) { return queryRows(*connection, sql); }

    // Declared before the connection because members are destroyed in reverse order: the
    // connection goes first, while its server still exists.
    kvtest::TestServer server;
    std::unique_ptr<kv::RemoteConnection> connection;
};

// %1 takes an order number. The name in the third argument comes back later as ZDR of the request
// and as Executer of the order.
const QString Single = QStringLiteral("exec St_ImportMeetsOrdersToAppList '%1','SINGLE','管理员',''");

TEST_F(OrderFairServer, ACheckedOrderBecomesAnUncheckedRequestOnceAndBooksNoStock)
{
    // Counted before the first import and compared at the end, after the accepted import and all
    // the refused ones.
    const QStringList journal = rows(QStringLiteral("select count(*) from CKJXCMX"));
    // The shop order goes to the shop's requests under its linked number, with its lines.
    EXPECT_TRUE(update(Single.arg(QStringLiteral("DHF0200001"))));
    // SL in the head is the sum of the request's lines, here 2 + 2 = 4, and Checked stays 0
    // although the order itself was checked.
    EXPECT_EQ(
        rows(QStringLiteral("select DJGL, DM1, DM2, Checked, SL, ZDR from PeihuoAPPList where DJBH='PDF0200001'")),
        QStringList{QStringLiteral("DHF0200001|CK02|CK01|0|4|管理员")});
    EXPECT_EQ(rows(QStringLiteral("select SPXH, ProductID, SpProperty1, SpProperty2, SL from PeihuoAPPListMX "
                                  "where DJBH='PDF0200001' order by SPXH")),
              (QStringList{QStringLiteral("1001|A26002|01|S|2"), QStringLiteral("2001|B26001|01|M|2")}));
    EXPECT_EQ(rows(QStringLiteral("select Executed, Executer from OrdersGoodList where DJBH='DHF0200001'")),
              QStringList{QStringLiteral("1|管理员")});
    // The shop's request belongs in PeihuoAPPList alone; the other request table must not get a
    // copy under the same number.
    EXPECT_TRUE(rows(QStringLiteral("select DJBH from RoutePeihuoAppList where DJBH='PDF0200001'")).isEmpty());
    // Executed already, unchecked, stopped: refused, nothing changed.
    EXPECT_FALSE(update(Single.arg(QStringLiteral("DHF0200001"))));
    EXPECT_FALSE(update(Single.arg(QStringLiteral("DHA0100002"))));
    // Checked is set together with Stop, so the refusal that follows can't come from the order
    // being unchecked, as the one before did.
    EXPECT_TRUE(update(QStringLiteral("update OrdersGoodList set Checked='1', Stop='1' where DJBH='DHA0100002'")));
    EXPECT_FALSE(update(Single.arg(QStringLiteral("DHA0100002"))));
    EXPECT_FALSE(update(Single.arg(QStringLiteral("NOSUCH"))));
    // Still two lines: the refused second import did not append the order's lines again.
    EXPECT_EQ(rows(QStringLiteral("select count(*) from PeihuoAPPListMX where DJBH='PDF0200001'")),
              QStringList{QStringLiteral("2")});
    EXPECT_TRUE(rows(QStringLiteral("select DJBH from RoutePeihuoAppList where DJBH='QDA0100002'")).isEmpty());
    EXPECT_EQ(rows(QStringLiteral("select count(*) from CKJXCMX")), journal);
}

TEST_F(OrderFairServer, CompletingAFairHandsOverItsReadyOrdersAndRecordsTheCompletionOnce)
{
    // Makes the second order of the fair ready before the fair is completed; an unchecked order
    // would be refused, as the single import shows.
    EXPECT_TRUE(update(QStringLiteral("update OrdersGoodList set Checked='1' where DJBH='DHA0100002'")));
    // With MULTI the first argument is the fair's LBDM, not an order number as with SINGLE.
    const QString multi = QStringLiteral("exec St_ImportMeetsOrdersToAppList 'OG260100001','MULTI','管理员',''");
    EXPECT_TRUE(update(multi));
    // This order's request goes to RoutePeihuoAppList under QDA0100002, with SL 3 + 2 = 5 from its
    // two lines.
    EXPECT_EQ(rows(QStringLiteral("select DJGL, DM1, Checked, SL from RoutePeihuoAppList where DJBH='QDA0100002'")),
              QStringList{QStringLiteral("DHA0100002|CK03|0|5")});
    EXPECT_EQ(rows(QStringLiteral("select SPXH, SL, DFZK from RoutePeihuoAppListMX where DJBH='QDA0100002' "
                                  "order by SPXH")),
              (QStringList{QStringLiteral("1001|3|0.8"), QStringLiteral("1002|2|0.8")}));
    // The same run also hands over the fair's shop order, which lands in the other request table.
    EXPECT_EQ(rows(QStringLiteral("select count(*) from PeihuoAPPList where DJBH='PDF0200001'")),
              QStringList{QStringLiteral("1")});
    EXPECT_EQ(rows(QStringLiteral("select NoticeEnd, Noticer from OrderClass where LBDM='OG260100001'")),
              QStringList{QStringLiteral("1|管理员")});
    EXPECT_EQ(rows(QStringLiteral("select count(*) from OrdersGoodList where OrderGMBillType='OG260100001' "
                                  "and Executed='1'")),
              QStringList{QStringLiteral("2")});
    EXPECT_FALSE(update(multi));
}

TEST_F(OrderFairServer, TheImportsFromTheRelatedFairRunOnceEach)
{
    // An assertion that stops the test, since every later step needs this fair. Init and Executed
    // start at 0, and the imports below are refused once these are 1.
    ASSERT_TRUE(update(QStringLiteral("INSERT INTO OrderClass (LBDM, LBMC, Init, Checked, Executed, Stop, NoticeEnd) "
                                      "VALUES ('OG261200001', '新', '0', '0', '0', '0', '0')")));
    // The new fair comes first and the related fair second; the orders import below takes them the
    // other way round.
    const QString init = QStringLiteral("EXEC st_OrderGoodInitBaseInfo 'OG261200001', 'OG250900001'");
    EXPECT_TRUE(update(init));
    EXPECT_EQ(rows(QStringLiteral("select ProductID, GGDM from OrderClassGLGG1 where LBDM='OG261200001'")),
              QStringList{QStringLiteral("A26001|01")});
    EXPECT_EQ(rows(QStringLiteral("select CustID, MinCompRote from OrderClassGLJXS where LBDM='OG261200001'")),
              QStringList{QStringLiteral("A01|80")});
    EXPECT_EQ(rows(QStringLiteral("select DLDM from OrderClassGLDL where LBDM='OG261200001'")),
              QStringList{QStringLiteral("01")});
    EXPECT_EQ(rows(QStringLiteral("select Init from OrderClass where LBDM='OG261200001'")),
              QStringList{QStringLiteral("1")});
    EXPECT_FALSE(update(init));

    const QString orders = QStringLiteral("EXEC st_InsertOrdersGood 'OG250900001', 'OG261200001'");
    EXPECT_TRUE(update(orders));
    // The copied order gets its own number and linked number, and its three state flags start at
    // 0.
    EXPECT_EQ(rows(QStringLiteral("select DJBH, DJGL, Checked, Executed, Stop, CustomerID from OrdersGoodList "
                                  "where OrderGMBillType='OG261200001'")),
              QStringList{QStringLiteral("DHA0100003|QDA0100003|0|0|0|A01")});
    EXPECT_EQ(rows(QStringLiteral("select SPXH, SL from OrdersGoodListMX where DJBH='DHA0100003'")),
              QStringList{QStringLiteral("1001|3")});
    // Executed is set on the receiving fair before the orders import is tried again, and that run
    // is refused.
    EXPECT_TRUE(update(QStringLiteral("update OrderClass set Executed='1' where LBDM='OG261200001'")));
    EXPECT_FALSE(update(orders));
    EXPECT_FALSE(update(QStringLiteral("EXEC st_OrderGoodInitBaseInfo 'NOSUCH', 'OG250900001'")));
}

// The refusal while orders name the fair is the settings window's test (its save is refused).
TEST_F(OrderFairServer, AFairGoesWithItsSettings)
{
    // The lines go before their orders because the inner select finds the line numbers through
    // OrdersGoodList. With the orders deleted first it would find nothing and the lines would
    // stay.
    EXPECT_TRUE(update(QStringLiteral("delete from OrdersGoodListMX where DJBH in (select DJBH from OrdersGoodList "
                                      "where OrderGMBillType='OG260100001'); delete from OrdersGoodList where "
                                      "OrderGMBillType='OG260100001'")));
    EXPECT_TRUE(update(QStringLiteral("delete from OrderClass where LBDM='OG260100001'")));
    // The statement above names OrderClass only, so zero rows here means the fair's settings were
    // removed along with it. The table name is printed on failure to tell the passes apart.
    for (const char* table : {"OrderClassGLDL", "OrderClassGLSP", "OrderClassGLGG1", "OrderClassGLJXS",
                              "OrderClassSpdlZb", "OrderGoodsMixProduct"})
        EXPECT_EQ(rows(QStringLiteral("select count(*) from %1 where LBDM='OG260100001'").arg(QLatin1String(table))),
                  QStringList{QStringLiteral("0")})
            << table;
}

TEST_F(OrderFairServer, TheViewsNameTheOrderingPartyAndTheCustomersGrade)
{
    EXPECT_EQ(rows(QStringLiteral("select CustomerID, CustomerName, dldm, gg1mc from VW_OrderGoodsList "
                                  "where DJBH='DHF0200001' and SPXH=1001")),
              QStringList{QStringLiteral("F02|订货代理店|01|黑色")});
    // The big-area flag by party: the self-run big areas F09 and F20, not F09's agent F08 or F20's shop S21.
    EXPECT_EQ(rows(QStringLiteral("select CustomerID, isnull(IsSelfShopBigArea,0) from vw_CustomerList where "
                                  "CustomerID in ('F08','F09','F20','S21') order by CustomerID")),
              (QStringList{QStringLiteral("F08|0"), QStringLiteral("F09|1"), QStringLiteral("F20|1"),
                           QStringLiteral("S21|0")}));
    // A shop's grade with its order-share flag; a party without a grade has neither.
    EXPECT_EQ(rows(QStringLiteral("select CustomerID, ABCName, IsOrderShare, sjjxs from vw_CustomerList where "
                                  "CustomerID in ('F20','S21') order by CustomerID")),
              (QStringList{QStringLiteral("F20|||000"), QStringLiteral("S21|A类店|1|F20")}));
}

TEST_F(OrderFairServer, EveryParticipantGetsItsOwnUserNameAndCode)
{
    // Ordered by CustID, so lists read before and after can be compared row by row.
    const QString names = QStringLiteral("select Operator, Code from OrderClassGLJXS where LBDM='%1' order by CustID");
    const QStringList before = rows(names.arg(QStringLiteral("OG260100001")));
    const QStringList earlier = rows(names.arg(QStringLiteral("OG250900001")));
    EXPECT_TRUE(update(QStringLiteral(" EXEC ST_JOrderGoodJXSOperatorSet 'OG260100001'")));
    const QStringList after = rows(names.arg(QStringLiteral("OG260100001")));
    ASSERT_EQ(after.size(), 3);
    QStringList users;
    for (const QString& row : after) {
        const QStringList cells = row.split(u'|');
        ASSERT_EQ(cells.size(), 2);
        EXPECT_EQ(cells[0].size(), 6) << row.toStdString();
        EXPECT_EQ(cells[1].size(), 4) << row.toStdString();
        // Only the user names are compared with one another; the codes are checked for their
        // length of 4.
        EXPECT_FALSE(users.contains(cells[0]));
        users << cells[0];
    }
    EXPECT_NE(after, before);
    // Another fair's participants keep theirs; an unknown fair is declined.
    EXPECT_EQ(rows(names.arg(QStringLiteral("OG250900001"))), earlier);
    EXPECT_FALSE(update(QStringLiteral(" EXEC ST_JOrderGoodJXSOperatorSet 'NOSUCH'")));
}

TEST_F(OrderFairServer, TheIndexStatisticsSetTheOrdersBesideTheIndexesPerParticipantAndClass)
{
    // The participant list is a piece of SQL inside a quoted argument, so its quotes are doubled:
    // the procedure receives ('A01').
    const QStringList quality = rows(QStringLiteral("EXEC ST_JOrderQualityList 'OG260100001','(''A01'') ','',''"));
    // LBMC, CustomerName, dlmc, then the index, ordered and difference figures.
    ASSERT_EQ(quality.size(), 2);
    EXPECT_TRUE(quality[0].startsWith(QStringLiteral("2026春季订货会|")));
    const QStringList first = quality[0].split(u'|');
    ASSERT_EQ(first.size(), 20);
    EXPECT_EQ(first.mid(3, 4), (QStringList{"300", "30000", "10", "20"}));
    EXPECT_EQ(first.mid(8, 4), (QStringList{"5", "395", "1", "2"}));
    // Ordered minus index: 5 - 300 = -295 and 395 - 30000 = -29605.
    EXPECT_EQ(first.mid(13, 2), (QStringList{"-295", "-29605"}));
    // The ordered amount as a percentage of its index: 395 / 30000 * 100 = 1.3167, rounded to
    // 1.32.
    EXPECT_EQ(first[17], QStringLiteral("1.32"));
    // Every participant without a list; another business way orders nothing.
    EXPECT_EQ(rows(QStringLiteral("EXEC ST_JOrderQualityList 'OG260100001','','',''")).size(), 6);
    const QStringList other = rows(QStringLiteral("EXEC ST_JOrderQualityList 'OG260100001','(''A01'') ','','02'"));
    // Both rows remain though nothing is ordered, so the rows don't depend on there being matching
    // orders.
    ASSERT_EQ(other.size(), 2);
    EXPECT_EQ(other[0].split(u'|')[8], QStringLiteral("0"));
}

TEST_F(OrderFairServer, TheStyleDirectionsWavesAndTwoFairsAreSummedFromTheOrderLines)
{
    EXPECT_EQ(rows(QStringLiteral("exec st_JOrderKuanXingBoDuanAnalyze 'OG260100001','','1','' ")),
              (QStringList{QStringLiteral("基本款|7|495"), QStringLiteral("时尚款|2|298")}));
    // The third argument picks the grouping: 1 for styles, 2 for waves. F02's waves add up to 2 +
    // 2 = 4 pieces, the total of its one order; with A01's 5 pieces that makes the 7 + 2 = 9 of
    // the style rows above.
    EXPECT_EQ(rows(QStringLiteral("exec st_JOrderKuanXingBoDuanAnalyze 'OG260100001','(''F02'') ','2','' ")),
              (QStringList{QStringLiteral("第一波|2|298"), QStringLiteral("第二波|2|100")}));
    EXPECT_EQ(rows(QStringLiteral("exec st_JOrderKuanXingBoDuanAnalyze 'OG260100001','','','' ")).size(), 3);
    // The comparison fair's lines count negative: A01's A26001 black M of both fairs makes 0.
    const QStringList diff =
        rows(QStringLiteral("EXEC st_JTwoOrderProdDiff 'OG260100001','OG250900001','(''A01'') ','','' "));
    EXPECT_EQ(diff.size(), 3);
    // Each fair keeps its own row, so the earlier fair shows as -3 pieces and -237, which is 3 at
    // 79 each.
    EXPECT_TRUE(diff.contains(QStringLiteral("2025秋季订货会|杭州代理商|上衣|A26001|男式圆领T恤|01|黑色|M|M|-3|-237")))
        << diff.join(u'\n').toStdString();
}

TEST_F(OrderFairServer, TheSizeColumnReportKeepsTheLinesTheConditionsName)
{
    // Quotes are doubled here too, as the text is placed inside a quoted argument.
    const QString fair = QStringLiteral(" AND LBDM=''OG260100001''");
    // One call to arg fills both places of %1, so the two conditions are the same here; the next
    // query narrows only the first to one customer.
    const QStringList all = rows(QStringLiteral("EXEC ST_OrderGoodEXPList '%1','%1','NOGG1' ").arg(fair));
    EXPECT_EQ(all.size(), 3) << all.join(u'\n').toStdString();
    const QStringList colours =
        rows(QStringLiteral("EXEC ST_OrderGoodEXPList '%1 AND CustomerID in (''A01'')','%1','ALLGG1' ").arg(fair));
    ASSERT_EQ(colours.size(), 2) << colours.join(u'\n').toStdString();
    const QStringList first = colours[0].split(u'|');
    // Ten leading cells, 25 in the middle and six at the end, 41 in all. The cells after the
    // middle block therefore start at index 35, and a change in the number of columns shifts the
    // indexes 35 and 36 used below.
    ASSERT_EQ(first.size(), 10 + 25 + 6);
    EXPECT_EQ(first[36], QStringLiteral("139"));
    EXPECT_EQ(first[0], QStringLiteral("A01"));
    EXPECT_EQ(first[8], QStringLiteral("01"));
    EXPECT_EQ(first[35], QStringLiteral("3"));
    // A third argument other than the two modes used above is refused.
    EXPECT_FALSE(update(QStringLiteral("EXEC ST_OrderGoodEXPList '','','XX'")));
}

} // namespace
