/*
 * Drives the channel forms through their widgets against a test server and checks the find panel,
 * the search dialog and the Excel import of lines. A test logs in as an operator, opens a form,
 * fills edits and boxes, clicks, and then compares the SQL text in the server's call log and the
 * rows in the grids with its own queries. Modal boxes block the click that opens them, so their
 * answers and handlers are registered with the session's dialogs before that click. The SQL is
 * mostly compared as exact text, so even doubled spaces in the expected strings count.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/excel/BiffWriter.h"
#include "kv/excel/ExcelApplication.h"
#include "kv/excel/Workbook.h"
#include "kv/excel/Worksheet.h"
#include "kv/excel/XlsFile.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/Print.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/DockPanel.h"

#include "RouteFormSteps.h"

namespace {

using namespace kvtest::FormSteps;

QString s(const char* text) { return QString::fromUtf8(text); }

// The six kinds with the pieces their search panel's boxes give, item by item.
struct PanelKind {
    const char* cls;
    const char* header;
    const char* lines;
    const char* where; // "WHERE" or " WHERE" after the join
    // Pieces stand in the order of the items of cxComboBox1: entry i is what item i adds to the
    // query. The item "全部" adds nothing and has no entry here.
    std::vector<const char*> box1;
    std::vector<const char*> box2;
    // Pieces of cxComboBox4. An empty list also states that the form has no such box, which the
    // panel test checks.
    std::vector<const char*> recheck;
    // True where the panel has the edit cxTextEdit13, whose text is searched in A.Spare3.
    bool manualNumber;
};

// The order matters: tests take kKinds[0] for TRoutePeihuoAppList and kKinds[5] for TRouteRetList,
// so a new kind belongs at the end. The pieces differ between kinds in spacing and spelling
// (A.Checked=1 against isNull(A.Checked,'0')='1') and must not be made uniform, since they are
// compared as exact text.
const PanelKind kKinds[] = {
    {"TRoutePeihuoAppList",
     "RoutePeihuoAppList",
     "RoutePeihuoAppListMX",
     "WHERE",
     {" and IsNull(A.Checked,'0')='0'", " and A.Checked=1"},
     {" and A.Executed ='1'",
      " and A.DJBH in (SELECT djbh FROM RoutePeihuoAppListMX  GROUP BY djbh HAVING SUM(sl)>SUM(sl1) AND "
      "SUM(sl1)>0)",
      " and A.DJBH in (SELECT djbh FROM RoutePeihuoAppListMX  GROUP BY djbh HAVING IsNull(SUM(sl1),0)=0)"},
     {},
     false},
    {"TRoutePeihuoNotList",
     "RoutePeihuoNotList",
     "RoutePeihuoNotListMX",
     "WHERE",
     {" and IsNull(A.Checked,'0')='0'", " and isNull(A.Checked,'0')='1'"},
     {" and A.Executed ='1'",
      " and A.DJBH in (SELECT djbh FROM RoutePeihuoNotListMX  GROUP BY djbh HAVING SUM(sl)>SUM(sl3) AND "
      "SUM(sl3)>0)",
      " and A.DJBH in (SELECT djbh FROM RoutePeihuoNotListMX  GROUP BY djbh HAVING IsNull(SUM(sl3),0)=0) and "
      "IsNull(A.NoticeEnd,'0')='0'"},
     {" and IsNull(A.Spare1,'0')='0'", " and isnull(A.Spare1,'')='1'"},
     false},
    {"TRouteConsignment",
     "RoutePeihuoList",
     "RoutePeihuoListMX",
     " WHERE",
     {" and IsNull(A.Acception,'0')='0'", " and A.Acception=1"},
     {" and IsNull(A.send,'0')='0'", " and A.send=1"},
     {},
     false},
    {"TRoutePeihuoRetAppList",
     "RoutePeihuoRetAppList",
     "RoutePeihuoRetAppListMX",
     " WHERE",
     {" and IsNull(A.Checked,'0')='0'", " and A.Checked=1"},
     {" and A.Executed ='1'",
      " and A.DJBH in (SELECT djbh FROM RoutePeihuoRetAppListMX  GROUP BY djbh HAVING SUM(sl)>SUM(sl1) AND "
      "SUM(sl1)>0)",
      " and A.DJBH in (SELECT djbh FROM RoutePeihuoRetAppListMX  GROUP BY djbh HAVING IsNull(SUM(sl1),0)=0)"},
     {},
     false},
    {"TRoutePeihuoRetNotList",
     "RoutePeihuoRetNotList",
     "RoutePeihuoRetNotListMX",
     " WHERE",
     {" and IsNull(A.Checked,'0')='0'", " and A.Checked=1"},
     {" and A.Executed ='1'",
      " and A.DJBH in (SELECT djbh FROM RoutePeihuoRetNotListMX  GROUP BY djbh HAVING SUM(sl)>SUM(sl3) AND "
      "SUM(sl3)>0)",
      " and A.DJBH in (SELECT djbh FROM RoutePeihuoRetNotListMX  GROUP BY djbh HAVING IsNull(SUM(sl3),0)=0)  and "
      "IsNull(A.NoticeEnd,'0')='0'"},
     {" and IsNull(A.Spare1,'0')='0'", " and A.Spare1=1"},
     false},
    {"TRouteRetList",
     "RoutePeihuoRetList",
     "RoutePeihuoRetListMX",
     " WHERE",
     {" and IsNull(A.Acception,'0')='0'", " and A.Acception=1"},
     {" and IsNull(A.send,'0')='0'", " and A.send=1"},
     {},
     true},
};

// A session on the demo company changed by the statements, logged in as a channel operator: Q001
// manages CK03, Q002 no warehouse (every document); both with the password 1234.
std::unique_ptr<kvtest::ClientSession> startSession(const QString& user, const QStringList& changes = {})
{
    // The session starts as the administrator's. The changes go to the server over a connection of
    // their own and are in place before the operator logs in, so the login already sees them, for
    // example a changed scope in UserList.
    auto session = std::make_unique<kvtest::ClientSession>(adminSession());
    auto connection = session->server().connect();
    for (const QString& sql : changes)
        kvtest::query(*connection, sql);
    session->logInAgain(user, QStringLiteral("1234"));
    return session;
}

kv::Form* open(kvtest::ClientSession& session, const char* cls)
{
    // The form classes are opened by name from ChannelModule, so the module is loaded first.
    session.loadModule(QStringLiteral("ChannelModule"));
    return session.openForm(s(cls));
}

kv::DataGrid* grid(QWidget* form, const char16_t* name) { return kv::widgetByName<kv::DataGrid>(form, name); }
QComboBox* combo(QWidget* form, const char16_t* name) { return kv::widgetByName<QComboBox>(form, name); }
QLineEdit* edit(QWidget* form, const char16_t* name) { return kv::widgetByName<QLineEdit>(form, name); }

QStringList gridColumn(kv::DataGrid* g, const QString& field)
{
    // Reads the column as displayed, top row first, so that the result also shows the sort order.
    // Values are trimmed to compare equal with the server's whatever padding a field shows.
    QStringList values;
    const int index = g->columnOfField(field);
    for (int r = 0; r < g->rowCount(); ++r)
        values << g->cellText(r, index).trimmed();
    return values;
}

QString lastSent(const kvtest::TestServer& server, const QString& begins)
{
    return kvtest::lastSentText(server, QStringLiteral("GetDataFromSrvRdt"), begins);
}

// How many statements beginning so the server was sent so far.
int sentCount(const kvtest::TestServer& server, const QString& begins)
{
    // Goes through the whole log of the session, so a single result means little; tests take the
    // count before and after a step and compare the two.
    int n = 0;
    for (const kvtest::LoggedCall& call : kvtest::loggedCalls(server))
        if (call.method == u"GetDataFromSrvRdt" && !call.args.isEmpty()
            && kvtest::sentText(call.args.first()).startsWith(begins))
            ++n;
    return n;
}

// The panel's query with the pieces, for the operator.
QString panelQuery(const PanelKind& kind, const QString& user, const QString& pieces)
{
    // The user fills %4 in both subqueries: the operator sees the documents of his warehouses, or
    // every document when he has no rows in UserListMX. The pieces go in at %5, and with none of
    // them two spaces stay before "order by", as the form sends it. All arguments are replaced in
    // one pass, so a "%" inside the pieces is not read as a marker.
    return QStringLiteral(" select DISTINCT A.* from %1 A left join  %2 B ON A.DJBH=B.DJBH %3 ( EXISTS(SELECT CKDM "
                          "FROM UserListMX WHERE ULDM ='%4' AND CKDM=DM1) OR NOT EXISTS(SELECT CKDM FROM UserListMX  "
                          "WHERE ULDM ='%4' )) %5 order by A.DJRQ DESC,A.DJBH DESC")
        .arg(s(kind.header), s(kind.lines), s(kind.where), user, pieces);
}

// Runs the panel's find and answers with the query it sent.
QString find(kvtest::ClientSession& session, kv::Form* form)
{
    // The query is read back from the log, which also holds the earlier finds. A find expected to
    // send nothing is therefore checked with sentCount instead of this helper.
    kv::clickButton(form, u"RzBitBtn1");
    return lastSent(session.server(), QStringLiteral(" select DISTINCT A.*"));
}

void emptyDates(kv::Form* form)
{
    // The panel fills both edits with a date window when it is opened, so this has to come after
    // the click on btnLocate. With both edits empty the query has no condition on djrq.
    edit(form, u"cxButtonEdit3")->clear();
    edit(form, u"cxButtonEdit4")->clear();
}

kv::Form* openSearch(kvtest::ClientSession& session, kv::Form* form)
{
    // Events are processed after the click so that a dialog replaced by a new one is gone before
    // the children are searched. The answer is null when no child is named RouteSearch.
    kv::clickButton(form, u"ToolButton7");
    QApplication::processEvents();
    for (kv::Form* child : session.mdiChildren())
        if (child->objectName() == u"RouteSearch")
            return child;
    return nullptr;
}

int searchDialogs(kvtest::ClientSession& session)
{
    // Lets a close that was just asked for take effect before the dialogs are counted.
    QApplication::processEvents();
    int n = 0;
    for (kv::Form* child : session.mdiChildren())
        n += child->objectName() == u"RouteSearch" ? 1 : 0;
    return n;
}

void selectRows(kv::DataGrid* g, const QList<int>& rows)
{
    // The rows become the whole selection, as what was selected before is dropped. The numbers are
    // positions in the list as shown, from 0.
    g->clearRowSelection();
    for (int r : rows)
        g->selectionModel()->select(g->model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// Runs the step once the picker's list shows rows.
void whenListed(QWidget* dlg, const std::function<void()>& step, int turns = 500)
{
    auto* list = kv::widgetByName<kv::DataGrid>(dlg, u"DBGridEh1");
    // The list may fill only after the dialog has opened, so this looks again every 10 ms instead
    // of blocking the dialog's event loop. 500 turns make about 5 seconds; after that the step
    // runs even on an empty list, so the test goes on to its checks and does not wait for ever.
    if (list->rowCount() == 0 && turns > 0) {
        // The dialog is the timer's context, so a pending turn is dropped when the dialog is
        // destroyed. The call returns at once and the step may run later, which is why steps
        // capture by value.
        QTimer::singleShot(10, dlg, [dlg, step, turns] { whenListed(dlg, step, turns - 1); });
        return;
    }
    step();
}

// Ticks the warehouse in the multiple-choice warehouse picker, then "确定"; a picker that lists
// nothing on opening is asked for the code.
void tickWarehouse(QWidget* dlg, const QString& code)
{
    auto* temp = dlg->findChild<kv::DataSet*>(QStringLiteral("Temp"));
    ASSERT_NE(temp, nullptr);
    // An inactive data set means that the picker waits for a search, so the code is typed and the
    // find clicked. An active one already lists the warehouses.
    if (!temp->isActive()) {
        kv::setEditText(dlg, u"edtsp", code);
        kv::clickButton(dlg, u"RzBitBtn1");
    }
    whenListed(dlg, [dlg, temp, code] {
        ASSERT_TRUE(temp->isActive());
        // Moves the data set to the warehouse's row; the edit that follows changes the current
        // row, so a failed locate must stop here.
        ASSERT_TRUE(temp->locate(QStringLiteral("storageID"), code));
        temp->edit();
        temp->fieldByName(u"sel").setString(QStringLiteral("1"));
        // The tick is posted before the dialog is confirmed, so that it is in the row and not in a
        // pending edit.
        temp->post();
        kv::clickButton(dlg, u"RzBitBtn2");
    });
}

// Chooses the customer in the single-choice customer picker, then "确定".
void chooseCustomer(QWidget* dlg, const QString& code)
{
    whenListed(dlg, [dlg, code] {
        auto* list = grid(dlg, u"DBGridEh1");
        // A position among the grid's columns, as cellText takes it. The item view counts its
        // columns differently, hence viewColumnOf below.
        const int index = list->columnOfField(QStringLiteral("CustomerID"));
        for (int r = 0; r < list->rowCount(); ++r)
            if (list->cellText(r, index).trimmed() == code) {
                const QModelIndex cell = list->model()->index(r, list->viewColumnOf(index));
                // visualRect gives a usable place only for a cell inside the viewport, so a
                // customer further down is scrolled into view before the double click that chooses
                // it.
                list->scrollTo(cell);
                QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(cell).center());
            }
        kv::clickButton(dlg, u"RzBitBtn2");
    });
}

class ChannelSearch : public ::testing::Test {};

// Every form's panel: opened at the bottom, pinned, over the BillCount window; with every box at
// "全部" it lists every document of the operator's warehouses; each box item gives its piece.
TEST_F(ChannelSearch, EachBoxOfThePanelGivesItsPiece)
{
    auto started = startSession(QStringLiteral("Q001"));
    kvtest::ClientSession& session = *started;
    // The number of days the panel looks back: the start edit must show today less BillCount, the
    // end edit today.
    const int days = column(session.server(), QStringLiteral("select BillCount from Information")).value(0).toInt();
    for (const PanelKind& kind : kKinds) {
        SCOPED_TRACE(kind.cls);
        kv::Form* form = open(session, kind.cls);
        // Hidden until btnLocate is clicked, and then pinned, which shows as autoHide being false.
        auto* panel = kv::widgetByName<kv::DockPanel>(form, u"dxDockPanel2");
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->caption(), s("检索面板"));
        EXPECT_EQ(panel->dockSide(), Qt::BottomDockWidgetArea);
        EXPECT_FALSE(panel->isVisible());
        kv::clickButton(form, u"btnLocate");
        EXPECT_TRUE(panel->isVisible());
        EXPECT_FALSE(panel->autoHide());
        EXPECT_EQ(edit(form, u"cxButtonEdit3")->text(), ShortDateText(QDate::currentDate().addDays(-days)));
        EXPECT_EQ(edit(form, u"cxButtonEdit4")->text(), ShortDateText(QDate::currentDate()));
        // Looked up with findChild because absence is a valid result: the box must exist exactly
        // for the kinds with recheck pieces, the manual number edit exactly for those that have
        // one.
        EXPECT_EQ(form->findChild<QComboBox*>(QStringLiteral("cxComboBox4")) != nullptr, !kind.recheck.empty());
        EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("cxTextEdit13")) != nullptr, kind.manualNumber);

        emptyDates(form);
        EXPECT_EQ(find(session, form), panelQuery(kind, QStringLiteral("Q001"), QString()));
        // The documents are compared with a plain query on the header table. It has no join, so a
        // document with several lines that came up more than once in the grid would fail here.
        EXPECT_EQ(gridColumn(grid(form, u"cxGrid2"), QStringLiteral("DJBH")),
                  column(session.server(),
                         QStringLiteral("select DJBH from %1 where DM1 in (select CKDM from UserListMX where ULDM = "
                                        "'Q001') order by DJRQ desc, DJBH desc")
                             .arg(s(kind.header))));

        // Only the first item of cxComboBox3 is listed, because its second one opens a box asking
        // for a count and has a test of its own.
        const struct {
            const char16_t* box;
            std::vector<const char*> pieces;
        } boxes[] = {
            {u"cxComboBox1", kind.box1},
            {u"cxComboBox2", kind.box2},
            {u"cxComboBox3", {" and (A.spare8=0 or A.spare8 is null)"}},
            {u"cxcmb10", {" and IsNull(A.Stop,'0')='0'", " and A.Stop=1"}},
            {u"cxComboBox4", kind.recheck},
        };
        for (const auto& b : boxes) {
            if (b.pieces.empty())
                continue;
            QComboBox* box = combo(form, b.box);
            // "全部" is the starting choice but not item 0, which already gives the first piece.
            // Index i of the loop therefore matches piece i directly.
            EXPECT_EQ(box->currentText(), s("全部"));
            for (int i = 0; i < int(b.pieces.size()); ++i) {
                SCOPED_TRACE(box->itemText(i).toStdString());
                box->setCurrentIndex(i);
                EXPECT_EQ(find(session, form), panelQuery(kind, QStringLiteral("Q001"), s(b.pieces.at(i))));
            }
            // Put back before the next box is tried; otherwise this box's last piece would stay in
            // the queries that follow.
            box->setCurrentText(s("全部"));
        }
        form->close();
        QApplication::processEvents();
    }
}

// The panel's find lands on the first document found and shows its lines with their standard totals,
// each find anew (the find holds the lines' signals while the list reloads).
TEST_F(ChannelSearch, TheFindShowsTheLinesAndTotalsOfTheDocumentFound)
{
    auto started = startSession(QStringLiteral("Q002"));
    kvtest::ClientSession& session = *started;
    // Ordered by the sum of DFJE, so the first and the last number are the documents with the
    // smallest and the greatest total. Totals left over from the first find would then show up in
    // the second. Documents with a zero sum are left out, as empty totals could look right for
    // them.
    const QStringList numbers =
        column(session.server(), QStringLiteral("select DJBH from RoutePeihuoAppListMX group by DJBH "
                                                "having sum(DFJE) <> 0 order by sum(DFJE), DJBH"));
    ASSERT_GE(numbers.size(), 2);
    kv::Form* form = open(session, "TRoutePeihuoAppList");
    kv::clickButton(form, u"btnLocate");
    emptyDates(form);
    for (const QString& number : {numbers.first(), numbers.last()}) {
        SCOPED_TRACE(number.toStdString());
        edit(form, u"RzEdit1")->setText(number);
        find(session, form);
        EXPECT_EQ(gridColumn(grid(form, u"cxGrid2"), QStringLiteral("DJBH")), QStringList{number});
        const QStringList lines = gridColumn(grid(form, u"cxGrid1"), QStringLiteral("DJBH"));
        EXPECT_FALSE(lines.isEmpty());
        // As a set the lines' numbers must shrink to the one document: no line of another document
        // may remain in the lines grid.
        EXPECT_EQ(QSet<QString>(lines.begin(), lines.end()), QSet<QString>{number});
        EXPECT_EQ(routesteps::shownTotals(form),
                  routesteps::documentTotals(session, QStringLiteral("RoutePeihuoAppListMX"), number));
    }
}

// The print box's "打印" asks for a count: "2" finds the documents printed at least twice; Cancel
// searches without a print condition.
TEST_F(ChannelSearch, ThePrintCountIsAskedFor)
{
    // Gives the three documents different print counts. Asked for 2, the find keeps the ones with
    // 2 and 3 and drops the one with 1, which is why exactly two rows are expected below.
    auto started = startSession(QStringLiteral("Q002"),
                                {QStringLiteral("UPDATE RoutePeihuoAppList SET Spare8 = 2 WHERE Remark = '已审核'"),
                                 QStringLiteral("UPDATE RoutePeihuoAppList SET Spare8 = 3 WHERE Remark = '已终止'"),
                                 QStringLiteral("UPDATE RoutePeihuoAppList SET Spare8 = 1 WHERE Remark = '新建'")});
    kvtest::ClientSession& session = *started;
    kv::Form* form = open(session, "TRoutePeihuoAppList");
    kv::clickButton(form, u"btnLocate");
    emptyDates(form);
    // Item 1 is the one that asks. Choosing it opens nothing yet; the box comes up during the
    // find, so the handler is set in between.
    combo(form, u"cxComboBox3")->setCurrentIndex(1);
    QString prompt;
    session.dialogs().onModal(QStringLiteral("InputQuery"), [&prompt](QWidget* box) {
        prompt = kv::widgetByName<QLabel>(box, u"Prompt")->text();
        kv::setEditText(box, u"Edit1", QStringLiteral("2"));
        kv::clickButton(box, u"btnOk");
    });
    // The typed count enters the piece as quoted text, '2', not as a bare number.
    EXPECT_EQ(find(session, form), panelQuery(kKinds[0], QStringLiteral("Q002"), QStringLiteral(" and A.spare8>='2'")));
    EXPECT_EQ(prompt, s("请输入要查询的打印次数"));
    EXPECT_EQ(session.dialogs().shown().last().caption, s("查询"));
    QStringList printed = gridColumn(grid(form, u"cxGrid2"), QStringLiteral("DJBH"));
    EXPECT_EQ(printed, column(session.server(), QStringLiteral("select DJBH from RoutePeihuoAppList where Spare8 >= 2 "
                                                               "order by DJRQ desc, DJBH desc")));
    EXPECT_EQ(printed.size(), 2);

    // The box still stands on item 1, so the next find asks again. Cancelling the question drops
    // the print condition but still sends the query.
    session.dialogs().onModal(QStringLiteral("InputQuery"), [](QWidget* box) { kv::clickButton(box, u"btnCancel"); });
    EXPECT_EQ(find(session, form), panelQuery(kKinds[0], QStringLiteral("Q002"), QString()));
}

// Typed texts go in quoted (the manual number inside "%"); an end date before the start is
// swapped into the edits first; the reset empties the panel but the number and unpins it.
TEST_F(ChannelSearch, TypedTextsDatesAndTheReset)
{
    auto started = startSession(QStringLiteral("Q002"));
    kvtest::ClientSession& session = *started;
    kv::Form* form = open(session, "TRouteRetList");
    kv::clickButton(form, u"btnLocate");
    const QString early = ShortDateText(QDate::currentDate().addDays(-30));
    const QString late = ShortDateText(QDate::currentDate());
    // Start and end are typed the wrong way round, today first and the day 30 days back second.
    edit(form, u"cxButtonEdit3")->setText(late);
    edit(form, u"cxButtonEdit4")->setText(early);
    // The spaces around the number are trimmed for the query and the quote is doubled so that it
    // stays inside the SQL literal: " QR'1 " becomes 'QR''1'.
    edit(form, u"RzEdit1")->setText(QStringLiteral(" QR'1 "));
    edit(form, u"cxTextEdit9")->setText(QStringLiteral("G'2"));
    edit(form, u"cxTextEdit13")->setText(QStringLiteral("M'3"));
    // The pieces follow a fixed order: number, dates, DJGL, Spare3. In "%M''3%" no digit follows a
    // percent sign, so arg fills just %1 and %2.
    EXPECT_EQ(find(session, form),
              panelQuery(kKinds[5], QStringLiteral("Q002"),
                         QStringLiteral(" and A.djbh='QR''1' and A.djrq>='%1'  and A.djrq<='%2'  and A.DJGL='G''2' and "
                                        "A.Spare3 like '%M''3%'")
                             .arg(early, late)));
    // The swap is visible to the user: the edits themselves now hold the dates in the right order.
    EXPECT_EQ(edit(form, u"cxButtonEdit3")->text(), early);
    EXPECT_EQ(edit(form, u"cxButtonEdit4")->text(), late);
    EXPECT_EQ(grid(form, u"cxGrid2")->rowCount(), 0);

    // Moves two boxes off "全部" first, so that the reset has something to put back.
    combo(form, u"cxComboBox1")->setCurrentIndex(1);
    combo(form, u"cxcmb10")->setCurrentIndex(0);
    auto* panel = kv::widgetByName<kv::DockPanel>(form, u"dxDockPanel2");
    kv::clickButton(form, u"RzBitBtn2");
    // The number is kept exactly as typed, with its spaces and quote; trimming happens for the
    // query and not in the edit.
    EXPECT_EQ(edit(form, u"RzEdit1")->text(), QStringLiteral(" QR'1 "));
    for (const char16_t* name : {u"cxButtonEdit3", u"cxButtonEdit4", u"cxTextEdit9", u"cxTextEdit13"})
        EXPECT_TRUE(edit(form, name)->text().isEmpty());
    for (const char16_t* name : {u"cxComboBox1", u"cxComboBox2", u"cxComboBox3", u"cxcmb10"})
        EXPECT_EQ(combo(form, name)->currentText(), s("全部"));
    EXPECT_TRUE(panel->autoHide());
}

// A typed date the workstation reads (one-digit parts, "/") enters the query as "yyyy-mm-dd"; a text
// that is no date fails the find with the connection error box and sends nothing.
TEST_F(ChannelSearch, TypedDatesAreReadOrFailTheFind)
{
    auto started = startSession(QStringLiteral("Q002"));
    kvtest::ClientSession& session = *started;
    kv::Form* form = open(session, "TRouteRetList");
    kv::clickButton(form, u"btnLocate");
    const struct {
        const char* start;
        const char* end;
        // Also selects the branch below: a case with pieces must send the query, one without must
        // fail with the text in error.
        const char* pieces; // empty: the find fails
        const char* error;
    } cases[] = {
        {"2026-3-5", "2026/3/9", " and A.djrq>='2026-03-05'  and A.djrq<='2026-03-09' ", ""},
        {"", "2026.12.1", " and A.djrq<='2026-12-01' ", ""},
        {"abc", "", "", "'abc' is not a valid date"},
        {"2026-03-01", "2026-13-40", "", "'2026-13-40' is not a valid date"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start + std::string(" ") + c.end);
        // The text is typed key by key and not set, so it passes through the edit's own handling
        // of input as a user's would. An empty text just leaves the edit cleared.
        for (const auto& [name, text] : {std::pair{u"cxButtonEdit3", c.start}, std::pair{u"cxButtonEdit4", c.end}}) {
            edit(form, name)->clear();
            QTest::keyClicks(edit(form, name), s(text));
        }
        const QString head = QStringLiteral(" select DISTINCT A.*");
        // The state before the click, to show that a failing find neither sends a query nor
        // touches the list.
        const int sent = sentCount(session.server(), head);
        const int rows = grid(form, u"cxGrid2")->rowCount();
        if (*c.pieces != 0) {
            EXPECT_EQ(find(session, form), panelQuery(kKinds[5], QStringLiteral("Q002"), s(c.pieces)));
            continue;
        }
        // The box's text is a fixed heading followed by the reason. In the last case the start
        // date is fine and only the end is not, as there is no month 13; the whole find still
        // fails.
        session.dialogs().answer(kv::mrOk, s("远程数据连接错误！") + s(c.error));
        kv::clickButton(form, u"RzBitBtn1");
        EXPECT_EQ(session.dialogs().shown().last().messageKind, kv::MessageKind::Error);
        EXPECT_EQ(sentCount(session.server(), head), sent);
        EXPECT_EQ(grid(form, u"cxGrid2")->rowCount(), rows);
        // The find button must be usable again after the error, so that the date can be corrected
        // and the find repeated.
        EXPECT_TRUE(kv::widgetByName<QToolButton>(form, u"RzBitBtn1")->isEnabled());
    }
}

// The warehouse and shop pickers keep their conditions, applied only while their edits show text.
TEST_F(ChannelSearch, ThePickersConditionsApplyWhileTheirEditsShowText)
{
    // The pickers offer every warehouse and customer to an operator of the whole scope.
    auto started = startSession(QStringLiteral("Q002"),
                                {QStringLiteral("UPDATE UserList SET scope = '1', URLB = '1' WHERE ULDM = 'Q002'")});
    kvtest::ClientSession& session = *started;
    kv::Form* form = open(session, "TRoutePeihuoAppList");
    kv::clickButton(form, u"btnLocate");
    emptyDates(form);
    // Registered before the picker's button is clicked, because the click does not return until
    // the dialog is closed.
    session.dialogs().onModal(QStringLiteral("TStorageSel"),
                              [](QWidget* dlg) { tickWarehouse(dlg, QStringLiteral("CK01")); });
    kv::widgetByName<kv::ButtonEdit>(form, u"cxButtonEdit6")->button()->click();
    EXPECT_FALSE(edit(form, u"cxButtonEdit6")->text().isEmpty());
    const QString warehouse = find(session, form);
    // Only the field and the code are checked, not the exact form of the condition; the rows below
    // show that it selects the documents with DM2 = 'CK01'.
    EXPECT_TRUE(warehouse.contains(QStringLiteral(" and  DM2 "))) << warehouse.toStdString();
    EXPECT_TRUE(warehouse.contains(QStringLiteral("CK01"))) << warehouse.toStdString();
    EXPECT_EQ(gridColumn(grid(form, u"cxGrid2"), QStringLiteral("DJBH")),
              column(session.server(), QStringLiteral("select DJBH from RoutePeihuoAppList where DM2 = 'CK01' order by "
                                                      "DJRQ desc, DJBH desc")));

    session.dialogs().onModal(QStringLiteral("TCustomerSel"),
                              [](QWidget* dlg) { chooseCustomer(dlg, QStringLiteral("S01")); });
    kv::widgetByName<kv::ButtonEdit>(form, u"cxButtonEdit8")->button()->click();
    // The edit shows the code with its quotes, in the same form in which it stands in the query.
    EXPECT_EQ(edit(form, u"cxButtonEdit8")->text(), QStringLiteral("'S01'"));
    // Only the end of the query is compared, since the warehouse condition chosen before is still
    // in front of it.
    EXPECT_TRUE(find(session, form).endsWith(QStringLiteral(" and DM3='S01' order by A.DJRQ DESC,A.DJBH DESC")));

    // The reset empties the pickers' edits, and with them both conditions must leave the query,
    // which falls back to the bare one.
    kv::clickButton(form, u"RzBitBtn2");
    emptyDates(form);
    EXPECT_EQ(find(session, form), panelQuery(kKinds[0], QStringLiteral("Q002"), QString()));
}

// The search dialog of the request: a number alone finds the document whatever the dates; the last
// filled number decides; the chosen documents go into the form's list; nothing chosen says so.
TEST_F(ChannelSearch, TheDialogFindsAndLoadsTheChosenDocuments)
{
    auto started = startSession(QStringLiteral("Q002"));
    kvtest::ClientSession& session = *started;
    kv::Form* form = open(session, "TRoutePeihuoAppList");
    kv::Form* search = openSearch(session, form);
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->windowTitle(), s("单据查找"));
    EXPECT_TRUE(search->isMaximized());
    // Which panels and edits the dialog offers depends on the form it was opened from: here Panel2
    // without Panel4 and RzEdit3 disabled. The next test checks the set for TRouteRetList.
    EXPECT_TRUE(kv::widgetByName<QWidget>(search, u"Panel2")->isVisibleTo(search));
    EXPECT_FALSE(kv::widgetByName<QWidget>(search, u"Panel4")->isVisibleTo(search));
    EXPECT_FALSE(edit(search, u"RzEdit3")->isEnabled());
    // The start shared by the dialog's queries for this operator. Unlike the panel's query it has
    // no join and no DISTINCT, and it is compared as exact text as well.
    const QString base = QStringLiteral(" select * from RoutePeihuoAppList WHERE ( EXISTS(SELECT CKDM FROM UserListMX "
                                        "WHERE ULDM ='Q002' AND CKDM=DM1) OR NOT EXISTS(SELECT CKDM FROM UserListMX  "
                                        "WHERE ULDM ='Q002' ))");

    const QString old =
        column(session.server(), QStringLiteral("select DJBH from RoutePeihuoAppList where Remark = '期外'")).value(0);
    ASSERT_FALSE(old.isEmpty());
    // Two days in 2001 that do not fit the document looked for. It is found only if the number
    // switches the date condition off, and the expected query indeed has no djrq condition.
    kv::widgetByName<QDateEdit>(search, u"DateTimePicker1")->setDate(QDate(2001, 1, 1));
    kv::widgetByName<QDateEdit>(search, u"DateTimePicker2")->setDate(QDate(2001, 1, 2));
    edit(search, u"RzEdit1")->setText(old);
    kv::clickButton(search, u"RzBitBtn1");
    kv::DataGrid* found = grid(search, u"DBGridEh1");
    EXPECT_EQ(gridColumn(found, QStringLiteral("DJBH")), QStringList{old});
    EXPECT_EQ(lastSent(session.server(), QStringLiteral(" select * from RoutePeihuoAppList")),
              base + QStringLiteral("  and djbh='%1' order by djrq desc,DJBH desc").arg(old));

    // RzEdit1 still holds the number of the previous search. The query must carry the DJGL
    // condition alone, as the later filled edit wins.
    edit(search, u"RzEdit2")->setText(QStringLiteral("NO'NE"));
    kv::clickButton(search, u"RzBitBtn1");
    EXPECT_EQ(lastSent(session.server(), QStringLiteral(" select * from RoutePeihuoAppList")),
              base + QStringLiteral("  and DJGL='NO''NE' order by djrq desc,DJBH desc"));
    EXPECT_EQ(found->rowCount(), 0);
    // The list is empty after the search above, so the action has nothing to load and has to say
    // so.
    session.dialogs().answer(kv::mrOk, s("请选择需要检索的记录！"));
    search->findChild<QAction*>(QStringLiteral("N2"))->trigger();
    EXPECT_EQ(session.dialogs().lastText(), s("请选择需要检索的记录！"));

    // The default month, newest first; two chosen go into the request's list.
    search->show();
    // Opened again from the same form, the dialog is reused and not built anew, so the pointers to
    // its widgets, such as found, stay good.
    kv::Form* again = openSearch(session, form);
    EXPECT_EQ(again, search);
    // Both numbers have to go, since a filled one would make the dialog ignore the dates set next.
    edit(search, u"RzEdit1")->clear();
    edit(search, u"RzEdit2")->clear();
    kv::widgetByName<QDateEdit>(search, u"DateTimePicker1")->setDate(QDate::currentDate().addMonths(-1));
    kv::widgetByName<QDateEdit>(search, u"DateTimePicker2")->setDate(QDate::currentDate());
    kv::clickButton(search, u"RzBitBtn1");
    const QStringList month = gridColumn(found, QStringLiteral("DJBH"));
    EXPECT_EQ(month, column(session.server(), QStringLiteral("select DJBH from RoutePeihuoAppList where DJRQ >= '%1' "
                                                             "and DJRQ <= '%2' order by DJRQ desc, DJBH desc")
                                                  .arg(ShortDateText(QDate::currentDate().addMonths(-1)),
                                                       ShortDateText(QDate::currentDate()))));
    // Rows 0 and 2 are chosen below, with row 1 left out between them, so three documents are the
    // least that will do.
    ASSERT_GE(month.size(), 3);
    selectRows(found, {0, 2});
    session.dialogs().answer(kv::mrOk, s("请选择需要检索的记录！"));
    // Drops the selection made just before: rows that were once selected must not count as chosen
    // when the action runs.
    found->clearRowSelection();
    search->findChild<QAction*>(QStringLiteral("N1"))->trigger();
    EXPECT_EQ(session.dialogs().lastText(), s("请选择需要检索的记录！"));
    selectRows(found, {0, 2});
    const QString linesStatement = QStringLiteral("select DJBH,MXBH");
    // Two documents enter the list, yet the statement for the lines may be sent only once more:
    // the lines must not be loaded again for each row as the list fills.
    const int linesBefore = sentCount(session.server(), linesStatement);
    search->findChild<QAction*>(QStringLiteral("N1"))->trigger();
    EXPECT_EQ(sentCount(session.server(), linesStatement), linesBefore + 1) << "the lines are loaded once";
    // The numbers stand in the order of the rows in the dialog, newest document first, while the
    // result is ordered by DJBH.
    EXPECT_EQ(lastSent(session.server(), QStringLiteral(" select * from RoutePeihuoAppList")),
              base + QStringLiteral(" and  djbh in ('%1','%2') Order by DJBH").arg(month.at(0), month.at(2)));
    // The form lists by number and the dialog by date, so the two numbers are sorted before they
    // are compared.
    QStringList chosen = {month.at(0), month.at(2)};
    chosen.sort();
    EXPECT_EQ(gridColumn(grid(form, u"cxGrid2"), QStringLiteral("DJBH")), chosen);
    // The form lands on the first document of the new list, and the lines data set must already
    // hold that document's lines.
    EXPECT_EQ(dataSet(form, "CDS_delta")->fieldByName(u"DJBH").asString().trimmed(), chosen.first());
    EXPECT_TRUE(search->isMinimized());
}

// One dialog at a time: opened from another form it closes and opens anew for that kind; closing a
// form it does not serve leaves it; closing the form it serves closes it.
TEST_F(ChannelSearch, TheDialogServesOneFormAtATime)
{
    auto started = startSession(QStringLiteral("Q002"));
    kvtest::ClientSession& session = *started;
    kv::Form* request = open(session, "TRoutePeihuoAppList");
    kv::Form* first = openSearch(session, request);
    ASSERT_NE(first, nullptr);
    // Becomes null when the dialog is destroyed. It tells a dialog that was replaced from one that
    // was merely hidden, which the plain pointer could not do.
    QPointer<kv::Form> firstAlive(first);
    kv::Form* returns = open(session, "TRouteRetList");
    kv::Form* second = openSearch(session, returns);
    EXPECT_TRUE(firstAlive.isNull());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(searchDialogs(session), 1);
    EXPECT_TRUE(kv::widgetByName<QWidget>(second, u"Panel5")->isVisibleTo(second));
    EXPECT_FALSE(kv::widgetByName<QWidget>(second, u"Panel3")->isVisibleTo(second));
    EXPECT_TRUE(edit(second, u"cxTextEdit13")->isVisibleTo(second));
    EXPECT_TRUE(edit(second, u"RzEdit4")->isEnabled());

    // The dialog now belongs to the returns form, so closing the request form must leave it open;
    // closing the returns form then takes it along.
    request->close();
    EXPECT_EQ(searchDialogs(session), 1);
    returns->close();
    EXPECT_EQ(searchDialogs(session), 0);
}

// Writes the workbook that the import test reads, laid out like the template: headings in row 0,
// then one row for each entry.
class ImportedSheet {
public:
    struct Row {
        const char* product;
        const char* colour;
        std::vector<int> quantities; // by size position from 1; 0 leaves the cell empty
    };
    // Answers with the path of lines.xls in the folder. At most four quantities fit in a row:
    // position p goes to column 5 + p, counted from 0, and a fifth would land in column 9, the
    // total quantity.
    static QString write(const QString& folder, const std::vector<Row>& rows)
    {
        const QString path = QDir(folder).filePath(QStringLiteral("lines.xls"));
        kv::excel::saveXlsWorkbook(path, QStringLiteral("Sheet1"), [&rows](kv::excel::BiffWriter& w) {
            const QStringList heads = {s("仓库名称"),       s("大类名称"),       s("商品代码"),
                                       s("颜色"),           s("单价"),           QStringLiteral("1"),
                                       QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                                       s("合计数量"),       s("标准金额")};
            for (int c = 0; c < heads.size(); ++c)
                w.writeLabelAt(0, c, heads.at(c));
            int r = 1;
            for (const Row& row : rows) {
                // Only the product and the colour are filled in; the warehouse, category and price
                // columns stay empty, so the import has to manage without them.
                w.writeLabelAt(r, 2, s(row.product));
                w.writeLabelAt(r, 3, s(row.colour));
                for (int p = 0; p < int(row.quantities.size()); ++p)
                    if (row.quantities.at(p) != 0)
                        w.writeNumberAt(r, 5 + p, row.quantities.at(p));
                // Totals that do not match the quantities, on purpose of the check: the lines
                // expected from the import follow the size columns, not the 99 and 9999 written
                // here.
                w.writeNumberAt(r, 9, 99);
                w.writeNumberAt(r, 10, 9999);
                ++r;
            }
        });
        return path;
    }
};

// The template holds the size columns up to the highest size position; the import refuses a
// document not edited, one with lines and one without a number; two products into an empty
// document give 1001-1003 and 2001, the same variant twice adds up, a quoted code is sent doubled
// and a quantity under a size the product lacks is named in one warning after the import.
TEST_F(ChannelSearch, TheTemplateAndTheImportOfLines)
{
    // Removes the lines of the document marked "新建", because the import accepts only a document
    // without lines.
    auto started = startSession(QStringLiteral("Q002"),
                                {QStringLiteral("DELETE FROM RoutePeihuoAppListMX WHERE DJBH IN (SELECT DJBH FROM "
                                                "RoutePeihuoAppList WHERE Remark = '新建')")});
    kvtest::ClientSession& session = *started;
    kv::Form* form = open(session, "TRoutePeihuoAppList");

    QList<kv::excel::Worksheet> handed;
    // The hook catches the finished template in place of a hand-over to Excel. It refers to the
    // local list, so the former hook is put back right after the action.
    const auto oldHook = kv::excel::ExcelApplication::setHandOverHook(
        [&handed](kv::excel::ExcelApplication& app) { handed.append(app.workbook(1).worksheet(1)); });
    form->findChild<QAction*>(QStringLiteral("Excel1"))->trigger();
    kv::excel::ExcelApplication::setHandOverHook(oldHook);
    ASSERT_EQ(handed.size(), 1);
    // The worksheet counts cells from 1. Size columns start at 6, so with 4 positions they fill 6
    // to 9 and the totals follow at 10 and 11; these are columns 9 and 10 of the writer, which
    // counts from 0.
    const int positions = column(session.server(), QStringLiteral("select max(GGWZ2) from Guige2")).value(0).toInt();
    EXPECT_EQ(handed.at(0).text(1, 3), s("商品代码"));
    EXPECT_EQ(handed.at(0).text(1, 6), s("尺码"));
    EXPECT_EQ(handed.at(0).text(1, 6 + positions), s("合计数量"));
    EXPECT_EQ(handed.at(0).text(1, 7 + positions), s("标准金额"));

    QAction* import = form->findChild<QAction*>(QStringLiteral("Excel2"));
    kv::DataSet* main = dataSet(form, "CDS_main");
    kv::DataSet* lines = dataSet(form, "CDS_delta");
    // The answer is queued before the action, as the message box blocks until it is closed; the
    // text is then read back to show that this very refusal came.
    const auto refused = [&](const char* text) {
        session.dialogs().answer(kv::mrOk, s(text));
        import->trigger();
        EXPECT_EQ(session.dialogs().lastText(), s(text));
    };
    ASSERT_TRUE(main->locate(QStringLiteral("Remark"), s("已审核")));
    refused("当前单据不在可编辑状况下，不可用");
    // The same document now passes the check on editing and is stopped by the next one, because it
    // has lines. The cancel afterwards ends the edit, so that the cursor can move on.
    main->edit();
    refused("当前单据明细存在数据，不能进行数据的加载");
    main->cancel();
    ASSERT_TRUE(main->locate(QStringLiteral("Remark"), s("新建")));
    const QString number = main->fieldByName(u"DJBH").asString().trimmed();
    main->edit();
    // Emptied only to bring up the third refusal. The number is put back and the document stays in
    // edit, which is the state the real import needs.
    main->fieldByName(u"DJBH").setString(QString());
    refused("当前单据的单据编号不存在，不能进行数据的加载");
    main->fieldByName(u"DJBH").setString(number);
    EXPECT_TRUE(lines->isEmpty());

    // A26001 comes twice in the same colour: 1, 2, 3 and then 5 at position 2, so size M ends at 2
    // + 5 = 7. C26001 has its quantity at position 4, a size it lacks, and the last code has a
    // quote in it.
    const QString path = ImportedSheet::write(session.server().folder(), {{"A26001", "01", {1, 2, 3}},
                                                                          {"A26002", "01", {4}},
                                                                          {"A26001", "01", {0, 5}},
                                                                          {"C26001", "02", {0, 0, 0, 6}},
                                                                          {"X'9", "01", {7}}});
    session.dialogs().answerFile(path);
    // The first button has to come before the second in the import dialog. The file chosen through
    // answerFile is queued ahead of it.
    session.dialogs().onModal(QStringLiteral("TExcelDataImport"), [](QWidget* dlg) {
        kv::clickButton(dlg, u"RzBitBtn1");
        kv::clickButton(dlg, u"RzBitBtn2");
    });
    session.dialogs().answer(kv::mrOk, QStringLiteral("C26001"));
    const int boxesBefore = int(session.dialogs().texts().size());
    import->trigger();
    QStringList rows;
    for (lines->first(); !lines->eof(); lines->next())
        rows << QStringLiteral("%1 %2 %3 %4 %5")
                    .arg(lines->fieldByName(u"SPXH").asString(), lines->fieldByName(u"ProductID").asString().trimmed(),
                         lines->fieldByName(u"SpProperty1").asString(), lines->fieldByName(u"SpProperty2").asString(),
                         lines->fieldByName(u"SL").asString());
    // The merged quantity keeps its place in the first product's block, and neither C26001 nor X'9
    // leaves a line behind.
    EXPECT_EQ(rows, (QStringList{QStringLiteral("1001 A26001 01 S 1"), QStringLiteral("1002 A26001 01 M 7"),
                                 QStringLiteral("1003 A26001 01 L 3"), QStringLiteral("2001 A26002 01 S 4")}));
    ASSERT_EQ(session.dialogs().texts().size(), boxesBefore + 1) << "one warning";
    // The warning names product, colour and size position, not the quantity, which was 6.
    EXPECT_TRUE(session.dialogs().lastText().contains(QStringLiteral("C26001 02 4")));
    // X'9 stands in the last row, so its lookup is the last product query sent.
    EXPECT_TRUE(
        kvtest::lastSentText(session.server(), QStringLiteral("GetDataFromSrvRdt"), QStringLiteral("SELECT s.SPDM"))
            .contains(QStringLiteral("WHERE s.SPDM='X''9'")));
    // The loop above left the data set at its end, so it goes back to a line before reading
    // fields. The amount must be price times quantity.
    lines->first();
    EXPECT_DOUBLE_EQ(lines->fieldByName(u"JE").asFloat(),
                     lines->fieldByName(u"DJ").asFloat() * lines->fieldByName(u"SL").asFloat());
    EXPECT_TRUE(main->isEditing()) << "not saved";
}

} // namespace
