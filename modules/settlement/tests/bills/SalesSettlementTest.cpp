/*
 * Drives the sales settlement window with clicks and keystrokes against a test server and compares
 * the window, its messages, the logged calls and the database with the expected result. A test
 * creates a SalesSession, which opens the window and adds steps such as picking source documents.
 * Answers to dialogs are queued before the click that raises them, because that click returns
 * after the dialog has closed. The figures rest on the starting data, in which QSJS00001 has 1000
 * open. Other workstations are played by statements run directly on the server, which the window
 * does not see until it reads again.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include "kv/data/DataSet.h"
#include "kv/report/Report.h"
#include "kv/rtl/Form.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/MoveWhileWaiting.h"
#include "kv/testsupport/PdfText.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DataGrid.h"

#include "../SettlementTestText_p.h"
#include "SettlementForm.h"

namespace {

using namespace kvtest::FormSteps;

// Opens the settlement window through SettlementForm, whose form, client, header, select, server
// and update the steps and tests below build on.
struct SalesSession : SettlementForm {
    // The default logs in with the administrator's rights; the rights test passes an operator with
    // a short list of rights items instead.
    explicit SalesSession(const kvtest::ClientSessionOptions& options = adminSession())
        : SettlementForm(options, QStringLiteral("TOperationBalance"))
    {
    }
    // The source picker: searched, the documents ticked by a double click each, OK.
    void pick(const QStringList& documents, int listed = -1)
    {
        // The handler is registered first because the click at the end of pick opens the picker
        // and does not come back until the handler has closed it.
        client.dialogs().onModal(QStringLiteral("TfrmSelDetail"), [documents, listed](QWidget* picker) {
            clickCaption(picker, u8("检索"));
            auto* grid = kv::widgetByName<kv::DataGrid>(picker, u"grd1");
            // The default of -1 skips the count, while 0 would demand an empty list. The rows are
            // counted after the search and before the first tick.
            if (listed >= 0) {
                EXPECT_EQ(grid->rowCount(), listed);
            }
            for (const QString& document : documents)
                doubleClickRow(picker, u"grd1", QStringLiteral("DJBH"), document);
            // OK closes the picker and hands the ticked documents to the bill. With an empty
            // document list the picker would refuse and stay open.
            clickCaption(picker, u8("确定"));
        });
        clickCaption(form, u8("选择单据明细"));
    }
    // A new bill of the agent A01 with its documents picked.
    void newAgentBill(const QStringList& documents)
    {
        // The order matters: a new bill starts with the placeholder party, and the picker is
        // refused until a real party code has been typed.
        clickCaption(form, u8("新增"));
        typeParty(QStringLiteral("A01"));
        pick(documents);
    }
    // On a bill that already has lines, typing a code here also deletes those lines.
    void typeParty(const QString& code) { typeCode(form, u"RZ12", code); }
    void typeAmount(QStringView edit, const QString& amount)
    {
        typeKeys(form, edit, amount);
        // Tab leaves the edit, so the typed text reaches its field and the dependent amounts are
        // recomputed before the caller reads them.
        pressKeyIn(form, edit, Qt::Key_Tab);
    }
    void typeLine(const QString& document, const QString& amount)
    {
        kv::DataGrid* lines = grid(u"DBGridEh2");
        // The row is found by the source document's number in YWDH, so the step does not depend on
        // the order in which the lines were picked. EXEJE is the amount this bill settles of that
        // document.
        typeInGrid(lines, rowOf(lines, QStringLiteral("YWDH"), document), QStringLiteral("EXEJE"), amount);
    }
    // Counts the lines held by the window, unsaved ones included, and not those on the server.
    int lineCount() const { return dataSet(form, "CDS_Delta")->recordCount(); }
    // Reads the open amount of a source document from the server's view. It moves when a bill is
    // settled or reversed, not when one is saved, and comes back as text, for example "1000".
    QString open(const char* document)
    {
        return server(
            QStringLiteral("select WEXEJE from vw_routePeihuo_nofinish where DJBH='%1'").arg(QLatin1String(document)));
    }
    QStringList sentSettlements()
    {
        // The settlement procedure travels through the same server method as the ordinary reads,
        // so the calls are told apart by the procedure's name in the text. The quotes around a
        // logged text are removed for the comparison.
        QStringList sent;
        for (const QString& text : sentTexts(client.server(), QStringLiteral("GetDataFromSrvRdt")))
            if (text.contains(QLatin1String("ST_BILLJIESUAN")))
                sent << unquoted(text);
        return sent;
    }
};

TEST(SalesSettlement, ANewBillStartsWithThePlaceholderPartyAndAgentKind)
{
    // A new bill is checked before anything is typed, then its kind is switched to shop and back
    // to agent.
    SalesSession s;
    EXPECT_EQ(s.form->caption(), u8("销售结算单"));
    // The mask isolates the maximized bit, so other window state flags do not disturb the
    // comparison.
    EXPECT_EQ(s.form->windowState() & Qt::WindowMaximized, Qt::WindowMaximized);
    clickCaption(s.form, u8("新增"));
    // The list starts with JS00001 to JS00004, so the next number is JS00005. It is already there
    // before the first save.
    EXPECT_EQ(s.header("DJBH"), QStringLiteral("JS00005"));
    EXPECT_EQ(s.header("DM1"), QStringLiteral("999"));
    // Kind 0 is the agent and kind 1 the shop, as the choice below shows.
    EXPECT_EQ(s.header("JSLX"), QStringLiteral("0"));
    EXPECT_EQ(s.header("ZDR"), u8("系统管理员"));
    // Both flags have to hold a written "0", as an empty field would not match.
    for (const char* flag : {"Checked", "JiZhang"})
        EXPECT_EQ(s.header(flag), QStringLiteral("0")) << flag;
    EXPECT_TRUE(enabled(s.form, u"btnSave"));
    EXPECT_FALSE(enabled(s.form, u"btnNew"));
    // The bill list is locked while the new bill is unsaved, so the operator cannot move to
    // another bill; a successful save unlocks it.
    EXPECT_FALSE(s.grid(u"DBGridEh1")->isEnabled());
    // The party label follows the kind.
    chooseItem(s.form, u"cbJSLX", u8("商店"));
    EXPECT_EQ(s.header("JSLX"), QStringLiteral("1"));
    EXPECT_EQ(kv::widgetByName<QLabel>(s.form, u"lblParty")->text(), u8("商    店"));
    // A placeholder party picks nothing.
    s.client.dialogs().answer(kv::mrOk, u8("请选择商店！"));
    // No handler for the picker is registered here: the refusal has to come before the picker
    // opens.
    clickCaption(s.form, u8("选择单据明细"));
    EXPECT_EQ(s.client.dialogs().lastText(), u8("请选择商店！"));
    // Going back to the agent shows that the refusal's wording follows the current kind and not
    // the kind the bill started with.
    chooseItem(s.form, u"cbJSLX", u8("代理商"));
    s.client.dialogs().answer(kv::mrOk, u8("请选择代理商！"));
    clickCaption(s.form, u8("选择单据明细"));
    EXPECT_EQ(s.client.dialogs().lastText(), u8("请选择代理商！"));
}

// Each toolbar button shows only with its rights item; 关闭 needs none.
TEST(SalesSettlement, RightsHideTheButtonsTheOperatorDoesNotHold)
{
    // Three rights items are granted and four buttons are expected, the fourth being the close
    // button.
    SalesSession s(
        shopOperator({QStringLiteral("012-002-002"), QStringLiteral("012-002-007"), QStringLiteral("012-002-013")}));
    for (const char* shown : {"btnNew", "btnSettle", "btnRefresh", "btnClose"})
        EXPECT_TRUE(visible(s.form, QString::fromLatin1(shown))) << shown;
    for (const char* hidden : {"btnSave", "btnEdit", "btnCancel", "btnDelete", "btnCheck", "btnReverse", "btnLocate",
                               "btnFind", "btnPrint", "btnPreview"})
        EXPECT_FALSE(visible(s.form, QString::fromLatin1(hidden))) << hidden;
}

// The save's refusals in their order, each leaving the bill in edit and sending nothing.
TEST(SalesSettlement, TheSaveRefusesInItsOrder)
{
    SalesSession s;
    // The two documents have opposite signs, 1000 and -150, and their lines start with a settled
    // amount of 0. The checks on sign and on zero lines below depend on both facts.
    s.newAgentBill({QStringLiteral("QSJS00001"), QStringLiteral("QRJS00001")});
    ASSERT_EQ(s.lineCount(), 2);
    // Queues the answer, presses save and proves three things: the expected message came, the
    // header is still in edit, and no save call has left the client.
    const auto refused = [&s](const char* text, kv::ModalResult answer = kv::mrOk) {
        s.client.dialogs().answer(answer, u8(text));
        clickCaption(s.form, u8("保存"));
        // Comparing the beginning lets a caller pass just the opening words of a longer message.
        EXPECT_TRUE(s.client.dialogs().lastText().startsWith(u8(text))) << text;
        EXPECT_TRUE(dataSet(s.form, "CDS_main")->isEditing()) << text;
        EXPECT_TRUE(sentTexts(s.client.server(), QStringLiteral("SaveADOData")).isEmpty()) << text;
    };
    // More than is open.
    s.typeLine(QStringLiteral("QSJS00001"), QStringLiteral("1200"));

    // 1200 is more than the 1000 open on QSJS00001.
    refused("当前明细的结算金额不允许超过待结算金额！");
    // Mixed signs asked, No stops.
    s.typeLine(QStringLiteral("QSJS00001"), QStringLiteral("-100"));
    // -100 is not above the 1000 open, so the first check lets it through and the differing sign
    // is what raises the question.
    refused("发现明细待结算金额和本单结算金额符号不一致，确定进行结算？", kv::mrNo);
    // With No as the default button, pressing Enter on the question declines it.
    EXPECT_EQ(s.client.dialogs().shown().last().defaultButton, kv::mrNo);
    // A line of 0 is deleted on Yes only.
    s.typeLine(QStringLiteral("QSJS00001"), QStringLiteral("500"));
    // 500 is a valid amount for QSJS00001; the line of QRJS00001, still at 0, is what the question
    // is about.
    refused("明细存在未结算单据", kv::mrNo);
    EXPECT_EQ(s.lineCount(), 2);
    // One press of save raises two dialogs here, so two answers are queued in the order in which
    // they appear: the zero line is deleted, then the header total is compared with the remaining
    // 500.
    s.client.dialogs().answer(kv::mrYes, u8("明细存在未结算单据"));
    s.client.dialogs().answer(kv::mrOk, u8("主表应收金额和明细结算金额汇总不等，请检查！"));
    clickCaption(s.form, u8("保存"));
    // The zero line stays deleted although the same save was refused afterwards.
    EXPECT_EQ(s.lineCount(), 1);
    EXPECT_EQ(s.client.dialogs().lastText(), u8("主表应收金额和明细结算金额汇总不等，请检查！"));
    // ACTUALAMT follows SHOULDAMT and PREAMT, PREAMT follows ACTUALAMT.
    s.typeAmount(u"edtSHOULDAMT", QStringLiteral("500"));
    // 500 due plus nothing in advance gives 500.
    EXPECT_EQ(s.header("ACTUALAMT"), QStringLiteral("500"));
    s.typeAmount(u"edtACTUALAMT", QStringLiteral("700"));
    // 700 received less 500 due leaves 200 in advance.
    EXPECT_EQ(s.header("PREAMT"), QStringLiteral("200"));
    // The header's 500 now equals the sum of the lines, so this save goes through.
    clickCaption(s.form, u8("保存"));
    // The server helper joins the columns of a row with colons. Checked and JiZhang are 0 because
    // saving neither checks nor settles a bill.
    EXPECT_EQ(s.server(QStringLiteral("select DM1, JSLX, SHOULDAMT, PREAMT, ACTUALAMT, Checked, JiZhang, Stop, Payment "
                                      "from YewuJiesuanList where DJBH='JS00005'")),
              QStringLiteral("A01:0:500:200:700:0:0:0:0"));
    // A single row proves that the deleted zero line was not stored. It records 1000 in all, 0
    // settled before, 1000 still open and 500 settled by this bill.
    EXPECT_EQ(s.server(QStringLiteral("select YWDH, JE, HAVEJE, NHAVEJE, EXEJE from YewuJiesuanListMX "
                                      "where DJBH='JS00005'")),
              QStringLiteral("QSJS00001:1000:0:1000:500"));
    EXPECT_TRUE(s.grid(u"DBGridEh1")->isEnabled());
}

// Breaks the save's conditions from the last one to the first: the amounts, then the party, then
// the channel. Earlier mistakes are left in place, so each new message also proves that its check
// runs before the ones already seen.
TEST(SalesSettlement, ChannelAndPartyAreNeededAndBothAmountsMayNotBeZero)
{
    SalesSession s;
    clickCaption(s.form, u8("新增"));
    s.client.dialogs().answer(kv::mrOk, u8("预收金额和应收金额不可同时为0！"));
    clickCaption(s.form, u8("保存"));
    EXPECT_EQ(s.client.dialogs().lastText(), u8("预收金额和应收金额不可同时为0！"));
    // Written straight into the data set, past the window's edits. The amounts are still missing,
    // yet the party is now reported first.
    dataSet(s.form, "CDS_main")->fieldByName("DM1").setString(QString());
    s.client.dialogs().answer(kv::mrOk, u8("客户不允许为空，请选择客户！"));
    clickCaption(s.form, u8("保存"));
    EXPECT_EQ(s.client.dialogs().lastText(), u8("客户不允许为空，请选择客户！"));
    // The party is still empty as well, so this message shows that the channel is checked before
    // it.
    dataSet(s.form, "CDS_main")->fieldByName("QDDM").setString(QString());
    s.client.dialogs().answer(kv::mrOk, u8("渠道不允许为空，请选择渠道！"));
    clickCaption(s.form, u8("保存"));
    EXPECT_EQ(s.client.dialogs().lastText(), u8("渠道不允许为空，请选择渠道！"));
    EXPECT_TRUE(sentTexts(s.client.server(), QStringLiteral("SaveADOData")).isEmpty());
    // The placeholder party passes with an amount in advance.
    dataSet(s.form, "CDS_main")->fieldByName("QDDM").setString(QStringLiteral("01"));
    // The channel and the placeholder party are both put back, which leaves the amounts as the one
    // condition still to meet.
    dataSet(s.form, "CDS_main")->fieldByName("DM1").setString(QStringLiteral("999"));
    s.typeAmount(u"edtPREAMT", QStringLiteral("300"));
    clickCaption(s.form, u8("保存"));
    // With nothing due, the 300 in advance is also the amount received, and the bill is saved
    // without a single line.
    EXPECT_EQ(s.server(QStringLiteral("select DM1, PREAMT, ACTUALAMT from YewuJiesuanList where DJBH='JS00005'")),
              QStringLiteral("999:300:300"));
}

// Texts that are no date or no amount are refused before anything is sent.
TEST(SalesSettlement, ADateOrAmountThatIsNoneSendsNothing)
{
    SalesSession s;
    clickCaption(s.form, u8("新增"));
    s.typeParty(QStringLiteral("A01"));
    // The text has the shape of a date, but February has no 30th day.
    s.client.dialogs().onModal(QStringLiteral("TfrmSelDetail"), [&s](QWidget* picker) {
        typeKeys(picker, u"dtBegin", QStringLiteral("2026-02-30"));
        // The wording is left open here; the check below asks only that some message appeared.
        s.client.dialogs().allowMessages(kv::mrOk);
        clickCaption(picker, u8("检索"));
        EXPECT_FALSE(s.client.dialogs().texts().isEmpty());
        // Cancel is needed because the refused search leaves the picker open, and the click that
        // opened it is still waiting.
        clickCaption(picker, u8("取消"));
    });
    clickCaption(s.form, u8("选择单据明细"));
    // The picker's search reads a view with "nofinish" in its name, so a text containing it would
    // mean that the search was sent despite the bad date.
    for (const QString& text : sentTexts(s.client.server(), QStringLiteral("GetDataFromSrvRdt")))
        EXPECT_FALSE(text.contains(QLatin1String("nofinish"))) << text.toStdString();
    // A sign alone is no amount: the amount stays empty and the save refuses it as none.
    s.typeAmount(u"edtPREAMT", QStringLiteral("-"));
    // The field has to be null and not 0; the save then treats the missing amount like a zero.
    EXPECT_TRUE(dataSet(s.form, "CDS_main")->fieldByName("PREAMT").isNull());
    s.client.dialogs().answer(kv::mrOk, u8("预收金额和应收金额不可同时为0！"));
    clickCaption(s.form, u8("保存"));
    EXPECT_TRUE(sentTexts(s.client.server(), QStringLiteral("SaveADOData")).isEmpty());
}

TEST(SalesSettlement, PickingAddsADocumentOnceAndAnotherPartyNeedsTheLinesGone)
{
    SalesSession s;
    // Picks one document first, so that the second visit to the picker meets a line that already
    // exists.
    s.newAgentBill({QStringLiteral("QSJS00001")});
    EXPECT_EQ(s.lineCount(), 1);
    // Listed again, ticked again: not added again.
    s.pick({QStringLiteral("QSJS00001"), QStringLiteral("QSJS00002")}, 3);
    // Two documents were ticked, but QSJS00001 was already in the bill, so one line is added: 1 +
    // 1 = 2. All three documents stay listed in the picker, the one already used included.
    EXPECT_EQ(s.lineCount(), 2);
    // The picker button refuses while lines exist.
    s.client.dialogs().answer(kv::mrOk, u8("请先删除明细数据！"));
    // The edit's button and its text take different ways: the button refuses while lines exist,
    // while a typed code is accepted and clears them.
    clickEditButton(s.form, u"RZ12");
    EXPECT_EQ(s.client.dialogs().lastText(), u8("请先删除明细数据！"));
    // A typed code deletes every line.
    s.typeParty(QStringLiteral("S01"));
    EXPECT_EQ(s.header("DM1"), QStringLiteral("S01"));
    EXPECT_EQ(s.lineCount(), 0);
    // Nothing ticked keeps the picker open.
    s.client.dialogs().onModal(QStringLiteral("TfrmSelDetail"), [&s](QWidget* picker) {
        s.client.dialogs().answer(kv::mrOk, u8("请选择待结算单据！"));
        // OK without a tick shows the message and keeps the picker open, so the handler still has
        // to cancel it.
        clickCaption(picker, u8("确定"));
        EXPECT_EQ(s.client.dialogs().lastText(), u8("请选择待结算单据！"));
        clickCaption(picker, u8("取消"));
    });
    clickCaption(s.form, u8("选择单据明细"));
    EXPECT_EQ(s.lineCount(), 0);
}

// The source picker shows a document's decimals whatever the first document holds: the view's amount
// is typed by its declared column, not by its first row (1000 here).
TEST(SalesSettlement, ThePickerKeepsTheDecimalsOfEveryDocument)
{
    SalesSession s;
    // This document has to exist before the picker searches. Its 356.40 would lose its decimals in
    // a column typed as a whole number.
    ASSERT_TRUE(s.update(QStringLiteral(
        "insert into RoutePeihuoList (DJBH, DJRQ, QDDM, DM2, DM1, SL, JE, ZDR, ZDRQ, Checked, Send, Acception, Stop) "
        "values ('QSJS00009', CONVERT(varchar(10), DATEADD(day, -2, GETDATE()), 120), '0102', 'CK01', 'CK03', 4, "
        "356.40, 'ADMIN', GETDATE(), '1', '0', '0', '0')")));
    ASSERT_TRUE(s.update(QStringLiteral("update RoutePeihuoList set Send = '1', Acception = '1', AccTime = DJRQ "
                                        "where DJBH = 'QSJS00009'")));
    clickCaption(s.form, u8("新增"));
    s.typeParty(QStringLiteral("A01"));
    // Set at the end of the handler: if the picker did not open, none of the checks inside would
    // run and the test would pass without having tested anything.
    bool shown = false;
    s.client.dialogs().onModal(QStringLiteral("TfrmSelDetail"), [&shown](QWidget* picker) {
        clickCaption(picker, u8("检索"));
        auto* grid = kv::widgetByName<kv::DataGrid>(picker, u"grd1");
        kv::DataSet* rows = dataSet(picker, "cds");
        // The column type is checked as well as the values, because the type decides whether later
        // rows can hold decimals.
        EXPECT_EQ(rows->fieldByName(u"je").type(), kv::FieldType::Decimal);
        EXPECT_EQ(rows->fieldByName(u"WEXEJE").type(), kv::FieldType::Decimal);
        const int row = rowOf(grid, QStringLiteral("DJBH"), QStringLiteral("QSJS00009"));
        // The row must have been found before its cells are read.
        ASSERT_GE(row, 0);
        // Compared as a number, so "356.4" and "356.40" both pass; the footer below is compared as
        // text and has to show two decimals.
        EXPECT_EQ(grid->cellText(row, grid->columnOfField(QStringLiteral("je"))).toDouble(), 356.4);
        EXPECT_EQ(grid->cellText(row, grid->columnOfField(QStringLiteral("WEXEJE"))).toDouble(), 356.4);
        // The total of the amounts: QSJS00001 1000, QSJS00002 600, QRJS00001 -150 and 356.40.
        EXPECT_EQ(grid->footerText(grid->columnOfField(QStringLiteral("je"))), QStringLiteral("1806.40"));
        shown = true;
        clickCaption(picker, u8("取消"));
    });
    clickCaption(s.form, u8("选择单据明细"));
    EXPECT_TRUE(shown);
}

TEST(SalesSettlement, SettlingTakesTheOpenAmountAndReversingGivesItBack)
{
    SalesSession s;
    // The saved bill is not checked.
    s.select(QStringLiteral("JS00003"));
    // JS00003 is saved but not checked, so it can be checked and not settled.
    EXPECT_FALSE(enabled(s.form, u"btnSettle"));
    EXPECT_TRUE(enabled(s.form, u"btnCheck"));

    s.select(QStringLiteral("JS00004"));
    EXPECT_TRUE(enabled(s.form, u"btnSettle"));
    EXPECT_FALSE(enabled(s.form, u"btnReverse"));
    // JS00003 and JS00004 both hold lines on this document, yet the full 1000 is open, because
    // neither has been settled.
    EXPECT_EQ(s.open("QSJS00001"), QStringLiteral("1000"));
    s.client.dialogs().answer(kv::mrOk, u8("恭喜，操作成功！"));
    clickCaption(s.form, u8("结算"));
    // Exactly one call is expected. The 1 after the table name settles; the reversal passes 0 in
    // that place. The operator's name follows it.
    EXPECT_EQ(s.sentSettlements(),
              QStringList{u8("Exec  ST_BILLJIESUAN  'JS00004','YEWUJIESUANLIST',1,'系统管理员','0'")});
    EXPECT_EQ(s.client.dialogs().lastText(), u8("恭喜，操作成功！"));
    // The list is read again after the settlement and has to stand on the same bill, not on the
    // first one.
    EXPECT_EQ(s.header("DJBH"), QStringLiteral("JS00004"));
    EXPECT_EQ(s.header("JiZhang"), QStringLiteral("1"));
    EXPECT_EQ(s.header("JiZhangR"), u8("系统管理员"));
    EXPECT_TRUE(enabled(s.form, u"btnReverse"));
    EXPECT_FALSE(enabled(s.form, u"btnSettle"));
    // JS00004 settles 400, so 1000 falls to 600.
    EXPECT_EQ(s.open("QSJS00001"), QStringLiteral("600"));

    s.client.dialogs().answer(kv::mrOk, u8("恭喜，操作成功！"));
    clickCaption(s.form, u8("反结算"));
    EXPECT_EQ(s.header("JiZhang"), QStringLiteral("0"));
    // The reversal returns the 400 and the document is open in full again.
    EXPECT_EQ(s.open("QSJS00001"), QStringLiteral("1000"));
}

// The list read again after a settlement finds the bill again and reads its lines once, not the
// first listed bill's on the way.
TEST(SalesSettlement, TheRefreshAfterASettlementReadsOnlyTheFoundBillsLines)
{
    SalesSession s;
    s.select(QStringLiteral("JS00004"));
    // Collects the statements that read bill lines, in the order sent. It is called once before
    // and once after the settlement.
    const auto lineReads = [&s] {
        QStringList reads;
        for (const QString& text : sentTexts(s.client.server(), QStringLiteral("GetDataFromSrvRdt")))
            if (text.contains(QLatin1String("from YewuJiesuanListMX")))
                reads << unquoted(text);
        return reads;
    };
    // Reads made while opening the window and selecting the bill are counted here and skipped
    // below by mid.
    const qsizetype before = lineReads().size();
    // If JS00004 were itself the first bill, an extra read on the way could not be told from the
    // right one, so the starting data is checked first.
    ASSERT_NE(s.server(QStringLiteral("select min(DJBH) from YewuJiesuanList")), QStringLiteral("JS00004"));
    s.client.dialogs().answer(kv::mrOk, u8("恭喜，操作成功！"));
    clickCaption(s.form, u8("结算"));
    EXPECT_EQ(lineReads().mid(before),
              QStringList{QStringLiteral("select * from YewuJiesuanListMX where DJBH='JS00004'")});
    EXPECT_EQ(s.header("DJBH"), QStringLiteral("JS00004"));
    // Compared with the server's count, so the single read must also have filled the lines
    // completely.
    EXPECT_EQ(QString::number(s.lineCount()),
              s.server(QStringLiteral("select count(*) from YewuJiesuanListMX where DJBH='JS00004'")));
}

// Each refusal of ST_BILLJIESUAN shows its text and leaves the bill as it was.
TEST(SalesSettlement, TheProceduresRefusalsShowTheirTexts)
{
    SalesSession s;
    // JS00003 checked meanwhile and taking 700 of QSJS00001.
    ASSERT_TRUE(
        s.update(QStringLiteral("UPDATE YewuJiesuanListMX SET EXEJE = 700 WHERE DJBH = 'JS00003' "
                                "UPDATE YewuJiesuanList SET Checked = '1', SHOULDAMT = 700 WHERE DJBH = 'JS00003'")));
    // The window has to read the statement's change before JS00003 can be settled from it.
    clickCaption(s.form, u8("刷新"));
    // Unchecked in the form: nothing is sent.
    s.select(QStringLiteral("JS00004"));
    // The change is made in the window's own row while the server still holds the bill as checked,
    // so the refusal comes from the client's check.
    kv::DataSet* list = dataSet(s.form, "CDS_main");
    list->edit();
    list->fieldByName("Checked").setString(QStringLiteral("0"));
    list->post();
    s.client.dialogs().answer(kv::mrOk, u8("请先审核单据，之后进行结算操作！"));
    kv::clickButton(s.form, u"btnSettle");
    EXPECT_EQ(s.client.dialogs().lastText(), u8("请先审核单据，之后进行结算操作！"));
    EXPECT_TRUE(s.sentSettlements().isEmpty());
    // Reading again drops the local change and brings back the checked state, without which
    // JS00004 could not be settled next.
    clickCaption(s.form, u8("刷新"));

    s.select(QStringLiteral("JS00004"));
    s.client.dialogs().answer(kv::mrOk, u8("恭喜，操作成功！"));
    // This takes 400 of the 1000 and leaves 600, so the 700 wanted by JS00003 no longer fits.
    clickCaption(s.form, u8("结算"));
    // The second bill asks more than is left open: "3".
    s.select(QStringLiteral("JS00003"));
    s.client.dialogs().answer(kv::mrOk, u8("本单结算金额大于待结算金额，请刷新后重试！"));
    clickCaption(s.form, u8("结算"));
    EXPECT_EQ(s.client.dialogs().lastText(), u8("本单结算金额大于待结算金额，请刷新后重试！"));
    // The refused bill must not be marked as settled on the server.
    EXPECT_EQ(s.server(QStringLiteral("select JiZhang from YewuJiesuanList where DJBH='JS00003'")),
              QStringLiteral("0"));
    // Settled by another workstation meanwhile: "2".
    ASSERT_TRUE(s.update(QStringLiteral("UPDATE YewuJiesuanListMX SET EXEJE = 600 WHERE DJBH = 'JS00003'")));
    // 600 is exactly what is left, so the procedure accepts it and returns "0". The window does
    // not learn of it.
    ASSERT_EQ(s.server(QStringLiteral("Exec ST_BILLJIESUAN 'JS00003','YEWUJIESUANLIST',1,'other','0'")),
              QStringLiteral("0"));
    s.client.dialogs().answer(kv::mrOk, u8("此单据已结算，亲刷新后重试！"));
    clickCaption(s.form, u8("结算"));
    EXPECT_EQ(s.client.dialogs().lastText(), u8("此单据已结算，亲刷新后重试！"));
    // The refusal does not read the bill again: the window still shows 0 although the server holds
    // 1.
    EXPECT_EQ(s.header("JiZhang"), QStringLiteral("0"));
    // Reversed by another workstation meanwhile: the reverse's "2".
    clickCaption(s.form, u8("刷新"));
    // The window has just read the bill as settled, and now the server reverses it, so the window
    // offers a reversal that no longer applies.
    ASSERT_EQ(s.server(QStringLiteral("Exec ST_BILLJIESUAN 'JS00003','YEWUJIESUANLIST',0,'other','0'")),
              QStringLiteral("0"));
    s.client.dialogs().answer(kv::mrOk, u8("此单据未结算，请刷新后重试！"));
    clickCaption(s.form, u8("反结算"));
    EXPECT_EQ(s.client.dialogs().lastText(), u8("此单据未结算，请刷新后重试！"));
}

// Edited here while another workstation checks and settles the bill: the save is refused whole, the
// bill and the source's open amount stay as the other left them, and the window shows them.
TEST(SalesSettlement, ASaveAfterAnotherWorkstationSettledTheBillIsRefused)
{
    SalesSession s;
    s.select(QStringLiteral("JS00003"));
    clickCaption(s.form, u8("修改"));
    // The line and the header are both set to 900, below the 1000 open. The save therefore passes
    // the window's own checks and the refusal has to come from the conflict.
    s.typeLine(QStringLiteral("QSJS00001"), QStringLiteral("900"));
    s.typeAmount(u"edtSHOULDAMT", QStringLiteral("900"));
    ASSERT_TRUE(s.update(QStringLiteral("UPDATE YewuJiesuanList SET Checked = '1', Checker = 'other' WHERE DJBH = "
                                        "'JS00003'")));
    // The other workstation settles the stored amount of 300, as the 900 has not been saved.
    ASSERT_EQ(s.server(QStringLiteral("Exec ST_BILLJIESUAN 'JS00003','YEWUJIESUANLIST',1,'other','0'")),
              QStringLiteral("0"));
    const QString changed = u8("单据JS00003已被其他用户修改，本次保存被取消，已重新读取该单据！");
    s.client.dialogs().answer(kv::mrOk, changed);
    clickCaption(s.form, u8("保存"));
    EXPECT_EQ(s.client.dialogs().lastText(), changed);
    // The stored 300 with both flags set shows that no part of the edit reached the bill.
    EXPECT_EQ(s.server(QStringLiteral("select SHOULDAMT, Checked, JiZhang from YewuJiesuanList where DJBH='JS00003'")),
              QStringLiteral("300:1:1"));
    EXPECT_EQ(s.server(QStringLiteral("select EXEJE from YewuJiesuanListMX where DJBH='JS00003'")),
              QStringLiteral("300"));
    // 1000 less the 300 settled by the other workstation; the abandoned 900 would have left 100.
    EXPECT_EQ(s.open("QSJS00001"), QStringLiteral("700"));
    // The window shows the bill as the server holds it.
    EXPECT_EQ(s.header("DJBH"), QStringLiteral("JS00003"));
    EXPECT_EQ(s.header("JiZhang"), QStringLiteral("1"));
    EXPECT_EQ(s.header("SHOULDAMT"), QStringLiteral("300"));
    kv::DataSet* lines = dataSet(s.form, "CDS_Delta");
    ASSERT_EQ(lines->recordCount(), 1);
    EXPECT_EQ(lines->fieldByName(u"EXEJE").asString(), QStringLiteral("300"));
    // Neither set may keep a change, or a later save could send the refused edit after all.
    EXPECT_FALSE(dataSet(s.form, "CDS_main")->pendingChanges());
    EXPECT_FALSE(lines->pendingChanges());
}

TEST(SalesSettlement, ASecondPressWhileTheSettlementRunsSendsNothing)
{
    SalesSession s;
    s.select(QStringLiteral("JS00004"));
    s.client.dialogs().answer(kv::mrOk, u8("恭喜，操作成功！"));
    // The second press is made while the first is still waiting for the server. The result tells
    // whether it took place; without it, a single call would prove nothing.
    const bool pressed = kvtest::moveWhileWaiting(
        2, [&s] { kv::clickButton(s.form, u"btnSettle"); }, [&s] { kv::clickButton(s.form, u"btnSettle"); });
    EXPECT_TRUE(pressed);
    EXPECT_EQ(s.sentSettlements().size(), 1);
    EXPECT_EQ(s.header("JiZhang"), QStringLiteral("1"));
}

// The print reads the lines saved beside the program with the header's fields and prints without a
// dialog.
TEST(SalesSettlement, APrintShowsTheLinesWithTheHeadersAmounts)
{
    SalesSession s;
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("printed.pdf"));
    kv::report::setPrintRedirection(pdf);
    // The redirection outlives the test unless it is reset. The guard resets it even when an
    // ASSERT leaves early, and it runs before the temporary folder is removed.
    const auto restore = qScopeGuard([] { kv::report::setPrintRedirection(QString()); });
    // The template the build ships, in the program folder as the shell's folder holds it.
    ASSERT_TRUE(QDir().mkpath(kv::programFile(u"report")));
    // QFile::copy does not overwrite, so this also requires that the program folder holds no such
    // template yet.
    ASSERT_TRUE(QFile::copy(QDir(kvtest::TestServer::binFolder()).filePath(QStringLiteral("report/销售结算单.rtm")),
                            kv::programFile(u"report/销售结算单.rtm")));
    s.select(QStringLiteral("JS00002"));
    clickCaption(s.form, u8("打印"));
    const QString text = kvtest::pdfText(pdf);
    for (const char* shown : {"销售结算单", "JS00002", "QSJS00002", "杭州代理商", "600", "200"})
        EXPECT_TRUE(text.contains(u8(shown))) << shown << " missing in " << text.toStdString();
    // The file with the printed lines remains beside the program after the print.
    EXPECT_TRUE(QFile::exists(kv::programFile(u"YewuJiesuanList_print")));
}

} // namespace
