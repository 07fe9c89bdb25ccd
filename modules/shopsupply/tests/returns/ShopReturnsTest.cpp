/*
 * Drives the windows for a shop's returns, from application through notice to bill, by pressing
 * their buttons, and checks the outcome in the form's data, the server's tables and the server's
 * call log. Each test starts its own session, optionally with extra rows or updates, so changes
 * made by one test do not reach the next. Expected messages and modal dialogs are queued on the
 * session before the click that raises them. Server calls are judged by position: a test notes the
 * length of the log, acts, then compares what was added. Executing a document opens its successor
 * in a second window, and several tests return to the first window to see that it followed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Form.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/DatabaseFile.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/PickerSteps.h"
#include "kv/testsupport/Print.h"
#include "kv/testsupport/TestServer.h"
#include "kv/testsupport/ToolBarSteps.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/StringGrid.h"

#include "MatrixSteps.h"

namespace {

using namespace kvtest::FormSteps;

// The literals hold Chinese text, so they are converted explicitly as UTF-8 before being compared
// with captions, messages and logged arguments.
QString s(const char* text) { return QString::fromUtf8(text); }

// The demo's return chain of shop S991 (warehouse CK9911, returning to CK991) on R991001: the open
// application PACK991100001 (6 of 01/M, 4 of 02/L), PACK991100002 executed into the checked notice
// PNCK991100001 (5 of 01/M, 2 of them in the sent bill PRCK991100001). S010 manages no warehouse.
// The fixture's PRCK991100009 is an unsent bill of that notice: 3 of 01/M, 0.5 of them boxed up.
const QString kUnsentBill = QStringLiteral(
    "INSERT INTO PeihuoRetList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, Spare5, SL, ZDR, ZDRQ, Checked, Stop, Send, "
    "Acception, OrderID, NoticeID, DJGL, IFDiff, FillSL, Remark) VALUES ('PRCK991100009', "
    "strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '0101', 'CK9911', 'CK991', 'OutPrice2', 0.9, 3, 'x', "
    "strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '0', '0', '0', '0', 'PACK991100002', 'PNCK991100001', "
    "'XD991001', '0', 1, 'fixture');"
    "INSERT INTO PeihuoRetListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, DJ, ZK, JE, "
    "BZJ, BZJE, Spare7) VALUES ('PRCK991100009', 1, 1001, 'R991001', '01', 'M', 3, 5, 2, 81, 0.9, 243, 90, 270, 0.5)");

// A live, unchecked notice of PACK991100001 with 2 of its 01/M.
const QString kLiveNotice = QStringLiteral(
    "INSERT INTO PeihuoRetNotList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, Spare5, SL, ZDR, ZDRQ, Checked, Executed, Stop, "
    "NoticeEnd, OrderID, Remark) VALUES ('PNCK991109999', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '0101', "
    "'CK9911', 'CK991', 'OutPrice2', 0.9, 2, 'x', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '0', '0', '0', "
    "'0', 'PACK991100001', 'fixture');"
    "INSERT INTO PeihuoRetNotListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL3, DJ, ZK, JE, BZJ, "
    "BZJE) VALUES ('PNCK991109999', 1, 1001, 'R991001', '01', 'M', 2, 0, 81, 0.9, 162, 90, 180)");
// Goes with kLiveNotice: that notice takes 2 of 01/M, and this records the same 2 on the
// application line, leaving 6 - 2 = 4 open. Using one without the other would make the notice and
// the application's own count disagree.
const QString kNoticed =
    QStringLiteral("UPDATE PeihuoRetAppListMX SET SL1 = 2 WHERE DJBH = 'PACK991100001' AND SpProperty1 = '01'");

// The default user. The display name below is what the client puts into the recomputation and
// acceptance texts, so the two constants must describe the same user.
const QString kOperator = QStringLiteral("S010");
const QString kOperatorName = s("退货主管");

// Builds the state in layers: fixture goes in when the session is made, changes run one by one
// over a server connection, and only then does the user log in and the module load. Changes may
// therefore update rows the fixture inserted, and the windows open on the finished data. The
// caller must keep the returned pointer alive for as long as it uses the session reference or its
// forms.
std::unique_ptr<kvtest::ClientSession> startSession(const QStringList& fixture = {}, const QStringList& changes = {},
                                                    const QString& user = kOperator)
{
    auto session = std::make_unique<kvtest::ClientSession>(adminSession(fixture));
    auto c = session->server().connect();
    for (const QString& sql : changes)
        kvtest::query(*c, sql);
    // The session begins with the administrator's login, so the user under test has to log in
    // again before a window is opened.
    session->logInAgain(user, QStringLiteral("1234"));
    session->loadModule(QStringLiteral("ShopSupplyModule"));
    return session;
}

QToolButton* button(kv::Form* form, const char16_t* name) { return kv::widgetByName<QToolButton>(form, name); }
// Gives the first value of the result, or an empty string when there is no row. The tests rely on
// this: an isEmpty() check on a selected DJBH means that the document is not in the table.
QString value(kvtest::TestServer& server, const QString& sql) { return column(server, sql).value(0); }
// Reads the current row of the header data set, so the wanted document must have been made current
// first, usually with moveTo. Blanks at both ends are dropped before the comparison.
QString field(kv::Form* form, const char16_t* name)
{
    return dataSet(form, "CDS_main")->fieldByName(name).asString().trimmed();
}

// Finds a window that the program opened by itself, such as an execution dialog or a successor
// document. It compares the object name, which has no leading "T", while session.openForm takes
// the class name with it. Hidden forms are passed over, and the result is null when nothing
// matches, so callers check it.
kv::Form* openForm(const char* name)
{
    for (kv::Form* form : kv::Form::forms())
        if (form->objectName() == QLatin1String(name) && !form->isHidden())
            return form;
    return nullptr;
}

// Makes the document current through the list grid, so its lines load.
bool moveTo(kv::Form* form, const QString& number)
{
    // Tries the rows in turn and reads the number back from the header data set. When the number
    // is absent the last row stays current, so a caller that goes on after a false result would
    // act on the wrong document.
    auto* list = kv::widgetByName<kv::DataGrid>(form, u"cxGrid2");
    for (int r = 0; r < list->rowCount(); ++r) {
        list->setCurrentRow(r);
        if (field(form, u"DJBH") == number)
            return true;
    }
    return false;
}

// Uses EXPECT because a gtest ASSERT cannot be used in a function that returns a value. A missing
// document is reported, but the test still continues with the returned form.
kv::Form* openDocument(kvtest::ClientSession& session, const char* formClass, const QString& number)
{
    kv::Form* form = session.openForm(QString::fromLatin1(formClass));
    EXPECT_TRUE(moveTo(form, number)) << number.toStdString();
    // Lets pending events run, so work the row change has queued is done before the test presses
    // anything.
    QTest::qWait(0);
    return form;
}

// The calls of method since the first `from` calls of the log.
QStringList callsSince(kvtest::TestServer& server, const QString& method, qsizetype from)
{
    // The log grows over the whole session. Skipping the first calls leaves those caused by the
    // step under test: with 3 calls noted before and 5 now, the last 2 are returned.
    return kvtest::joinedCalls(server, method).mid(from);
}

// Take this before the action and pass it to callsSince for the same method. A count taken for
// another method would cut the list at the wrong place.
qsizetype callCount(kvtest::TestServer& server, const QString& method)
{
    return kvtest::joinedCalls(server, method).size();
}

// The execution dialog's way of filling, every row chosen, OK.
void runExecution(const char* dialogName, const char* method, bool finish = false)
{
    // The assertion below leaves only this helper, not the calling test. Callers therefore check
    // for the successor window themselves.
    kv::Form* dialog = openForm(dialogName);
    ASSERT_NE(dialog, nullptr) << dialogName;
    kv::widgetByName<QComboBox>(dialog, u"cxComboBox1")->setCurrentText(s(method));
    // The finish box is looked up as optional, so the helper also serves a dialog without one. In
    // such a dialog the finish argument has no effect.
    if (auto* finished = dialog->findChild<QCheckBox*>(QStringLiteral("cxCheckBox2")))
        finished->setChecked(finish);
    auto* all = kv::widgetByName<QCheckBox>(dialog, u"cxCheckBox1");
    all->setChecked(true);
    // In Qt, setChecked does not emit clicked, so the signal is sent by hand for a handler that
    // selects the rows on a click.
    emit all->clicked(true);
    kv::clickButton(dialog, u"RzBitBtn1");
}

// Sums the stock rows of R991001 for one warehouse and colour over all sizes. The coalesce turns
// the null sum of an empty selection into 0, so the result can be used in arithmetic directly.
double booked(kvtest::TestServer& server, const char* warehouse, const char* colour)
{
    return value(server, QStringLiteral("select coalesce(sum(SL), 0) from CKJXCMX where CKDM = '%1' and ProductID = "
                                        "'R991001' and SpProperty1 = '%2'")
                             .arg(s(warehouse), s(colour)))
        .toDouble();
}

// What the return application's matrix shows on its shop tab: the shop's usable quantity.
double usable(kvtest::TestServer& server, const char* colour)
{
    // Asks the server for the usable quantities of shop warehouse CK9911 with today's date. Unlike
    // booked, this figure also takes off what open notices hold back.
    const QStringList rows = matrixsteps::answerCells(
        server,
        QStringLiteral("EXEC St_GetOrdExeUsableCount '%1','','','CK9911','4','R991001','' ").arg(matrixsteps::today()));
    double sum = 0;
    // The colour is the part before the bar and the quantity the part after the colon. For colour
    // "01" the cell "01|M:17" adds 17, while a cell starting with "02" is skipped.
    for (const QString& row : rows) // "01|M:17"
        if (row.section(QLatin1Char('|'), 0, 0) == s(colour))
            sum += row.section(QLatin1Char(':'), 1).toDouble();
    return sum;
}

// Builds the logged text expected when a bill recomputes its notice and application. The view
// argument carries the suffix "/1" or "/0" that tells a finishing save from other calls. The
// result is compared as a whole, so the uneven spaces in the pattern are significant.
QString recomputation(const char* view, const char* notice, const char* order, const char* linesText)
{
    return QStringLiteral("%1|PeihuoRetNotListMX/PeihuoRetNotList|PeihuoRetAppListMX/PeihuoRetAppList|OrderID='%3' "
                          "and stop<>1| NoticeID='%2'  and stop<>1   /%4| and PeihuoRetAppListMX.djbh='%3' |%5|0")
        .arg(s(view), s(notice), s(order), kOperatorName, s(linesText));
}

// Ticks the shop of that code in the picker and presses OK, which the picker refuses; then cancels.
void refusePickerRow(QWidget* dlg, const QString& code)
{
    auto* list = kv::widgetByName<kv::DataGrid>(dlg, u"DBGridEh1");
    if (list->rowCount() == 0) {
        // The picker's rows may not have arrived when the dialog opens, so the helper tries again
        // after 10 ms until there is one. With dlg as the timer's context, the retry is dropped if
        // the dialog is destroyed first.
        QTimer::singleShot(10, dlg, [dlg, code] { refusePickerRow(dlg, code); });
        return;
    }
    kvtest::choosePickerRow(dlg, QStringLiteral("CustomerID"), code);
    // After a refusal the picker stays open. Without this cancel the click that opened it would
    // not return to the test.
    kv::clickButton(dlg, u"RzBitBtn3");
}

// Holds no shared state or setup; the tests call startSession themselves because their data and
// users differ.
class ShopReturns : public ::testing::Test {};

// The shop picker refuses a shop without return terms; a shop with them draws "PA" + its warehouse
// and gives the header its return price column and discount, which price a new line. S009 manages
// the three shops' warehouses, so its picker offers them.
TEST_F(ShopReturns, TheApplicationTakesTheShopsReturnTerms)
{
    auto started = startSession({}, {}, QStringLiteral("S009"));
    kvtest::ClientSession& session = *started;
    kv::Form* form = session.openForm(QStringLiteral("TPeihuoRetAppList"));
    EXPECT_EQ(form->caption(), s("商店退货申请单"));
    kv::DataSet* main = dataSet(form, "CDS_main");
    button(form, u"btnNew")->click();
    ASSERT_EQ(main->state(), kv::DataSetState::Insert);
    // One shop lacks a return price and the other has a discount of 0. Both are tried on the same
    // new document, so a refusal must also leave the header fit for the next choice.
    for (const auto& [shop, message] : {std::pair{"S9912", "退货价格为空，请在经销商维护中设置！"},
                                        std::pair{"S9913", "退货折扣为0，请在经销商维护中设置！"}}) {
        SCOPED_TRACE(shop);
        session.dialogs().answer(kv::mrOk, s(message));
        const QString code = s(shop);
        // Both the answer and the picker handler are registered before the button is pressed,
        // because the click runs the modal dialog and returns after it has closed.
        session.dialogs().onModal(QStringLiteral("TCustomerSel"), [code](QWidget* dlg) { refusePickerRow(dlg, code); });
        kv::widgetByName<kv::ButtonEdit>(form, u"RZ12")->button()->click();
        EXPECT_EQ(session.dialogs().lastText(), s(message));
        // The number is drawn from the shop, so an empty DJBH shows that a refused shop has not
        // used one up in the header.
        EXPECT_TRUE(main->fieldByName(u"DJBH").asString().trimmed().isEmpty());
        EXPECT_TRUE(main->fieldByName(u"DM1").asString().trimmed().isEmpty());
    }
    session.dialogs().onModal(QStringLiteral("TCustomerSel"), [](QWidget* dlg) {
        kvtest::choosePickerRow(dlg, QStringLiteral("CustomerID"), QStringLiteral("S991"));
    });
    kv::widgetByName<kv::ButtonEdit>(form, u"RZ12")->button()->click();
    // The number is "PA" plus CK9911 plus a running part, here the one after the demo's
    // PACK991100002.
    EXPECT_EQ(main->fieldByName(u"DJBH").asString().trimmed(), QStringLiteral("PACK991100003"));
    EXPECT_EQ(main->fieldByName(u"DM2").asString().trimmed(), QStringLiteral("CK991"));
    EXPECT_EQ(main->fieldByName(u"JGXZ").asString().trimmed(), QStringLiteral("OutPrice2"));
    EXPECT_DOUBLE_EQ(main->fieldByName(u"Spare5").asFloat(), 0.9);

    const auto edit = [form](const char16_t* name) { return kv::widgetByName<QLineEdit>(form, name); };
    edit(u"cxButtonEdit1")->setText(QStringLiteral("R991001"));
    matrixsteps::pressEnter(edit(u"cxButtonEdit1"));
    // The base price is 90 and the shop's return discount 0.9, so the entry row must offer 90 *
    // 0.9 = 81.
    EXPECT_EQ(edit(u"cxTextEdit2")->text(), QStringLiteral("90"));
    EXPECT_EQ(edit(u"cxTextEdit4")->text(), QStringLiteral("81.00"));
    session.dialogs().onModal(QStringLiteral("TTerminalInputProductDelta"), [](QWidget* dlg) {
        kv::StringGrid* g = matrixsteps::cells(dlg, u"StringGrid1");
        matrixsteps::typeCell(g, "M", 1, QStringLiteral("2"));
        kv::clickButton(dlg, u"RzBitBtn1");
    });
    matrixsteps::pressEnter(edit(u"cxButtonEdit2"));
    // The text gives the quantity, the two prices and the two amounts: 2 pieces at 81 make 162,
    // and at the base price 90 they make 180.
    EXPECT_EQ(matrixsteps::lineTexts(dataSet(form, "CDS_delta")),
              QStringList{QStringLiteral("R991001-01-M:2 81 90 162 180 #1001")});
}

// Execute with "未通知数": the notice takes the open quantities, its first save marks the
// application ("4") after the lines and recomputes it, and the open application window shows it
// executed; deleting the notice recomputes ("1") before the "5" mark and opens the application again.
TEST_F(ShopReturns, TheApplicationsNoticeRecomputesIt)
{
    // The live notice already covers 2 of 01/M, so the test can tell "open quantity" from "ordered
    // quantity": 4 against 6.
    auto started = startSession({kLiveNotice}, {kNoticed});
    kvtest::ClientSession& session = *started;
    kvtest::TestServer& server = session.server();
    kv::Form* application = openDocument(session, "TPeihuoRetAppList", QStringLiteral("PACK991100001"));
    button(application, u"ToolButton3")->click();
    runExecution("PeiHuoOrderExecute", "未通知数");
    kv::Form* notice = openForm("PeihuoRetNotList");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(field(notice, u"OrderID"), QStringLiteral("PACK991100001"));
    const QString number = field(notice, u"DJBH");
    // The running number follows the demo's PNCK991100001 even though the fixture holds the much
    // higher PNCK991109999, so it is not simply one above the largest stored number.
    EXPECT_EQ(number, QStringLiteral("PNCK991100002"));
    // Open quantities are 6 - 2 = 4 of 01/M and the full 4 of 02/L. Each line comes to 4 * 81 =
    // 324 and 4 * 90 = 360.
    EXPECT_EQ(matrixsteps::lineTexts(dataSet(notice, "CDS_delta")),
              (QStringList{QStringLiteral("R991001-01-M:4 81 90 324 360 #1001"),
                           QStringLiteral("R991001-02-L:4 81 90 324 360 #1002")}));
    kv::DataSet* lines = dataSet(notice, "CDS_delta");
    lines->first();
    // SL1 on the notice line carries the application's full 6, not the open 4 that became the
    // line's quantity.
    EXPECT_EQ(lines->fieldByName(u"SL1").asInteger(), 6);

    const qsizetype before = callCount(server, QStringLiteral("UpdateOrderNoticeAmount"));
    // A second mark, over the calls of all methods, because the order between saving and
    // recomputing cannot be seen in a list of one method.
    const qsizetype logged = kvtest::loggedCalls(server).size();
    button(notice, u"btnSave")->click();
    // The save and the delete must send this same text, so it is built once. It names the
    // application in both conditions and ends in "1", unlike the short calls that end in "4" or
    // "5".
    const QString recompute =
        QStringLiteral("vw_PeihuoRetNotList|PeihuoRetNotListmx/PeihuoRetNotList|PeihuoRetAppListMX/PeihuoRetAppList|"
                       "OrderID='PACK991100001' and stop<>1  |%1| and PeihuoRetAppListMX.djbh='PACK991100001' ||1")
            .arg(kOperatorName);
    EXPECT_EQ(callsSince(server, QStringLiteral("UpdateOrderNoticeAmount"), before),
              (QStringList{QStringLiteral("PeihuoRetAppList|||DJBH='PACK991100001'||||4"), recompute}));
    QStringList order;
    const QList<kvtest::LoggedCall> calls = kvtest::loggedCalls(server);
    for (qsizetype i = logged; i < calls.size(); ++i)
        if (calls[i].method == u"SaveADOData" || calls[i].method == u"UpdateOrderNoticeAmount")
            order << calls[i].method;
    // Both saves must come before the mark and the recomputation. A recomputation sent earlier
    // would sum the notice lines without the new ones.
    EXPECT_EQ(order,
              (QStringList{QStringLiteral("SaveADOData"), QStringLiteral("SaveADOData"),
                           QStringLiteral("UpdateOrderNoticeAmount"), QStringLiteral("UpdateOrderNoticeAmount")}));
    EXPECT_EQ(value(server, QStringLiteral("select Executed from PeihuoRetAppList where DJBH = 'PACK991100001'")),
              QStringLiteral("1"));
    // The application window has stayed open and the test presses no refresh there, so the
    // executed state must have reached it through the notice's save.
    ASSERT_TRUE(moveTo(application, QStringLiteral("PACK991100001")));
    EXPECT_EQ(field(application, u"Executed"), QStringLiteral("1"));
    EXPECT_FALSE(button(application, u"ToolButton3")->isEnabled());

    ASSERT_TRUE(moveTo(notice, number));
    const qsizetype saved = callCount(server, QStringLiteral("UpdateOrderNoticeAmount"));
    session.dialogs().answer(kv::mrYes, s("当前终端退货通知单将被删除"));
    button(notice, u"btnDelete")->click();
    // The delete reverses the order of the save: first the recomputation, then the mark. Comparing
    // the whole list also rules out further calls of this method.
    EXPECT_EQ(callsSince(server, QStringLiteral("UpdateOrderNoticeAmount"), saved),
              (QStringList{recompute, QStringLiteral("PeihuoRetAppList|||DJBH='PACK991100001'||||5")}));
    EXPECT_TRUE(
        value(server, QStringLiteral("select DJBH from PeihuoRetNotList where DJBH = '%1'").arg(number)).isEmpty());
    ASSERT_TRUE(moveTo(application, QStringLiteral("PACK991100001")));
    // The application opens again although the fixture's other notice still holds 2 of its 6
    // pieces.
    EXPECT_EQ(field(application, u"Executed"), QStringLiteral("0"));
    EXPECT_TRUE(button(application, u"ToolButton3")->isEnabled());
}

// A stop is refused while a live successor exists and allowed once it is stopped; the notice's stop
// recomputes its application ("1") without the "5" mark. A finished notice cannot be finished again.
TEST_F(ShopReturns, StopsWaitForTheSuccessorsAndFinishOnce)
{
    struct Case {
        const char* formClass;
        const char* number;
        const char* message;
        const char* successorStop;
    };
    // Each case needs a successor that is still live. For the application it is the fixture's
    // notice; for the demo notice it is the demo's sent bill, found through NoticeID.
    const Case cases[] = {
        {"TPeihuoRetAppList", "PACK991100001", "该单据已生成商店退货通知单，不能终止！",
         "UPDATE PeihuoRetNotList SET Stop = '1' WHERE DJBH = 'PNCK991109999'"},
        {"TPeihuoRetNotList", "PNCK991100001", "该单据已生成商店退货单，不能终止！",
         "UPDATE PeihuoRetList SET Stop = '1' WHERE NoticeID = 'PNCK991100001'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formClass);
        // A fresh session for each case, so the stops made for the application do not change the
        // data the notice starts from.
        auto started = startSession({kLiveNotice});
        kvtest::ClientSession& session = *started;
        kvtest::TestServer& server = session.server();
        const QString number = s(c.number);
        kv::Form* form = openDocument(session, c.formClass, number);
        // Two answers in the order they are needed: yes to the question, then OK to the refusal.
        // The field must still read "0" afterwards.
        session.dialogs().answer(kv::mrYes, s("单据终止操作")).answer(kv::mrOk, s(c.message));
        button(form, u"ToolButton2")->click();
        EXPECT_EQ(session.dialogs().lastText(), s(c.message));
        EXPECT_EQ(field(form, u"Stop"), QStringLiteral("0"));

        auto connection = server.connect();
        // The successor is stopped directly in the database and the open window is not refreshed.
        // The second attempt can succeed only if the check looks at the server's current data.
        kvtest::query(*connection, s(c.successorStop));
        const qsizetype before = callCount(server, QStringLiteral("UpdateOrderNoticeAmount"));
        session.dialogs().answer(kv::mrYes, s("单据终止操作"));
        button(form, u"ToolButton2")->click();
        EXPECT_EQ(field(form, u"Stop"), QStringLiteral("1"));
        // The table has the name of the form class without its first letter: "TPeihuoRetNotList"
        // becomes "PeihuoRetNotList".
        const QString table = s(c.formClass).mid(1);
        EXPECT_EQ(value(server, QStringLiteral("select Stop from %1 where DJBH = '%2'").arg(table, number)),
                  QStringLiteral("1"));
        const QStringList calls = callsSince(server, QStringLiteral("UpdateOrderNoticeAmount"), before);
        if (table == u"PeihuoRetNotList") {
            // Exactly one call, ending in "|1", is the recomputation; a "5" mark would show up as
            // a second entry. The application has no document before it in the chain, so its stop
            // must send nothing.
            ASSERT_EQ(calls.size(), 1);
            EXPECT_TRUE(calls.value(0).endsWith(QStringLiteral("|1"))) << calls.value(0).toStdString();
        } else {
            EXPECT_TRUE(calls.isEmpty());
        }
    }

    auto started = startSession({}, {QStringLiteral("UPDATE PeihuoRetNotList SET NoticeEnd = '1' WHERE DJBH = "
                                                    "'PNCK991100001'")});
    kvtest::ClientSession& session = *started;
    kv::Form* notice = openDocument(session, "TPeihuoRetNotList", QStringLiteral("PNCK991100001"));
    // A disabled Qt button ignores click(), so the button is enabled by hand to make sure that the
    // handler's own check is what refuses the second finish.
    button(notice, u"ToolButton4")->setEnabled(true);
    session.dialogs().answer(kv::mrYes, s("当前正在进行完成操作")).answer(kv::mrOk, s("该单据已完成，操作取消！"));
    button(notice, u"ToolButton4")->click();
    EXPECT_EQ(session.dialogs().lastText(), s("该单据已完成，操作取消！"));
}

// The return notice's entry row: a product before the shop asks for the warehouse, and the discount
// takes any value.
TEST_F(ShopReturns, TheNoticesEntryRow)
{
    auto started = startSession();
    kvtest::ClientSession& session = *started;
    kv::Form* notice = session.openForm(QStringLiteral("TPeihuoRetNotList"));
    button(notice, u"btnNew")->click();
    const auto edit = [notice](const char16_t* name) { return kv::widgetByName<QLineEdit>(notice, name); };
    edit(u"cxButtonEdit1")->setText(QStringLiteral("R991001"));
    session.dialogs().answer(kv::mrOk, s("请先选择仓库代号！"));
    matrixsteps::pressEnter(edit(u"cxButtonEdit1"));
    EXPECT_EQ(session.dialogs().lastText(), s("请先选择仓库代号！"));
    // A discount above 1 is chosen to show that this field has no upper limit of 1.
    edit(u"cxTextEdit3")->setText(QStringLiteral("1.5"));
    // Setting the text from code does not count as leaving the field. The focus event is sent
    // directly, so the checks made on leaving run without depending on which widget really has the
    // focus.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(edit(u"cxTextEdit3"), &out);
    // The list still holds just the earlier warehouse message, so leaving the discount field has
    // raised none of its own.
    EXPECT_EQ(session.dialogs().texts(), QStringList{s("请先选择仓库代号！")});
    EXPECT_EQ(edit(u"cxTextEdit3")->text(), QStringLiteral("1.5"));
}

// Execute of the notice with "未配货执行数" and "通知完成": the bill takes the open quantities, its
// first save marks the notice ("4") and sends "/1", and the open notice window shows the notice
// finished; deleting the bill re-opens the notice there.
TEST_F(ShopReturns, TheNoticesBillFinishesAndReopensIt)
{
    auto started = startSession();
    kvtest::ClientSession& session = *started;
    kvtest::TestServer& server = session.server();
    kv::Form* notice = openDocument(session, "TPeihuoRetNotList", QStringLiteral("PNCK991100001"));
    button(notice, u"ToolButton3")->click();
    // The last argument ticks the finish box, which is what makes the first save send "/1".
    runExecution("PeiHuoNoticeExecute", "未配货执行数", true);
    kv::Form* bill = openForm("PeihuoRetList");
    ASSERT_NE(bill, nullptr);
    EXPECT_EQ(bill->caption(), s("商店退货单"));
    EXPECT_EQ(field(bill, u"NoticeID"), QStringLiteral("PNCK991100001"));
    EXPECT_EQ(field(bill, u"OrderID"), QStringLiteral("PACK991100002"));
    EXPECT_EQ(field(bill, u"FillSL"), QStringLiteral("1"));
    const QString number = field(bill, u"DJBH");
    EXPECT_EQ(number, QStringLiteral("PRCK991100004"));
    // The notice has 5 of 01/M and 2 are already in the sent bill, which leaves 3: 3 * 81 = 243
    // and 3 * 90 = 270.
    EXPECT_EQ(matrixsteps::lineTexts(dataSet(bill, "CDS_delta")),
              QStringList{QStringLiteral("R991001-01-M:3 81 90 243 270 #1001")});

    const qsizetype before = callCount(server, QStringLiteral("UpdateOrderNoticeAmount"));
    button(bill, u"btnSave")->click();
    // The mark comes first and the recomputation second. Both name the notice, and the
    // recomputation also names the application PACK991100002 behind it.
    EXPECT_EQ(callsSince(server, QStringLiteral("UpdateOrderNoticeAmount"), before),
              (QStringList{QStringLiteral("PeihuoRetNotList|||DJBH='PNCK991100001'||||4"),
                           recomputation("vw_PeihuoRetList/1", "PNCK991100001", "PACK991100002",
                                         "and PeihuoRetNotListMX.djbh='PNCK991100001'")}));
    EXPECT_EQ(value(server, QStringLiteral("select NoticeEnd from PeihuoRetNotList where DJBH = 'PNCK991100001'")),
              QStringLiteral("1"));
    ASSERT_TRUE(moveTo(notice, QStringLiteral("PNCK991100001")));
    EXPECT_EQ(field(notice, u"NoticeEnd"), QStringLiteral("1"));
    // As with the application, the notice window was open all along and must show the change
    // without a refresh.
    EXPECT_FALSE(button(notice, u"ToolButton3")->isEnabled());

    // A later save marks nothing and sends "/0".
    ASSERT_TRUE(moveTo(bill, number));
    button(bill, u"btnEdit")->click();
    const qsizetype first = callCount(server, QStringLiteral("UpdateOrderNoticeAmount"));
    button(bill, u"btnSave")->click();
    const QStringList again = callsSince(server, QStringLiteral("UpdateOrderNoticeAmount"), first);
    // Saving the same bill again is not a new execution: a single recomputation with "/0" and no
    // "4" mark. Sending "/1" again would repeat the finishing choice.
    ASSERT_EQ(again.size(), 1);
    EXPECT_TRUE(again.value(0).startsWith(QStringLiteral("vw_PeihuoRetList/0|")));

    ASSERT_TRUE(moveTo(bill, number));
    const qsizetype saved = callCount(server, QStringLiteral("UpdateOrderNoticeAmount"));
    session.dialogs().answer(kv::mrYes, s("当前终端退货单将被删除"));
    button(bill, u"btnDelete")->click();
    // On delete the recomputation runs before the "5" mark, and it carries "/0" although the bill
    // was created with the finish box ticked.
    EXPECT_EQ(callsSince(server, QStringLiteral("UpdateOrderNoticeAmount"), saved),
              (QStringList{recomputation("vw_PeihuoRetList/0", "PNCK991100001", "PACK991100002",
                                         "and PeihuoRetNotListMX.djbh='PNCK991100001'"),
                           QStringLiteral("PeihuoRetNotList|||DJBH='PNCK991100001'||||5")}));
    ASSERT_TRUE(moveTo(notice, QStringLiteral("PNCK991100001")));
    EXPECT_EQ(field(notice, u"NoticeEnd"), QStringLiteral("0"));
    EXPECT_EQ(field(notice, u"Executed"), QStringLiteral("0"));
    EXPECT_TRUE(button(notice, u"ToolButton3")->isEnabled());
    // Both the execute and the finish button must come back, since the notice is neither executed
    // nor finished any more.
    EXPECT_TRUE(button(notice, u"ToolButton4")->isEnabled());
}

// A transfer's bill ("TH…" in either case) is accepted in the transfer window only; a boxed line
// cannot be deleted and the boxed quantity cannot be typed; a hand-made bill sends no notice calls;
// opened for one bill by another module, the list holds that bill and the field is cleared.
TEST_F(ShopReturns, TheBillsGuards)
{
    auto started = startSession({kUnsentBill});
    kvtest::ClientSession& session = *started;
    kvtest::TestServer& server = session.server();
    auto connection = server.connect();
    kv::Form* bill = session.openForm(QStringLiteral("TPeihuoRetList"));
    for (const char* link : {"TH991001", "th991001"}) {
        SCOPED_TRACE(link);
        // The link is written through a second connection, so the window has to be refreshed
        // before it can know the new value.
        kvtest::query(*connection,
                      QStringLiteral("UPDATE PeihuoRetList SET DJGL = '%1' WHERE DJBH = 'PRCK991100003'").arg(s(link)));
        button(bill, u"btnrefresh")->click();
        ASSERT_TRUE(moveTo(bill, QStringLiteral("PRCK991100003")));
        // Only a part of the message is given to answer(); the full text, with its carriage
        // return, is compared afterwards through lastText().
        session.dialogs().answer(kv::mrOk, s("请到商品调货管理界面进行操作！！！"));
        button(bill, u"ToolButton3")->click();
        EXPECT_EQ(session.dialogs().lastText(),
                  s("此单据为调拨产生的退货单，如果要进行验收操作\r请到商品调货管理界面进行操作！！！"));
        EXPECT_EQ(value(server, QStringLiteral("select Acception from PeihuoRetList where DJBH = 'PRCK991100003'")),
                  QStringLiteral("0"));
    }

    ASSERT_TRUE(moveTo(bill, QStringLiteral("PRCK991100009")));
    button(bill, u"btnEdit")->click();
    kv::DataSet* lines = dataSet(bill, "CDS_delta");
    // The fixture bill has one line with 0.5 boxed. An unchanged record count after the attempt
    // shows that the line was kept.
    ASSERT_EQ(lines->recordCount(), 1);
    session.dialogs().answer(kv::mrOk, s("已装箱，不能删除！"));
    kv::clickButton(bill, u"btnDeldelta");
    EXPECT_EQ(session.dialogs().lastText(), s("已装箱，不能删除！"));
    EXPECT_EQ(lines->recordCount(), 1);
    auto* grid = kv::widgetByName<kv::DataGrid>(bill, u"cxGrid1");
    // The boxed quantity is closed to typing while the ordinary quantity stays open, so the guard
    // must not lock the whole grid.
    EXPECT_TRUE(grid->column(grid->columnOfField(QStringLiteral("Spare7"))).readOnly);
    EXPECT_FALSE(grid->column(grid->columnOfField(QStringLiteral("SL"))).readOnly);
    session.dialogs().answer(kv::mrOk, s("数量不能大于通知数！"));
    if (!lines->isEditing())
        lines->edit();
    // 6 is more than the 5 noticed, so setting the field raises the message and the old value 3
    // comes back.
    lines->fieldByName(u"SL").setFloat(6);
    EXPECT_EQ(session.dialogs().lastText(), s("数量不能大于通知数！"));
    EXPECT_EQ(lines->fieldByName(u"SL").asInteger(), 3);
    session.dialogs().answer(kv::mrYes, s("未保存信息都将被取消"));
    button(bill, u"BtnCancel")->click();

    // Without notice, application and transfer number the fixture's bill counts as made by hand.
    // The refresh below is needed for the window to see that.
    kvtest::query(*connection, QStringLiteral("UPDATE PeihuoRetList SET NoticeID = '', OrderID = '', DJGL = '' WHERE "
                                              "DJBH = 'PRCK991100009'"));
    button(bill, u"btnrefresh")->click();
    ASSERT_TRUE(moveTo(bill, QStringLiteral("PRCK991100009")));
    // Taken before both the save and the delete, so the one comparison further down covers the two
    // together.
    const qsizetype before = callCount(server, QStringLiteral("UpdateOrderNoticeAmount"));
    button(bill, u"btnEdit")->click();
    button(bill, u"btnSave")->click();
    session.dialogs().answer(kv::mrYes, s("当前终端退货单将被删除"));
    button(bill, u"btnDelete")->click();
    EXPECT_TRUE(value(server, QStringLiteral("select DJBH from PeihuoRetList where DJBH = 'PRCK991100009'")).isEmpty());
    EXPECT_EQ(callCount(server, QStringLiteral("UpdateOrderNoticeAmount")), before);
    EXPECT_EQ(callCount(server, QStringLiteral("CheckMoveGoodsUNExcuted")), 0);

    // The list window is closed before the number is set, so the number is met by an opening
    // window and not by one that already shows the full list.
    kv::clickButton(bill, u"btnClose");
    kv::mainWindow()->OpenDocumentNumber = QStringLiteral("PRCK991100002");
    kv::Form* one = session.openForm(QStringLiteral("TPeihuoRetList"));
    kv::DataSet* main = dataSet(one, "CDS_main");
    EXPECT_EQ(main->recordCount(), 1);
    EXPECT_EQ(main->fieldByName(u"DJBH").asString().trimmed(), QStringLiteral("PRCK991100002"));
    // The number is shared through the main window and must be used up by one opening. Left in
    // place, it would narrow the next list as well.
    EXPECT_TRUE(kv::mainWindow()->OpenDocumentNumber.isEmpty());
}

// A refused delete sends neither the transfer check nor the recomputation nor the "5" mark; a
// refused save sends neither the "4" mark nor the recomputation, and the next save sends both with
// the "通知完成" choice still set.
TEST_F(ShopReturns, RefusalsSendNoNoticeCalls)
{
    // The triggers make the database itself refuse, each for a single condition: deleting
    // PRCK991100009, or inserting a bill whose remark is "refuse". Other rows pass, so the retry
    // below can succeed with a changed remark.
    auto started = startSession(
        {kUnsentBill, QStringLiteral("CREATE TRIGGER refuse_bill_delete BEFORE DELETE ON PeihuoRetList WHEN "
                                     "old.DJBH = 'PRCK991100009' BEGIN SELECT RAISE(ABORT, 'refused'); END;"
                                     "CREATE TRIGGER refuse_bill_insert BEFORE INSERT ON PeihuoRetList WHEN "
                                     "new.Remark = 'refuse' BEGIN SELECT RAISE(ABORT, 'refused'); END;")});
    kvtest::ClientSession& session = *started;
    kvtest::TestServer& server = session.server();
    kv::Form* bill = openDocument(session, "TPeihuoRetList", QStringLiteral("PRCK991100009"));
    // This count is kept for the whole test. It must stay the same through the refused delete and
    // the refused save, and grow by two only with the save that succeeds.
    const qsizetype amounts = callCount(server, QStringLiteral("UpdateOrderNoticeAmount"));
    session.dialogs()
        .answer(kv::mrYes, s("当前终端退货单将被删除"))
        .answer(kv::mrOk, s("删除失败！操作终止！可能链接服务器失败！"));
    button(bill, u"btnDelete")->click();
    EXPECT_EQ(session.dialogs().lastText(), s("删除失败！操作终止！可能链接服务器失败！"));
    EXPECT_EQ(callCount(server, QStringLiteral("UpdateOrderNoticeAmount")), amounts);
    // No transfer check may appear in the log at all, so it is compared with 0 and not with an
    // earlier count.
    EXPECT_EQ(callCount(server, QStringLiteral("CheckMoveGoodsUNExcuted")), 0);
    EXPECT_EQ(value(server, QStringLiteral("select DJBH from PeihuoRetList where DJBH = 'PRCK991100009'")),
              QStringLiteral("PRCK991100009"));

    kv::Form* notice = openDocument(session, "TPeihuoRetNotList", QStringLiteral("PNCK991100001"));
    button(notice, u"ToolButton3")->click();
    runExecution("PeiHuoNoticeExecute", "未配货执行数", true);
    bill = openForm("PeihuoRetList");
    ASSERT_NE(bill, nullptr);
    const QString number = field(bill, u"DJBH");
    kv::DataSet* main = dataSet(bill, "CDS_main");
    // The remark sets off the insert trigger, so the save fails at the server after the user has
    // chosen to finish the notice.
    main->fieldByName(u"Remark").setString(QStringLiteral("refuse"));
    session.dialogs().answer(kv::mrOk, s("单据数据保存失败！"));
    button(bill, u"btnSave")->click();
    EXPECT_EQ(session.dialogs().lastText(), s("单据数据保存失败！"));
    EXPECT_EQ(callCount(server, QStringLiteral("UpdateOrderNoticeAmount")), amounts);
    EXPECT_TRUE(
        value(server, QStringLiteral("select DJBH from PeihuoRetList where DJBH = '%1'").arg(number)).isEmpty());

    // The refused bill is not in the table but must still be in the window's list under its
    // number, ready to be edited and saved.
    ASSERT_TRUE(moveTo(bill, number));
    button(bill, u"btnEdit")->click();
    main->fieldByName(u"Remark").setString(QStringLiteral("ok"));
    button(bill, u"btnSave")->click();
    EXPECT_EQ(value(server, QStringLiteral("select Remark from PeihuoRetList where DJBH = '%1'").arg(number)),
              QStringLiteral("ok"));
    const QStringList calls = callsSince(server, QStringLiteral("UpdateOrderNoticeAmount"), amounts);
    // The log must look as if the first attempt had never happened: one mark, then one
    // recomputation. The "/1" shows that the finishing choice survived the refusal.
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls.value(0), QStringLiteral("PeihuoRetNotList|||DJBH='PNCK991100001'||||4"));
    EXPECT_TRUE(calls.value(1).startsWith(QStringLiteral("vw_PeihuoRetList/1|"))) << calls.value(1).toStdString();
}

// Stock as the client reads it: a checked return notice holds its open quantity off the shop's
// usable stock until it is finished or stopped; send books the bill out of the shop once,
// acceptance into the warehouse; with differences the warehouse gains the received quantity only;
// the box-up lists' acceptance books nothing.
TEST_F(ShopReturns, TheChainReservesAndBooksTheStock)
{
    // Finishing and stopping are two ways to end a notice, and both must release what it holds.
    // Each gets its own session because the notice can be ended only once.
    for (const char16_t* end : {u"ToolButton4", u"ToolButton2"}) {
        SCOPED_TRACE(QString::fromUtf16(end).toStdString());
        // The sent bill stopped, so the notice can be stopped: its 2 go back to the shop.
        auto started = startSession({}, {QStringLiteral("UPDATE PeihuoRetList SET Stop = '1', StopTime = GETDATE() "
                                                        "WHERE DJBH = 'PRCK991100001'")});
        kvtest::ClientSession& session = *started;
        kvtest::TestServer& server = session.server();
        EXPECT_EQ(booked(server, "CK9911", "01"), 20);
        // The notice of 5 has 2 counted as billed, and that count stays when the bill is stopped
        // directly in the database. So 5 - 2 = 3 are held and 17 of the 20 are usable.
        EXPECT_EQ(usable(server, "01"), 20 - 3);
        EXPECT_EQ(usable(server, "02"), 20 - 2);
        kv::Form* notice = openDocument(session, "TPeihuoRetNotList", QStringLiteral("PNCK991100001"));
        // This fragment fits the question of either button, so one answer serves both passes of
        // the loop.
        session.dialogs().answer(kv::mrYes, s("请确认是否继续"));
        button(notice, end)->click();
        EXPECT_EQ(usable(server, "01"), 20);
    }

    auto started = startSession({kUnsentBill});
    kvtest::ClientSession& session = *started;
    kvtest::TestServer& server = session.server();
    auto connection = server.connect();
    // Starting stocks are read once and later checks are differences from them, so the figures do
    // not depend on what the demo has booked before.
    const double shop = booked(server, "CK9911", "01");
    const double warehouse = booked(server, "CK991", "01");
    kv::Form* bill = openDocument(session, "TPeihuoRetList", QStringLiteral("PRCK991100009"));
    session.dialogs().answer(kv::mrYes, s("单据发出操作"));
    button(bill, u"ToolButton1")->click();
    EXPECT_EQ(field(bill, u"Send"), QStringLiteral("1"));
    // Sending takes the bill's 3 pieces out of the shop. The warehouse gains them only at
    // acceptance, further down.
    EXPECT_EQ(booked(server, "CK9911", "01"), shop - 3);
    session.dialogs().answer(kv::mrYes, s("单据发出操作")).answer(kv::mrOk, s("该单据已发出，操作取消！"));
    // The button is enabled by hand so that the click reaches the handler, whose own check must
    // stop a second booking.
    button(bill, u"ToolButton1")->setEnabled(true);
    button(bill, u"ToolButton1")->click();
    EXPECT_EQ(session.dialogs().lastText(), s("该单据已发出，操作取消！"));
    EXPECT_EQ(booked(server, "CK9911", "01"), shop - 3);
    kvtest::query(*connection, QStringLiteral("UPDATE WholeSaleBoxUpList SET Acception = '1' WHERE DJGL = "
                                              "'PRCK991100001'"));
    // Accepting the box-up list must leave the warehouse as it was; otherwise the same goods would
    // come in again when the bill itself is accepted.
    EXPECT_EQ(booked(server, "CK991", "01"), warehouse);
    session.dialogs().answer(kv::mrYes, s("单据验收操作"));
    button(bill, u"ToolButton3")->click();
    EXPECT_EQ(field(bill, u"Acception"), QStringLiteral("1"));
    EXPECT_EQ(booked(server, "CK991", "01"), warehouse + 3);

    // PRCK991100001 (2 sent) accepted with 1 received.
    kvtest::query(*connection, QStringLiteral("UPDATE PeihuoRetListMX SET SL3 = 1 WHERE DJBH = 'PRCK991100001'"));
    // The difference bill is requested straight from the server, without a window, to test the
    // booking on its own.
    kv::RemoteArgs args;
    args.push_back(
        kv::RemoteValue::fromText(QStringLiteral("EXEC ST_ExecuteTodiffListExp 'PRCK991100001','PR','x','' ")));
    args.push_back(kv::RemoteValue::fromText(QStringLiteral("0")));
    bool ok = false;
    // The returned value must be true, and ok starts as false so that the conversion has to
    // confirm it.
    EXPECT_TRUE(connection->invoke(QStringLiteral("UpDateTableSTR"), args).toBoolean(&ok));
    EXPECT_TRUE(ok);
    // Of the 2 pieces sent 1 was received, so the stock grows by 1 on top of the 3 from the bill
    // accepted before.
    EXPECT_EQ(booked(server, "CK991", "01"), warehouse + 3 + 1);
    EXPECT_EQ(value(server, QStringLiteral("select DJLX from PeihuoDiffList where SingleID = 'PRCK991100001'")),
              QStringLiteral("PR"));
}

// Acceptance with the line check: a refused difference bill says "验收失败！" and leaves the bill
// unaccepted; accepted, the warehouse gains the received quantity only and no ifdiff is written.
TEST_F(ShopReturns, AcceptanceWithTheLineCheck)
{
    // The updates run after the fixture is in place, so they find its bill: sent, with the line
    // check on, and 2 received of the 3 sent.
    auto started = startSession({kUnsentBill}, {QStringLiteral("UPDATE PeihuoRetList SET IFDiff = '1', Send = '1', "
                                                               "SendTime = GETDATE() WHERE DJBH = 'PRCK991100009'"),
                                                QStringLiteral("UPDATE PeihuoRetListMX SET SL3 = 2 WHERE DJBH = "
                                                               "'PRCK991100009'")});
    kvtest::ClientSession& session = *started;
    kvtest::TestServer& server = session.server();
    kv::Form* bill = openDocument(session, "TPeihuoRetList", QStringLiteral("PRCK991100009"));
    const double warehouse = booked(server, "CK991", "01");
    // Presses the acceptance button, confirms, accepts in the line dialog and reports whether that
    // dialog appeared. The texts passed in are the messages expected afterwards. The dialog
    // handler refers to the local flag, so it must have run before the lambda returns.
    const auto accept = [&](const QStringList& afterwards) {
        bool shown = false;
        session.dialogs().onModal(QStringLiteral("TPeihuoAcceptionList"), [&](QWidget* dialog) {
            shown = true;
            kv::clickButton(dialog, u"BtnAccept");
        });
        session.dialogs().answer(kv::mrYes, s("请确实是否一定要验收"));
        for (const QString& text : afterwards)
            session.dialogs().answer(kv::mrOk, text);
        button(bill, u"ToolButton3")->click();
        // Runs work that was queued by the click before the flag is read and the caller looks at
        // the stock.
        QApplication::processEvents();
        return shown;
    };
    // Put straight into the database file while the session is running, so that inserting any
    // difference bill fails. An empty result means that the statement went through.
    ASSERT_TRUE(kvtest::runOnDatabaseFile(server, QStringLiteral("CREATE TRIGGER RefuseBill BEFORE INSERT ON "
                                                                 "PeihuoDiffList BEGIN SELECT RAISE(ABORT, "
                                                                 "'refused'); END"))
                    .isEmpty());
    EXPECT_TRUE(accept({s("验收失败！")}));
    EXPECT_EQ(value(server, QStringLiteral("select Acception from PeihuoRetList where DJBH = 'PRCK991100009'")),
              QStringLiteral("0"));
    // A failed acceptance must not leave half a result: the bill stays unaccepted and the
    // warehouse gains nothing.
    EXPECT_EQ(booked(server, "CK991", "01"), warehouse);

    ASSERT_TRUE(kvtest::runOnDatabaseFile(server, QStringLiteral("DROP TRIGGER RefuseBill")).isEmpty());
    // The bill is selected again, so the second attempt starts from its current row after the
    // failure.
    ASSERT_TRUE(moveTo(bill, QStringLiteral("PRCK991100009")));
    EXPECT_TRUE(accept({}));
    // The third argument is the name of the logged-in user, and the blank before the end of the
    // text is part of the comparison.
    EXPECT_EQ(
        kvtest::lastSentText(server, QStringLiteral("UpDateTableSTR"), QStringLiteral("EXEC ST_ExecuteTodiffListExp")),
        QStringLiteral("EXEC ST_ExecuteTodiffListExp 'PRCK991100009','PR','%1','' ").arg(kOperatorName));
    EXPECT_EQ(value(server, QStringLiteral("select Acception from PeihuoRetList where DJBH = 'PRCK991100009'")),
              QStringLiteral("1"));
    // 3 were sent and 2 received, so the warehouse gains 2.
    EXPECT_EQ(booked(server, "CK991", "01"), warehouse + 2);
    // Looks through the calls of the whole session, the refused attempt included, and ignores case
    // so that no spelling of the field name slips by.
    for (const QString& call : kvtest::joinedCalls(server, QStringLiteral("UpDateTableSTR")))
        EXPECT_FALSE(call.contains(QStringLiteral("ifdiff"), Qt::CaseInsensitive)) << call.toStdString();
}

} // namespace
