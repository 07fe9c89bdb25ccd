// The rows of the check, adjustment and move pivots as the server answers them on the demo company.

#include <gtest/gtest.h>

#include "kv/data/RecordSet.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/testsupport/TestServer.h"

namespace {

// Each test builds its own instance, so it starts its own server. The connection is declared after
// the server and is therefore destroyed first, while the server object still exists.
struct Demo {
    kvtest::TestServer server;
    std::unique_ptr<kv::RemoteConnection> connection;
    Demo()
    {
        // The demo flag has to be set before start() takes the options, and connect() comes after
        // the start.
        kvtest::TestServerOptions options;
        options.demo = true;
        server.start(options);
        connection = server.connect();
    }
    // Runs one call and gives each row as one text, the cells joined with "|" in the order of the
    // columns asked for, not of the result. The rows keep the server's order, so a comparison with
    // an expected list also checks the sorting. A call without rows gives an empty list.
    QStringList rows(const QString& call, const QStringList& columns)
    {
        const kv::RecordSet rs = kvtest::query(*connection, call);
        QStringList out;
        for (int r = 0; r < rs.rowCount(); ++r) {
            QStringList cells;
            for (const QString& c : columns)
                cells << rs.textAt(r, rs.indexOf(c));
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
    // True when the call throws, whatever the exception type; the result rows of a call that
    // succeeds are dropped.
    bool fails(const QString& call)
    {
        try {
            kvtest::query(*connection, call);
        } catch (...) {
            return true;
        }
        return false;
    }
};

// The column names in result order, so that the tests pin the order of the columns as well as
// their presence.
QStringList names(const kv::RecordSet& rs)
{
    QStringList out;
    for (int c = 0; c < rs.columnCount(); ++c)
        out << rs.column(c).name;
    return out;
}

// Builds the call with view and price packed into the first argument, as in ' vw_StorageInvList
// /OutPrice1'. The where text lands inside a quoted SQL literal, so its own quotes must come
// doubled: ''K99831'' reaches the procedure as 'K99831'.
QString check(const QString& view, const QString& price, const QString& where)
{
    // The three texts go into one arg() call, which replaces in a single pass; a "%1" inside a
    // where text would stay as it is.
    return QStringLiteral("exec st_StorageCheckAnalyze ' %1 /%2','%3',''").arg(view, price, where);
}

// The first argument is an optional extra condition, a slash and the price column: "/OutPrice1"
// has no condition, "and djbh=''YC99830002''/CostPrice" has one. Quotes in both texts must be
// doubled here too.
QString move(const QString& first, const QString& where)
{
    return QStringLiteral("exec st_GetQueryDataFromServer '%1','%2','MoveStorageDataAnalyse'").arg(first, where);
}

// The quotes are doubled because the text is placed inside the quoted argument that check()
// writes.
const QString kK99831 = QStringLiteral(" DM2 in (''K99831'') ");

} // namespace

// The check and adjustment lines with the pivots' columns, valued at the chosen price, under the
// states of the where text.
TEST(AnalyseProcedures, TheCheckAndAdjustmentLinesUnderTheirStates)
{
    Demo demo;
    const kv::RecordSet lines = kvtest::query(
        *demo.connection, check(QStringLiteral("vw_StorageInvList"), QStringLiteral("OutPrice1"), kK99831));
    // The whole list is compared, so an added, missing or moved column fails. The check lines
    // carry Checker, CheckTime, ZDR and ZDRQ between BZJE and DJRQ; the adjustment lines below go
    // from BZJE straight to DJRQ.
    EXPECT_EQ(names(lines),
              QString::fromUtf8("DJBH QDDM qdmc DM2 dm2mc dlmc dldm ProductID spmc SpProperty1 gg1mc SpProperty2 gg2mc "
                                "SL BZJ DJ ZK JE BZJE Checker CheckTime ZDR ZDRQ DJRQ ppmc nfmc jjmc PRICEXZ CASEJE "
                                "SX8DM JGMC SX7DM SX7MC SX6DM SX6MC SX5MC SX5DM Year Month Week QYMC1 QYMC2 QYMC3")
                  .split(QLatin1Char(' ')));
    const kv::RecordSet adjust = kvtest::query(
        *demo.connection, check(QStringLiteral("vw_StorageAdjList"), QStringLiteral("OutPrice1"), kK99831));
    EXPECT_EQ(names(adjust),
              QString::fromUtf8("DJBH QDDM qdmc DM2 dm2mc dlmc dldm ProductID spmc SpProperty1 gg1mc SpProperty2 gg2mc "
                                "SL BZJ DJ ZK JE BZJE DJRQ ppmc nfmc jjmc PRICEXZ CASEJE SX8DM JGMC SX7DM SX7MC SX6DM "
                                "SX6MC SX5MC SX5DM Year Month Week QYMC1 QYMC2 QYMC3")
                  .split(QLatin1Char(' ')));

    const QStringList columns = {QStringLiteral("DJBH"),    QStringLiteral("dm2mc"),  QStringLiteral("spmc"),
                                 QStringLiteral("gg1mc"),   QStringLiteral("gg2mc"),  QStringLiteral("SL"),
                                 QStringLiteral("PRICEXZ"), QStringLiteral("CASEJE"), QStringLiteral("qdmc")};
    // CASEJE is SL times PRICEXZ, and the price column named in the case decides PRICEXZ: 20
    // pieces at OutPrice1 300 give 6000, 3 at CostPrice 120 give 360. A negative adjustment keeps
    // its sign, -1 at 200 giving -200.
    const struct {
        const char* view;
        const char* price;
        const char* where;
        QStringList rows;
    } cases[] = {
        {"vw_StorageInvList",
         "OutPrice1",
         "checked=1  and Stop<>1  and DM2 in (''K99831'') ",
         {"SIK9983101|分析一仓|分析外套|黑色|M|20|300|6000|总部渠道",
          "SIK9983101|分析一仓|分析外套|黑色|S|9|300|2700|总部渠道"}},
        {"vw_StorageInvList",
         "OutPrice2",
         " Stop=1  and DM2 in (''K99831'') ",
         {"SIK9983103|分析一仓|分析长裤|黑色|M|1|180|180|总部渠道"}},
        {"vw_StorageInvList",
         "CostPrice",
         "checked<>1  and DM2 in (''K99831'') ",
         {"SIK9983102|分析一仓|分析外套|黑色|S|3|120|360|总部渠道"}},
        {"vw_StorageAdjList",
         "OutPrice1",
         " Stop<>1  and checked<>1 and DM2 in (''K99831'') ",
         {"TZ99830002|分析一仓|分析外套|白色|S|2|300|600|总部渠道"}},
        {"vw_StorageAdjList",
         "OutPrice1",
         " Stop=1  and  ProductID in (''X99832'') and DM2 in (''K99831'') ",
         {"TZ99830003|分析一仓|分析长裤|黑色|M|-1|200|-200|总部渠道"}},
    };
    for (const auto& c : cases) {
        QStringList expected;
        for (const QString& r : c.rows)
            expected << r;
        EXPECT_EQ(
            demo.rows(check(QString::fromLatin1(c.view), QString::fromLatin1(c.price), QString::fromUtf8(c.where)),
                      columns),
            expected)
            << c.view << " " << c.where;
    }
    // The dates of the period, date-only texts meeting the documents' date-times.
    const QString day = demo.rows(QStringLiteral("select convert(varchar(10), DJRQ, 23) as d from StorageInvList where "
                                                 "DJBH='SIK9983101'"),
                                  {QStringLiteral("d")})
                            .value(0);
    // Both bounds are the same day, as arg() fills each "%1". The number appears twice because the
    // document has two lines, sizes M and S; the warehouse's other check documents must lie on
    // other days.
    EXPECT_EQ(demo.rows(check(QStringLiteral("vw_StorageInvList"), QStringLiteral("OutPrice1"),
                              QStringLiteral(" djrq>=''%1'' and djrq<=''%1'' and DM2 in (''K99831'') ").arg(day)),
                        {QStringLiteral("DJBH")}),
              (QStringList{QStringLiteral("SIK9983101"), QStringLiteral("SIK9983101")}));
    // The warehouse's areas along its area's upper levels (area 01 under 全国, 华东大区 and 江苏片区).
    EXPECT_EQ(demo.rows(check(QStringLiteral("vw_StorageAdjList"), QStringLiteral("OutPrice1"),
                              QStringLiteral(" djbh=''TZ99830002''")),
                        {QStringLiteral("QYMC1"), QStringLiteral("QYMC2"), QStringLiteral("QYMC3")}),
              QStringList{QString::fromUtf8("全国|华东大区|江苏片区")});
    // Year, month and week of the document date.
    const QDate date = QDate::fromString(day, Qt::ISODate);
    // Weeks start on Sunday and week 1 holds 1 January. Qt counts Monday as 1 and Sunday as 7, so
    // "% 7" turns Sunday into 0, the days of week 1 before 1 January. In a year starting on
    // Wednesday (3), day 4 is a Saturday: (4+3-1)/7+1 = 1; day 5 gives 7/7+1 = 2.
    const int week = (date.dayOfYear() + QDate(date.year(), 1, 1).dayOfWeek() % 7 - 1) / 7 + 1;
    EXPECT_EQ(demo.rows(check(QStringLiteral("vw_StorageInvList"), QStringLiteral("OutPrice1"),
                              QStringLiteral(" djbh=''SIK9983101'' and SpProperty2=''S''")),
                        {QStringLiteral("Year"), QStringLiteral("Month"), QStringLiteral("Week")}),
              QStringList{QStringLiteral("%1|%2|%3").arg(date.year()).arg(date.month()).arg(week)});

    // Only the two views and a price of the products are taken.
    EXPECT_TRUE(demo.fails(check(QStringLiteral("StorageInvList"), QStringLiteral("OutPrice1"), kK99831)));
    EXPECT_TRUE(demo.fails(check(QStringLiteral("vw_StorageInvList"), QStringLiteral("NoPrice"), kK99831)));
    // A first argument without the slash and a price is refused as well.
    EXPECT_TRUE(demo.fails(QStringLiteral("exec st_StorageCheckAnalyze ' vw_StorageInvList ','','' ")));
}

// The moves, shop deliveries and shop returns with their kind before the number, DM1 the giving and
// DM2 the receiving party of each; the number condition of the first argument.
TEST(AnalyseProcedures, TheMovesDeliveriesAndReturnsWithTheirKinds)
{
    Demo demo;
    const kv::RecordSet all = kvtest::query(
        *demo.connection, move(QStringLiteral("/OutPrice1"), QStringLiteral(" DM1 in (''K99831'',''K99833'') ")));
    EXPECT_EQ(names(all), QString::fromUtf8("DJBH DJRQ AccTime Accepter YJWG OrderID NoticeID DJGL ZDR ZDRQ QDDM qdmc "
                                            "DM1 dm1mc DM2 dm2mc remark ProductID productname SpProperty1 sx1mc "
                                            "SpProperty2 sx2mc SL BZJ DJ ZK JE BZJE dlmc dldm ppmc nfmc jjmc PRICEXZ "
                                            "CASEJE")
                              .split(QLatin1Char(' ')));
    const QStringList columns = {QStringLiteral("DJBH"),        QStringLiteral("dm1mc"), QStringLiteral("dm2mc"),
                                 QStringLiteral("productname"), QStringLiteral("SL"),    QStringLiteral("PRICEXZ"),
                                 QStringLiteral("CASEJE")};
    // Codes in DM1 select by the giving side and in DM2 by the receiving side, so the first case
    // lists the return from the shop warehouse beside the moves and the delivery. isnull(...,0)<>1
    // also takes documents whose flag is null. In the last case ''''  halves to two quotes in the
    // literal, so the number sought is O'X; it must give no rows, not an error.
    const struct {
        const char* first;
        const char* where;
        QStringList rows;
    } cases[] = {
        {"/OutPrice1",
         " Stop<>1  and DM1 in (''K99831'',''K99833'') ",
         {"[移仓]YC99830001|分析一仓|分析二仓|分析外套|3|300|900",
          "[配货]PSK9983301|分析一仓|分析店仓|分析外套|4|300|1200",
          "[退货]PRK9983301|分析店仓|分析一仓|分析外套|1|300|300",
          "[移仓]YC99830002|分析一仓|分析二仓|分析长裤|1|200|200"}},
        {"/OutPrice2",
         "Acception=1  and DM2 in (''K99832'') ",
         {"[移仓]YC99830001|分析一仓|分析二仓|分析外套|3|280|840"}},
        {"/OutPrice1",
         " isnull(Send,0)<>1  and DM1 in (''K99831'') ",
         {"[移仓]YC99830002|分析一仓|分析二仓|分析长裤|1|200|200"}},
        {"/OutPrice1",
         " isnull(Acception,0)<>1  and DM2 in (''K99833'') and DM1 in (''K99831'') ",
         {"[配货]PSK9983301|分析一仓|分析店仓|分析外套|4|300|1200"}},
        {"and djbh=''YC99830002''/CostPrice",
         " Stop<>1  and DM1 in (''K99831'') ",
         {"[移仓]YC99830002|分析一仓|分析二仓|分析长裤|1|70|70"}},
        {"and djbh=''O''''X''/OutPrice1", " Stop<>1  and DM1 in (''K99831'') ", {}},
    };
    // The case's two texts are streamed into the message, since a failure inside the loop would
    // not otherwise tell which case it was.
    for (const auto& c : cases)
        EXPECT_EQ(demo.rows(move(QString::fromUtf8(c.first), QString::fromUtf8(c.where)), columns), c.rows)
            << c.first << " " << c.where;
    EXPECT_TRUE(demo.fails(move(QStringLiteral("/NoPrice"), QStringLiteral(" DM1 in (''K99831'') "))));
    // The third argument selects the query by name, and an unknown name must raise an error
    // instead of returning an empty result.
    EXPECT_TRUE(demo.fails(QStringLiteral("exec st_GetQueryDataFromServer '/OutPrice1','','MoveStorageDataAnalyse9'")));
}
