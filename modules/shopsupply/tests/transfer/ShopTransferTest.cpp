// The shop-to-shop transfer window on the demo company as its operators meet it: the state line and
// buttons by operator, a new transfer's shops and number, its save, edit and delete refusals, the
// barcode entry, and the check, execution, acceptance and stop with the goods they move.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/excel/BiffWriter.h"
#include "kv/excel/XlsFile.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/BarcodeScan.h"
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

namespace {

using namespace kvtest::FormSteps;

// Turns the narrow literals of the case tables into QString. The Chinese captions and messages are
// decoded as UTF-8, so the file has to be compiled with UTF-8 narrow strings; otherwise the
// comparisons with the window's texts fail.
QString s(const char* text) { return QString::fromUtf8(text); }

// The demo's transfers from CK9971 to CK9972 through CK997: 001 saved, 002 checked, 003 executed,
// 004 accepted, 005 (to CK9973) stopped. S019 is the sending shop, S020 the receiving one, both with
// a rights row for the window that holds the re-check; S015 and S018 manage CK9971 without such a
// row. ADMIN, of user type "1", manages no warehouse here.
const QString kListAll = QStringLiteral("UPDATE Information SET BillCount = 30");
// Stands for both the login name and the password of this user in startSession, and marks the
// tests that work without warehouse rows of their own.
const QString kTypeOne = QStringLiteral("ADMIN");

// Builds the state a test starts from in a fixed order: an administrator's session, the database
// changes, the login as the wanted user, then the module. The changes come before the login and
// the window, so both already meet the altered data. The caller owns the session and reaches the
// server through it.
std::unique_ptr<kvtest::ClientSession> startSession(const QString& user, const QStringList& changes = {})
{
    auto session = std::make_unique<kvtest::ClientSession>(adminSession());
    auto c = session->server().connect();
    kvtest::query(*c, kListAll);
    // Without rows here ADMIN falls under the NOT EXISTS branch of the list's condition (spelled
    // out in the search panel test), so all the transfers are listed and not just those of certain
    // warehouses.
    kvtest::query(*c, QStringLiteral("DELETE FROM UserListMX WHERE ULDM = 'ADMIN'"));
    // The test's own statements run after the common ones, so they can override them.
    for (const QString& sql : changes)
        kvtest::query(*c, sql);
    session->logInAgain(user, user == kTypeOne ? kTypeOne : QStringLiteral("1234"));
    session->loadModule(QStringLiteral("ShopSupplyModule"));
    return session;
}

// header and lines find the form's datasets by object name on each call. The form must hold a
// child of that name, because the callers use the pointer without a check.
kv::DataSet* header(kv::Form* form) { return form->findChild<kv::DataSet*>(QStringLiteral("main")); }
kv::DataSet* lines(kv::Form* form) { return form->findChild<kv::DataSet*>(QStringLiteral("Delta")); }
// Reads the header's current record, so the answer depends on the row that moveTo or the last
// action left current. Trimming keeps padding of the stored text out of the comparisons.
QString field(kv::Form* form, const char* name) { return header(form)->fieldByName(name).asString().trimmed(); }
// Gives the first row of the answer. Several columns come back joined by colons, as in
// "1001:2:79.2", and an answer without rows gives an empty string, so a missing record shows up as
// a failed comparison.
QString db(kvtest::TestServer& server, const QString& sql) { return column(server, sql).value(0); }

// Steps the list grid row by row and compares the header's number after each step, which works
// because the grid's current row moves the header's record. On success that row stays current; on
// failure the last row does, and an empty list gives false at once.
bool moveTo(kv::Form* form, const QString& number)
{
    auto* list = kv::widgetByName<kv::DataGrid>(form, u"cxGrid2");
    for (int r = 0; r < list->rowCount(); ++r) {
        list->setCurrentRow(r);
        if (field(form, "DJBH") == number)
            return true;
    }
    return false;
}

// Opens the transfer window and, if a number is given, makes that transfer current. EXPECT is used
// here because the ASSERT macros need a function returning void.
kv::Form* openTransfer(kvtest::ClientSession& session, const char* number = nullptr)
{
    kv::Form* form = session.openForm(QStringLiteral("TPeiHuoMusterFreight"));
    if (number != nullptr) {
        EXPECT_TRUE(moveTo(form, s(number))) << number;
    }
    // Lets the events already posted by the opening and the row change run, so that callers read
    // the state line and buttons after their update.
    QTest::qWait(0);
    return form;
}

// Finds a tool button by its object name. Tests press the button itself, so a disabled one does
// nothing on click, as for an operator.
QToolButton* button(kv::Form* form, const char16_t* name) { return kv::widgetByName<QToolButton>(form, name); }
QLineEdit* stateLine(kv::Form* form) { return kv::widgetByName<QLineEdit>(form, u"CxEditStatus"); }
QColor stateColour(kv::Form* form) { return stateLine(form)->palette().color(QPalette::Text); }

// Prepares the answer to a choice dialog. It has to be called before the click that opens the
// dialog, since that click does not return until the dialog is closed.
void answerChoice(kv::DialogScript& dialogs, const QString& caption) { kvtest::answerChoiceType(dialogs, caption); }

// Prepares the choice of a row in the customer picker. Like answerChoice, it goes before the click
// that opens the picker.
void pickCustomer(kv::DialogScript& dialogs, const QString& code) { kvtest::pickCustomerRow(dialogs, code); }

// A new transfer of type 01 from S9971 (same area) to S9972.
void newTransfer(kvtest::ClientSession& session, kv::Form* form)
{
    answerChoice(session.dialogs(), s("店间调货"));
    button(form, u"btnNew")->click();
    // ASSERT ends just this helper when it fails, not the calling test, which would go on with a
    // form that is not inserting.
    ASSERT_EQ(header(form)->state(), kv::DataSetState::Insert);
    // The receiving shop (RZ13) is chosen before the sending one (RZ12), because the window
    // refuses a sending shop while the receiving one is empty.
    pickCustomer(session.dialogs(), QStringLiteral("S9972"));
    kv::widgetByName<kv::ButtonEdit>(form, u"RZ13")->button()->click();
    // The button of the sending shop opens two dialogs in turn, the area choice and the picker, so
    // both answers are queued before the one click.
    answerChoice(session.dialogs(), s("同区商店"));
    pickCustomer(session.dialogs(), QStringLiteral("S9971"));
    kv::widgetByName<kv::ButtonEdit>(form, u"RZ12")->button()->click();
}

// Enters a barcode and returns the text kvtest::scanBarcode gives. The tests that expect a message
// pass true for shows and compare the returned text; the others leave the flag false and ignore
// the result.
QString scan(kvtest::ClientSession& session, kv::Form* form, const char* code, bool shows = false)
{
    return kvtest::scanBarcode(session.dialogs(), form, s(code), shows);
}

// An empty fixture that just groups the tests. Each test builds its own session, so no state
// passes from one to another and their order does not matter.
class ShopTransfer : public ::testing::Test {};

// Which operator may do what shows in the state line and the state buttons.
TEST_F(ShopTransfer, TheStateLineAndButtonsFollowTheTransferAndTheOperator)
{
    // The cases of one user stand together because the loop keeps the session and window until the
    // user changes; mixing them would still work but start more sessions. An empty enabled list
    // means that none of the four state buttons may be pressed.
    const struct {
        const char* user;
        const char* number;
        const char* line;
        bool red;
        const char* enabled; // of 审核 执行 验收 终止
    } cases[] = {
        {"ADMIN", "THCK997100001", "待审核", false, "审核 终止"},
        {"ADMIN", "THCK997100002", "请执行", false, "执行 终止"},
        {"ADMIN", "THCK997100003", "请验收", false, "验收 终止"},
        {"ADMIN", "THCK997100004", "已验收", true, ""},
        // The check button follows the check flag alone.
        {"ADMIN", "THCK997100005", "被终止", true, "审核"},
        {"S019", "THCK997100001", "待审核", false, "终止"},
        {"S019", "THCK997100002", "请执行", false, "执行 终止"},
        {"S019", "THCK997100003", "待验收", false, "终止"},
        {"S020", "THCK997100002", "待执行", false, ""},
        {"S020", "THCK997100003", "请验收", false, "验收"},
        {"S020", "THCK997100004", "已验收", true, ""},
    };
    const QSet<QString> stateButtons = kvtest::captions("审核 执行 验收 终止");
    // Starts empty and so differs from the first case's user, which makes the loop open a session
    // on its first pass.
    QString user;
    std::unique_ptr<kvtest::ClientSession> session;
    kv::Form* form = nullptr;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.user) + " " + c.number);
        if (user != s(c.user)) {
            user = s(c.user);
            // Ends the old session before the next one is started; plain assignment would build
            // the new one while the old still lived. The form belongs to the old session, so it
            // must not be used until openTransfer has set it again.
            session.reset();
            session = startSession(user);
            form = openTransfer(*session);
        }
        ASSERT_TRUE(moveTo(form, s(c.number)));
        // The row change may leave work in the event queue; it runs here, before the state line is
        // read.
        QTest::qWait(0);
        EXPECT_EQ(stateLine(form)->text(), s(c.line));
        // Red marks a transfer that is finished, accepted or stopped; each other state in the
        // table is blue.
        EXPECT_EQ(stateColour(form), c.red ? QColor(255, 0, 0) : QColor(0, 0, 255));
        // The intersection drops the captions of other enabled buttons, such as those for a new
        // transfer or an edit, so the comparison is about the four state buttons alone.
        EXPECT_EQ(kvtest::enabledCaptions(form) & stateButtons, kvtest::captions(c.enabled));
    }
}

// A transfer checked elsewhere without the re-check flag waits for it and cannot be executed.
TEST_F(ShopTransfer, ACheckWithoutTheRecheckFlagWaitsForIt)
{
    // Sets Checked and leaves Spare1, the re-check flag, as it was. The statement runs before the
    // login, so the window loads the half-checked transfer from the start.
    auto session = startSession(kTypeOne, {QStringLiteral("UPDATE TransferManagement SET Checked = '1' WHERE "
                                                          "DJBH = 'THCK997100001'")});
    kv::Form* form = openTransfer(*session, "THCK997100001");
    EXPECT_EQ(stateLine(form)->text(), s("待复审"));
    EXPECT_FALSE(kvtest::enabledCaptions(form).contains(s("执行")));
}

// The sending shop needs the receiving shop first; the first choice gives back the empty key and
// draws "TH" + the shop's warehouse; each area sends its own picker condition.
TEST_F(ShopTransfer, ANewTransferTakesTheReceivingShopThenTheSendingShopsNumber)
{
    auto session = startSession(kTypeOne);
    kvtest::TestServer& server = session->server();
    kv::Form* form = openTransfer(*session);
    answerChoice(session->dialogs(), s("店间调货"));
    button(form, u"btnNew")->click();
    ASSERT_EQ(header(form)->state(), kv::DataSetState::Insert);
    EXPECT_EQ(field(form, "TransferType"), QStringLiteral("01"));
    // Joins the five flags into one string, so that one comparison covers them and a failure shows
    // by its position which flag was set: check, re-check, execution, acceptance, stop.
    EXPECT_EQ(field(form, "Checked") + field(form, "Spare1") + field(form, "Executed") + field(form, "Acception")
                  + field(form, "Stop"),
              QStringLiteral("00000"));
    // The answer closes the refusal with OK, and lastText then proves that this message was the
    // one shown. Most refusals below are tested by this pair.
    session->dialogs().answer(kv::mrOk, s("请先输入调入店仓！！！"));
    kv::widgetByName<kv::ButtonEdit>(form, u"RZ12")->button()->click();
    EXPECT_EQ(session->dialogs().lastText(), s("请先输入调入店仓！！！"));

    pickCustomer(session->dialogs(), QStringLiteral("S9972"));
    kv::widgetByName<kv::ButtonEdit>(form, u"RZ13")->button()->click();
    // Choosing the receiving shop fills more than its warehouse DM2: the transit warehouse DM3 and
    // the shop's discount DRZK (0.8) come with it, and the pricing of new lines relies on that
    // discount.
    EXPECT_EQ(field(form, "DM2"), QStringLiteral("CK9972"));
    EXPECT_EQ(field(form, "DM3"), QStringLiteral("CK997"));
    EXPECT_DOUBLE_EQ(header(form)->fieldByName("DRZK").asFloat(), 0.8);

    // Looks for the text in each argument of the calls logged so far, not just of the last one. A
    // condition therefore proves something only if no earlier step has sent it; the three below
    // differ from each other in their shop types or their subqueries.
    const auto sent = [&server](const QString& part) {
        for (const kvtest::LoggedCall& call : kvtest::loggedCalls(server))
            for (const QString& arg : call.args)
                if (kvtest::sentText(arg).contains(part))
                    return true;
        return false;
    };
    // The conditions are matched as literal parts of the sent text, so each space and letter case
    // counts, including the double spaces.
    const struct {
        const char* area;
        const char* condition;
    } areas[] = {
        {"外区商店", " and  sxdm in ('3','7')  AND ( QYDM NOT IN (SELECT QYDM FROM dbo.TransferAREA WHERE "
                     "storageID='CK9972')    AND ( DefStock NOT IN (SELECT MoveCKDM as item FROM StorageListMX A "
                     "WHERE A.StorageID ='CK9972') ) )"},
        {"代理商", " and  SXDM in ('4','7') and DefStock <>'CK9972'"},
        {"同区商店", " and  sxdm in ('3','7') and (  EXISTS(Select MoveCKDM From storageListMX Where "
                     "storageID='CK9972' AND CustomerList.defstock=dbo.StorageListMX.MoveCKDM) OR (NOT "
                     "EXISTS(Select 1 From storageListMX Where storageID='CK9972')  AND QYDM IN (SELECT QYDM FROM "
                     "dbo.TransferAREA WHERE storageID='CK9972') )) "},
    };
    for (const auto& a : areas) {
        SCOPED_TRACE(a.area);
        answerChoice(session->dialogs(), s(a.area));
        // The picker is to send its condition but choose nothing here. The click is put off by 50
        // ms, so the dialog's event loop runs first, and with dlg as the timer's context it is
        // dropped if the dialog is gone by then.
        session->dialogs().onModal(QStringLiteral("TCustomerSel"), [](QWidget* dlg) {
            QTimer::singleShot(50, dlg, [dlg] { kv::clickButton(dlg, u"RzBitBtn3"); });
        });
        kv::widgetByName<kv::ButtonEdit>(form, u"RZ12")->button()->click();
        EXPECT_TRUE(sent(s(a.condition)));
    }
    // Now the sending shop is really chosen. DM1, the number and the discount DCZK below all come
    // from this one pick.
    answerChoice(session->dialogs(), s("同区商店"));
    pickCustomer(session->dialogs(), QStringLiteral("S9971"));
    kv::widgetByName<kv::ButtonEdit>(form, u"RZ12")->button()->click();
    EXPECT_EQ(field(form, "DM1"), QStringLiteral("CK9971"));
    // The number is "TH", the sending warehouse CK9971 and a five-digit count. The demo already
    // holds 00001 to 00005 for this warehouse, so the next is THCK997100006.
    EXPECT_EQ(field(form, "DJBH"), QStringLiteral("THCK997100006"));
    EXPECT_DOUBLE_EQ(header(form)->fieldByName("DCZK").asFloat(), 0.9);
    // The arguments of a call are joined by a bar. "TH|" is the key without a warehouse and an
    // empty number: nothing had been drawn before this first choice.
    EXPECT_EQ(kvtest::joinedCalls(server, QStringLiteral("GetInNumber")).value(0), QStringLiteral("TH|"));
    EXPECT_EQ(kvtest::sentFirstArgs(server, QStringLiteral("GetOutNumber")).last(), QStringLiteral("THCK9971"));

    // With lines the sending shop stays.
    scan(*session, form, "A2600101M");
    // Makes sure that the scan added its line, because the refusal below depends on the lines not
    // being empty.
    ASSERT_EQ(lines(form)->recordCount(), 1);
    session->dialogs().answer(kv::mrOk, s("明细表已有数据，调出店仓名称不可再修改！！"));
    kv::widgetByName<kv::ButtonEdit>(form, u"RZ12")->button()->click();
    EXPECT_EQ(session->dialogs().lastText(), s("明细表已有数据，调出店仓名称不可再修改！！"));

    // A cancel gives the number back.
    session->dialogs().answer(kv::mrYes, s("您将对此单据进行取消操作"));
    button(form, u"BtnCancel")->click();
    EXPECT_EQ(header(form)->state(), kv::DataSetState::Browse);
    EXPECT_EQ(kvtest::joinedCalls(server, QStringLiteral("GetInNumber")).last(),
              QStringLiteral("THCK9971|THCK997100006"));
}

// An empty list offers the edit, which then does nothing.
TEST_F(ShopTransfer, AnEmptyListHasNothingToEdit)
{
    // Does not use startSession, which would delete all of ADMIN's warehouse rows and so list all
    // transfers. One row has to remain here for the list to be filtered down to nothing.
    kvtest::ClientSession session(adminSession());
    // ADMIN keeps only the head office's warehouse, which no transfer names.
    kvtest::query(*session.server().connect(),
                  QStringLiteral("DELETE FROM UserListMX WHERE ULDM = 'ADMIN' AND CKDM <> 'CK01'"));
    session.loadModule(QStringLiteral("ShopSupplyModule"));
    kv::Form* form = openTransfer(session);
    ASSERT_TRUE(header(form)->isEmpty());
    button(form, u"btnEdit")->click();
    EXPECT_EQ(header(form)->state(), kv::DataSetState::Browse);
    // No dialog may appear either: the click passes without a message, and the header stays in
    // Browse.
    EXPECT_TRUE(session.dialogs().texts().isEmpty());
}

// The search panel finds the operator's transfers by their states and manual number.
TEST_F(ShopTransfer, TheSearchPanelFindsByStateAndManualNumber)
{
    auto session = startSession(kTypeOne);
    kv::Form* form = openTransfer(*session);
    // The whole statement as sent, up to the condition that each case adds. It is compared to the
    // character, including the tab after Distinct. The last part comes from the number typed into
    // cxTextEdit8, which keeps the search to the five transfers from CK9971.
    const QString base = QStringLiteral(
        " select Distinct\tA.* from TransferManagement A left join  TransferManagementmx B ON A.DJBH=B.DJBH where  ( "
        "EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM ='ADMIN' AND CKDM=DM2)  OR  EXISTS(SELECT CKDM FROM UserListMX "
        "WHERE ULDM ='ADMIN' AND CKDM=DM1) OR NOT EXISTS(SELECT CKDM FROM UserListMX  WHERE ULDM ='ADMIN' ))and "
        "A.djbh like '%CK99710%'");
    // Each case names one input, the value entered, the condition it must add and the numbers it
    // must find. For instance 审核 adds Checked ='1' and finds 002, 003 and 004; 005 was stopped
    // without a check and stays out.
    const struct {
        const char* box;
        const char* entered;
        const char* adds;
        const char* finds;
    } cases[] = {
        {"cxComboBox1", "审核", " and A.Checked ='1'", "THCK997100002,THCK997100003,THCK997100004"},
        {"cxComboBox2", "未执行", " and A.Executed ='0'", "THCK997100001,THCK997100002,THCK997100005"},
        {"cxComboBox4", "复审", " and A.Spare1 ='1'", "THCK997100002,THCK997100003,THCK997100004"},
        {"cxComboBox5", "验收", " and A.Acception ='1'", "THCK997100004"},
        {"cxComboBox6", "终止", " and A.Stop ='1'", "THCK997100005"},
        {"cxTextEdit9", "00-0000002", " and A.SGDH like '%00-0000002%'", "THCK997100004"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entered);
        // The expected statement holds this case's condition alone, so entries of the case before
        // must be gone. Opening the panel, pressing RzBitBtn2 and opening it again sees to that.
        kv::clickButton(form, u"btnLocate");
        kv::clickButton(form, u"RzBitBtn2");
        kv::clickButton(form, u"btnLocate");
        // Both dates are emptied because a date left in them would add a condition that the
        // expected statement does not have.
        for (const char16_t* date : {u"cxButtonEdit3", u"cxButtonEdit4"})
            kv::widgetByName<QLineEdit>(form, date)->clear();
        kv::widgetByName<QLineEdit>(form, u"cxTextEdit8")->setText(QStringLiteral("CK99710"));
        // Tells by the object name whether the input is a combo box. cxTextEdit9 is not, so its
        // case takes the other branch and types the text.
        if (auto* box = form->findChild<QComboBox*>(s(c.box)))
            box->setCurrentText(s(c.entered));
        else
            kv::widgetByName<QLineEdit>(form, s(c.box))->setText(s(c.entered));
        kv::clickButton(form, u"RzBitBtn1");
        // Other queries go through the same call; the opening words " select Distinct" pick out
        // the search.
        EXPECT_EQ(kvtest::lastSentText(session->server(), QStringLiteral("GetDataFromSrvRdt"),
                                       QStringLiteral(" select Distinct")),
                  base + s(c.adds));
        QStringList found;
        kv::DataSet* main = header(form);
        for (main->first(); !main->eof(); main->next())
            found << main->fieldByName("DJBH").asString().trimmed();
        // The statement asks for no order, so the numbers are sorted before they are compared with
        // the ascending list.
        found.sort();
        EXPECT_EQ(found.join(u','), s(c.finds));
    }
}

// The save writes the route text with the arrival days and the line sums; a closed month refuses it.
TEST_F(ShopTransfer, TheSaveWritesTheRouteTextAndAClosedMonthRefusesIt)
{
    auto session = startSession(kTypeOne);
    kvtest::TestServer& server = session->server();
    kv::Form* form = openTransfer(*session);
    newTransfer(*session, form);
    // The same code is scanned twice to get one line with quantity 2, which the saved sums below
    // must show.
    scan(*session, form, "A2600101M");
    scan(*session, form, "A2600101M");
    button(form, u"btnSave")->click();
    EXPECT_EQ(header(form)->state(), kv::DataSetState::Browse);
    // SL is the sum over the lines, here 2. The route text in FHXX names both warehouses, the
    // transfer type 01 and three days to arrival; the execution later replaces it with a longer
    // one.
    EXPECT_EQ(db(server, QStringLiteral("select FHXX, SL, DM3 from TransferManagement where DJBH = 'THCK997100006'")),
              s("★由无锡调出商店仓调入无锡调入商店仓★调货类型：01★到货天数为：3天:2:CK997"));
    EXPECT_EQ(db(server, QStringLiteral("select SPXH, SL, DJ from TransferManagementMX where DJBH = 'THCK997100006'")),
              QStringLiteral("1001:2:79.2"));
    EXPECT_EQ(field(form, "DJBH"), QStringLiteral("THCK997100006"));
    EXPECT_EQ(stateLine(form)->text(), s("待审核"));

    // Closes the month of today on a connection of its own, after the first save has gone through.
    // The new transfer is dated today and so falls into the closed month when it is saved again.
    auto c = server.connect();
    const QDate today = QDate::currentDate();
    kvtest::query(*c, QStringLiteral("INSERT INTO AccountMonthEnd (Year, Month, IsAccountMonEnd) VALUES (%1, %2, '1')")
                          .arg(today.year())
                          .arg(today.month()));
    button(form, u"btnEdit")->click();
    // The closed month does not stop the edit from opening; the test of the date comes with the
    // save.
    ASSERT_EQ(header(form)->state(), kv::DataSetState::Edit);
    session->dialogs().answer(kv::mrOk, s("单据日期不在当前会计月历之内,不能保存！！"));
    button(form, u"btnSave")->click();
    EXPECT_EQ(session->dialogs().lastText(), s("单据日期不在当前会计月历之内,不能保存！！"));
    // The refused save leaves the transfer in Edit, so the operator's entries are kept and can
    // still be changed or cancelled.
    EXPECT_EQ(header(form)->state(), kv::DataSetState::Edit);
}

// Edit and delete are refused by the transfer's state on the server; without a rights row for the
// window the check still refuses the edit.
TEST_F(ShopTransfer, EditAndDeleteAreRefusedByTheState)
{
    // The same transfer gives different refusals to different users: for 002, S019 with a rights
    // row is told of the re-check, S018 without one of the check. A stopped transfer is refused to
    // both with the same text. The texts are compared whole, so they must match the window's
    // wording to the character.
    const struct {
        const char* user;
        const char* number;
        const char16_t* button;
        const char* refusal; // nullptr: allowed
    } cases[] = {
        {"S019", "THCK997100002", u"btnEdit", "该单据已被复审，操作被取消，请刷新此单据！！！"},
        {"S018", "THCK997100002", u"btnEdit", "该单据已被审核，操作被取消，请刷新此单据！！！"},
        {"S019", "THCK997100005", u"btnEdit", "该单据已被终止，操作被取消，请刷新此单据！！！"},
        {"S018", "THCK997100005", u"btnEdit", "该单据已被终止，操作被取消，请刷新此单据！！！"},
        {"S015", "THCK997100001", u"btnEdit", nullptr},
        {"S015", "THCK997100002", u"btnDelete", "该单据已被审核，操作被取消，请刷新此单据！！！"},
        {"S015", "THCK997100005", u"btnDelete", "该单据已被终止，操作被取消，请涮洗此单据！！！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.user) + " " + c.number);
        // A new session for each case, so that an edit left open or a message of one case cannot
        // reach the next.
        auto session = startSession(s(c.user));
        kv::Form* form = openTransfer(*session, c.number);
        // An answer is queued just for the cases with a refusal; the allowed edit is expected to
        // open without a dialog.
        if (c.refusal != nullptr)
            session->dialogs().answer(kv::mrOk, s(c.refusal));
        button(form, c.button)->click();
        if (c.refusal != nullptr) {
            EXPECT_EQ(session->dialogs().lastText(), s(c.refusal));
            EXPECT_EQ(header(form)->state(), kv::DataSetState::Browse);
        } else {
            EXPECT_EQ(header(form)->state(), kv::DataSetState::Edit);
        }
    }
}

// A delete removes the transfer and gives its number back.
TEST_F(ShopTransfer, ADeleteRemovesTheTransferAndGivesItsNumberBack)
{
    auto session = startSession(QStringLiteral("S015"));
    kvtest::TestServer& server = session->server();
    kv::Form* form = openTransfer(*session, "THCK997100001");
    // The delete asks before it acts. The text given here is enough to recognise the question; the
    // yes lets the delete go on.
    session->dialogs().answer(kv::mrYes, s("您将对此单据进行删除操作"));
    button(form, u"btnDelete")->click();
    // The header and its lines lie in two tables, and both must be empty for this number. A line
    // left behind would belong to no transfer.
    EXPECT_EQ(db(server, QStringLiteral("select count(*) from TransferManagement where DJBH = 'THCK997100001'")),
              QStringLiteral("0"));
    EXPECT_EQ(db(server, QStringLiteral("select count(*) from TransferManagementMX where DJBH = 'THCK997100001'")),
              QStringLiteral("0"));
    EXPECT_EQ(kvtest::joinedCalls(server, QStringLiteral("GetInNumber")).last(),
              QStringLiteral("THCK9971|THCK997100001"));
    // The list of the open window must have lost the row as well, without being opened again.
    EXPECT_FALSE(moveTo(form, QStringLiteral("THCK997100001")));
}

// The barcode is split by the layout and tested against the product's colours and sizes; a new
// product starts a block of line numbers; a repeat raises the line.
TEST_F(ShopTransfer, TheBarcodeEntrySplitsTheCodeAndNumbersTheLines)
{
    auto session = startSession(kTypeOne);
    kv::Form* form = openTransfer(*session);
    newTransfer(*session, form);
    kv::widgetByName<QCheckBox>(form, u"CheckBox3")->click();
    // By the layout the code splits into product, colour and size: C26001, 03 and M. The product
    // has no colour 03. In the next line the colour 01 exists and the size XX does not, so each
    // scan fails on one part.
    EXPECT_EQ(scan(*session, form, "C2600103M", true), s("当前条码颜色不存在！"));
    EXPECT_EQ(scan(*session, form, "A2600101XX", true), s("当前条码尺码不存在！"));
    // Neither refused code may leave a line behind, or the numbering checked below would start
    // from something else.
    EXPECT_EQ(lines(form)->recordCount(), 0);
    // Four scans make three lines. The first opens block 1000 with 1001, the second product opens
    // block 2000 with 2001, the third goes back to the first block as 1002, and the fourth raises
    // 1001 to quantity 2.
    scan(*session, form, "A2600101M");
    scan(*session, form, "A2600202S");
    scan(*session, form, "A2600101L");
    scan(*session, form, "A2600101M");
    kv::DataSet* delta = lines(form);
    ASSERT_EQ(delta->recordCount(), 3);
    QStringList got;
    // All eight values go into one arg call, which replaces the places in a single pass. SL2 is
    // empty on lines scanned once, and that leaves the two spaces seen in the expected texts.
    for (delta->first(); !delta->eof(); delta->next())
        got << QStringLiteral("%1 %2%3%4 %5 %6 %7 %8")
                   .arg(delta->fieldByName("SPXH").asString(), delta->fieldByName("ProductID").asString(),
                        delta->fieldByName("SpProperty1").asString(), delta->fieldByName("SpProperty2").asString(),
                        delta->fieldByName("SL").asString(), delta->fieldByName("SL2").asString(),
                        QString::number(delta->fieldByName("DJ").asFloat()),
                        QString::number(delta->fieldByName("JE").asFloat()));
    // Sorting by text puts the lines in the order of their numbers, whatever order the dataset
    // keeps them in.
    got.sort();
    // A26001 by the sending shop's OutPrice2 99 and the receiving shop's 0.8; A26002's is 149.
    // SL2 only of the line scanned again.
    EXPECT_EQ(got, (QStringList{"1001 A2600101M 2 -2 79.2 158.4", "1002 A2600101L 1  79.2 79.2",
                                "2001 A2600202S 1  119.2 119.2"}));
}

// Without a barcode layout the scan says how to get one and adds nothing.
TEST_F(ShopTransfer, WithoutALayoutTheScanAddsNothing)
{
    // The layout is deleted before the login, so neither the module nor the window can have read
    // it earlier.
    auto session = startSession(kTypeOne, {QStringLiteral("DELETE FROM BarCode")});
    kv::Form* form = openTransfer(*session);
    newTransfer(*session, form);
    kv::widgetByName<QCheckBox>(form, u"CheckBox3")->click();
    EXPECT_EQ(scan(*session, form, "A2600101M", true), s("条码解析规则尚未设置，请在软件供应商的指导下进行！"));
    EXPECT_EQ(lines(form)->recordCount(), 0);
}

// The entry line prices a new product by the sending shop's price column and the receiving shop's
// discount; the paste by the sending shop's column and discount.
TEST_F(ShopTransfer, TheEntryLineAndThePastePriceNewLines)
{
    auto session = startSession(kTypeOne);
    kv::Form* form = openTransfer(*session);
    answerChoice(session->dialogs(), s("店间调货"));
    button(form, u"btnNew")->click();
    auto* code = kv::widgetByName<kv::ButtonEdit>(form, u"cxButtonEdit1");
    // Types one letter into the product field while a shop is missing. The first key is enough to
    // bring the message, and the field must be empty afterwards, so no part of a code remains from
    // the refused entry.
    const auto key = [&](const char* expected) {
        session->dialogs().answer(kv::mrOk, s(expected));
        QTest::keyClick(code, Qt::Key_A);
        EXPECT_EQ(session->dialogs().lastText(), s(expected));
        EXPECT_TRUE(code->text().isEmpty());
    };
    // The two shops are asked for in the order in which they must be chosen: first the receiving
    // one, then, once it is there, the sending one.
    key("请先输入调入店仓！！！");
    pickCustomer(session->dialogs(), QStringLiteral("S9972"));
    kv::widgetByName<kv::ButtonEdit>(form, u"RZ13")->button()->click();
    key("请先输入调出店仓！！！");
    answerChoice(session->dialogs(), s("同区商店"));
    pickCustomer(session->dialogs(), QStringLiteral("S9971"));
    kv::widgetByName<kv::ButtonEdit>(form, u"RZ12")->button()->click();
    // The code is set as a whole and taken over with Return; both shops are known by now, so no
    // message is expected.
    code->setText(QStringLiteral("A26001"));
    QTest::keyClick(code, Qt::Key_Return);
    const auto box = [form](const char16_t* name) { return kv::widgetByName<QLineEdit>(form, name)->text(); };
    // Read in order: quantity 1, the sending shop's price 99, the receiving shop's discount 0.8,
    // the price 99 x 0.8 = 79.20 and the amount for one piece, again 79.20.
    EXPECT_EQ(QStringList({box(u"cxButtonEdit2"), box(u"cxTextEdit2"), box(u"cxTextEdit3"), box(u"cxTextEdit4"),
                           box(u"cxTextEdit5")}),
              (QStringList{"1", "99", "0.8", "79.20", "79.20"}));
}

// The Excel import prices its lines as the entry line does, by the sending shop's column and the
// receiving shop's discount; a quantity under a size position the product lacks is named, not imported.
TEST_F(ShopTransfer, TheExcelImportPricesLinesAsTheEntryAndNamesMissingSizes)
{
    auto session = startSession(kTypeOne);
    kv::Form* form = openTransfer(*session);
    newTransfer(*session, form);
    // The workbook lies in the test server's folder, apart from the files of other tests.
    const QString path = QDir(session->server().folder()).filePath(QStringLiteral("transfer.xls"));
    kv::excel::saveXlsWorkbook(path, QStringLiteral("Sheet1"), [](kv::excel::BiffWriter& w) {
        // The four columns headed 1 to 4 are size positions and start at column 5. The total and
        // the standard amount have headings but stay empty in the rows.
        const QStringList heads = {s("仓库名称"),       s("大类名称"),       s("商品代码"),       s("颜色"),
                                   s("单价"),           QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                   QStringLiteral("4"), s("合计数量"),       s("标准金额")};
        for (int c = 0; c < heads.size(); ++c)
            w.writeLabelAt(0, c, heads.at(c));
        // H997001 has no size at positions 1 and 4.
        const struct {
            // The index in quantities is the size position less one: {2, 3, 1, 0} means 2 at
            // position 1, 3 at position 2 and 1 at position 3. For H997001 positions 2 and 3 are M
            // and L.
            const char* product;
            const char* colour;
            int quantities[4];
        } rows[] = {{"H997001", "01", {2, 3, 1, 0}}, {"A26001", "01", {0, 2, 0, 0}}, {"H997001", "02", {0, 0, 4, 5}}};
        int r = 1;
        for (const auto& row : rows) {
            w.writeLabelAt(r, 0, s("无锡调出商店仓"));
            w.writeLabelAt(r, 1, s("上衣"));
            w.writeLabelAt(r, 2, s(row.product));
            w.writeLabelAt(r, 3, s(row.colour));
            // Each row carries the price 99, also those of H997001. Its lines must still come out
            // at 180, which shows that the price is taken from the product and not from the sheet.
            w.writeNumberAt(r, 4, 99);
            // A zero is not written at all, so its cell stays empty as in a sheet filled in by
            // hand.
            for (int p = 0; p < 4; ++p)
                if (row.quantities[p] != 0)
                    w.writeNumberAt(r, 5 + p, row.quantities[p]);
            ++r;
        }
    });
    // The action first asks for the file and then opens the import dialog; both answers are ready
    // before it is triggered, and so is the message about the missing sizes.
    session->dialogs().answerFile(path);
    session->dialogs().onModal(QStringLiteral("TExcelDataImport"), [](QWidget* dlg) {
        kv::clickButton(dlg, u"RzBitBtn1");
        kv::clickButton(dlg, u"RzBitBtn2");
    });
    // The message names product, colour and position. Two cells have no size: 2 pieces of colour
    // 01 at position 1 and 5 of colour 02 at position 4. Each other quantity must be imported.
    const QString missing = s("以下数量所在的尺码位置商品没有，未导入：\nH997001 01 1\nH997001 02 4");
    session->dialogs().answer(kv::mrOk, missing);
    form->findChild<QAction*>(QStringLiteral("Excel2"))->trigger();
    EXPECT_EQ(session->dialogs().lastText(), missing);
    kv::DataSet* delta = lines(form);
    QStringList got;
    for (delta->first(); !delta->eof(); delta->next()) {
        got << QStringLiteral("%1 %2 %3 %4 %5")
                   .arg(delta->fieldByName("SPXH").asString(), delta->fieldByName("ProductID").asString(),
                        delta->fieldByName("SpProperty1").asString(), delta->fieldByName("SpProperty2").asString(),
                        delta->fieldByName("SL").asString());
        // Appends list price, discount, price and amount to the line's text. QString::number gives
        // six significant digits, so tiny rounding errors of the floating-point products do not
        // show.
        for (const char* f : {"BZJ", "ZK", "DJ", "JE"})
            got.last() += QLatin1Char(' ') + QString::number(delta->fieldByName(f).asFloat());
    }
    got.sort();
    // H997001 by the sending shop's OutPrice2 180, A26001 by its 99, both with the receiving shop's 0.8.
    EXPECT_EQ(got, (QStringList{"1001 H997001 01 M 3 180 0.8 144 432", "1002 H997001 01 L 1 180 0.8 144 144",
                                "1003 H997001 02 L 4 180 0.8 144 576", "2001 A26001 01 M 2 99 0.8 79.2 158.4"}));

    // The lines save with the transfer.
    button(form, u"btnSave")->click();
    EXPECT_EQ(header(form)->state(), kv::DataSetState::Browse);
    // Four lines with 3 + 1 + 4 + 2 = 10 pieces; the 2 and 5 pieces without a size are not among
    // them.
    EXPECT_EQ(db(session->server(),
                 QStringLiteral("select count(*), sum(SL) from TransferManagementMX where DJBH = 'THCK997100006'")),
              QStringLiteral("4:10"));
}

// How each way of entering prices a new line: the entry line and the scan by the sending shop's
// column (OutPrice2) and the receiving shop's discount 0.8, the paste by the sending shop's column and
// discount 0.9; a line pasted again raises its quantity.
TEST_F(ShopTransfer, ScanAndPastePriceLinesByTheirOwnTerms)
{
    auto session = startSession(kTypeOne);
    // Opens the transfer whose lines are to be copied. The copy has to come before newTransfer,
    // which leaves this record for a new one.
    kv::Form* form = openTransfer(*session, "THCK997100001");
    session->dialogs().answer(kv::mrOk, s("明细复制成功！"));
    kv::clickButton(form, u"btnCopy");
    newTransfer(*session, form);
    kv::widgetByName<QCheckBox>(form, u"CheckBox3")->click();
    // The scanned product is not among the copied ones, so this line must keep its discount 0.8
    // and quantity 1 through both pastes.
    scan(*session, form, "A2600101M");
    // The second paste meets the lines of the first and adds to them: 2 + 2 = 4 pieces of colour
    // 01 and 1 + 1 = 2 of colour 02. The count of three lines below proves that none was added
    // twice.
    for (int paste = 0; paste < 2; ++paste) {
        session->dialogs().answer(kv::mrOk, s("数据处理完成！"));
        kv::clickButton(form, u"btnplaster");
    }
    // For H997001 01 the price is 180 x 0.9 = 162, the amount 4 x 162 = 648 and the amount at list
    // price 4 x 180 = 720. The two discounts side by side show which way of entry made each line.
    const struct {
        const char* product;
        const char* colour;
        const char* line; // SL BZJ ZK DJ JE BZJE
    } cases[] = {
        {"A26001", "01", "1 99 0.8 79.2 79.2 99"},
        {"H997001", "01", "4 180 0.9 162 648 720"},
        {"H997001", "02", "2 180 0.9 162 324 360"},
    };
    kv::DataSet* delta = lines(form);
    ASSERT_EQ(delta->recordCount(), 3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.product);
        ASSERT_TRUE(delta->locate(QStringLiteral("ProductID;SpProperty1"), QVariantList{s(c.product), s(c.colour)}));
        QStringList got;
        for (const char* f : {"SL", "BZJ", "ZK", "DJ", "JE", "BZJE"})
            got << QString::number(delta->fieldByName(f).asFloat());
        EXPECT_EQ(got.join(u' '), s(c.line));
    }
}

// The check, then the execution by the sending shop: the eight arguments, the courier details, the
// goods documents and the stock; the acceptance by the receiving shop completes it.
TEST_F(ShopTransfer, CheckExecuteAndAcceptMoveTheGoodsThroughTheTransitWarehouse)
{
    auto session = startSession(kTypeOne);
    kvtest::TestServer& server = session->server();
    kv::Form* form = openTransfer(*session, "THCK997100001");
    session->dialogs().answer(kv::mrYes, s("您将对此单据进行审核操作"));
    button(form, u"ToolButton1")->click();
    // Asks the database for the day, because the dates it is compared with must follow the
    // server's clock and not the test program's.
    const QString today = db(server, QStringLiteral("select convert(varchar(10),getdate(),120)"));
    // ADMIN's one check sets both the check and the re-check flag with their dates, so the
    // transfer can be executed at once and does not wait as a check without Spare1 does.
    EXPECT_EQ(db(server, QStringLiteral("select Checked, Spare1, CheckTime, Spare10 from TransferManagement where "
                                        "DJBH = 'THCK997100001'")),
              QStringLiteral("1:1:%1:%1").arg(today));
    EXPECT_EQ(stateLine(form)->text(), s("请执行"));

    // Sums the stock of one product in one warehouse. The coalesce turns an empty sum into 0, so
    // the text can be read as a number.
    const auto stock = [&server](const char* warehouse) {
        return db(server, QStringLiteral("select cast(coalesce(sum(sl), 0) as int) from vw_ckjxcmx where ckdm = '%1' "
                                         "and ProductID = 'H997001'")
                              .arg(s(warehouse)));
    };
    // The three stocks are read before the goods move and later compared by difference, so the
    // test does not depend on how much the demo holds.
    const QString before1 = stock("CK9971");
    const QString before3 = stock("CK997");
    const QString before2 = stock("CK9972");
    session->dialogs().onModal(QStringLiteral("TSelectDateForm"), [](QWidget* dlg) { kv::clickButton(dlg, u"btnOk"); });
    // The confirmation appears while the courier dialog is still open, so its answer is queued
    // inside this handler, just before the button that brings it up.
    session->dialogs().onModal(QStringLiteral("TMailInfo"), [&session](QWidget* dlg) {
        kv::widgetByName<QComboBox>(dlg, u"cxComboBox1")->setCurrentText(s("自取"));
        kv::widgetByName<QLineEdit>(dlg, u"cxTextEdit11")->setText(QStringLiteral("00-0000009"));
        session->dialogs().answer(kv::mrYes, s("请确认所填信息是否准确无误"));
        kv::clickButton(dlg, u"btnOK");
    });
    button(form, u"ToolButton3")->click();
    // The discounts go as single-precision numbers.
    EXPECT_EQ(kvtest::joinedCalls(server, QStringLiteral("MusterFreightCreate")).value(0),
              QStringLiteral(
                  "THCK997100001|CK9971/系统管理员|CK9972/INSERT|CK997/%1|OutPrice2|OutPrice1|0.800000012|0.899999976")
                  .arg(today));
    // The execution stores the courier's number and the way of delivery in their own columns and
    // also writes them, with the receiver's details, into the route text that the save had made.
    EXPECT_EQ(
        db(server, QStringLiteral("select Executed, Executer, SGDH, DeliveryType, FHXX from TransferManagement "
                                  "where DJBH = 'THCK997100001'")),
        s("1:系统管理员:00-0000009:自取:★由无锡调出商店仓调入无锡调入商店仓★调货类型:01★收件店铺名:"
          "无锡调入商店仓★收件人姓名:王收货★联系方式:0510-81234567★邮编:214000★发货类型:自取★快递公司名:★收件地址:"
          "无锡市人民路1号★到货天数:3天"));
    // The execution books one document in each of the two tables, tied to the transfer by DJGL.
    // The test of the retry further down relies on the same link to find a double booking.
    EXPECT_EQ(db(server, QStringLiteral("select count(*) from PeihuoRetList where DJGL = 'THCK997100001'")),
              QStringLiteral("1"));
    EXPECT_EQ(db(server, QStringLiteral("select count(*) from PeihuoStoList where DJGL = 'THCK997100001'")),
              QStringLiteral("1"));
    // Three pieces have left the sending warehouse. The transit warehouse ends with what it had,
    // and the receiving one gets nothing before the acceptance.
    EXPECT_EQ(stock("CK9971").toInt(), before1.toInt() - 3);
    EXPECT_EQ(stock("CK997"), before3);
    EXPECT_EQ(stock("CK9972"), before2);
    EXPECT_EQ(stateLine(form)->text(), s("请验收"));

    // The delivery's own window refuses to accept it.
    const QString delivery = db(server, QStringLiteral("select DJBH from PeihuoStoList where DJGL = 'THCK997100001'"));
    kv::Form* deliveries = session->openForm(QStringLiteral("TTerminalConsignment"));
    auto* list = kv::widgetByName<kv::DataGrid>(deliveries, u"cxGrid2");
    bool found = false;
    // Stops at the delivery made by this transfer and leaves it current, since the button pressed
    // afterwards works on the current row.
    for (int r = 0; r < list->rowCount() && !found; ++r) {
        list->setCurrentRow(r);
        found =
            deliveries->findChild<kv::DataSet*>(QStringLiteral("CDS_main"))->fieldByName("DJBH").asString().trimmed()
            == delivery;
    }
    ASSERT_TRUE(found);
    session->dialogs().answer(kv::mrOk, s("此单据为调拨产生的配货单，如果要进行验收操作"));
    button(deliveries, u"ToolButton3")->click();
    EXPECT_TRUE(session->dialogs().lastText().startsWith(s("此单据为调拨产生的配货单")));
    // Closes the second window and lets the pending events run before the work goes on in the
    // transfer window, which has stayed open.
    deliveries->close();
    QTest::qWait(0);

    // A stop of an executed transfer is refused.
    session->dialogs().answer(kv::mrOk, s("该单据已执行，操作取消！"));
    button(form, u"ToolButton2")->click();
    EXPECT_EQ(session->dialogs().lastText(), s("该单据已执行，操作取消！"));

    // The acceptance asks just for its date; there is no courier dialog as there was at the
    // execution.
    session->dialogs().onModal(QStringLiteral("TSelectDateForm"), [](QWidget* dlg) { kv::clickButton(dlg, u"btnOk"); });
    button(form, u"ToolButton4")->click();
    // The second call repeats the arguments of the first, with UPDATE in place of INSERT: it
    // completes the documents made by the execution and does not make new ones.
    EXPECT_EQ(kvtest::joinedCalls(server, QStringLiteral("MusterFreightCreate")).value(1),
              QStringLiteral(
                  "THCK997100001|CK9971/系统管理员|CK9972/UPDATE|CK997/%1|OutPrice2|OutPrice1|0.800000012|0.899999976")
                  .arg(today));
    EXPECT_EQ(db(server, QStringLiteral("select Acception, Accepter, AccTime from TransferManagement where DJBH = "
                                        "'THCK997100001'")),
              s("1:系统管理员:") + today);
    // The three pieces taken from the sending shop arrive here, not earlier.
    EXPECT_EQ(stock("CK9972").toInt(), before2.toInt() + 3);
    EXPECT_EQ(stateLine(form)->text(), s("已验收"));
}

// The check and the execution test the receiving shop's closed dates, the acceptance the sending
// shop's; a refusal sends nothing and gives the button back.
TEST_F(ShopTransfer, TheStateChangesTestTheirShopsClosedDates)
{
    // For each step there are cases with the shop whose dates count and one with the other shop
    // closed, which must not stop it. Without the latter, a window that tested both shops would
    // pass as well.
    const struct {
        const char* number;
        const char16_t* button;
        const char* closed;  // a warehouse's profit-and-loss sheet, or "month"
        const char* refusal; // nullptr: the step goes on to its question or its date
    } cases[] = {
        {"THCK997100001", u"ToolButton1", "CK9972", "单据日期在盈亏日期之内,操作终止！！"},
        {"THCK997100001", u"ToolButton1", "month", "单据日期在月结日期之内,操作终止！！"},
        {"THCK997100001", u"ToolButton1", "CK9971", nullptr},
        {"THCK997100002", u"ToolButton3", "CK9972", "单据日期在盈亏日期之内,操作终止！！"},
        {"THCK997100002", u"ToolButton3", "month", "单据日期在月结日期之内,操作终止！！"},
        {"THCK997100002", u"ToolButton3", "CK9971", nullptr},
        {"THCK997100003", u"ToolButton4", "CK9971", "单据日期在盈亏日期之内,操作终止！！"},
        {"THCK997100003", u"ToolButton4", "CK9972", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.number) + " " + QString::fromUtf16(c.button).toStdString() + " " + c.closed);
        const QString number = s(c.number);
        QStringList changes;
        // Compares the characters, since comparing the pointers of two literals would not be
        // reliable.
        if (qstrcmp(c.closed, "month") == 0) {
            // The demo's transfer n is dated n days ago.
            const QDate dated = QDate::currentDate().addDays(-number.right(1).toInt());
            changes << QStringLiteral("INSERT INTO AccountMonthEnd (Year, Month, IsAccountMonEnd) VALUES (%1, %2, '1')")
                           .arg(dated.year())
                           .arg(dated.month());
        } else {
            // Both places marked %1 get the warehouse, for the number and for DM2. The sheet's
            // date lies far ahead, so the transfer's date falls within the closed time whenever
            // the test runs.
            changes << QStringLiteral("INSERT INTO StoragePALList (DJBH, DJRQ, DM2, Stop) VALUES ('PL%1', "
                                      "'2099-01-01 00:00:00', '%1', '0')")
                           .arg(s(c.closed));
        }
        auto session = startSession(kTypeOne, changes);
        kvtest::TestServer& server = session->server();
        kv::Form* form = openTransfer(*session, c.number);
        // Reads the state from the database and not from the window, so that a change which the
        // window did not show would be noticed too.
        const auto flags = [&server, &number] {
            return db(server, QStringLiteral("select Checked, Checker, Executed, Acception from TransferManagement "
                                             "where DJBH = '%1'")
                                  .arg(number));
        };
        const QString before = flags();
        const bool check = QStringView(c.button) == u"ToolButton1";
        bool dated = false;
        if (c.refusal != nullptr) {
            // Prepares the one dialog that the case should meet: the refusal, the check's question
            // answered with no, or the date dialog, cancelled. In none of them may the step be
            // carried out.
            session->dialogs().answer(kv::mrOk, s(c.refusal));
        } else if (check) {
            session->dialogs().answer(kv::mrNo, s("您将对此单据进行审核操作"));
        } else {
            // The execution and the acceptance ask for their date, here cancelled.
            session->dialogs().onModal(QStringLiteral("TSelectDateForm"), [&dated](QWidget* dlg) {
                dated = true;
                kv::clickButton(dlg, u"btnCancel");
            });
        }
        button(form, c.button)->click();
        // Without a refusal the test must still prove that the step got past the closed dates: the
        // check by its single question, the other steps by having opened their date dialog.
        if (c.refusal != nullptr)
            EXPECT_EQ(session->dialogs().lastText(), s(c.refusal));
        else if (check)
            EXPECT_EQ(session->dialogs().texts().size(), 1);
        else
            EXPECT_TRUE(dated);
        // Covers both outcomes, the refusal and the operator's own cancel: no goods call, the same
        // flags, and the button ready for another try.
        EXPECT_TRUE(kvtest::joinedCalls(server, QStringLiteral("MusterFreightCreate")).isEmpty());
        EXPECT_EQ(flags(), before);
        EXPECT_TRUE(button(form, c.button)->isEnabled());
    }
}

// A cancelled courier dialog sends nothing; a transfer checked, executed, accepted or stopped from
// another window since the list was loaded is refused before anything is sent.
TEST_F(ShopTransfer, CancelsAndStaleWindowsSendNothing)
{
    // The first case cancels in the courier dialog. In the others another window has already taken
    // the very step that the button stands for, so the refusal names that step.
    const struct {
        const char* user;
        const char* number;
        const char16_t* button;
        const char* elsewhere; // the flag set on the server after the list was loaded; nullptr: none
        const char* refusal;   // nullptr: the courier dialog is cancelled
    } cases[] = {
        {"ADMIN", "THCK997100002", u"ToolButton3", nullptr, nullptr},
        {"ADMIN", "THCK997100001", u"ToolButton1", "Checked", "该单据已被审核，操作取消，请刷新此单据！！！"},
        {"ADMIN", "THCK997100002", u"ToolButton3", "Executed", "该单据已被执行，操作被取消，请刷新此单据！！！"},
        {"S020", "THCK997100003", u"ToolButton4", "Acception", "该单据已被验收，操作被取消，请刷新单据！！！"},
        {"S019", "THCK997100001", u"ToolButton2", "Stop", "该单据已被终止，操作取消！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.user) + " " + c.number + " " + (c.elsewhere ? c.elsewhere : "cancel"));
        auto session = startSession(s(c.user));
        kvtest::TestServer& server = session->server();
        const QString number = s(c.number);
        kv::Form* form = openTransfer(*session, c.number);
        const auto row = [&server, &number] {
            return db(server, QStringLiteral("select Checked, Checker, Executed, Executer, SGDH, Acception, "
                                             "Accepter, Stop, Stoper from TransferManagement where DJBH = '%1'")
                                  .arg(number));
        };
        // Runs after the window has loaded its list, which is what makes the window stale. Before
        // openTransfer the same statement would just give it the new state.
        if (c.elsewhere != nullptr)
            kvtest::query(
                *server.connect(),
                QStringLiteral("UPDATE TransferManagement SET %1 = '1' WHERE DJBH = '%2'").arg(s(c.elsewhere), number));
        // Taken after the flag was set elsewhere, so the comparison at the end shows what the
        // pressed button itself has changed.
        const QString before = row();
        const QStringView pressed(c.button);
        // The check and the stop ask a question; this shared beginning of their texts fits both.
        // The execution and the acceptance ask for a date instead, and the execution then for the
        // courier.
        if (pressed == u"ToolButton1" || pressed == u"ToolButton2")
            session->dialogs().answer(kv::mrYes, s("您将对此单据进行"));
        if (pressed == u"ToolButton3" || pressed == u"ToolButton4")
            session->dialogs().onModal(QStringLiteral("TSelectDateForm"),
                                       [](QWidget* dlg) { kv::clickButton(dlg, u"btnOk"); });
        bool courier = false;
        if (pressed == u"ToolButton3")
            session->dialogs().onModal(QStringLiteral("TMailInfo"), [&](QWidget* dlg) {
                courier = true;
                if (c.refusal == nullptr) {
                    kv::clickButton(dlg, u"btnCancel");
                    return;
                }
                kv::widgetByName<QComboBox>(dlg, u"cxComboBox1")->setCurrentText(s("自取"));
                kv::widgetByName<QLineEdit>(dlg, u"cxTextEdit11")->setText(QStringLiteral("00-0000009"));
                session->dialogs().answer(kv::mrYes, s("请确认所填信息是否准确无误"));
                // The refusal of an execution comes after the courier details were confirmed, so
                // its answer is queued behind the confirmation.
                session->dialogs().answer(kv::mrOk, s(c.refusal));
                kv::clickButton(dlg, u"btnOK");
            });
        else if (c.refusal != nullptr)
            session->dialogs().answer(kv::mrOk, s(c.refusal));
        const QString stateBefore = stateLine(form)->text();
        button(form, c.button)->click();
        if (c.refusal != nullptr) {
            EXPECT_EQ(session->dialogs().lastText(), s(c.refusal));
        } else {
            // Proves that the courier dialog was reached. Had the step ended earlier, the checks
            // for no message and no call would pass without testing the cancel.
            EXPECT_TRUE(courier);
            EXPECT_TRUE(session->dialogs().texts().isEmpty());
            EXPECT_EQ(stateLine(form)->text(), stateBefore);
            EXPECT_TRUE(button(form, c.button)->isEnabled());
        }
        EXPECT_TRUE(kvtest::joinedCalls(server, QStringLiteral("MusterFreightCreate")).isEmpty());
        // Compares the flags together with the names stored beside them, so a refused step may not
        // write its user over that of the other window either.
        EXPECT_EQ(row(), before);
    }
}

// The stop of a saved transfer stores the stopper and the server's day.
TEST_F(ShopTransfer, AStopStoresTheDay)
{
    auto session = startSession(QStringLiteral("S019"));
    kvtest::TestServer& server = session->server();
    kv::Form* form = openTransfer(*session, "THCK997100001");
    session->dialogs().answer(kv::mrYes, s("您将对此单据进行终止"));
    button(form, u"ToolButton2")->click();
    // The day is read from the server, as the stop stores the server's day.
    const QString today = db(server, QStringLiteral("select convert(varchar(10),getdate(),120)"));
    EXPECT_EQ(db(server, QStringLiteral("select Stop, Stoper, StopTime from TransferManagement where DJBH = "
                                        "'THCK997100001'")),
              s("1:调出店长:") + today);
    // The window shows the stored day at once, without the test loading the list again.
    EXPECT_EQ(field(form, "StopTime"), today);
    EXPECT_EQ(stateLine(form)->text(), s("被终止"));
}

// A refused flag statement after the goods moved is reported; the retry completes the transfer
// and moves nothing twice.
TEST_F(ShopTransfer, ARefusedFlagStatementIsReportedAndTheRetryBooksNothingTwice)
{
    auto session = startSession(QStringLiteral("S019"));
    kvtest::TestServer& server = session->server();
    kv::Form* form = openTransfer(*session, "THCK997100002");
    const auto stock = [&server] {
        return db(server, QStringLiteral("select cast(coalesce(sum(sl), 0) as int) from vw_ckjxcmx where ckdm = "
                                         "'CK9971' and ProductID = 'H997001'"))
            .toInt();
    };
    const int before = stock();
    // The trigger refuses updates that touch Executed and lets all others pass, so the goods are
    // booked and the flag fails after them. runOnDatabaseFile returns an empty text when the
    // statement has worked.
    ASSERT_EQ(kvtest::runOnDatabaseFile(server, QStringLiteral("CREATE TRIGGER refuseExecuted BEFORE UPDATE OF "
                                                               "Executed ON TransferManagement BEGIN SELECT "
                                                               "RAISE(ABORT, 'refused'); END;")),
              QString());
    // Runs the whole execution with its two dialogs. With refused set, the answer to the error is
    // queued behind the confirmation, because the error comes after it.
    const auto execute = [&](bool refused) {
        session->dialogs().onModal(QStringLiteral("TSelectDateForm"),
                                   [](QWidget* dlg) { kv::clickButton(dlg, u"btnOk"); });
        session->dialogs().onModal(QStringLiteral("TMailInfo"), [&session, refused](QWidget* dlg) {
            kv::widgetByName<QComboBox>(dlg, u"cxComboBox1")->setCurrentText(s("自取"));
            kv::widgetByName<QLineEdit>(dlg, u"cxTextEdit11")->setText(QStringLiteral("00-0000009"));
            session->dialogs().answer(kv::mrYes, s("请确认所填信息是否准确无误"));
            if (refused)
                session->dialogs().answer(kv::mrOk, s("远程数据连接错误！"));
            kv::clickButton(dlg, u"btnOK");
        });
        button(form, u"ToolButton3")->click();
    };
    execute(true);
    EXPECT_EQ(session->dialogs().lastText(), s("远程数据连接错误！"));
    // The window must not claim a success: its flag stays 0 and the button stays enabled, although
    // the goods, 4 pieces, have already left the warehouse.
    EXPECT_EQ(field(form, "Executed"), QStringLiteral("0"));
    EXPECT_EQ(stock(), before - 4);
    EXPECT_TRUE(kvtest::enabledCaptions(form).contains(s("执行")));

    ASSERT_EQ(kvtest::runOnDatabaseFile(server, QStringLiteral("DROP TRIGGER refuseExecuted;")), QString());
    // The same step again, now with the trigger gone. The flag is set while the stock stays at 4
    // less than before and not 8, and there is still one document.
    execute(false);
    EXPECT_EQ(db(server, QStringLiteral("select Executed from TransferManagement where DJBH = 'THCK997100002'")),
              QStringLiteral("1"));
    EXPECT_EQ(stock(), before - 4);
    EXPECT_EQ(db(server, QStringLiteral("select count(*) from PeihuoRetList where DJGL = 'THCK997100002'")),
              QStringLiteral("1"));
}

// The acceptance likewise: a refused flag statement is reported, the retry accepts the delivery once.
TEST_F(ShopTransfer, ARefusedAcceptanceFlagIsReportedAndTheRetryBooksNothingTwice)
{
    auto session = startSession(QStringLiteral("S020"));
    kvtest::TestServer& server = session->server();
    kv::Form* form = openTransfer(*session, "THCK997100003");
    // The stock of the receiving warehouse, which the acceptance raises; the goods left the
    // sending one at the execution.
    const auto received = [&server] {
        return db(server, QStringLiteral("select cast(coalesce(sum(sl), 0) as int) from vw_ckjxcmx where ckdm = "
                                         "'CK9972' and ProductID = 'H997001'"))
            .toInt();
    };
    const int before = received();
    // As with the execution, just the flag is refused, here Acception, so the goods call before it
    // goes through.
    ASSERT_EQ(kvtest::runOnDatabaseFile(server, QStringLiteral("CREATE TRIGGER refuseAccepted BEFORE UPDATE OF "
                                                               "Acception ON TransferManagement BEGIN SELECT "
                                                               "RAISE(ABORT, 'refused'); END;")),
              QString());
    const auto accept = [&] {
        session->dialogs().onModal(QStringLiteral("TSelectDateForm"),
                                   [](QWidget* dlg) { kv::clickButton(dlg, u"btnOk"); });
        button(form, u"ToolButton4")->click();
    };
    // Queued outside accept, because the error belongs to the first attempt; the second one must
    // meet no message.
    session->dialogs().answer(kv::mrOk, s("远程数据连接错误！"));
    accept();
    EXPECT_EQ(session->dialogs().lastText(), s("远程数据连接错误！"));
    EXPECT_EQ(field(form, "Acception"), QStringLiteral("0"));
    // The 2 pieces are booked although the flag was refused. The retry must leave it at 2 and not
    // make it 4.
    EXPECT_EQ(received(), before + 2);
    EXPECT_TRUE(kvtest::enabledCaptions(form).contains(s("验收")));

    ASSERT_EQ(kvtest::runOnDatabaseFile(server, QStringLiteral("DROP TRIGGER refuseAccepted;")), QString());
    accept();
    EXPECT_EQ(db(server, QStringLiteral("select Acception from TransferManagement where DJBH = 'THCK997100003'")),
              QStringLiteral("1"));
    EXPECT_EQ(received(), before + 2);
    EXPECT_EQ(stateLine(form)->text(), s("已验收"));
}

} // namespace
