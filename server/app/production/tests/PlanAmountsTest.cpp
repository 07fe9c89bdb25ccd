// UpdateUpBillToDownBillExeNumb on the demo's plans: each plan line's SL3 is the quantity of the
// plan's stored notices not stopped on lines of its SPXH and variant.

#include <gtest/gtest.h>

#include "kv/testsupport/Print.h"

#include "StockTestSupport.h"

using namespace stocktest;

namespace {

class PlanAmounts : public ::testing::Test {
protected:
    DemoServer demo;
    kv::RemoteConnection& c = *demo.connection;

    void sql(const QString& text) { ASSERT_TRUE(run(c, text)) << text.toStdString(); }

    QStringList noticed(const QString& plan)
    {
        return rows(
            c,
            QStringLiteral("select cast(SL3 as int) from M_producePlanMX where DJBH = '%1' order by MXBH").arg(plan));
    }

    bool recompute(const QString& notice, const QString& plan, const char* mode)
    {
        return boolean(c, QStringLiteral("UpdateUpBillToDownBillExeNumb"),
                       {QStringLiteral("P_ProduceStorNotListMX"), QStringLiteral("M_producePlanMX"), QString(),
                        QString(), QString(), notice, plan, QString::fromLatin1(mode)});
    }
};

QStringList ints(std::initializer_list<int> values)
{
    QStringList out;
    for (int v : values)
        out << QString::number(v);
    return out;
}

} // namespace

// The demo's SL3 is what the recompute gives; "PI10" leaves the named notice out, "PI11" puts it
// back; the variant on two plan lines gets each line its own quantity; a stopped notice counts nothing.
TEST_F(PlanAmounts, RecomputedFromTheLiveNotices)
{
    const QString plan = QStringLiteral("SC001");
    const QStringList demoRows = ints({13, 0, 0, 3, 3});
    EXPECT_EQ(noticed(plan), demoRows);
    sql(QStringLiteral("update M_producePlanMX set SL3 = 99 where DJBH = 'SC001'"));
    ASSERT_TRUE(recompute(QStringLiteral("PM90001"), plan, "PI11"));
    EXPECT_EQ(noticed(plan), demoRows);
    ASSERT_TRUE(recompute(QStringLiteral("PM90001"), plan, "PI10"));
    EXPECT_EQ(noticed(plan), ints({8, 0, 0, 0, 3}));
    ASSERT_TRUE(recompute(QStringLiteral("PM90001"), plan, "PI10"));
    EXPECT_EQ(noticed(plan), ints({8, 0, 0, 0, 3})) << "recomputed, not by deltas";
    ASSERT_TRUE(recompute(QStringLiteral("PM90001"), plan, "PI11"));
    EXPECT_EQ(noticed(plan), demoRows);

    sql(QStringLiteral("update P_ProduceStorNotList set Stop = '1' where DJBH = 'PM90007'"));
    ASSERT_TRUE(recompute(QStringLiteral("PM90007"), plan, "PI11"));
    EXPECT_EQ(noticed(plan), ints({5, 0, 0, 3, 3}));
    sql(QStringLiteral("update P_ProduceStorNotList set Stop = '0' where DJBH = 'PM90005'"));
    ASSERT_TRUE(recompute(QString(), plan, "PI11"));
    EXPECT_EQ(noticed(plan), ints({5, 6, 0, 3, 3}));
    EXPECT_EQ(noticed(QStringLiteral("SC002")), ints({12, 0})) << "another plan is left alone";
}

// A mode or table the method does not know is refused and changes nothing.
TEST_F(PlanAmounts, UnknownModesAndTablesAreRefused)
{
    EXPECT_FALSE(recompute(QStringLiteral("PM90001"), QStringLiteral("SC001"), "PI12"));
    EXPECT_FALSE(boolean(c, QStringLiteral("UpdateUpBillToDownBillExeNumb"),
                         {QStringLiteral("NoSuchMX"), QStringLiteral("M_producePlanMX"), QString(), QString(),
                          QString(), QStringLiteral("PM90001"), QStringLiteral("SC001"), QStringLiteral("PI11")}));
    EXPECT_EQ(noticed(QStringLiteral("SC001")), ints({13, 0, 0, 3, 3}));
}

// The plan guard's state: "plancomplete" of the complete plan is set, of an open plan not.
TEST_F(PlanAmounts, ThePlanGuardReadsPlanComplete)
{
    EXPECT_TRUE(boolean(c, QStringLiteral("CheckOperationState"),
                        {QStringLiteral("SC003"), QStringLiteral("plancomplete"), QStringLiteral("M_produceplan")}));
    EXPECT_FALSE(boolean(c, QStringLiteral("CheckOperationState"),
                         {QStringLiteral("SC001"), QStringLiteral("plancomplete"), QStringLiteral("M_produceplan")}));
}
