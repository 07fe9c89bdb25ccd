/*
 * Works the shop request form against a test server and compares the outcome with the database,
 * the texts the client sent and the dialogs that appeared. Data changes given to startSession run
 * before the login, so the form meets them when it opens. The helpers share the current record of
 * CDS_main: moveToState sets it, currentNumber reads it, and CDS_delta holds its lines. Answers
 * and picker handlers are queued on session.dialogs() before the click that needs them, because a
 * modal dialog runs inside that click. Expected lists are read from the database by separate
 * queries, so the form is not measured by its own text.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/excel/BiffWriter.h"
#include "kv/excel/XlsFile.h"
#include "kv/framework/PendingEditsUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/report/Report.h"
#include "kv/rtl/Form.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/shell/kvMain.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/MoveWhileWaiting.h"
#include "kv/testsupport/PdfText.h"
#include "kv/testsupport/PickerSteps.h"
#include "kv/testsupport/Print.h"
#include "kv/testsupport/TestServer.h"
#include "kv/testsupport/ToolBarSteps.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/ToolBar.h"

namespace {

using namespace kvtest::FormSteps;

// Captions, states and messages stand in const char tables as UTF-8 and have to become QString
// before they can be compared with what the widgets and dialogs show.
QString s(const char* text) { return QString::fromUtf8(text); }

using kvtest::captions;
using kvtest::enabledCaptions;

// A session on the demo company changed by the statements, logged in as the operator (ADMIN, or a
// shop operator: S001 manages the shop warehouse CK02, S004 the branch shop's CK92, S003 and S005 no
// warehouse, all with the password 1234).
std::unique_ptr<kvtest::ClientSession> startSession(const QString& user, const QStringList& changes = {})
{
    // Starts from a session that is already logged in as ADMIN, which is why that user without
    // changes needs nothing more. As soon as there are changes, even ADMIN logs in again after
    // them, so that what the login reads comes from the changed data.
    auto session = std::make_unique<kvtest::ClientSession>(adminSession());
    if (user == u"ADMIN" && changes.isEmpty())
        return session;
    auto connection = session->server().connect();
    for (const QString& sql : changes)
        kvtest::query(*connection, sql);
    session->logInAgain(user, user == u"ADMIN" ? user : QStringLiteral("1234"));
    return session;
}

// The form is opened by its class name, so the module that brings the class is loaded first. A
// test that goes through the menu instead must not use this helper.
kv::Form* openRequest(kvtest::ClientSession& session)
{
    session.loadModule(QStringLiteral("ShopSupplyModule"));
    return session.openForm(QStringLiteral("TPeihuoAPPList"));
}

// On the request form cxGrid2 lists the requests and cxGrid1 shows the lines of the current one;
// the search window has its own DBGridEh1.
kv::DataGrid* grid(kv::Form* form, const char16_t* name) { return kv::widgetByName<kv::DataGrid>(form, name); }
QToolButton* button(kv::Form* form, const char16_t* name) { return kv::widgetByName<QToolButton>(form, name); }

// Reads the cell texts as displayed and leaves the current row alone, unlike a walk through the
// data set, so the form stays on the same request. Texts are trimmed before they are compared.
QStringList gridColumn(kv::DataGrid* g, const QString& field)
{
    QStringList values;
    const int index = g->columnOfField(field);
    for (int r = 0; r < g->rowCount(); ++r)
        values << g->cellText(r, index).trimmed();
    return values;
}

// Spells out the text the form is expected to send, double blanks included, since it is compared
// as a whole. The start date is today less billCount days, so 0 gives today itself. The user
// appears twice: a request passes if its DM1 is among the user's warehouses or if the user has
// none listed.
QString listStatement(const QString& user, int billCount)
{
    return QStringLiteral("select * from PeihuoAPPList where  djrq >='")
           + ShortDateText(QDate::currentDate().addDays(-billCount))
           + QStringLiteral("' AND ( EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM ='") + user
           + QStringLiteral("' AND CKDM=DM1) OR NOT EXISTS(SELECT CKDM FROM UserListMX  WHERE ULDM ='") + user
           + QStringLiteral("' ))  order by DJRQ DESC,DJBH DESC");
}

// The list, the lines and the searches are fetched through one remote method, so the beginning of
// the text is what tells them apart.
QString lastSent(const kvtest::TestServer& server, const QString& begins)
{
    return kvtest::lastSentText(server, QStringLiteral("GetDataFromSrvRdt"), begins);
}

// A missing row ends up as 0, since value(0) of an empty list is an empty text; that is the same
// as a period reaching back to today only.
int billCount(kvtest::TestServer& server)
{
    return column(server, QStringLiteral("select BillCount from Information")).value(0).toInt();
}

// Works out the same list as the form by another route, with in and not exists in place of the
// form's two EXISTS conditions. The order is part of the expectation: newest DJRQ first, and DJBH
// descending within one date.
QStringList expectedList(kvtest::TestServer& server, const QString& user)
{
    return column(server, QStringLiteral("select DJBH from PeihuoAPPList where DJRQ >= '%1'"
                                         " and (DM1 in (select CKDM from UserListMX where ULDM = '%2') or not exists"
                                         " (select 1 from UserListMX where ULDM = '%2'))"
                                         " order by DJRQ desc, DJBH desc")
                              .arg(QDate::currentDate().addDays(-billCount(server)).toString(Qt::ISODate), user));
}

// Follows the cursor of CDS_main, so the result changes as soon as a row is selected or the set is
// walked. A test that needs the number later has to keep it in a variable first.
QString currentNumber(kv::Form* form) { return dataSet(form, "CDS_main")->fieldByName(u"DJBH").asString().trimmed(); }

// The demo requests carry the name of their state in Remark. The rows are selected one after
// another until the text matches, and selecting a row moves CDS_main with it. On true the form
// stays on the first match in list order; on false it is left on the last row.
bool moveToState(kv::Form* form, const QString& state)
{
    kv::DataGrid* list = grid(form, u"cxGrid2");
    kv::DataSet* main = dataSet(form, "CDS_main");
    for (int r = 0; r < list->rowCount(); ++r) {
        list->setCurrentRow(r);
        if (main->fieldByName(u"Remark").asString() == state)
            return true;
    }
    return false;
}

// Chooses the shop with that code in the next shop picker.
void chooseShop(kvtest::ClientSession& session, const QString& code)
{
    // Nothing is chosen yet: the handler waits for the next TCustomerSel dialog. The code is
    // captured by value because the handler runs after this function has returned. Tests call it
    // again before each further click on the picker's button.
    session.dialogs().onModal(QStringLiteral("TCustomerSel"), [code](QWidget* dlg) {
        kvtest::choosePickerRow(dlg, QStringLiteral("CustomerID"), code);
    });
}

// The key event is sent straight to the widget, so the test does not depend on the window being
// active or the widget having the focus.
void pressEnter(QWidget* w)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

// Delivers just the focus-out event, which is what sets off an input's check on leaving; the focus
// need not have been in the widget before.
void leave(QWidget* w)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w, &out);
}

// Looks at the data set every 10 ms until it has rows, then acts once. With 500 turns that makes
// 501 looks, about five seconds, after which it gives up without calling act. The dialog is the
// timer's context, so if it is destroyed the pending look is dropped and temp, which belongs to
// the dialog, is not touched again.
void whenListed(const QPointer<QWidget>& dlg, kv::DataSet* temp, const std::function<void()>& act, int turns = 500)
{
    QTimer::singleShot(10, dlg, [dlg, temp, act, turns] {
        if (temp->isActive() && !temp->isEmpty())
            act();
        else if (turns > 0)
            whenListed(dlg, temp, act, turns - 1);
    });
}

// Drives a multiple-choice picker: ticks the row whose key field holds the code, then "确定".
std::function<void(QWidget*)> tick(const QString& keyField, const QString& code)
{
    // Returns a handler for onModal, which runs while the picker is open. An ASSERT in it leaves
    // the lambda only and does not end the test function.
    return [keyField, code](QWidget* dlg) {
        auto* temp = dlg->findChild<kv::DataSet*>(QStringLiteral("Temp"));
        ASSERT_NE(temp, nullptr);
        // A picker that lists nothing on opening is asked for the code.
        if (!temp->isActive()) {
            kv::setEditText(dlg, u"edtsp", code);
            kv::clickButton(dlg, u"RzBitBtn1");
        }
        // The handler just arms the wait and returns; the picker's event loop has to go on running
        // for its rows to arrive.
        whenListed(dlg, temp, [dlg, temp, keyField, code] {
            ASSERT_TRUE(temp->locate(keyField, code));
            // The mark goes through edit and post so that it is stored in the row before the
            // confirming button reads the choice. If the code is not found, the assertion above
            // leaves first and the button is not pressed.
            temp->edit();
            temp->fieldByName(u"sel").setString(QStringLiteral("1"));
            temp->post();
            kv::clickButton(dlg, u"RzBitBtn2");
        });
    };
}

// Gives the first open child with the search window's name, or null if the click opened none; the
// tests that use it assert on that before they go on.
kv::Form* openSearch(kvtest::ClientSession& session, kv::Form* form)
{
    button(form, u"ToolButton6")->click();
    for (kv::Form* child : session.mdiChildren())
        if (child->objectName() == u"PeiHuoSearch")
            return child;
    return nullptr;
}

// The old selection is cleared first because Select adds to what is there. The index of column 0
// is enough, since the Rows flag extends it to the full row.
void selectRows(kv::DataGrid* g, const QList<int>& rows)
{
    g->clearRowSelection();
    for (int r : rows)
        g->selectionModel()->select(g->model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// Empty on purpose of isolation: the tests build their own server data, so no request changed by
// one test is passed on through the fixture.
class ShopRequest : public ::testing::Test {};

// The request from the demo menu, as each shop operator meets it: an MDI child listing the
// requests of the period, of his warehouses when he has any, with the lines of the first.
TEST_F(ShopRequest, OpensFromTheMenuWithTheOperatorsRequests)
{
    // The flagship's and the branch shop's operators, each with and without warehouses.
    for (const char* user : {"S001", "S003", "S004", "S005"}) {
        SCOPED_TRACE(user);
        auto started = startSession(s(user));
        kvtest::ClientSession& session = *started;
        // The module is not loaded by the test here but through the menu, so it has to be found in
        // the program's folder under its own name. A link whose name is already taken makes
        // QFile::link return false, and that result is not looked at.
        QFile::link(QDir(kvtest::TestServer::binFolder()).filePath(QStringLiteral("ShopSupplyModule.so")),
                    kv::programFile(u"ShopSupplyModule.so"));
        // The item is found by its caption, the way the operator sees it; if the menu lacks it,
        // the assertion stops the test before the trigger.
        QAction* item = nullptr;
        for (QAction* a : session.mainForm().menuItems())
            if (a->text() == s("商店配货申请单"))
                item = a;
        ASSERT_NE(item, nullptr);
        item->trigger();
        kv::Form* form = nullptr;
        for (kv::Form* child : session.mdiChildren())
            if (child->objectName() == u"PeihuoAPPList")
                form = child;
        ASSERT_NE(form, nullptr);
        // The window's object name alone could belong to a generic form, so the class name is
        // checked as well.
        EXPECT_EQ(QString::fromLatin1(form->metaObject()->className()), "TPeihuoAPPList");
        EXPECT_EQ(form->caption(), s("商店配货申请单"));
        EXPECT_EQ(kv::mainWindow()->CurrentCDID, QStringLiteral("00501"));
        EXPECT_EQ(lastSent(session.server(), QStringLiteral("select * from PeihuoAPPList")),
                  listStatement(s(user), billCount(session.server())));
        // An empty expectation would also match a form that lists nothing, so the test insists on
        // at least one request before it compares.
        const QStringList expected = expectedList(session.server(), s(user));
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_EQ(gridColumn(grid(form, u"cxGrid2"), QStringLiteral("DJBH")), expected);
        // The first request of the expected list is the current one after opening, so the line
        // grid must hold its lines. Both sides are sorted because the order of the lines is not
        // the subject here.
        QStringList lines = gridColumn(grid(form, u"cxGrid1"), QStringLiteral("SPXH"));
        lines.sort();
        EXPECT_EQ(lines, column(session.server(), QStringLiteral("select SPXH from PeihuoAPPListMX where DJBH = '%1' "
                                                                 "order by SPXH")
                                                      .arg(expected.first())));
        EXPECT_TRUE(session.dialogs().shown().isEmpty());
    }
}

// The README's login, ADMIN, manages every warehouse of the demo: each shop list holds every
// document of the period. The shop operator S006 (CK981) finds his shop's documents in the three
// lists he holds.
TEST_F(ShopRequest, TheAdministratorAndAShopOperatorSeeTheirDemoDocuments)
{
    struct Kind {
        const char* cls;
        const char* header;
    };
    // The order of the table matters: an operator's kinds count takes that many entries from the
    // front, so S006 with 3 gets the request, the notice and the delivery.
    const Kind kinds[] = {
        {"TPeihuoAPPList", "PeihuoAPPList"},       {"TPeihuoStoNotList", "PeihuoStoNotList"},
        {"TTerminalConsignment", "PeihuoStoList"}, {"TPeihuoRetAppList", "PeihuoRetAppList"},
        {"TPeihuoRetNotList", "PeihuoRetNotList"}, {"TPeihuoRetList", "PeihuoRetList"},
    };
    struct Operator {
        const char* code;
        int kinds;     // the first ones of the table
        QString where; // the documents he sees
    };
    // The where text is appended directly behind the quoted date and therefore starts with a blank
    // and "and". For ADMIN it is empty, so the expected list holds every document of the period.
    const Operator operators[] = {
        {"ADMIN", 6, QString()},
        {"S006", 3, QStringLiteral(" and DM1 = 'CK981'")},
    };
    for (const Operator& op : operators) {
        SCOPED_TRACE(op.code);
        auto started = startSession(s(op.code));
        kvtest::ClientSession& session = *started;
        session.loadModule(QStringLiteral("ShopSupplyModule"));
        // The period comes from the server's own BillCount, so the expectation follows the demo
        // data instead of a fixed number of days.
        const QString from = QDate::currentDate().addDays(-billCount(session.server())).toString(Qt::ISODate);
        for (int k = 0; k < op.kinds; ++k) {
            const Kind& kind = kinds[k];
            SCOPED_TRACE(kind.cls);
            kv::Form* form = session.openForm(s(kind.cls));
            const QStringList expected =
                column(session.server(), QStringLiteral("select DJBH from %1 where DJRQ >= '%2'%3"
                                                        " order by DJRQ desc, DJBH desc")
                                             .arg(s(kind.header), from, op.where));
            ASSERT_FALSE(expected.isEmpty());
            EXPECT_EQ(gridColumn(grid(form, u"cxGrid2"), QStringLiteral("DJBH")), expected);
            EXPECT_TRUE(session.dialogs().shown().isEmpty());
        }
    }
}

// BillCount 0 reaches back to the server's date only: the list is empty and only 新增 and 刷新 work.
TEST_F(ShopRequest, AnEmptyPeriodListsNothing)
{
    auto started = startSession(QStringLiteral("S003"), {QStringLiteral("UPDATE Information SET BillCount = 0")});
    kvtest::ClientSession& session = *started;
    kv::Form* form = openRequest(session);
    // The list query is still sent with today as its start; the empty grid is the result of that
    // query and not of skipping it.
    EXPECT_EQ(lastSent(session.server(), QStringLiteral("select * from PeihuoAPPList")),
              listStatement(QStringLiteral("S003"), 0));
    EXPECT_EQ(grid(form, u"cxGrid2")->rowCount(), 0);
    EXPECT_EQ(enabledCaptions(form), captions("新增 刷新"));
}

// The toolbar by the state of the current request.
TEST_F(ShopRequest, TheToolbarFollowsTheRequestsState)
{
    auto started = startSession(QStringLiteral("S003"));
    kvtest::ClientSession& session = *started;
    kv::Form* form = openRequest(session);
    // The actions shrink as a request advances. 修改, 删除 and 审核 exist for a new one alone, 执行 for a
    // checked one alone, and 终止 for both of these; an executed and a stopped request leave the
    // same four captions.
    const struct {
        const char* state;
        const char* enabled;
    } cases[] = {
        {"新建", "新增 刷新 修改 删除 审核 终止 打印 预览"},
        {"已审核", "新增 刷新 执行 终止 打印 预览"},
        {"已执行", "新增 刷新 打印 预览"},
        {"已终止", "新增 刷新 打印 预览"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        ASSERT_TRUE(moveToState(form, s(c.state)));
        EXPECT_EQ(enabledCaptions(form), captions(c.enabled));
    }
    // While a new request is being entered, saving and cancelling are the two ways on. The list is
    // disabled so that selecting another row cannot move the cursor off the record in insert
    // state.
    button(form, u"btnNew")->click();
    EXPECT_EQ(enabledCaptions(form), captions("保存F2 取消"));
    EXPECT_FALSE(grid(form, u"cxGrid2")->isEnabled());
}

// "终止" of a sent document: a delivery or a return bill refuses it, the requests do not.
TEST_F(ShopRequest, ASentDeliveryOrReturnBillCannotBeStopped)
{
    // Besides setting Send, the text clears Stop, Executed and NoticeEnd, so that none of these
    // can be what disables the stop button. Send is then the difference the cases show.
    const QString open = QStringLiteral(" SET Send = '1', Stop = '0', Executed = '0', NoticeEnd = '0'");
    auto started =
        startSession(QStringLiteral("S003"),
                     {QStringLiteral("UPDATE PeihuoAPPList SET Send = '1' WHERE Remark = '已审核'"),
                      QStringLiteral("UPDATE PeihuoRetAppList") + open, QStringLiteral("UPDATE PeihuoStoList") + open,
                      QStringLiteral("UPDATE PeihuoRetList") + open});
    kvtest::ClientSession& session = *started;
    session.loadModule(QStringLiteral("ShopSupplyModule"));
    const struct {
        const char* formClass;
        bool stoppable;
    } cases[] = {{"TPeihuoAPPList", true},
                 {"TTerminalConsignment", false},
                 {"TPeihuoRetList", false},
                 {"TPeihuoRetAppList", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formClass);
        kv::Form* form = session.openForm(QString::fromLatin1(c.formClass));
        ASSERT_GT(grid(form, u"cxGrid2")->rowCount(), 0);
        grid(form, u"cxGrid2")->setCurrentRow(0);
        // In the other three tables each row was given Send '1', so row 0 will do. Among the
        // requests just those in state 已审核 were changed, so one of them has to be selected.
        if (qstrcmp(c.formClass, "TPeihuoAPPList") == 0) {
            ASSERT_TRUE(moveToState(form, s("已审核")));
        }
        // Confirms that the chosen row really carries the flag; otherwise an enabled or disabled
        // button would say nothing about sent documents.
        EXPECT_EQ(dataSet(form, "CDS_main")->fieldByName(u"Send").asString(), QStringLiteral("1"));
        EXPECT_EQ(button(form, u"ToolButton2")->isEnabled(), c.stoppable);
    }
}

// The rights items show and hide the buttons; the administrator keeps them all.
TEST_F(ShopRequest, TheRightsItemsShowTheButtons)
{
    {
        // Two rights items are removed from the operator's group and two buttons disappear, while
        // the two others looked at stay. The enclosing block ends this session before the
        // administrator's is started.
        auto started = startSession(QStringLiteral("S003"),
                                    {QStringLiteral("DELETE FROM ModuleRightsMx WHERE GroupID = '56' AND "
                                                    "FunctionsItemsID IN ('007-001-005', '007-001-018')")});
        kv::Form* form = openRequest(*started);
        EXPECT_FALSE(button(form, u"btnNew")->isHidden());
        EXPECT_TRUE(button(form, u"btnDelete")->isHidden());
        EXPECT_TRUE(button(form, u"RzMenuButton1")->isHidden());
        EXPECT_FALSE(button(form, u"ToolButton1")->isHidden());
    }
    auto started = startSession(QStringLiteral("ADMIN"));
    kv::Form* form = openRequest(*started);
    // Rights hide a button, while the state of a request merely disables it. That is why isHidden
    // is asked here, even for buttons that cannot be pressed at the moment.
    for (const char16_t* name :
         {u"btnSave", u"btnNew", u"btnEdit", u"BtnCancel", u"btnDelete", u"ToolButton1", u"ToolButton3", u"ToolButton2",
          u"btnLocate", u"ToolButton6", u"BtnPrint", u"btnPre", u"btnrefresh", u"RzMenuButton1"})
        EXPECT_FALSE(button(form, name)->isHidden()) << QString::fromUtf16(name).toStdString();
}

// Choosing the shop twice draws two numbers; the second stays on the request and Cancel gives it back.
TEST_F(ShopRequest, ChoosingTheShopDrawsTheNumberAndCancelGivesItBack)
{
    // The rate is set to 0.85 so that the KL taken over from the warehouse differs from the plain
    // 1 that Spare5 receives.
    auto started = startSession(QStringLiteral("S001"),
                                {QStringLiteral("UPDATE StorageList SET KL = 0.85 WHERE StorageID = 'CK02'")});
    kvtest::ClientSession& session = *started;
    kv::Form* form = openRequest(session);
    kv::DataSet* main = dataSet(form, "CDS_main");
    // Asks the server anew at each call, so it shows what has been drawn up to that moment; with
    // no counter row yet it gives 0.
    const auto counter = [&] {
        return column(session.server(), QStringLiteral("select BillCount from BillList where BillID = 'PDCK02'"))
            .value(0)
            .toInt();
    };
    const int before = counter();
    button(form, u"btnNew")->click();
    ASSERT_EQ(main->state(), kv::DataSetState::Insert);
    // The handler serves one picker, so it is registered again for the second choice.
    chooseShop(session, QStringLiteral("S01"));
    kv::widgetByName<kv::ButtonEdit>(form, u"RZ12")->button()->click();
    const QString first = currentNumber(form);
    chooseShop(session, QStringLiteral("S01"));
    kv::widgetByName<kv::ButtonEdit>(form, u"RZ12")->button()->click();
    const QString second = currentNumber(form);
    EXPECT_TRUE(first.startsWith(u"PDCK02")) << first.toStdString();
    EXPECT_NE(first, second);
    // A second choice does not return the first number. If the counter stood at 7, it is 9 after
    // the two choices, and cancelling takes it back to 8, because just the number still on the
    // request is given back.
    EXPECT_EQ(counter(), before + 2);
    EXPECT_EQ(main->fieldByName(u"DM1").asString().trimmed(), "CK02");
    EXPECT_EQ(main->fieldByName(u"DM2").asString().trimmed(), "CK01");
    EXPECT_EQ(main->fieldByName(u"JGXZ").asString().trimmed(), "OutPrice1");
    EXPECT_DOUBLE_EQ(main->fieldByName(u"Spare5").asFloat(), 1);
    EXPECT_DOUBLE_EQ(main->fieldByName(u"KL").asFloat(), 0.85); // the shop warehouse's rate

    // Cancelling asks for confirmation, and the queued yes lets it go through to Browse.
    session.dialogs().answer(kv::mrYes, s("未保存信息都将被取消"));
    button(form, u"BtnCancel")->click();
    EXPECT_EQ(counter(), before + 1);
    EXPECT_EQ(main->state(), kv::DataSetState::Browse);
    EXPECT_TRUE(column(session.server(), QStringLiteral("select DJBH from PeihuoAPPList where DJBH = '%1'").arg(second))
                    .isEmpty());
}

// A new request: the required fields, then the header and its lines reach the database, header first.
TEST_F(ShopRequest, SaveSendsTheHeaderThenTheLines)
{
    auto started = startSession(QStringLiteral("S001"));
    kvtest::ClientSession& session = *started;
    kv::Form* form = openRequest(session);
    kv::DataSet* main = dataSet(form, "CDS_main");
    kv::DataSet* lines = dataSet(form, "CDS_delta");
    button(form, u"btnNew")->click();
    // Without a shop the save is refused with a message, and the button stays enabled, so the
    // entry is still open and can be completed by the steps below.
    session.dialogs().answer(kv::mrOk, s("请选择商店！"));
    button(form, u"btnSave")->click();
    EXPECT_EQ(session.dialogs().lastText(), s("请选择商店！"));
    EXPECT_TRUE(button(form, u"btnSave")->isEnabled());

    chooseShop(session, QStringLiteral("S01"));
    kv::widgetByName<kv::ButtonEdit>(form, u"RZ12")->button()->click();
    const QString number = currentNumber(form);
    // The lines are written straight into CDS_delta, past the entry row, so the save is tested
    // apart from the entry's own calculation.
    for (const auto& [spxh, colour, sl] : {std::tuple{1001, "01", 3}, std::tuple{1002, "02", 2}}) {
        lines->append();
        // The line has to carry the number of the header, since DJBH is what ties the two tables
        // together; that is why the shop, which draws the number, is chosen first.
        lines->fieldByName(u"DJBH").setString(number);
        lines->fieldByName(u"SPXH").setInteger(spxh);
        lines->fieldByName(u"ProductID").setString(QStringLiteral("A26001"));
        lines->fieldByName(u"SpProperty1").setString(s(colour));
        lines->fieldByName(u"SpProperty2").setString(QStringLiteral("M"));
        lines->fieldByName(u"SL").setFloat(sl);
        lines->fieldByName(u"DJ").setFloat(125.1);
        lines->fieldByName(u"JE").setFloat(125.1 * sl);
        lines->fieldByName(u"BZJ").setFloat(139);
        lines->fieldByName(u"BZJE").setFloat(139 * sl);
        lines->post();
    }
    // The log already holds the calls made since the session began, so the count taken here limits
    // the check to what the save sends.
    const qsizetype calls = kvtest::loggedCalls(session.server()).size();
    button(form, u"btnSave")->click();
    QStringList saves;
    const QList<kvtest::LoggedCall> logged = kvtest::loggedCalls(session.server());
    for (qsizetype i = calls; i < logged.size(); ++i)
        if (logged[i].method == u"SaveADOData")
            saves << logged[i].method;
    // One call stores the header and one the lines.
    EXPECT_EQ(saves.size(), 2);
    // The test enters no totals, so the header's values must be summed from the lines: SL 3 + 2 =
    // 5, JE 375.3 + 250.2 = 625.5 and BZJE 417 + 278 = 695. The columns of a row come back joined
    // with colons.
    EXPECT_EQ(column(session.server(),
                     QStringLiteral("select DM1, SL, JE, BZJE from PeihuoAPPList where DJBH = '%1'").arg(number)),
              QStringList{QStringLiteral("CK02:5:625.5:695")});
    EXPECT_EQ(column(session.server(),
                     QStringLiteral("select SPXH from PeihuoAPPListMX where DJBH = '%1' order by SPXH").arg(number)),
              (QStringList{QStringLiteral("1001"), QStringLiteral("1002")}));
    // After saving, the form is back to browsing and still on the request just saved, not on
    // another row of the list.
    EXPECT_EQ(main->state(), kv::DataSetState::Browse);
    EXPECT_EQ(currentNumber(form), number);
}

// Check: the state procedure's text, the flag on the server and in the list row, the toolbar after it;
// a request checked elsewhere in the meantime is refused.
TEST_F(ShopRequest, CheckRunsTheStateProcedure)
{
    auto started = startSession(QStringLiteral("S003"));
    kvtest::ClientSession& session = *started;
    kv::Form* form = openRequest(session);
    ASSERT_TRUE(moveToState(form, s("新建")));
    const QString number = currentNumber(form);
    // The confirmation is queued before the click, since the question is asked while the click is
    // being handled.
    session.dialogs().answer(kv::mrYes, s("单据审核操作"));
    button(form, u"ToolButton1")->click();
    // The procedure receives the operator's name as shown in the program, not the login code S003.
    EXPECT_EQ(kvtest::sentFirstArgs(session.server(), QStringLiteral("UpDateTableSTR")).value(0),
              QStringLiteral("EXEC dbo.ST_SDPeihuo_ToRoutePeihuo '%1','PD','Checked','配货主管'").arg(number));
    // One text checks three columns at once: the flag, the person and the day, in the order of the
    // select and separated by colons.
    EXPECT_EQ(column(session.server(),
                     QStringLiteral("select Checked, Checker, CONVERT(varchar(10), CheckTime, 120) from PeihuoAPPList "
                                    "where DJBH = '%1'")
                         .arg(number)),
              QStringList{QStringLiteral("1:配货主管:") + QDate::currentDate().toString(Qt::ISODate)});
    // The row in the list is updated as well, without the test loading the list again, and the
    // toolbar follows it as for any checked request.
    EXPECT_EQ(dataSet(form, "CDS_main")->fieldByName(u"Checked").asString(), "1");
    EXPECT_EQ(enabledCaptions(form), captions("新增 刷新 执行 终止 打印 预览"));

    // Checked elsewhere: the server's state refuses before the procedure runs.
    kv::DataSet* main = dataSet(form, "CDS_main");
    // Looks for a second new request. The loop condition is tested before the next row is
    // selected, so when one is found the cursor stays on it, and the click below acts on that
    // request.
    QString other;
    for (int r = 0; r < grid(form, u"cxGrid2")->rowCount() && other.isEmpty(); ++r) {
        grid(form, u"cxGrid2")->setCurrentRow(r);
        if (main->fieldByName(u"Remark").asString() == s("新建") && currentNumber(form) != number)
            other = currentNumber(form);
    }
    ASSERT_FALSE(other.isEmpty());
    auto connection = session.server().connect();
    // The flag is changed behind the form's back: its own row still says unchecked, so the button
    // remains usable and the refusal has to come from asking the server.
    kvtest::query(*connection, QStringLiteral("UPDATE PeihuoAPPList SET Checked = '1' WHERE DJBH = '%1'").arg(other));
    // Two dialogs follow one click, first the question and then the refusal, so two answers are
    // queued in that order.
    session.dialogs().answer(kv::mrYes, s("单据审核操作")).answer(kv::mrOk, s("该单据已审核，操作取消！"));
    button(form, u"ToolButton1")->click();
    EXPECT_EQ(session.dialogs().lastText(), s("该单据已审核，操作取消！"));
    // The log still holds the single call from the first check, which shows that the procedure was
    // not started for the refused request.
    EXPECT_EQ(kvtest::sentFirstArgs(session.server(), QStringLiteral("UpDateTableSTR")).size(), 1);
}

// The state procedure on its own: 'Checked' and 'stop' in any letter case set the flag, the person and
// the date; an unknown number, a flag already set and a stopped request answer false and change nothing.
TEST_F(ShopRequest, TheStateProcedureDeclinesWhatItCannotDo)
{
    // No client session is involved: the server is started alone and called over its remote
    // interface, so nothing in the form can decline before the procedure does.
    kvtest::TestServer server;
    server.start(kvtest::ClientSessionOptions::demoServer());
    auto connection = server.connect();
    // Two things are told apart: ok says that the answer was a boolean at all, and the returned
    // value says whether the procedure did its work.
    const auto run = [&](const QString& number, const char* action) {
        kv::RemoteArgs args;
        args.push_back(kv::RemoteValue::fromText(
            QStringLiteral("EXEC dbo.ST_SDPeihuo_ToRoutePeihuo '%1','PD','%2','试用员'").arg(number, s(action))));
        args.push_back(kv::RemoteValue::fromText(QStringLiteral("0")));
        bool ok = false;
        const bool answer = connection->invoke(QStringLiteral("UpDateTableSTR"), args).toBoolean(&ok);
        EXPECT_TRUE(ok);
        return answer;
    };
    // Nulls become empty texts, so the five values keep their places. "1:试用员:0::" reads as
    // checked, by that person, not stopped, with no person and no day for a stop. An unknown
    // number gives an empty list.
    const auto row = [&](const QString& number) {
        return column(server, QStringLiteral("select ISNULL(Checked,''), ISNULL(Checker,''), ISNULL(Stop,''), "
                                             "ISNULL(Stoper,''), ISNULL(CONVERT(varchar(10), StopTime, 120),'') from "
                                             "PeihuoAPPList where DJBH = '%1'")
                                  .arg(number));
    };
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    EXPECT_TRUE(run(QStringLiteral("PDCK020001"), "CHECKED"));
    EXPECT_EQ(row(QStringLiteral("PDCK020001")).value(0), QStringLiteral("1:试用员:0::"));
    EXPECT_TRUE(run(QStringLiteral("PDCK030001"), "Stop"));
    EXPECT_EQ(row(QStringLiteral("PDCK030001")).value(0), QStringLiteral("0::1:试用员:") + today);
    // The order of steps counts: PDCK020001 is refused because it was checked a few lines above.
    // PDCK020004 is the stopped request and refuses both actions, and PDXX999999 does not exist.
    const struct {
        const char* number;
        const char* action;
    } refused[] = {{"PDXX999999", "Checked"},
                   {"PDCK020001", "checked"},
                   {"PDCK020004", "Checked"},
                   {"PDCK020004", "stop"}};
    for (const auto& r : refused) {
        SCOPED_TRACE(std::string(r.number) + " " + r.action);
        // Comparing the row before and after shows that a refusal changes none of the five
        // columns; for the unknown number both readings are empty.
        const QStringList before = row(s(r.number));
        EXPECT_FALSE(run(s(r.number), r.action));
        EXPECT_EQ(row(s(r.number)), before);
    }
}

// Stop: a live notice made from the request blocks it, a stopped one does not.
TEST_F(ShopRequest, ALiveNoticeBlocksTheStop)
{
    auto started = startSession(QStringLiteral("S003"));
    kvtest::ClientSession& session = *started;
    kv::Form* form = openRequest(session);
    ASSERT_TRUE(moveToState(form, s("有通知")));
    // The question comes first and the refusal after the yes, so the notice is looked for once the
    // operator has confirmed.
    session.dialogs()
        .answer(kv::mrYes, s("单据终止操作"))
        .answer(kv::mrOk, s("该单据已生成商店配货通知单，不能终止！"));
    button(form, u"ToolButton2")->click();
    EXPECT_EQ(session.dialogs().lastText(), s("该单据已生成商店配货通知单，不能终止！"));
    // The procedure is not sent at all, and the button stays enabled because the request itself
    // has not changed.
    EXPECT_TRUE(kvtest::sentFirstArgs(session.server(), QStringLiteral("UpDateTableSTR")).isEmpty());
    EXPECT_TRUE(button(form, u"ToolButton2")->isEnabled());

    // The second request also has a notice, but a stopped one. Since nothing was sent before, the
    // first logged call belongs to this stop.
    ASSERT_TRUE(moveToState(form, s("通知已终止")));
    const QString number = currentNumber(form);
    session.dialogs().answer(kv::mrYes, s("单据终止操作"));
    button(form, u"ToolButton2")->click();
    EXPECT_EQ(kvtest::sentFirstArgs(session.server(), QStringLiteral("UpDateTableSTR")).value(0),
              QStringLiteral("EXEC dbo.ST_SDPeihuo_ToRoutePeihuo '%1','PD','stop','配货主管'").arg(number));
    EXPECT_EQ(column(session.server(), QStringLiteral("select Stop from PeihuoAPPList where DJBH = '%1'").arg(number)),
              QStringList{QStringLiteral("1")});
    EXPECT_EQ(enabledCaptions(form), captions("新增 刷新 打印 预览"));
}

// Delete: lines and header go in one text; a refused text deletes nothing and says so.
TEST_F(ShopRequest, DeleteRemovesLinesAndHeaderTogether)
{
    auto started = startSession(QStringLiteral("S003"));
    kvtest::ClientSession& session = *started;
    kv::Form* form = openRequest(session);
    ASSERT_TRUE(moveToState(form, s("新建")));
    const QString number = currentNumber(form);
    // A trigger that refuses the header's deletion: the lines' deletion before it must not stay.
    const auto database = [&](const char* sql) {
        // Opens the server's database file directly, past the server's own SQL handling. The busy
        // timeout lets a statement wait up to 5000 ms for a lock held by the server instead of
        // failing at once. An ASSERT inside the lambda leaves the lambda, not the test.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(session.server().databasePath().toUtf8().constData(), &db), SQLITE_OK);
        sqlite3_busy_timeout(db, 5000);
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    };
    // The trigger aborts the deletion of the header, which stands second in the text, so the lines
    // have already been deleted when it fails.
    database("CREATE TRIGGER KeepRequest BEFORE DELETE ON PeihuoAPPList BEGIN SELECT RAISE(ABORT, 'kept'); END");
    session.dialogs()
        .answer(kv::mrYes, s("当前终端配货申请单将被删除"))
        .answer(kv::mrOk, s("删除失败！操作终止！可能链接服务器失败！"));
    button(form, u"btnDelete")->click();
    EXPECT_TRUE(session.dialogs().texts().contains(s("删除失败！操作终止！可能链接服务器失败！")));
    // The three lines are still there although their own deletion succeeded, so both deletions
    // must be undone together.
    EXPECT_EQ(
        column(session.server(), QStringLiteral("select count(*) from PeihuoAPPListMX where DJBH = '%1'").arg(number)),
        QStringList{QStringLiteral("3")});

    database("DROP TRIGGER KeepRequest");
    session.dialogs().answer(kv::mrYes, s("当前终端配货申请单将被删除"));
    // The refused deletion may have moved the cursor or reloaded the list, so the request is
    // looked up and its number read again.
    ASSERT_TRUE(moveToState(form, s("新建")));
    const QString again = currentNumber(form);
    button(form, u"btnDelete")->click();
    // The lines are deleted before the header in a single call; arg fills both places with the
    // same number. The log also holds the refused attempt, hence last.
    EXPECT_EQ(kvtest::sentFirstArgs(session.server(), QStringLiteral("UpDateTableSTR")).last(),
              QStringLiteral("Delete PeihuoAPPListMX Where DJBH='%1' Delete PeihuoAPPList Where DJBH='%1'").arg(again));
    // The union asks both tables in one query, so a header or a line left behind would show up.
    EXPECT_TRUE(column(session.server(), QStringLiteral("select DJBH from PeihuoAPPList where DJBH = '%1' union all "
                                                        "select DJBH from PeihuoAPPListMX where DJBH = '%1'")
                                             .arg(again))
                    .isEmpty());
    EXPECT_FALSE(gridColumn(grid(form, u"cxGrid2"), QStringLiteral("DJBH")).contains(again));
}

// The entry row: the amount over the quantity gives the unit price; a discount outside 0..1 is refused.
TEST_F(ShopRequest, TheEntryRowComputesAndRefuses)
{
    auto started = startSession(QStringLiteral("S003"));
    kvtest::ClientSession& session = *started;
    kv::Form* form = openRequest(session);
    button(form, u"btnNew")->click();
    const auto edit = [form](const char16_t* name) { return kv::widgetByName<QLineEdit>(form, name); };
    // The price is the amount divided by the quantity, and the discount is the price divided by
    // the standard price: 100 / 4 = 25.00 and 25 / 50 = 0.50. With a standard price of 0 the
    // discount stays empty, and with a quantity of 0 both results are 0.00, so neither case
    // divides by zero.
    const struct {
        const char* standard;
        const char* quantity;
        const char* amount;
        const char* price;
        const char* discount;
    } cases[] = {
        {"0", "4", "100.00", "25.00", ""},
        {"50", "4", "100.00", "25.00", "0.50"},
        {"50", "0", "100.00", "0.00", "0.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quantity);
        edit(u"cxTextEdit2")->setText(s(c.standard));
        edit(u"cxButtonEdit2")->setText(s(c.quantity));
        edit(u"cxTextEdit5")->setText(s(c.amount));
        // Emptied before each case, so that an empty discount afterwards is a result of the
        // calculation and not a value left from the case before.
        edit(u"cxTextEdit3")->clear();
        pressEnter(edit(u"cxTextEdit5"));
        EXPECT_EQ(edit(u"cxTextEdit4")->text(), s(c.price));
        EXPECT_EQ(edit(u"cxTextEdit3")->text(), s(c.discount));
    }
    // An empty discount becomes 1, and a value within the range is kept as typed. A refused value
    // also stays in the input, so the operator can correct it.
    const struct {
        const char* typed;
        const char* kept;
        bool refused;
    } discounts[] = {{"1.5", "1.5", true}, {"", "1", false}, {"0.8", "0.8", false}, {"-0.1", "-0.1", true}};
    for (const auto& d : discounts) {
        SCOPED_TRACE(d.typed);
        edit(u"cxTextEdit3")->setText(s(d.typed));
        // The message is expected for 1.5 and -0.1 alone, so just these two queue an answer, and
        // the count at the end must be 2.
        if (d.refused)
            session.dialogs().answer(kv::mrOk, s("折扣在0~1之间，请重新输入！"));
        leave(edit(u"cxTextEdit3"));
        EXPECT_EQ(edit(u"cxTextEdit3")->text(), s(d.kept));
    }
    EXPECT_EQ(session.dialogs().texts().count(s("折扣在0~1之间，请重新输入！")), 2);
}

// A new request: the entry's quantity takes digits only; closing asks before the typed data goes
// ("否" keeps the form open with it, "是" closes and nothing is saved). The search panel "检索面板"
// opens beside the list, clear of every toolbar button.
TEST_F(ShopRequest, ClosingWhileEnteringAsksAndTheSearchPanelLeavesTheToolbarFree)
{
    auto started = startSession(QStringLiteral("S003"));
    kvtest::ClientSession& session = *started;
    // A guarded pointer, because the form is destroyed in the course of the test; it turns null at
    // that moment, and the check at the end depends on it.
    QPointer<kv::Form> form = openRequest(session);
    button(form, u"btnLocate")->click();
    QCoreApplication::processEvents();
    auto* panel = kv::widgetByName<QWidget>(form, u"dxDockPanel2");
    ASSERT_TRUE(panel->isVisible());
    // The panel and the buttons have different parents, so both are mapped to the form's
    // coordinates before the rectangles are compared.
    const QRect area(panel->mapTo(form, QPoint(0, 0)), panel->size());
    for (QToolButton* b : kv::widgetByName<QWidget>(form, u"ToolBar1")->findChildren<QToolButton*>()) {
        // Hidden buttons take up no room on screen, and their geometry could be out of date, so
        // they are passed over.
        if (b->isVisible()) {
            EXPECT_FALSE(area.intersects(QRect(b->mapTo(form, QPoint(0, 0)), b->size()))) << b->text().toStdString();
        }
    }
    kv::clickButton(form, u"RzBitBtn2");

    button(form, u"btnNew")->click();
    kv::DataSet* main = dataSet(form, "CDS_main");
    ASSERT_EQ(main->state(), kv::DataSetState::Insert);
    const QString number = main->fieldByName(u"DJBH").asString().trimmed();
    auto* quantity = kv::widgetByName<QLineEdit>(form, u"cxButtonEdit2");
    quantity->clear();
    // The keys are typed one by one so that the input's own filter sees them; setText would not go
    // through the keyboard handling. Of abc3x the 3 remains.
    QTest::keyClicks(quantity, QStringLiteral("abc3x"));
    EXPECT_EQ(quantity->text(), QStringLiteral("3"));

    // With no as the answer, the form must be unchanged: still visible, still in insert state and
    // with the typed quantity in place.
    session.dialogs().answer(kv::mrNo, DiscardEditsQuestion);
    button(form, u"btnClose")->click();
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(main->state(), kv::DataSetState::Insert);
    EXPECT_EQ(quantity->text(), QStringLiteral("3"));

    session.dialogs().answer(kv::mrYes, DiscardEditsQuestion);
    button(form, u"btnClose")->click();
    // The closed form is removed by a posted deferred deletion. Sending those events here carries
    // it out at once, so the guarded pointer can be checked right after.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(form);
    EXPECT_EQ(
        column(session.server(), QStringLiteral("select count(*) from PeihuoAPPList where DJBH = '%1'").arg(number)),
        QStringList{QStringLiteral("0")});
}

// The search panel: the "未…" items find a NULL flag too; the product condition lists each
// request once.
TEST_F(ShopRequest, TheSearchPanelFindsUnsetFlags)
{
    // The order matters: the flags are emptied first and the checked request is then given 2. The
    // other way round the second statement would wipe the first one out. A count of 2 also shows
    // that printed means one or more.
    auto started = startSession(QStringLiteral("S003"),
                                {QStringLiteral("UPDATE PeihuoAPPList SET Spare8 = NULL"),
                                 QStringLiteral("UPDATE PeihuoAPPList SET Spare8 = 2 WHERE Remark = '已审核'")});
    kvtest::ClientSession& session = *started;
    kv::Form* form = openRequest(session);
    button(form, u"btnLocate")->click();
    auto* print = kv::widgetByName<QComboBox>(form, u"cxComboBox3");
    print->setCurrentText(s("未打印"));
    kv::clickButton(form, u"RzBitBtn1");
    const QString sent = lastSent(session.server(), QStringLiteral(" select Distinct"));
    EXPECT_TRUE(sent.contains(QStringLiteral(" and IsNull(A.spare8,'0')='0'"))) << sent.toStdString();
    // The start date is read from the panel instead of being calculated, so the expected list
    // covers the same period as the search.
    const QString from = kv::widgetByName<QLineEdit>(form, u"cxButtonEdit3")->text();
    const QStringList expected =
        column(session.server(), QStringLiteral("select DJBH from PeihuoAPPList where DJRQ >= '%1' and "
                                                "ISNULL(Spare8, 0) = 0 order by DJBH")
                                     .arg(from));
    // The form lists the requests in its own order, so the result is sorted to match the
    // expectation's order by DJBH.
    QStringList found = gridColumn(grid(form, u"cxGrid2"), QStringLiteral("DJBH"));
    found.sort();
    EXPECT_FALSE(expected.isEmpty());
    EXPECT_EQ(found, expected);
    print->setCurrentText(s("打印"));
    kv::clickButton(form, u"RzBitBtn1");
    kv::DataSet* main = dataSet(form, "CDS_main");
    QStringList states;
    for (main->first(); !main->eof(); main->next())
        states << main->fieldByName(u"Remark").asString();
    // The single entry shows that the printed item finds the one request with a count and none of
    // those with NULL.
    EXPECT_EQ(states, QStringList{s("已审核")});
}

// The search for requests: its layout, the documents up to the end date, three chosen rows handed
// back to the request, none chosen refused.
TEST_F(ShopRequest, TheSearchHandsBackTheChosenRequests)
{
    auto started = startSession(QStringLiteral("S003"));
    kvtest::ClientSession& session = *started;
    kv::Form* form = openRequest(session);
    kv::Form* search = openSearch(session, form);
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->caption(), s("单据查找"));
    for (const char16_t* hidden :
         {u"cxButtonEdit2", u"cxTextEdit3", u"cxTextEdit4", u"cxRadioGroup4", u"cxRadioGroup3"})
        EXPECT_TRUE(kv::widgetByName<QWidget>(search, hidden)->isHidden()) << QString::fromUtf16(hidden).toStdString();
    for (const char16_t* shown : {u"cxRadioGroup1", u"cxRadioGroup2", u"cxButtonEdit1", u"cxButtonEdit3"})
        EXPECT_FALSE(kv::widgetByName<QWidget>(search, shown)->isHidden()) << QString::fromUtf16(shown).toStdString();

    // The search runs with the dates the window offers by itself, from one month ago on; both
    // inputs are read back and put into the expected text.
    kv::clickButton(search, u"RzBitBtn1");
    const QString from = kv::widgetByName<QLineEdit>(search, u"cxButtonEdit4")->text();
    const QString to = kv::widgetByName<QLineEdit>(search, u"cxButtonEdit5")->text();
    EXPECT_EQ(from, QDate::currentDate().addMonths(-1).toString(Qt::ISODate));
    EXPECT_EQ(
        lastSent(session.server(), QStringLiteral(" select Distinct")),
        QStringLiteral(" select Distinct\tA.* from PeihuoAPPList A left join  PeihuoAPPListMX B ON A.DJBH=B.DJBH  "
                       "WHERE ( EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM ='S003' AND CKDM=DM1) OR NOT "
                       "EXISTS(SELECT CKDM FROM UserListMX  WHERE ULDM ='S003' ))   and djrq>='%1'  and "
                       "djrq<='%2'  order by A.DJRQ DESC,A.DJBH DESC")
            .arg(from, to));
    kv::DataGrid* found = grid(search, u"DBGridEh1");
    EXPECT_EQ(gridColumn(found, QStringLiteral("DJBH")),
              column(session.server(), QStringLiteral("select DJBH from PeihuoAPPList where DJRQ >= '%1' and DJRQ <= "
                                                      "'%2' order by DJRQ desc, DJBH desc")
                                           .arg(from, to)));
    // Three rows are needed for the selection below, so the test stops here if the period holds
    // fewer.
    ASSERT_GE(found->rowCount(), 3);

    selectRows(found, {0, 1, 2});
    QStringList chosen = gridColumn(found, QStringLiteral("DJBH")).mid(0, 3);
    // Two orders are needed: the query lists the numbers as they stand in the grid, newest first,
    // while its Order by DJBH makes the form show them ascending. The grid's order is kept before
    // chosen is sorted.
    const QStringList inGridOrder = chosen;
    search->findChild<QAction*>(QStringLiteral("N1"))->trigger();
    EXPECT_EQ(lastSent(session.server(), QStringLiteral("select * from PeihuoAPPList where  djbh in")),
              QStringLiteral("select * from PeihuoAPPList where  djbh in ('%1','%2','%3') Order by DJBH")
                  .arg(inGridOrder[0], inGridOrder[1], inGridOrder[2]));
    chosen.sort();
    EXPECT_EQ(gridColumn(grid(form, u"cxGrid2"), QStringLiteral("DJBH")), chosen);
    // The search window is minimised, not closed, so the same window and its grid can be used
    // again below.
    EXPECT_TRUE(search->isMinimized());

    // With nothing selected the action gives a message, and the form keeps the three requests it
    // received before.
    found->clearRowSelection();
    session.dialogs().answer(kv::mrOk, s("请选择需要检索的记录！"));
    search->findChild<QAction*>(QStringLiteral("N1"))->trigger();
    EXPECT_EQ(session.dialogs().lastText(), s("请选择需要检索的记录！"));
    EXPECT_EQ(gridColumn(grid(form, u"cxGrid2"), QStringLiteral("DJBH")), chosen);

    // Closing the form that opened the search closes the search.
    form->close();
    // Gives the events posted by the closing a turn before the open windows are counted.
    QApplication::processEvents();
    for (kv::Form* child : session.mdiChildren())
        EXPECT_NE(child->objectName(), u"PeiHuoSearch");
}

// The requests handed back by the search come with the lines of the current one, queried once.
TEST_F(ShopRequest, TheHandedBackListQueriesTheCurrentLinesOnce)
{
    auto started = startSession(QStringLiteral("S003"));
    kvtest::ClientSession& session = *started;
    kv::Form* form = openRequest(session);
    kv::Form* search = openSearch(session, form);
    ASSERT_NE(search, nullptr);
    kv::clickButton(search, u"RzBitBtn1");
    kv::DataGrid* found = grid(search, u"DBGridEh1");
    ASSERT_GE(found->rowCount(), 2);
    selectRows(found, {0, 1});
    const QString method = QStringLiteral("GetDataFromSrvRdt");
    // Marks the end of the log before the hand-over, so that the line queries from opening the
    // form and from the search are not counted.
    const qsizetype before = kvtest::sentFirstArgs(session.server(), method).size();
    search->findChild<QAction*>(QStringLiteral("N1"))->trigger();
    const QString number = currentNumber(form);
    ASSERT_FALSE(number.isEmpty());
    QStringList lineQueries;
    // The filter relies on the exact blanks in " from  PeihuoAPPListMX ". The search's own text
    // names the table after a left join and does not match, nor does the query for the headers.
    for (const QString& sql : kvtest::sentFirstArgs(session.server(), method).mid(before))
        if (sql.contains(QStringLiteral(" from  PeihuoAPPListMX ")))
            lineQueries << sql;
    // One query shows that replacing the list does not load lines for a request that is passed
    // over on the way to the current one.
    ASSERT_EQ(lineQueries.size(), 1) << lineQueries.join(u'\n').toStdString();
    EXPECT_TRUE(lineQueries.first().endsWith(QStringLiteral("  where djbh='%1'").arg(number)))
        << lineQueries.first().toStdString();
    const QStringList lines = kvtest::fieldTexts(*dataSet(form, "CDS_delta"), u"DJBH");
    // The expected list repeats the current number once per line, so a line of another request
    // would make the lists differ.
    EXPECT_EQ(lines, QStringList(lines.size(), number));
}

// An emptied end date restricts nothing; a product condition finds each request once, however many
// of its lines hold the product.
TEST_F(ShopRequest, TheSearchConditions)
{
    auto started = startSession(QStringLiteral("S003"));
    kvtest::ClientSession& session = *started;
    kv::Form* form = openRequest(session);
    kv::Form* search = openSearch(session, form);
    ASSERT_NE(search, nullptr);
    kv::widgetByName<QLineEdit>(search, u"cxButtonEdit4")->clear();
    kv::widgetByName<QLineEdit>(search, u"cxButtonEdit5")->clear();
    kv::clickButton(search, u"RzBitBtn1");
    const QString sent = lastSent(session.server(), QStringLiteral(" select Distinct"));
    // The comparison is case-sensitive: the conditions write djrq in small letters, while the DJRQ
    // in the order by does not count.
    EXPECT_FALSE(sent.contains(QStringLiteral("djrq"))) << sent.toStdString();
    const QStringList all =
        column(session.server(), QStringLiteral("select DJBH from PeihuoAPPList order by DJRQ desc, DJBH desc"));
    EXPECT_EQ(gridColumn(grid(search, u"DBGridEh1"), QStringLiteral("DJBH")), all);

    // The picker allows several choices, so the handler ticks the product's row instead of
    // choosing it as the shop picker does.
    session.dialogs().onModal(QStringLiteral("TProductSel"),
                              tick(QStringLiteral("ProductID"), QStringLiteral("A26001")));
    kv::widgetByName<kv::ButtonEdit>(search, u"cxButtonEdit3")->button()->click();
    kv::clickButton(search, u"RzBitBtn1");
    EXPECT_TRUE(
        lastSent(session.server(), QStringLiteral(" select Distinct")).contains(QStringLiteral(" and  ProductID ")))
        << lastSent(session.server(), QStringLiteral(" select Distinct")).toStdString();
    // The query joins the requests with their lines, so a request with two lines of A26001 would
    // appear twice without Distinct. The expectation uses in and yields each number once.
    EXPECT_EQ(gridColumn(grid(search, u"DBGridEh1"), QStringLiteral("DJBH")),
              column(session.server(), QStringLiteral("select DJBH from PeihuoAPPList where DJBH in (select DJBH from "
                                                      "PeihuoAPPListMX where ProductID = 'A26001') order by DJRQ desc, "
                                                      "DJBH desc")));

    // The state boxes: "未审核" finds the unchecked requests.
    kv::widgetByName<kv::ButtonEdit>(search, u"cxButtonEdit3")->clear();
    auto* check = kv::widgetByName<QWidget>(search, u"cxRadioGroup1");
    // The button is taken by its place in the group, the second one being 未审核; a change in the
    // order of the buttons would make the test choose another state.
    check->findChildren<QRadioButton*>().at(1)->setChecked(true);
    kv::clickButton(search, u"RzBitBtn1");
    EXPECT_EQ(gridColumn(grid(search, u"DBGridEh1"), QStringLiteral("DJBH")),
              column(session.server(), QStringLiteral("select DJBH from PeihuoAPPList where ISNULL(Checked, '0') = '0' "
                                                      "order by DJRQ desc, DJBH desc")));
}

// The print count: NULL, then 1, then 2, on the server and in the row; the preview counts nothing;
// the print setup is refused while a request is being edited.
TEST_F(ShopRequest, PrintingCountsAndTheSetupWaitsForBrowsing)
{
    // The counts start as NULL, since the first print has to cope with that and not just with 0.
    auto started = startSession(QStringLiteral("S003"), {QStringLiteral("UPDATE PeihuoAPPList SET Spare8 = NULL")});
    kvtest::ClientSession& session = *started;
    kv::Form* form = openRequest(session);
    ASSERT_TRUE(moveToState(form, s("已审核")));
    const QString number = currentNumber(form);
    // NULL is turned into a text of its own, so that it can be told from a count of 0 and from a
    // missing row.
    const auto count = [&] {
        return column(session.server(),
                      QStringLiteral("select ISNULL(CONVERT(varchar(10), Spare8), 'NULL') from PeihuoAPPList where "
                                     "DJBH = '%1'")
                          .arg(number))
            .value(0);
    };
    EXPECT_EQ(count(), "NULL");
    QTemporaryDir out;
    const QString printed = out.filePath(QStringLiteral("printed.pdf"));
    // The redirection applies to the report module as a whole, not to this form. The guard takes
    // it back even if an assertion ends the test early, so later tests are not printed into this
    // file.
    kv::report::setPrintRedirection(printed);
    const auto redirected = qScopeGuard([] { kv::report::setPrintRedirection(QString()); });
    const int before = kv::report::printCount();
    // Both places are checked after each print: the stored count and the one in the current row,
    // with the cursor still on the printed request.
    for (const char* expected : {"1", "2"}) {
        button(form, u"BtnPrint")->click();
        EXPECT_TRUE(kvtest::pdfText(printed).contains(number));
        EXPECT_EQ(count(), s(expected));
        EXPECT_EQ(dataSet(form, "CDS_main")->fieldByName(u"Spare8").asString(), s(expected));
        EXPECT_EQ(currentNumber(form), number);
    }
    // The first print writes 1 outright because NULL + 1 would stay NULL in SQL; the second can
    // add to the stored value.
    EXPECT_EQ(kvtest::sentFirstArgs(session.server(), QStringLiteral("UpDateTableSTR")),
              (QStringList{QStringLiteral("UPDATE PeihuoAPPList SET spare8=1 where djbh='%1'").arg(number),
                           QStringLiteral("UPDATE PeihuoAPPList SET spare8=spare8+1 where djbh='%1'").arg(number)}));
    EXPECT_EQ(kv::report::printCount(), before + 2);
    // The preview is modal, so the handler that closes it has to be in place before the button is
    // pressed.
    session.dialogs().onModal(QStringLiteral("ReportPreview"),
                              [](QWidget* preview) { kv::clickButton(preview, u"btnClose"); });
    button(form, u"btnPre")->click();
    EXPECT_EQ(session.dialogs().shown().last().kind, kv::DialogKind::PrintPreview);
    // Neither the number of prints nor the stored count moves, so looking at the preview leaves
    // the request as it was.
    EXPECT_EQ(kv::report::printCount(), before + 2);
    EXPECT_EQ(count(), "2");

    button(form, u"btnNew")->click();
    session.dialogs().answer(kv::mrOk, s("新增、修改单据时，不能进行打印设置！"));
    form->findChild<QAction*>(QStringLiteral("N3"))->trigger();
    EXPECT_EQ(session.dialogs().lastText(), s("新增、修改单据时，不能进行打印设置！"));
}

// Copy and paste: the lines of one request go into a new one in blocks by product; pasting again
// adds the quantities on the same lines.
TEST_F(ShopRequest, CopiedLinesPasteIntoANewRequest)
{
    auto started = startSession(QStringLiteral("S001"));
    kvtest::ClientSession& session = *started;
    kv::Form* form = openRequest(session);
    ASSERT_TRUE(moveToState(form, s("新建")));
    const QString source = currentNumber(form);
    session.dialogs().answer(kv::mrOk, s("明细复制成功！"));
    kv::clickButton(form, u"btnCopy");
    // The copied lines are kept in a file below the program's folder, so pasting reads them from
    // there and does not need the source request to stay selected.
    EXPECT_TRUE(QFile::exists(kv::programFile(u"CacheData/PeihuoList.dat")));

    button(form, u"btnNew")->click();
    chooseShop(session, QStringLiteral("S01"));
    kv::widgetByName<kv::ButtonEdit>(form, u"RZ12")->button()->click();
    kv::DataSet* lines = dataSet(form, "CDS_delta");
    // Walks the lines and leaves the cursor at the end. The rows are sorted as texts, which also
    // puts them in the order of their line numbers here.
    const auto shown = [&] {
        QStringList rows;
        for (lines->first(); !lines->eof(); lines->next())
            rows << QStringLiteral("%1 %2 %3 %4 %5")
                        .arg(lines->fieldByName(u"SPXH").asString(), lines->fieldByName(u"ProductID").asString(),
                             lines->fieldByName(u"SpProperty1").asString(),
                             lines->fieldByName(u"SpProperty2").asString(), lines->fieldByName(u"SL").asString());
        rows.sort();
        return rows;
    };
    // Three source lines are asserted first, since the expected texts below are written for
    // exactly these.
    const QStringList copied =
        column(session.server(),
               QStringLiteral("select ProductID, SpProperty1, SpProperty2, SL from PeihuoAPPListMX where DJBH = '%1' "
                              "order by SPXH")
                   .arg(source));
    ASSERT_EQ(copied.size(), 3);
    session.dialogs().answer(kv::mrOk, s("数据处理完成！"));
    kv::clickButton(form, u"btnplaster");
    // The lines are numbered by product: the first product takes 1001 and 1002, and the second
    // starts at 2001.
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("1001 A26001 01 M 10"), QStringLiteral("1002 A26001 02 L 5"),
                                    QStringLiteral("2001 A26002 01 S 4")}));
    // The cursor was left at the end by the walk, so it is put back on the first line before its
    // values are read.
    lines->first();
    EXPECT_DOUBLE_EQ(lines->fieldByName(u"ZK").asFloat(), 1);
    EXPECT_DOUBLE_EQ(lines->fieldByName(u"DJ").asFloat(), 139);
    session.dialogs().answer(kv::mrOk, s("数据处理完成！"));
    kv::clickButton(form, u"btnplaster");
    // The number of lines stays at three and their numbers do not change; the quantities go from
    // 10, 5 and 4 to 20, 10 and 8.
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("1001 A26001 01 M 20"), QStringLiteral("1002 A26001 02 L 10"),
                                    QStringLiteral("2001 A26002 01 S 8")}));
    EXPECT_EQ(session.dialogs().texts().count(s("数据处理完成！")), 2);
}

// The Excel import of two products: the first product's sizes take 1001 and 1002, the second 2001;
// a document that is not being edited or that has lines refuses it.
TEST_F(ShopRequest, ImportedLinesTakeTheLineNumbersByProduct)
{
    auto started = startSession(QStringLiteral("S001"));
    kvtest::ClientSession& session = *started;
    kv::Form* form = openRequest(session);
    QAction* import = form->findChild<QAction*>(QStringLiteral("Excel2"));
    // The form is still browsing, so the import must be refused before it asks for a file; no file
    // answer is queued for this attempt.
    session.dialogs().answer(kv::mrOk, s("当前单据不在可编辑状况下，不可用"));
    import->trigger();
    EXPECT_EQ(session.dialogs().lastText(), s("当前单据不在可编辑状况下，不可用"));

    const QString path = QDir(session.server().folder()).filePath(QStringLiteral("lines.xls"));
    // Builds the workbook with the headings the import reads: the columns headed 1 to 4 hold the
    // quantities by size and start at column 5. The two total columns get a heading but no values.
    kv::excel::saveXlsWorkbook(path, QStringLiteral("Sheet1"), [](kv::excel::BiffWriter& w) {
        const QStringList heads = {s("仓库名称"),       s("大类名称"),       s("商品代码"),       s("颜色"),
                                   s("单价"),           QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                   QStringLiteral("4"), s("合计数量"),       s("标准金额")};
        for (int c = 0; c < heads.size(); ++c)
            w.writeLabelAt(0, c, heads.at(c));
        const struct {
            const char* product;
            int quantities[4];
        } rows[] = {{"A26001", {0, 2, 3, 0}}, {"A26002", {1, 0, 0, 0}}};
        int r = 1;
        for (const auto& row : rows) {
            w.writeLabelAt(r, 0, s("总部成品仓"));
            w.writeLabelAt(r, 1, s("上衣"));
            w.writeLabelAt(r, 2, s(row.product));
            w.writeLabelAt(r, 3, QStringLiteral("01"));
            w.writeNumberAt(r, 4, 139);
            // A quantity of 0 is left as an empty cell, so the import meets gaps as well as
            // numbers.
            for (int p = 0; p < 4; ++p)
                if (row.quantities[p] != 0)
                    w.writeNumberAt(r, 5 + p, row.quantities[p]);
            ++r;
        }
    });
    button(form, u"btnNew")->click();
    chooseShop(session, QStringLiteral("S01"));
    kv::widgetByName<kv::ButtonEdit>(form, u"RZ12")->button()->click();
    // The file dialog opens first and the import dialog after it, so both replies are prepared
    // before the action is triggered.
    session.dialogs().answerFile(path);
    session.dialogs().onModal(QStringLiteral("TExcelDataImport"), [](QWidget* dlg) {
        kv::clickButton(dlg, u"RzBitBtn1");
        kv::clickButton(dlg, u"RzBitBtn2");
    });
    import->trigger();
    kv::DataSet* lines = dataSet(form, "CDS_delta");
    QStringList rows;
    for (lines->first(); !lines->eof(); lines->next())
        rows << QStringLiteral("%1 %2 %3 %4 %5")
                    .arg(lines->fieldByName(u"SPXH").asString(), lines->fieldByName(u"ProductID").asString(),
                         lines->fieldByName(u"SpProperty1").asString(), lines->fieldByName(u"SpProperty2").asString(),
                         lines->fieldByName(u"SL").asString());
    // Read in the order of the data set, not sorted. The row of A26001 has 2 under heading 2 and 3
    // under heading 3, which become 1001 in M and 1002 in L; the 1 under heading 1 for A26002
    // becomes 2001 in S.
    EXPECT_EQ(rows, (QStringList{QStringLiteral("1001 A26001 01 M 2"), QStringLiteral("1002 A26001 01 L 3"),
                                 QStringLiteral("2001 A26002 01 S 1")}));

    // The lines just imported are what makes the second attempt fail, although the request is
    // still being edited.
    session.dialogs().answer(kv::mrOk, s("当前单据明细存在数据，不能进行数据的加载"));
    import->trigger();
    EXPECT_EQ(session.dialogs().lastText(), s("当前单据明细存在数据，不能进行数据的加载"));
}

// The line's product picture: from the product's folder, once per colour; a product without a
// folder says so.
TEST_F(ShopRequest, TheLinesPictureIsShown)
{
    // Emptying Spare4 makes A26002 the product without a picture folder, while A26001 keeps its
    // own.
    auto started = startSession(QStringLiteral("S003"),
                                {QStringLiteral("UPDATE SpList SET Spare4 = '' WHERE ProductID = 'A26002'")});
    kvtest::ClientSession& session = *started;
    QDir().mkpath(kv::programFile(u"Image/Products"));
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::blue);
    // The file name is the product followed by the colour, A26001 and 01, which is how the picture
    // can belong to the line located below.
    ASSERT_TRUE(image.save(kv::programFile(u"Image/Products/A2600101.JPG"), "JPG"));
    kv::Form* form = openRequest(session);
    ASSERT_TRUE(moveToState(form, s("新建")));
    kv::DataSet* lines = dataSet(form, "CDS_delta");
    ASSERT_TRUE(lines->locate(QStringLiteral("ProductID;SpProperty1"), QVariantList{"A26001", "01"}));
    // Starts at -1, so a viewer that did not open can be told from one that opened with no
    // picture.
    int pictures = -1;
    session.dialogs().onModal(QStringLiteral("TPictureViewer"), [&pictures](QWidget* dlg) {
        pictures = dlg->findChild<kv::DataSet*>(QStringLiteral("dx_Photo"))->recordCount();
        kv::clickButton(dlg, u"btnClose");
    });
    QAction* picture = form->findChild<QAction*>(QStringLiteral("MenuItem1"));
    picture->trigger();
    EXPECT_EQ(pictures, 1);

    // The picture action works on the current line, so the second product has to be located before
    // it is triggered again.
    ASSERT_TRUE(lines->locate(QStringLiteral("ProductID"), QStringLiteral("A26002")));
    session.dialogs().answer(kv::mrOk, s("此商品的图片路径未设置，无法访问此商品图片"));
    picture->trigger();
    EXPECT_EQ(session.dialogs().lastText(), s("此商品的图片路径未设置，无法访问此商品图片"));
}

// A second move of the list while the lines of the first load, in the wait window's own pass or in the
// call's: the lines on screen are those of the request the cursor stopped on.
TEST_F(ShopRequest, TheLastMoveWins)
{
    // A fresh session per pass, so the lines loaded in the first round cannot stand in for those
    // of the second.
    for (const int pass : {1, 2}) {
        SCOPED_TRACE(pass);
        auto started = startSession(QStringLiteral("S003"));
        kvtest::ClientSession& session = *started;
        kv::Form* form = openRequest(session);
        kv::DataSet* main = dataSet(form, "CDS_main");
        ASSERT_GE(grid(form, u"cxGrid2")->rowCount(), 3);
        // The first step moves to record 1, and the second moves on to record 2 while the lines of
        // record 1 are still being fetched. The assertion makes sure that the second move really
        // took place during the wait.
        ASSERT_TRUE(kvtest::moveWhileWaiting(
            pass, [&] { main->setRecNo(1); }, [&] { main->setRecNo(2); }));
        EXPECT_EQ(grid(form, u"cxGrid2")->currentRow(), 2);
        const QStringList lines = gridColumn(grid(form, u"cxGrid1"), QStringLiteral("ProductID"));
        EXPECT_EQ(lines.size(), 3);
        kv::DataSet* delta = dataSet(form, "CDS_delta");
        // Each line must carry the number of the request under the cursor; a late answer for
        // record 1 would leave lines with another number.
        for (delta->first(); !delta->eof(); delta->next())
            EXPECT_EQ(delta->fieldByName(u"DJBH").asString().trimmed(), currentNumber(form));
    }
}

// The server refusing the list or the lines: the form's message, the form still open; the search
// panel reaches back BillCount days.
TEST_F(ShopRequest, RefusedLoadsSayWhatFailed)
{
    const struct {
        const char* drop;
        const char* message;
    } cases[] = {
        {"DROP TABLE PeihuoAPPListMX", "数据加载出错！"},
        {"DROP TABLE PeihuoAPPList", "远程数据连接错误！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drop);
        // The table is dropped before the login, so the first load of the form already fails.
        // Without the lines table the list still arrives and the lines fail; without the header
        // table the list itself does.
        auto started = startSession(QStringLiteral("S003"), {s(c.drop)});
        kvtest::ClientSession& session = *started;
        // Lets messages appear without a queued answer for each, since the test asks just whether
        // the expected one is among them.
        session.dialogs().allowMessages();
        kv::Form* form = openRequest(session);
        EXPECT_TRUE(session.dialogs().texts().contains(s(c.message)))
            << session.dialogs().texts().join(u'|').toStdString();
        EXPECT_TRUE(form->isVisible());
    }
    // With a BillCount of 0 the period shrinks to a single day, so both date inputs of the panel
    // must show today.
    auto started = startSession(QStringLiteral("S003"), {QStringLiteral("UPDATE Information SET BillCount = 0")});
    kv::Form* form = openRequest(*started);
    button(form, u"btnLocate")->click();
    EXPECT_EQ(kv::widgetByName<QLineEdit>(form, u"cxButtonEdit3")->text(), QDate::currentDate().toString(Qt::ISODate));
    EXPECT_EQ(kv::widgetByName<QLineEdit>(form, u"cxButtonEdit4")->text(), QDate::currentDate().toString(Qt::ISODate));
}

} // namespace
