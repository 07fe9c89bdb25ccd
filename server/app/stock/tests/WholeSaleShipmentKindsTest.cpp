// The wholesale shipment list's and agent statement's kinds on the demo's wholesale documents: their
// columns, sums that agree with the view, and no other view.

#include <gtest/gtest.h>

#include "StockTestSupport.h"

using namespace stocktest;

namespace {

// In column order, so a joined comparison pins both the names and their positions.
QStringList names(const kv::RecordSet& rs)
{
    QStringList list;
    for (int i = 0; i < rs.columnCount(); ++i)
        list << rs.column(i).name;
    return list;
}

// Finds the column by its exact, case-sensitive name, so the field must exist in the answer; a set
// without rows sums to 0.
double sum(const kv::RecordSet& rs, const char* field)
{
    const int at = int(names(rs).indexOf(QLatin1String(field)));
    double total = 0;
    for (int r = 0; r < rs.rowCount(); ++r)
        total += rs.doubleAt(r, at);
    return total;
}

// Reads the first cell, so the SQL has to return a row; an aggregate without GROUP BY does so even
// over no data.
double one(kv::RemoteConnection& c, const char* sql) { return kvtest::query(c, QString::fromUtf8(sql)).doubleAt(0, 0); }

} // namespace

TEST(WholeSaleShipmentKinds, TheSumsAgreeWithTheView)
{
    DemoServer demo;
    auto& c = *demo.connection;
    // The doubled quotes reach the procedure as a quoted date inside its condition text. The view
    // name is padded with blanks here and bare in the statement call below, so both spellings must
    // be accepted.
    const kv::RecordSet shipment =
        kvtest::query(c, QStringLiteral("exec st_GetQueryDataFromServer ' vw_WholeSalePeihuo ',' djrq>=''2000-01-01''',"
                                        "'WholeSaleShipment'"));
    EXPECT_EQ(names(shipment).join(u','), QStringLiteral("DM1,SL1,JE1,SL2,JE2,SUMSL,SUMJE,CBJE"));
    // Stops the test here, since sums over an empty answer would prove nothing.
    ASSERT_GT(shipment.rowCount(), 0);
    // The expected sums carry no date bound, so they match only while no demo document predates
    // 2000-01-01.
    EXPECT_NEAR(sum(shipment, "SL1"), one(c, "SELECT SUM(SL) FROM vw_WholeSalePeihuoList"), 0.001);
    EXPECT_NEAR(sum(shipment, "SL2"), one(c, "SELECT SUM(SL) FROM vw_WholeSalePeihuoRetList"), 0.001);
    EXPECT_NEAR(sum(shipment, "SUMSL"), one(c, "SELECT SUM(SL) FROM vw_WholeSalePeihuo"), 0.001);
    EXPECT_NEAR(sum(shipment, "SUMJE"), one(c, "SELECT SUM(JE) FROM vw_WholeSalePeihuo"), 0.001);
    // Cost is recomputed per line, quantity times the product's CostPrice.
    EXPECT_NEAR(sum(shipment, "CBJE"),
                one(c, "SELECT SUM(v.SL * p.CostPrice) FROM vw_WholeSalePeihuo v JOIN SpList p ON p.ProductID = "
                       "v.ProductID"),
                0.001);

    const kv::RecordSet statement =
        kvtest::query(c, QStringLiteral("exec st_GetQueryDataFromServer 'vw_WholeSalePeihuo','','WholeSaleCheckList'"));
    EXPECT_EQ(names(statement).join(u','), QStringLiteral("DJBH,DJRQ,SL,BZJE,ZK,SJJE"));
    // One row per document number, however many lines the document has.
    EXPECT_EQ(statement.rowCount(), int(one(c, "SELECT COUNT(DISTINCT DJBH) FROM vw_WholeSalePeihuo")));
    EXPECT_NEAR(sum(statement, "SJJE"), one(c, "SELECT SUM(JE) FROM vw_WholeSalePeihuo"), 0.001);
}

TEST(WholeSaleShipmentKinds, OnlyOverTheWholesaleView)
{
    DemoServer demo;
    auto& c = *demo.connection;
    // Six pairs, each of which must fail; the message names the pair that did not.
    for (const char* kind : {"WholeSaleShipment", "WholeSaleCheckList"})
        for (const char* view : {"vw_WholeSalePeihuoList", "vw_routePeihuo", "SpList"})
            EXPECT_ANY_THROW(kvtest::query(c, QStringLiteral("exec st_GetQueryDataFromServer '%1','','%2'")
                                                  .arg(QLatin1String(view), QLatin1String(kind))))
                << kind << ' ' << view;
}
