/*
 * Drives the delivery window, the notice and request windows and their execution dialogs against a
 * test server, then compares what the windows show with what the server's tables and call log
 * hold. Each test makes its own session, in which the fixture rows are written before S007 logs in
 * and the module loads, so windows opened later read them. Clicks go to widgets found by name, and
 * an expected message is scripted before the step that raises it. Stock is read before and after a
 * booking and compared by difference. Window updates that travel as posted messages need the event
 * queue run before they can be checked.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/PendingEditsUnit.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Form.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/Print.h"
#include "kv/testsupport/TestServer.h"
#include "kv/testsupport/ToolBarSteps.h"
#include "kv/widgets/DataGrid.h"

namespace {

using namespace kvtest::FormSteps;

// Decodes UTF-8 so that the Chinese literals compare equal to captions and messages; read as
// Latin-1, each byte would become a character of its own.
QString s(const char* text) { return QString::fromUtf8(text); }

// The demo's shop S98 (warehouse CK981, supplied from CK98); S007 manages no warehouse. The
// fixture's PSCK9810009 is an unsent delivery of the checked notice PTCK9810001 (8 of A26001 01/M,
// 2 delivered by the sent PSCK9810001): 3 of 01/M, 2 of them boxed up.
std::unique_ptr<kvtest::ClientSession> startSession(const QStringList& changes = {})
{
    // The order matters: the administrator's session supplies the server, the rows go in over a
    // connection of its own, and only then does S007 log in and the module load.
    auto session = std::make_unique<kvtest::ClientSession>(adminSession());
    auto c = session->server().connect();
    // The line's figures hang together: SL1 is the 8 noticed, SL2 = SL1 - SL = 8 - 3 = 5, JE = DJ
    // * SL = 139 * 3 = 417, and Spare7 is the boxed 2. The header's SL repeats the line's 3. The
    // guard tests count on these numbers, so change them together.
    QStringList all = {
        QStringLiteral("INSERT INTO PeihuoStoList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, Spare5, SL, ZDR, ZDRQ, Checked, "
                       "Stop, Send, Acception, OrderID, NoticeID, IFDiff, FillSL, Remark) VALUES ('PSCK9810009', "
                       "GETDATE(), '0101', 'CK981', 'CK98', 'OutPrice1', 1, 3, 'x', GETDATE(), '0', '0', '0', "
                       "'0', 'PDCK9810002', 'PTCK9810001', '0', 1, 'fixture')"),
        QStringLiteral("INSERT INTO PeihuoStoListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, "
                       "SL2, DJ, ZK, JE, BZJ, BZJE, Spare7) VALUES ('PSCK9810009', 1, 1001, 'A26001', '01', 'M', 3, "
                       "8, 5, 139, 1, 417, 139, 417, 2)")};
    // The caller's statements run after the fixture's, so they can alter its rows, as the tests do
    // that set Stop on PSCK9810009.
    all << changes;
    for (const QString& sql : all)
        kvtest::query(*c, sql);
    session->logInAgain(QStringLiteral("S007"), QStringLiteral("1234"));
    session->loadModule(QStringLiteral("ShopSupplyModule"));
    return session;
}

QToolButton* button(kv::Form* form, const char16_t* name) { return kv::widgetByName<QToolButton>(form, name); }
QString value(kvtest::TestServer& server, const QString& sql) { return column(server, sql).value(0); }

// Looks a window up by object name, which goes without the leading T of the name that
// session.openForm() takes: TTerminalConsignment there, TerminalConsignment here. This is how the
// tests get hold of windows that a button click opened.
kv::Form* openForm(const char* name)
{
    // Hidden windows are passed over, since one may still be listed under the same name. The first
    // visible match wins, and null means none is open, which the callers assert on before use.
    for (kv::Form* form : kv::Form::forms())
        if (form->objectName() == QLatin1String(name) && !form->isHidden())
            return form;
    return nullptr;
}

// The warehouse's quantity of A26001 in one size. SpProperty1 follows from the size: "M" reads
// 01/M and every other size reads 02, so "L" reads 02/L. A warehouse without rows counts as 0
// through the coalesce.
double stock(kvtest::TestServer& server, const char* warehouse, const char* size)
{
    return value(server, QStringLiteral("select coalesce(sum(SL), 0) from CKJXCMX where CKDM = '%1' and ProductID = "
                                        "'A26001' and SpProperty1 = '%2' and SpProperty2 = '%3'")
                             .arg(s(warehouse), QLatin1String(qstrcmp(size, "M") == 0 ? "01" : "02"), s(size)))
        .toDouble();
}

// Opens the delivery window with its cursor on the given document. The check is an EXPECT because
// ASSERT needs a function returning void, so after a failed locate the test goes on with whatever
// row is current.
kv::Form* openDelivery(kvtest::ClientSession& session, const char* number)
{
    kv::Form* form = session.openForm(QStringLiteral("TTerminalConsignment"));
    EXPECT_TRUE(dataSet(form, "CDS_main")->locate(QStringLiteral("DJBH"), s(number)));
    // Lets the events queued by the cursor's move run before the caller touches the window or its
    // lines.
    QTest::qWait(0);
    return form;
}

// Double-clicks the execution list's row of that size code.
void doubleClickSize(kv::Form* dialog, const char* size)
{
    // An ASSERT here leaves only this helper; the calling test carries on and fails at its own
    // checks.
    auto* list = dialog->findChild<kv::DataGrid*>();
    ASSERT_NE(list, nullptr);
    // Two column numbers are in play: cellText() takes the field's column as it is, while the
    // model's index needs it mapped through viewColumnOf().
    const int index = list->columnOfField(QStringLiteral("SpProperty2"));
    for (int r = 0; r < list->rowCount(); ++r)
        if (list->cellText(r, index).trimmed() == s(size)) {
            const QModelIndex cell = list->model()->index(r, list->viewColumnOf(index));
            // The click goes to a position in the viewport, so the cell has to be scrolled into
            // view first; the rectangle of a cell outside it would give a point that hits nothing.
            list->scrollTo(cell);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(cell).center());
            return;
        }
    // Reached only when no row matched, as a match returns from inside the loop. Without this
    // failure a missing size would look like a double-click that had no effect.
    ADD_FAILURE() << "no row of size " << size;
}

// Holds no state and only groups the tests: they differ in the statements they add to the fixture,
// so each one calls startSession() itself.
class ShopDelivery : public ::testing::Test {};

// The notice execution dialog is an ordinary window, not on top; a double-click picks a row, a second drops it;
// "数量零" makes lines of SL 0 with SL1 and SL2 the quantity still to deliver, without amounts.
TEST_F(ShopDelivery, TheNoticeExecutionsDoubleClicksAndZeroQuantityLines)
{
    // With the fixture's delivery stopped, its 3 of 01/M don't count against the notice, which
    // leaves 8 - 2 = 6 to deliver. Unstopped, it would blur the open quantity checked below.
    auto started = startSession({QStringLiteral("UPDATE PeihuoStoList SET Stop = '1' WHERE DJBH = 'PSCK9810009'")});
    kvtest::ClientSession& session = *started;
    kv::Form* notice = session.openForm(QStringLiteral("TPeihuoStoNotList"));
    ASSERT_TRUE(dataSet(notice, "CDS_main")->locate(QStringLiteral("DJBH"), QStringLiteral("PTCK9810001")));
    QTest::qWait(0);
    button(notice, u"ToolButton3")->click();
    // The dialog is looked up after the click has returned, which works because it is not modal; a
    // modal one would hold the test inside click().
    kv::Form* dialog = openForm("PeiHuoNoticeExecute");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isWindow());
    EXPECT_FALSE(dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(dialog->formStyle(), kv::FormStyle::Normal);

    kv::DataSet* list = dataSet(dialog, "dx_main");
    // Reads the pick mark of a size and moves the list's cursor to it. A size that isn't listed
    // gives an empty string, so the joined marks below come out shorter and the comparison fails.
    const auto zt = [list](const char* size) {
        return list->locate(QStringLiteral("SpProperty2"), s(size)) ? list->fieldByName(u"zt").asString() : QString();
    };
    doubleClickSize(dialog, "L");
    doubleClickSize(dialog, "M");
    // The marks are joined with L first: both picked read "11", and after L is dropped "01" leaves
    // M alone, hence the single delivery line further down.
    EXPECT_EQ(zt("L") + zt("M"), QStringLiteral("11"));
    doubleClickSize(dialog, "L");
    EXPECT_EQ(zt("L") + zt("M"), QStringLiteral("01"));
    // The cursor is set again because zt() moved it, and the two operands of + may be evaluated in
    // either order, so it could stand on L or on M.
    ASSERT_TRUE(list->locate(QStringLiteral("SpProperty2"), QStringLiteral("M")));
    const QString open = list->fieldByName(u"sl4").asString();

    kv::widgetByName<QComboBox>(dialog, u"cxComboBox1")->setCurrentText(s("数量零"));
    kv::clickButton(dialog, u"RzBitBtn1");
    kv::Form* delivery = openForm("TerminalConsignment");
    ASSERT_NE(delivery, nullptr);
    // FillSL tells the methods apart: 0 for "数量零" here, 1 for "未配货执行数" in
    // TheNoticeExecutionMakesTheDelivery.
    EXPECT_EQ(dataSet(delivery, "CDS_main")->fieldByName(u"FillSL").asString(), QStringLiteral("0"));
    kv::DataSet* lines = dataSet(delivery, "CDS_delta");
    ASSERT_EQ(lines->recordCount(), 1);
    lines->first();
    // Read as size, SL, SL1, SL2, JE, BZJE. SL1 is the 6 still open, not the 8 noticed, and with
    // SL at 0 the rest SL2 = 6 - 0 is 6 as well.
    QStringList got;
    for (const char* f : {"SpProperty2", "SL", "SL1", "SL2", "JE", "BZJE"})
        got << lines->fieldByName(f).asString();
    // 8 noticed, 2 delivered.
    EXPECT_EQ(open, QStringLiteral("6"));
    EXPECT_EQ(got.join(u' '), QStringLiteral("M 0 6 6 0 0"));
    // The session ends with the program: the unsaved delivery asks first and is given up.
    session.dialogs().answer(kv::mrYes, DiscardEditsQuestion);
}

// The line quantity: above the notice quantity or below the boxed one it is set back; a boxed line
// cannot be deleted.
TEST_F(ShopDelivery, TheQuantityGuards)
{
    auto started = startSession();
    kvtest::ClientSession& session = *started;
    kv::Form* form = openDelivery(session, "PSCK9810009");
    EXPECT_EQ(form->caption(), s("商店配货单"));
    button(form, u"btnEdit")->click();
    kv::DataSet* lines = dataSet(form, "CDS_delta");
    ASSERT_EQ(lines->recordCount(), 1);
    // The bounds come from the line itself: 9 is one above SL1 = 8, and 1 is one below the boxed
    // Spare7 = 2. Both must fall back to the fixture's 3.
    for (const auto& [typed, message] :
         {std::pair{9, "数量不能大于通知数！"}, std::pair{1, "数量不得小于已装箱数！"}}) {
        // Scripted before the value is set, because the message comes up inside setFloat().
        session.dialogs().answer(kv::mrOk, s(message));
        // A refusal may or may not leave the line in edit, so edit() is called only when needed.
        if (!lines->isEditing())
            lines->edit();
        lines->fieldByName(u"SL").setFloat(typed);
        EXPECT_EQ(session.dialogs().lastText(), s(message));
        EXPECT_EQ(lines->fieldByName(u"SL").asInteger(), 3) << typed;
    }
    if (!lines->isEditing())
        lines->edit();
    // 4 lies between the boxed 2 and the noticed 8, so it stays, and the dependent fields follow:
    // JE = 139 * 4 = 556 and SL2 = 8 - 4 = 4.
    lines->fieldByName(u"SL").setFloat(4);
    EXPECT_DOUBLE_EQ(lines->fieldByName(u"JE").asFloat(), 139.0 * 4);
    EXPECT_EQ(lines->fieldByName(u"SL2").asInteger(), 4);
    session.dialogs().answer(kv::mrOk, s("已装箱，不能删除！"));
    kv::clickButton(form, u"btnDeldelta");
    EXPECT_EQ(session.dialogs().lastText(), s("已装箱，不能删除！"));
    EXPECT_EQ(lines->recordCount(), 1);
}

// Save: a date in a closed month is refused; otherwise the notice is marked ("4") and recomputed
// ("/0"), request and notice windows are told (WM_USER + 1) and the notice window follows.
TEST_F(ShopDelivery, SavingRecomputesTheNotice)
{
    // Closes January 2020 on the server. The old rows are deleted first so that the inserts meet
    // no duplicates and the one mode row is the only one.
    auto started = startSession({QStringLiteral("DELETE FROM AccountMonthEndMode"),
                                 QStringLiteral("INSERT INTO AccountMonthEndMode (RowKey, MonthEndMode, "
                                                "MonthEndToDay) VALUES (1, 1, 0)"),
                                 QStringLiteral("DELETE FROM AccountMonthEnd WHERE Year = 2020 AND Month = 1"),
                                 QStringLiteral("INSERT INTO AccountMonthEnd (Year, Month, IsAccountMonEnd) VALUES "
                                                "(2020, 1, '1')")});
    kvtest::ClientSession& session = *started;
    kv::Form* form = openDelivery(session, "PSCK9810009");
    kv::DataSet* main = dataSet(form, "CDS_main");
    button(form, u"btnEdit")->click();
    main->fieldByName(u"DJRQ").setString(QStringLiteral("2020-01-15"));
    session.dialogs().answer(kv::mrOk, s("单据日期在月结日期之内,不能保存！！"));
    button(form, u"btnSave")->click();
    EXPECT_EQ(session.dialogs().lastText(), s("单据日期在月结日期之内,不能保存！！"));
    // The refused save must leave the header in edit: the date is corrected next and saved again
    // without another press of btnEdit.
    EXPECT_TRUE(main->isEditing());
    main->fieldByName(u"DJRQ").setString(QDate::currentDate().toString(Qt::ISODate));
    button(form, u"btnSave")->click();
    // The log isn't reset between the two presses of save, so exactly two calls also means that
    // the refused one made none.
    const QStringList calls = kvtest::joinedCalls(session.server(), QStringLiteral("UpdateOrderNoticeAmount"));
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls.value(0), QStringLiteral("PeihuoStoNotList|||DJBH='PTCK9810001'||||4"));
    // Compared character by character, so the odd blanks around "NoticeID" and "stop<>1" belong to
    // the expected text and must not be tidied.
    EXPECT_EQ(calls.value(1),
              QStringLiteral("vw_PeihuoStoList/0|PeihuoStoNotListMX/PeihuoStoNotList|PeihuoAPPListMX/PeihuoAPPList|"
                             "OrderID='PDCK9810002' and stop<>1| NoticeID='PTCK9810001'  and stop<>1   /%1| and "
                             "PeihuoAPPListMX.djbh='PDCK9810002' | and PeihuoStoNotListMX.djbh='PTCK9810001'|0")
                  .arg(s("通知主管")));
    // Delivered: 2 by the sent delivery and 3 by this one.
    EXPECT_EQ(value(session.server(), QStringLiteral("select SL3 from PeihuoStoNotListMX where DJBH = 'PTCK9810001' "
                                                     "and SpProperty2 = 'M'")),
              QStringLiteral("5"));
}

// Execute of the notice with "通知完成": the delivery's first save sends "/1" and finishes the notice,
// mirrored into the open notice window; the open quantity fills the lines.
TEST_F(ShopDelivery, TheNoticeExecutionMakesTheDelivery)
{
    auto started = startSession({QStringLiteral("UPDATE PeihuoStoList SET Stop = '1' WHERE DJBH = 'PSCK9810009'")});
    kvtest::ClientSession& session = *started;
    kv::Form* notice = session.openForm(QStringLiteral("TPeihuoStoNotList"));
    ASSERT_TRUE(dataSet(notice, "CDS_main")->locate(QStringLiteral("DJBH"), QStringLiteral("PTCK9810001")));
    QTest::qWait(0);
    button(notice, u"ToolButton3")->click();
    kv::Form* dialog = openForm("PeiHuoNoticeExecute");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->caption(), s("通知单执行"));
    kv::widgetByName<QComboBox>(dialog, u"cxComboBox1")->setCurrentText(s("未配货执行数"));
    // This box makes the difference to a plain save: the recompute goes out with "/1" instead of
    // "/0" and NoticeEnd becomes 1.
    kv::widgetByName<QCheckBox>(dialog, u"cxCheckBox2")->setChecked(true);
    auto* all = kv::widgetByName<QCheckBox>(dialog, u"cxCheckBox1");
    all->setChecked(true);
    // setChecked() emits toggled but not clicked, so the signal of a real click is sent by hand
    // for the dialog's handler.
    emit all->clicked(true);
    kv::clickButton(dialog, u"RzBitBtn1");
    kv::Form* delivery = openForm("TerminalConsignment");
    ASSERT_NE(delivery, nullptr);
    kv::DataSet* header = dataSet(delivery, "CDS_main");
    EXPECT_EQ(header->fieldByName(u"NoticeID").asString(), QStringLiteral("PTCK9810001"));
    EXPECT_EQ(header->fieldByName(u"OrderID").asString(), QStringLiteral("PDCK9810002"));
    EXPECT_EQ(header->fieldByName(u"FillSL").asString(), QStringLiteral("1"));
    // The number is made when the delivery is, so only its fixed start is checked: PS followed by
    // the shop's warehouse CK981.
    EXPECT_TRUE(header->fieldByName(u"DJBH").asString().startsWith(QStringLiteral("PSCK981")));
    kv::DataSet* lines = dataSet(delivery, "CDS_delta");
    EXPECT_EQ(lines->recordCount(), 2);
    button(delivery, u"btnSave")->click();
    const QStringList calls = kvtest::joinedCalls(session.server(), QStringLiteral("UpdateOrderNoticeAmount"));
    ASSERT_EQ(calls.size(), 2);
    EXPECT_TRUE(calls.value(1).startsWith(QStringLiteral("vw_PeihuoStoList/1|"))) << calls.value(1).toStdString();
    EXPECT_TRUE(calls.value(1).contains(QStringLiteral(" NoticeID='PTCK9810001'  and stop<>1  /")));
    EXPECT_EQ(value(session.server(), QStringLiteral("select NoticeEnd from PeihuoStoNotList where DJBH = "
                                                     "'PTCK9810001'")),
              QStringLiteral("1"));
    // The save only posts its message to the notice window. Without running the queue here the
    // window could still show the old NoticeEnd, even though the server already has 1.
    QCoreApplication::sendPostedEvents(); // the posted window message
    kv::DataSet* noticeHeader = dataSet(notice, "CDS_main");
    ASSERT_TRUE(noticeHeader->locate(QStringLiteral("DJBH"), QStringLiteral("PTCK9810001")));
    EXPECT_EQ(noticeHeader->fieldByName(u"NoticeEnd").asString(), QStringLiteral("1"));

    // The next save of a delivery with a notice number sends "/0".
    button(delivery, u"btnEdit")->click();
    button(delivery, u"btnSave")->click();
    EXPECT_TRUE(kvtest::joinedCalls(session.server(), QStringLiteral("UpdateOrderNoticeAmount"))
                    .last()
                    .startsWith(QStringLiteral("vw_PeihuoStoList/0|")));
}

// Send books the quantity out of DM2 once; an unsent delivery cannot be accepted; plain acceptance
// books it into DM1; a transfer's delivery is refused; a sent delivery's lines stay as they are.
TEST_F(ShopDelivery, SendAndAcceptBookTheStock)
{
    auto started = startSession();
    kvtest::ClientSession& session = *started;
    kvtest::TestServer& server = session.server();
    kv::Form* form = openDelivery(session, "PSCK9810009");
    session.dialogs().answer(kv::mrOk, s("提示：【发出】之后才能验收!"));
    // click() does nothing on a disabled button, so it is enabled by force to reach the refusal
    // behind it.
    button(form, u"ToolButton3")->setEnabled(true);
    button(form, u"ToolButton3")->click();
    EXPECT_EQ(session.dialogs().lastText(), s("提示：【发出】之后才能验收!"));

    // Both levels are taken before the send, so the checks hold whatever stock the demo data
    // starts with.
    const double out = stock(server, "CK98", "M");
    const double in = stock(server, "CK981", "M");
    const double usable = value(server, QStringLiteral("select coalesce(sum(sl), 0) from VW_RouteUsableCount where "
                                                       "StorageID = 'CK98' and ProductID = 'A26001' and SpProperty2 "
                                                       "= 'M'"))
                              .toDouble();
    session.dialogs().answer(kv::mrYes, s("单据发出操作"));
    button(form, u"ToolButton1")->click();
    EXPECT_EQ(stock(server, "CK98", "M"), out - 3);
    EXPECT_EQ(dataSet(form, "CDS_main")->fieldByName(u"Send").asString(), QStringLiteral("1"));
    // The notice's reserve and the sent quantity: the usable stays the same from save to send.
    EXPECT_EQ(value(server, QStringLiteral("select coalesce(sum(sl), 0) from VW_RouteUsableCount where StorageID = "
                                           "'CK98' and ProductID = 'A26001' and SpProperty2 = 'M'"))
                  .toDouble(),
              usable);
    auto c = server.connect();
    // Goes straight to the server, past the window: the lines of a sent delivery are protected
    // there too, and the statement must throw.
    EXPECT_ANY_THROW(kvtest::query(*c, QStringLiteral("UPDATE PeihuoStoListMX SET SL = 1 WHERE DJBH = 'PSCK9810009'")));

    session.dialogs().answer(kv::mrYes, s("单据验收操作"));
    button(form, u"ToolButton3")->click();
    EXPECT_EQ(stock(server, "CK981", "M"), in + 3);
    // CK98 is checked once more because acceptance may only add to CK981; a second booking out
    // would show as out - 6.
    EXPECT_EQ(stock(server, "CK98", "M"), out - 3);
    EXPECT_EQ(dataSet(form, "CDS_main")->fieldByName(u"Acception").asString(), QStringLiteral("1"));

    // Makes the other, already sent delivery look like one from a transfer by giving it a DJGL,
    // and takes its acceptance back. The window knows nothing of this change, hence the refresh
    // and the new locate before the button is pressed.
    kvtest::query(*c, QStringLiteral("UPDATE PeihuoStoList SET Acception = '0', DJGL = 'th0001' WHERE DJBH = "
                                     "'PSCK9810001'"));
    button(form, u"btnrefresh")->click();
    ASSERT_TRUE(dataSet(form, "CDS_main")->locate(QStringLiteral("DJBH"), QStringLiteral("PSCK9810001")));
    QTest::qWait(0);
    // The answer names the message's second line alone; the whole text, with the \r between its
    // lines, is compared afterwards.
    session.dialogs().answer(kv::mrOk, s("请到商品调货管理界面进行操作！！！"));
    button(form, u"ToolButton3")->click();
    EXPECT_EQ(session.dialogs().lastText(),
              s("此单据为调拨产生的配货单，如果要进行验收操作\r请到商品调货管理界面进行操作！！！"));
}

// Acceptance with differences on the server: the shop gains the received quantity only; a second
// one is declined. The box-up procedure raises the boxed quantity of the delivery's lines.
TEST_F(ShopDelivery, DifferencesAndBoxUpOnTheServer)
{
    auto started = startSession();
    kvtest::TestServer& server = started->server();
    auto c = server.connect();
    // Sends a statement through the remote method and returns its verdict. The check on ok keeps a
    // reply that is no boolean from passing as a "declined" false.
    const auto run = [&](const QString& sql) {
        kv::RemoteArgs args;
        args.push_back(kv::RemoteValue::fromText(sql));
        args.push_back(kv::RemoteValue::fromText(QStringLiteral("0")));
        bool ok = false;
        const bool answer = c->invoke(QStringLiteral("UpDateTableSTR"), args).toBoolean(&ok);
        EXPECT_TRUE(ok);
        return answer;
    };
    // The box-up is tied to the delivery by DJGL; the procedure is given the delivery's number,
    // and Spare7 goes from the fixture's 2 to 3.
    kvtest::query(*c, QStringLiteral("INSERT INTO WholeSaleBoxUpList (DJBH, DJRQ, DJGL, SL, DM1) VALUES "
                                     "('ZX9810009', GETDATE(), 'PSCK9810009', 1, 'CK981')"));
    kvtest::query(*c, QStringLiteral("INSERT INTO WholeSaleBoxUpListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, "
                                     "SpProperty2, SL) VALUES ('ZX9810009', 1, 1001, 'A26001', '01', 'M', 3)"));
    EXPECT_TRUE(
        run(QStringLiteral("Exec st_UpdateBoxUpAmount 'SAVE/1','PSCK9810009','','PeihuoStoList/PeihuoStoListMX'")));
    EXPECT_EQ(value(server, QStringLiteral("select Spare7 from PeihuoStoListMX where DJBH = 'PSCK9810009'")),
              QStringLiteral("3"));

    const double in = stock(server, "CK981", "M");
    // Declined because the delivery isn't sent yet; the same statement succeeds below once it is
    // sent and a received quantity is entered.
    EXPECT_FALSE(run(QStringLiteral("EXEC ST_ExecuteTodiffListExp 'PSCK9810009','PS','x','' ")));
    EXPECT_TRUE(run(QStringLiteral("EXEC dbo.ST_SDPeihuo_ToRoutePeihuo 'PSCK9810009','PS','send','x'")));
    // SL3 is the received quantity and can still be written after the send, unlike SL: 1 of the 3
    // sent arrived.
    kvtest::query(*c, QStringLiteral("UPDATE PeihuoStoListMX SET SL3 = 1 WHERE DJBH = 'PSCK9810009'"));
    EXPECT_TRUE(run(QStringLiteral("EXEC ST_ExecuteTodiffListExp 'PSCK9810009','PS','x','' ")));
    EXPECT_EQ(stock(server, "CK981", "M"), in + 1);
    // Type and missing quantity in one string: "PS" and 3 sent - 1 received = 2. The conversion to
    // int keeps decimals out of the text.
    EXPECT_EQ(
        value(
            server,
            QStringLiteral(
                "select DJLX + CONVERT(varchar(10), CONVERT(int, SL)) from PeihuoDiffList where SingleID = 'PSCK9810009'")),
        QStringLiteral("PS2"));
    EXPECT_FALSE(run(QStringLiteral("EXEC ST_ExecuteTodiffListExp 'PSCK9810009','PS','x','' ")));
}

// Opened for one delivery by another module: the list holds that delivery only, and the field is
// cleared.
TEST_F(ShopDelivery, OpensOnOneDocument)
{
    auto started = startSession();
    kvtest::ClientSession& session = *started;
    // Must be set before the window opens, as the window takes the number while opening. If it
    // stayed set, the next opening would be narrowed to the same document.
    kv::mainWindow()->OpenDocumentNumber = QStringLiteral("PSCK9810002");
    kv::Form* form = session.openForm(QStringLiteral("TTerminalConsignment"));
    kv::DataSet* main = dataSet(form, "CDS_main");
    EXPECT_EQ(main->recordCount(), 1);
    EXPECT_EQ(main->fieldByName(u"DJBH").asString(), QStringLiteral("PSCK9810002"));
    EXPECT_TRUE(kv::mainWindow()->OpenDocumentNumber.isEmpty());
}

// End to end: the open request executed into a notice, the notice saved and checked, executed into
// a delivery with "通知完成", the delivery saved, sent and accepted. The notice is finished, the stock
// moved once, and the open request and notice windows reload on the delivery's message.
TEST_F(ShopDelivery, FromRequestToAcceptedDelivery)
{
    auto started = startSession();
    kvtest::ClientSession& session = *started;
    kvtest::TestServer& server = session.server();
    // Opened first and left open to the end, so that it is there to receive the delivery's
    // message.
    kv::Form* request = session.openForm(QStringLiteral("TPeihuoAPPList"));
    ASSERT_TRUE(dataSet(request, "CDS_main")->locate(QStringLiteral("DJBH"), QStringLiteral("PDCK9810001")));
    QTest::qWait(0);
    // Fills in and executes either dialog. A failed ASSERT leaves only the lambda, and the test
    // then stops at its own check for the window that should have opened.
    const auto runDialog = [&](const char* name, const char* method) {
        kv::Form* dialog = openForm(name);
        ASSERT_NE(dialog, nullptr);
        kv::widgetByName<QComboBox>(dialog, u"cxComboBox1")->setCurrentText(s(method));
        if (qstrcmp(method, "可用数") == 0)
            kv::clickButton(dialog, u"RzBitBtn4");
        // Looked up with findChild because the box is optional here: a dialog without it gives
        // null and is simply executed.
        if (auto* finish = dialog->findChild<QCheckBox*>(QStringLiteral("cxCheckBox2")))
            finish->setChecked(true);
        auto* all = kv::widgetByName<QCheckBox>(dialog, u"cxCheckBox1");
        all->setChecked(true);
        emit all->clicked(true);
        kv::clickButton(dialog, u"RzBitBtn1");
    };
    button(request, u"ToolButton3")->click();
    runDialog("PeiHuoOrderExecute", "可用数");
    kv::Form* notice = openForm("PeihuoStoNotList");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(dataSet(notice, "CDS_delta")->recordCount(), 2);
    button(notice, u"btnSave")->click();
    // The notice's number is made by the program, so it is kept for the later query; padding is
    // trimmed as it goes into a quoted literal.
    const QString noticeNumber = dataSet(notice, "CDS_main")->fieldByName(u"DJBH").asString().trimmed();
    EXPECT_EQ(value(server, QStringLiteral("select Executed from PeihuoAPPList where DJBH = 'PDCK9810001'")),
              QStringLiteral("1"));
    session.dialogs().answer(kv::mrYes, s("单据审核操作"));
    button(notice, u"ToolButton1")->click();
    // Taken before the delivery exists, so the differences at the end cover its whole way from
    // save to acceptance.
    const double out = stock(server, "CK98", "L");
    const double in = stock(server, "CK981", "L");

    button(notice, u"ToolButton3")->click();
    runDialog("PeiHuoNoticeExecute", "未配货执行数");
    kv::Form* delivery = openForm("TerminalConsignment");
    ASSERT_NE(delivery, nullptr);
    auto c = server.connect();
    // Changed behind the open window's back and before the save: the request window can show
    // 'reloaded' only if the delivery's message really made it read the server again.
    kvtest::query(*c, QStringLiteral("UPDATE PeihuoAPPList SET Remark = 'reloaded' WHERE DJBH = 'PDCK9810001'"));
    button(delivery, u"btnSave")->click();
    EXPECT_EQ(
        value(server, QStringLiteral("select NoticeEnd from PeihuoStoNotList where DJBH = '%1'").arg(noticeNumber)),
        QStringLiteral("1"));
    QCoreApplication::sendPostedEvents(); // the posted window message
    ASSERT_TRUE(dataSet(request, "CDS_main")->locate(QStringLiteral("DJBH"), QStringLiteral("PDCK9810001")));
    EXPECT_EQ(dataSet(request, "CDS_main")->fieldByName(u"Remark").asString(), QStringLiteral("reloaded"));

    session.dialogs().answer(kv::mrYes, s("单据发出操作"));
    button(delivery, u"ToolButton1")->click();
    session.dialogs().answer(kv::mrYes, s("单据验收操作"));
    button(delivery, u"ToolButton3")->click();
    // The 4 of 02/L leave CK98 once and reach CK981 once; a booking repeated at acceptance would
    // give out - 8 or in + 8.
    EXPECT_EQ(stock(server, "CK98", "L"), out - 4);
    EXPECT_EQ(stock(server, "CK981", "L"), in + 4);
}

} // namespace
