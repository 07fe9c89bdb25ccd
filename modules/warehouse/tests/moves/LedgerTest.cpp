/*
 * Drives two warehouse ledger windows, TfrmCKJXCLS and TfrmFUN_GET_CKJXCMX, through their own
 * controls in a client session and compares what they send and show with the journal table CKJXCMX
 * on the test server. A test opens a window by class name, picks a warehouse in a modal dialog,
 * sets the level if needed and clicks run; a run needs the warehouse first, or it ends in a
 * message. The outcome is then read from the last statement sent, the window's data set or the
 * grid's titles and footer. Dialog handlers and answers are registered before the click that
 * brings the dialog up, as that click does not return while a modal dialog is open.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QImage>
#include <QTest>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/rtl/Form.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DataGrid.h"

#include "MoveSteps.h"

namespace {

using namespace movesteps;

// The demo's two months of movements on Y9943 (the supply warehouse) and Y9944: adjustments, a
// channel delivery, a shop delivery and an executed shop move.
kv::Form* openLedger(kvtest::ClientSession& session, const char* className)
{
    return session.openForm(QString::fromLatin1(className));
}

// Leaves the window with one warehouse ticked. The handler goes in before the click because
// TStorageSel opens inside the click; it captures the code by value, so it does not depend on the
// caller's string.
void chooseWarehouse(kvtest::ClientSession& session, kv::Form* form, const QString& code)
{
    session.dialogs().onModal(QStringLiteral("TStorageSel"),
                              [code](QWidget* dlg) { tickCode(dlg, QStringLiteral("storageID"), code); });
    kv::widgetByName<kv::ButtonEdit>(form, u"edt1")->button()->click();
}

// Sets all three controls each time, so nothing carries over from an earlier case in the same
// window. A non-editable combo box ignores a text it does not list, so both state texts must match
// its items exactly.
void setLevel(kv::Form* form, bool colour, bool size, bool all)
{
    kv::widgetByName<QCheckBox>(form, u"chk1")->setChecked(colour);
    kv::widgetByName<QCheckBox>(form, u"chk2")->setChecked(size);
    kv::widgetByName<QComboBox>(form, u"cbx1")->setCurrentText(all ? s("全部") : s("已确认"));
}

void run(kv::Form* form) { kv::clickButton(form, u"RzBitBtn1"); }

// Finds the statement by call name and text, so it has to be read straight after the run it is
// meant to check.
QString sentRun(kvtest::ClientSession& session)
{
    return kvtest::lastSentText(session.server(), QStringLiteral("GetDataFromSrvRdt"),
                                QStringLiteral("EXEC St_StorageDataAnalyse"));
}

kv::DataGrid* grid(kv::Form* form) { return kv::widgetByName<kv::DataGrid>(form, u"grd1"); }

// Book(W, D) of the journal per product, colour and size as "product|colour|size" -> SL.
double book(kvtest::TestServer& server, const QString& warehouse, const QString& product, const QString& day)
{
    // The sum has no lower date bound, so it is the whole stock up to the day and not the movement
    // of a period. The bound is midnight at the start of the day: a row of that day with a later
    // time would not count. Without coalesce a product with no rows would give NULL instead of 0.
    return value(server, QStringLiteral("select coalesce(sum(SL), 0) from CKJXCMX where CKDM = '%1' and ProductID = "
                                        "'%2' and RQ <= '%3 00:00:00'")
                             .arg(warehouse, product, day))
        .toDouble();
}

} // namespace

// The four levels by the two states give the kind; the statement carries the dates, the warehouse
// condition with its quotes doubled, the price and the kind.
TEST(Ledgers, TheLevelsAndStatesGiveTheKind)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    // The ticks pick the number and the state adds the letter. In TfrmCKJXCLS neither tick is 15,
    // colour 16, size 17 and both 14; in TfrmFUN_GET_CKJXCMX the same order gives 18, 19, 20 and
    // 21. Showing all states puts an A in front, so size with all states is A17. Rows of one
    // window stand together because the loop opens a window whenever the class name changes.
    const struct {
        const char* form;
        bool colour;
        bool size;
        bool all;
        const char* kind;
    } cases[] = {
        {"TfrmCKJXCLS", false, false, false, "15"},         {"TfrmCKJXCLS", false, false, true, "A15"},
        {"TfrmCKJXCLS", true, false, false, "16"},          {"TfrmCKJXCLS", false, true, true, "A17"},
        {"TfrmCKJXCLS", true, true, false, "14"},           {"TfrmCKJXCLS", true, true, true, "A14"},
        {"TfrmFUN_GET_CKJXCMX", false, false, false, "18"}, {"TfrmFUN_GET_CKJXCMX", true, false, true, "A19"},
        {"TfrmFUN_GET_CKJXCMX", false, true, false, "20"},  {"TfrmFUN_GET_CKJXCMX", true, true, false, "21"},
        {"TfrmFUN_GET_CKJXCMX", true, true, true, "A21"},
    };
    QString opened;
    kv::Form* form = nullptr;
    for (const auto& c : cases) {
        // The chosen warehouse stays in the window between runs, so it is picked once per window
        // and only the level changes from row to row.
        if (opened != QLatin1String(c.form)) {
            form = openLedger(*session, c.form);
            chooseWarehouse(*session, form, QStringLiteral("Y9943"));
            opened = QLatin1String(c.form);
        }
        setLevel(form, c.colour, c.size, c.all);
        run(form);
        // The date fields are not touched in this test, so the expected period is the windows'
        // default: one month back up to today. addMonths stops at the end of a shorter month, so
        // 31 March gives the last day of February.
        const QDate end = QDate::currentDate();
        // The second argument joins the end date and the warehouse condition with a slash. The
        // condition sits inside a quoted SQL argument, hence its doubled quotes. The percent sign
        // after Y9943 is left alone by arg(), as no digit follows it.
        EXPECT_EQ(
            sentRun(*session),
            QStringLiteral(
                "EXEC St_StorageDataAnalyse '%1','%2/ and ckdm IN (SELECT storageID FROM StorageList WHERE IsNull(Stop,''1'')<>''0'' and xz=''1'' "
                "  and  StorageID  like ''Y9943%'')','OutPrice1','','','%3'")
                .arg(end.addMonths(-1).toString(Qt::ISODate), end.toString(Qt::ISODate), QLatin1String(c.kind)))
            << c.form << " " << c.kind;
    }
    // No warehouse: no run.
    kv::Form* empty = openLedger(*session, "TfrmCKJXCLS");
    // This window is newly opened and no warehouse has been picked in it. The answer is registered
    // first because the message comes up while the run click is being handled.
    session->dialogs().answer(kv::mrOk, s("仓库不能为空，请选择！"));
    run(empty);
    EXPECT_EQ(session->dialogs().lastText(), s("仓库不能为空，请选择！"));
}

// The detail statistics: titles in two levels, EndSL by the signs of the columns equal to the
// book at the end for the plain kind, EndJE = SelPrice x EndSL, both in the footer; no SelPrice column.
TEST(Ledgers, TheDetailStatisticsCloseOnTheBook)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    kv::Form* form = openLedger(*session, "TfrmFUN_GET_CKJXCMX");
    EXPECT_EQ(form->caption(), s("仓库进销存期间明细统计"));
    chooseWarehouse(*session, form, QStringLiteral("Y9943"));
    kv::widgetByName<QDateEdit>(form, u"dpt1")->setDate(QDate::currentDate().addDays(-45));
    run(form);
    kv::DataGrid* g = grid(form);
    // The bar in a title separates the group heading from the column heading below it.
    EXPECT_EQ(g->columnTitle(4), s("期初|数量"));
    EXPECT_EQ(g->columnTitle(g->columnOfField(QStringLiteral("S4"))), s("期间渠道配货|出库数量"));
    EXPECT_EQ(g->columnTitle(g->columnOfField(QStringLiteral("S22"))), s("期间渠道配货|红冲数"));
    EXPECT_EQ(g->columnTitle(g->columnOfField(QStringLiteral("EndSL"))), s("期末|数量"));
    // -1 means the grid has no such column. The data set still carries the field, and the amount
    // check below reads it.
    EXPECT_EQ(g->columnOfField(QStringLiteral("SelPrice")), -1);
    kv::DataSet* set = dataSet(form, "Ado_Pro");
    // Stops the test here if the count is off; with an empty set the loop below would check
    // nothing and pass.
    ASSERT_EQ(set->recordCount(), 2);
    double endSum = 0;
    double amountSum = 0;
    for (set->first(); !set->eof(); set->next()) {
        const QString product = set->fieldByName(u"ProductID").asString().trimmed();
        const double end = set->fieldByName(u"EndSL").asFloat();
        // The end date was left at today, so the closing must equal the book up to today, although
        // the period itself starts only 45 days back.
        EXPECT_DOUBLE_EQ(end, book(session->server(), QStringLiteral("Y9943"), product, today()))
            << product.toStdString();
        EXPECT_DOUBLE_EQ(set->fieldByName(u"EndJE").asFloat(), end * set->fieldByName(u"SelPrice").asFloat());
        endSum += end;
        amountSum += set->fieldByName(u"EndJE").asFloat();
    }
    // Y99401: 50 in, 6 sent by the channel delivery within the period (S4), 2 adjusted off (S13 -2).
    ASSERT_TRUE(set->locate(QStringLiteral("ProductID"), QStringLiteral("Y99401")));
    EXPECT_DOUBLE_EQ(set->fieldByName(u"StarSL").asFloat(), 50);
    EXPECT_DOUBLE_EQ(set->fieldByName(u"S4").asFloat(), 6);
    EXPECT_DOUBLE_EQ(set->fieldByName(u"S13").asFloat(), -2);
    // Footers are compared as text with two decimals, so a sum of 42 has to read 42.00.
    EXPECT_EQ(g->footerText(g->columnOfField(QStringLiteral("EndSL"))), QString::number(endSum, 'f', 2));
    EXPECT_EQ(g->footerText(g->columnOfField(QStringLiteral("EndJE"))), QString::number(amountSum, 'f', 2));
}

// The closing of a row follows the signs: red offsets (S22 to S25) raise it, differences (S18 to
// S21) lower it.
TEST(Ledgers, TheClosingFollowsTheSignsOfTheColumns)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    kv::Form* form = openLedger(*session, "TfrmFUN_GET_CKJXCMX");
    chooseWarehouse(*session, form, QStringLiteral("Y9943"));
    run(form);
    kv::DataSet* set = dataSet(form, "Ado_Pro");
    ASSERT_FALSE(set->isEmpty());
    set->first();
    // Each case below is measured against this closing, so the row must be back at its starting
    // values before the next one.
    const double before = set->fieldByName(u"EndSL").asFloat();
    // Each column is raised by 3, and the change is what the closing must do: 3 for a column that
    // adds, -3 for one that subtracts.
    const struct {
        const char* column;
        double change;
    } cases[] = {{"S22", 3}, {"s23", 3}, {"S25", 3}, {"S18", -3}, {"S21", -3},
                 {"S1", 3},  {"S2", -3}, {"S14", 3}, {"S15", -3}};
    for (const auto& c : cases) {
        set->edit();
        set->fieldByName(c.column).setFloat(set->fieldByName(c.column).asFloat() + 3);
        set->post();
        EXPECT_DOUBLE_EQ(set->fieldByName(u"EndSL").asFloat(), before + c.change) << c.column;
        // Takes the 3 off again. Without this the second case would find the closing at before + 6
        // instead of before + 3.
        set->edit();
        set->fieldByName(c.column).setFloat(set->fieldByName(c.column).asFloat() - 3);
        set->post();
    }
}

// The running ledger: one row per journal row in booking order, each balance the one before plus
// what came in less what went out.
TEST(Ledgers, TheRunningLedgerStepsWithTheJournal)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    kv::Form* form = openLedger(*session, "TfrmCKJXCLS");
    EXPECT_EQ(form->caption(), s("仓库进销存期间流水账"));
    chooseWarehouse(*session, form, QStringLiteral("Y9943"));
    // The journal query below has no date limit, so the period must reach back over all the demo
    // movements. A later start would drop rows and give opening balances other than 0.
    kv::widgetByName<QDateEdit>(form, u"dpt1")->setDate(QDate::currentDate().addDays(-60));
    // With both ticks set the result is in Ado_Pro_Col_Size, and its rows carry the colour and
    // size that the key below is built from.
    setLevel(form, true, true, false);
    run(form);
    EXPECT_EQ(grid(form)->columnTitle(11), s("期初|数量"));
    EXPECT_EQ(grid(form)->columnTitle(13), s("期间收入|数量"));
    kv::DataSet* set = dataSet(form, "Ado_Pro_Col_Size");
    // Sorting by RQ and then JID gives rows of the same date a fixed order to compare with. The
    // cast to INT drops the decimals, so the quantity reads like QString::number prints a whole
    // number, for example -6.
    const QStringList journal = kvtest::FormSteps::column(
        session->server(),
        QStringLiteral("select DJBH + '|' + ProductID + SpProperty1 + SpProperty2 + '|' + CAST(CAST(SL "
                       "AS INT) AS varchar(9)) from CKJXCMX where CKDM = 'Y9943' order by RQ, JID"));
    // Has to be an ASSERT: the loop indexes the journal by row number and would run past its end
    // if the set were longer.
    ASSERT_EQ(set->recordCount(), journal.size());
    // Balances are kept per product, colour and size, since rows of different goods are mixed in
    // booking order. A key not met yet reads as 0, so its first row must open at 0.
    QHash<QString, double> balance;
    int i = 0;
    for (set->first(); !set->eof(); set->next(), ++i) {
        const QString key = set->fieldByName(u"ProductID").asString().trimmed()
                            + set->fieldByName(u"Spproperty1").asString().trimmed()
                            + set->fieldByName(u"Spproperty2").asString().trimmed();
        const double add = set->fieldByName(u"AddSL").asFloat();
        const double del = set->fieldByName(u"DelSL").asFloat();
        // The window splits a movement into in and out, while the journal has one signed quantity:
        // nothing in and 6 out must match -6.
        EXPECT_EQ(set->fieldByName(u"djbh").asString().trimmed() + u'|' + key + u'|' + QString::number(add - del),
                  journal.at(i));
        // The opening is checked before the movement is added and the closing after it. After 50
        // in, a row with 6 out must open at 50 and close at 44.
        EXPECT_DOUBLE_EQ(set->fieldByName(u"StarSL").asFloat(), balance.value(key));
        balance[key] += add - del;
        EXPECT_DOUBLE_EQ(set->fieldByName(u"EndSL").asFloat(), balance.value(key));
    }
}

// A saved layout comes back by list name, each window with its own; clearing removes one window's.
TEST(Ledgers, LayoutsAreKeptByListName)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    kv::Form* running = openLedger(*session, "TfrmCKJXCLS");
    kv::Form* detail = openLedger(*session, "TfrmFUN_GET_CKJXCMX");
    for (kv::Form* form : {running, detail}) {
        chooseWarehouse(*session, form, QStringLiteral("Y9943"));
        run(form);
    }
    // The two windows hide different columns, 1 here and 3 in the other, so a layout applied to
    // the wrong window shows up in the checks.
    grid(running)->setColumnVisible(1, false);
    session->dialogs().answer(kv::mrOk, s("格式成功保存！"));
    running->findChild<QAction*>(QStringLiteral("N4"))->trigger();
    grid(detail)->setColumnVisible(3, false);
    session->dialogs().answer(kv::mrOk, s("格式成功保存！"));
    detail->findChild<QAction*>(QStringLiteral("N4"))->trigger();
    // Shows every column again, so that a column hidden after the next runs can only come from the
    // saved layout.
    for (kv::Form* form : {running, detail})
        for (int c = 0; c < grid(form)->columnCount(); ++c)
            grid(form)->setColumnVisible(c, true);
    run(running);
    run(detail);
    EXPECT_FALSE(grid(running)->column(1).visible);
    EXPECT_TRUE(grid(running)->column(3).visible);
    EXPECT_FALSE(grid(detail)->column(3).visible);
    EXPECT_TRUE(grid(detail)->column(1).visible);
    session->dialogs().answer(kv::mrOk, s("格式清除成功！！！"));
    running->findChild<QAction*>(QStringLiteral("N6"))->trigger();
    // The layout takes effect on a run, so both windows run again: the cleared one must show
    // column 1 once more, and the other must still hide column 3.
    run(running);
    run(detail);
    EXPECT_TRUE(grid(running)->column(1).visible);
    EXPECT_FALSE(grid(detail)->column(3).visible);
}

// Pictures of a result without a colour column in colour mode: every picture of the product.
TEST(Ledgers, ColourModeWithoutAColourColumnShowsAllPictures)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    const QDir folder(QDir(kv::programDir()).filePath(QStringLiteral("Image/Products")));
    QDir().mkpath(folder.path());
    // Both file names begin with the product code Y99401 followed by 01 or 02, which makes them
    // two pictures of one product.
    for (const char* name : {"Y9940101.JPG", "Y9940102.JPG"}) {
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        ASSERT_TRUE(picture.save(folder.filePath(QString::fromLatin1(name)), "JPG"));
    }
    kv::Form* form = openLedger(*session, "TfrmFUN_GET_CKJXCMX");
    chooseWarehouse(*session, form, QStringLiteral("Y9943"));
    run(form);
    kv::DataSet* set = dataSet(form, "Ado_Pro");
    ASSERT_TRUE(set->locate(QStringLiteral("ProductID"), QStringLiteral("Y99401")));
    // Ticked only after the run, so the result on screen still has no colour column. Ticking it
    // before the run would fetch the colour level instead.
    kv::widgetByName<QCheckBox>(form, u"chk1")->setChecked(true);
    // Starts at -1 to tell a viewer that never opened from one that opened with no pictures. The
    // handler must also close the viewer, or the trigger below would not return.
    int shown = -1;
    session->dialogs().onModal(QStringLiteral("TPictureViewer"), [&shown](QWidget* viewer) {
        shown = viewer->findChild<kv::DataSet*>(QStringLiteral("dx_Photo"))->recordCount();
        kv::clickButton(viewer, u"btnClose");
    });
    form->findChild<QAction*>(QStringLiteral("MenuItem1"))->trigger();
    EXPECT_EQ(shown, 2);
    // A product without a picture folder says so.
    ASSERT_TRUE(set->locate(QStringLiteral("ProductID"), QStringLiteral("Y99402")));
    // The pictures written above are for Y99401 only, so this row must bring the message instead
    // of the viewer, with the colour tick still set.
    session->dialogs().answer(kv::mrOk, s("此商品的图片路径未设置，无法访问此商品图片"));
    form->findChild<QAction*>(QStringLiteral("MenuItem1"))->trigger();
    EXPECT_EQ(session->dialogs().lastText(), s("此商品的图片路径未设置，无法访问此商品图片"));
}
