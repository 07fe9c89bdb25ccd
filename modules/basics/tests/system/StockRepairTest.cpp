/*
 * Runs the stock repair form over date ranges and checks which rebuild statements reach the
 * server, in which order, and what is logged per day in AuditToday_Log. The repair helper sets the
 * range, queues the dialog answers and starts the run; repairCalls then reduces the session's
 * logged statements to the list of kinds. Because that log grows over the whole session, a run
 * that must send nothing has to be checked before one that does.
 */
#include <gtest/gtest.h>

#include <QDateEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "kv/rtl/Controls.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/ClientSession.h"

#include "SystemFixture.h"

namespace {

using systemtest::Session;

// Starts the repair of a range, confirming it; then answers the message given, if any.
void repair(Session& s, kv::Form* form, const QDate& start, const QDate& end, const QString& message = {})
{
    kv::widgetByName<QDateEdit>(form, u"dtpStart")->setDate(start);
    kv::widgetByName<QDateEdit>(form, u"dtpEnd")->setDate(end);
    // The confirmation is asked even for a reversed range, so it is queued in every case and the
    // refusal message comes on top of it.
    s.client.dialogs().answer(kv::mrYes, QStringLiteral("确定要进行系统一致性维护？"));
    if (!message.isEmpty())
        s.client.dialogs().answer(kv::mrOk, message);
    kv::clickButton(form, u"RzBitBtn1");
}

// Lists the kinds of the rebuild calls in the order sent, with a space after each one.
std::string repairCalls(Session& s)
{
    // Cutting a statement at its apostrophes puts the quoted arguments at the odd positions 1, 3
    // and 5, so section 5 is the third quoted argument, the kind.
    std::string kinds;
    for (const QString& call : QString::fromStdString(s.calls("UpDateTableSTR")).split(u';'))
        if (call.startsWith(QLatin1String("exec ST_CKJXCMXTOTABLE")))
            kinds += call.section(u'\'', 5, 5).toStdString() + " ";
    return kinds;
}

// Compared as one string, so order, letter case and the trailing space all count.
const char* const AllKinds =
    "PurChaseStolist_IN PurchaseRetList_Out RoutePeiHuoList_Out RoutePeiHuoList_IN RoutePeiHuoRetList_Out "
    "RoutePeiHuoRetList_IN PeiHuoStoList_Out PeiHuoStoList_In PeiHuoRetList_Out PeiHuoRetList_In PosSellList_Out "
    "PosRetList_In StorageAdjList_IN MoveStorageList_Out MoveStorageList_In WholeSalePeiHuoList_Out "
    "WholeSalePeiHuoRetList_In VA_RoutePeihuoDiffList_In VA_RoutePeihuoRetDiffList_In VA_PeihuoDiffList_In "
    "VA_PeihuoRetDiffList_In VA_RoutePeihuoFinAdj_In VA_RoutePeihuoRetFinAdj_In VA_PeihuoFinAdj_In "
    "VA_PeihuoRetFinAdj_In ";

TEST(SyetemDataRepare, RebuildsEveryKindAndLogsEachDayOfTheRange)
{
    Session s;
    kv::Form* form = s.client.openForm(QStringLiteral("TfrmSyetemDataRepare"));
    EXPECT_TRUE(kv::widgetByName<QPushButton>(form, u"RzBitBtn1")->isEnabled());

    // A reversed range is refused before anything runs.
    repair(s, form, QDate(2026, 3, 3), QDate(2026, 3, 1), QStringLiteral("开始日期大于结束日期"));
    EXPECT_EQ(repairCalls(s), "");

    repair(s, form, QDate(2026, 3, 1), QDate(2026, 3, 3));
    EXPECT_EQ(repairCalls(s), AllKinds);
    EXPECT_EQ(kv::widgetByName<QPlainTextEdit>(form, u"Memo1")->toPlainText().split(u'\n').last(),
              QStringLiteral("恭喜，维护完成！"));
    // One row per day with both ends included: March 1 to 3 gives three rows.
    EXPECT_EQ(s.rows(QStringLiteral("select convert(varchar(10), Audit_Date, 120), Audit_Type, Audit_Result from "
                                    "AuditToday_Log order by Audit_Date")),
              "2026-03-01|手动统计|成功！;2026-03-02|手动统计|成功！;2026-03-03|手动统计|成功！");
    EXPECT_EQ(s.client.dialogs().unusedCount(), 0);
}

// The server refuses to rebuild the stock adjustments: the run stops there and its days are logged failed.
TEST(SyetemDataRepare, AKindTheServerRefusesStopsTheRunAndLogsTheDaysFailed)
{
    // The fixture runs before the demo rows are loaded, so the trigger must let the demo SA0003
    // rows in. It refuses only once an 'armed' log row exists, and only while CKJXCMX holds no
    // SA0003 row.
    Session s({QStringLiteral("CREATE TRIGGER refuse_rebuild BEFORE INSERT ON CKJXCMX WHEN new.DJBH = 'SA0003' "
                              "AND (SELECT COUNT(*) FROM CKJXCMX WHERE DJBH = 'SA0003') = 0 AND EXISTS (SELECT 1 "
                              "FROM AuditToday_Log WHERE Audit_Type = 'armed') BEGIN SELECT RAISE(ABORT, 'refused'); "
                              "END;")});
    s.exec(QStringLiteral("insert into AuditToday_Log (Audit_Date, Audit_Type) values ('2000-01-01', 'armed')"));
    // With the rows gone the count in the trigger is 0, so the first SA0003 row the rebuild
    // inserts is refused.
    s.exec(QStringLiteral("delete from CKJXCMX where DJBH='SA0003'"));
    kv::Form* form = s.client.openForm(QStringLiteral("TfrmSyetemDataRepare"));
    repair(s, form, QDate(2026, 2, 9), QDate(2026, 2, 10), QStringLiteral("执行过程中发生错误，操作终止！"));
    const QStringList kinds = QString::fromStdString(repairCalls(s)).split(u' ', Qt::SkipEmptyParts);
    ASSERT_FALSE(kinds.isEmpty());
    // The refused call is itself logged, so it comes last; the kinds that follow it in AllKinds
    // are not sent.
    EXPECT_EQ(kinds.last(), QStringLiteral("StorageAdjList_IN"));
    // February 9 and 10 give two failed rows. The filter on the type keeps the 'armed' row out.
    EXPECT_EQ(s.rows(QStringLiteral("select Audit_Result from AuditToday_Log where Audit_Type='手动统计'")),
              "失败！;失败！");
    EXPECT_EQ(s.client.dialogs().unusedCount(), 0);
}

// The form still opens for such an operator; the missing right shows as a disabled start button.
TEST(SyetemDataRepare, AnOperatorWithoutTheRightCannotStartIt)
{
    Session s({}, QStringLiteral("U001"), QStringLiteral("1234"));
    kv::Form* form = s.client.openForm(QStringLiteral("TfrmSyetemDataRepare"));
    EXPECT_FALSE(kv::widgetByName<QPushButton>(form, u"RzBitBtn1")->isEnabled());
}

} // namespace
