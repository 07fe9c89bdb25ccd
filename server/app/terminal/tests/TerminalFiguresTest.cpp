// The terminal analyses' figures on bills of the test's own: a product of its own in the mall warehouse
// SK01 (mall SC01) in March 2025, received by a stock adjustment, sold and returned at the till.

#include <gtest/gtest.h>

#include "StockTestSupport.h"

using namespace stocktest;

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

// Received on the 2nd: 01/M 5 and 02/M 3; sold on the 3rd: 01/M 2 and the whole 02/M; 01/M 1 returned on
// the 4th. 02/M is bought in and sold out within the month.
void addBills(kv::RemoteConnection& c)
{
    const QStringList steps = {
        s("insert into SpList (ProductID, ProductName, SpProperty1, OutPrice1, Stop) values ('ZF0901', '对数衫', '04', "
          "200, '0')"),
        s("insert into StorageAdjList (DJBH, DJRQ, QDDM, DM2, Checked, Stop, ZDR) values ('SAZF01', '2025-03-02', "
          "'01', 'SK01', '0', '0', 'x')"),
        s("insert into StorageAdjListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL) values ('SAZF01', "
          "1, 1, 'ZF0901', '01', 'M', 5), ('SAZF01', 2, 2, 'ZF0901', '02', 'M', 3)"),
        s("update StorageAdjList set Checked = '1', Checker = 'x', CheckTime = DJRQ where DJBH = 'SAZF01'"),
        s("insert into POSSellList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, SL, JE, BZJE, ZDR, ZDRQ, Acception, Stop) values "
          "('ZXZF01', '2025-03-03', '01', 'SK01', 'SK01', 'OutPrice1', 5, 900, 1000, 'x', '2025-03-03', '0', '0')"),
        s("insert into POSSellListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE) "
          "values ('ZXZF01', 1, 1, 'ZF0901', '01', 'M', 2, 200, 1, 400, 200, 400), ('ZXZF01', 2, 2, 'ZF0901', '02', "
          "'M', 3, 100, 0.5, 300, 200, 600)"),
        s("update POSSellList set Acception = '1', Accepter = 'x', AccTime = DJRQ where DJBH = 'ZXZF01'"),
        s("insert into POSRetList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, SL, JE, BZJE, ZDR, ZDRQ, Acception, Stop) values "
          "('ZTZF01', '2025-03-04', '01', 'SK01', 'SK01', 'OutPrice1', 1, 200, 200, 'x', '2025-03-04', '0', '0')"),
        s("insert into POSRetListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE) "
          "values ('ZTZF01', 1, 1, 'ZF0901', '01', 'M', 1, 200, 1, 200, 200, 200)"),
        s("update POSRetList set Acception = '1', Accepter = 'x', AccTime = DJRQ where DJBH = 'ZTZF01'"),
    };
    for (const QString& step : steps)
        ASSERT_TRUE(run(c, step)) << step.toStdString();
    ASSERT_EQ(rows(c, s("select count(*) from CKJXCMX where ProductID = 'ZF0901'")), QStringList{s("5")});
}

} // namespace

// The till's sales less its returns are the sold column, the adjustment the received one; the variant
// bought in and sold out within the month keeps its row.
TEST(TerminalFigures, DailyInOutStockCountsTheTillAndTheVariantsSoldOut)
{
    DemoServer demo;
    auto& c = *demo.connection;
    addBills(c);
    for (const char* kind : {"1/", "2/"})
        ASSERT_TRUE(boolean(
            c, s("CustAveryDayInOutStockSub"),
            {QLatin1String(kind) + s(" and CKDM in ('SK01') and  ProductID in ('ZF0901')\\0"), s("2025-03-05")}));
    const kv::RecordSet stock =
        kvtest::query(c, s("exec st_CustAveryDayInOutStock '2025-03-05',' and djrq>=''2025-03-01'' and "
                           "djrq<=''2025-03-05''  and CKDM in (''SK01'') and  ProductID in (''ZF0901'')'"));
    QStringList levels;
    for (int r = 0; r < stock.rowCount(); ++r)
        levels << QStringLiteral("%1/%2 %3 %4")
                      .arg(stock.textAt(r, 4), stock.textAt(r, 6), stock.textAt(r, 9), stock.textAt(r, 10));
    EXPECT_EQ(levels, (QStringList{s("01/M  4"), s("02/M  ")}));
    EXPECT_EQ(rows(c, s("select spproperty1, d, cast(js as int), cast(cs as int), cast(xs as int) from temp_0911 "
                        "order by spproperty1, d")),
              (QStringList{s("01|02|5|0|0"), s("01|03|0|0|2"), s("01|04|0|0|-1"), s("02|02|3|0|0"), s("02|03|0|0|3")}));
}

// The same month in both periods counts each sale once.
TEST(TerminalFigures, MallSalesOfOneMonthTwiceCountOnce)
{
    DemoServer demo;
    auto& c = *demo.connection;
    addBills(c);
    const auto sums = [&](const char* second) {
        const kv::RecordSet rs =
            kvtest::query(c, s("exec st_CustSaleDiscount '2025','3','2025','%1',' and DM1 in (''SK01'')/ and "
                               "ProductID in (''ZF0901'')','','','0'")
                                 .arg(QLatin1String(second)));
        double sl = 0;
        double je = 0;
        for (int r = 0; r < rs.rowCount(); ++r) {
            sl += rs.doubleAt(r, 8);
            je += rs.doubleAt(r, 10);
        }
        return QStringLiteral("%1/%2").arg(sl).arg(je);
    };
    EXPECT_EQ(sums("2"), s("4/500"));
    EXPECT_EQ(sums("3"), s("4/500"));
}

// A contrast period equal to the period gives the period's figures once.
TEST(TerminalFigures, StockContrastOfAPeriodWithItself)
{
    DemoServer demo;
    auto& c = *demo.connection;
    addBills(c);
    const QString condition = s(" and CKDM in ('SK01') and ProductID = 'ZF0901'");
    ASSERT_TRUE(boolean(c, s("ProductStockChangeCompList"), {s("00"), s(""), s(""), s("PCZF"), condition}));
    for (int pass = 0; pass < 2; ++pass)
        for (const char* group : {"01", "02", "03"})
            ASSERT_TRUE(boolean(c, s("ProductStockChangeCompList"),
                                {QLatin1String(group), s("2025-03-01"), s("2025-03-31"), s("PCZF"), condition}));
    EXPECT_EQ(rows(c, s("select QueryRQArea, sum(BeginStockSL), sum(AdjectSL), sum(POSSL), sum(EndStockSL) from "
                        "ProductStockChangeComp where HOSTName = 'PCZF' group by QueryRQArea")),
              QStringList{s("2025.03.01-2025.03.31|0|8|4|4")});
}
