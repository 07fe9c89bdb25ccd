// The statistics kinds of the shop supply, wholesale and purchase flows on the demo's documents: each
// family's kinds over each of its views, their columns, the union's sums, and the kinds' views only.

#include <gtest/gtest.h>

#include "DocStatsTestSupport.h"
#include "StockTestSupport.h"

using namespace stocktest;
using docstatstest::columnNames;
using docstatstest::columnSum;
using docstatstest::kEndings;

// Every kind of every family over each of its views (padded as the forms send them): the detail
// columns up to DM1, the named colour and size of the wholesale levels 6 and 7, and the class level.
TEST(DocumentStats, EachFamilyAnswersOverItsViews)
{
    DemoServer demo;
    auto& c = *demo.connection;
    // PeiHuo stands here three times because its views have three different headers. Nine rows of
    // three views under nine endings make 243 calls.
    const struct {
        const char* prefix;
        QStringList views;
        const char* head; // the detail columns after DJRQ, up to DM1
        bool named;
    } families[] = {
        {"PeiHuo",
         {"vw_peihuo", " vw_PeihuoStoList ", " vw_PeihuoRetList "},
         "SendTime,Sender,AccTime,Accepter,OrderID,NoticeID,DJGL,ZDR,ZDRQ,DM1",
         false},
        {"PeiHuo",
         {"vw_PeiHuoOrder", " vw_PeihuoAPPList ", " vw_PeihuoRetAppList "},
         "CheckTime,Checker,DJGL,ZDR,ZDRQ,DM1",
         false},
        {"PeiHuo",
         {"vw_PeiHuoNotice", " vw_PeihuoStoNotList ", " vw_PeihuoRetNotList "},
         "CheckTime,Checker,OrderID,DJGL,ZDR,ZDRQ,DM1",
         false},
        {"WholeSaleList",
         {"vw_WholeSalePeihuo", " vw_WholeSalePeihuoList ", " vw_WholeSalePeihuoRetList "},
         "SendTime,Sender,AccTime,Accepter,OrderID,NoticeID,DJGL,ZDR,ZDRQ,DM1",
         true},
        {"WholeSaleOrder",
         {"vw_WholeSaleOrder", " vw_WholeSalePeihuoAppList ", " vw_WholeSalePeihuoRetAppList "},
         "CheckTime,Checker,DJGL,ZDR,ZDRQ,DM1",
         true},
        {"WholeSaleNotice",
         {"vw_WholeSaleNotice", " vw_WholeSalePeihuoNotList ", " vw_WholeSalePeihuoRetNotList "},
         "CheckTime,Checker,OrderID,DJGL,ZDR,ZDRQ,DM1",
         true},
        {"StockList",
         {"vw_purchase", " vw_PurchaseStoList ", " vw_PurchaseRetList "},
         "AccTime,Accepter,YJWG,OrderID,NoticeID,DJGL,ZDR,ZDRQ,DM1",
         false},
        {"StockAPPList",
         {"vw_PurchaseAppList", " vw_PurchaseOrder ", " vw_PurchaseRetAppList "},
         "CheckTime,Checker,YJWG,DJGL,ZDR,ZDRQ,DM1",
         false},
        {"StockNoticeList",
         {"vw_PurchaseNotice", " vw_PurchaseStoNotList ", " vw_PurchaseRetNotList "},
         "CheckTime,Checker,YJWG,OrderID,DJGL,ZDR,ZDRQ,DM1",
         false},
    };
    for (const auto& f : families)
        for (const QString& view : f.views)
            for (const char* ending : kEndings) {
                const QString kind = QLatin1String(f.prefix) + QLatin1String(ending);
                // The view goes in with its blanks, so the call also checks that the server trims
                // the name before it looks the kind up.
                const kv::RecordSet rs =
                    kvtest::query(c, QStringLiteral("exec st_GetQueryDataFromServer '%1','','%2'").arg(view, kind));
                const QStringList names = columnNames(rs);
                const QString where = kind + QLatin1Char(' ') + view;
                // The quantities, prices and amounts belong to each shape, including the class
                // level, so they are checked before the shapes part ways.
                for (const char* amount : {"SL", "SL1", "SL2", "SL3", "BZJ", "DJ", "ZK", "JE", "BZJE"})
                    EXPECT_TRUE(names.contains(QLatin1String(amount))) << where.toStdString() << amount;
                const QString e = QLatin1String(ending);
                if (e == u"FLNull") {
                    // A class row starts with its group key and the class name. It has no product
                    // or header columns, so the remaining checks are skipped.
                    EXPECT_EQ(names.mid(0, 2).join(u','), QStringLiteral("SPLB,LBMC")) << where.toStdString();
                    continue;
                }
                // With FLNull out of the way, the endings without "Sum" are the detail ones: All,
                // G1, G2 and Null.
                const bool detail = !e.startsWith(u"Sum");
                if (detail) {
                    const QStringList head = QString::fromLatin1(f.head).split(u',');
                    // Positions 0 and 1 hold DJBH and DJRQ, so the header starts at 2. For
                    // vw_peihuo the list has ten names, compared with positions 2 to 11, which
                    // checks their order and that nothing stands between them.
                    EXPECT_EQ(names.mid(2, head.size()), head) << where.toStdString();
                    EXPECT_TRUE(names.contains(QStringLiteral("Expr5"))) << where.toStdString();
                    EXPECT_TRUE(names.contains(QStringLiteral("DM2MC"))) << where.toStdString();
                } else {
                    // A summary row has no document columns, so its first group key comes first.
                    EXPECT_EQ(names.first(), QStringLiteral("ProductID")) << where.toStdString();
                }
                // The names Spsx1 and spsx2 apply only where a wholesale summary is split by one
                // of the two. WholeSaleListSumG1 answers Spsx1, while WholeSaleListG1 and
                // WholeSaleListSumAll keep SX1MC.
                const bool namedColour = f.named && e == u"SumG1";
                const bool namedSize = f.named && e == u"SumG2";
                // The suffix test covers detail and summary together: "All" also matches SumAll,
                // and "G1" also matches SumG1.
                if (e.endsWith(u"All") || e.endsWith(u"G1")) {
                    EXPECT_TRUE(names.contains(namedColour ? QStringLiteral("Spsx1") : QStringLiteral("SX1MC")))
                        << where.toStdString();
                }
                // The size counterpart, for All, SumAll, G2 and SumG2.
                if (e.endsWith(u"All") || e.endsWith(u"G2")) {
                    EXPECT_TRUE(names.contains(namedSize ? QStringLiteral("spsx2") : QStringLiteral("SX2MC")))
                        << where.toStdString();
                }
            }
}

// A union view sums the documents less their returns; the condition filters the view's rows.
TEST(DocumentStats, TheUnionSubtractsTheReturns)
{
    DemoServer demo;
    auto& c = *demo.connection;
    // The union view of each flow beside the two views it is made of; the union is expected to
    // count the returns as negative.
    const struct {
        const char* prefix;
        const char* all;
        const char* documents;
        const char* returns;
    } unions[] = {
        {"PeiHuo", "vw_peihuo", "vw_PeihuoStoList", "vw_PeihuoRetList"},
        {"WholeSaleList", "vw_WholeSalePeihuo", "vw_WholeSalePeihuoList", "vw_WholeSalePeihuoRetList"},
        {"StockList", "vw_purchase", "vw_PurchaseStoList", "vw_PurchaseRetList"},
    };
    for (const auto& u : unions) {
        // SumNull gives one row per product, and adding up its SL column gives the total of the
        // view. The condition lands inside a quoted T-SQL string, so callers have to double the
        // quotes in it.
        const auto sum = [&](const char* view, const QString& condition) {
            return columnSum(kvtest::query(c, QStringLiteral("exec st_GetQueryDataFromServer '%1','%2','%3SumNull'")
                                                  .arg(QLatin1String(view), condition, QLatin1String(u.prefix))),
                             QStringLiteral("SL"));
        };
        const double documents = sum(u.documents, QString());
        const double returns = sum(u.returns, QString());
        // Without this a demo with no documents would let the comparison below pass as 0 = 0 - 0.
        EXPECT_GT(documents, 0) << u.all;
        EXPECT_NEAR(sum(u.all, QString()), documents - returns, 0.001) << u.all;
        // The same condition goes to the three views. With 100 pieces delivered and 8 returned
        // among the rows it lets through, the union has to answer 92.
        EXPECT_NEAR(sum(u.all, QStringLiteral(" djrq>=''2000-01-01'' and Stop<>1 ")),
                    sum(u.documents, QStringLiteral(" djrq>=''2000-01-01'' and Stop<>1 "))
                        - sum(u.returns, QStringLiteral(" djrq>=''2000-01-01'' and Stop<>1 ")),
                    0.001)
            << u.all;
    }
}

// A kind over a view of another family is refused; StockListSumAll over another view keeps the
// stock's own answer (the quantity per variant alone).
TEST(DocumentStats, OnlyTheFamilysViews)
{
    DemoServer demo;
    auto& c = *demo.connection;
    // vw_purchase belongs to the StockList family, so PeiHuoNull is not registered over it and the
    // call has to fail instead of answering with the wrong header.
    EXPECT_ANY_THROW(kvtest::query(c, QStringLiteral("exec st_GetQueryDataFromServer 'vw_purchase','','PeiHuoNull'")));
    EXPECT_ANY_THROW(
        kvtest::query(c, QStringLiteral("exec st_GetQueryDataFromServer 'SpList','','WholeSaleListNull'")));
    // vw_PurchaseRetAppList is a view of StockAPPList, so the StockList registration does not
    // cover it. The four columns show which handler answered: the document statistics would add
    // the names, prices and amounts.
    const kv::RecordSet old =
        kvtest::query(c, QStringLiteral("exec st_GetQueryDataFromServer 'vw_PurchaseRetAppList','','StockListSumAll'"));
    EXPECT_EQ(columnNames(old).join(u','), QStringLiteral("ProductID,SpProperty1,SpProperty2,SL"));
}
