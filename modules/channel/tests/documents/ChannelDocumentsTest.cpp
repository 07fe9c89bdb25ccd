/*
 * Runs six document forms against a test server and compares what they show and send with what the
 * database holds. A test starts its own session through startSession, which applies its SQL
 * changes before the operator logs in, and takes the class, table and caption names from kKinds.
 * Expected values come from statement texts rebuilt here and from direct queries. The list grid
 * cxGrid2 goes with the data set CDS_main, whose current record decides which lines cxGrid1 loads,
 * so tests move the list first and read lines, totals or buttons afterwards. Answers to modal
 * dialogs are registered before the click that opens them.
 */
#include <string_view>

#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSet.h"
#include "kv/framework/DMServerUnit.h"
#include "kv/framework/PendingEditsUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Form.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/shell/kvMain.h"
#include "kv/speech/SpeechVoice.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/MoveWhileWaiting.h"
#include "kv/testsupport/TestServer.h"
#include "kv/testsupport/ToolBarSteps.h"
#include "kv/testsupport/Wait.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/ToolBar.h"

#include "RouteFormSteps.h"

namespace {

using namespace kvtest::FormSteps;

// The six kinds: class, form name, header and line tables, menu caption, rights prefix.
struct Kind {
    // Passed to openForm and compared with the class name the form's meta-object reports, so it
    // must be the exact C++ class name.
    const char* cls;
    // The object name by which an MDI child is recognised; it also labels failures and singles out
    // kinds in the rights test.
    const char* form;
    const char* header;
    const char* lines;
    // Serves twice: the menu action is found by this text, and the opened form must carry it as
    // its caption.
    const char* menu;
    const char* prefix;
};

// The order matters: tests pick entries by number, such as kKinds[2] for the delivery, and the
// toolbar test uses one number both here and in its list of opened forms. A new entry belongs at
// the end, and the count of MDI children expected after the menu test grows with it.
const Kind kKinds[] = {
    {"TRoutePeihuoAppList", "RoutePeihuoAppList", "RoutePeihuoAppList", "RoutePeihuoAppListMX", "渠道配货申请单",
     "005-001-"},
    {"TRoutePeihuoNotList", "RoutePeihuoNotList", "RoutePeihuoNotList", "RoutePeihuoNotListMX", "渠道配货通知单",
     "005-002-"},
    {"TRouteConsignment", "RouteConsignment", "RoutePeihuoList", "RoutePeihuoListMX", "渠道配货单", "005-003-"},
    {"TRoutePeihuoRetAppList", "RoutePeihuoRetAppList", "RoutePeihuoRetAppList", "RoutePeihuoRetAppListMX",
     "渠道退货申请单", "005-004-"},
    {"TRoutePeihuoRetNotList", "RoutePeihuoRetNotList", "RoutePeihuoRetNotList", "RoutePeihuoRetNotListMX",
     "渠道退货通知单", "005-005-"},
    {"TRouteRetList", "RouteRetList", "RoutePeihuoRetList", "RoutePeihuoRetListMX", "渠道退货单", "005-006-"},
};

// Decodes as UTF-8 because the tables in this file hold Chinese captions and messages as plain
// char literals; a Latin-1 conversion would garble them.
QString s(const char* text) { return QString::fromUtf8(text); }

using kvtest::captions;
using kvtest::enabledCaptions;

// A session on the demo company changed by the statements, logged in as the operator (ADMIN, or a
// channel operator: Q001 manages CK03, Q002 no warehouse, both with the password 1234).
std::unique_ptr<kvtest::ClientSession> startSession(const QString& user, const QStringList& changes = {})
{
    // The session starts as the administrator in every case. With no changes to make, ADMIN gets
    // that session as it is; otherwise the statements run first, over a connection of their own,
    // and the login is repeated, so the operator logs in to the database as changed.
    auto session = std::make_unique<kvtest::ClientSession>(adminSession());
    if (user == u"ADMIN" && changes.isEmpty())
        return session;
    auto connection = session->server().connect();
    for (const QString& sql : changes)
        kvtest::query(*connection, sql);
    if (user == u"ADMIN")
        session->logInAgain(user, user);
    else
        session->logInAgain(user, QStringLiteral("1234"));
    return session;
}

// The statements that take rights items (LIKE patterns) from the channel operators' group.
QStringList withoutItems(const QStringList& items)
{
    // One DELETE per pattern. In LIKE an underscore stands for one character, so "005-00_-005"
    // takes 005-001-005 up to 005-006-005 in one statement, while "005-001-018" takes a single
    // item. An empty list gives no statements and leaves the group's rights as the demo has them.
    QStringList sql;
    for (const QString& item : items)
        sql << QStringLiteral("DELETE FROM ModuleRightsMx WHERE GroupID = '50' AND FunctionsItemsID LIKE '%1'")
                   .arg(item);
    return sql;
}

kv::DataGrid* grid(kv::Form* form, const char16_t* name) { return kv::widgetByName<kv::DataGrid>(form, name); }

// Reads the cells as the grid shows them, row by row, so a filter or a sort order on screen is
// part of the result. The texts are trimmed so that padding blanks do not spoil comparisons; a
// grid without rows gives an empty list.
QStringList gridColumn(kv::DataGrid* g, const QString& field)
{
    QStringList values;
    const int index = g->columnOfField(field);
    for (int r = 0; r < g->rowCount(); ++r)
        values << g->cellText(r, index).trimmed();
    return values;
}

// The list statement the form sends for an operator and a period of BillCount days.
QString listStatement(const QString& header, const QString& user, int billCount)
{
    // Compared as a whole text with the statement sent, so the doubled blanks and the letter case
    // belong to it. The two EXISTS parts mean that a user with rows in UserListMX gets the
    // documents whose DM1 is among them, and a user with no rows there gets all. A billCount of 0
    // makes today the earliest date.
    return QStringLiteral("select * from ") + header + QStringLiteral(" where  djrq >='")
           + ShortDateText(QDate::currentDate().addDays(-billCount))
           + QStringLiteral("' AND ( EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM ='") + user
           + QStringLiteral("' AND CKDM=DM1) OR NOT EXISTS(SELECT CKDM FROM UserListMX  WHERE ULDM ='") + user
           + QStringLiteral("' )) order by djrq desc,DJBH desc");
}

// The field order and the two blanks before and after the table name are part of the comparison.
// An empty number gives a statement ending in djbh='', which is what the form sends when its list
// is empty.
QString linesStatement(const QString& lines, const QString& number)
{
    return QStringLiteral("select DJBH,MXBH,SPXH,ProductID,SpProperty1,SpProperty2,SL,SL1,SL2,SL3,DJ,ZK,JE,BZJ,VIP,"
                          "BZJE,BCJE,REMARK,CXCL,YYY1,YYY2,YYY3,YYY4,Spare1,Spare2,Spare3,Spare4,Spare5,Spare6,"
                          "Spare7,Spare8,Spare9,Spare10,BusinessWayID,DFJ,DFJE,DFBZJE,DFBZJ,DFZK from  ")
           + lines + QStringLiteral("  where djbh='") + number + QLatin1Char('\'');
}

// Looks back to the latest matching statement, so call it straight after the action under test: a
// later load with the same beginning hides the earlier one. The beginning tells the loads apart,
// "select * from" for the list and "select DJBH,MXBH" for the lines.
QString lastSent(const kvtest::TestServer& server, const QString& begins)
{
    return kvtest::lastSentText(server, QStringLiteral("GetDataFromSrvRdt"), begins);
}

// Read from the database each time, so a change made by a test's own statements counts. With no
// row in Information, value(0) is an empty text and the result is 0.
int billCount(kvtest::TestServer& server)
{
    return column(server, QStringLiteral("select BillCount from Information")).value(0).toInt();
}

// The document numbers an operator sees in the period, newest first, from the database.
QStringList expectedList(kvtest::TestServer& server, const QString& header, const QString& user)
{
    // States the warehouse rule of listStatement in another form, so the rows are checked
    // independently of the statement's wording. DJBH breaks ties between documents of one date,
    // which keeps the order definite. All three values go into a single arg call, which fills both
    // places of %3 and does not search inserted text for further markers.
    return column(server,
                  QStringLiteral("select DJBH from %1 where DJRQ >= '%2'"
                                 " and (DM1 in (select CKDM from UserListMX where ULDM = '%3') or not exists"
                                 " (select 1 from UserListMX where ULDM = '%3'))"
                                 " order by DJRQ desc, DJBH desc")
                      .arg(header, QDate::currentDate().addDays(-billCount(server)).toString(Qt::ISODate), user));
}

// Takes the number from the data set's current record and not from the grid, so it tells which
// document the form itself is working on.
QString currentNumber(kv::Form* form) { return dataSet(form, "CDS_main")->fieldByName(u"DJBH").asString().trimmed(); }

// Moves the list to the document whose Remark names the demo state; false when there is none.
bool moveToState(kv::Form* form, const QString& state)
{
    // Walks the list from the top with real cursor moves, relying on CDS_main to follow the grid's
    // row. The documents passed on the way are therefore visited as a user would visit them, and
    // statements sent before the call may no longer be the last. After false the cursor is left on
    // the last row. Remark is compared untrimmed and whole.
    kv::DataGrid* list = grid(form, u"cxGrid2");
    kv::DataSet* main = dataSet(form, "CDS_main");
    for (int r = 0; r < list->rowCount(); ++r) {
        list->setCurrentRow(r);
        if (main->fieldByName(u"Remark").asString() == state)
            return true;
    }
    return false;
}

// Keeps no state between tests: the session is a local of the test and is handed to open, so
// changes to the database belong to the session that asked for them.
class ChannelDocuments : public ::testing::Test {
protected:
    // Loads the module before asking for the class, since the forms' classes live in it. It may be
    // called again in the same session, as the tests that go through all the kinds do.
    static kv::Form* open(kvtest::ClientSession& session, const Kind& kind)
    {
        session.loadModule(QStringLiteral("ChannelModule"));
        return session.openForm(s(kind.cls));
    }
};

// Every form from the demo menu as the two channel operators meet them: an MDI child listing the
// documents of the period, limited to the warehouses of the operator who has any.
TEST_F(ChannelDocuments, EachFormOpensFromTheMenuWithTheOperatorsDocuments)
{
    for (const char* user : {"Q001", "Q002"}) {
        SCOPED_TRACE(user);
        auto started = startSession(s(user));
        kvtest::ClientSession& session = *started;
        // The form is reached through the menu here, without the loadModule call that open makes,
        // so the link puts the built module into the program folder under the name it has there.
        QFile::link(QDir(kvtest::TestServer::binFolder()).filePath(QStringLiteral("ChannelModule.so")),
                    kv::programFile(u"ChannelModule.so"));
        for (const Kind& kind : kKinds) {
            SCOPED_TRACE(kind.form);
            QAction* item = nullptr;
            for (QAction* a : session.mainForm().menuItems())
                if (a->text() == s(kind.menu))
                    item = a;
            ASSERT_NE(item, nullptr);
            item->trigger();
            kv::Form* form = nullptr;
            for (kv::Form* child : session.mdiChildren())
                if (child->objectName() == s(kind.form))
                    form = child;
            ASSERT_NE(form, nullptr);
            EXPECT_EQ(QString::fromLatin1(form->metaObject()->className()), s(kind.cls));
            EXPECT_EQ(form->caption(), s(kind.menu));
            // The period comes from the database rather than from a constant, so the expected date
            // follows whatever BillCount the demo sets.
            EXPECT_EQ(lastSent(session.server(), QStringLiteral("select * from ") + s(kind.header)),
                      listStatement(s(kind.header), s(user), billCount(session.server())));
            const QStringList expected = expectedList(session.server(), s(kind.header), s(user));
            EXPECT_FALSE(expected.isEmpty());
            EXPECT_EQ(gridColumn(grid(form, u"cxGrid2"), QStringLiteral("DJBH")), expected);
            // Opening leaves the cursor on the newest document, the first of the ordered list, so
            // that document's lines are the last ones asked for.
            EXPECT_EQ(lastSent(session.server(), QStringLiteral("select DJBH,MXBH")),
                      linesStatement(s(kind.lines), expected.first()));
            EXPECT_TRUE(session.dialogs().shown().isEmpty());
        }
        // The forms are not closed inside the loop, so one child per kind must be left side by
        // side at the end.
        EXPECT_EQ(session.mdiChildren().size(), 6);
    }
}

// The README's login, ADMIN, manages every warehouse of the demo: each list holds every document
// of the period, those of the flagship's CK02 and the agent's CK03 among them.
TEST_F(ChannelDocuments, TheAdministratorSeesTheDemoDocumentsOfEveryWarehouse)
{
    auto started = startSession(QStringLiteral("ADMIN"));
    kvtest::ClientSession& session = *started;
    const QString from = QDate::currentDate().addDays(-billCount(session.server())).toString(Qt::ISODate);
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.form);
        kv::Form* form = open(session, kind);
        // Unlike expectedList, the query has no condition on the warehouses, so a limit wrongly
        // applied to the administrator would show up as missing numbers.
        const QStringList all = column(session.server(), QStringLiteral("select DJBH from %1 where DJRQ >= '%2'"
                                                                        " order by DJRQ desc, DJBH desc")
                                                             .arg(s(kind.header), from));
        EXPECT_EQ(gridColumn(grid(form, u"cxGrid2"), QStringLiteral("DJBH")), all);
        const QStringList warehouses =
            column(session.server(),
                   QStringLiteral("select distinct DM1 from %1 where DJRQ >= '%2'").arg(s(kind.header), from));
        EXPECT_TRUE(warehouses.contains(QStringLiteral("CK03")));
        // The string_view makes this a comparison of texts; two plain char pointers would be
        // compared by address.
        if (std::string_view(kind.header) != "RoutePeihuoRetList") { // the demo returns nothing from CK02
            EXPECT_TRUE(warehouses.contains(QStringLiteral("CK02")));
        }
        EXPECT_TRUE(session.dialogs().shown().isEmpty());
    }
}

// BillCount 0 reaches back to the server's date only: no demo document is that new, the list is
// empty, the lines asked for the empty number, the totals 0.00, and only 新增 and 刷新 work.
TEST_F(ChannelDocuments, AnEmptyPeriodListsNothing)
{
    auto started = startSession(QStringLiteral("Q002"), {QStringLiteral("UPDATE Information SET BillCount = 0")});
    kvtest::ClientSession& session = *started;
    kv::Form* form = open(session, kKinds[0]);
    EXPECT_EQ(lastSent(session.server(), QStringLiteral("select * from")),
              listStatement(QStringLiteral("RoutePeihuoAppList"), QStringLiteral("Q002"), 0));
    EXPECT_EQ(grid(form, u"cxGrid2")->rowCount(), 0);
    EXPECT_EQ(lastSent(session.server(), QStringLiteral("select DJBH,MXBH")),
              linesStatement(QStringLiteral("RoutePeihuoAppListMX"), QString()));
    EXPECT_EQ(grid(form, u"cxGrid1")->rowCount(), 0);
    EXPECT_EQ(kv::widgetByName<QLineEdit>(form, u"edtDFJE")->text(), "0.00");
    EXPECT_EQ(kv::widgetByName<QLineEdit>(form, u"edtDFBZJE")->text(), "0.00");
    EXPECT_EQ(enabledCaptions(form), captions("新增 刷新"));
}

// A move loads the lines of the document under the cursor, with their standard totals.
TEST_F(ChannelDocuments, AMoveLoadsTheLinesOfTheDocument)
{
    auto started = startSession(QStringLiteral("Q002"));
    kvtest::ClientSession& session = *started;
    kv::Form* form = open(session, kKinds[2]);
    kv::DataGrid* list = grid(form, u"cxGrid2");
    ASSERT_GE(list->rowCount(), 2);
    // Row 1 comes first because the form opens on row 0 and setting that row at once would move
    // nothing. Going back to 0 and then on to 2 covers a move up and a move past a row.
    for (int row : {1, 0, 2}) {
        SCOPED_TRACE(row);
        list->setCurrentRow(row);
        const QString number = currentNumber(form);
        EXPECT_EQ(lastSent(session.server(), QStringLiteral("select DJBH,MXBH")),
                  linesStatement(QStringLiteral("RoutePeihuoListMX"), number));
        QStringList shown = gridColumn(grid(form, u"cxGrid1"), QStringLiteral("MXBH"));
        shown.sort();
        EXPECT_EQ(
            shown,
            column(session.server(),
                   QStringLiteral("select MXBH from RoutePeihuoListMX where DJBH = '%1' order by MXBH").arg(number)));
        const QStringList totals = column(
            session.server(),
            QStringLiteral("select sum(DFJE), sum(DFBZJE) from RoutePeihuoListMX where DJBH = '%1'").arg(number));
        // The column helper joins the fields of one row with a colon. A row "120.5:80" splits into
        // two parts, and the edits must then show 120.50 and 80.00, with two decimals whatever the
        // database returns.
        const QStringList sums = totals.value(0).split(u':');
        ASSERT_EQ(sums.size(), 2);
        EXPECT_EQ(kv::widgetByName<QLineEdit>(form, u"edtDFJE")->text(), QString::number(sums[0].toDouble(), 'f', 2));
        EXPECT_EQ(kv::widgetByName<QLineEdit>(form, u"edtDFBZJE")->text(), QString::number(sums[1].toDouble(), 'f', 2));
    }
}

// A second move of the list's cursor while the lines of the first load (the call lets messages
// through): the lines and the standard totals on screen are those of the document the cursor
// stopped on, whether the move comes with the wait window's own pass or with the pass after the call.
// While the lines load the list already shows the document moved to.
TEST_F(ChannelDocuments, TheLastMoveWins)
{
    for (const int pass : {1, 2}) {
        SCOPED_TRACE(pass);
        auto started = startSession(QStringLiteral("Q002"));
        kvtest::ClientSession& session = *started;
        kv::Form* form = open(session, kKinds[0]);
        kv::DataGrid* list = grid(form, u"cxGrid2");
        kv::DataSet* main = dataSet(form, "CDS_main");
        ASSERT_GE(list->rowCount(), 3);
        // No row has the number -1, so the check below fails if the second move's function never
        // ran.
        int shownWhileLoading = -1;
        // The first function starts the move whose load is waited for, the second runs inside that
        // wait. Record numbers count from 0 here: setRecNo(1) puts the list on row 1, the second
        // document, and setRecNo(2) on the third.
        ASSERT_TRUE(kvtest::moveWhileWaiting(
            pass, [&] { main->setRecNo(1); },
            [&] {
                // The row has to be read before the second move, which changes it.
                shownWhileLoading = list->currentRow();
                main->setRecNo(2);
            }));
        EXPECT_EQ(shownWhileLoading, 1);
        EXPECT_EQ(list->currentRow(), 2);
        const QString number = currentNumber(form);
        const QStringList lines = gridColumn(grid(form, u"cxGrid1"), QStringLiteral("DJBH"));
        EXPECT_FALSE(lines.isEmpty());
        // Reduces the lines to the distinct document numbers among them. If a line of the first
        // load stayed behind, or was added after the second load, the set would hold two numbers
        // instead of one.
        EXPECT_EQ(QSet<QString>(lines.begin(), lines.end()), QSet<QString>{number});
        EXPECT_EQ(routesteps::shownTotals(form),
                  routesteps::documentTotals(session, QStringLiteral("RoutePeihuoAppListMX"), number));
    }
}

// The connection lost while the lines' call is on its way (in the wait window's own pass, or in the
// pass after the answer): the load's message, the wait window gone, no lines and zero totals, the
// form still open.
TEST_F(ChannelDocuments, AConnectionLostDuringTheLineLoadSaysSo)
{
    for (const int pass : {1, 2}) {
        SCOPED_TRACE(pass);
        auto started = startSession(QStringLiteral("Q002"));
        kvtest::ClientSession& session = *started;
        kv::Form* form = open(session, kKinds[0]);
        kv::DataSet* main = dataSet(form, "CDS_main");
        ASSERT_GE(grid(form, u"cxGrid2")->rowCount(), 2);
        session.dialogs().allowMessages();
        // The failed load ends the move's handling silently, as the event loop would.
        const auto move = [&] {
            try {
                main->setRecNo(1);
            } catch (const kv::EAbort&) {
            }
        };
        // The move runs through the lambda above so that the abort it may raise ends there, and
        // the checks on the wait window, the messages and the grid still run.
        ASSERT_TRUE(kvtest::moveWhileWaiting(pass, move, [] { dataModuleSocket()->close(); }));
        EXPECT_EQ(currentWaitForm(), nullptr);
        EXPECT_TRUE(form->isVisible());
        // The moment of the loss decides the outcome. In pass 1 the answer is not there yet, so
        // the load fails with its message; in pass 2 the answer has arrived, and closing the
        // socket no longer affects this load.
        if (pass == 1) {
            EXPECT_EQ(session.dialogs().texts(), QStringList{QStringLiteral("数据加载出错！")});
            EXPECT_TRUE(gridColumn(grid(form, u"cxGrid1"), QStringLiteral("DJBH")).isEmpty());
            EXPECT_EQ(kv::widgetByName<QLineEdit>(form, u"edtDFJE")->text(), QStringLiteral("0.00"));
        } else {
            // The answer was in: the lines are those of the document moved to.
            EXPECT_TRUE(session.dialogs().texts().isEmpty()) << session.dialogs().texts().join(u'|').toStdString();
            const QStringList lines = gridColumn(grid(form, u"cxGrid1"), QStringLiteral("DJBH"));
            EXPECT_EQ(QSet<QString>(lines.begin(), lines.end()), QSet<QString>{currentNumber(form)});
        }
    }
}

// The server refusing the list or the lines: the form's message, the form still open; a refresh that
// fails leaves "关闭" usable.
TEST_F(ChannelDocuments, RefusedLoadsSayWhatFailed)
{
    // The kind is held by reference to an entry of kKinds, which lives as long as the program.
    // Dropping the lines' table and dropping the list's table must give different messages, and
    // the message for a missing list depends on the kind too.
    const struct {
        const Kind& kind;
        const char* drop;
        const char* message;
    } cases[] = {
        {kKinds[0], "DROP TABLE RoutePeihuoAppListMX", "数据加载出错！"},
        {kKinds[0], "DROP TABLE RoutePeihuoAppList", "远程数据连接错误！"},
        {kKinds[3], "DROP TABLE RoutePeihuoRetAppList", "系统数据加载失败！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drop);
        // A new session for each case, with the table dropped before the form opens, so that it is
        // the first load that fails.
        auto started = startSession(QStringLiteral("Q002"), {s(c.drop)});
        kvtest::ClientSession& session = *started;
        session.dialogs().allowMessages();
        kv::Form* form = open(session, c.kind);
        // Checks that the message is among those shown and not that it is the only one, since a
        // failed load may be followed by others.
        EXPECT_TRUE(session.dialogs().texts().contains(s(c.message)))
            << session.dialogs().texts().join(u'|').toStdString();
        EXPECT_TRUE(form->isVisible());
    }

    auto started = startSession(QStringLiteral("Q002"));
    kvtest::ClientSession& session = *started;
    kv::Form* form = open(session, kKinds[0]);
    // Dropped after the form has opened, so the first load succeeds and the refresh is the one to
    // fail.
    kvtest::query(*session.server().connect(), QStringLiteral("DROP TABLE RoutePeihuoAppList"));
    session.dialogs().allowMessages();
    kv::clickButton(form, u"btnrefresh");
    EXPECT_EQ(session.dialogs().texts().value(0), QStringLiteral("远程数据连接错误！"));
    EXPECT_TRUE(kv::widgetByName<QToolButton>(form, u"btnClose")->isEnabled());
    EXPECT_TRUE(kv::widgetByName<QToolButton>(form, u"btnrefresh")->isEnabled());
}

// The toolbar by the document's state, over the six kinds (the demo documents carry their state in
// Remark).
TEST_F(ChannelDocuments, TheToolbarFollowsTheDocumentsState)
{
    // Equal states do not give equal buttons across the kinds. At 已审核 the notice (1) offers 复审 but
    // neither 执行 nor 完成, which it gets at 已复审, while the request (0) already offers all three at
    // 已审核. A change to one kind's rules therefore needs its own rows here.
    const struct {
        int kind;
        const char* state; // empty: a new header being entered
        const char* enabled;
    } cases[] = {
        {0, "", "保存F2 取消"},
        {0, "新建", "新增 修改 删除 审核 终止 打印 预览 刷新"},
        {0, "已审核", "新增 复审 执行 完成 终止 打印 预览 刷新"},
        {0, "已执行", "新增 复审 打印 预览 刷新"},
        {0, "已终止", "新增 打印 预览 刷新"},
        {1, "已审核", "新增 复审 终止 打印 预览 刷新"},
        {1, "已复审", "新增 执行 完成 终止 打印 预览 刷新"},
        {2, "", "保存F2 取消"},
        {2, "新建", "新增 修改 删除 发出 装箱 终止 打印 预览 刷新"},
        {2, "已发出", "新增 验收 待验收 打印 预览 刷新"},
        {2, "已验收", "新增 打印 预览 刷新"},
        {3, "已审核", "新增 复审 执行 完成 终止 打印 预览 刷新"},
        {4, "已审核", "新增 复审 执行 完成 终止 打印 预览 刷新"},
        {4, "已复审", "新增 执行 完成 终止 打印 预览 刷新"},
        {5, "已发出", "新增 验收 待验收 打印 预览 刷新"},
        {5, "已终止", "新增 打印 预览 刷新"},
    };
    auto started = startSession(QStringLiteral("Q002"));
    kvtest::ClientSession& session = *started;
    session.loadModule(QStringLiteral("ChannelModule"));
    // Filled in the order of kKinds, so that forms.at(c.kind) and kKinds[c.kind] mean the same
    // kind. All cases share these open forms.
    QList<kv::Form*> forms;
    for (const Kind& kind : kKinds)
        forms << session.openForm(s(kind.cls));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(kKinds[c.kind].form) + " " + c.state);
        kv::Form* form = forms.at(c.kind);
        kv::DataSet* main = dataSet(form, "CDS_main");
        // Tests the first character, as the state is a pointer and not a null one. The new header
        // is cancelled straight after the check, which puts the shared form back into browse state
        // for the next case of its kind.
        if (*c.state == 0) {
            main->append();
            EXPECT_EQ(enabledCaptions(form), captions(c.enabled));
            main->cancel();
            continue;
        }
        // Needs a demo document in the period whose Remark is exactly this state; without one the
        // test stops here instead of checking the buttons of some other document.
        ASSERT_TRUE(moveToState(form, s(c.state)));
        EXPECT_EQ(enabledCaptions(form), captions(c.enabled));
    }
}

// What the price rights change on a form, gathered so that one case can state it all. The expected
// values are written as positional braces, so the order of the fields is fixed by those lists: a
// field put in the middle would shift the values after it.
struct PriceView {
    QStringList hiddenColumns;
    QStringList shownEdits;
    QStringList hiddenEdits;
    // The field CX2 is bound to: "bzje" normally, and empty when right 018 is missing.
    QString cx2Field;
    // The field cxDBLabel1 is bound to: "JE" normally, and empty in the case without rights 017
    // and 020.
    QString label1Field;
    // Pairs joined by commas. Without right 018 the right-hand sides change from DJ, ZK and BZJ to
    // DFJ, DFZK and DFBZJ.
    QString printSources;
    // Collects what is absent rather than what is exported, so that it can be set against
    // hiddenColumns: in the cases below both lists name the same fields.
    QStringList notExported;
    // Taken from the echo mode of cxTextEdit8 alone, even when that edit is hidden. It is true in
    // both cases that lack right 017.
    bool masked = false;
};

PriceView priceView(kv::Form* form)
{
    PriceView v;
    kv::DataGrid* lines = grid(form, u"cxGrid1");
    // The result keeps this order and is compared unsorted, so the expected lists must name the
    // fields in the same order, for example DJ, ZK, JE before DFBZJ.
    for (const char* field : {"DJ", "ZK", "JE", "BZJ", "BZJE", "DFJ", "DFZK", "DFJE", "DFBZJ", "DFBZJE"})
        if (!lines->column(lines->columnOfField(s(field))).visible)
            v.hiddenColumns << s(field);
    // Sorts each name into one of the two lists. It asks isHidden, which tells of the edit's own
    // state: an edit on a page that is not in front would fail an isVisible test although no right
    // hides it.
    for (const char16_t* name : {u"cxTextEdit2", u"cxTextEdit3", u"cxTextEdit4", u"cxTextEdit5", u"cxTextEdit8",
                                 u"cxTextEdit10", u"cxTextEdit11", u"cxTextEdit12", u"edtDFJE", u"edtDFBZJE"})
        (kv::widgetByName<QLineEdit>(form, name)->isHidden() ? v.hiddenEdits : v.shownEdits)
            << QString::fromUtf16(name);
    v.cx2Field = kv::widgetByName<kv::DBEdit>(form, u"CX2")->dataField();
    v.label1Field = kv::widgetByName<kv::DBEdit>(form, u"cxDBLabel1")->dataField();
    v.printSources = dataSet(form, "CDS_PRINT")->property("LookupSources").toStringList().join(u',');
    const QStringList exported =
        form->findChild<QObject*>(QStringLiteral("QExport3XLS1"))->property("Fields").toStringList();
    // The export component is found by its object name and read through its "Fields" property; the
    // same ten names in the same order as above make the two results comparable.
    for (const char* field : {"DJ", "ZK", "JE", "BZJ", "BZJE", "DFJ", "DFZK", "DFJE", "DFBZJ", "DFBZJE"})
        if (!exported.contains(s(field)))
            v.notExported << s(field);
    v.masked = kv::widgetByName<QLineEdit>(form, u"cxTextEdit8")->echoMode() == QLineEdit::Password;
    return v;
}

// The toolbar's rights over the six kinds and the price rights 016-020 of the request form: an
// administrator gets what an operator holding every code gets.
TEST_F(ChannelDocuments, RightsShowButtonsColumnsEditsAndLabels)
{
    // edtDFBZJE has to stay last: the case without right 017 takes mid(0, 5) to get the list
    // without it.
    const QStringList realEdits = {"cxTextEdit2", "cxTextEdit3", "cxTextEdit4", "cxTextEdit5", "edtDFJE", "edtDFBZJE"};
    const QStringList twins = {"cxTextEdit8", "cxTextEdit10", "cxTextEdit11", "cxTextEdit12"};
    // The view with every price right: no column hidden, the real edits shown and their twins
    // hidden, nothing left out of the export and nothing masked.
    const PriceView full{{}, realEdits, twins, "bzje", "JE", "DJ=DJ,ZK=ZK,BZJ=BZJ", {}, false};
    // The price columns fall into groups by right. Taking 018 hides BZJ and BZJE, and taking 017
    // hides DFBZJ and DFBZJE; taking 020 as well adds DJ, ZK and JE, and taking 016 with 019 hides
    // DFJ, DFZK and DFJE.
    const struct {
        const char* name;
        const char* user;
        QStringList without;
        PriceView expected;
        // Whether N1 to N4 are visible; false in the one case that lacks both 016 and 019.
        bool printItems;
        // Applies to the four kinds that are neither the delivery nor the return. The names are
        // separated by blanks, and the default means that no button is hidden.
        const char* hiddenOnRequests = "";   // toolbar buttons, sorted
        const char* hiddenOnDeliveries = ""; // on the delivery and the return
    } cases[] = {
        {"administrator", "ADMIN", {}, full, true, "ToolButton5"},
        {"no 008 on the delivery and the return",
         "Q002",
         {"005-003-008", "005-006-008"},
         full,
         true,
         "",
         "ToolButton3 ToolButton6"},
        {"every code", "Q002", {}, full, true},
        {"no delete, no 018",
         "Q002",
         {"005-00_-005", "005-001-018"},
         {{"BZJ", "BZJE"},
          {"cxTextEdit3", "cxTextEdit4", "cxTextEdit5", "cxTextEdit8", "edtDFJE", "edtDFBZJE"},
          {"cxTextEdit2", "cxTextEdit10", "cxTextEdit11", "cxTextEdit12"},
          "",
          "JE",
          "DJ=DFJ,ZK=DFZK,BZJ=DFBZJ",
          {"BZJ", "BZJE"},
          false},
         true,
         "btnDelete",
         "btnDelete"},
        {"no 017, no 020",
         "Q002",
         {"005-001-017", "005-001-020"},
         {{"DJ", "ZK", "JE", "DFBZJ", "DFBZJE"},
          {"cxTextEdit2", "cxTextEdit10", "cxTextEdit11", "cxTextEdit12", "edtDFJE"},
          {"cxTextEdit3", "cxTextEdit4", "cxTextEdit5", "cxTextEdit8", "edtDFBZJE"},
          "bzje",
          "",
          "DJ=DJ,ZK=ZK,BZJ=BZJ",
          {"DJ", "ZK", "JE", "DFBZJ", "DFBZJE"},
          true},
         true},
        {"no 017: real edits, masked twins",
         "Q002",
         {"005-001-017"},
         {{"DFBZJ", "DFBZJE"},
          QStringList(realEdits).mid(0, 5),
          QStringList(twins) << "edtDFBZJE",
          "bzje",
          "JE",
          "DJ=DJ,ZK=ZK,BZJ=BZJ",
          {"DFBZJ", "DFBZJE"},
          true},
         true},
        {"no 016, no 019",
         "Q002",
         {"005-001-016", "005-001-019"},
         {{"DFJ", "DFZK", "DFJE"},
          {"cxTextEdit2", "cxTextEdit3", "cxTextEdit4", "cxTextEdit5", "edtDFBZJE"},
          QStringList(twins) << "edtDFJE",
          "bzje",
          "JE",
          "DJ=DJ,ZK=ZK,BZJ=BZJ",
          {"DFJ", "DFZK", "DFJE"},
          false},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The administrator's case removes nothing, so withoutItems returns no statements and
        // startSession keeps its first login.
        auto started = startSession(s(c.user), withoutItems(c.without));
        kvtest::ClientSession& session = *started;
        session.loadModule(QStringLiteral("ChannelModule"));
        for (const Kind& kind : kKinds) {
            SCOPED_TRACE(kind.form);
            kv::Form* form = session.openForm(s(kind.cls));
            // Wraps one side in std::string so that the names are compared by content and not by
            // address.
            const bool delivery =
                kind.form == std::string("RouteConsignment") || kind.form == std::string("RouteRetList");
            QStringList hidden;
            for (QToolButton* b : kv::widgetByName<kv::ToolBar>(form, u"ToolBar1")->findChildren<QToolButton*>())
                if (b->isHidden())
                    hidden << b->objectName();
            // findChildren gives the buttons in the order of the object tree, so the names are
            // sorted to match the expected ones, which are written in sorted order.
            hidden.sort();
            // SkipEmptyParts turns an empty text into an empty list; a plain split would give a
            // list holding one empty name, which would not equal "no button hidden".
            QStringList expectedHidden =
                s(delivery ? c.hiddenOnDeliveries : c.hiddenOnRequests).split(u' ', Qt::SkipEmptyParts);
            // The notice shows its re-check.
            if (kind.form == std::string("RoutePeihuoNotList"))
                expectedHidden.removeAll(QStringLiteral("ToolButton5"));
            EXPECT_EQ(hidden, expectedHidden);
            // The cases take price rights with the prefix 005-001, so the price view is compared
            // on the request form alone; the toolbar has been checked for all kinds by this point.
            if (kind.form != std::string("RoutePeihuoAppList"))
                continue;
            const PriceView v = priceView(form);
            EXPECT_EQ(v.hiddenColumns, c.expected.hiddenColumns);
            // Sorted copies, because the expected edits are grouped by meaning and not by the
            // order of the names in priceView. An edit is either shown or hidden, so the shown
            // list settles the other one too.
            QStringList shown = v.shownEdits;
            QStringList expectedShown = c.expected.shownEdits;
            shown.sort();
            expectedShown.sort();
            EXPECT_EQ(shown, expectedShown);
            EXPECT_EQ(v.cx2Field, c.expected.cx2Field);
            EXPECT_EQ(v.label1Field, c.expected.label1Field);
            EXPECT_EQ(v.printSources, c.expected.printSources);
            EXPECT_EQ(v.notExported, c.expected.notExported);
            EXPECT_EQ(v.masked, c.expected.masked);
            for (const char* item : {"N1", "N2", "N3", "N4"})
                EXPECT_EQ(form->findChild<QAction*>(s(item))->isVisible(), c.printItems) << item;
        }
    }
}

// The cache tables and the business-way tabs, their strip as high as its tabs.
TEST_F(ChannelDocuments, BusinessWayTabsFilterTheLines)
{
    auto started = startSession(QStringLiteral("Q002"));
    kvtest::ClientSession& session = *started;
    kv::Form* form = open(session, kKinds[0]);
    auto* tabs = kv::widgetByName<QTabWidget>(form, u"GridHead_PageControl");
    const QStringList ways = column(session.server(), QStringLiteral("select BusinessWayName from BusinessWayList"));
    QStringList captions;
    for (int i = 0; i < tabs->count(); ++i)
        captions << tabs->tabText(i);
    EXPECT_EQ(captions, QStringList{QStringLiteral("全部")} + ways);
    // The strip shows its tabs whole.
    QCoreApplication::processEvents();
    // Read after the pending events have run, so that a layout still waiting is done before the
    // height is taken.
    EXPECT_GE(tabs->height(), tabs->minimumSizeHint().height());
    kv::DataSet* lines = dataSet(form, "CDS_delta");
    auto* box = kv::widgetByName<QComboBox>(form, u"cxLookupComboBox1");
    const QStringList codes = column(session.server(), QStringLiteral("select BusinessWayID from BusinessWayList"));
    // Tab 0 comes last, after two filtered tabs, so that returning to it has a filter to remove.
    for (int tab : {1, 2, 0}) {
        SCOPED_TRACE(tab);
        tabs->setCurrentIndex(tab);
        // The first tab stands for all ways and has the code "0"; the others follow the table by
        // position, so tab 2 takes codes.at(1).
        const QString code = tab == 0 ? QStringLiteral("0") : codes.at(tab - 1);
        EXPECT_EQ(box->property("EditValue").toString(), code);
        EXPECT_EQ(lines->filtered(), tab != 0);
        if (tab != 0) {
            // The leading blank is part of the filter text and is compared with it.
            EXPECT_EQ(lines->filter(), QStringLiteral(" BusinessWayID ='") + code + u'\'');
        }
        const QString condition = tab == 0 ? QString() : QStringLiteral(" and BusinessWayID = '%1'").arg(code);
        // The helper returns texts, so the row count is turned into one as well. For tab 0 the
        // condition is empty and the count covers all the document's lines.
        EXPECT_EQ(
            QString::number(grid(form, u"cxGrid1")->rowCount()),
            column(session.server(), QStringLiteral("select count(*) from RoutePeihuoAppListMX where DJBH = '%1'%2")
                                         .arg(currentNumber(form), condition))
                .value(0));
    }
}

TEST_F(ChannelDocuments, MissingCacheFilesAndNoBusinessWays)
{
    auto started = startSession(QStringLiteral("Q002"), {QStringLiteral("DELETE FROM CustomerListMX"),
                                                         QStringLiteral("DELETE FROM BusinessWayList")});
    kvtest::ClientSession& session = *started;
    // Removed after the login and before the form opens, so the file is missing at the moment the
    // form loads its cache tables.
    QFile::remove(kv::programFile(u"CacheData\\SpList.dat"));
    // Starts the log afresh, so that whatever is found in it below was written while this form was
    // opening.
    QFile::remove(kv::programFile(u"error.log"));
    kv::Form* form = open(session, kKinds[1]);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(errorLog().contains(QStringLiteral("SpList内存表加载")));
    // Only the SpList file was taken away, so an entry about the Route table would mean that one
    // missing file disturbs the loading of another.
    EXPECT_FALSE(errorLog().contains(QStringLiteral("Route内存表加载")));
    // With no business ways even the tab 全部 is absent: the count is 0 and not 1.
    EXPECT_EQ(kv::widgetByName<QTabWidget>(form, u"GridHead_PageControl")->count(), 0);
    EXPECT_EQ(kv::widgetByName<QComboBox>(form, u"cxLookupComboBox1")->currentIndex(), -1);
}

// A move of the list leaves the entry tabs as they were and does not draw their bar again; the
// notice alone hides its barcode tab, while browsing and while editing.
TEST_F(ChannelDocuments, AMoveKeepsTheEntryTabsWithoutDrawingTheirBar)
{
    auto started = startSession(QStringLiteral("Q002"));
    kvtest::ClientSession& session = *started;
    // Counts the paint events of the object it watches. eventFilter returns false, so the tab bar
    // still receives and handles them; returning true would suppress the very drawing being
    // counted.
    struct Paints : QObject {
        int count = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            count += event->type() == QEvent::Paint;
            return false;
        }
    };
    const struct {
        const Kind& kind;
        bool barcodeShown;
    } cases[] = {{kKinds[0], true}, {kKinds[1], false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind.cls);
        kv::Form* form = open(session, c.kind);
        auto* entry = kv::widgetByName<QTabWidget>(form, u"RzPageWriteList");
        // Finds a tab by the name of its page, so the checks do not depend on the order of the
        // tabs.
        const auto tab = [entry](const char16_t* name) {
            return entry->indexOf(kv::widgetByName<QWidget>(entry, name));
        };
        kv::DataGrid* list = grid(form, u"cxGrid2");
        ASSERT_GE(list->rowCount(), 2);
        // Lets the painting left over from opening the form happen before the counter is
        // installed; otherwise it would be counted as caused by the move.
        QCoreApplication::processEvents();
        Paints paints;
        entry->tabBar()->installEventFilter(&paints);
        list->setCurrentRow(1);
        QCoreApplication::processEvents();
        // Taken off before the form starts editing, since enabling the tabs may well draw the bar.
        // The events processed just before this give a paint caused by the move its chance to
        // arrive.
        entry->tabBar()->removeEventFilter(&paints);
        EXPECT_EQ(paints.count, 0);
        EXPECT_FALSE(entry->isTabEnabled(tab(u"TabSheet2")));
        EXPECT_EQ(entry->isTabVisible(tab(u"TabSheet3")), c.barcodeShown);
        ASSERT_TRUE(moveToState(form, QStringLiteral("新建")));
        kv::DataSet* main = dataSet(form, "CDS_main");
        main->edit();
        EXPECT_TRUE(entry->isTabEnabled(tab(u"TabSheet2")));
        EXPECT_TRUE(entry->isTabEnabled(tab(u"TabSheet3")));
        // Enabled and visible are separate here: on the notice the barcode tab becomes enabled
        // while editing, yet stays out of sight.
        EXPECT_EQ(entry->isTabVisible(tab(u"TabSheet3")), c.barcodeShown);
        main->cancel();
        EXPECT_FALSE(entry->isTabEnabled(tab(u"TabSheet3")));
        EXPECT_EQ(entry->currentWidget()->objectName(), "TabSheet4");
        form->close();
        QCoreApplication::processEvents();
    }
}

// Editing a header: the list is disabled and the entry tabs open; the partner fields show codes while
// focused; a new channel clears the dealer and the shop; the date picker opens on the server's date.
TEST_F(ChannelDocuments, EditingTheHeader)
{
    auto started = startSession(QStringLiteral("Q002"));
    kvtest::ClientSession& session = *started;
    kv::Form* form = open(session, kKinds[0]);
    ASSERT_TRUE(moveToState(form, QStringLiteral("新建")));
    kv::DataSet* main = dataSet(form, "CDS_main");
    auto* entry = kv::widgetByName<QTabWidget>(form, u"RzPageWriteList");
    const auto tabUsable = [entry](const char16_t* name) {
        return entry->isTabEnabled(entry->indexOf(kv::widgetByName<QWidget>(entry, name)));
    };
    EXPECT_TRUE(grid(form, u"cxGrid2")->isEnabled());
    EXPECT_FALSE(tabUsable(u"TabSheet2"));
    EXPECT_EQ(entry->currentWidget()->objectName(), "TabSheet4");
    kv::clickButton(form, u"btnNew"); // the base's part: the entry tabs show 明细输入
    EXPECT_EQ(entry->currentWidget()->objectName(), "TabSheet2");
    EXPECT_EQ(main->state(), kv::DataSetState::Insert);
    main->cancel();
    // The cancelled new header may leave the list on another document, so the search is repeated
    // before editing.
    ASSERT_TRUE(moveToState(form, QStringLiteral("新建")));
    main->edit();
    EXPECT_FALSE(grid(form, u"cxGrid2")->isEnabled());
    EXPECT_TRUE(tabUsable(u"TabSheet2"));
    EXPECT_TRUE(tabUsable(u"TabSheet3"));
    EXPECT_FALSE(kv::widgetByName<QLineEdit>(form, u"RZ3")->isReadOnly());

    const struct {
        const char16_t* edit;
        const char* code;
        const char* name;
    } partners[] = {
        {u"RZ13", "CK01", "总部成品仓"},
        {u"RZ12", "A01", "杭州代理商"},
        {u"RZ11", "0102", "华东代理"},
    };
    for (const auto& p : partners) {
        auto* edit = kv::widgetByName<QLineEdit>(form, p.edit);
        EXPECT_EQ(edit->text(), s(p.name));
        // The focus events are sent to the edit directly, so the switch between name and code is
        // tested without an active window. An edit shows the name first, the code after FocusIn
        // and the name again after FocusOut, for example 总部成品仓, CK01, 总部成品仓.
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(edit, &in);
        EXPECT_EQ(edit->text(), s(p.code));
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(edit, &out);
        EXPECT_EQ(edit->text(), s(p.name));
    }

    // Gives the shop a value first, so that finding DM3 empty after the choice of a channel proves
    // it was cleared.
    main->fieldByName(u"DM3").setString(QStringLiteral("S01"));
    // The picker lists the channels once its show has run: the choice is made from the event loop.
    std::function<void(QWidget*)> choose = [&choose](QWidget* dlg) {
        auto* list = kv::widgetByName<kv::DataGrid>(dlg, u"DBGridEh1");
        if (list->rowCount() == 0) {
            // Tries again after 10 ms until rows are there. The dialog is the timer's context
            // object, so a pending try is dropped if the dialog is destroyed. The function refers
            // to itself by reference, which holds because the click that opens the dialog returns
            // before the function goes out of scope.
            QTimer::singleShot(10, dlg, [&choose, dlg] { choose(dlg); });
            return;
        }
        const int code = list->columnOfField(QStringLiteral("QDDM"));
        for (int r = 0; r < list->rowCount(); ++r)
            if (list->cellText(r, code).trimmed() == u"0101") {
                // The double click needs a position inside the viewport, so the row is scrolled
                // into view before its rectangle is asked for. viewColumnOf turns the field's
                // column into the one the view uses.
                const QModelIndex index = list->model()->index(r, list->viewColumnOf(code));
                list->scrollTo(index);
                QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
            }
        kv::clickButton(dlg, u"RzBitBtn2");
    };
    session.dialogs().onModal(QStringLiteral("TRouteSel"), [&choose](QWidget* dlg) { choose(dlg); });
    kv::widgetByName<kv::ButtonEdit>(form, u"RZ11")->button()->click();
    EXPECT_EQ(main->fieldByName(u"QDDM").asString().trimmed(), "0101");
    EXPECT_EQ(main->fieldByName(u"DM1").asString(), "");
    EXPECT_EQ(main->fieldByName(u"DM3").asString(), "");
    // DM2 stays as it was: a new channel clears DM1 and DM3 but not this one.
    EXPECT_EQ(main->fieldByName(u"DM2").asString().trimmed(), "CK01");

    QDate opened;
    session.dialogs().onModal(QStringLiteral("TSelectDateCon"), [&opened](QWidget* dlg) {
        // Read before the OK button is clicked, so it is the date the picker opened with and not a
        // result of the choice.
        opened = dlg->findChild<QCalendarWidget*>()->selectedDate();
        kv::clickButton(dlg, u"btnOK");
    });
    kv::widgetByName<kv::ButtonEdit>(form, u"Rz2")->button()->click();
    EXPECT_EQ(opened, QDate::currentDate());
    EXPECT_EQ(main->fieldByName(u"DJRQ").asDateTime().date(), QDate::currentDate());

    main->cancel();
    EXPECT_TRUE(grid(form, u"cxGrid2")->isEnabled());
    EXPECT_FALSE(tabUsable(u"TabSheet2"));
    EXPECT_EQ(entry->currentWidget()->objectName(), "TabSheet4");

    // In browse state neither button does anything.
    kv::widgetByName<kv::ButtonEdit>(form, u"Rz2")->button()->click();
    kv::widgetByName<kv::ButtonEdit>(form, u"RZ11")->button()->click();
    EXPECT_EQ(main->state(), kv::DataSetState::Browse);
}

// The refresh comes back to the current document and reloads its lines.
TEST_F(ChannelDocuments, RefreshReturnsToTheCurrentDocument)
{
    auto started = startSession(QStringLiteral("Q002"));
    kvtest::ClientSession& session = *started;
    kv::Form* form = open(session, kKinds[4]);
    // Uses the third document and not the first, so a refresh that simply went back to the top of
    // the list would be noticed.
    grid(form, u"cxGrid2")->setCurrentRow(2);
    const QString number = currentNumber(form);
    kv::widgetByName<QComboBox>(form, u"cxComboBox2")->setCurrentIndex(0);
    kv::clickButton(form, u"btnrefresh");
    EXPECT_EQ(currentNumber(form), number);
    EXPECT_EQ(lastSent(session.server(), QStringLiteral("select DJBH,MXBH")),
              linesStatement(QStringLiteral("RoutePeihuoRetNotListMX"), number));
    EXPECT_EQ(kv::widgetByName<QComboBox>(form, u"cxComboBox2")->currentText(), "全部");
    EXPECT_TRUE(kv::widgetByName<QToolButton>(form, u"btnClose")->isEnabled());
}

// A line saved without MXBH takes the next one of its document.
TEST_F(ChannelDocuments, ANewLineTakesTheNextLineNumber)
{
    auto started = startSession(QStringLiteral("Q002"));
    kvtest::ClientSession& session = *started;
    auto connection = session.server().connect();
    // Any document that already has lines will do; its highest number is read before the insert,
    // so the new lines can be told from the old ones.
    const QString number =
        column(session.server(), QStringLiteral("select top 1 DJBH from RoutePeihuoListMX")).value(0);
    const QString highest =
        column(session.server(),
               QStringLiteral("select max(MXBH) from RoutePeihuoListMX where DJBH = '%1'").arg(number))
            .value(0);
    // No form takes part: the rows go straight to the database without MXBH, so the numbers must
    // be given there. The second insert has to count the first one. With a highest number of 3,
    // A26001 gets 4 and B26001 gets 5.
    kvtest::query(*connection, QStringLiteral("INSERT INTO RoutePeihuoListMX (DJBH, ProductID, SL) VALUES ('%1', "
                                              "'A26001', 1); INSERT INTO RoutePeihuoListMX (DJBH, ProductID, SL) "
                                              "VALUES ('%1', 'B26001', 2)")
                                   .arg(number));
    EXPECT_EQ(column(session.server(),
                     QStringLiteral("select ProductID, MXBH from RoutePeihuoListMX where DJBH = '%1' and MXBH > %2 "
                                    "order by MXBH")
                         .arg(number, highest)),
              (QStringList{QStringLiteral("A26001:%1").arg(highest.toInt() + 1),
                           QStringLiteral("B26001:%1").arg(highest.toInt() + 2)}));
}

// The voices installed: the fourth speaks when there are four or more, the first when fewer, none
// when there is none; the form opens in every case.
TEST_F(ChannelDocuments, TheSpeakingVoiceAfterCreation)
{
    auto started = startSession(QStringLiteral("Q002"));
    kvtest::ClientSession& session = *started;
    session.loadModule(QStringLiteral("ChannelModule"));
    // The cases lie around the limit of four: with 3 voices the first speaks, with 5 the fourth
    // does and not the last.
    const struct {
        int voices;
        const char* speaking;
    } cases[] = {{0, ""}, {1, "voice-1"}, {3, "voice-1"}, {5, "voice-4"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.voices);
        // Looks at the voice without owning it: ownership goes out with the returned unique_ptr.
        // It is therefore read before the form is closed.
        kv::RecordingSpeechVoice* made = nullptr;
        // Must be set before the form is opened, which is when the form asks for its voice. The
        // count is copied into the function, while made is captured by reference and receives the
        // object.
        kv::setSpeechVoiceFactory([&made, count = c.voices](QObject* parent) {
            auto voice = std::make_unique<kv::RecordingSpeechVoice>(count, parent);
            made = voice.get();
            return std::unique_ptr<kv::SpeechVoice>(std::move(voice));
        });
        kv::Form* form = session.openForm(QStringLiteral("TRoutePeihuoAppList"));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->eventInterests(), 33790);
        EXPECT_EQ(made->voice().id, s(c.speaking));
        auto* box = kv::widgetByName<QComboBox>(form, u"cbVoices");
        EXPECT_EQ(box->count(), c.voices);
        if (c.voices > 0) {
            EXPECT_EQ(box->currentText(), made->voice().description);
        }
        form->close();
        QApplication::processEvents();
    }
    // The last factory refers to a local of the loop that no longer exists, so it must not stay
    // installed for later forms.
    kv::setSpeechVoiceFactory({});
}

// The line grid's name columns are captioned "商品名称", "颜色名称" and "尺码名称" beside the codes
// on all six forms.
TEST_F(ChannelDocuments, TheLineGridNamesItsNameColumns)
{
    auto started = startSession(QStringLiteral("Q002"));
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.form);
        kv::DataGrid* lines = grid(open(*started, kind), u"cxGrid1");
        QStringList titles;
        // Titles are looked up by field, so the order tested is that of this list and not the
        // order of the columns on screen.
        for (const char* field : {"ProductID", "SPMC", "SpProperty1", "GG1MC", "SpProperty2", "GG2MC"})
            titles << lines->columnTitle(lines->columnOfField(s(field)));
        EXPECT_EQ(titles.join(u' '), s("商品代码 商品名称 颜色 颜色名称 尺码 尺码名称"));
    }
}

// Closing a document while it is being edited asks before the typed data goes (the entry's quantity
// taking digits only meanwhile): "否" keeps the form open with what was typed, "是" gives it up and
// closes; nothing reaches the server either way. A browsed document closes without a word.
TEST_F(ChannelDocuments, ClosingWhileEditingAsksBeforeGivingUpTheTypedData)
{
    auto started = startSession(QStringLiteral("Q002"));
    kvtest::ClientSession& session = *started;
    for (const Kind* kind : {&kKinds[0], &kKinds[2]}) {
        SCOPED_TRACE(kind->form);
        // The QPointer becomes null when the form is destroyed, which is how the test tells a
        // closed form from one merely hidden.
        QPointer<kv::Form> form = open(session, *kind);
        ASSERT_TRUE(moveToState(form, QStringLiteral("新建")));
        const QString number = currentNumber(form);
        kv::clickButton(form, u"btnEdit");
        kv::DataSet* main = dataSet(form, "CDS_main");
        ASSERT_EQ(main->state(), kv::DataSetState::Edit);
        auto* linked = kv::widgetByName<QLineEdit>(form, u"RZ3");
        linked->clear();
        // Typed as key events and not set as text, so the input passes through the edit as a
        // user's would and counts as typed data.
        QTest::keyClicks(linked, QStringLiteral("GL001"));
        // The entry's quantity is a whole number: other characters are not taken.
        auto* quantity = kv::widgetByName<QLineEdit>(form, u"cxButtonEdit2");
        quantity->clear();
        QTest::keyClicks(quantity, QStringLiteral("abc7x"));
        EXPECT_EQ(quantity->text(), QStringLiteral("7"));

        // The answer is registered before the click, because the question appears while the click
        // is still being handled.
        session.dialogs().answer(kv::mrNo, DiscardEditsQuestion);
        kv::clickButton(form, u"btnClose");
        ASSERT_TRUE(form);
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(main->state(), kv::DataSetState::Edit);
        EXPECT_EQ(linked->text(), QStringLiteral("GL001"));
        EXPECT_EQ(quantity->text(), QStringLiteral("7"));

        session.dialogs().answer(kv::mrYes, DiscardEditsQuestion);
        kv::clickButton(form, u"btnClose");
        // Delivers the deferred deletion explicitly; without it the form would still exist and the
        // check below would fail.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(form);
        // One row with an empty value shows two things: the document still exists, and the GL001
        // typed into RZ3 was not stored.
        EXPECT_EQ(
            column(session.server(),
                   QStringLiteral("select IsNull(DJGL,'') from %1 where DJBH = '%2'").arg(s(kind->header), number)),
            QStringList{QString()});
    }
    QPointer<kv::Form> browsed = open(session, kKinds[0]);
    kv::clickButton(browsed, u"btnClose");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(browsed);
    // Two questions for each of the two edited forms. A fifth would mean that the browsed form had
    // asked as well.
    EXPECT_EQ(session.dialogs().texts(),
              (QStringList{DiscardEditsQuestion, DiscardEditsQuestion, DiscardEditsQuestion, DiscardEditsQuestion}));
}

} // namespace

namespace {

// F2 runs the save while its button is visible and enabled (the header saved, back in browse state),
// and does nothing otherwise.
TEST_F(ChannelDocuments, F2SavesOnlyWhileSaveIsUsable)
{
    // The last case separates the two conditions for F2: the header is being edited, so a save
    // would have something to do, but the missing right 005-001-001 hides the button.
    const struct {
        const char* name;
        QStringList without;
        bool edit;
        bool saves;
    } cases[] = {
        {"editing", {}, true, true},
        {"browsing: save disabled", {}, false, false},
        {"save hidden by rights", {"005-001-001"}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto started = startSession(QStringLiteral("Q002"), withoutItems(c.without));
        kv::Form* form = open(*started, kKinds[0]);
        ASSERT_TRUE(moveToState(form, QStringLiteral("新建")));
        if (c.edit)
            dataSet(form, "CDS_main")->edit();
        // Key events go to the focus widget, and an edit can get the focus only in an active
        // window.
        QApplication::setActiveWindow(form->window());
        auto* remark = kv::widgetByName<QLineEdit>(form, u"cxTextEdit6");
        remark->setFocus();
        // The focus is required while editing alone; in the browsing case the test goes on without
        // it, and the key goes to whatever has the focus or, failing that, to the form.
        ASSERT_TRUE(kvtest::waitUntil([&] { return remark->hasFocus(); }) || !c.edit);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : form, Qt::Key_F2);
        // Browse state alone does not prove a save, since the browsing case is in that state all
        // along. Joined with c.edit it does: true means that the form was editing and F2 brought
        // it back to browsing.
        EXPECT_EQ(c.edit && dataSet(form, "CDS_main")->state() == kv::DataSetState::Browse, c.saves);
    }
}

} // namespace
