// The allocation application window on the demo company as its operator meets it: the toolbar and
// state label, a new application's applicant, shop and number with its give-backs, save and its
// refusals, check, edit, stop and delete.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/CustomerSelUnit.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/MoveWhileWaiting.h"
#include "kv/testsupport/PickerSteps.h"
#include "kv/testsupport/TestServer.h"
#include "kv/testsupport/ToolBarSteps.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/MergedCellGrid.h"

#include "AllocateSteps.h"

namespace {

using namespace allocsteps;

// Answers the next customer picker with the row of that code, keeping the condition it was given.
void pickCustomerSeen(kvtest::ClientSession& session, const QString& code, QString* condition)
{
    // The handler has to be registered before the click that opens the picker, as the modal dialog
    // keeps that click from returning. The condition is written through the caller's pointer, so
    // the caller's string must live until the picker has opened.
    session.dialogs().onModal(QStringLiteral("TCustomerSel"), [code, condition](QWidget* dlg) {
        *condition = dynamic_cast<TCustomerSel*>(dlg)->ExtraCondition;
        // The row can be chosen only once the grid holds rows, so the choice waits for the first
        // one. The inner lambda copies the code and the dialog pointer because it may run after
        // this handler has returned.
        kvtest::FormSteps::whenReady(
            dlg, [dlg] { return kv::widgetByName<kv::DataGrid>(dlg, u"DBGridEh1")->rowCount() > 0; },
            [dlg, code] { kvtest::choosePickerRow(dlg, QStringLiteral("CustomerID"), code); });
    });
}

// Sets the application's channel through its picker. A test calls it before choosing the
// applicant, since the RZ13 picker refuses with "请选择渠道..." while there is no channel.
void chooseChannel(kvtest::ClientSession& session, kv::Form* form, const QString& channel)
{
    session.dialogs().onModal(QStringLiteral("TRouteSel"), [channel](QWidget* dlg) {
        kvtest::choosePickerRow(dlg, QStringLiteral("QDDM"), channel);
    });
    clickPicker(form, u"RZ11");
}

// Reads the server's number counter for one key, such as "TAS9982" for numbers like TAS998200005.
// A result that is not a number reads as 0 through toInt.
int billCounter(kvtest::TestServer& server, const char* key)
{
    return db(server, QStringLiteral("select BillCount from BillList where BillID = '%1'").arg(QLatin1String(key)))
        .toInt();
}

// Double-clicks a cell of the execution's stock grid as the operator does.
void doubleClickCell(kv::MergedCellGrid* grid, int col, int row)
{
    QTest::qWait(0); // the rows just written laid out
    // This helper takes the column before the row, while cellRect and cell take the row first:
    // doubleClickCell(grid, 6, other) hits the cell that cell(other, 6) reads.
    const QPoint at = grid->cellRect(row, col).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::qWait(0); // the double-click's handler runs from the event loop
}

// The row of the stock grid whose shop cell begins with the code.
int shopRow(kv::MergedCellGrid* grid, const char* code)
{
    // Row 0 is skipped as the heading. The underscore belongs to the match: the cells read like
    // "S9981_调拨出货商店", so a code cannot match a longer one that merely begins with it.
    for (int row = 1; row < grid->rowCount(); ++row)
        if (grid->cell(row, 7).startsWith(QLatin1String(code) + QLatin1Char('_')))
            return row;
    // No row carries that shop. The callers click the returned row without testing it, so they
    // must have filled the grid with "查找库存" first.
    return -1;
}

// Types the quantity into the next input box and confirms it.
void answerQuantity(kvtest::ClientSession& session, const QString& quantity, QString* prompt = nullptr)
{
    // Serves one input box, so a test calls it again before each double-click that is to open one.
    // The quantity is copied into the handler; the prompt pointer must stay valid until the box
    // has been shown.
    session.dialogs().onModal(QStringLiteral("InputQuery"), [quantity, prompt](QWidget* box) {
        if (prompt)
            *prompt = box->windowTitle() + QLatin1Char('|') + kv::widgetByName<QLabel>(box, u"Prompt")->text();
        // The text goes in as given, without any check here, so that refused quantities such as
        // "-1" and "1.5" reach the dialog's own guard.
        kv::setEditText(box, u"Edit1", quantity);
        kv::clickButton(box, u"btnOk");
    });
}

// Used as a mask over the enabled captions, so buttons outside this set, such as btnNew, do not
// disturb the comparison. A state button left out here would go unchecked.
const QSet<QString> kStateButtons = kvtest::captions("审核 执行 终止 打印 预览 刷新");

} // namespace

// The toolbar and the state label follow the application's flags; an empty list disables the state
// buttons and hides the label.
TEST(AllocateApp, TheToolbarAndStateLabelFollowTheFlags)
{
    auto session = startSession();
    kv::Form* form = openAllocateApp(*session);
    EXPECT_EQ(form->windowTitle(), s("商店调拨申请单"));
    // One application for each state, with its label, whether the label is red, and the state
    // buttons that must be enabled. The two finished states, executed and stopped, are red and
    // leave only print, preview and refresh.
    const struct {
        const char* number;
        const char* label;
        bool red;
        const char* enabled;
    } cases[] = {
        {"TAS998200001", "请审核", false, "审核 终止 打印 预览 刷新"},
        {"TAS998200002", "请执行", false, "执行 终止 打印 预览 刷新"},
        {"TAS998200003", "已执行", true, "打印 预览 刷新"},
        {"TAS998200004", "已终止", true, "打印 预览 刷新"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        ASSERT_TRUE(moveTo(form, s(c.number)));
        // Lets queued events run after the move, so that the label and toolbar are read for the
        // new row and not for the one before.
        QTest::qWait(0);
        EXPECT_TRUE(stateLabel(form)->isVisible());
        EXPECT_EQ(stateLabel(form)->text(), s(c.label));
        EXPECT_EQ(stateLabel(form)->styleSheet().contains(QStringLiteral("255, 0, 0")), c.red);
        // Sets are compared, so the order of the captions does not matter, and a button enabled by
        // mistake fails the test as well as one that is missing.
        EXPECT_EQ(kvtest::enabledCaptions(form) & kStateButtons, kvtest::captions(c.enabled));
    }
    EXPECT_FALSE(button(form, u"ToolButton4")->isVisible());
    EXPECT_FALSE(button(form, u"ToolButton5")->isVisible());

    // A separate session whose server has no application headers, so the window opens with no
    // current row to take flags from.
    auto empty = startSession({QStringLiteral("DELETE FROM TransferManagementApp")});
    kv::Form* none = openAllocateApp(*empty);
    EXPECT_EQ(kvtest::enabledCaptions(none) & kStateButtons, QSet<QString>{});
    EXPECT_FALSE(stateLabel(none)->isVisible());
    // With nothing in the list the operator must still be able to enter the first application.
    EXPECT_TRUE(button(none, u"btnNew")->isEnabled());
}

// A new application: "TA" + the dealer drawn at once; the applicant needs the channel, its picker
// offers the dealer and its customers of the channel; choosing one gives the number back under "TA"
// + the DM2 in force and draws "TA" + the applicant; the shop needs the applicant and offers its
// shops; both stay once there are lines; saved without lines.
TEST(AllocateApp, ANewApplicationTakesItsApplicantShopAndNumber)
{
    auto session = startSession();
    kvtest::TestServer& server = session->server();
    kv::Form* form = openAllocateApp(*session);
    // The choice must be prepared before the click, because "new" asks for the transfer type while
    // it runs. "店间调货" is what leaves TransferType at "01" below.
    answerChoice(session->dialogs(), s("店间调货"));
    button(form, u"btnNew")->click();
    ASSERT_EQ(header(form)->state(), kv::DataSetState::Insert);
    const QString first = field(form, "DJBH");
    // Kept to compare with the give-back later. Only the prefix is fixed here: "TA" and the dealer
    // 000, who stands in DM1.
    EXPECT_TRUE(first.startsWith(QStringLiteral("TA000"))) << first.toStdString();
    EXPECT_EQ(field(form, "DM1"), QStringLiteral("000"));
    // The three flags are joined into one text, so "000" means unchecked, not executed and not
    // stopped.
    EXPECT_EQ(field(form, "Checked") + field(form, "Executed") + field(form, "Stop"), QStringLiteral("000"));
    EXPECT_EQ(field(form, "TransferType"), QStringLiteral("01"));
    // Read after the dealer's number was drawn. The same value is expected once the applicant has
    // been chosen.
    const int dealerCount = billCounter(server, "TA000");

    // The refusals are tried while the application has neither channel nor applicant. None of them
    // may end the insert, since the test goes on with the same record.
    session->dialogs().answer(kv::mrOk, s("请选择申请方。。。"));
    clickPicker(form, u"RZ14");
    EXPECT_EQ(session->dialogs().lastText(), s("请选择申请方。。。"));
    session->dialogs().answer(kv::mrOk, s("请选择调入方！"));
    button(form, u"btnSave")->click();
    EXPECT_EQ(session->dialogs().lastText(), s("请选择调入方！"));
    EXPECT_TRUE(header(form)->isEditing());
    session->dialogs().answer(kv::mrOk, s("请选择渠道..."));
    clickPicker(form, u"RZ13");
    EXPECT_EQ(session->dialogs().lastText(), s("请选择渠道..."));

    chooseChannel(*session, form, QStringLiteral("0101"));
    QString condition;
    pickCustomerSeen(*session, QStringLiteral("S9982"), &condition);
    clickPicker(form, u"RZ13");
    // The inner brackets matter: AND binds tighter than OR, so without them the channel would
    // restrict only the dealer's customers and not the dealer itself.
    EXPECT_EQ(condition, QStringLiteral("  AND ((CustomerID ='000') OR (SJJXS='000')) AND QDDM='0101'"));
    // Choosing the applicant replaces the number drawn under the dealer with the next one of key
    // "TAS9982", whose counter then stands at 5. DM1 stays the dealer.
    EXPECT_EQ(field(form, "DJBH"), QStringLiteral("TAS998200005"));
    EXPECT_EQ(field(form, "DM2"), QStringLiteral("S9982"));
    EXPECT_EQ(field(form, "DM1"), QStringLiteral("000"));
    EXPECT_EQ(header(form)->fieldByName("DRZK").asFloat(), 1.0);
    // The give-back under "TA" alone changes no counter.
    EXPECT_EQ(kvtest::joinedCalls(server, QStringLiteral("GetInNumber")), QStringList{QStringLiteral("TA|") + first});
    // The give-back carried the bare key "TA" because DM2 was still empty, so the counter of
    // "TA000" keeps its value from the draw.
    EXPECT_EQ(billCounter(server, "TA000"), dealerCount);
    EXPECT_EQ(billCounter(server, "TAS9982"), 5);

    // Another applicant gives that number back under its own key.
    pickCustomerSeen(*session, QStringLiteral("S9981"), &condition);
    clickPicker(form, u"RZ13");
    EXPECT_EQ(field(form, "DJBH"), QStringLiteral("TAS998100001"));
    // The second give-back, at index 1, uses the applicant in force before the change: key
    // "TAS9982" with TAS998200005, not the newly chosen S9981.
    EXPECT_EQ(kvtest::joinedCalls(server, QStringLiteral("GetInNumber")).value(1),
              QStringLiteral("TAS9982|TAS998200005"));
    // This give-back does move its counter, from 5 back to 4. That is why choosing S9982 again
    // below draws TAS998200005 a second time instead of number 6.
    EXPECT_EQ(billCounter(server, "TAS9982"), 4);
    pickCustomerSeen(*session, QStringLiteral("S9982"), &condition);
    clickPicker(form, u"RZ13");
    EXPECT_EQ(field(form, "DJBH"), QStringLiteral("TAS998200005"));

    pickCustomerSeen(*session, QStringLiteral("S9986"), &condition);
    clickPicker(form, u"RZ14");
    // The shop picker is limited to rows whose SJJXS is the chosen applicant. This is why it needs
    // the applicant first, and why the applicant may not change under a chosen shop's lines.
    EXPECT_EQ(condition, QStringLiteral(" and SJJXS='S9982' and SXDM in ('3','7','8') "));
    EXPECT_EQ(field(form, "DM3"), QStringLiteral("S9986"));
    EXPECT_EQ(field(form, "DM3MC"), s("申请方商店"));

    // With a line neither party changes.
    lines(form)->append();
    // A posted line with just the number and a product is enough to lock both parties; quantity
    // and price play no part in it.
    lines(form)->fieldByName("DJBH").setString(field(form, "DJBH"));
    lines(form)->fieldByName("ProductID").setString(QStringLiteral("H99801"));
    lines(form)->post();
    // RZ13 and RZ14 share one refusal text, which names the applicant even when the shop's picker
    // was clicked.
    for (const char16_t* edit : {u"RZ13", u"RZ14"}) {
        session->dialogs().answer(kv::mrOk, s("该单据明细已经存在，不可修改申请方！！！"));
        clickPicker(form, edit);
        EXPECT_EQ(session->dialogs().lastText(), s("该单据明细已经存在，不可修改申请方！！！"));
    }
    // Takes the line away again, so that the save below shows that an application without any
    // lines is accepted.
    lines(form)->deleteRecord();

    button(form, u"btnSave")->click();
    EXPECT_EQ(header(form)->state(), kv::DataSetState::Browse);
    // Reads the server's row rather than the form's, to prove that the parties and the channel
    // were sent. The new row is unchecked and ZDR holds the user's name.
    EXPECT_EQ(db(server, QStringLiteral("select DM1, DM2, DM3, QDDM, Checked, ZDR from TransferManagementApp where "
                                        "DJBH = 'TAS998200005'")),
              s("000:S9982:S9986:0101:0:系统管理员"));
    EXPECT_EQ(stateLabel(form)->text(), s("请审核"));
}

// Save's date guards read the applicant's month end and profit-and-loss date.
TEST(AllocateApp, SaveGuardsTheDateOnTheApplicant)
{
    // Both cases put a date in 2099 after the document's own date and differ only in the shop.
    // TAS998200001 belongs to applicant S9982, so S9982's date blocks the save and S9981's does
    // not. A null refusal means the save must succeed.
    const struct {
        const char* what;
        QString change;
        const char* refusal;
    } cases[] = {
        {"the applicant's profit-and-loss date",
         QStringLiteral("INSERT INTO StoragePALList (DJBH, DJRQ, DM2, Stop) VALUES "
                        "('PL9982', '2099-01-01 00:00:00', 'S9982', '0')"),
         "单据日期在盈亏日期之内,不能保存！！"},
        {"another shop's",
         QStringLiteral("INSERT INTO StoragePALList (DJBH, DJRQ, DM2, Stop) VALUES "
                        "('PL9981', '2099-01-01 00:00:00', 'S9981', '0')"),
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto session = startSession({c.change});
        kv::Form* form = openAllocateApp(*session, QStringLiteral("TAS998200001"));
        button(form, u"btnEdit")->click();
        ASSERT_TRUE(header(form)->isEditing());
        // An answer is prepared only where a message is due; the other case must save without
        // showing one.
        if (c.refusal)
            session->dialogs().answer(kv::mrOk, s(c.refusal));
        button(form, u"btnSave")->click();
        if (c.refusal) {
            EXPECT_EQ(session->dialogs().lastText(), s(c.refusal));
            // After a refusal the edit stays open and "保存" is enabled again, so the operator can
            // correct the date and retry without losing the input.
            EXPECT_TRUE(header(form)->isEditing());
            EXPECT_TRUE(button(form, u"btnSave")->isEnabled());
        } else {
            EXPECT_EQ(header(form)->state(), kv::DataSetState::Browse);
        }
    }
}

// The check's statement, then edit and delete are refused; an unchecked application can be
// stopped, an executed one not.
TEST(AllocateApp, CheckEditAndStop)
{
    auto session = startSession();
    kvtest::TestServer& server = session->server();
    kv::Form* form = openAllocateApp(*session, QStringLiteral("TAS998200001"));
    session->dialogs().answer(kv::mrYes, s("您将对此单据进行审核操作"));
    button(form, u"ToolButton1")->click();
    // The complete list is compared, so the check must send this one statement and nothing else.
    EXPECT_EQ(statements(server),
              QStringList{s("UPDATE TransferManagementApp SET checked=1, checker='系统管理员',checkTime='%1' where "
                            "djbh='TAS998200001'")
                              .arg(today())});
    EXPECT_EQ(db(server, QStringLiteral("select Checked, Checker from TransferManagementApp where DJBH = "
                                        "'TAS998200001'")),
              s("1:系统管理员"));
    // The label has already moved on to "请执行" without the test refreshing the window.
    EXPECT_EQ(stateLabel(form)->text(), s("请执行"));
    // No header change may be left waiting: a flag set as an ordinary edit would be sent to the
    // server again with the next save.
    EXPECT_EQ(header(form)->pendingCount(), 0);

    for (const char16_t* name : {u"btnEdit", u"btnDelete"}) {
        session->dialogs().answer(kv::mrOk, s("该单据已被审核，操作被取消，请刷新此单据！！！"));
        button(form, name)->click();
        EXPECT_EQ(session->dialogs().lastText(), s("该单据已被审核，操作被取消，请刷新此单据！！！"));
        EXPECT_FALSE(header(form)->isEditing());
        // A refused action has to give its button back, or the operator could not use it on
        // another application.
        EXPECT_TRUE(button(form, name)->isEnabled());
    }
}

// "终止": an unchecked application stops; an executed one is refused by the server's flag.
TEST(AllocateApp, AnUncheckedOneStopsAnExecutedOneNot)
{
    auto session = startSession();
    kvtest::TestServer& server = session->server();
    kv::Form* form = openAllocateApp(*session, QStringLiteral("TAS998200001"));
    session->dialogs().answer(kv::mrYes, s("当前正在进行单据终止操作，请确认是否继续！"));
    button(form, u"ToolButton2")->click();
    // The application goes from unchecked straight to stopped; no check is needed in between.
    EXPECT_EQ(statements(server),
              QStringList{s("UPDATE TransferManagementApp SET stop=1, stoper='系统管理员',stopTime='%1' where "
                            "djbh='TAS998200001'")
                              .arg(today())});
    EXPECT_EQ(stateLabel(form)->text(), s("已终止"));
    EXPECT_FALSE(button(form, u"ToolButton2")->isEnabled());

    // The row shows it executable; the server holds it executed.
    kvtest::query(*server.connect(),
                  QStringLiteral("UPDATE TransferManagementApp SET Executed = '1' WHERE DJBH = 'TAS998200002'"));
    // The move must not read the row again: the test needs the list's older copy, in which the
    // application is still executable and "终止" is enabled, while the server already holds it as
    // executed.
    ASSERT_TRUE(moveTo(form, QStringLiteral("TAS998200002")));
    ASSERT_TRUE(button(form, u"ToolButton2")->isEnabled());
    session->dialogs().answer(kv::mrOk, s("该单据已执行了，不可以进行终止操作，操作取消！"));
    button(form, u"ToolButton2")->click();
    EXPECT_EQ(session->dialogs().lastText(), s("该单据已执行了，不可以进行终止操作，操作取消！"));
    EXPECT_EQ(db(server, QStringLiteral("select Stop from TransferManagementApp where DJBH = 'TAS998200002'")),
              QStringLiteral("0"));
    // Still the one statement from the first application. The second stop was refused before any
    // update was sent.
    EXPECT_EQ(statements(server).size(), 1);
}

// Delete: lines and header in one statement, the number given back under "TA" + DM2.
TEST(AllocateApp, DeleteTakesLinesAndHeaderAndGivesTheNumberBack)
{
    auto session = startSession();
    kvtest::TestServer& server = session->server();
    kv::Form* form = openAllocateApp(*session, QStringLiteral("TAS998200001"));
    session->dialogs().answer(kv::mrYes, s("您将对此单据进行删除操作"));
    button(form, u"btnDelete")->click();
    // Both deletes travel as one text, lines before header, each limited to this number.
    EXPECT_EQ(statements(server), QStringList{QStringLiteral("Delete TransferManagementAppMX Where "
                                                             "DJBH='TAS998200001' Delete TransferManagementApp "
                                                             "Where DJBH='TAS998200001'")});
    EXPECT_EQ(db(server, QStringLiteral("select count(*) from TransferManagementAppMX where DJBH = "
                                        "'TAS998200001'")),
              QStringLiteral("0"));
    // The key is built from the applicant in DM2, the same key under which choosing an applicant
    // draws a number.
    EXPECT_EQ(kvtest::joinedCalls(server, QStringLiteral("GetInNumber")),
              QStringList{QStringLiteral("TAS9982|TAS998200001")});
    EXPECT_FALSE(moveTo(form, QStringLiteral("TAS998200001")));
}

// The execution dialog: "执行" before "查找库存" asks for quantities; the stock rows by supplying shop
// with their usable stock, equal neighbours merged; the quantity guards; a double-click un-chooses;
// two shops give two items, the applicant's own ending "_1"; the server makes the shop allocation and
// the application is executed.
TEST(AllocateApp, TheExecutionChoosesShopsAndMakesTheShopAllocations)
{
    auto session = startSession();
    kvtest::TestServer& server = session->server();
    kv::Form* form = openAllocateApp(*session, QStringLiteral("TAS998200002"));
    // The handler only collects what it sees into these variables, and the comparisons follow once
    // the dialog has closed. They are captured by reference, which holds because the click on "执行"
    // does not return before then.
    QString prompt;
    QStringList refusals;
    QStringList stockShops;
    int productSpan = 0;
    // Starts as true so that the test fails if the handler never gets as far as the row without a
    // shop.
    bool withoutShopChosen = true;
    const auto execute = [&](QWidget* dlg) {
        auto* grid = kv::widgetByName<kv::MergedCellGrid>(dlg, u"ASG");
        // Only the beginning of the message is given here; the full text is kept in refusals and
        // compared at the end.
        session->dialogs().answer(kv::mrOk, s("没有任何调货数量"));
        kv::clickButton(dlg, u"RzBitBtn1");
        refusals << session->dialogs().lastText();
        kv::clickButton(dlg, u"RzBitBtn2");
        for (int row = 1; row < grid->rowCount(); ++row)
            stockShops << grid->cell(row, 7) + QLatin1Char(':') + grid->cell(row, 8);
        // The height counts the rows merged into the first product cell: 3, one for each supplying
        // shop. The last row, without a shop, is not merged into it.
        productSpan = grid->mergedRect(1, 1).height();
        const int own = shopRow(grid, "S9982");
        const int other = shopRow(grid, "S9981");
        // S9981 has 19 usable pieces, so 20 is refused for exceeding the stock, while 0, -1 and
        // 1.5 are refused for not being whole numbers above 0.
        for (const char* refused : {"20", "0", "-1", "1.5"}) {
            answerQuantity(*session, QString::fromLatin1(refused));
            session->dialogs().answer(kv::mrOk, QString());
            doubleClickCell(grid, 6, other);
            refusals << session->dialogs().lastText();
        }
        // 19 is the whole stock and therefore the largest quantity allowed. The double-click falls
        // on column 9 this time, which opens the input box just as column 6 does.
        answerQuantity(*session, QStringLiteral("19"), &prompt);
        doubleClickCell(grid, 9, other);
        refusals << grid->cell(other, 6) + grid->cell(other, 9);
        // A row already chosen is cleared without asking, so no quantity is prepared. Both the
        // mark in column 6 and the quantity in column 9 must be empty afterwards.
        doubleClickCell(grid, 9, other);
        refusals << grid->cell(other, 6) + grid->cell(other, 9);
        // The final choice is 2 from S9981, 1 from the applicant's own S9982 and 1 from S9983: 4
        // in total, exactly what was applied for.
        answerQuantity(*session, QStringLiteral("2"));
        doubleClickCell(grid, 6, other);
        answerQuantity(*session, QStringLiteral("1"));
        doubleClickCell(grid, 6, own);
        answerQuantity(*session, QStringLiteral("1"));
        doubleClickCell(grid, 6, shopRow(grid, "S9983"));
        // The row of the variant nobody else holds has no shop: no input box, nothing chosen.
        doubleClickCell(grid, 6, grid->rowCount() - 1);
        withoutShopChosen = !grid->cell(grid->rowCount() - 1, 6).isEmpty();
        session->dialogs().answer(kv::mrOk, s("执行成功"));
        kv::clickButton(dlg, u"RzBitBtn1");
    };
    session->dialogs().onModal(QStringLiteral("TAllocateAppExecute"), [&](QWidget* dlg) {
        // The double-clicks need cell positions on the screen, so the steps wait until the dialog
        // is visible.
        kvtest::FormSteps::whenReady(
            dlg, [dlg] { return dlg->isVisible(); }, [&execute, dlg] { execute(dlg); });
    });
    button(form, u"ToolButton3")->click();
    EXPECT_EQ(stockShops, (QStringList{s("S9981_调拨出货商店:19"), s("S9982_调拨收货商店:1"), s("S9983_无调价商店:6"),
                                       QStringLiteral(":")}));
    EXPECT_EQ(productSpan, 3);
    EXPECT_FALSE(withoutShopChosen);
    EXPECT_EQ(prompt, s("调货数量|请输入要调货数量    "));
    EXPECT_EQ(
        refusals,
        (QStringList{s("没有任何调货数量，请双击【状态_行】输入调货数量!"), s("调货量不能大于库存量，请检查！！！"),
                     s("调货数量必须是大于0的整数，请检查！！！"), s("调货数量必须是大于0的整数，请检查！！！"),
                     s("调货数量必须是大于0的整数，请检查！！！"), s("√19"), QString()}));
    EXPECT_EQ(session->dialogs().lastText(), s("执行成功"));
    // Each item reads product, colour, size, quantity, shop and a last digit, joined by
    // underscores, with "/" between items. The digit is 1 for S9982, the applicant itself, and 0
    // for the others. The executed flag is sent only after the execution call.
    EXPECT_EQ(statements(server),
              (QStringList{s("EXEC ST_AllocateAppExecute'TAS998200002','H99801_01_M_2_S9981_0/H99801_01_M_1_S9982_1/"
                             "H99801_01_M_1_S9983_0','系统管理员'"),
                           s("UPDATE TransferManagementApp SET executed=1, executer='系统管理员',executeTime='%1' "
                             "where djbh='TAS998200002'")
                               .arg(today())}));
    // Only the two other shops get a shop allocation, each sending to S9982 with its chosen
    // quantity. The piece S9982 takes from its own stock makes none, as sender and receiver would
    // be the same.
    EXPECT_EQ(
        kvtest::FormSteps::column(server, QStringLiteral("select DJBH, DM1, DM2, cast(SL as int) from "
                                                         "TransferManagement where DJGL = 'TAS998200002' order "
                                                         "by DJBH")),
        (QStringList{QStringLiteral("THS998100006:S9981:S9982:2"), QStringLiteral("THS998300001:S9983:S9982:1")}));
    EXPECT_EQ(field(form, "Executed"), QStringLiteral("1"));
    EXPECT_EQ(stateLabel(form)->text(), s("已执行"));
    EXPECT_FALSE(button(form, u"ToolButton3")->isEnabled());
}

// The execution dialog's left grid: the applied lines' product, its name, colour and size names and
// the applied quantity; the lines carry sl3, what no allocation has given yet.
TEST(AllocateApp, TheExecutionDialogListsTheAppliedLines)
{
    auto session = startSession();
    kv::Form* form = openAllocateApp(*session, QStringLiteral("TAS998200002"));
    QStringList fields;
    QString shown;
    session->dialogs().onModal(QStringLiteral("TAllocateAppExecute"), [&](QWidget* dlg) {
        auto* grid = kv::widgetByName<kv::DataGrid>(dlg, u"DBGridEh1");
        for (int c = 0; c < grid->columnCount(); ++c)
            fields << grid->column(c).fieldName;
        QStringList cells;
        for (int c = 0; c < grid->columnCount(); ++c)
            cells << grid->cellText(0, c).trimmed();
        // sl3 is not among the grid's columns, so it is read from the data set behind them. With
        // no allocation made yet it equals the applied quantity, hence "4/4".
        kv::DataSet* lines = kvtest::FormSteps::dataSet(dlg, "dx_main");
        lines->first();
        shown = cells.join(u'|') + u'/' + QString::number(lines->fieldByName(u"sl3").asFloat());
        // Closes the dialog without executing, so the application is left as it was.
        kv::clickButton(dlg, u"RzBitBtn3");
    });
    button(form, u"ToolButton3")->click();
    EXPECT_EQ(fields, (QStringList{QStringLiteral("ProductID"), QStringLiteral("ProductName"), QStringLiteral("GG1MC"),
                                   QStringLiteral("GG2MC"), QStringLiteral("sl")}));
    // The names are looked up on the server, so the test holds whatever the demo data calls this
    // product, colour and size.
    const QString names = db(session->server(), QStringLiteral("select p.ProductName + '|' + c.GGMC + '|' + z.GGMC "
                                                               "from SpList p, Guige1 c, Guige2 z where p.ProductID "
                                                               "= 'H99801' and c.GGDM = '01' and z.GGDM = 'M'"));
    EXPECT_EQ(shown, QStringLiteral("H99801|") + names + QStringLiteral("|4/4"));
}

// A server that refuses the execution: "执行失败！！！", the dialog stays open with its choices and
// the application stays executable.
TEST(AllocateApp, ARefusedExecutionKeepsTheChoices)
{
    // The trigger makes the server fail when the application's executed flag is written. The
    // choice itself is valid, so the refusal comes from the server and not from the dialog's
    // guards.
    auto session = startSession({QStringLiteral("CREATE TRIGGER refuse_execution BEFORE UPDATE OF Executed ON "
                                                "TransferManagementApp BEGIN SELECT RAISE(ABORT, 'refused'); END")});
    kvtest::TestServer& server = session->server();
    kv::Form* form = openAllocateApp(*session, QStringLiteral("TAS998200002"));
    QString kept;
    session->dialogs().onModal(QStringLiteral("TAllocateAppExecute"), [&](QWidget* dlg) {
        auto* grid = kv::widgetByName<kv::MergedCellGrid>(dlg, u"ASG");
        kv::clickButton(dlg, u"RzBitBtn2");
        const int other = shopRow(grid, "S9981");
        answerQuantity(*session, QStringLiteral("2"));
        doubleClickCell(grid, 6, other);
        session->dialogs().answer(kv::mrOk, s("执行失败！！！"));
        kv::clickButton(dlg, u"RzBitBtn1");
        // Recorded before the dialog is closed below: it must still be open, with the mark and the
        // quantity 2 in the row of S9981.
        kept = (dlg->isVisible() ? QStringLiteral("open ") : QStringLiteral("closed ")) + grid->cell(other, 6)
               + grid->cell(other, 9);
        kv::clickButton(dlg, u"RzBitBtn3");
    });
    button(form, u"ToolButton3")->click();
    EXPECT_EQ(session->dialogs().lastText(), s("执行失败！！！"));
    EXPECT_EQ(kept, s("open √2"));
    // The trigger guards the application's row, yet no shop allocation may remain either: a failed
    // execution must not leave half of its work behind.
    EXPECT_EQ(db(server, QStringLiteral("select count(*) from TransferManagement where DJGL = 'TAS998200002'")),
              QStringLiteral("0"));
    EXPECT_EQ(field(form, "Executed"), QStringLiteral("0"));
    EXPECT_TRUE(button(form, u"ToolButton3")->isEnabled());
}

// A refused execution says why where the dialog can tell: the shops give more than was applied (19 + 6 of
// the 4 applied), or the applicant has no transfer price column; nothing is made.
TEST(AllocateApp, ARefusedExecutionSaysWhy)
{
    // In the first case each quantity stays within its shop's stock and passes the input guard;
    // only the sum 19 + 6 = 25 exceeds the 4 applied for. In the second the quantity is fine and
    // the missing price column is the reason.
    const struct {
        const char* fixture;
        std::vector<std::pair<const char*, const char*>> taken; // shop, quantity
        const char* message;
    } cases[] = {
        {"", {{"S9981", "19"}, {"S9983", "6"}}, "执行失败：H99801 01 M 调货数25超过申请数4！"},
        {"UPDATE CustomerList SET PREJGXZ = '' WHERE CustomerID = 'S9982'",
         {{"S9981", "2"}},
         "执行失败：申请方S9982调货价格为空，请在经销商维护中设置！"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.message);
        // A case with no fixture text starts with an empty list of changes rather than with one
        // empty statement.
        auto session = startSession(*k.fixture ? QStringList{QString::fromUtf8(k.fixture)} : QStringList{});
        kvtest::TestServer& server = session->server();
        kv::Form* form = openAllocateApp(*session, QStringLiteral("TAS998200002"));
        session->dialogs().onModal(QStringLiteral("TAllocateAppExecute"), [&](QWidget* dlg) {
            auto* grid = kv::widgetByName<kv::MergedCellGrid>(dlg, u"ASG");
            kv::clickButton(dlg, u"RzBitBtn2");
            for (const auto& [shop, quantity] : k.taken) {
                answerQuantity(*session, QLatin1String(quantity));
                doubleClickCell(grid, 6, shopRow(grid, shop));
            }
            session->dialogs().answer(kv::mrOk, s(k.message));
            kv::clickButton(dlg, u"RzBitBtn1");
            // The dialog is still open after the refusal and has to be closed here, or the click
            // on "执行" would never return.
            kv::clickButton(dlg, u"RzBitBtn3");
        });
        button(form, u"ToolButton3")->click();
        EXPECT_EQ(session->dialogs().lastText(), s(k.message));
        EXPECT_EQ(db(server, QStringLiteral("select count(*) from TransferManagement where DJGL = 'TAS998200002'")),
                  QStringLiteral("0"));
        EXPECT_EQ(field(form, "Executed"), QStringLiteral("0"));
    }
}

// A second press of "执行" while its dialog runs, or of "查找库存" while its stock call runs, does
// nothing: one dialog, one stock call.
TEST(AllocateApp, ASecondPressWhileTheCallRunsDoesNothing)
{
    auto session = startSession();
    kvtest::TestServer& server = session->server();
    kv::Form* form = openAllocateApp(*session, QStringLiteral("TAS998200002"));
    int dialogs = 0;
    bool off = false;
    bool pressed = false;
    session->dialogs().onModal(QStringLiteral("TAllocateAppExecute"), [&](QWidget* dlg) {
        ++dialogs;
        // Taken while the dialog is open, since the button is enabled again once it has closed.
        off = !button(form, u"ToolButton3")->isEnabled();
        QTest::mouseClick(button(form, u"ToolButton3"), Qt::LeftButton);
        auto* find = kv::widgetByName<QToolButton>(dlg, u"RzBitBtn2");
        // The second lambda runs while the stock call of the first is still waiting. The result
        // tells whether it ran at all; without that check the test could pass with no second press
        // made.
        pressed = kvtest::moveWhileWaiting(
            1, [dlg] { kv::clickButton(dlg, u"RzBitBtn2"); },
            [&off, find] {
                // Joined with the earlier value, so one button found enabled at either moment is
                // enough to fail the test.
                off = off && !find->isEnabled();
                QTest::mouseClick(find, Qt::LeftButton);
            });
        kv::clickButton(dlg, u"RzBitBtn3");
    });
    button(form, u"ToolButton3")->click();
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(off);
    EXPECT_TRUE(pressed);
    // Other queries go through the same server call, so only those naming the stock list are
    // counted.
    const QStringList calls = kvtest::sentFirstArgs(server, QStringLiteral("GetDataFromSrvRdt"));
    EXPECT_EQ(
        std::count_if(calls.begin(), calls.end(),
                      [](const QString& sql) { return sql.contains(QStringLiteral("St_TransferProductFenbuList")); }),
        1);
    // The block lasts only as long as the dialog: an application left unexecuted can be executed
    // again.
    EXPECT_TRUE(button(form, u"ToolButton3")->isEnabled());
}
