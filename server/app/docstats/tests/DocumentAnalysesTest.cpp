// The analyses of the shop supply, transfer, wholesale and purchase lines on the demo's documents:
// each procedure over each of its views (trimmed), its columns, the area levels, the price after "/",
// and the views and prices it refuses.

#include <gtest/gtest.h>

#include "DocStatsTestSupport.h"
#include "StockTestSupport.h"

using namespace stocktest;
using docstatstest::columnNames;

namespace {

const QStringList kLineColumns{"DJBH",  "DJRQ",  "CheckTime", "Checker", "AccTime", "Accepter", "YJWG",
                               "DJGL",  "ZDR",   "ZDRQ",      "QDDM",    "QDMC",    "DM1",      "DM1MC",
                               "DM2",   "DM2MC", "ProductID", "SL",      "BZJ",     "DJ",       "ZK",
                               "JE",    "BZJE",  "Expr5",     "DLDM",    "DLMC",    "ppmc",     "nfmc",
                               "SX5MC", "JGMC",  "PRICE",     "CASEJE",  "Year",    "Month",    "Week"};

} // namespace

// Every procedure answers its columns over each of its views, padded as the forms send them; the shop
// supply and wholesale lines carry the three area levels of the demo, the purchase and transfer lines
// none; the row count is the view's.
TEST(DocumentAnalyses, EachProcedureAnswersOverItsViews)
{
    DemoServer demo;
    auto& c = *demo.connection;
    const struct {
        const char* procedure;
        QStringList views;
        bool areas;
    } procedures[] = {
        {"st_PeihuoDataAnalyse",
         {"vw_peihuo", " vw_PeihuoStoList ", " vw_PeihuoRetList ", "vw_PeiHuoOrder", " vw_PeihuoAPPList ",
          " vw_PeihuoRetAppList ", "vw_PeiHuoNotice", " vw_PeihuoStoNotList ", " vw_PeihuoRetNotList "},
         true},
        {"st_WholeSaleDataAnalyse",
         {"vw_WholeSalePeihuo", " vw_WholeSalePeihuoList ", " vw_WholeSalePeihuoRetList ", "vw_WholeSaleOrder",
          " vw_WholeSalePeihuoAppList ", " vw_WholeSalePeihuoRetAppList ", "vw_WholeSaleNotice",
          " vw_WholeSalePeihuoNotList ", " vw_WholeSalePeihuoRetNotList "},
         true},
        {"st_PurchaseDataAnalyse",
         {"vw_purchase", " vw_PurchaseStoList ", " vw_PurchaseRetList ", "vw_PurchaseAppList", " vw_PurchaseOrder ",
          " vw_PurchaseRetAppList ", "vw_PurchaseNotice", " vw_PurchaseStoNotList ", " vw_PurchaseRetNotList "},
         false},
    };
    for (const auto& p : procedures)
        for (const QString& view : p.views) {
            const kv::RecordSet rs =
                kvtest::query(c, QStringLiteral("exec %1 '%2','',''").arg(QLatin1String(p.procedure), view));
            const QStringList names = columnNames(rs);
            const std::string where = (QLatin1String(p.procedure) + view).toStdString();
            for (const QString& column : kLineColumns)
                EXPECT_TRUE(names.contains(column)) << where << " " << column.toStdString();
            EXPECT_EQ(names.contains(QStringLiteral("QYMC3")), p.areas) << where;
            EXPECT_FALSE(names.contains(QStringLiteral("QYMC4"))) << where;
            EXPECT_EQ(QString::number(rs.rowCount()),
                      rows(c, QStringLiteral("SELECT COUNT(*) FROM %1").arg(view.trimmed())).value(0))
                << where;
        }

    const kv::RecordSet transfer = kvtest::query(
        c,
        QStringLiteral("exec ST_SDDH_DataAnalyse ' VW_TransferManagement ',' Stop<>1 ','TMusterFreightDataAnalyse'"));
    const QStringList names = columnNames(transfer);
    for (const char* column : {"DJBH", "DM1", "DM2", "DM3", "DM3MC", "DCZK", "DRZK", "SGDH", "Remark", "Checker",
                               "CheckTime", "SL", "JE", "DLMC", "ppmc", "ABCCode", "Year", "Month", "Week"})
        EXPECT_TRUE(names.contains(QLatin1String(column))) << column;
    EXPECT_FALSE(names.contains(QStringLiteral("QYMC1")));
    EXPECT_GT(transfer.rowCount(), 0);
    EXPECT_EQ(QString::number(transfer.rowCount()),
              rows(c, QStringLiteral("SELECT COUNT(*) FROM VW_TransferManagement WHERE Stop <> 1")).value(0));
}

// A shop three areas deep carries the names along its area's path; the price after "/" gives PRICE and
// CASEJE = PRICE × SL; the purchase analysis takes the purchase prices only; unknown views, a view of
// another flow and a price part where none is taken are refused.
TEST(DocumentAnalyses, TheAreasThePricesAndTheRefusals)
{
    DemoServer demo;
    auto& c = *demo.connection;
    const kv::RecordSet shops = kvtest::query(
        c, QStringLiteral("exec st_PeihuoDataAnalyse 'vw_peihuo/OutPrice1',' DM1 IN (SELECT StorageID FROM "
                          "StorageList WHERE QYDM = ''01'')',''"));
    ASSERT_GT(shops.rowCount(), 0);
    const QStringList names = columnNames(shops);
    const int q1 = int(names.indexOf(QStringLiteral("QYMC1")));
    const int price = int(names.indexOf(QStringLiteral("PRICE")));
    const int amount = int(names.indexOf(QStringLiteral("CASEJE")));
    const int sl = int(names.indexOf(QStringLiteral("SL")));
    for (int r = 0; r < shops.rowCount(); ++r) {
        EXPECT_EQ(shops.textAt(r, q1) + QLatin1Char('|') + shops.textAt(r, q1 + 1) + QLatin1Char('|')
                      + shops.textAt(r, q1 + 2),
                  QStringLiteral("全国|华东大区|江苏片区"));
        EXPECT_NEAR(shops.doubleAt(r, amount), shops.doubleAt(r, price) * shops.doubleAt(r, sl), 0.005);
    }

    const kv::RecordSet bought =
        kvtest::query(c, QStringLiteral("exec st_PurchaseDataAnalyse ' vw_PurchaseStoList /InPrice1','',''"));
    ASSERT_GT(bought.rowCount(), 0);
    EXPECT_FALSE(bought.textAt(0, int(columnNames(bought).indexOf(QStringLiteral("PRICE")))).isEmpty());

    for (const char* refused :
         {"exec st_PurchaseDataAnalyse 'vw_purchase/OutPrice1','',''", "exec st_PurchaseDataAnalyse 'SpList','',''",
          "exec st_PurchaseDataAnalyse 'vw_peihuo','',''", "exec st_PeihuoDataAnalyse 'vw_purchase','',''",
          "exec st_PeihuoDataAnalyse 'vw_peihuo/ProductName','',''",
          "exec st_WholeSaleDataAnalyse 'vw_WholeSalePeihuo/OutPrice1','',''",
          "exec st_WholeSaleDataAnalyse 'vw_PeiHuoOrder','',''",
          "exec ST_SDDH_DataAnalyse 'TransferManagement','','TMusterFreightDataAnalyse'"})
        EXPECT_ANY_THROW(kvtest::query(c, QString::fromUtf8(refused))) << refused;
}
