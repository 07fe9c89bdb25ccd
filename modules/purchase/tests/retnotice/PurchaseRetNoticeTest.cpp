/*
 * Tests the purchase return notice window and the OrderExecute dialog that makes notices from a
 * return application, by pressing their real controls against a test server. The fixture signs an
 * operator in, opens the windows and runs the execute step, and the small helpers above it turn
 * data sets and recorded server calls into comparable text. A typical test executes an
 * application, picks lines in the dialog, confirms, and then compares the notice window with what
 * plain SQL reads from the same server. Message boxes are modal, so their answers have to be
 * registered before the click that raises them. The session is the shared state: windows and the
 * server are reached through it, so it must exist before a helper that uses them is called.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/PendingEditsUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Form.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/shell/kvMain.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/DatabaseFile.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"

namespace {

using namespace kvtest::FormSteps;

// The Chinese captions and messages are plain char literals in UTF-8, so they are decoded here
// before they are compared with widget texts or used as scripted answers.
QString s(const char* text) { return QString::fromUtf8(text); }

// The demo's checked application with open lines and return notices in each state.
const QString kApp = QStringLiteral("CAG019601");

QString today() { return QDate::currentDate().toString(Qt::ISODate); }

// Reads the row the set stands on, so a test that wants a certain document calls moveTo() first.
// Trimming keeps padding blanks out of the comparisons.
QString field(QObject* form, const char* set, const char16_t* name)
{
    return dataSet(form, set)->fieldByName(name).asString().trimmed();
}

// The rows of a data set in its order, the fields joined by "|" (numbers as whole numbers, unless
// they carry decimals).
QStringList rowsOf(kv::DataSet* set, const QString& fields)
{
    QStringList rows;
    // A null or closed set gives the same empty list as an open set without rows. A test that has
    // to tell these apart checks isActive() itself, as the one on the candidate sets' layout does.
    if (!set || !set->isActive())
        return rows;
    for (int r = 0; r < set->recordCount(); ++r) {
        QStringList cells;
        for (const QString& f : fields.split(u'|')) {
            const QVariant v = set->valueAt(r, set->fieldByName(f).index());
            // QString::number() prints a double with up to six significant digits and without
            // trailing zeros, so 6.0 becomes "6" and 2.5 stays "2.5". This lets quantities match
            // the integers that openLines() casts in SQL. Larger values with more than six digits
            // would come out rounded or in exponent form.
            cells << (v.typeId() == QMetaType::Double ? QString::number(v.toDouble()) : v.toString().trimmed());
        }
        rows << cells.join(u'|');
    }
    return rows;
}

QString lastCall(const kvtest::TestServer& server, const char* method)
{
    const QStringList calls = kvtest::joinedCalls(server, QString::fromLatin1(method));
    // An empty string when the method was not called at all, so the comparison in the test fails
    // with a readable difference instead of last() being used on an empty list.
    return calls.isEmpty() ? QString() : calls.last();
}

// The recomputation the notice form sends for an application.
QString recomputation(const QString& app)
{
    // These are the call's arguments joined by "|", compared as one text, so the blanks count too.
    // The single arg() fills both places of %1: the filter on the notices by OrderID and the one
    // on the application's own lines. The condition Stop<>1 is what keeps a stopped notice out of
    // the recomputed quantities.
    return QStringLiteral("vw_PurchaseRetNotList|PurchaseRetNotListmx/PurchaseRetNotList|PurchaseRetAppListMX/"
                          "PurchaseRetAppList|OrderID='%1' and Stop<>1| | and PurchaseRetAppListMX.djbh='%1' ||1")
        .arg(app);
}

// Both the name and the visibility count: a dialog that was closed but still exists as an object
// is not reported as open.
QList<kv::Form*> openDialogs()
{
    QList<kv::Form*> open;
    for (kv::Form* form : kv::Form::forms())
        if (form->objectName() == u"OrderExecute" && form->isVisible())
            open << form;
    return open;
}

// A second checked application with one open line and a notice made from it by hand (live,
// unsaved lines of its own), for the stop and delete cases.
QStringList stopFixture()
{
    // The application CAG019699 has SL1 equal to SL, 4 of 4, which matches the 4 pieces of its
    // notice CNG019699. CNG019698 is a notice of one piece with a null OrderID, so it belongs to
    // no application until a test links it. The amounts fit the prices: 90 * 0.9 = 81, 4 * 81 =
    // 324 and 4 * 90 = 360. The dates are taken from the current day so that the rows fall into
    // the period the list forms read.
    return {
        QStringLiteral("INSERT INTO PurchaseRetAppList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, SL, ZDR, ZDRQ, Checked, "
                       "Executed, Stop, NoticeEnd, Remark) VALUES ('CAG019699', strftime('%Y-%m-%d 00:00:00', 'now', "
                       "'localtime'), '01', 'G01', 'CK01', 'InPrice1', 4, '采购专员', strftime('%Y-%m-%d 00:00:00', "
                       "'now', 'localtime'), '1', '0', '0', '0', '终止用')"),
        QStringLiteral("INSERT INTO PurchaseRetAppListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, "
                       "SL1, DJ, ZK, JE, BZJ, BZJE) VALUES ('CAG019699', 1, 1001, 'K26050', '02', 'M', 4, 4, 81, 0.9, "
                       "324, 90, 360)"),
        QStringLiteral("INSERT INTO PurchaseRetNotList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, SL, ZDR, ZDRQ, Checked, "
                       "Executed, Stop, NoticeEnd, OrderID, Remark) VALUES ('CNG019699', strftime('%Y-%m-%d "
                       "00:00:00', 'now', 'localtime'), '01', 'G01', 'CK01', 'InPrice1', 4, '采购专员', "
                       "strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '0', '0', '0', '0', 'CAG019699', '待终止')"),
        QStringLiteral("INSERT INTO PurchaseRetNotListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, "
                       "DJ, ZK, JE, BZJ, BZJE) VALUES ('CNG019699', 1, 1001, 'K26050', '02', 'M', 4, 81, 0.9, 324, "
                       "90, 360)"),
        QStringLiteral("INSERT INTO PurchaseRetNotList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, SL, ZDR, ZDRQ, Checked, "
                       "Executed, Stop, NoticeEnd, OrderID, Remark) VALUES ('CNG019698', strftime('%Y-%m-%d "
                       "00:00:00', 'now', 'localtime'), '01', 'G01', 'CK01', 'InPrice1', 1, '采购专员', "
                       "strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '0', '0', '0', '0', NULL, '手工')"),
        QStringLiteral("INSERT INTO PurchaseRetNotListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, "
                       "DJ, ZK, JE, BZJ, BZJE) VALUES ('CNG019698', 1, 1001, 'K26050', '02', 'S', 1, 81, 0.9, 81, "
                       "90, 90)"),
    };
}

// Googletest builds a new object of this class for each test, so no session or window is carried
// from one test to the next. A test calls start() before the other helpers; the menu test is the
// exception and builds its sessions itself.
class RetNotice : public ::testing::Test {
protected:
    // The purchase return operator P003 (managing CK01) with every item of the two forms.
    // Fixture rows go in before the demo company; changes of demo rows run once the server is up.
    void start(const QStringList& fixture = {}, const QStringList& changes = {})
    {
        kvtest::ClientSessionOptions options = adminSession(fixture);
        options.operatorCode = QStringLiteral("P003");
        options.password = QStringLiteral("1234");
        session = std::make_unique<kvtest::ClientSession>(options);
        // The changes run before a window is opened, so the first read of a form already sees
        // them. The connection is closed at the end of this block.
        if (!changes.isEmpty()) {
            auto connection = session->server().connect();
            for (const QString& sql : changes)
                kvtest::query(*connection, sql);
        }
        // The forms are later opened by class name, and their classes come from this module, so it
        // has to be loaded before application() or noticeForm() is called.
        session->loadModule(QStringLiteral("PurchaseModule"));
    }

    kv::Form* application()
    {
        // The window is opened on the first call and kept, so repeated executes in one test work
        // on the same window and the same row position. That is why execute() moves to its number
        // each time.
        if (!app)
            app = session->openForm(QStringLiteral("TPurchaseRetAppList"));
        return app;
    }

    kv::Form* noticeForm()
    {
        // The dialog may have opened this window already, so it is looked up among the MDI
        // children on each call and not remembered. A new window is opened just when none is
        // there, which lets a test use this both to open the form and to fetch the one 确定 left
        // behind.
        for (kv::Form* child : session->mdiChildren())
            if (child->objectName() == u"PurchaseRetNotList")
                return child;
        return session->openForm(QStringLiteral("TPurchaseRetNotList"));
    }

    static void moveTo(kv::Form* form, const QString& number)
    {
        // ASSERT_TRUE needs a function returning void, and it leaves this helper but not the
        // calling test. The failure text therefore carries the number that was not found, as later
        // checks of the test will then run on the wrong row.
        ASSERT_TRUE(dataSet(form, "CDS_main")->locate(QStringLiteral("DJBH"), number)) << number.toStdString();
        // Lets work queued by the change of row run before the caller looks at buttons and fields
        // that depend on it.
        QCoreApplication::processEvents();
    }

    // Executes the application of that number from its form; the dialog it opened.
    kv::Form* execute(const QString& number)
    {
        kv::Form* form = application();
        moveTo(form, number);
        auto* button = kv::widgetByName<QToolButton>(form, u"Execute");
        // A disabled button ignores click(), so this check tells an application that may not be
        // executed from a dialog that failed to open.
        EXPECT_TRUE(button->isEnabled());
        button->click();
        QCoreApplication::processEvents();
        const QList<kv::Form*> open = openDialogs();
        // Exactly one dialog has to be visible even when an earlier one was still open before the
        // click, so this also checks that a new execute replaces the old dialog.
        EXPECT_EQ(open.size(), 1);
        // value(0) gives a null pointer when no dialog is open, so callers assert on the result
        // before they use it.
        return open.value(0);
    }

    static void doubleClickRow(kv::Form* dialog, int row)
    {
        // The click is sent to the viewport, since that is the widget of an item view that
        // receives mouse events, and visualRect() answers in its coordinates. Column 1 merely
        // supplies a cell to hit. The row has to be within the visible part of the grid, as
        // nothing scrolls to it here.
        auto* grid = kv::widgetByName<kv::DataGrid>(dialog, u"DBGridEh1");
        const QModelIndex index = grid->model()->index(row, 1);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
    }

    static void choose(kv::Form* dialog, const char* method) { kv::setEditText(dialog, u"cxComboBox1", s(method)); }

    // The application's open lines on the database, as the dialog lists them.
    QStringList openLines(const QString& number)
    {
        // The expected open lines, calculated apart from the dialog: a line of 10 with 4 noticed
        // gives 6, a null SL1 counts as nothing noticed, and a fully noticed line drops out. The
        // order by SPXH matters because the lists are compared position by position. column()
        // joins the fields with ":", which is turned into the "|" of rowsOf(); a ":" inside a
        // value would be turned as well.
        return column(session->server(),
                      QStringLiteral("select ProductID, SpProperty1, SpProperty2, cast(SL - coalesce(SL1, 0) as int) "
                                     "from PurchaseRetAppListMX where DJBH = '%1' and coalesce(SL, 0) > coalesce(SL1, "
                                     "0) order by SPXH")
                          .arg(number))
            .replaceInStrings(QStringLiteral(":"), QStringLiteral("|"));
    }

    // The first row of the answer, its fields joined by ":", as in "0:0" for two flags. An answer
    // without rows gives an empty string.
    QString db(const QString& sql) { return column(session->server(), sql).value(0); }

    // Answers the confirmation and presses the form's button.
    // Answers the confirmation (and the message that follows, when named) and presses the button.
    void pressConfirmed(kv::Form* form, const char16_t* button, const char* question, const char* then = nullptr)
    {
        // The answers are registered in the order in which the boxes appear, first the question
        // and then the message, and before the click, because the click does not return until the
        // boxes are closed.
        session->dialogs().answer(kv::mrYes, s(question));
        if (then)
            session->dialogs().answer(kv::mrOk, s(then));
        kv::clickButton(form, button);
    }

    std::unique_ptr<kvtest::ClientSession> session;
    // Set by application() and not owned here. It points at a window of the current session, so it
    // must not be used once that session has been reset.
    kv::Form* app = nullptr;
};

// The notice from the demo menu, as each return operator meets it first: the period's notices of
// the operator's warehouses (all for one managing none) and the menu item ID.
TEST_F(RetNotice, OpensFromTheMenuWithTheOperatorsNotices)
{
    for (const char* user : {"P003", "P004"}) {
        SCOPED_TRACE(user);
        kvtest::ClientSessionOptions options = adminSession();
        options.operatorCode = s(user);
        options.password = QStringLiteral("1234");
        session = std::make_unique<kvtest::ClientSession>(options);
        // This test does not call start(), so the module is not loaded in advance. The link puts
        // the library where the program looks for it, and choosing the menu item has to do the
        // loading.
        QFile::link(QDir(kvtest::TestServer::binFolder()).filePath(QStringLiteral("PurchaseModule.so")),
                    kv::programFile(u"PurchaseModule.so"));
        QAction* item = nullptr;
        for (QAction* a : session->mainForm().menuItems())
            if (a->text() == s("采购退货通知单"))
                item = a;
        ASSERT_NE(item, nullptr);
        item->trigger();
        kv::Form* form = nullptr;
        for (kv::Form* child : session->mdiChildren())
            if (child->objectName() == u"PurchaseRetNotList")
                form = child;
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(QString::fromLatin1(form->metaObject()->className()), QStringLiteral("TPurchaseRetNotList"));
        EXPECT_EQ(form->caption(), s("采购退货通知单"));
        EXPECT_EQ(kv::mainWindow()->CurrentCDID, QStringLiteral("00305"));
        // BillCount is the length of the list's period in days: with 30, the list starts 30 days
        // before today. The same number feeds both the expected statement and the independent
        // query below.
        const int days = db(QStringLiteral("select BillCount from Information")).toInt();
        const QString since = QDate::currentDate().addDays(-days).toString(Qt::ISODate);
        // The first half lets through notices whose DM2 is among the operator's warehouses; the
        // second is true for an operator without warehouse rows, who then sees them all. The text
        // is compared literally, so its double blanks have to stay.
        const QString scope = QStringLiteral("( EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM ='%1' AND CKDM=DM2) OR "
                                             "NOT EXISTS(SELECT CKDM FROM UserListMX  WHERE ULDM ='%1' )) ")
                                  .arg(s(user));
        // The sent statement writes the date in the program's short format, while the checking
        // query further down uses the ISO form. Both stand for the same day.
        EXPECT_EQ(kvtest::lastSentText(session->server(), QStringLiteral("GetDataFromSrvRdt"),
                                       QStringLiteral("select * from PurchaseRetNotList")),
                  QStringLiteral("select * from PurchaseRetNotList where  djrq >='")
                      + ShortDateText(QDate::currentDate().addDays(-days)) + QStringLiteral("' AND ") + scope
                      + QStringLiteral(" order by DJRQ DESC,DJBH DESC"));
        const QStringList expected =
            column(session->server(),
                   QStringLiteral("select DJBH from PurchaseRetNotList where DJRQ >= '%1' and (DM2 in (select CKDM "
                                  "from UserListMX where ULDM = '%2') or not exists (select 1 from UserListMX where "
                                  "ULDM = '%2')) order by DJRQ desc, DJBH desc")
                       .arg(since, s(user)));
        // Without this, an empty demo period would let two empty lists count as a match.
        EXPECT_FALSE(expected.isEmpty());
        EXPECT_EQ(rowsOf(dataSet(form, "CDS_main"), QStringLiteral("DJBH")), expected);
        EXPECT_TRUE(session->dialogs().shown().isEmpty());
        // The old session has to end before the next pass. Without the reset, make_unique would
        // build the second session while the first one and its server were still alive, since the
        // assignment releases the old object last.
        session.reset();
    }
}

// Picks: a line's open quantity, its two candidate lines and their removal; 全部 on and off, and
// after single picks without duplicates.
TEST_F(RetNotice, PicksFillTheTwoCandidateSets)
{
    start();
    kv::Form* dialog = execute(kApp);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), s("订单执行"));
    kv::DataSet* rows = dataSet(dialog, "dx_main");
    EXPECT_EQ(rowsOf(rows, QStringLiteral("ProductID|SpProperty1|SpProperty2|sl3")), openLines(kApp));

    // The line of 10 with 4 noticed.
    int row = -1;
    // Looks the line up by its quantities, so the test does not depend on its place in the list.
    // Should several lines fit, the last one is taken; row stays -1 when none does, and the
    // assertion below stops the test.
    for (int r = 0; r < rows->recordCount(); ++r)
        if (rows->valueAt(r, rows->fieldByName(u"sl").index()).toInt() == 10
            && rows->valueAt(r, rows->fieldByName(u"sl1").index()).toInt() == 4)
            row = r;
    ASSERT_GE(row, 0);
    auto* grid = kv::widgetByName<kv::DataGrid>(dialog, u"DBGridEh1");
    EXPECT_EQ(grid->cellText(row, grid->columnOfField(QStringLiteral("sl3"))).trimmed(), QStringLiteral("6"));
    const QString variant = rowsOf(rows, QStringLiteral("ProductID|SpProperty1|SpProperty2")).value(row);
    const double dj = rows->valueAt(row, rows->fieldByName(u"dj").index()).toDouble();
    const double bzj = rows->valueAt(row, rows->fieldByName(u"bzj").index()).toDouble();
    const QString fields = QStringLiteral("ProductID|SpProperty1|SpProperty2|SL|JE|BZJE");

    doubleClickRow(dialog, row);
    // The amounts follow from the open quantity and not from the ordered 10: JE is 6 * dj and BZJE
    // is 6 * bzj. With a dj of 81 and a bzj of 90 that would be 486 and 540.
    EXPECT_EQ(rowsOf(dataSet(dialog, "TempCDS1"), fields),
              QStringList{variant + QStringLiteral("|6|%1|%2").arg(6 * dj).arg(6 * bzj)});
    EXPECT_EQ(rowsOf(dataSet(dialog, "TempCDS2"), fields), QStringList{variant + QStringLiteral("|0|0|0")});
    // zt marks a list row as picked: 1 while its lines are in the candidate sets, 0 again after
    // they are removed. The second double click on the same row takes the pick back.
    EXPECT_EQ(rowsOf(rows, QStringLiteral("zt")).value(row), QStringLiteral("1"));
    doubleClickRow(dialog, row);
    EXPECT_EQ(dataSet(dialog, "TempCDS1")->recordCount(), 0);
    EXPECT_EQ(dataSet(dialog, "TempCDS2")->recordCount(), 0);

    auto* all = kv::widgetByName<QCheckBox>(dialog, u"cxCheckBox1");
    all->click();
    EXPECT_EQ(dataSet(dialog, "TempCDS1")->recordCount(), rows->recordCount());
    all->click();
    EXPECT_EQ(dataSet(dialog, "TempCDS1")->recordCount(), 0);
    EXPECT_EQ(dataSet(dialog, "TempCDS2")->recordCount(), 0);
    // Unticking the box must clear the mark on each row as well as empty both sets; a mark left at
    // 1 would make the next double click count as a removal.
    EXPECT_EQ(rowsOf(rows, QStringLiteral("zt")), QStringList(rows->recordCount(), QStringLiteral("0")));

    // Row 0 is picked singly before the box is ticked. Comparing the whole list with openLines()
    // shows that its line is neither doubled nor out of order afterwards.
    doubleClickRow(dialog, 0);
    all->click();
    QStringList open = rowsOf(dataSet(dialog, "TempCDS1"), QStringLiteral("ProductID|SpProperty1|SpProperty2|SL"));
    EXPECT_EQ(open, openLines(kApp));
    EXPECT_EQ(dataSet(dialog, "TempCDS2")->recordCount(), rows->recordCount());
}

// Both candidate sets open empty with the return notice lines' own columns, read from the server
// once; a line picked into one is not in the other's rows.
TEST_F(RetNotice, TheCandidateSetsTakeTheNoticeLinesLayoutFromOneRead)
{
    start();
    // Counts the statements that ask for the notice lines with Top 0, which returns the columns
    // but no rows. The count is taken before and after the dialog opens, and a difference of one
    // shows that both sets were built from a single read.
    const auto shapeReads = [this] {
        return kvtest::sentFirstArgs(session->server(), QStringLiteral("GetDataFromSrvRdt"))
            .filter(QStringLiteral("select Top 0 * from PurchaseRetNotListMX"))
            .size();
    };
    const qsizetype before = shapeReads();
    kv::Form* dialog = execute(kApp);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(shapeReads(), before + 1);
    // Describes a set as name:type for each column, in column order, so one comparison covers
    // names, types and sequence.
    const auto layout = [dialog](const char* set) {
        QStringList fields;
        kv::DataSet* candidates = dataSet(dialog, set);
        for (int i = 0; i < candidates->fieldCount(); ++i)
            fields << candidates->field(i).name() + u':' + QString::number(int(candidates->field(i).type()));
        return fields;
    };
    for (const char* set : {"TempCDS1", "TempCDS2"}) {
        SCOPED_TRACE(set);
        ASSERT_TRUE(dataSet(dialog, set)->isActive());
        EXPECT_EQ(dataSet(dialog, set)->recordCount(), 0);
        for (const char* name : {"DJBH", "SPXH", "ProductID", "SL", "JE", "BZJE"})
            EXPECT_TRUE(dataSet(dialog, set)->findField(name).isValid()) << name;
    }
    EXPECT_EQ(layout("TempCDS2"), layout("TempCDS1"));
    // Equal layouts could also mean that both sets share one store. Different record sets, and a
    // row appended to the first that does not turn up in the second, rule that out.
    EXPECT_NE(dataSet(dialog, "TempCDS1")->recordSet(), dataSet(dialog, "TempCDS2")->recordSet());
    dataSet(dialog, "TempCDS1")->append();
    dataSet(dialog, "TempCDS1")->post();
    EXPECT_EQ(dataSet(dialog, "TempCDS1")->recordCount(), 1);
    EXPECT_EQ(dataSet(dialog, "TempCDS2")->recordCount(), 0);
}

// 全部 fills both sets with every open line, also after single picks: the zero set's lines are the
// open set's in every column but the quantity and the two amounts, which are 0; all are new lines.
// The candidate lines carry the list rows' own values and the drawn number: after "全部" every row
// in the list's order in both sets; single picks after the lines already chosen.
TEST_F(RetNotice, CandidateLinesCarryTheListRowsValues)
{
    start();
    kv::Form* dialog = execute(kApp);
    ASSERT_NE(dialog, nullptr);
    // SL and the two amounts are left out because they differ between the list and the two
    // candidate sets; these columns have to be taken over unchanged.
    const QString copied = QStringLiteral("SPXH|ProductID|SpProperty1|SpProperty2|BZJ|DJ|ZK|Remark");
    const QStringList listed = rowsOf(dataSet(dialog, "dx_main"), copied);
    ASSERT_GE(listed.size(), 2);
    // Remark is the last column, so a joined row that ends in something other than "|" has a
    // remark. At least one is needed, or the copying of remarks would be compared on blanks alone.
    EXPECT_FALSE(listed.filter(QRegularExpression(QStringLiteral("[^|]$"))).isEmpty()); // some remark
    kv::widgetByName<QCheckBox>(dialog, u"cxCheckBox1")->click();
    for (const char* set : {"TempCDS1", "TempCDS2"}) {
        SCOPED_TRACE(set);
        EXPECT_EQ(rowsOf(dataSet(dialog, set), copied), listed);
        const QString number = field(dialog, set, u"DJBH");
        EXPECT_TRUE(number.startsWith(QStringLiteral("CNG01")));
        EXPECT_EQ(rowsOf(dataSet(dialog, set), QStringLiteral("DJBH")), QStringList(listed.size(), number));
    }
    // The second click unticks the box and empties both sets. The picks then run against the
    // list's order, row 1 before row 0, so the expected result shows that the sets follow the
    // order of picking.
    kv::widgetByName<QCheckBox>(dialog, u"cxCheckBox1")->click();
    doubleClickRow(dialog, 1);
    doubleClickRow(dialog, 0);
    for (const char* set : {"TempCDS1", "TempCDS2"})
        EXPECT_EQ(rowsOf(dataSet(dialog, set), copied), QStringList({listed[1], listed[0]})) << set;
}

// Compares the two sets cell by cell after the box is ticked, once from an empty choice and once
// after a single pick.
TEST_F(RetNotice, AllGivesTheZeroSetTheOpenLinesWithoutQuantities)
{
    start();
    kv::Form* dialog = execute(kApp);
    ASSERT_NE(dialog, nullptr);
    kv::DataSet* open = dataSet(dialog, "TempCDS1");
    kv::DataSet* zero = dataSet(dialog, "TempCDS2");
    auto* all = kv::widgetByName<QCheckBox>(dialog, u"cxCheckBox1");
    for (const bool pickedFirst : {false, true}) {
        SCOPED_TRACE(pickedFirst);
        // The second pass starts with the box still ticked from the first. This click unticks it
        // and clears the sets, the double click adds one line, and the click below then ticks the
        // box on top of that line.
        if (pickedFirst) {
            all->click();
            doubleClickRow(dialog, 1);
            ASSERT_EQ(zero->recordCount(), 1);
        }
        all->click();
        ASSERT_EQ(open->recordCount(), dataSet(dialog, "dx_main")->recordCount());
        ASSERT_EQ(zero->recordCount(), open->recordCount());
        EXPECT_EQ(rowsOf(open, QStringLiteral("ProductID|SpProperty1|SpProperty2|SL")), openLines(kApp));
        for (int r = 0; r < open->recordCount(); ++r) {
            // Inserted is the status of a row that is new to the set. Lines copied with another
            // status would not be treated as additions when the changes are collected.
            EXPECT_EQ(open->recordSet()->status(r), kv::RowStatus::Inserted);
            EXPECT_EQ(zero->recordSet()->status(r), kv::RowStatus::Inserted);
            for (int f = 0; f < open->fieldCount(); ++f) {
                const QString name = open->field(f).name();
                SCOPED_TRACE(name.toStdString());
                const QVariant o = open->valueAt(r, f);
                // The column is found by name in the zero set, so this check does not rely on
                // equal positions. Below, a null is written out as "NULL", because toString()
                // would make it look the same as an empty text.
                const QVariant z = zero->valueAt(r, zero->fieldByName(name).index());
                if (QStringList{QStringLiteral("SL"), QStringLiteral("JE"), QStringLiteral("BZJE")}.contains(
                        name, Qt::CaseInsensitive))
                    EXPECT_EQ(z.toDouble(), 0);
                else
                    EXPECT_EQ(z.isNull() ? QStringLiteral("NULL") : z.toString(),
                              o.isNull() ? QStringLiteral("NULL") : o.toString());
            }
        }
    }
}

// Refusals of 确定: nothing picked (a fully noticed source lists nothing), and an edited return
// notice window; the dialog stays open.
TEST_F(RetNotice, OkRefusesAnEmptyChoiceAndAnEditedNotice)
{
    // Setting SL1 to SL leaves nothing open on this application. The statement is passed as a
    // change and not as a fixture row because the demo rows it alters do not exist until the
    // server is up.
    start({}, {QStringLiteral("UPDATE PurchaseRetAppListMX SET SL1 = SL WHERE DJBH = 'CAG010002'")});
    kv::Form* full = execute(QStringLiteral("CAG010002"));
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(dataSet(full, "dx_main")->recordCount(), 0);
    session->dialogs().answer(kv::mrOk, s("请至少选择一个商品！"));
    kv::clickButton(full, u"RzBitBtn1");
    EXPECT_EQ(session->dialogs().lastText(), s("请至少选择一个商品！"));
    EXPECT_EQ(openDialogs(), QList<kv::Form*>{full});

    kv::Form* notice = noticeForm();
    moveTo(notice, QStringLiteral("CNG019601"));
    kv::clickButton(notice, u"btnEdit");
    ASSERT_TRUE(dataSet(notice, "CDS_main")->isEditing());
    // The dialog of the first application is still open here; this execute has to replace it,
    // since execute() accepts just one visible dialog.
    kv::Form* dialog = execute(kApp);
    ASSERT_NE(dialog, nullptr);
    doubleClickRow(dialog, 0);
    session->dialogs().answer(kv::mrOk, s("当前采购退货通知单正处于编辑状态，操作被取消！"));
    kv::clickButton(dialog, u"RzBitBtn1");
    EXPECT_EQ(session->dialogs().lastText(), s("当前采购退货通知单正处于编辑状态，操作被取消！"));
    EXPECT_EQ(openDialogs(), QList<kv::Form*>{dialog});
    // An enabled button means the refused attempt can be repeated, and the notice still standing
    // on CNG019601 means that no new header was appended before the refusal.
    EXPECT_TRUE(kv::widgetByName<QPushButton>(dialog, u"RzBitBtn1")->isEnabled());
    EXPECT_EQ(field(notice, "CDS_main", u"DJBH"), QStringLiteral("CNG019601"));
}

// A 确定 whose step fails (the server gone before the date is read) leaves the dialog open, drawn
// again and ready for another try.
TEST_F(RetNotice, AFailedOkLeavesTheDialogDrawn)
{
    start();
    kv::Form* dialog = execute(kApp);
    ASSERT_NE(dialog, nullptr);
    doubleClickRow(dialog, 0);
    // The server stops after the dialog has read its lines and one is picked, so the failure falls
    // into the work of 确定 and not into the opening of the dialog.
    session->server().stop();
    // The wording of the connection error is not part of this test, so messages are allowed in
    // general and answered with OK.
    session->dialogs().allowMessages(kv::mrOk);
    kv::clickButton(dialog, u"RzBitBtn1");
    EXPECT_EQ(openDialogs(), QList<kv::Form*>{dialog});
    // A widget whose updates are switched off is not repainted until they are switched on again.
    // Both the dialog and the grid's viewport are checked, because a failure that skipped the
    // restoring step would leave a frozen picture.
    EXPECT_TRUE(dialog->updatesEnabled());
    EXPECT_TRUE(kv::widgetByName<kv::DataGrid>(dialog, u"DBGridEh1")->viewport()->updatesEnabled());
    EXPECT_TRUE(kv::widgetByName<QPushButton>(dialog, u"RzBitBtn1")->isEnabled());
}

// 确定 leaves the window of the new notice active at once, so the next event pass draws it once,
// with its header and lines.
TEST_F(RetNotice, TheNewNoticesWindowIsActiveAndDrawnOnce)
{
    start();
    kv::Form* dialog = execute(kApp);
    ASSERT_NE(dialog, nullptr);
    kv::widgetByName<QCheckBox>(dialog, u"cxCheckBox1")->click();
    choose(dialog, "未通知数");
    kv::clickButton(dialog, u"RzBitBtn1");
    kv::Form* notice = noticeForm();
    ASSERT_NE(notice, nullptr);
    // Checked before events are processed, so the window must be active by the time the click
    // returns and not as a result of a later event.
    EXPECT_EQ(QApplication::activeWindow(), notice->window());
    // Counts paint events and returns false, so they are still delivered to the widget and the
    // drawing itself is not changed.
    struct Paints : QObject {
        int count = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            count += event->type() == QEvent::Paint;
            return false;
        }
    } paints;
    // As an MDI child the form sits inside a parent widget that frames it; the paints are counted
    // on that frame when there is one, and otherwise on the form. The filter is installed after
    // the click, so the count covers a single event pass.
    QWidget* frame = notice->parentWidget() ? notice->parentWidget() : notice;
    frame->installEventFilter(&paints);
    QCoreApplication::processEvents();
    frame->removeEventFilter(&paints);
    EXPECT_EQ(paints.count, 1);
    EXPECT_EQ(dataSet(notice, "CDS_delta")->recordCount(), openLines(kApp).size());
    // The session ends with the program: the unsaved notice asks first and is given up.
    session->dialogs().answer(kv::mrYes, DiscardEditsQuestion);
}

// The new notice's header from the hand-over and its lines by the method: 空白单 a header only,
// 数量零 zero quantities, 未通知数 the open quantities; the number drawn on show stays drawn.
TEST_F(RetNotice, TheNewNoticeTakesTheHeaderAndTheChosenLines)
{
    start();
    // BillCount in the CNG01 row of BillList is the last number drawn. A notice number is the
    // prefix and this counter padded to five digits, so 12 gives CNG0100012.
    const auto drawn = [this] { return db(QStringLiteral("select BillCount from BillList where BillID = 'CNG01'")); };
    kv::Form* left = execute(kApp);
    ASSERT_NE(left, nullptr);
    doubleClickRow(left, 0);
    const QString leftNumber = field(left, "TempCDS1", u"DJBH");
    const QString counter = drawn();
    EXPECT_EQ(QStringLiteral("CNG01") + counter.rightJustified(5, u'0'), leftNumber);
    kv::clickButton(left, u"RzBitBtn2");
    QCoreApplication::processEvents();
    EXPECT_TRUE(openDialogs().isEmpty());
    // Leaving the dialog does not give its number back: the counter still stands where it was
    // after opening. The next execute therefore has to go beyond it, which the first check in the
    // loop confirms.
    EXPECT_EQ(drawn(), counter);

    const struct {
        const char* method;
        const char* lines; // SL of the lines: "open", "zero" or "none"
    } cases[] = {{"空白单", "none"}, {"数量零", "zero"}, {"未通知数", "open"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        kv::Form* dialog = execute(kApp);
        ASSERT_NE(dialog, nullptr);
        // A number left by 退出 stays drawn; one a cancel gave back is drawn again.
        EXPECT_GT(drawn().toInt(), counter.toInt());
        kv::widgetByName<QCheckBox>(dialog, u"cxCheckBox1")->click();
        choose(dialog, c.method);
        kv::clickButton(dialog, u"RzBitBtn1");
        QCoreApplication::processEvents();
        EXPECT_TRUE(openDialogs().isEmpty());
        kv::Form* notice = noticeForm();
        kv::DataSet* header = dataSet(notice, "CDS_main");
        ASSERT_EQ(header->state(), kv::DataSetState::Insert);
        EXPECT_EQ(field(notice, "CDS_main", u"DJBH"), QStringLiteral("CNG01") + drawn().rightJustified(5, u'0'));
        EXPECT_EQ(field(notice, "CDS_main", u"ZDR"),
                  db(QStringLiteral("select ZDR from PurchaseRetAppList where DJBH = '%1'").arg(kApp)));
        // Without this the check above would prove little: if the signed-in operator had also made
        // the application, a ZDR filled from the session would pass too.
        EXPECT_NE(field(notice, "CDS_main", u"ZDR"), kv::mainWindow()->UserName.trimmed());
        EXPECT_EQ(field(notice, "CDS_main", u"OrderID"), kApp);
        // The fields are joined with ":" because db() returns its columns that way. Spare5 is read
        // as a number and printed again, so that a stored decimal form does not upset the
        // comparison.
        EXPECT_EQ(
            QStringList({field(notice, "CDS_main", u"DM1"), field(notice, "CDS_main", u"DM2"),
                         QString::number(header->fieldByName(u"Spare5").asFloat()),
                         field(notice, "CDS_main", u"Remark")})
                .join(u':'),
            db(QStringLiteral("select DM1, DM2, Spare5, Remark from PurchaseRetAppList where DJBH = '%1'").arg(kApp)));
        for (const char16_t* flag : {u"Checked", u"Executed", u"Stop"})
            EXPECT_EQ(field(notice, "CDS_main", flag), QStringLiteral("0"));
        EXPECT_TRUE(enabled(notice, u"btnSave"));
        EXPECT_TRUE(enabled(notice, u"BtnCancel"));
        const QStringList lines =
            rowsOf(dataSet(notice, "CDS_delta"), QStringLiteral("ProductID|SpProperty1|SpProperty2|SL"));
        // The expected lines are derived from the open ones: none for a header alone, and for zero
        // quantities the first three parts with a new last one, so "K26050|02|M|4" becomes
        // "K26050|02|M|0".
        QStringList expected = openLines(kApp);
        if (s(c.lines) == u"none")
            expected.clear();
        else if (s(c.lines) == u"zero")
            for (QString& line : expected)
                line = line.section(u'|', 0, 2) + QStringLiteral("|0");
        EXPECT_EQ(lines, expected);
        // Cancelling takes the notice out of its insert state. Left unsaved, it would make the
        // next pass fail, as the dialog refuses 确定 while the notice window is being edited.
        session->dialogs().answer(kv::mrYes, s("当前所有单据的未保存信息都将被取消"));
        kv::clickButton(notice, u"BtnCancel");
    }
}

// The new notice's header controls show the filled header, not the empty row appended first, and
// are open for editing.
TEST_F(RetNotice, TheNewNoticesHeaderControlsShowItsValues)
{
    start();
    kv::Form* dialog = execute(kApp);
    ASSERT_NE(dialog, nullptr);
    doubleClickRow(dialog, 0);
    choose(dialog, "未通知数");
    kv::clickButton(dialog, u"RzBitBtn1");
    kv::Form* notice = noticeForm();
    ASSERT_NE(notice, nullptr);
    for (const auto& [edit, column] :
         {std::pair{u"RZ1", u"DJBH"}, std::pair{u"RZ31", u"ZDR"}, std::pair{u"RzDBEdit1", u"OrderID"}}) {
        SCOPED_TRACE(QString::fromUtf16(edit).toStdString());
        // Two blanks would also be equal, so the field has to hold something before the control's
        // text is compared with it.
        EXPECT_FALSE(field(notice, "CDS_main", column).isEmpty());
        EXPECT_EQ(kv::editText(notice, edit).trimmed(), field(notice, "CDS_main", column));
    }
    EXPECT_EQ(kv::editText(notice, u"RzDBEdit1").trimmed(), kApp);
    EXPECT_FALSE(kv::widgetByName<kv::DBEdit>(notice, u"RZ3")->isReadOnly());
    // The session ends with the program: the unsaved notice asks first and is given up.
    session->dialogs().answer(kv::mrYes, DiscardEditsQuestion);
}

// Saving a notice made from the application sends the recomputation; the open application window
// shows the server's Executed and is refreshed; a notice of part of the open lines leaves the rest
// executable; a notice without an application sends none.
TEST_F(RetNotice, SavingRecomputesTheApplicationAndItsOpenWindow)
{
    // The added rows matter at the end of the test, where CNG019698 serves as the notice without
    // an application.
    start(stopFixture());
    // The partial case has to come first: it notices one line and leaves the others open for the
    // second pass, which then takes all that remain and turns Executed to 1.
    const struct {
        bool all;
        const char* executed;
    } cases[] = {{false, "0"}, {true, "1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.all);
        kv::Form* dialog = execute(kApp);
        ASSERT_NE(dialog, nullptr);
        if (c.all)
            kv::widgetByName<QCheckBox>(dialog, u"cxCheckBox1")->click();
        else
            doubleClickRow(dialog, 0);
        choose(dialog, "未通知数");
        kv::clickButton(dialog, u"RzBitBtn1");
        kv::Form* notice = noticeForm();
        // Taken after the dialog is done and before the save, so a higher number afterwards shows
        // that the save itself made the application window read its list again.
        const int listReads = kvtest::joinedCalls(session->server(), QStringLiteral("GetDataFromSrvRdt"))
                                  .filter(QStringLiteral("Select * from PurchaseRetAppList where"))
                                  .size();
        kv::clickButton(notice, u"btnSave");
        EXPECT_EQ(field(notice, "CDS_main", u"OrderID"), kApp);
        EXPECT_EQ(lastCall(session->server(), "UpdateOrderNoticeAmount"), recomputation(kApp));
        EXPECT_EQ(db(QStringLiteral("select Executed from PurchaseRetAppList where DJBH = '%1'").arg(kApp)),
                  s(c.executed));
        // The list has been read again, so the window is put back on the application before the
        // current row and its buttons are looked at.
        moveTo(application(), kApp);
        EXPECT_EQ(field(application(), "CDS_main", u"Executed"), s(c.executed));
        EXPECT_EQ(enabled(application(), u"Execute"), !c.all);
        EXPECT_GT(kvtest::joinedCalls(session->server(), QStringLiteral("GetDataFromSrvRdt"))
                      .filter(QStringLiteral("Select * from PurchaseRetAppList where"))
                      .size(),
                  listReads);
        EXPECT_EQ(openLines(kApp).isEmpty(), c.all);
    }

    const qsizetype before = kvtest::joinedCalls(session->server(), QStringLiteral("UpdateOrderNoticeAmount")).size();
    kv::Form* notice = noticeForm();
    moveTo(notice, QStringLiteral("CNG019698"));
    kv::clickButton(notice, u"btnEdit");
    kv::clickButton(notice, u"btnSave");
    // Shows that the save went through. Otherwise a refused save would also leave the number of
    // recomputations unchanged.
    EXPECT_FALSE(dataSet(notice, "CDS_main")->isEditing());
    EXPECT_EQ(kvtest::joinedCalls(session->server(), QStringLiteral("UpdateOrderNoticeAmount")).size(), before);
}

// The application's stop waits for its live notice; the notice's stop recomputes the application,
// after which the application stops; deleting a notice recomputes it too.
TEST_F(RetNotice, StopAndDeleteRecomputeTheApplication)
{
    start(stopFixture() << QStringLiteral("UPDATE PurchaseRetNotList SET OrderID = 'CAG019699' WHERE DJBH = "
                                          "'CNG019698'")
                        << QStringLiteral("UPDATE PurchaseRetAppListMX SET SL = 5, SL1 = 5 WHERE DJBH = 'CAG019699'")
                        << QStringLiteral("INSERT INTO PurchaseRetAppListMX (DJBH, MXBH, SPXH, ProductID, "
                                          "SpProperty1, SpProperty2, SL, SL1, DJ, ZK, JE, BZJ, BZJE) VALUES "
                                          "('CAG019699', 2, 1002, 'K26050', '02', 'S', 1, 1, 81, 0.9, 81, 90, 90)"));
    kv::Form* form = application();
    moveTo(form, QStringLiteral("CAG019699"));
    pressConfirmed(form, u"Stop", "当前正在进行单据终止操作", "该单据已生成采购退货通知单，不能终止！");
    EXPECT_EQ(session->dialogs().lastText(), s("该单据已生成采购退货通知单，不能终止！"));

    kv::Form* notice = noticeForm();
    moveTo(notice, QStringLiteral("CNG019698"));
    session->dialogs().answer(kv::mrYes, s("当前采购退货单将被删除"));
    kv::clickButton(notice, u"btnDelete");
    EXPECT_EQ(db(QStringLiteral("select count(*) from PurchaseRetNotList where DJBH = 'CNG019698'")),
              QStringLiteral("0"));
    EXPECT_EQ(kvtest::joinedCalls(session->server(), QStringLiteral("UpdateOrderNoticeAmount")).value(0),
              recomputation(QStringLiteral("CAG019699")));
    EXPECT_EQ(column(session->server(), QStringLiteral("select cast(SL1 as int) from PurchaseRetAppListMX where DJBH = "
                                                       "'CAG019699' order by SPXH")),
              (QStringList{QStringLiteral("4"), QStringLiteral("0")}));

    moveTo(notice, QStringLiteral("CNG019699"));
    pressConfirmed(notice, u"Stop", "当前正在进行单据终止操作");
    EXPECT_EQ(db(QStringLiteral("select Stop from PurchaseRetNotList where DJBH = 'CNG019699'")), QStringLiteral("1"));
    EXPECT_EQ(field(notice, "CDS_main", u"Stop"), QStringLiteral("1"));
    // One call from the deletion and one from this stop. The stopped notice no longer counts, so
    // SL1 drops to 0 on both lines and the application can be stopped in the last step.
    EXPECT_EQ(kvtest::joinedCalls(session->server(), QStringLiteral("UpdateOrderNoticeAmount")).size(), 2);
    EXPECT_EQ(db(QStringLiteral("select sum(SL1) from PurchaseRetAppListMX where DJBH = 'CAG019699'")),
              QStringLiteral("0"));

    moveTo(form, QStringLiteral("CAG019699"));
    pressConfirmed(form, u"Stop", "当前正在进行单据终止操作");
    EXPECT_EQ(db(QStringLiteral("select Stop from PurchaseRetAppList where DJBH = 'CAG019699'")), QStringLiteral("1"));
}

// The notice's own states: its check statement, the stop refused by a live return bill, the finish
// of a stopped notice refused, the finish's statement without a recomputation, and the refusals of
// a busy server.
TEST_F(RetNotice, CheckStopAndFinishReachTheDatabase)
{
    start();
    kv::Form* notice = noticeForm();
    // The statements carry the operator's name, not the code P003, so the name is read from the
    // user table for the comparisons.
    const QString name = db(QStringLiteral("select ULMC from UserList where ULDM = 'P003'"));
    moveTo(notice, QStringLiteral("CNG019601"));
    pressConfirmed(notice, u"confirm", "当前正在进行单据审核操作");
    EXPECT_EQ(kvtest::joinedCalls(session->server(), QStringLiteral("UpDateTableSTR")).value(0),
              QStringLiteral("Update PurchaseRetNotList Set Checked='1', Checker='%1',CheckTime='%2'Where "
                             "DJBH='CNG019601'|0")
                  .arg(name, today()));
    EXPECT_EQ(db(QStringLiteral("select Checked from PurchaseRetNotList where DJBH = 'CNG019601'")),
              QStringLiteral("1"));

    moveTo(notice, QStringLiteral("CNG019602"));
    pressConfirmed(notice, u"Stop", "当前正在进行单据终止操作", "该单据已生成商品采购退货单，不能终止！");
    EXPECT_EQ(session->dialogs().lastText(), s("该单据已生成商品采购退货单，不能终止！"));
    EXPECT_TRUE(enabled(notice, u"Stop"));

    // A stopped return bill no longer holds the notice.
    kvtest::query(*session->server().connect(),
                  QStringLiteral("UPDATE PurchaseRetList SET Stop = '1' WHERE NoticeID = 'CNG019602'"));
    moveTo(notice, QStringLiteral("CNG019604"));
    session->dialogs().answer(kv::mrOk, s("此单据已经终止，不能完成！"));
    // The button is switched on by hand so that the click reaches the handler, whose own refusal
    // of a stopped notice is what this step checks.
    kv::widgetByName<QToolButton>(notice, u"ToolButton2")->setEnabled(true);
    kv::clickButton(notice, u"ToolButton2");
    EXPECT_EQ(session->dialogs().lastText(), s("此单据已经终止，不能完成！"));

    moveTo(notice, QStringLiteral("CNG019602"));
    // Counted before the finish and compared after it: finishing changes NoticeEnd and Executed of
    // the notice but must not send a recomputation for the application.
    const qsizetype recomputations =
        kvtest::joinedCalls(session->server(), QStringLiteral("UpdateOrderNoticeAmount")).size();
    session->dialogs().answer(kv::mrYes, s("你确定要完成单据么？"));
    kv::clickButton(notice, u"ToolButton2");
    EXPECT_EQ(lastCall(session->server(), "UpDateTableSTR"),
              QStringLiteral("Update PurchaseRetNotList Set NoticeEnd='1',Executed='1', Executer='%1',ExecuteTime='%2'"
                             "Where DJBH='CNG019602'|0")
                  .arg(name, today()));
    EXPECT_EQ(db(QStringLiteral("select NoticeEnd, Executed, Executer from PurchaseRetNotList where DJBH = "
                                "'CNG019602'")),
              QStringLiteral("1:1:") + name);
    EXPECT_EQ(field(notice, "CDS_main", u"NoticeEnd"), QStringLiteral("1"));
    EXPECT_EQ(kvtest::joinedCalls(session->server(), QStringLiteral("UpdateOrderNoticeAmount")).size(), recomputations);

    // From here on the trigger aborts each update of the notice table, which stands in for a
    // server that cannot carry out the change. It is never dropped, so steps that need a
    // successful update have to come before it. An empty answer means the trigger was created
    // without an error.
    EXPECT_EQ(kvtest::runOnDatabaseFile(session->server(),
                                        QStringLiteral("CREATE TRIGGER busy BEFORE UPDATE ON PurchaseRetNotList BEGIN "
                                                       "SELECT RAISE(ABORT, 'busy'); END;")),
              QString());
    moveTo(notice, QStringLiteral("CNG019601"));
    pressConfirmed(notice, u"Stop", "当前正在进行单据终止操作", "可能由于系统繁忙，终止失败，请重新终止");
    EXPECT_EQ(session->dialogs().lastText(), s("可能由于系统繁忙，终止失败，请重新终止"));
    EXPECT_TRUE(enabled(notice, u"Stop"));
    session->dialogs().answer(kv::mrYes, s("你确定要完成单据么？"));
    session->dialogs().answer(kv::mrOk, s("可能由于系统繁忙，完成失败，请重新完成"));
    kv::clickButton(notice, u"ToolButton2");
    EXPECT_EQ(session->dialogs().lastText(), s("可能由于系统繁忙，完成失败，请重新完成"));
    EXPECT_TRUE(enabled(notice, u"ToolButton2"));
    // Both refused operations must leave the row as it was, not just show a message.
    EXPECT_EQ(db(QStringLiteral("select Stop, NoticeEnd from PurchaseRetNotList where DJBH = 'CNG019601'")),
              QStringLiteral("0:0"));
}

// The reserve as the channel forms read it: a checked notice of 10 lowers its warehouse's usable by
// 10; unchecked, finished or stopped it holds nothing.
TEST_F(RetNotice, ACheckedLiveNoticeReservesItsOpenQuantity)
{
    start({QStringLiteral("INSERT INTO PurchaseRetNotList (DJBH, DJRQ, QDDM, DM1, DM2, SL, Checked, Executed, Stop, "
                          "NoticeEnd) VALUES ('CNG019697', date('now', 'localtime'), '01', 'G01', 'CK02', 10, '0', "
                          "'0', '0', '0')"),
           QStringLiteral("INSERT INTO PurchaseRetNotListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, "
                          "SL) VALUES ('CNG019697', 1, 1001, 'K26050', '03', 'L', 10)")});
    auto connection = session->server().connect();
    // Asks the stored procedure anew on each call and picks the row of colour 03 and size L. When
    // that row is missing from the answer, the usable quantity counts as 0.
    const auto usable = [&] {
        const kv::RecordSet rs = kvtest::query(
            *connection,
            QStringLiteral("EXEC St_GetOrdExeUsableCount '%1','','','CK02','4','K26050','' ").arg(today()));
        kv::DataSet set;
        set.open(rs);
        for (set.first(); !set.eof(); set.next())
            if (set.fieldByName(u"SpProperty1").asString() == u"03"
                && set.fieldByName(u"SpProperty2").asString() == u"L")
                return set.fieldByName(u"SL").asInteger();
        return 0;
    };
    // The fixture notice is still unchecked here, so this is the quantity without its reserve. If
    // it were 25, the checked notice would bring it down to 15.
    const int free = usable();
    const struct {
        const char* flags;
        int reserved;
    } cases[] = {
        {"Checked = '1'", 10},
        {"Checked = '0'", 0},
        {"Checked = '1', NoticeEnd = '1', Executed = '1'", 0},
        {"Checked = '1', NoticeEnd = '0', Executed = '0', Stop = '1'", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        // An update changes just the columns it names, so flags carry over from one case to the
        // next. The finished case therefore checks the notice again, and the stopped case sets
        // NoticeEnd and Executed back to 0, leaving Stop as the one reason for the released
        // reserve.
        kvtest::query(*connection,
                      QStringLiteral("UPDATE PurchaseRetNotList SET %1 WHERE DJBH = 'CNG019697'").arg(s(c.flags)));
        EXPECT_EQ(usable(), free - c.reserved);
    }
}

// The search panel's own 完成 box after the executed box, and the print-count box; lines copied in
// the application paste into a notice.
TEST_F(RetNotice, ThePanelFiltersByFinishAndLinesPasteFromTheApplication)
{
    // Gives one notice a Spare8 of 2, so the search for printed notices has something to find.
    start({}, {QStringLiteral("UPDATE PurchaseRetNotList SET Spare8 = 2 WHERE DJBH = 'CNG019602'")});
    kv::Form* notice = noticeForm();
    kv::clickButton(notice, u"btnLocate");
    const QString head = QStringLiteral(" select Distinct A.* from PurchaseRetNotList  A  left join  "
                                        "PurchaseRetNotListMX B ON A.DJBH=B.DJBH   WHERE ");
    const auto sent = [this] {
        return kvtest::lastSentText(session->server(), QStringLiteral("GetDataFromSrvRdt"),
                                    QStringLiteral(" select Distinct"));
    };
    // With this box empty and the other on 全部, the expected query below needs no lower date and no
    // state condition; its upper date comes from cxButtonEdit4.
    kv::setEditText(notice, u"cxButtonEdit3", QString());
    kv::setEditText(notice, u"cxComboBox2", s("全部"));
    const struct {
        const char* finish;
        const char* print;
        const char* condition;
        const char* where;
    } cases[] = {
        {"未完成", "全部", " and IsNull(A.NoticeEnd,'0')='0'", "coalesce(NoticeEnd, '0') = '0'"},
        {"完成", "全部", " and A.NoticeEnd>=1", "NoticeEnd = '1'"},
        {"全部", "打印", " and A.spare8>=2", "Spare8 >= 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.finish);
        kv::setEditText(notice, u"cxComboBox4", s(c.finish));
        kv::setEditText(notice, u"cxComboBox3", s(c.print));
        // Searching with 打印 asks for the number of prints in a modal box. The handler is
        // registered before the search button is pressed and types 2, which is the value in the
        // condition A.spare8>=2.
        if (s(c.print) == u"打印")
            session->dialogs().onModal(QStringLiteral("InputQuery"), [](QWidget* box) {
                kv::setEditText(box, u"Edit1", QStringLiteral("2"));
                kv::clickButton(box, u"btnOk");
            });
        kv::clickButton(notice, u"baseRzBitBtn8");
        const QString text = sent();
        // The beginning and the end of the statement are compared as text; the conditions between
        // them, such as the warehouse scope, are covered by comparing the notices found.
        EXPECT_TRUE(text.startsWith(head)) << text.toStdString();
        EXPECT_TRUE(text.endsWith(s(c.condition) + QStringLiteral(" order by A.DJRQ DESC,A.DJBH DESC")))
            << text.toStdString();
        QStringList found = rowsOf(dataSet(notice, "CDS_main"), QStringLiteral("DJBH"));
        // The form lists by date descending, while the checking query orders by number, so the
        // found numbers are sorted before the comparison.
        found.sort();
        EXPECT_EQ(found, column(session->server(),
                                QStringLiteral("select DJBH from PurchaseRetNotList where DJRQ <= '%1 23:59:59' and %2 "
                                               "and DM2 in (select CKDM from UserListMX where ULDM = 'P003') "
                                               "order by DJBH")
                                    .arg(kv::editText(notice, u"cxButtonEdit4"), s(c.where))));
        EXPECT_FALSE(found.isEmpty());
    }
    kv::clickButton(notice, u"RzBitBtn2");

    kv::Form* form = application();
    moveTo(form, kApp);
    session->dialogs().answer(kv::mrOk, s("明细复制成功！"));
    kv::clickButton(form, u"btnCopy");
    // The last search left just the notices with at least 2 prints in the list. The filters are
    // opened and the list is read again, so that moveTo() can find CNG019601.
    kv::setEditText(notice, u"cxComboBox4", s("全部"));
    kv::setEditText(notice, u"cxComboBox3", s("全部"));
    kv::clickButton(notice, u"btnrefresh");
    moveTo(notice, QStringLiteral("CNG019601"));
    kv::clickButton(notice, u"btnEdit");
    session->dialogs().answer(kv::mrOk, s("数据处理完成！"));
    kv::clickButton(notice, u"btnplaster");
    // The notice's black M 2 merges with the application's 10; the others are new.
    QStringList lines = rowsOf(dataSet(notice, "CDS_delta"), QStringLiteral("SpProperty1|SpProperty2|SL"));
    lines.sort();
    // The M line shows the merge: 2 already on the notice and 10 copied give 12. The rows are
    // sorted because the order in which pasted lines are added is not the point here.
    EXPECT_EQ(lines.join(u','), QStringLiteral("01|M|12,01|S|3,02|L|6"));
}

// The line entry's 保存 on a notice: the standard amount from the quantity as a whole number, the
// amount from the quantity as it stands.
TEST_F(RetNotice, TheEntrysStandardAmountTakesTheWholeQuantity)
{
    start({}, {QStringLiteral("UPDATE PurchaseRetNotListMX SET SL = 2.5 WHERE DJBH = 'CNG019601'")});
    kv::Form* notice = noticeForm();
    moveTo(notice, QStringLiteral("CNG019601"));
    kv::clickButton(notice, u"btnEdit");
    ASSERT_TRUE(dataSet(notice, "CDS_main")->isEditing());
    kv::setEditText(notice, u"cxTextEdit2", QStringLiteral("100"));
    kv::setEditText(notice, u"cxTextEdit4", QStringLiteral("80"));
    kv::setEditText(notice, u"cxButtonEdit1", QStringLiteral("K26050"));
    kv::clickButton(notice, u"RzBitBtn4");
    // JE is 2.5 * 80 = 200, while BZJE takes the quantity as 2 and gives 2 * 100 = 200. The
    // unrounded quantity would have given 250, and rounding up to 3 would have given 300.
    EXPECT_EQ(rowsOf(dataSet(notice, "CDS_delta"), QStringLiteral("SL|BZJ|DJ|JE|BZJE")),
              QStringList{QStringLiteral("2.5|100|80|200|200")});
}

// Each execute counts in Spare9; a second execute while the dialog is open closes it and the notice
// made then is wholly of the second application.
TEST_F(RetNotice, ASecondExecuteMakesTheSecondApplicationsNotice)
{
    start();
    kv::Form* first = execute(kApp);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(db(QStringLiteral("select Spare9 from PurchaseRetAppList where DJBH = '%1'").arg(kApp)),
              QStringLiteral("1"));
    const QString other = QStringLiteral("CAG010002");
    kv::Form* second = execute(other);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    // Going back to the first application raises its own counter to 2, although another was
    // executed in between, so the count is kept per application.
    kv::Form* again = execute(kApp);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(db(QStringLiteral("select Spare9 from PurchaseRetAppList where DJBH = '%1'").arg(kApp)),
              QStringLiteral("2"));
    // The open window has to show the new count too, not just the database row.
    EXPECT_EQ(dataSet(application(), "CDS_main")->fieldByName(u"Spare9").asInteger(), 2);
    kv::Form* last = execute(other);
    ASSERT_NE(last, nullptr);
    // The last of four dialogs must list the lines of its own application, with nothing left from
    // the three before it. The checks after 确定 then look for the same in the OrderID, header and
    // lines of the notice.
    EXPECT_EQ(rowsOf(dataSet(last, "dx_main"), QStringLiteral("ProductID|SpProperty1|SpProperty2|sl3")),
              openLines(other));
    kv::widgetByName<QCheckBox>(last, u"cxCheckBox1")->click();
    choose(last, "未通知数");
    kv::clickButton(last, u"RzBitBtn1");
    kv::Form* notice = noticeForm();
    EXPECT_EQ(field(notice, "CDS_main", u"OrderID"), other);
    EXPECT_EQ(QStringList({field(notice, "CDS_main", u"DM1"), field(notice, "CDS_main", u"DM2"),
                           field(notice, "CDS_main", u"Remark")})
                  .join(u':'),
              db(QStringLiteral("select DM1, DM2, Remark from PurchaseRetAppList where DJBH = '%1'").arg(other)));
    EXPECT_EQ(rowsOf(dataSet(notice, "CDS_delta"), QStringLiteral("ProductID|SpProperty1|SpProperty2|SL")),
              openLines(other));
    // The session ends with the program: the unsaved notice asks first and is given up.
    session->dialogs().answer(kv::mrYes, DiscardEditsQuestion);
}

} // namespace
