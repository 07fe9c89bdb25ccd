/*
 * Drives the line entry dialog of a promotion bill through its widgets and then reads the server's
 * tables back with SQL. A test makes a session and hands newBill a lambda, which does the dialog's
 * work when the click on 明细输入 opens it. Expected messages and nested dialogs are scripted before
 * the click that raises them, so the order of those lines matters. The bill is saved once the
 * dialog has closed, and the stored lines and rewards are then compared by line number and reward
 * key.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>

#include "kv/data/DataSet.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/widgets/DataGrid.h"

#include "PromotionForm.h"

namespace {

using namespace kvtest::FormSteps;

struct EntrySession : PromotionForm {
    EntrySession() : PromotionForm(adminSession(), QStringLiteral("TFA_ProListFrm")) {}

    // A new bill with its name typed, its line entry driven by drive.
    void newBill(std::function<void(QWidget*)> drive)
    {
        // The name has to be typed before 明细输入 is pressed, since the entry refuses to open for a
        // bill without one. The handler is registered before that click because the dialog opens
        // inside it.
        clickCaption(form, u8("新增"));
        type(form, u"edtProDescr", u8("测试方案"));
        client.dialogs().onModal(QStringLiteral("TFADeltaInputFrm"), std::move(drive));
        clickCaption(form, u8("明细输入"));
    }
    // Gives one text for each row, its fields joined by ':' in select order, so a line reads like
    // "1:E001:FA000061:FA_ExpressionPoint".
    QStringList server(const QString& sql) { return column(client.server(), sql); }
};

void checkKind(QWidget* entry, const QString& code)
{
    // The code is matched together with its dash, so "001" ticks "001-..." but would leave
    // "0011-..." alone. A code that no item has ticks nothing and reports nothing; it shows up
    // later as a missing candidate.
    auto* kinds = kv::widgetByName<QListWidget>(entry, u"cxCheckListBox1");
    for (int i = 0; i < kinds->count(); ++i)
        if (kinds->item(i)->text().startsWith(code + QLatin1Char('-')))
            kinds->item(i)->setCheckState(Qt::Checked);
}

// The candidate of that code, its reward typed into the field, then the add button.
void add(QWidget* entry, const char* code, const char16_t* field = nullptr, const QString& value = {})
{
    // The row is chosen first because the add button works on the selected candidate.
    clickRow(entry, u"cxGrid1", QStringLiteral("Code"), QString::fromLatin1(code));
    // With no field the reward inputs stay as they are: E002 takes the gifts the picker has
    // already put there, and E004 has no reward to type.
    if (field != nullptr)
        kv::widgetByName<QLineEdit>(entry, field)->setText(value);
    // setText has replaced the whole text by now, so a second attempt starts clean: for E003 "20"
    // takes the place of the refused "abc".
    kv::clickButton(entry, u"btnAdd");
}

TEST(SchemeLineEntry, EachKindsRewardGoesWithItsLineAndIsSavedUnderTheLinesKey)
{
    EntrySession s;
    s.newBill([&s](QWidget* entry) {
        for (const char* kind : {"001", "002", "003", "004"})
            checkKind(entry, QString::fromLatin1(kind));
        // Four ticked kinds bring in four candidates, E001 to E004.
        EXPECT_EQ(kv::widgetByName<kv::DataGrid>(entry, u"cxGrid1")->rowCount(), 4);
        add(entry, "E001", u"edtPoints", QStringLiteral("12.5"));
        // E001 is already chosen, so this add must be refused. That its 3 does not overwrite the
        // first reward is seen after the save, where Points is still 12.5.
        s.client.dialogs().answer(kv::mrOk, u8("该方案已经存在已选列表，不需要重新选择！"));
        add(entry, "E001", u"edtPoints", QStringLiteral("3"));
        // The gifts: the picker refuses an OK with nothing marked, then every gift.
        s.client.dialogs().onModal(QStringLiteral("TSelectGiftFrm"), [&s](QWidget* picker) {
            // The steps wait until the grid holds its three gifts; 全选 on a grid still empty would
            // have nothing to mark.
            whenReady(
                picker, [picker] { return kv::widgetByName<kv::DataGrid>(picker, u"DBGridEh1")->rowCount() == 3; },
                [&s, picker] {
                    // This answer belongs to the first 确定, pressed with nothing marked. The grid
                    // is read again after it to show that the picker is still there with its rows.
                    s.client.dialogs().answer(kv::mrOk, u8("至少选择一个商品"));
                    clickCaption(picker, u8("确定"));
                    EXPECT_EQ(kv::widgetByName<kv::DataGrid>(picker, u"DBGridEh1")->rowCount(), 3);
                    clickCaption(picker, u8("全选"));
                    clickCaption(picker, u8("确定"));
                });
        });
        clickRow(entry, u"cxGrid1", QStringLiteral("Code"), QStringLiteral("E002"));
        clickEditButton(entry, u"edtGifts");
        // The marked gifts come back as their names joined by commas.
        EXPECT_EQ(kv::widgetByName<QLineEdit>(entry, u"edtGifts")->text(), u8("保温杯,购物袋,雨伞"));
        add(entry, "E002");
        s.client.dialogs().answer(kv::mrOk, u8("不是一个有效的浮点型数字！"));
        add(entry, "E003", u"edtCash", QStringLiteral("abc"));
        add(entry, "E003", u"edtCash", QStringLiteral("20"));
        add(entry, "E004");
        clickCaption(entry, u8("确定"));
    });
    clickCaption(s.form, u8("保存"));
    EXPECT_EQ(s.server(QStringLiteral("select MXXH, ExpressionCode, ExpressionID, TableName from FA_ProListMX "
                                      "where DJBH='FA00006' order by MXXH")),
              (QStringList{QStringLiteral("1:E001:FA000061:FA_ExpressionPoint"),
                           QStringLiteral("2:E002:FA000062:FA_ExpressionGifts"),
                           QStringLiteral("3:E003:FA000063:FA_ExpressionCash"), QStringLiteral("4:E004:FA000064:-")}));
    // The LIKE covers the keys of all lines of this bill, so a single row also shows that no other
    // line left points behind.
    EXPECT_EQ(s.server(QStringLiteral(
                  "select ExpressionID, Points from FA_ExpressionPoint where ExpressionID like 'FA00006%'")),
              QStringList{QStringLiteral("FA000061:12.5")});
    EXPECT_EQ(
        s.server(QStringLiteral("select ExpressionID, Cash from FA_ExpressionCash where ExpressionID like 'FA00006%'")),
        QStringList{QStringLiteral("FA000063:20")});
    EXPECT_EQ(s.server(QStringLiteral("select count(*) from FA_ExpressionGifts where ExpressionID = 'FA000062'")),
              QStringList{QStringLiteral("3")});
}

TEST(SchemeLineEntry, TheNextLineNumberIsTheHighestPlusOne)
{
    // The numbers run like this: E001 takes 1, E003 takes 2, removing E003 leaves 1 as the
    // highest, and E007 takes 2 again.
    EntrySession s;
    // Without a name the entry does not open.
    clickCaption(s.form, u8("新增"));
    s.client.dialogs().answer(kv::mrOk, u8("请输入促销方案名称！"));
    clickCaption(s.form, u8("明细输入"));
    // Answers the question that cancelling the unnamed bill raises, so that newBill can start from
    // a form that is not being edited.
    s.client.dialogs().answer(kv::mrYes);
    clickCaption(s.form, u8("取消"));

    s.newBill([&s](QWidget* entry) {
        // No kind is ticked yet, so there is no candidate for the add button to take.
        s.client.dialogs().answer(kv::mrOk, u8("没有被选中的记录！操作终止！"));
        kv::clickButton(entry, u"btnAdd");
        for (const char* kind : {"001", "003", "007"})
            checkKind(entry, QString::fromLatin1(kind));
        add(entry, "E001", u"edtPoints", QStringLiteral("5"));
        add(entry, "E003", u"edtCash", QStringLiteral("8"));
        // cxGrid2 holds the chosen lines; the click makes E003 the line that btnRemove takes away.
        clickRow(entry, u"cxGrid2", QStringLiteral("ExpressionCode"), QStringLiteral("E003"));
        kv::clickButton(entry, u"btnRemove");
        add(entry, "E007", u"edtZK", QStringLiteral("0.8"));
        // The entry is left by 取消, not 确定, and the lines are still saved below: cancelling the
        // dialog does not undo what was added in it.
        clickCaption(entry, u8("取消"));
    });
    clickCaption(s.form, u8("保存"));
    // The number is read from the form, so the expectations hold whatever number the second bill
    // was given.
    const QString number = dataSet(s.form, "CDS_main")->fieldByName(u"DJBH").asString();
    EXPECT_EQ(s.server(QStringLiteral("select MXXH, ExpressionCode, ExpressionID from FA_ProListMX where DJBH='%1' "
                                      "order by MXXH")
                           .arg(number)),
              (QStringList{QStringLiteral("1:E001:") + number + QStringLiteral("1"),
                           QStringLiteral("2:E007:") + number + QStringLiteral("2")}));
    // arg() fills in %1 and leaves the last % as the SQL wildcard. E007 owns the key ending in 2,
    // the one E003 had before it was removed.
    EXPECT_EQ(
        s.server(QStringLiteral("select ExpressionID from FA_ExpressionZK where ExpressionID like '%1%'").arg(number)),
        QStringList{number + QStringLiteral("2")});
    // E003's cash reward must have gone with its line, or it would now sit under the key that
    // belongs to E007.
    EXPECT_TRUE(
        s.server(QStringLiteral("select ExpressionID from FA_ExpressionCash where ExpressionID like '%1%'").arg(number))
            .isEmpty());
}

// The gift picker with every gift marked, OK.
void pickAllGifts(QWidget* picker)
{
    // Waiting for all three rows matters here as well, since the callers count on the full set
    // being marked.
    whenReady(
        picker, [picker] { return kv::widgetByName<kv::DataGrid>(picker, u"DBGridEh1")->rowCount() == 3; },
        [picker] {
            clickCaption(picker, u8("全选"));
            clickCaption(picker, u8("确定"));
        });
}

TEST(SchemeLineEntry, TheChosenLinesGiftsTakeTheGiftsItLacksAndLoseTheOneUnderTheCursor)
{
    EntrySession s;
    s.newBill([&s](QWidget* entry) {
        checkKind(entry, QStringLiteral("002"));
        s.client.dialogs().onModal(QStringLiteral("TSelectGiftFrm"), pickAllGifts);
        clickRow(entry, u"cxGrid1", QStringLiteral("Code"), QStringLiteral("E002"));
        clickEditButton(entry, u"edtGifts");
        add(entry, "E002");
        auto* gifts = kv::widgetByName<kv::DataGrid>(entry, u"ChosenPages_VIPGiftsCode");
        ASSERT_EQ(gifts->rowCount(), 3);
        // With ActionsContextMenu Qt builds the grid's menu from its own actions, so triggering an
        // action stands for choosing the menu item: 0 adds, 1 deletes.
        EXPECT_EQ(gifts->contextMenuPolicy(), Qt::ActionsContextMenu);
        QStringList captions;
        for (const QAction* action : gifts->actions())
            captions << action->text();
        EXPECT_EQ(captions, (QStringList{u8("添加"), u8("删除")}));

        // The click puts the cursor on 雨伞, and the delete action takes the row under the cursor.
        clickRow(entry, u"ChosenPages_VIPGiftsCode", QStringLiteral("VIPGiftsName"), u8("雨伞"));
        gifts->actions().at(1)->trigger();
        EXPECT_EQ(gifts->rowCount(), 2);
        // Every gift chosen again: only the one the line lacks is added.
        s.client.dialogs().onModal(QStringLiteral("TSelectGiftFrm"), pickAllGifts);
        gifts->actions().at(0)->trigger();
        EXPECT_EQ(gifts->rowCount(), 3);
        // 雨伞 is back after the second choice, so removing 保温杯 leaves 购物袋 and 雨伞 to be saved.
        clickRow(entry, u"ChosenPages_VIPGiftsCode", QStringLiteral("VIPGiftsName"), u8("保温杯"));
        gifts->actions().at(1)->trigger();
        clickCaption(entry, u8("确定"));
    });
    clickCaption(s.form, u8("保存"));
    const QString key = dataSet(s.form, "CDS_main")->fieldByName(u"DJBH").asString() + QStringLiteral("1");
    QStringList names =
        s.server(QStringLiteral("select VIPGiftsName from FA_ExpressionGifts where ExpressionID='%1'").arg(key));
    // The query sets no order, so both lists are sorted the same way and only their contents
    // count.
    names.sort();
    QStringList expected{u8("购物袋"), u8("雨伞")};
    expected.sort();
    EXPECT_EQ(names, expected);
}

} // namespace
