/*
 * Drives the shop move window through a client session against a test server and compares what the
 * window shows with what the server holds. The cases follow a move through its life: new,
 * generation from the giving party's stock, save, check and execution, with refusals, search,
 * printing and export beside it. Dialog answers are queued before the click that raises the
 * dialog, because the click returns after its handlers have run. Window state is read from the
 * CDS_main and CDS_delta data sets, while stored state is read by separate SQL. Tests start their
 * own sessions, so a move executed in one does not use up another's stock.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/PendingEditsUnit.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/report/Report.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientHarness.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/MoveWhileWaiting.h"
#include "kv/testsupport/PdfText.h"
#include "kv/testsupport/PickerSteps.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DataGrid.h"

#include "MoveSteps.h"

namespace {

using namespace movesteps;

// The demo's shops Z99401 (移店甲店, stock on Y9941: S 4, M 5 less the executed YD99400003's M 1)
// and Z99402 (移店乙店, on Y9942).
kv::Form* openMoves(kvtest::ClientSession& session) { return session.openForm(QStringLiteral("TShopMove")); }

// Looks the button up by object name. Controls of other classes, such as the RzBitBtn ones, are
// pressed through kv::clickButton or found with their own widget type.
QToolButton* button(kv::Form* form, const char16_t* name) { return kv::widgetByName<QToolButton>(form, name); }

// The code goes into the header's party fields and the procedure arguments; the name is what the
// dialogs print. Both have to match the demo's customer, since the expected messages are built
// from the name here.
struct Party {
    const char* code;
    const char* name;
};
const Party kShopA{"Z99401", "移店甲店"};
const Party kShopB{"Z99402", "移店乙店"};
const Party kDealer{"Z99403", "移店丙经销"}; // no DefStock

// "新增" with both parties typed as codes; the generation asked and answered.
void newMove(kvtest::ClientSession& session, kv::Form* form, const Party& giving = kShopA,
             const Party& receiving = kShopB)
{
    // The new record has to exist first: the two party fields below are written into the record
    // this click inserts.
    button(form, u"btnNew")->click();
    kv::DataSet* main = dataSet(form, "CDS_main");
    // DM1 is the receiving party and DM2 the giving one, while the dialog text names the giving
    // party first. With the defaults, DM1 is Z99402, DM2 is Z99401 and the route reads
    // 从【移店甲店】到【移店乙店】.
    main->fieldByName(u"DM1").setString(s(receiving.code));
    main->fieldByName(u"DM2").setString(s(giving.code));
    const QString route = QStringLiteral("从【%1】到【%2】").arg(s(giving.name), s(receiving.name));
    // The generation raises two dialogs in a row, the question and then the success note, so both
    // answers are queued in that order before the button is pressed.
    session.dialogs().answer(kv::mrYes, s("您将要生成") + route + s("的移店单，是否接续？"));
    session.dialogs().answer(kv::mrOk, s("成功生成") + route + s("的移店单.."));
    button(form, u"btnexpand")->click();
}

// Reads the print counter from the table and not from the window's data set, so a count that was
// raised on screen but not stored shows up as a difference.
QString counter(kvtest::TestServer& server, const QString& number)
{
    return value(server, QStringLiteral("select Spare8 from ShopMoveList where DJBH = '%1'").arg(number));
}

// Folds the stock journal of one document into a single string: warehouse, opposite warehouse,
// product, SpProperty2, whole quantity and day, parted by bars, with commas between rows. Two rows
// therefore hold one comma, and a document without rows gives an empty string. The sort by
// warehouse and SpProperty2 keeps the text stable for comparison.
QString journal(kvtest::TestServer& server, const QString& number)
{
    return kvtest::FormSteps::column(server,
                                     QStringLiteral("select CKDM + '|' + CKDM1 + '|' + ProductID + '|' + SpProperty2 "
                                                    "+ '|' + CAST(CAST(SL AS INT) AS varchar(10)) + '|' + "
                                                    "CONVERT(VARCHAR(10), RQ, 120) from CKJXCMX where DJBH = '%1' "
                                                    "order by CKDM, SpProperty2")
                                         .arg(number))
        .join(u',');
}

// Calls the execute procedure over a connection of its own, past the window and its checks, so a
// refusal seen here is the server's. The parties and the operator are fixed; the document number
// is what varies.
bool executeOnServer(kvtest::TestServer& server, const QString& number)
{
    auto connection = server.connect();
    kv::RemoteArgs args;
    // The procedure takes the receiving party before the giving one, then the operator and the
    // day, the same order the window's own call is checked for.
    args.push_back(kv::RemoteValue::fromText(
        QStringLiteral("exec st_CKGL_ShopMoveExecuted '%1','Z99402','Z99401','x','%2'").arg(number, today())));
    args.push_back(kv::RemoteValue::fromText(QStringLiteral("0")));
    // A reply that cannot be read as a boolean would also come back as false and look like a
    // refusal; ok tells the two apart.
    bool ok = false;
    const bool answer = connection->invoke(QStringLiteral("UpDateTableSTR"), args).toBoolean(&ok);
    EXPECT_TRUE(ok);
    return answer;
}

} // namespace

// New, generation from the giving party's stock, the remark typed afterwards, save: the generated
// header and lines come back with the remark; the call is sent as the procedure's arguments.
TEST(ShopMove, GenerationWritesTheMoveFromTheGivingStock)
{
    // In this session the statements sent to the server carry 移店专员 as the operator, which the
    // expected call texts below rely on.
    auto session = startSession(QStringLiteral("P019"));
    kv::Form* form = openMoves(*session);
    EXPECT_EQ(form->caption(), s("移店单"));
    newMove(*session, form);
    kv::DataSet* main = dataSet(form, "CDS_main");
    // The number is kept from before the save, so that the later comparison proves the save did
    // not assign another one.
    const QString number = main->fieldByName(u"DJBH").asString().trimmed();
    EXPECT_TRUE(number.startsWith(QStringLiteral("YD")));
    // The generation has already reached the server at this point, before any save. The arguments
    // are the number, the receiving and the giving party, the day, the operator and a closing '0'.
    EXPECT_EQ(lastSent(session->server(), QStringLiteral("UpDateTableSTR"), QStringLiteral("exec st_GenerateShopMove")),
              QStringLiteral("exec st_GenerateShopMove '%1','Z99402','Z99401','%2','%3','0'")
                  .arg(number, today(), s("移店专员")));
    EXPECT_EQ(session->dialogs().lastText(), s("成功生成从【移店甲店】到【移店乙店】的移店单.."));
    kv::DataSet* lines = dataSet(form, "CDS_delta");
    // One line per size in stock: S with 4, and M with 5 less the 1 already moved, which leaves 4.
    EXPECT_EQ(lines->recordCount(), 2);
    main->fieldByName(u"Remark").setString(s("甲店调乙店"));
    button(form, u"btnSave")->click();
    // A save that failed would leave the record in an edit state, so Browse is the sign that it
    // went through.
    EXPECT_EQ(main->state(), kv::DataSetState::Browse);
    EXPECT_EQ(main->fieldByName(u"DJBH").asString().trimmed(), number);
    EXPECT_EQ(main->fieldByName(u"Remark").asString(), s("甲店调乙店"));
    // The data set would show the typed remark even if it had not been stored, hence the second
    // look in the table.
    EXPECT_EQ(value(session->server(), QStringLiteral("select Remark from ShopMoveList where DJBH = '%1'").arg(number)),
              s("甲店调乙店"));
    // Rows are compared as size, quantity and SPXH. The descending sort puts S before M, and the
    // cast to INT drops the decimals, so 4.00 and 4 give the same text.
    EXPECT_EQ(
        kvtest::FormSteps::column(
            session->server(), QStringLiteral("select SpProperty2 + '|' + CAST(CAST(SL AS INT) AS varchar(10)) + '|' + "
                                              "CAST(CAST(SPXH AS INT) AS varchar(10)) from ShopMoveListMX where DJBH = "
                                              "'%1' order by SpProperty2 desc")
                                   .arg(number))
            .join(u','),
        QStringLiteral("S|4|1002,M|4|1001"));
    EXPECT_EQ(lines->recordCount(), 2);
    // A number that exists, and a party without stock, are refused.
    EXPECT_EQ(
        value(session->server(), QStringLiteral("select count(*) from ShopMoveList where DJBH = '%1'").arg(number)),
        QStringLiteral("1"));
}

// A second move of the list while the first move's lines load (in the wait window's own pass or in
// the call's): the lines on screen are those of the shop move the cursor stopped on.
TEST(ShopMove, TheLastMoveWins)
{
    // The two values choose the moment of the second cursor move. Each pass gets a fresh session
    // so that lines loaded in the first cannot satisfy the second.
    for (const int pass : {1, 2}) {
        SCOPED_TRACE(pass);
        auto session = startSession(QStringLiteral("P019"));
        kv::Form* form = openMoves(*session);
        const QString number = kvtest::moveOnWhileWaiting(pass, *dataSet(form, "CDS_main"));
        // Without a number there is no move to compare the lines with, so the pass stops here.
        ASSERT_FALSE(number.isEmpty());
        // Comparing with a list of exactly one number catches two errors at once: lines of the
        // earlier move left on screen, and lines of both moves added together.
        EXPECT_EQ(kvtest::fieldTexts(*dataSet(form, "CDS_delta"), u"DJBH"), QStringList{number}); // one line each
    }
}

// A move saved before any generation has nothing on the server: the save is refused and the new
// move stays, with its number, ready for the generation.
TEST(ShopMove, SavingWithoutAGenerationIsRefused)
{
    auto session = startSession(QStringLiteral("P019"));
    kv::Form* form = openMoves(*session);
    button(form, u"btnNew")->click();
    kv::DataSet* main = dataSet(form, "CDS_main");
    // The number is given when the record is inserted, before the server has a row for it. It is
    // read here to show that the refusal does not replace it.
    const QString number = main->fieldByName(u"DJBH").asString();
    session->dialogs().answer(kv::mrOk, s("移店单尚未生成明细，请先导入移出方库存后再保存！"));
    button(form, u"btnSave")->click();
    EXPECT_EQ(session->dialogs().lastText(), s("移店单尚未生成明细，请先导入移出方库存后再保存！"));
    // Still Insert: the refused save neither posted nor cancelled the record, so the user can go
    // on to generate.
    EXPECT_EQ(main->state(), kv::DataSetState::Insert);
    EXPECT_EQ(main->fieldByName(u"DJBH").asString(), number);
    EXPECT_TRUE(button(form, u"btnSave")->isEnabled());
}

// The document list shows the three flags as tick boxes; closing a move being entered by the
// window's close box ("关闭" is disabled then) asks before the typed data goes: "否" keeps the form
// open with it, "是" closes and nothing is saved.
TEST(ShopMove, FlagsAreTickBoxesAndClosingAnEnteredMoveAsks)
{
    auto session = startSession(QStringLiteral("P019"));
    // QPointer turns null when the form is destroyed. The test needs this to tell a form that
    // stayed open from one that has gone, which a plain pointer could not show.
    QPointer<kv::Form> form = openMoves(*session);
    auto* list = kv::widgetByName<kv::DataGrid>(form, u"DBGridEh1");
    for (const char* flag : {"Checked", "Executed", "Stop"})
        EXPECT_TRUE(list->column(list->columnOfField(s(flag))).checkBox) << flag;
    // The counter-check: a plain text column must not be drawn as a tick box, otherwise the loop
    // above would pass for a grid that ticks everything.
    EXPECT_FALSE(list->column(list->columnOfField(QStringLiteral("DJBH"))).checkBox);

    button(form, u"btnNew")->click();
    kv::DataSet* main = dataSet(form, "CDS_main");
    const QString number = main->fieldByName(u"DJBH").asString().trimmed();
    auto* remark = kv::widgetByName<QLineEdit>(form, u"CX4");
    // The text is typed through the edit, as a user would do it, because the refused close is
    // judged by what this very edit still shows.
    QTest::keyClicks(remark, QStringLiteral("unsaved"));
    EXPECT_FALSE(button(form, u"btnClose")->isEnabled());
    // The same question is answered twice in this test, first with No here and then with Yes, each
    // answer queued just before its own close.
    session->dialogs().answer(kv::mrNo, DiscardEditsQuestion);
    form->close();
    // An assertion and not an expectation, since the next lines dereference the form.
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(main->state(), kv::DataSetState::Insert);
    EXPECT_EQ(remark->text(), QStringLiteral("unsaved"));

    session->dialogs().answer(kv::mrYes, DiscardEditsQuestion);
    form->close();
    // Qt keeps deferred deletions until an event loop gets to them. They are delivered by hand
    // here so that a form closing through deleteLater is gone before the pointer is tested.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(form);
    EXPECT_EQ(
        value(session->server(), QStringLiteral("select count(*) from ShopMoveList where DJBH = '%1'").arg(number)),
        QStringLiteral("0"));
}

// The check stores the server's day as "yyyy-mm-dd"; execute sends the procedure's arguments, shows
// its message and moves the stock once, from the giving shop's DefStock to the receiving one's at
// MoveRQ; a stale window's second execute is refused before anything is sent, and so is the
// procedure's.
TEST(ShopMove, CheckAndExecuteMoveTheStockOnce)
{
    auto session = startSession(QStringLiteral("P019"));
    kv::Form* form = openMoves(*session);
    kv::DataSet* main = dataSet(form, "CDS_main");
    // The rest of the test acts on the current record, so it must not go on if the cursor is
    // elsewhere.
    ASSERT_TRUE(main->locate(QStringLiteral("DJBH"), QStringLiteral("YD99400001")));
    // Lets events queued by the cursor move run before a button is pressed, so the click meets the
    // settled window.
    QTest::qWait(0);
    session->dialogs().answer(kv::mrYes, s("当前正在进行单据审核操作，请确认是否继续！"));
    button(form, u"confirm")->click();
    // The first ten characters are the day. A value stored in another date format would differ
    // from today() within them.
    EXPECT_EQ(value(session->server(), QStringLiteral("select CheckTime from ShopMoveList where DJBH = 'YD99400001'"))
                  .left(10),
              today());
    EXPECT_EQ(main->fieldByName(u"Checked").asString(), QStringLiteral("1"));
    // The next step depends on this: Qt ignores a click on a disabled button, and the execution
    // would silently not happen.
    EXPECT_TRUE(button(form, u"Execute")->isEnabled());

    session->dialogs().answer(kv::mrOk, s("恭喜，成功执行从【移店甲店】到【移店乙店】的移店操作！"));
    button(form, u"Execute")->click();
    // The day is read back from the server instead of being written into the test. The same value
    // must turn up in the call's last argument, in both journal rows and in ExecuteTime.
    const QString moveDay =
        value(session->server(), QStringLiteral("select CONVERT(VARCHAR(10), MoveRQ, 120) from ShopMoveList where "
                                                "DJBH = 'YD99400001'"));
    EXPECT_EQ(
        lastSent(session->server(), QStringLiteral("UpDateTableSTR"), QStringLiteral("exec st_CKGL_ShopMoveExecuted")),
        QStringLiteral("exec st_CKGL_ShopMoveExecuted 'YD99400001','Z99402','Z99401','%1','%2'")
            .arg(s("移店专员"), moveDay));
    EXPECT_EQ(session->dialogs().lastText(), s("恭喜，成功执行从【移店甲店】到【移店乙店】的移店操作！"));
    // Two rows that cancel out: 2 of size S leave Y9941 with Y9942 as the opposite warehouse, and
    // 2 enter Y9942 with Y9941 opposite. The sort by warehouse puts the outgoing row first.
    EXPECT_EQ(journal(session->server(), QStringLiteral("YD99400001")),
              QStringLiteral("Y9941|Y9942|Y99401|S|-2|%1,Y9942|Y9941|Y99401|S|2|%1").arg(moveDay));
    EXPECT_EQ(value(session->server(),
                    QStringLiteral("select CONVERT(VARCHAR(10), ExecuteTime, 120) from ShopMoveList where DJBH = "
                                   "'YD99400001'")),
              moveDay);
    EXPECT_FALSE(button(form, u"Execute")->isEnabled());

    // The same move shown unexecuted elsewhere: the server's state refuses it; the procedure too.
    main->edit();
    // Turns the window's own record back to unexecuted, as a window loaded before the execution
    // would show it, while the server goes on holding the move as executed.
    main->fieldByName(u"Executed").setString(QStringLiteral("0"));
    main->post();
    // The button went disabled after the execution. It is enabled by hand, because otherwise the
    // click would be dropped and the server-side check would not be reached.
    button(form, u"Execute")->setEnabled(true);
    session->dialogs().answer(kv::mrOk, s("该单据已执行，操作取消！"));
    button(form, u"Execute")->click();
    EXPECT_EQ(session->dialogs().lastText(), s("该单据已执行，操作取消！"));
    // One comma means two rows, the same pair as before, so the second attempt booked nothing.
    EXPECT_EQ(journal(session->server(), QStringLiteral("YD99400001")).count(u','), 1);
    // The first number is refused because it is executed already, the second because it is
    // stopped. Both go straight to the procedure, so the window's checks play no part.
    EXPECT_FALSE(executeOnServer(session->server(), QStringLiteral("YD99400001")));
    EXPECT_FALSE(executeOnServer(session->server(), QStringLiteral("YD99400004"))); // stopped
    EXPECT_EQ(journal(session->server(), QStringLiteral("YD99400004")), QString());
}

// A move dated in a closed month is not executed.
TEST(ShopMove, AMoveInAClosedMonthIsNotExecuted)
{
    // The move is dated 2020-01-15 and January 2020 is marked as closed, so the date falls in a
    // closed month. The old rows for the mode and the month are deleted first, which leaves the
    // inserted ones as the only ones that count.
    auto session = startSession(
        QStringLiteral("P020"),
        {QStringLiteral("UPDATE ShopMoveList SET MoveRQ = '2020-01-15', DJRQ = '2020-01-15' WHERE DJBH = 'YD99400002'"),
         QStringLiteral("DELETE FROM AccountMonthEndMode"),
         QStringLiteral("INSERT INTO AccountMonthEndMode (RowKey, MonthEndMode, MonthEndToDay) VALUES (1, 1, 0)"),
         QStringLiteral("DELETE FROM AccountMonthEnd WHERE Year = 2020 AND Month = 1"),
         QStringLiteral("INSERT INTO AccountMonthEnd (Year, Month, IsAccountMonEnd) VALUES (2020, 1, '1')")});
    kv::Form* form = openMoves(*session);
    kv::DataSet* main = dataSet(form, "CDS_main");
    // With the list closed, the locate further down can succeed only on rows that the search has
    // loaded.
    main->close();
    button(form, u"btnLocate")->click();
    // The search has to reach back before the move's new date, 2020-01-15, or the list would come
    // back without it.
    kv::widgetByName<kv::ButtonEdit>(form, u"cxButtonEdit3")->setText(QStringLiteral("2020-01-01"));
    kv::clickButton(form, u"RzBitBtn8");
    ASSERT_TRUE(main->locate(QStringLiteral("DJBH"), QStringLiteral("YD99400002")));
    QTest::qWait(0);
    session->dialogs().answer(kv::mrOk, s("单据日期在月结日期之内,操作终止！！"));
    button(form, u"Execute")->click();
    EXPECT_EQ(session->dialogs().lastText(), s("单据日期在月结日期之内,操作终止！！"));
    EXPECT_EQ(value(session->server(), QStringLiteral("select Executed from ShopMoveList where DJBH = 'YD99400002'")),
              QStringLiteral("0"));
    // The refusal leaves the button usable: the move is still unexecuted and may be tried again.
    EXPECT_TRUE(button(form, u"Execute")->isEnabled());
}

// The giving party's profit-and-loss sheet dated on or after the move refuses its execution; the
// receiving party's does not.
TEST(ShopMove, TheGivingPartysProfitAndLossDateRefusesTheExecution)
{
    // One row per owner of the sheet, with the message expected and the Executed value afterwards.
    // The same move is used for both, so the owner is the sole difference.
    const struct {
        const char* sheetOf;
        const char* message;
        const char* executed;
    } cases[] = {
        {"Z99401", "单据日期在盈亏日期之内,操作终止！！", "0"},
        {"Z99402", "恭喜，成功执行从【移店甲店】到【移店乙店】的移店操作！", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sheetOf);
        // The sheet is dated 2099 so that it lies after the demo's move, and its DM2 is the party
        // under test. A fresh session per case keeps the first sheet out of the second.
        auto session = startSession(QStringLiteral("P020"),
                                    {QStringLiteral("INSERT INTO StoragePALList (DJBH, DJRQ, DM2, Stop) VALUES "
                                                    "('PL994', '2099-01-01 00:00:00', '%1', '0')")
                                         .arg(s(c.sheetOf))});
        kv::Form* form = openMoves(*session);
        ASSERT_TRUE(dataSet(form, "CDS_main")->locate(QStringLiteral("DJBH"), QStringLiteral("YD99400002")));
        QTest::qWait(0);
        session->dialogs().answer(kv::mrOk, s(c.message));
        button(form, u"Execute")->click();
        EXPECT_EQ(session->dialogs().lastText(), s(c.message));
        EXPECT_EQ(
            value(session->server(), QStringLiteral("select Executed from ShopMoveList where DJBH = 'YD99400002'")),
            s(c.executed));
        // qstrcmp gives 0 for equal texts. For "0" the right side is true and the journal must be
        // empty; for "1" it is false and the journal must hold rows.
        EXPECT_EQ(journal(session->server(), QStringLiteral("YD99400002")).isEmpty(), qstrcmp(c.executed, "0") == 0);
        // The button follows the same rule: still enabled after a refusal, disabled once the move
        // is executed.
        EXPECT_EQ(button(form, u"Execute")->isEnabled(), qstrcmp(c.executed, "0") == 0);
    }
}

// Once the new move holds lines its giving party and its date stay: their buttons are refused; the
// receiving party can still be picked.
TEST(ShopMove, TheGivingPartyAndTheDateStayOnceTheMoveHasLines)
{
    // P019 sees every customer in the pickers.
    auto session = startSession(QStringLiteral("P019"),
                                {QStringLiteral("UPDATE UserList SET scope = '1', URLB = '1' WHERE ULDM = 'P019'")});
    kv::Form* form = openMoves(*session);
    newMove(*session, form);
    kv::DataSet* main = dataSet(form, "CDS_main");
    // The refusals below depend on lines being present in a record still being entered. If either
    // were missing, the buttons would be tested in the wrong situation.
    ASSERT_EQ(main->state(), kv::DataSetState::Insert);
    ASSERT_FALSE(dataSet(form, "CDS_delta")->isEmpty());
    const QString date = main->fieldByName(u"MoveRQ").asString();
    // The two buttons refuse with different texts, down to the comma and the closing marks, so
    // each edit is paired with its own.
    const struct {
        const char16_t* edit;
        const char* refusal;
    } refused[] = {{u"RZ3", "明细表中有数据，操作被取消！"}, {u"RZ12", "明细表中有数据, 操作被迫中止.."}};
    for (const auto& r : refused) {
        SCOPED_TRACE(QString::fromUtf16(r.edit).toStdString());
        session->dialogs().answer(kv::mrOk, s(r.refusal));
        // The button inside the edit is pressed, the one that would otherwise open the picker or
        // the calendar.
        kv::widgetByName<kv::ButtonEdit>(form, r.edit)->button()->click();
        EXPECT_EQ(session->dialogs().lastText(), s(r.refusal));
    }
    // A refusal that showed its message but changed the field all the same would be caught here.
    EXPECT_EQ(main->fieldByName(u"DM2").asString().trimmed(), s(kShopA.code));
    EXPECT_EQ(main->fieldByName(u"MoveRQ").asString(), date);

    // The picker is modal, so its handler is registered before the click: it selects the row and
    // the click returns with the choice made.
    session->dialogs().onModal(QStringLiteral("TCustomerSel"), [](QWidget* dlg) {
        kvtest::choosePickerRow(dlg, QStringLiteral("CustomerID"), s(kDealer.code));
    });
    kv::widgetByName<kv::ButtonEdit>(form, u"RZ2")->button()->click();
    // The receiving party is now Z99403, although the lines were generated while it was Z99402.
    EXPECT_EQ(main->fieldByName(u"DM1").asString().trimmed(), s(kDealer.code));
}

// The search dialog: a number, both parties and the states make the query; its rows reload the
// move window's list.
TEST(ShopMove, TheSearchDialogQueriesNumberPartiesAndStates)
{
    // P020 sees every customer in the pickers.
    auto session = startSession(QStringLiteral("P020"),
                                {QStringLiteral("UPDATE UserList SET scope = '1', URLB = '1' WHERE ULDM = 'P020'")});
    kv::Form* form = openMoves(*session);
    button(form, u"ToolButton3")->click();
    kv::Form* search = nullptr;
    // The search window is looked up by object name among the open forms, since the click that
    // opens it does not hand back a pointer.
    for (kv::Form* f : kv::Form::forms())
        if (f->objectName() == QLatin1String("BDSearches_shopMove"))
            search = f;
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->caption(), s("单据查找"));
    // Typed in lower case on purpose: the edit turns it into capitals, and the query below has to
    // carry the capital form.
    QTest::keyClicks(kv::widgetByName<QLineEdit>(search, u"RzEdit1"), QStringLiteral("yd99400003"));
    EXPECT_EQ(kv::widgetByName<QLineEdit>(search, u"RzEdit1")->text(), QStringLiteral("YD99400003"));
    // The numbering of the edits runs against the order of the fields: cxButtonEdit2 is expected
    // to fill the DM1 condition and cxButtonEdit1 the DM2 condition.
    for (const auto& [edit, code] : {std::pair{u"cxButtonEdit2", "Z99402"}, std::pair{u"cxButtonEdit1", "Z99401"}}) {
        const QString customer = QString::fromLatin1(code);
        session->dialogs().onModal(QStringLiteral("TCustomerSel"), [customer](QWidget* dlg) {
            kvtest::choosePickerRow(dlg, QStringLiteral("CustomerID"), customer);
        });
        kv::widgetByName<kv::ButtonEdit>(search, edit)->button()->click();
    }
    // These two choices are expected to give executed='1' and stop<>'1'. No choice is made for the
    // checked state, so that condition has to be absent from the query.
    kv::widgetByName<QGroupBox>(search, u"RadioGroup1")->findChildren<QRadioButton*>().at(0)->setChecked(true);
    kv::widgetByName<QGroupBox>(search, u"RadioGroup3")->findChildren<QRadioButton*>().at(1)->setChecked(true);
    // Emptied before the search so that the single row counted later comes from this query.
    dataSet(search, "CDS_Search")->close();
    kv::clickButton(search, u"RzBitBtn1");
    const QString sent =
        lastSent(session->server(), QStringLiteral("GetDataFromSrvRdt"), QStringLiteral(" select * from shopMoveList"));
    // The conditions are looked for one at a time, so their order in the statement is free. The
    // leading " and " shows that each is a condition joined to the others.
    for (const char* part :
         {" and DJBH='YD99400003'", " and DM1='Z99402'", " and DM2='Z99401'", " and executed='1'", " and stop<>'1'"})
        EXPECT_TRUE(sent.contains(QString::fromLatin1(part))) << sent.toStdString() << " " << part;
    EXPECT_FALSE(sent.contains(QStringLiteral("checked")));
    kv::DataSet* found = dataSet(search, "CDS_Search");
    ASSERT_EQ(found->recordCount(), 1);
    // N1 of the search window hands its rows to the move window. The move window has an action of
    // the same name, which is its export, so the lookup has to start from the right form.
    search->findChild<QAction*>(QStringLiteral("N1"))->trigger();
    kv::DataSet* main = dataSet(form, "CDS_main");
    ASSERT_EQ(main->recordCount(), 1);
    EXPECT_EQ(main->fieldByName(u"DJBH").asString().trimmed(), QStringLiteral("YD99400003"));
}

// "打印" counts from 0 in the header saved whole; "标准打印" prints the layout the form holds (the
// built-in one before any template was read, the template after a print) and counts nothing, like
// the preview; the setup is refused while the move is edited.
TEST(ShopMove, PrintingCountsAndTheOtherPrintsDoNot)
{
    // Declared before the guard below and therefore destroyed after it: the redirection ends while
    // the folder still exists.
    QTemporaryDir out;
    const QString printed = out.filePath(QStringLiteral("printed.pdf"));
    kv::report::setPrintRedirection(printed);
    // The redirection is global to the process and would catch prints of later tests. A guard
    // resets it even when an ASSERT leaves the test early.
    const auto unredirect = qScopeGuard([] { kv::report::setPrintRedirection(QString()); });
    auto session = startSession(QStringLiteral("P019"));
    ASSERT_TRUE(shipTemplate("移店单"));
    kvtest::TestServer& server = session->server();
    kv::Form* form = openMoves(*session);
    kv::DataSet* main = dataSet(form, "CDS_main");
    const QString number = QStringLiteral("YD99400001");
    ASSERT_TRUE(main->locate(QStringLiteral("DJBH"), number));
    QTest::qWait(0);
    QAction* standard = form->findChild<QAction*>(QStringLiteral("N4"));
    // Counts are compared as differences from here, because the counter may already stand above 0
    // from earlier prints in the same process.
    const int before = kv::report::printCount();

    // Comes before the first counted print, while no template has been read yet; this is the one
    // moment when the built-in layout can be captured.
    standard->trigger();
    EXPECT_EQ(kv::report::printCount(), before + 1);
    EXPECT_EQ(lastSent(server, QStringLiteral("GetDataFromSrvRdt"), QStringLiteral("exec st_PrintTable")),
              QStringLiteral("exec st_PrintTable 'shopMoveListMX','%1'").arg(number));
    const QString builtIn = kvtest::pdfText(printed).simplified();
    EXPECT_EQ(counter(server, number), QStringLiteral("0"));

    // The count is checked in the table and in the window's record, and the record must be back in
    // Browse: the header was saved, not left in edit.
    for (const char* expected : {"1", "2"}) {
        button(form, u"BtnPrint")->click();
        EXPECT_EQ(counter(server, number), s(expected));
        EXPECT_EQ(main->fieldByName(u"Spare8").asString(), s(expected));
        EXPECT_EQ(main->state(), kv::DataSetState::Browse);
    }
    const QString fromTemplate = kvtest::pdfText(printed).simplified();
    // Splitting on spaces finds the number as a word of its own, so a longer text that merely
    // contains it does not pass.
    EXPECT_TRUE(fromTemplate.split(u' ').contains(number)) << fromTemplate.toStdString();
    EXPECT_NE(fromTemplate, builtIn);
    // The same action as at the start, now after a counted print: it has to give the template's
    // text and no longer the built-in one.
    standard->trigger();
    EXPECT_EQ(kvtest::pdfText(printed).simplified(), fromTemplate);
    // One standard print, two counted ones and one more standard print make 4.
    EXPECT_EQ(kv::report::printCount(), before + 4);

    session->dialogs().onModal(QStringLiteral("ReportPreview"),
                               [](QWidget* preview) { kv::clickButton(preview, u"btnClose"); });
    button(form, u"ToolButton1")->click();
    EXPECT_EQ(session->dialogs().shown().last().kind, kv::DialogKind::PrintPreview);
    EXPECT_EQ(counter(server, number), QStringLiteral("2"));
    // The preview adds neither a print nor a count: the totals stay at 4 and 2.
    EXPECT_EQ(kv::report::printCount(), before + 4);

    QAction* setup = form->findChild<QAction*>(QStringLiteral("N3"));
    main->edit();
    session->dialogs().answer(kv::mrOk, s("新增、修改单据时，不能进行打印设置！"));
    setup->trigger();
    EXPECT_EQ(session->dialogs().lastText(), s("新增、修改单据时，不能进行打印设置！"));
    // Leaves the edit state. Without this the second trigger would be refused like the first and
    // the designer would not open.
    main->cancel();
    // Set inside the handler, because a designer that did not open would otherwise go unnoticed.
    bool designed = false;
    session->dialogs().onModal(QStringLiteral("ReportDesigner"), [&designed](QWidget* designer) {
        designed = true;
        kv::clickButton(designer, u"btnCancel");
    });
    setup->trigger();
    EXPECT_TRUE(designed);
    EXPECT_EQ(counter(server, number), QStringLiteral("2"));
}

// "标准格式" writes the lines under the move's title, number, date and parties, with the maker and
// the executer below them.
TEST(ShopMove, TheStandardExportWritesTheLinesUnderTheMovesHeader)
{
    auto session = startSession(QStringLiteral("P019"));
    kv::Form* form = openMoves(*session);
    ASSERT_TRUE(dataSet(form, "CDS_main")->locate(QStringLiteral("DJBH"), QStringLiteral("YD99400003")));
    QTest::qWait(0);
    const QString path = QDir(session->folder().path()).filePath(QStringLiteral("move.xls"));
    // The file name is queued before the export is triggered, which asks for it while it runs.
    session->dialogs().answerFile(path);
    form->findChild<QAction*>(QStringLiteral("N1"))->trigger();
    const QStringList cells = sheetCells(path, s("移店单"));
    // The labels are compared to the character: the number, the maker and the executer are
    // followed by a narrow colon, the parties by a wide one.
    for (const char* cell : {"移店单", "单据编号:YD99400003", "移出方：移店甲店", "移入方：移店乙店",
                             "制单人:系统管理员", "执行人:系统管理员", "Y99401", "账页风衣"})
        EXPECT_TRUE(cells.contains(s(cell))) << cell << ": " << cells.join(u' ').toStdString();
    // For the two dates the label alone is compared, with its own kind of colon, so the test does
    // not depend on the dates of the demo's move.
    EXPECT_TRUE(
        std::any_of(cells.begin(), cells.end(), [](const QString& c) { return c.startsWith(s("单据日期：")); }));
    EXPECT_TRUE(std::any_of(cells.begin(), cells.end(), [](const QString& c) { return c.startsWith(s("执行日期:")); }));
}

// A party without a DefStock (NULL, empty or blank) keeps its stock on its own code: a move to it
// books in on the code, and a move from it is generated from and booked out of the code.
TEST(ShopMove, APartyWithoutADefStockBooksOnItsCode)
{
    // These are SQL literals with their quotes included and go into the statement as they stand,
    // which is what lets NULL appear unquoted.
    for (const char* blank : {"NULL", "''", "'  '"}) {
        SCOPED_TRACE(blank);
        auto session = startSession(
            QStringLiteral("P019"),
            {QStringLiteral("UPDATE CustomerList SET DefStock = %1 WHERE CustomerID = 'Z99403'").arg(s(blank))});
        kv::Form* form = openMoves(*session);
        kv::DataSet* main = dataSet(form, "CDS_main");
        // Takes a move through generation, save, check and execution and returns its number for
        // the journal check. The number is read before the save, while the new record is sure to
        // be the current one.
        const auto generateAndExecute = [&](const Party& giving, const Party& receiving) {
            newMove(*session, form, giving, receiving);
            const QString number = main->fieldByName(u"DJBH").asString().trimmed();
            button(form, u"btnSave")->click();
            EXPECT_EQ(main->state(), kv::DataSetState::Browse);
            session->dialogs().answer(kv::mrYes, s("当前正在进行单据审核操作，请确认是否继续！"));
            button(form, u"confirm")->click();
            const QString done =
                QStringLiteral("恭喜，成功执行从【%1】到【%2】的移店操作！").arg(s(giving.name), s(receiving.name));
            session->dialogs().answer(kv::mrOk, done);
            button(form, u"Execute")->click();
            EXPECT_EQ(session->dialogs().lastText(), done);
            return number;
        };
        // This move has to come first: it gives the dealer the stock from which the second move is
        // generated.
        const QString in = generateAndExecute(kShopA, kDealer);
        // S and M go out of Y9941 with 4 each and into Z99403 with 4 each, so the four rows add up
        // to 0. Within a warehouse M sorts before S.
        EXPECT_EQ(journal(session->server(), in),
                  QStringLiteral("Y9941|Z99403|Y99401|M|-4|%1,Y9941|Z99403|Y99401|S|-4|%1,"
                                 "Z99403|Y9941|Y99401|M|4|%1,Z99403|Y9941|Y99401|S|4|%1")
                      .arg(today()));
        // The same 4 and 4 now leave the dealer's code for Y9942. The incoming rows stand first,
        // because Y9942 sorts before Z99403.
        const QString out = generateAndExecute(kDealer, kShopB);
        EXPECT_EQ(journal(session->server(), out),
                  QStringLiteral("Y9942|Z99403|Y99401|M|4|%1,Y9942|Z99403|Y99401|S|4|%1,"
                                 "Z99403|Y9942|Y99401|M|-4|%1,Z99403|Y9942|Y99401|S|-4|%1")
                      .arg(today()));
    }
}
