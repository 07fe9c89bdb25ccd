/*
 * Tests the special-offer scheme window from end to end: new, edit, cancel, delete, and saves the
 * server refuses, plus the dialog that picks a scheme. Each test opens its own session and drives
 * the form by its captions and widget names. It then compares three things: the form's data set,
 * the state of buttons and grid, and the table on the server. Message boxes open inside the click
 * that causes them, so their answers are queued before that click.
 */
#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QDate>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/remote/RemoteValue.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/widgets/DataGrid.h"

#include "PromotionForm.h"
#include "SelFA.h"

namespace {

using namespace kvtest::FormSteps;

// Opens the settings form on its own session. The optional SQL goes to adminSession and lets a
// test add to the fixture, for instance triggers that make the server refuse a change.
struct SettingsSession : PromotionForm {
    explicit SettingsSession(const QStringList& fixtureSql = {})
        : PromotionForm(adminSession(fixtureSql), QStringLiteral("TSDTMScheme"))
    {
    }

    kv::DataSet* list() const { return dataSet(form, "cds_Main"); }
    // Reads the server's table instead of the form's set, so a change that exists only in the
    // window is not taken for a saved one. The columns of a row come back joined by ":".
    QStringList server(const QString& sql) { return column(client.server(), sql); }
};

// The checks run in a fixed order, name, start date, end date, and each failed save reports just
// the first gap. The test fills one gap after each message, so the fourth press is the first that
// may write.
TEST(SpecialSchemes, ANewSchemeDrawsATsNumberAndSavesAfterItsThreeChecks)
{
    SettingsSession s;
    EXPECT_EQ(s.form->caption(), u8("特卖方案设置"));
    EXPECT_EQ(kv::widgetByName<kv::DataGrid>(s.form, u"cxGrid1")->rowCount(), 3);
    EXPECT_FALSE(enabled(s.form, u"btnSave"));
    clickCaption(s.form, u8("新增"));
    EXPECT_EQ(s.list()->fieldByName(u"SchemeID").asString(), QStringLiteral("TS00002"));
    EXPECT_EQ(s.list()->fieldByName(u"ZDR").asString(), u8("系统管理员"));
    EXPECT_TRUE(enabled(s.form, u"btnSave"));
    EXPECT_FALSE(enabled(s.form, u"btnNew"));
    // The grid is locked while the new row is being edited, so a click cannot move the current row
    // away from it.
    EXPECT_FALSE(kv::widgetByName<kv::DataGrid>(s.form, u"cxGrid1")->isEnabled());

    s.client.dialogs().answer(kv::mrOk, u8("请输入方案名称！"));
    clickCaption(s.form, u8("保存F2"));
    type(s.form, u"cxDBTextEdit1", u8("夏季特卖"));
    s.client.dialogs().answer(kv::mrOk, u8("请选择开始日期！"));
    clickCaption(s.form, u8("保存F2"));
    s.pickDate(u"cxDBButtonEdit1", QDate(2026, 8, 10));
    s.client.dialogs().answer(kv::mrOk, u8("请选择结束日期！"));
    clickCaption(s.form, u8("保存F2"));
    // Three stopped saves must have left no trace of TS00002 on the server.
    EXPECT_TRUE(s.server(QStringLiteral("select 1 from SDTMScheme where SchemeID='TS00002'")).isEmpty());
    // An end before the start is the settings window's to accept.
    s.pickDate(u"cxDBButtonEdit2", QDate(2026, 8, 1));
    clickCaption(s.form, u8("保存F2"));
    EXPECT_EQ(s.server(QStringLiteral("select SchemeName, CONVERT(VARCHAR(10),BeginDatetime,120), "
                                      "CONVERT(VARCHAR(10),EndDatetime,120), ZDR, CONVERT(VARCHAR(10),ZDRQ,120), TJLX "
                                      "from SDTMScheme where SchemeID='TS00002'")),
              QStringList{u8("夏季特卖:2026-08-10:2026-08-01:系统管理员:") + QDate::currentDate().toString(Qt::ISODate)
                          + QStringLiteral(":-")});
    // One update call for four presses: the three that failed a check never got as far as sending.
    EXPECT_EQ(sentTexts(s.client.server(), QStringLiteral("ApplyUpdateMaster")).size(), 1);
    EXPECT_FALSE(s.list()->pendingChanges());
    EXPECT_FALSE(enabled(s.form, u"btnSave"));
    EXPECT_TRUE(enabled(s.form, u"btnNew"));
}

// TS00002 is drawn by the first new scheme and lost when that is cancelled, so the next one gets
// TS00003. Code that relies on these numbers must not expect them to be without holes.
TEST(SpecialSchemes, AnEditIsSavedAndACancelledNewSchemeLeavesAGap)
{
    SettingsSession s;
    clickRow(s.form, u"cxGrid1", QStringLiteral("SchemeID"), QStringLiteral("TS00001"));
    clickCaption(s.form, u8("修改"));
    type(s.form, u"cxDBTextEdit1", u8("春季特卖二"));
    clickCaption(s.form, u8("保存F2"));
    EXPECT_EQ(s.server(QStringLiteral("select SchemeName from SDTMScheme where SchemeID='TS00001'")),
              QStringList{u8("春季特卖二")});

    clickCaption(s.form, u8("新增"));
    s.client.dialogs().answer(kv::mrYes, u8("您将对此单据进行取消操作"));
    clickCaption(s.form, u8("取消"));
    // No GetInNumber call may be sent on cancel, so the drawn number is not handed back.
    EXPECT_TRUE(sentTexts(s.client.server(), QStringLiteral("GetInNumber")).isEmpty());
    EXPECT_FALSE(s.list()->pendingChanges());
    clickCaption(s.form, u8("新增"));
    EXPECT_EQ(s.list()->fieldByName(u"SchemeID").asString(), QStringLiteral("TS00003"));
}

// Covers both answers to the question: after "no" the server still counts all three schemes, after
// "yes" TS00001 is gone there and the grid is down to two rows.
TEST(SpecialSchemes, DeleteRemovesTheSchemeOnTheServer)
{
    SettingsSession s;
    clickRow(s.form, u"cxGrid1", QStringLiteral("SchemeID"), QStringLiteral("TS00001"));
    s.client.dialogs().answer(kv::mrNo, u8("您将对此单据进行删除操作"));
    clickCaption(s.form, u8("删除"));
    EXPECT_EQ(s.server(QStringLiteral("select count(*) from SDTMScheme")), QStringList{QStringLiteral("3")});
    s.client.dialogs().answer(kv::mrYes, u8("您将对此单据进行删除操作"));
    clickCaption(s.form, u8("删除"));
    EXPECT_TRUE(s.server(QStringLiteral("select 1 from SDTMScheme where SchemeID='TS00001'")).isEmpty());
    EXPECT_EQ(kv::widgetByName<kv::DataGrid>(s.form, u"cxGrid1")->rowCount(), 2);
}

// A refused save says so and keeps the row for the next save; a refused delete brings the row back
// with nothing pending.
TEST(SpecialSchemes, ARefusedChangeLogIsReportedAndNotMerged)
{
    // The triggers abort every update and delete on SDTMScheme inside the database. The form
    // therefore gets as far as sending its change and has to deal with a failure that comes back
    // from the server.
    SettingsSession s({QStringLiteral("CREATE TRIGGER refuse_scheme BEFORE UPDATE ON SDTMScheme BEGIN "
                                      "SELECT RAISE(ABORT, 'refused'); END"),
                       QStringLiteral("CREATE TRIGGER refuse_scheme_delete BEFORE DELETE ON SDTMScheme BEGIN "
                                      "SELECT RAISE(ABORT, 'refused'); END")});
    clickRow(s.form, u"cxGrid1", QStringLiteral("SchemeID"), QStringLiteral("TS00001"));
    clickCaption(s.form, u8("修改"));
    type(s.form, u"cxDBTextEdit1", u8("改名"));
    s.client.dialogs().answer(kv::mrOk, u8("远程数据连接错误！"));
    clickCaption(s.form, u8("保存F2"));
    // The typed name is still pending and the window stays in edit, with save and cancel enabled
    // and the grid locked, so the user can try again or give up.
    EXPECT_TRUE(s.list()->pendingChanges());
    EXPECT_TRUE(enabled(s.form, u"btnSave"));
    EXPECT_TRUE(enabled(s.form, u"BtnCancel"));
    EXPECT_FALSE(kv::widgetByName<kv::DataGrid>(s.form, u"cxGrid1")->isEnabled());
    EXPECT_EQ(s.server(QStringLiteral("select SchemeName from SDTMScheme where SchemeID='TS00001'")),
              QStringList{u8("春季特卖")});
    s.client.dialogs().answer(kv::mrYes, u8("您将对此单据进行取消操作"));
    clickCaption(s.form, u8("取消"));
    EXPECT_EQ(s.list()->fieldByName(u"SchemeName").asString(), u8("春季特卖"));

    clickRow(s.form, u"cxGrid1", QStringLiteral("SchemeID"), QStringLiteral("TS00001"));
    // Two boxes follow each other in one click: the question, then the error once the server has
    // refused. Both answers must be queued before the click.
    s.client.dialogs().answer(kv::mrYes, u8("您将对此单据进行删除操作")).answer(kv::mrOk, u8("远程数据连接错误！"));
    clickCaption(s.form, u8("删除"));
    EXPECT_FALSE(s.list()->pendingChanges());
    EXPECT_EQ(kv::widgetByName<kv::DataGrid>(s.form, u"cxGrid1")->rowCount(), 3);
}

// Edited here while another workstation renames the scheme: the save is refused, the other's name stays,
// and the window shows the scheme as the server holds it.
TEST(SpecialSchemes, ASaveAfterAnotherWorkstationChangedTheSchemeIsRefused)
{
    SettingsSession s;
    clickRow(s.form, u"cxGrid1", QStringLiteral("SchemeID"), QStringLiteral("TS00001"));
    clickCaption(s.form, u8("修改"));
    type(s.form, u"cxDBTextEdit1", u8("本机改名"));
    bool ok = false;
    // Plays the other workstation: the rename goes over a connection of its own, so the form's set
    // knows nothing of it and still holds the old name when it saves.
    const bool renamed =
        s.client.server()
            .connect()
            ->invoke(
                QStringLiteral("UpDateTableSTR"),
                {kv::RemoteValue::fromText(u8("update SDTMScheme set SchemeName='他处改名' where SchemeID='TS00001'")),
                 kv::RemoteValue::fromText(QStringLiteral("0"))})
            .toBoolean(&ok);
    // Checks that the reply was a boolean and that it was true. Without a rename on the server
    // there would be no conflict, and the checks below would test nothing.
    ASSERT_TRUE(ok && renamed);
    const QString changed = u8("单据TS00001已被其他用户修改，本次保存被取消，已重新读取该单据！");
    s.client.dialogs().answer(kv::mrOk, changed);
    clickCaption(s.form, u8("保存F2"));
    EXPECT_EQ(s.client.dialogs().lastText(), changed);
    EXPECT_EQ(s.server(QStringLiteral("select SchemeName from SDTMScheme where SchemeID='TS00001'")),
              QStringList{u8("他处改名")});
    // The local edit is dropped, not kept for another try as after a refused save: the set leaves
    // edit mode, stands on TS00001 again and shows the other workstation's name.
    EXPECT_FALSE(s.list()->pendingChanges());
    EXPECT_FALSE(s.list()->isEditing());
    EXPECT_EQ(s.list()->fieldByName(u"SchemeID").asString().trimmed(), QStringLiteral("TS00001"));
    EXPECT_EQ(s.list()->fieldByName(u"SchemeName").asString().trimmed(), u8("他处改名"));
    EXPECT_FALSE(enabled(s.form, u"btnSave"));
    EXPECT_TRUE(kv::widgetByName<kv::DataGrid>(s.form, u"cxGrid1")->isEnabled());
}

// The inner block ends the session with the emptied table before the second one opens, which again
// lists the fixture's three schemes.
TEST(SpecialSchemes, ThePickerRefusesOkOnAnEmptyTableAndHandsBackTheChosenScheme)
{
    {
        kvtest::ClientSession client(adminSession());
        ASSERT_TRUE(CallUpDateTableSTR(QStringLiteral("DELETE FROM SDTMScheme"), QStringLiteral("0")));
        TfrmSelFA picker;
        bool refused = false;
        // showModal blocks until the dialog closes, so the steps that drive it are registered
        // beforehand. The captured locals stay valid because they outlive that call.
        client.dialogs().onModal(QStringLiteral("TfrmSelFA"), [&](QWidget* dialog) {
            // Waits for the set to be open rather than for rows, since an emptied table never
            // shows any.
            whenReady(
                dialog, [dialog] { return dataSet(dialog, "ADO_Scheme")->isActive(); },
                [&client, &refused, dialog] {
                    client.dialogs().answer(kv::mrOk, u8("对不起，没有可选择数据！"));
                    kv::clickButton(dialog, u"BitBtn1");
                    refused = client.dialogs().lastText() == u8("对不起，没有可选择数据！");
                    // OK was refused and left the dialog open, so it has to be cancelled here for
                    // showModal to return.
                    kv::clickButton(dialog, u"BitBtn2");
                });
        });
        EXPECT_EQ(picker.showModal(), kv::mrCancel);
        EXPECT_TRUE(refused);
    }
    kvtest::ClientSession client(adminSession());
    TfrmSelFA picker;
    client.dialogs().onModal(QStringLiteral("TfrmSelFA"), [](QWidget* dialog) {
        auto* grid = kv::widgetByName<kv::DataGrid>(dialog, u"DBGridEh1");
        whenReady(
            dialog, [grid] { return grid->rowCount() == 3; },
            [dialog] {
                clickRow(dialog, u"DBGridEh1", QStringLiteral("SchemeID"), QStringLiteral("TM00002"));
                kv::clickButton(dialog, u"BitBtn1");
            });
    });
    ASSERT_EQ(picker.showModal(), kv::mrOk);
    // The choice is handed over as the current row of the picker's own set, which can still be
    // read after the dialog has closed.
    EXPECT_EQ(picker.ADO_Scheme->fieldByName(u"SchemeID").asString(), QStringLiteral("TM00002"));
    EXPECT_EQ(picker.ADO_Scheme->fieldByName(u"TJLX").asString(), QStringLiteral("1"));
}

} // namespace
