// The stock the client reads of the demo company: the journal views, the stock statistics query, the
// usable counts and the pending view, before and after a month-end snapshot.

#include <gtest/gtest.h>

#include "StockTestSupport.h"

using namespace stocktest;

namespace {

QStringList columnNames(const kv::RecordSet& rs)
{
    QStringList names;
    for (int col = 0; col < rs.columnCount(); ++col)
        names << rs.column(col).name;
    return names;
}

// The demo's A26001 usable at CK01: the adjustments' 50 S and 80 M black, 5 M taken off again, 30 L
// white and the delivery stock of 20 M and 20 L, less the sent deliveries booked out of it and the
// unsent ones still to go out (the unsent wholesale bill's 2 M among them).
const QStringList kA26001 = {QStringLiteral("01|M|33"), QStringLiteral("01|S|50"), QStringLiteral("02|L|21")};
// Usable by the channel rule: less the open quantities of the demo's checked, live notices from CK01.
const QStringList kA26001Reserved = {QStringLiteral("01|M|7"), QStringLiteral("01|S|50"), QStringLiteral("02|L|2")};

} // namespace

TEST(StockRead, TheJournalViewsAndTheStockQueryAnswerTheDemoStock)
{
    DemoServer fixture;
    auto& c = fixture.connection;
    const kv::RecordSet view = kvtest::query(*c, QStringLiteral("select * from vw_ckjxcmx where djbh='SA0003'"));
    EXPECT_EQ(columnNames(view),
              (QStringList{QStringLiteral("ckdm"), QStringLiteral("djbh"), QStringLiteral("djrq"),
                           QStringLiteral("BillDate"), QStringLiteral("Kind"), QStringLiteral("LXMC"),
                           QStringLiteral("ProductID"), QStringLiteral("SpProperty1"), QStringLiteral("SpProperty2"),
                           QStringLiteral("sl"), QStringLiteral("JE"), QStringLiteral("BZJE"), QStringLiteral("CKDM1"),
                           QStringLiteral("QDDM"), QStringLiteral("stop")}));
    EXPECT_EQ(rows(*c, QStringLiteral("select ckdm, djbh, convert(varchar(10), djrq, 23), Kind, LXMC, ProductID, "
                                      "cast(sl as int), cast(JE as int), stop from VW_CKJXCMX where djbh='SA0003'")),
              QStringList{QStringLiteral("CK01|SA0003|2026-02-10|StorageAdjList_IN|库存调整|A26001|-5|-695|0")});

    // Checked on a later day than its date: the booking view dates it by the check, the other by the document.
    ASSERT_TRUE(run(*c, QStringLiteral("update StorageAdjList set Checked='1',CheckTime='2026-03-20' where "
                                       "DJBH='SA0004'")));
    const QString dated = QStringLiteral("select count(*) from %1 where djbh='SA0004' and djrq<='2026-03-01'");
    EXPECT_EQ(rows(*c, dated.arg(QStringLiteral("vw_ckjxcmx"))), QStringList{QStringLiteral("0")});
    EXPECT_EQ(rows(*c, dated.arg(QStringLiteral("VM_CKJXCMXByDJRQ"))), QStringList{QStringLiteral("1")});

    const QString condition = QStringLiteral(" ckdm=''CK01'' and ProductID=''A26001'' and djrq<=''2026-03-01''  and "
                                             "stop <>1 and sl<>0 ");
    const kv::RecordSet stock =
        kvtest::query(*c, QStringLiteral("exec st_GetQueryDataFromServer 'vw_ckjxcmx','%1','KCTJALL' ").arg(condition));
    for (const char* name : {"ProductID", "productname", "DLDM", "dlmc", "SpProperty1", "sx1mc", "SpProperty2", "sx2mc",
                             "GG2MC", "SL", "BZJ", "BZJE"})
        EXPECT_GE(stock.indexOf(QString::fromLatin1(name)), 0) << name;
    QStringList figures;
    for (int r = 0; r < stock.rowCount(); ++r) {
        const auto cell = [&](const char* name) { return stock.textAt(r, stock.indexOf(QString::fromLatin1(name))); };
        figures << QStringList{cell("ProductID"),
                               cell("productname"),
                               cell("sx1mc"),
                               cell("GG2MC"),
                               QString::number(stock.doubleAt(r, stock.indexOf(QStringLiteral("SL")))),
                               QString::number(stock.doubleAt(r, stock.indexOf(QStringLiteral("BZJE"))))}
                       .join(QLatin1Char('|'));
    }
    EXPECT_EQ(figures, (QStringList{QStringLiteral("A26001|男式圆领T恤|黑色|M|75|10425"),
                                    QStringLiteral("A26001|男式圆领T恤|黑色|S|50|6950"),
                                    QStringLiteral("A26001|男式圆领T恤|白色|L|30|4170")}));
    EXPECT_FALSE(run(*c, QStringLiteral("exec st_GetQueryDataFromServer 'vw_ckjxcmx','','NoSuchKind'")));
}

TEST(StockRead, TheUsableCountsAndThePendingView)
{
    DemoServer fixture;
    auto& c = fixture.connection;
    const QString byVariant = QStringLiteral("select SpProperty1, SpProperty2, cast(%1 as int) from %2 where %3 "
                                             "and ProductID='A26001' order by SpProperty1, SpProperty2");
    for (const char* view : {"VW_RouteUsableCount", "VW_PeihuoUsableCount"})
        EXPECT_EQ(rows(*c, byVariant.arg(QStringLiteral("sl"), QString::fromLatin1(view),
                                         QStringLiteral("StorageID='CK01'"))),
                  qstrcmp(view, "VW_RouteUsableCount") == 0 ? kA26001Reserved : kA26001)
            << view;
    const QString usable = QStringLiteral("EXEC St_GetOrdExeUsableCount '%1','','','CK01','%2','A26001','' ");
    for (const char* mode : {"4", "5"}) {
        const kv::RecordSet rs = kvtest::query(*c, usable.arg(today(), QString::fromLatin1(mode)));
        EXPECT_EQ(columnNames(rs), (QStringList{QStringLiteral("ProductID"), QStringLiteral("SpProperty1"),
                                                QStringLiteral("SpProperty2"), QStringLiteral("SL")}));
        const QStringList got = variantRows(rs);
        EXPECT_EQ(got, qstrcmp(mode, "4") == 0 ? kA26001Reserved : kA26001) << mode;
    }
    // Modes 1 and 3: the lines of a document with the usable quantity of each line's variant.
    for (const char* mode : {"1", "3"}) {
        const kv::RecordSet rs = kvtest::query(
            *c, QStringLiteral("EXEC St_GetOrdExeUsableCount '%1','StorageAdjListMX','SA0004','CK01','%2','','' ")
                    .arg(today(), QString::fromLatin1(mode)));
        ASSERT_EQ(rs.rowCount(), 1) << mode;
        EXPECT_EQ(rs.textAt(0, rs.indexOf(QStringLiteral("MXBH"))), QStringLiteral("1"));
        EXPECT_EQ(rs.doubleAt(0, rs.indexOf(QStringLiteral("kys"))), 50) << mode;
    }
    EXPECT_FALSE(run(*c, QStringLiteral("EXEC St_GetOrdExeUsableCount '%1','','','CK01','9','','' ").arg(today())));

    // The unchecked adjustment is pending, dated by its document date; checking it ends that.
    const QString pending =
        QStringLiteral("select DJBH, Event, CKDM, ProductID, SpProperty1, SpProperty2, cast(SL as "
                       "int), convert(varchar(10), RQ, 23) from VW_CKJXCMX_Pending where DJBH like 'SA%'");
    EXPECT_EQ(rows(*c, pending), QStringList{QStringLiteral("SA0004|ONE|CK01|A26001|01|S|7|2026-02-12")});
    ASSERT_TRUE(run(*c, QStringLiteral("update StorageAdjList set Checked='1',CheckTime='2026-02-12' where "
                                       "DJBH='SA0004'")));
    EXPECT_TRUE(rows(*c, pending).isEmpty());
}

TEST(StockRead, TheSnapshotPlusTheTailIsThePlainSum)
{
    DemoServer fixture;
    auto& c = fixture.connection;
    ASSERT_TRUE(boolean(*c, QStringLiteral("StoreClosingProductSign"),
                        {QStringLiteral("2026"), QStringLiteral("2"), QString(), QStringLiteral("CLOSING")}));
    // Without the notices' reserve and the unsent deliveries the channel rule's usable stock is the book.
    ASSERT_TRUE(run(*c, QStringLiteral("update RoutePeihuoNotList set NoticeEnd='1' update RoutePeihuoList set "
                                       "Stop='1' where coalesce(Send, '0') <> '1'")));
    ASSERT_TRUE(run(*c, QStringLiteral("update RoutePeihuoRetNotList set NoticeEnd='1' update RoutePeihuoRetList set "
                                       "Stop='1' where coalesce(Send, '0') <> '1'")));
    ASSERT_TRUE(run(*c, QStringLiteral("update WholeSalePeihuoList set Stop='1' where coalesce(Send, '0') <> '1'")));
    ASSERT_TRUE(run(*c, QStringLiteral("update StorageAdjList set Checked='1',CheckTime='2026-03-03' where "
                                       "DJBH='SA0004' update StorageAdjList set Stop='1',StopTime='2026-03-04' where "
                                       "DJBH='SA0002'")));
    for (const char* warehouse : {"CK01", "CK02"}) {
        const QString plain = QStringLiteral("select SpProperty1, SpProperty2, cast(sum(sl) as int) from vw_ckjxcmx "
                                             "where ckdm='%1' and ProductID='A26001' and djrq<='%2' group by "
                                             "SpProperty1, SpProperty2 having sum(sl)<>0 order by SpProperty1, "
                                             "SpProperty2")
                                  .arg(QString::fromLatin1(warehouse), today());
        const kv::RecordSet rs =
            kvtest::query(*c, QStringLiteral("EXEC St_GetOrdExeUsableCount '%1','','','%2','4','A26001','' ")
                                  .arg(today(), QString::fromLatin1(warehouse)));
        const QStringList got = variantRows(rs);
        EXPECT_EQ(got, rows(*c, plain)) << warehouse;
        EXPECT_FALSE(got.isEmpty() && QLatin1String(warehouse) == QLatin1String("CK01"));
    }
}

// RouteListSumAll: the quantity per variant of a channel document view's lines under the client's
// condition, its quotes doubled inside the argument; equal to the lines summed straight from the tables.
TEST(StockRead, TheChannelSumPerVariantOfADocumentView)
{
    DemoServer fixture;
    auto& c = fixture.connection;
    const QString condition = QStringLiteral(" dm1=''CK03'' and ProductID=''A26001'' and djrq<=''2099-01-01'' and "
                                             "stop<>1 and sl<>0 ");
    const QString sum = QStringLiteral("exec st_GetQueryDataFromServer ' vw_RoutePeihuoList ','%1','RouteListSumAll' ");
    const kv::RecordSet answer = kvtest::query(*c, sum.arg(condition));
    EXPECT_EQ(columnNames(answer),
              (QStringList{QStringLiteral("ProductID"), QStringLiteral("SpProperty1"), QStringLiteral("SpProperty2"),
                           QStringLiteral("GG2MC"), QStringLiteral("SL")}));
    QStringList figures;
    for (int r = 0; r < answer.rowCount(); ++r)
        figures << QStringList{answer.textAt(r, 1), answer.textAt(r, 3), QString::number(answer.doubleAt(r, 4))}.join(
            QLatin1Char('|'));
    const QStringList expected =
        rows(*c, QStringLiteral("select l.SpProperty1, l.SpProperty2, cast(sum(l.SL) as int) from RoutePeihuoListMX l "
                                "join RoutePeihuoList h on h.DJBH = l.DJBH where h.DM1 = 'CK03' and l.ProductID = "
                                "'A26001' and coalesce(h.Stop, '0') <> '1' and l.SL <> 0 group by l.SpProperty1, "
                                "l.SpProperty2 order by l.SpProperty1, l.SpProperty2"));
    EXPECT_FALSE(expected.isEmpty());
    EXPECT_EQ(figures, expected);
    // A quote in the product stays inside its text.
    const kv::RecordSet none =
        kvtest::query(*c, sum.arg(QStringLiteral(" dm1=''CK03'' and ProductID=''A2''''6001'' and stop<>1 and sl<>0 ")));
    EXPECT_EQ(none.rowCount(), 0);
}
