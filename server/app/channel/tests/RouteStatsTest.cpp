// The channel statistics on the demo's documents: each kind's columns and its sums by document,
// product, colour, size and class.

#include <gtest/gtest.h>

#include "ChannelTestSupport.h"
#include "StockTestSupport.h"

using namespace stocktest;

namespace {

using channeltest::s;

// Names come back in column order, so a name's index in the list is also the column number that
// textAt and doubleAt take.
QStringList columnNames(const kv::RecordSet& rs)
{
    QStringList names;
    for (int i = 0; i < rs.columnCount(); ++i)
        names << rs.column(i).name;
    return names;
}

} // namespace

// The delivery of two lines (colour 01 size M 3 pieces, colour 02 size L 1 piece) in each kind.
TEST(RouteStats, TheKindsOfADelivery)
{
    DemoServer demo;
    auto& c = *demo.connection;
    // The filter sits inside an SQL string literal, so its own quotes are doubled: the procedure
    // receives DJBH='QSA018401'. %1 takes the kind of each case.
    const QString call = QStringLiteral("exec st_RouteStat ' vw_RoutePeihuoList ',' DJBH=''QSA018401''','%1'");
    const struct {
        const char* kind;
        QStringList rows;
        const char* lastNames; // the columns after the amounts' start
    } cases[] = {
        {"RouteListNull", {QStringLiteral("QSA018401|A26001|4|444.8")}, ""},
        {"RouteListG1",
         {QStringLiteral("QSA018401|A26001|01|3|333.6"), QStringLiteral("QSA018401|A26001|02|1|111.2")},
         ""},
        {"RouteListSumG2", {QStringLiteral("A26001|L|1|111.2"), QStringLiteral("A26001|M|3|333.6")}, "spsx2"},
        {"RouteListSumG1", {QStringLiteral("A26001|01|3|333.6"), QStringLiteral("A26001|02|1|111.2")}, "Spsx1"},
        {"RouteListSumAll", {QStringLiteral("A26001|01|M|3|333.6"), QStringLiteral("A26001|02|L|1|111.2")}, "SX2MC"},
    };
    for (const auto& k : cases) {
        const kv::RecordSet rs = kvtest::query(c, call.arg(QLatin1String(k.kind)));
        const QStringList names = columnNames(rs);
        // Only the key columns that a kind returns go into its rows, in this fixed order.
        // RouteListSumG2 is expected without DJBH and SpProperty1, so its first row reads
        // A26001|L|1|111.2: product, size, quantity, amount.
        QStringList keys;
        for (const char* key : {"DJBH", "ProductID", "SpProperty1", "SpProperty2"})
            if (names.contains(QLatin1String(key)))
                keys << QLatin1String(key);
        QStringList got;
        for (int r = 0; r < rs.rowCount(); ++r) {
            QStringList cells;
            for (const QString& key : keys)
                cells << rs.textAt(r, int(names.indexOf(key))).trimmed();
            // QString::number keeps six significant digits, which hides the binary noise of summed
            // amounts: three pieces at 111.2 print as 333.6.
            cells << QString::number(rs.doubleAt(r, int(names.indexOf(QStringLiteral("SL")))))
                  << QString::number(rs.doubleAt(r, int(names.indexOf(QStringLiteral("JE")))));
            got << cells.join(QLatin1Char('|'));
        }
        // The lists are compared in order, so the sequence of the rows is checked along with their
        // values.
        EXPECT_EQ(got, k.rows) << k.kind;
        // An empty lastNames skips this check. The lookup is case-sensitive, so spsx2 and Spsx1
        // must match exactly as spelled.
        if (*k.lastNames) {
            EXPECT_TRUE(names.contains(QLatin1String(k.lastNames))) << k.kind << names.join(u',').toStdString();
        }
    }
}

// The class kind of every family, the request and notice kinds through the one kind list; the detail
// columns of each family.
TEST(RouteStats, TheFamiliesAndTheirColumns)
{
    DemoServer demo;
    auto& c = *demo.connection;
    const struct {
        const char* call;
        const char* head; // the detail columns from the third on, up to DM1
    } families[] = {
        {"exec st_RouteStat 'vw_routePeihuo','','RouteList%1'",
         "SendTime,Sender,AccTime,Accepter,OrderID,NoticeID,DJGL,ZDR,ZDRQ,DM1"},
        {"exec st_getQueryDataFromServer 'vw_RouteOrder','','RouteOrder%1'", "CheckTime,Checker,DJGL,ZDR,ZDRQ,DM1"},
        {"exec st_getQueryDataFromServer ' vw_RouteNotice ','','RouteNotice%1'",
         "CheckTime,Checker,OrderID,DJGL,ZDR,ZDRQ,DM1"},
    };
    for (const auto& f : families) {
        const QString call = s(f.call);
        const kv::RecordSet detail = kvtest::query(c, call.arg(QStringLiteral("Null")));
        // Without rows both sums below could be 0 and agree without proving anything, so an empty
        // detail ends the test here.
        ASSERT_GT(detail.rowCount(), 0) << f.call;
        const QStringList names = columnNames(detail);
        const QStringList head = s(f.head).split(u',');
        // mid(2, n) skips the first two columns and takes as many as head lists, so a missing,
        // added or reordered column before DM1 fails.
        EXPECT_EQ(names.mid(2, head.size()), head) << f.call;
        const kv::RecordSet classes = kvtest::query(c, call.arg(QStringLiteral("FLNull")));
        EXPECT_EQ(columnNames(classes).mid(0, 3),
                  QStringList({QStringLiteral("SPLB"), QStringLiteral("LBMC"), QStringLiteral("SL")}))
            << f.call;
        // Grouping by class must neither drop nor repeat a line, so both kinds have to give the
        // same total quantity. Column 2 of the class rows is the SL checked just above.
        double detailSum = 0;
        double classSum = 0;
        for (int r = 0; r < detail.rowCount(); ++r)
            detailSum += detail.doubleAt(r, int(names.indexOf(QStringLiteral("SL"))));
        for (int r = 0; r < classes.rowCount(); ++r)
            classSum += classes.doubleAt(r, 2);
        EXPECT_NEAR(detailSum, classSum, 0.005) << f.call;
    }
}
