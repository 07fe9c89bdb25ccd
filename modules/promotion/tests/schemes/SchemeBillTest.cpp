/*
 * Works the promotion bill form through its buttons, grids and menu, then compares its datasets
 * and button states with the server's rows and the calls the server logged. SchemeSession opens
 * the form for an admin; the test of the rights opens it for an operator with only a few. Answers
 * to questions and messages are queued before the click that raises them, in the order they will
 * appear. Where a refusal is needed, a trigger in the fixture makes the server reject that one
 * write, and the test looks at the state the form is left in.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDate>
#include <QEvent>
#include <QStackedWidget>
#include <QTemporaryDir>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSet.h"
#include "kv/excel/SheetReader.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/MoveWhileWaiting.h"
#include "kv/widgets/DataGrid.h"

#include "PromotionForm.h"

namespace {

using namespace kvtest::FormSteps;

const QString Checking = QStringLiteral("当前正在进行单据审核操作，请确认是否继续！");
const QString AlreadyChecked = QStringLiteral("该单据已审核，操作取消！");

struct SchemeSession : PromotionForm {
    // The statements go into the session that PromotionForm is built from, so a trigger given here
    // is in place before the test presses anything.
    explicit SchemeSession(const QStringList& fixtureSql = {})
        : PromotionForm(adminSession(fixtureSql), QStringLiteral("TFA_ProListFrm"))
    {
    }

    void select(const QString& number) { clickRow(form, u"DBGridEh1", QStringLiteral("DJBH"), number); }
    QString header(const char* field) const { return dataSet(form, "CDS_main")->fieldByName(field).asString(); }
    // Returns the first row only. value(0) gives an empty text when there is no row, which also
    // lets a test run an update through it and ignore the result.
    QString server(const QString& sql) { return column(client.server(), sql).value(0); }
    // Joins the five fields in select order, so an unchecked bill reads "0:-:-:0:0", with '-'
    // where the form shows an empty checker.
    QString flags(const QString& number)
    {
        return server(QStringLiteral("select Checked, CheckR, CheckTime, Spare1, Stop from FA_ProList where DJBH='%1'")
                          .arg(number));
    }
};

TEST(SchemeBill, ANewBillDrawsItsNumberWithFaAndStartsWithRuleOneAndFlagsClear)
{
    SchemeSession s;
    EXPECT_EQ(s.form->caption(), u8("促销方案制成单"));
    // This button follows the edit state: off while browsing, on for the new bill, off again after
    // the save. The bill list does the reverse, which keeps the user on the bill being edited.
    EXPECT_FALSE(enabled(s.form, u"RzMenuButton1"));
    clickCaption(s.form, u8("新增"));
    const QString number = s.header("DJBH");
    // The list starts with five bills, FA00001 to FA00005, so the next number drawn is FA00006.
    EXPECT_EQ(number, QStringLiteral("FA00006"));
    EXPECT_EQ(s.header("RulesCode"), QStringLiteral("001"));
    for (const char* flag : {"Checked", "Stop", "Spare1"})
        EXPECT_EQ(s.header(flag), QStringLiteral("0")) << flag;
    EXPECT_TRUE(enabled(s.form, u"RzMenuButton1"));
    EXPECT_FALSE(kv::widgetByName<kv::DataGrid>(s.form, u"DBGridEh1")->isEnabled());
    type(s.form, u"edtProDescr", u8("国庆方案"));
    clickCaption(s.form, u8("保存"));
    // ZDR was never typed: the form fills it with the name of the operator who made the bill.
    EXPECT_EQ(s.server(QStringLiteral("select ProDescr, RulesCode, Checked, Stop, Spare1, ZDR from FA_ProList "
                                      "where DJBH='FA00006'")),
              u8("国庆方案:001:0:0:0:系统管理员"));
    EXPECT_FALSE(enabled(s.form, u"RzMenuButton1"));
    EXPECT_TRUE(kv::widgetByName<kv::DataGrid>(s.form, u"DBGridEh1")->isEnabled());
}

TEST(SchemeBill, CancellingANewBillGivesItsNumberBackAndAnEditsNot)
{
    SchemeSession s;
    clickCaption(s.form, u8("新增"));
    EXPECT_EQ(s.header("DJBH"), QStringLiteral("FA00006"));
    s.client.dialogs().answer(kv::mrYes, u8("当前所有单据的未保存信息都将被取消"));
    clickCaption(s.form, u8("取消"));
    // GetInNumber is the call that hands a number back. One cancelled new bill means one call, and
    // the next new bill draws FA00006 again.
    EXPECT_EQ(sentTexts(s.client.server(), QStringLiteral("GetInNumber")).size(), 1);
    clickCaption(s.form, u8("新增"));
    EXPECT_EQ(s.header("DJBH"), QStringLiteral("FA00006"));
    s.client.dialogs().answer(kv::mrYes, u8("当前所有单据的未保存信息都将被取消"));
    clickCaption(s.form, u8("取消"));

    s.select(QStringLiteral("FA00001"));
    clickCaption(s.form, u8("修改"));
    s.client.dialogs().answer(kv::mrYes, u8("当前所有单据的未保存信息都将被取消"));
    clickCaption(s.form, u8("取消"));
    // Still two calls, one for each cancelled new bill. Cancelling the edit of FA00001 must add
    // none, as that number belongs to a stored bill.
    EXPECT_EQ(sentTexts(s.client.server(), QStringLiteral("GetInNumber")).size(), 2);
    EXPECT_EQ(s.header("DJBH"), QStringLiteral("FA00001"));
}

// A new bill whose header the server refused is still new: its cancel gives the number back.
TEST(SchemeBill, CancellingANewBillAfterARefusedSaveGivesItsNumberBack)
{
    // RAISE(ABORT) makes the insert of this one header fail, while other bills could still be
    // inserted.
    SchemeSession s({QStringLiteral("CREATE TRIGGER refuse_bill BEFORE INSERT ON FA_ProList WHEN new.DJBH = 'FA00006' "
                                    "BEGIN SELECT RAISE(ABORT, 'refused'); END")});
    clickCaption(s.form, u8("新增"));
    ASSERT_EQ(s.header("DJBH"), QStringLiteral("FA00006"));
    type(s.form, u"edtProDescr", u8("国庆方案"));
    // Whatever messages the failed save brings up are answered with OK; their wording is not what
    // is tested here.
    s.client.dialogs().allowMessages(kv::mrOk);
    clickCaption(s.form, u8("保存"));
    // Stops the test if the header was stored after all, since the cancel below would then be that
    // of a saved bill.
    ASSERT_EQ(s.server(QStringLiteral("select count(*) from FA_ProList where DJBH='FA00006'")), QStringLiteral("0"));
    s.client.dialogs().answer(kv::mrYes, u8("当前所有单据的未保存信息都将被取消"));
    clickCaption(s.form, u8("取消"));
    // The calls are searched for the number itself, so the test shows which number was given back
    // and not just that a call was made.
    const QStringList given = kvtest::joinedCalls(s.client.server(), QStringLiteral("GetInNumber"));
    EXPECT_TRUE(given.join(u'\n').contains(QStringLiteral("FA00006"))) << given.join(u'\n').toStdString();
}

TEST(SchemeBill, TheStateButtonsFollowTheFlagsAndNullCountsAsClear)
{
    // The expected enabled state of the check, re-check and stop buttons for one stored bill.
    struct Case {
        const char* number;
        bool check;
        bool recheck;
        bool stop;
    };
    const Case cases[] = {
        {"FA00005", true, false, true},  // flags never written
        {"FA00001", true, false, true},  // saved
        {"FA00002", false, true, false}, // checked
        {"FA00003", false, false, false} // checked and re-checked
    };
    SchemeSession s;
    // One form walks through all four bills, so the buttons must also change correctly from one
    // row to the next, not only on opening. A failing row is named by SCOPED_TRACE.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        s.select(QString::fromLatin1(c.number));
        EXPECT_EQ(enabled(s.form, u"btnCheck"), c.check);
        EXPECT_EQ(enabled(s.form, u"btnSecond"), c.recheck);
        EXPECT_EQ(enabled(s.form, u"btnStop"), c.stop);
    }
}

TEST(SchemeBill, MovingToABillShowsItsLinesAndEachLinesReward)
{
    SchemeSession s;
    s.select(QStringLiteral("FA00001"));
    auto* lines = kv::widgetByName<kv::DataGrid>(s.form, u"cxGrid1");
    // An assert, because the cell read below needs a first row.
    ASSERT_EQ(lines->rowCount(), 3);
    // The column is looked up by its field, so moving columns in the grid does not break the test.
    EXPECT_EQ(lines->cellText(0, lines->columnOfField(QStringLiteral("ExpressionName"))), u8("积分满百送积分"));
    auto* pages = kv::widgetByName<QStackedWidget>(s.form, u"RzPageControl1");
    // Choosing a line turns the pages to that line's kind of reward and loads its data; the
    // current page is recognised by its object name.
    clickRow(s.form, u"cxGrid1", QStringLiteral("MXXH"), QStringLiteral("1"));
    EXPECT_EQ(pages->currentWidget()->objectName(), u8("送积分"));
    // 12.5 has an exact binary form, so comparing for equality is sound here.
    EXPECT_EQ(dataSet(s.form, "CDS_Point")->fieldByName(u"Points").asFloat(), 12.5);
    clickRow(s.form, u"cxGrid1", QStringLiteral("MXXH"), QStringLiteral("2"));
    EXPECT_EQ(pages->currentWidget()->objectName(), u8("送礼品"));
    EXPECT_EQ(dataSet(s.form, "CDS_Gifts")->recordCount(), 2);
    clickRow(s.form, u"cxGrid1", QStringLiteral("MXXH"), QStringLiteral("3"));
    EXPECT_EQ(pages->currentWidget()->objectName(), u8("送现金"));
    // The key is FA00001 followed by line number 3.
    EXPECT_EQ(dataSet(s.form, "CDS_Cash")->fieldByName(u"ExpressionID").asString(), QStringLiteral("FA000013"));
}

TEST(SchemeBill, TheCheckWritesFlagPersonAndDate)
{
    SchemeSession s;
    s.select(QStringLiteral("FA00001"));
    s.client.dialogs().answer(kv::mrYes, Checking);
    clickCaption(s.form, u8("审核"));
    const QString flags = s.flags(QStringLiteral("FA00001"));
    // Expects flag, person, date, Spare1 and Stop. ISODate writes the day as yyyy-MM-dd, so
    // CheckTime must hold a date without a time of day.
    EXPECT_EQ(flags, u8("1:系统管理员:") + QDate::currentDate().toString(Qt::ISODate) + QStringLiteral(":0:0"))
        << flags.toStdString();
    // The buttons switch at once, with no refresh or new selection in between.
    EXPECT_FALSE(enabled(s.form, u"btnCheck"));
    EXPECT_TRUE(enabled(s.form, u"btnSecond"));
    EXPECT_FALSE(enabled(s.form, u"btnStop"));
}

TEST(SchemeBill, TheStandardExportWritesTheLinesUnderTheBillsHeaderLines)
{
    SchemeSession s;
    s.select(QStringLiteral("FA00001"));
    clickCaption(s.form, u8("修改"));
    // The folder is deleted with its contents when the test ends, so the exported file is not left
    // behind.
    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("lines.xls"));
    s.client.dialogs().answerFile(path);
    chooseMenuItem(s.form, u8("单据导出"), u8("标准格式"));
    // The sheet is named after the form's caption. The reader takes the first line as column
    // names, which is why the title is found in column(0).name and not among the rows.
    const kv::RecordSet sheet = kv::readSheetTable(path, u8("促销方案制成单"));
    ASSERT_GT(sheet.rowCount(), 3);
    EXPECT_EQ(sheet.column(0).name, u8("促销方案制成单"));
    // The cells are gathered into one list, so the test asks whether a text is present and not
    // where it stands.
    QStringList cells;
    for (int r = 0; r < sheet.rowCount(); ++r)
        for (int c = 0; c < sheet.columnCount(); ++c)
            cells << sheet.textAt(r, c);
    for (const char* text : {"单据编号:FA00001", "E001", "E002", "E003", "积分满百送积分", "制单人:系统管理员"})
        EXPECT_TRUE(cells.contains(u8(text))) << text;
    // Ends the edit begun before the export; the cancel asks for confirmation.
    s.client.dialogs().answer(kv::mrYes);
    clickCaption(s.form, u8("取消"));
}

// What another client did meanwhile: the server's flag refuses the check, the edit and the delete.
TEST(SchemeBill, ABillCheckedElsewhereIsNeitherCheckedAgainNorEditedNorDeleted)
{
    SchemeSession s;
    s.select(QStringLiteral("FA00001"));
    // Written straight to the server, so the form still shows the bill as unchecked and leaves its
    // buttons enabled. The refusals below can therefore only come from asking the server.
    s.server(QStringLiteral("update FA_ProList set Checked='1', CheckR='其他' where DJBH='FA00001'"));
    // The check asks first and is refused second, so its two answers stand in that order. The edit
    // and the delete are refused without a question before.
    s.client.dialogs().answer(kv::mrYes, Checking);
    s.client.dialogs().answer(kv::mrOk, AlreadyChecked);
    clickCaption(s.form, u8("审核"));
    s.client.dialogs().answer(kv::mrOk, AlreadyChecked);
    clickCaption(s.form, u8("修改"));
    // An enabled btnNew shows that the refused edit left the form browsing.
    EXPECT_TRUE(enabled(s.form, u"btnNew"));
    s.client.dialogs().answer(kv::mrOk, AlreadyChecked);
    clickCaption(s.form, u8("删除"));
    EXPECT_EQ(s.server(QStringLiteral("select CheckR from FA_ProList where DJBH='FA00001'")), u8("其他"));
    // Nothing was sent for saving, so the other person's check could not be overwritten.
    EXPECT_TRUE(sentTexts(s.client.server(), QStringLiteral("SaveADOData")).isEmpty());
}

// The server refusing the check: the row shows what the server holds and the failure is said.
TEST(SchemeBill, ARefusedCheckNeverShowsChecked)
{
    // Only an update that would set Checked to '1' on FA00001 is refused.
    SchemeSession s({QStringLiteral(
        "CREATE TRIGGER refuse_check BEFORE UPDATE ON FA_ProList WHEN new.DJBH = 'FA00001' AND new.Checked = '1' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END;")});
    s.select(QStringLiteral("FA00001"));
    s.client.dialogs().answer(kv::mrYes, Checking);
    s.client.dialogs().answer(kv::mrOk, u8("单据数据保存失败！"));
    clickCaption(s.form, u8("审核"));
    EXPECT_EQ(s.header("Checked"), QStringLiteral("0"));
    EXPECT_TRUE(s.header("CheckR").isEmpty());
    // The refused values are dropped, not kept as changes, so a later save cannot send them again.
    EXPECT_FALSE(dataSet(s.form, "CDS_main")->pendingChanges());
    EXPECT_TRUE(enabled(s.form, u"btnCheck"));
    EXPECT_EQ(s.flags(QStringLiteral("FA00001")), QStringLiteral("0:-:-:0:0"));
}

TEST(SchemeBill, DeleteRemovesRewardsLinesAndHeaderInOneText)
{
    SchemeSession s;
    s.select(QStringLiteral("FA00001"));
    s.client.dialogs().answer(kv::mrYes);
    clickCaption(s.form, u8("删除"));
    // One call means that the rewards, the lines and the header travel as a single text.
    const QStringList sent = sentTexts(s.client.server(), QStringLiteral("UpDateTableSTR"));
    ASSERT_EQ(sent.size(), 1);
    // The logged argument is quoted and its line breaks appear as a backslash and an n, hence the
    // doubled backslash. The closing quote right after the header's statement shows that it comes
    // last.
    EXPECT_TRUE(sent.last().contains(QStringLiteral(
        "Delete from FA_ProListMX  Where djbh ='FA00001'\\nDelete from FA_ProList  Where djbh ='FA00001'\"")))
        << sent.last().toStdString();
    // The rewards are deleted first, before the lines that carry their ExpressionID.
    EXPECT_TRUE(sent.last().startsWith(QStringLiteral("\"Delete from FA_ExpressionCash Where 1=1 and ExpressionID In")))
        << sent.last().toStdString();
    // The line table has an ExpressionID too, so the same count serves all four tables.
    for (const char* table : {"FA_ExpressionPoint", "FA_ExpressionGifts", "FA_ExpressionCash", "FA_ProListMX"})
        EXPECT_EQ(
            s.server(
                QStringLiteral("select count(*) from %1 where ExpressionID like 'FA00001%'").arg(QLatin1String(table))),
            QStringLiteral("0"))
            << table;
    EXPECT_EQ(s.server(QStringLiteral("select count(*) from FA_ProList where DJBH='FA00001'")), QStringLiteral("0"));
    // The deleted row also leaves the list, which goes from five bills to four.
    EXPECT_EQ(kv::widgetByName<kv::DataGrid>(s.form, u"DBGridEh1")->rowCount(), 4);
}

TEST(SchemeBill, TheRightsRowsDecideTheButtons)
{
    // This operator has just three rights. New, check and save show; edit, re-check and stop are
    // hidden; refresh and close stay visible.
    kvtest::ClientSession client(
        shopOperator({QStringLiteral("009-002-002"), QStringLiteral("009-002-006"), QStringLiteral("009-002-001")}));
    client.loadModule(QStringLiteral("PromotionModule"));
    kv::Form* form = client.openForm(QStringLiteral("TFA_ProListFrm"));
    EXPECT_TRUE(visible(form, u"btnNew"));
    EXPECT_TRUE(visible(form, u"btnCheck"));
    EXPECT_TRUE(visible(form, u"btnSave"));
    EXPECT_FALSE(visible(form, u"btnEdit"));
    EXPECT_FALSE(visible(form, u"btnSecond"));
    EXPECT_FALSE(visible(form, u"btnStop"));
    EXPECT_TRUE(visible(form, u"btnRefresh"));
    EXPECT_TRUE(visible(form, u"btnClose"));
    form->close();
    // Carries out pending deleteLater calls now. No event loop runs before the test returns, so a
    // form deleted that way would otherwise still be waiting when client is destroyed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

namespace {

// A second press while the first one's calls run does nothing: one save, one check.
TEST(SchemeBill, ASecondPressWhileTheCallRunsDoesNothing)
{
    SchemeSession s;
    clickCaption(s.form, u8("新增"));
    type(s.form, u"edtProDescr", u8("双击保存"));
    // The second lambda presses the button again while the first press is still waiting for its
    // calls. If that press started a save of its own, more than seven SaveADOData calls would be
    // counted.
    ASSERT_TRUE(kvtest::moveWhileWaiting(
        2, [&] { kv::clickButton(s.form, u"btnSave"); }, [&] { kv::clickButton(s.form, u"btnSave"); }));
    // The header, the lines and the five reward sets, once each.
    EXPECT_EQ(sentTexts(s.client.server(), QStringLiteral("SaveADOData")).size(), 7);

    s.select(QStringLiteral("FA00001"));
    s.client.dialogs().answer(kv::mrYes, Checking);
    ASSERT_TRUE(kvtest::moveWhileWaiting(
        2, [&] { kv::clickButton(s.form, u"btnCheck"); }, [&] { kv::clickButton(s.form, u"btnCheck"); }));
    EXPECT_EQ(sentTexts(s.client.server(), QStringLiteral("CheckOperationState")).size(), 1);
    // section 0 to 1 keeps the flag and the person and leaves out the date and the other flags.
    EXPECT_EQ(s.flags(QStringLiteral("FA00001")).section(QLatin1Char(':'), 0, 1), u8("1:系统管理员"));
}

} // namespace
