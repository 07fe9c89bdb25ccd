/*
 * Checks the form that sets the settlement flags of two tables, vip_TranCD and AccountCloseMode,
 * and how one save writes both. The tests count the SaveADOData calls and read the stored flags
 * back, so they see what was sent as well as what was kept.
 */
#include <gtest/gtest.h>

#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/widgets/DataGrid.h"

#include "../SettlementTestText_p.h"
#include "SettlementForm.h"

namespace {

using namespace kvtest::FormSteps;

TEST(SettlementWays, EmptyFlagsShowUntickedAndAreStoredAsZeroOnce)
{
    SettlementForm s(adminSession(), QStringLiteral("TfrmJieSuanWaySet"));
    EXPECT_EQ(s.form->caption(), u8("结算方式属性设置"));
    kv::DataGrid* ways = s.grid(u"DBGridEh1");
    ASSERT_EQ(ways->rowCount(), 3);
    // The column is found by its field, so the check does not depend on the column order.
    const int flag = ways->columnOfField(QStringLiteral("JIESUANWAY"));
    EXPECT_EQ(ways->cellText(0, flag), QStringLiteral("0"));
    // The grid already shows 0 while the table still holds null in its 3 rows; the save is what
    // turns them into zeros.
    EXPECT_EQ(s.server(QStringLiteral("select count(*) from vip_TranCD where JIESUANWAY is null")),
              QStringLiteral("3"));
    s.client.dialogs().answer(kv::mrOk, u8("恭喜，保存成功！"));
    clickCaption(s.form, u8("保存"));
    EXPECT_EQ(s.client.dialogs().lastText(), u8("恭喜，保存成功！"));
    // One call for each table, although the operator changed nothing.
    EXPECT_EQ(sentTexts(s.client.server(), QStringLiteral("SaveADOData")).size(), 2);
    EXPECT_EQ(s.server(QStringLiteral("select code, JIESUANWAY, JieSuanWayDLS, JieSuanWayDLSPOS from vip_TranCD "
                                      "order by code")),
              QStringLiteral("C01:0:0:0,C02:0:0:0,D01:0:0:0"));
    EXPECT_EQ(s.server(QStringLiteral("select CloseID, JIESUANWAY, JieSuanWayDLS from AccountCloseMode order by 1")),
              QStringLiteral("01:0:0,02:0:0,03:0:0"));
    // Nothing is pending now: the next save sends nothing.
    s.client.dialogs().answer(kv::mrOk, u8("恭喜，保存成功！"));
    clickCaption(s.form, u8("保存"));
    // The count runs over the whole session, so staying at 2 means that this save sent nothing.
    EXPECT_EQ(sentTexts(s.client.server(), QStringLiteral("SaveADOData")).size(), 2);
}

TEST(SettlementWays, ARefusedFirstTableLeavesTheSecondUnsent)
{
    // The trigger makes the server refuse updates of the first table, while the second one would
    // still accept them.
    SettlementForm s(adminSession({QStringLiteral("CREATE TRIGGER keep_ways BEFORE UPDATE ON vip_TranCD "
                                                  "BEGIN SELECT RAISE(ABORT, 'refused'); END;")}),
                     QStringLiteral("TfrmJieSuanWaySet"));
    s.client.dialogs().answer(kv::mrOk, u8("保存失败，原因是："));
    clickCaption(s.form, u8("保存"));
    EXPECT_TRUE(s.client.dialogs().lastText().startsWith(u8("保存失败，原因是：")));
    // The text is longer than its fixed beginning, so a reason follows it.
    EXPECT_GT(s.client.dialogs().lastText().size(), u8("保存失败，原因是：").size());
    EXPECT_EQ(sentTexts(s.client.server(), QStringLiteral("SaveADOData")).size(), 1);
    // All 3 flags of the second table are still null, because the save stopped after the first
    // refusal.
    EXPECT_EQ(s.server(QStringLiteral("select count(*) from AccountCloseMode where JIESUANWAY is null")),
              QStringLiteral("3"));
}

} // namespace
