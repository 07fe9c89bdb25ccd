#include <gtest/gtest.h>

#include <QStringList>

#include "kv/data/RecordSet.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/testsupport/TestServer.h"

namespace {

using kvtest::query;

QStringList rows(const kv::RecordSet& rs, const QStringList& columns)
{
    QStringList out;
    for (int r = 0; r < rs.rowCount(); ++r) {
        QStringList cells;
        for (const QString& name : columns)
            for (int c = 0; c < rs.columnCount(); ++c)
                if (rs.column(c).name.compare(name, Qt::CaseInsensitive) == 0)
                    cells << (rs.isNull(r, c) ? QStringLiteral("-") : rs.textAt(r, c));
        out << cells.join(u':');
    }
    return out;
}

class PromotionServer : public ::testing::Test {
protected:
    void SetUp() override
    {
        kvtest::TestServerOptions options;
        options.demo = true;
        server.start(options);
        connection = server.connect();
    }
    kvtest::TestServer server;
    std::unique_ptr<kv::RemoteConnection> connection;
};

TEST_F(PromotionServer, ADistributionBillPrintsOneRowPerSchemeAndOutlet)
{
    const kv::RecordSet rs = query(*connection, QStringLiteral("exec st_PrintTable 'FA_PeiListMX','FS00001'"));
    const QStringList names = {QStringLiteral("DJBH"),     QStringLiteral("CKDM"),        QStringLiteral("Checker"),
                               QStringLiteral("SendR"),    QStringLiteral("Stoper"),      QStringLiteral("CheckTime"),
                               QStringLiteral("sendTime"), QStringLiteral("StopTime"),    QStringLiteral("BeginDate"),
                               QStringLiteral("EndDate"),  QStringLiteral("ProListDJBH"), QStringLiteral("SPXH"),
                               QStringLiteral("ProDescr"), QStringLiteral("Remark")};
    ASSERT_EQ(rs.columnCount(), names.size());
    for (int c = 0; c < rs.columnCount(); ++c)
        EXPECT_EQ(rs.column(c).name, names.at(c));
    EXPECT_EQ(rows(rs, {QStringLiteral("DJBH"), QStringLiteral("SPXH"), QStringLiteral("ProListDJBH"),
                        QStringLiteral("CKDM")}),
              (QStringList{QStringLiteral("FS00001:1:FA00002:E01"), QStringLiteral("FS00001:1:FA00002:S01"),
                           QStringLiteral("FS00001:2:FA00003:E01"), QStringLiteral("FS00001:2:FA00003:S01")}));
    // The sent bill carries its sender; another bill's rows stay out.
    const kv::RecordSet sent = query(*connection, QStringLiteral("exec st_PrintTable 'fa_peilistmx','FS00003'"));
    EXPECT_EQ(rows(sent, {QStringLiteral("CKDM"), QStringLiteral("SendR"), QStringLiteral("ProDescr")}),
              QStringList{QStringLiteral("E02:系统管理员:买三送T恤")});
}

TEST_F(PromotionServer, OtherLineTablesStillPrintTheirLines)
{
    const kv::RecordSet rs = query(*connection, QStringLiteral("exec st_PrintTable 'FA_ProListMX','FA00001'"));
    EXPECT_EQ(rows(rs, {QStringLiteral("MXXH"), QStringLiteral("ExpressionID")}),
              (QStringList{QStringLiteral("1:FA000011"), QStringLiteral("2:FA000012"), QStringLiteral("3:FA000013")}));
}

TEST_F(PromotionServer, DistributionsOfferTheCheckedSchemesStillInForce)
{
    const kv::RecordSet rs = query(*connection, QStringLiteral("SELECT * from VW_FAProlist "));
    EXPECT_EQ(rows(rs, {QStringLiteral("DJBH"), QStringLiteral("ProDescr")}),
              (QStringList{QStringLiteral("FA00002:会员九折"), QStringLiteral("FA00003:买三送T恤")}));
}

TEST_F(PromotionServer, TheDemoRewardsAreKeyedByBillAndLine)
{
    EXPECT_EQ(rows(query(*connection, QStringLiteral("select ExpressionID, Points from FA_ExpressionPoint order by 1")),
                   {QStringLiteral("ExpressionID"), QStringLiteral("Points")}),
              (QStringList{QStringLiteral("FA000011:12.5"), QStringLiteral("FA000041:5")}));
    // No reward row without its line.
    for (const char* table :
         {"FA_ExpressionPoint", "FA_ExpressionGifts", "FA_ExpressionCash", "FA_ExpressionSP", "FA_ExpressionZK"}) {
        SCOPED_TRACE(table);
        const kv::RecordSet orphans =
            query(*connection, QStringLiteral("select ExpressionID from %1 where ExpressionID not in "
                                              "(select ExpressionID from FA_ProListMX)")
                                   .arg(QLatin1String(table)));
        EXPECT_EQ(orphans.rowCount(), 0);
    }
}

} // namespace
