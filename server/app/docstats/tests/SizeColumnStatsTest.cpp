// The size-column kinds of st_GetQueryDataFromServer over the shop supply, channel, wholesale and
// purchase Exp views on the demo: each view's fields by name and in order for each of its kinds, the quantities of
// each size position, and only the listed views and kinds.

#include <gtest/gtest.h>

#include "DocStatsTestSupport.h"
#include "StockTestSupport.h"

using namespace stocktest;
using docstatstest::columnNames;
using docstatstest::columnSum;

namespace {

// Gives 26 names, since the bound is inclusive and position numbers start at 1. These columns sit
// between the leading fields and the price in the detail and the summary kinds alike, so both
// append this one list.
QStringList sizeFields()
{
    QStringList names;
    for (int h = 1; h <= 25; ++h)
        names << QStringLiteral("WZ%1").arg(h);
    return names << QStringLiteral("SUMSL");
}

// Nothing is trimmed: the spaces around the commas of a view list stay in the view names and reach
// the server. An empty text gives one empty entry rather than an empty list, so callers check for
// an empty text before splitting it.
QStringList split(const char* list) { return QString::fromLatin1(list).split(u','); }

// The leading fields of a detail kind without colour, compared by position and by case. Where a
// list runs over two literals the compiler joins them as they stand, so the comma at the break
// must stay or two names become one.
const char* const kDelivery = "DJRQ,DJBH,DM1,DM1MC,DM2,DM2MC,SendTime,Sender,AccTime,Accepter,OrderID,NoticeID,DJGL,"
                              "SPLB,LBMC,ProductID,SPMC";
// As kDelivery, with DM3 and DM3MC added after DM2MC.
const char* const kRouteDelivery = "DJRQ,DJBH,DM1,DM1MC,DM2,DM2MC,DM3,DM3MC,SendTime,Sender,AccTime,Accepter,OrderID,"
                                   "NoticeID,DJGL,SPLB,LBMC,ProductID,SPMC";
const char* const kRequest = "DJRQ,DJBH,DM1,DM1MC,DM2,DM2MC,CheckTime,Checker,DJGL,SPLB,LBMC,ProductID,SPMC";
// As kRequest, with OrderID added before DJGL.
const char* const kNotice = "DJRQ,DJBH,DM1,DM1MC,DM2,DM2MC,CheckTime,Checker,OrderID,DJGL,SPLB,LBMC,ProductID,SPMC";
const char* const kSale =
    "DJRQ,DJBH,DM1,DM1MC,DM2,DM2MC,AccTime,Accepter,OrderID,NoticeID,DJGL,SPLB,LBMC,ProductID,SPMC";
// The same fields as kSale, but the purchase views spell the product name Spmc. The comparison is
// case-sensitive, so the purchase lists can't be shared with the others; kOrder and
// kPurchaseNotice differ from kRequest and kNotice in the same way.
const char* const kReceipt = "DJRQ,DJBH,DM1,DM1MC,DM2,DM2MC,AccTime,Accepter,OrderID,NoticeID,DJGL,SPLB,LBMC,"
                             "ProductID,Spmc";
const char* const kOrder = "DJRQ,DJBH,DM1,DM1MC,DM2,DM2MC,CheckTime,Checker,DJGL,SPLB,LBMC,ProductID,Spmc";
const char* const kPurchaseNotice = "DJRQ,DJBH,DM1,DM1MC,DM2,DM2MC,CheckTime,Checker,OrderID,DJGL,SPLB,LBMC,"
                                    "ProductID,Spmc";

} // namespace

// Every listed view with each of its kinds (padded as the forms send them): the fixed fields, WZ1 to
// WZ25 and SUMSL, the price and JE, then the detail's further fields, hidden ones too, in order.
TEST(SizeColumnStats, EachViewAnswersItsFieldsInOrder)
{
    DemoServer demo;
    auto& c = *demo.connection;
    // One row stands for three views that answer the same fields. The rows are filled by position,
    // so a new member or a changed order here must be carried through every row.
    const struct {
        const char* views;
        const char* detail;     // without the colour pair
        const char* colourAt;   // the field the colour pair follows; SX1MC apart in the receipts
        const char* after;      // after JE, with the colour
        // Needed where the colour changes the order of the trailing fields: the purchase orders
        // end in Accepter,AccTime with the colour and in AccTime,Accepter without it.
        const char* afterPlain; // without it; empty: as with it
        const char* kinds;      // detail with and without colour, summary with and without colour
        const char* name;       // the product name's field
    } families[] = {
        {" VW_PeihuoStoListExp , VW_PeihuoRetListExp ,VW_PeihuoALLExp", kDelivery, "SPMC", "ZDRQ,ZDR,Expr5", "",
         "PurchaseAppMXKZ,PurchaseAppMXKZNG,PurchaseAppSUMKZ,PurchaseAppSUMKZNG", "SPMC"},
        {" VW_PeihuoAPPListExp , VW_PeihuoRetAppListExp ,VW_PeihuoOrderExp", kRequest, "SPMC", "ZDRQ,ZDR,Expr5", "",
         "PurchaseAppMXKZ,PurchaseAppMXKZNG,PurchaseAppSUMKZ,PurchaseAppSUMKZNG", "SPMC"},
        {" VW_PeihuoStoNotListExp , VW_PeihuoRetNotListExp ,VW_PeihuoNoticeExp", kNotice, "SPMC", "ZDRQ,ZDR,Expr5", "",
         "PurchaseAppMXKZ,PurchaseAppMXKZNG,PurchaseAppSUMKZ,PurchaseAppSUMKZNG", "SPMC"},
        {"VW_RoutePeihuoExp,VW_RoutePeihuoListExp,VW_RoutePeihuoRetListExp", kRouteDelivery, "SPMC",
         "ZDRQ,ZDR,Expr5,CheckTime,Checker", "",
         "PurchaseAppMXKZ,PurchaseAppMXKZNG,PurchaseAppSUMKZ,PurchaseAppSUMKZNG", "SPMC"},
        {"VW_RoutePeihuoOrderExp,VW_RoutePeihuoAppListExp,VW_RoutePeihuoRetAppListExp", kRequest, "SPMC",
         "ZDRQ,ZDR,Expr5,AccTime,Accepter", "", "PurchaseAppMXKZ,PurchaseAppMXKZNG,PurchaseAppSUMKZ,PurchaseAppSUMKZNG",
         "SPMC"},
        {"VW_RoutePeihuoNoticeExp,VW_RoutePeihuoNotListExp,VW_RoutePeihuoRetNotListExp", kNotice, "SPMC",
         "ZDRQ,ZDR,Expr5,AccTime,Accepter", "", "PurchaseAppMXKZ,PurchaseAppMXKZNG,PurchaseAppSUMKZ,PurchaseAppSUMKZNG",
         "SPMC"},
        {" VW_WholeSalePeihuoListExp , VW_WholeSalePeihuoRetListExp ,VW_WholeSalePeihuoExp", kSale, "SPMC",
         "ZDRQ,ZDR,Expr5,CheckTime,Checker", "",
         "WholeSaleOrderMXKZ,WholeSaleOrderMXKZNG,WholeSaleOrderSUMKZ,WholeSaleOrderSUMKZNG", "SPMC"},
        {" VW_WholeSalePeihuoAppListExp , VW_WholeSalePeihuoRetAppListExp ,VW_WholeSalePeihuoOrderExp", kRequest,
         "SPMC", "ZDRQ,ZDR,Expr5,AccTime,Accepter", "",
         "WholeSaleOrderMXKZ,WholeSaleOrderMXKZNG,WholeSaleOrderSUMKZ,WholeSaleOrderSUMKZNG", "SPMC"},
        {" VW_WholeSalePeihuoNotListExp , VW_WholeSalePeihuoRetNotListExp , VW_WholeSalePeihuoNoticeExp ", kNotice,
         "SPMC", "ZDRQ,ZDR,Expr5,AccTime,Accepter", "",
         "WholeSaleOrderMXKZ,WholeSaleOrderMXKZNG,WholeSaleOrderSUMKZ,WholeSaleOrderSUMKZNG", "SPMC"},
        {" VW_PurchaseStoListExp , VW_PurchaseRetListExp ,VW_PurchaseExp", kReceipt, "",
         "ZDRQ,ZDR,Expr5,CheckTime,Checker", "",
         "PurchaseAppMXKZ_1,PurchaseAppMXKZNG_1,PurchaseAppSUMKZ,PurchaseAppSUMKZNG", "Spmc"},
        {" VW_PurchaseOrderExp , VW_PurchaseRetAppListExp ,vw_PurchaseAppListExp", kOrder, "Spmc",
         "ZDRQ,ZDR,Expr5,Accepter,AccTime", "ZDRQ,ZDR,Expr5,AccTime,Accepter",
         "PurchaseAppMXKZ_1,PurchaseAppMXKZNG_1,PurchaseAppSUMKZ,PurchaseAppSUMKZNG", "Spmc"},
        {" VW_PurchaseStoNotListExp , VW_PurchaseRetNotListExp ,vw_PurchaseNoticeListExp", kPurchaseNotice, "Spmc",
         "ZDRQ,ZDR,Expr5,AccTime,Accepter", "",
         "PurchaseAppMXKZ_1,PurchaseAppMXKZNG_1,PurchaseAppSUMKZ,PurchaseAppSUMKZNG", "Spmc"},
    };
    // Counts the comparisons made, so that a view or family dropped from the table fails the test
    // instead of shrinking it unnoticed.
    int answered = 0;
    for (const auto& f : families) {
        const QStringList kinds = split(f.kinds);
        const QString productName = QLatin1String(f.name);
        for (const QString& view : split(f.views)) {
            // k indexes the four kinds in the table's order: 0 is the detail with colour, 1 the
            // detail without, 2 the summary with colour and 3 the summary without. The two flags
            // below hold only while each row keeps that order.
            for (int k = 0; k < 4; ++k) {
                const bool detail = k < 2;
                const bool colour = k % 2 == 0;
                QStringList expected;
                if (detail) {
                    expected = split(f.detail);
                    if (colour && *f.colourAt) {
                        // The position just behind the named field. In kRequest SPMC has index 12,
                        // so the pair goes to 13 and 14, the end of the list. A name that isn't
                        // found gives -1 and so position 0, which puts the pair in front and makes
                        // the comparison fail.
                        const int at = int(expected.indexOf(QLatin1String(f.colourAt))) + 1;
                        expected.insert(at, QStringLiteral("SpProperty1"));
                        expected.insert(at + 1, QStringLiteral("SX1MC"));
                    } else if (colour) { // the receipts: the colour's name before DJGL, its code last
                        // In kReceipt DJGL has index 10, so SX1MC takes 10 and DJGL moves to 11;
                        // SpProperty1 then follows Spmc as the last field before WZ1.
                        expected.insert(int(expected.indexOf(QStringLiteral("DJGL"))), QStringLiteral("SX1MC"));
                        expected << QStringLiteral("SpProperty1");
                    }
                } else if (colour) {
                    // The two summaries don't differ by the colour pair alone: with colour the
                    // class fields come first, without it the product does.
                    expected = {QStringLiteral("SPLB"),        QStringLiteral("LBMC"),
                                QStringLiteral("ProductID"),   productName,
                                QStringLiteral("SpProperty1"), QStringLiteral("SX1MC")};
                } else {
                    expected = {QStringLiteral("ProductID"), productName, QStringLiteral("SPLB"),
                                QStringLiteral("LBMC")};
                }
                // The price is bzj in the details and BZJ in the summaries, and the case counts in
                // the comparison.
                expected << sizeFields() << (detail ? QStringLiteral("bzj") : QStringLiteral("BZJ"))
                         << QStringLiteral("JE");
                // Summaries end at JE; only details carry further fields.
                if (detail)
                    expected << split(!colour && *f.afterPlain ? f.afterPlain : f.after);
                // The empty second argument is the condition, so the view's rows are not narrowed.
                const kv::RecordSet rs = kvtest::query(
                    c, QStringLiteral("exec st_GetQueryDataFromServer '%1','','%2'").arg(view, kinds.at(k)));
                // A mismatch doesn't stop the loops, so one run reports each differing view and
                // kind by name.
                EXPECT_EQ(columnNames(rs), expected) << view.toStdString() << " " << kinds.at(k).toStdString();
                ++answered;
            }
        }
    }
    // Twelve families of three views make 36, each asked for four kinds: 144 answers.
    EXPECT_EQ(answered, 36 * 4);
}

// WZp holds the quantity of the lines whose size stands at position p (GGWZ2); SUMSL all of them;
// the union view the documents less their returns; the condition filters the view's rows.
TEST(SizeColumnStats, ThePositionsSumTheirSizes)
{
    DemoServer demo;
    auto& c = *demo.connection;
    // Each row sets a union view beside its documents and its returns. The kind is the summary
    // without colour, under the name that family accepts: the wholesale views refuse the
    // PurchaseApp kinds.
    const struct {
        const char* all;
        const char* documents;
        const char* returns;
        const char* kind;
    } views[] = {
        {"VW_PeihuoALLExp", "VW_PeihuoStoListExp", "VW_PeihuoRetListExp", "PurchaseAppSUMKZNG"},
        {"VW_WholeSalePeihuoExp", "VW_WholeSalePeihuoListExp", "VW_WholeSalePeihuoRetListExp", "WholeSaleOrderSUMKZNG"},
        {"VW_PurchaseExp", "VW_PurchaseStoListExp", "VW_PurchaseRetListExp", "PurchaseAppSUMKZNG"},
    };
    for (const auto& v : views) {
        const auto answer = [&](const char* view) {
            return kvtest::query(c, QStringLiteral("exec st_GetQueryDataFromServer '%1','','%2'")
                                        .arg(QLatin1String(view), QLatin1String(v.kind)));
        };
        const kv::RecordSet documents = answer(v.documents);
        // Stops the test here, because over an empty answer the sums below would all be zero and
        // agree without proving anything.
        ASSERT_GT(documents.rowCount(), 0) << v.documents;
        double positions = 0;
        for (int h = 1; h <= 25; ++h) {
            const double wz = columnSum(documents, QStringLiteral("WZ%1").arg(h));
            positions += wz;
            // The expected figure is read straight from the view, past the procedure. COALESCE
            // turns the NULL sum of a position without lines into 0, which is what an unused size
            // column must add up to.
            const QStringList lines = rows(c, QStringLiteral("SELECT COALESCE(SUM(SL), 0) FROM %1 WHERE GGWZ2 = %2")
                                                  .arg(QLatin1String(v.documents))
                                                  .arg(h));
            EXPECT_NEAR(wz, lines.value(0).toDouble(), 0.001) << v.documents << " WZ" << h;
        }
        // Rules out an answer whose rows hold nothing but zero quantities.
        EXPECT_GT(positions, 0) << v.documents;
        // Ties the total to the 25 columns: a quantity counted in SUMSL but placed in none of them
        // would part the two sums.
        EXPECT_NEAR(columnSum(documents, QStringLiteral("SUMSL")), positions, 0.001) << v.documents;
        // With 100 in the documents and 30 in the returns the union view must total 70, so the
        // returns view answers its quantities unsigned and only the union subtracts them.
        EXPECT_NEAR(columnSum(answer(v.all), QStringLiteral("SUMSL")),
                    columnSum(documents, QStringLiteral("SUMSL"))
                        - columnSum(answer(v.returns), QStringLiteral("SUMSL")),
                    0.001)
            << v.all;
        // The quotes around the date are doubled because the condition is itself a quoted
        // argument. No document is dated that late, so the answer must have no rows at all, not a
        // row of zeros.
        const kv::RecordSet none =
            kvtest::query(c, QStringLiteral("exec st_GetQueryDataFromServer '%1',' djrq>=''2999-01-01'' ','%2'")
                                 .arg(QLatin1String(v.documents), QLatin1String(v.kind)));
        EXPECT_EQ(none.rowCount(), 0) << v.documents;
    }
}

// A kind over a view it is not listed for is refused; the terminal's views keep their answer, the
// channel's delivery views theirs through st_RouteStatExp; a literal right after the procedure's name
// is its first argument.
TEST(SizeColumnStats, OnlyTheListedViewsAndKinds)
{
    DemoServer demo;
    auto& c = *demo.connection;
    // The calls cross the families' kinds: the _1 suffix belongs to the purchase details alone,
    // the wholesale kinds to the wholesale views, and a view name without Exp is not in the list.
    for (const char* call :
         {"'VW_PeihuoStoListExp','','PurchaseAppMXKZ_1'", "'VW_PurchaseStoListExp','','PurchaseAppMXKZ'",
          "'VW_PurchaseStoListExp','','WholeSaleOrderMXKZ'", "'VW_WholeSalePeihuoListExp','','PurchaseAppSUMKZ'",
          "'vw_PeihuoStoList','','PurchaseAppMXKZ'", "'VW_POSSellExp','','WholeSaleOrderSUMKZ'"})
        EXPECT_ANY_THROW(kvtest::query(c, QStringLiteral("exec st_GetQueryDataFromServer ") + QLatin1String(call)))
            << call;
    // Only the first four fields are pinned here; the summary without colour opens with the
    // product, as in the first test.
    EXPECT_EQ(columnNames(kvtest::query(c, QStringLiteral("exec st_GetQueryDataFromServer ' VW_POSALLExp ','',"
                                                          "'PurchaseAppSUMKZNG'")))
                  .mid(0, 4),
              QStringList({QStringLiteral("ProductID"), QStringLiteral("SPMC"), QStringLiteral("SPLB"),
                           QStringLiteral("LBMC")}));
    EXPECT_EQ(
        columnNames(kvtest::query(c, QStringLiteral("exec st_RouteStatExp 'VW_RoutePeihuoExp','','PurchaseAppSUMKZ'"))),
        columnNames(kvtest::query(
            c, QStringLiteral("exec st_GetQueryDataFromServer 'VW_RoutePeihuoExp','','PurchaseAppSUMKZ'"))));
    // The same view and kind are answered through st_GetQueryDataFromServer in the first test;
    // st_RouteStatExp must still refuse them.
    EXPECT_ANY_THROW(
        kvtest::query(c, QStringLiteral("exec st_RouteStatExp 'VW_RoutePeihuoOrderExp','','PurchaseAppSUMKZ'")));
    EXPECT_ANY_THROW(
        kvtest::query(c, QStringLiteral("exec st_RouteStatExp 'VW_RoutePeihuoExp','','WholeSaleOrderSUMKZ'")));
    // No space stands between the name and the opening quote. The name is also written with a
    // small g, so it must be found whatever its case.
    const kv::RecordSet joined = kvtest::query(
        c,
        QStringLiteral("exec st_getQueryDataFromServer' VW_PeihuoStoNotListExp ',' Checked<>1 ','PurchaseAppSUMKZ'"));
    // The same call with the space, as the measure for the joined one.
    const kv::RecordSet spaced = kvtest::query(
        c,
        QStringLiteral("exec st_getQueryDataFromServer ' VW_PeihuoStoNotListExp ',' Checked<>1 ','PurchaseAppSUMKZ'"));
    EXPECT_EQ(columnNames(joined).first(), QStringLiteral("SPLB"));
    // Equal row counts show that the view and the condition landed in the same argument positions
    // in both spellings.
    EXPECT_EQ(joined.rowCount(), spaced.rowCount());
}
