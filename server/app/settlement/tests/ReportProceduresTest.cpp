// The receivable and payable reports' procedures on the demo: the open documents of the source views
// with their amounts, the party filter, the dates, the summaries per party, and refusals.

#include <gtest/gtest.h>

#include <QStringList>

#include "kv/remote/RemoteConnection.h"
#include "kv/testsupport/Print.h"
#include "kv/testsupport/TestServer.h"

namespace {

using kvtest::queryRows;

class ReportProcedures : public ::testing::Test {
protected:
    void SetUp() override
    {
        kvtest::TestServerOptions options;
        options.demo = true;
        server.start(options);
        connection = server.connect();
    }
    QStringList rows(const QString& sql) { return queryRows(*connection, sql); }

    kvtest::TestServer server;
    std::unique_ptr<kv::RemoteConnection> connection;
};

} // namespace

// The supplier's open documents, each with its amount, what settled bills took and the rest; the
// summary sums them per supplier; a filter on another party lists none.
TEST_F(ReportProcedures, TheOpenDocumentsOfAPartyAndTheirSummary)
{
    const QStringList detail =
        rows(QStringLiteral("exec ST_GET_JIESUAN_MX_PURCHASE '1900-1-1','2099-1-1','and dm1=''G01'' '"));
    const QStringList open = rows(QStringLiteral("select COUNT(*) from vw_purchase_nofinish where dm1='G01'"));
    EXPECT_EQ(QString::number(detail.size()), open.value(0));
    for (const QString& row : detail) {
        const QStringList cells = row.split(u'|');
        ASSERT_EQ(cells.size(), 9) << row.toStdString();
        EXPECT_EQ(cells.at(0), QStringLiteral("G01"));
        // ACTUALAMT = BALAMT - PREAMT, BALAMT = SHOULDAMT - HAVEAMT
        EXPECT_DOUBLE_EQ(cells.at(7).toDouble(), cells.at(5).toDouble() - cells.at(6).toDouble());
        EXPECT_DOUBLE_EQ(cells.at(8).toDouble(), cells.at(7).toDouble() - cells.at(4).toDouble());
    }
    const QStringList summary = rows(QStringLiteral("exec ST_GET_JIESUAN_HZ_PURCHASE ' and dm1  in (''G01'') '"));
    ASSERT_EQ(summary.size(), 1);
    EXPECT_TRUE(summary.first().startsWith(QStringLiteral("G01|")));
    EXPECT_TRUE(
        rows(QStringLiteral("exec ST_GET_JIESUAN_MX_SALE '1900-1-1','2099-1-1',' AND DM1=''NONE'''")).isEmpty());
    // dates that leave the documents out
    EXPECT_TRUE(rows(QStringLiteral("exec ST_GET_JIESUAN_MX_PURCHASE '1900-1-1','1900-1-2',''")).isEmpty());
}

TEST_F(ReportProcedures, ADateThatIsNoneOrAViewNotListedIsRefused)
{
    EXPECT_ANY_THROW(rows(QStringLiteral("exec ST_GET_JIESUAN_MX_SALE 'x','2099-1-1',''")));
    EXPECT_ANY_THROW(rows(QStringLiteral("exec st_SpChangePrice 'SpList','','SpChangePriceStat'")));
}
