// The production statistics' procedure on the demo: the views and kinds it answers and refuses, a
// document's lines by product and by size position, and the class kind of st_GetQueryDataFromServer.

#include <gtest/gtest.h>

#include "kv/data/RecordSet.h"
#include "kv/testsupport/Print.h"

#include "StockTestSupport.h"

using namespace stocktest;

namespace {

QString cell(const kv::RecordSet& rs, int row, const char* field)
{
    return rs.textAt(row, rs.indexOf(QString::fromLatin1(field))).trimmed();
}

} // namespace

TEST(ProduceStats, ADocumentsLinesByProductAndBySizePosition)
{
    DemoServer demo;
    kv::RemoteConnection& c = *demo.connection;
    // the checked return notice PB90001: A26002 black S 5
    const kv::RecordSet detail = kvtest::query(
        c, QStringLiteral("EXEC Stm_GetQueryDataFromServer ' VWP_ProduceRetNotList ',' DJBH=''PB90001'' and "
                          "isnull(Stop,0)<>1 ','Delta_InNoticeAll','',''"));
    ASSERT_EQ(detail.rowCount(), 1);
    EXPECT_EQ(cell(detail, 0, "ProductID"), QStringLiteral("A26002"));
    EXPECT_EQ(cell(detail, 0, "SpProperty2"), QStringLiteral("S"));
    EXPECT_EQ(cell(detail, 0, "SL").toDouble(), 5);
    EXPECT_FALSE(cell(detail, 0, "DM1MC").isEmpty());

    const QString position = rows(c, QStringLiteral("select GGWZ2 from Guige2 where GGDM='S'")).value(0);
    const kv::RecordSet sizes =
        kvtest::query(c, QStringLiteral("EXEC Stm_GetQueryDataFromServer 'VWP_ProduceNoticeListExp','DJBH=''PB90001''',"
                                        "'Delta_InNoticeExpGG1','',''"));
    ASSERT_EQ(sizes.rowCount(), 1);
    EXPECT_EQ(sizes.column(0).name, QStringLiteral("DJRQ"));
    EXPECT_EQ(sizes.column(16).name, QStringLiteral("WZ1"));
    EXPECT_EQ(cell(sizes, 0, QStringLiteral("WZ%1").arg(position).toLatin1().constData()).toDouble(), 5);
    EXPECT_EQ(cell(sizes, 0, "SUMSL").toDouble(), 5);

    // the class kind through st_GetQueryDataFromServer: one row per product class
    const QStringList classes =
        rows(c, QStringLiteral("EXEC st_GetQueryDataFromServer 'VWP_ProduceInOutStor','','StockNoticeListFLNull'"));
    EXPECT_FALSE(classes.isEmpty());
}

TEST(ProduceStats, AViewOrAKindNotListedIsRefused)
{
    DemoServer demo;
    kv::RemoteConnection& c = *demo.connection;
    EXPECT_ANY_THROW(rows(c, QStringLiteral("EXEC Stm_GetQueryDataFromServer 'SpList','','Delta_InNoticeAll','',''")));
    EXPECT_ANY_THROW(rows(c, QStringLiteral("EXEC Stm_GetQueryDataFromServer 'VWP_ProduceNotice','','KCTJALL','',''")));
}
