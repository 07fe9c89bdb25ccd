// UpdateUpBillToDownBillExeNumb mode "1" on the demo's notices: each notice line's SL1 is the quantity
// of the notice's receipts not stopped on lines of its SPXH and variant, a line of an SPXH the notice
// has not for its variant counting for the variant's first line; the header's SL3 and Executed follow.

#include <gtest/gtest.h>

#include "kv/testsupport/Print.h"

#include "StockTestSupport.h"

using namespace stocktest;

namespace {

class NoticeAmounts : public ::testing::Test {
protected:
    DemoServer demo;
    kv::RemoteConnection& c = *demo.connection;

    void sql(const QString& text) { ASSERT_TRUE(run(c, text)) << text.toStdString(); }

    QString received(const QString& notice)
    {
        return rows(c, QStringLiteral("select cast(SL1 as int) from P_ProduceStorNotListMX where DJBH = '%1' order by "
                                      "MXBH")
                           .arg(notice))
            .join(u' ');
    }
    QString header(const QString& notice)
    {
        return rows(c, QStringLiteral("select cast(SL3 as int), Executed from P_ProduceStorNotList where DJBH = '%1'")
                           .arg(notice))
            .value(0);
    }

    bool recompute(const QString& notice, const QString& counted = {}, const QString& lines = {})
    {
        return boolean(
            c, QStringLiteral("UpdateUpBillToDownBillExeNumb"),
            {QStringLiteral("VWP_ProduceInStorage"), QStringLiteral("P_ProduceInStorageMX/P_ProduceInStorage"),
             QStringLiteral("P_ProduceStorNotlistMX/P_ProduceStorNotlist"),
             counted.isEmpty() ? QStringLiteral("NoticeID='%1' and Stop<>1").arg(notice) : counted, QStringLiteral(" "),
             lines.isEmpty() ? QStringLiteral(" and P_ProduceStorNotlistMX.djbh='%1' ").arg(notice) : lines, QString(),
             QStringLiteral("1")});
    }

    void receipt(const char* number, const char* stop, const QStringList& lines)
    {
        sql(QStringLiteral("insert into P_ProduceInStorage (DJBH, NoticeID, DM2, Stop) values ('%1', 'PM90002', "
                           "'CK01', '%2')")
                .arg(QLatin1String(number), QLatin1String(stop)));
        int mxbh = 0;
        for (const QString& line : lines) {
            const QStringList v = line.split(u' ');
            sql(QStringLiteral("insert into P_ProduceInStorageMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, "
                               "SpProperty2, SL) values ('%1', %2, %3, '%4', '%5', '%6', %7)")
                    .arg(QLatin1String(number))
                    .arg(++mxbh)
                    .arg(v[0], v[1], v[2], v[3], v[4]));
        }
    }
};

} // namespace

// The demo's PM90003 is what the recompute gives; PM90002's variant on its lines 1 and 3 gets each
// line its own quantity, a scanned line (SPXH 9) counts for the first; stopped receipts count nothing;
// fully received, Executed is "1"; recomputed, not by deltas.
TEST_F(NoticeAmounts, RecomputedFromTheLiveReceipts)
{
    EXPECT_TRUE(recompute(QStringLiteral("PM90003")));
    EXPECT_EQ(received(QStringLiteral("PM90003")), QStringLiteral("2"));
    EXPECT_EQ(header(QStringLiteral("PM90003")), QStringLiteral("2|0"));

    receipt("PE1", "0", {"1 C26001 03 40 5", "3 C26001 03 40 1", "9 C26001 03 40 2"});
    receipt("PE2", "1", {"1 C26001 03 40 7"});
    const QString notice = QStringLiteral("PM90002");
    EXPECT_TRUE(recompute(notice));
    EXPECT_EQ(received(notice), QStringLiteral("7 1"));
    EXPECT_EQ(header(notice), QStringLiteral("8|0"));
    EXPECT_TRUE(recompute(notice));
    EXPECT_EQ(received(notice), QStringLiteral("7 1")) << "recomputed, not by deltas";

    sql(QStringLiteral("update P_ProduceInStorage set Stop = '0' where DJBH = 'PE2'"));
    sql(QStringLiteral("update P_ProduceInStorageMX set SL = 4 where DJBH = 'PE1' and SPXH = 3"));
    EXPECT_TRUE(recompute(notice));
    EXPECT_EQ(received(notice), QStringLiteral("14 4"));
    EXPECT_EQ(header(notice), QStringLiteral("18|1"));
    EXPECT_EQ(received(QStringLiteral("PM90003")), QStringLiteral("2")) << "another notice is left alone";
}

// A notice finished by hand stays executed when a receipt from it is saved and deleted.
TEST_F(NoticeAmounts, AFinishByHandStays)
{
    const QString notice = QStringLiteral("PM90002");
    sql(QStringLiteral("update P_ProduceStorNotList set NoticeEnd = '1', Executed = '1' where DJBH = 'PM90002'"));
    receipt("PE1", "0", {"1 C26001 03 40 1"});
    EXPECT_TRUE(recompute(notice));
    sql(QStringLiteral("delete from P_ProduceInStorageMX where DJBH = 'PE1'"));
    sql(QStringLiteral("delete from P_ProduceInStorage where DJBH = 'PE1'"));
    EXPECT_TRUE(recompute(notice));
    EXPECT_EQ(header(notice), QStringLiteral("0|1"));
    EXPECT_EQ(rows(c, QStringLiteral("select NoticeEnd from P_ProduceStorNotList where DJBH = 'PM90002'")).value(0),
              QStringLiteral("1"));
}

// Conditions the method does not read as values are refused and change nothing: they are never run.
TEST_F(NoticeAmounts, OtherConditionsAreRefused)
{
    const QString notice = QStringLiteral("PM90003");
    const struct {
        const char* counted;
        const char* lines;
    } cases[] = {
        {"NoticeID='PM90003' or 1=1", ""},
        {"NoticeID='PM90003' and Stop<>1; delete from P_ProduceStorNotList", ""},
        {"NoSuchColumn='PM90003' and Stop<>1", ""},
        {"", " and P_ProduceStorNotlistMX.djbh='PM90003' or 1=1"},
        {"", " and OtherTable.djbh='PM90003' "},
    };
    sql(QStringLiteral("update P_ProduceStorNotListMX set SL1 = 0 where DJBH = 'PM90003'"));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.counted) + c.lines);
        EXPECT_FALSE(recompute(notice, QString::fromUtf8(c.counted), QString::fromUtf8(c.lines)));
        EXPECT_EQ(received(notice), QStringLiteral("0"));
    }
    EXPECT_EQ(rows(c, QStringLiteral("select count(*) from P_ProduceStorNotList")).value(0), QStringLiteral("8"));
}

namespace {

// Mode "PI1" from a return notice towards its receipt, mode "1" from a return towards its notice.
bool recomputeReturn(kv::RemoteConnection& c, const char* mode, const QString& number)
{
    const bool towardsReceipt = QLatin1String(mode) == u"PI1";
    return boolean(c, QStringLiteral("UpdateUpBillToDownBillExeNumb"),
                   towardsReceipt
                       ? QStringList{QStringLiteral("VWP_ProduceRetNotList"),
                                     QStringLiteral("P_ProduceRetNotListmx/P_ProduceRetNotList"),
                                     QStringLiteral("P_ProduceInStorageMX/P_ProduceInStorage"),
                                     QStringLiteral("OrderID='%1' and Stop<>1").arg(number), QStringLiteral(" "),
                                     QStringLiteral(" and P_ProduceInStorageMX.djbh='%1' ").arg(number), QString(),
                                     QStringLiteral("PI1")}
                       : QStringList{QStringLiteral("VWP_ProduceRetList"),
                                     QStringLiteral("P_ProduceRetListMX/P_ProduceRetList"),
                                     QStringLiteral("P_ProduceRetNotlistMX/P_ProduceRetNotlist"),
                                     QStringLiteral("NoticeID='%1' and Stop<>1").arg(number), QStringLiteral(" "),
                                     QStringLiteral(" and P_ProduceRetNotlistMX.djbh='%1' ").arg(number), QString(),
                                     QStringLiteral("1")});
}

} // namespace

// "PI1": each line of the demo's receipt PE90091 gets SL3 := the quantity on its return notices not
// stopped (a notice saved without a Stop counts), recomputed; the receipt's header keeps its flags.
// Mode "1" from the returns gives the notice's SL1, SL3 and Executed.
TEST_F(NoticeAmounts, TheReturnRoad)
{
    const auto returned = [this](const char* sql) { return rows(c, QString::fromLatin1(sql)).join(u' '); };
    const char* receiptLines = "select cast(SL3 as int) from P_ProduceInStorageMX where DJBH = 'PE90091' order by MXBH";
    const QString receipt = QStringLiteral("PE90091");
    EXPECT_TRUE(recomputeReturn(c, "PI1", receipt));
    EXPECT_EQ(returned(receiptLines), QStringLiteral("5 0"));

    sql(QStringLiteral("insert into P_ProduceRetNotList (DJBH, OrderID, DM2, Stop) values ('PB1', 'PE90091', 'CK993', "
                       "NULL)"));
    sql(QStringLiteral("insert into P_ProduceRetNotListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL) "
                       "values ('PB1', 1, 2, 'B26001', '02', 'M', 4), ('PB1', 2, 1, 'A26002', '01', 'S', 1)"));
    sql(QStringLiteral("insert into P_ProduceRetNotList (DJBH, OrderID, DM2, Stop) values ('PB2', 'PE90091', 'CK993', "
                       "'1')"));
    sql(QStringLiteral("insert into P_ProduceRetNotListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL) "
                       "values ('PB2', 1, 2, 'B26001', '02', 'M', 2)"));
    EXPECT_TRUE(recomputeReturn(c, "PI1", receipt));
    EXPECT_EQ(returned(receiptLines), QStringLiteral("6 4"));
    EXPECT_TRUE(recomputeReturn(c, "PI1", receipt));
    EXPECT_EQ(returned(receiptLines), QStringLiteral("6 4")) << "recomputed, not by deltas";
    EXPECT_EQ(returned("select Acception, Executed from P_ProduceInStorage where DJBH = 'PE90091'"),
              QStringLiteral("1|0"));

    const char* noticeLines = "select cast(SL1 as int) from P_ProduceRetNotListMX where DJBH = 'PB90001'";
    const char* noticeHeader = "select cast(SL3 as int), Executed from P_ProduceRetNotList where DJBH = 'PB90001'";
    const QString notice = QStringLiteral("PB90001");
    EXPECT_TRUE(recomputeReturn(c, "1", notice));
    EXPECT_EQ(returned(noticeLines), QStringLiteral("2"));
    sql(QStringLiteral("insert into P_ProduceRetList (DJBH, NoticeID, DM2) values ('PO1', 'PB90001', 'CK993')"));
    sql(QStringLiteral("insert into P_ProduceRetListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL) "
                       "values ('PO1', 1, 1, 'A26002', '01', 'S', 3)"));
    EXPECT_TRUE(recomputeReturn(c, "1", notice));
    EXPECT_EQ(returned(noticeLines), QStringLiteral("5"));
    EXPECT_EQ(returned(noticeHeader), QStringLiteral("5|1"));
    sql(QStringLiteral("update P_ProduceRetList set Stop = '1' where DJBH = 'PO1'"));
    EXPECT_TRUE(recomputeReturn(c, "1", notice));
    EXPECT_EQ(returned(noticeHeader), QStringLiteral("2|0"));
}
