// The check, adjustment and move pivots as the operator meets them: the call texts, the rows in
// the fixed grid and the pivot, the layouts and the drill-down from the move analysis.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/CubeUnit.h"
#include "kv/olap/Cube.h"
#include "kv/olap/CubeGrid.h"
#include "kv/rtl/Form.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientHarness.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"

#include "MoveSteps.h"

namespace {

using namespace movesteps;

// Clicks the box's button and ticks one code in the picker that opens. The lambda copies field and
// code because it runs later, when the dialog is up; field is copied as a bare pointer, so it has
// to point to a string that lives on, such as a literal.
void pick(kvtest::ClientSession& session, kv::Form* form, QStringView box, const char* picker, const char* field,
          const QString& code)
{
    // Registered before the click: the picker is modal and runs inside click(), so a handler added
    // afterwards would come too late.
    session.dialogs().onModal(QString::fromLatin1(picker),
                              [field, code](QWidget* dlg) { tickCode(dlg, QString::fromLatin1(field), code); });
    kv::widgetByName<kv::ButtonEdit>(form, box)->button()->click();
}

// Fixes the picker to the warehouse one. The three windows use the same dialog but give the box
// different names and tie it to different columns, so the caller names the box.
void pickWarehouse(kvtest::ClientSession& session, kv::Form* form, QStringView box, const QString& code)
{
    pick(session, form, box, "TStorageSel", "storageID", code);
}

void choose(kv::Form* form, QStringView box, const char* item)
{
    // On a box that is not editable, setCurrentText leaves the selection as it was when no item
    // matches. A misspelt caption therefore shows up later, as a difference in the call text.
    kv::widgetByName<QComboBox>(form, box)->setCurrentText(s(item));
}

void setDates(kv::Form* form, const QDate& from, const QDate& to)
{
    // The two dates are set as given, without putting them in order, so that a caller can hand in
    // a reversed range.
    kv::widgetByName<QDateEdit>(form, u"cxDateEdit1")->setDate(from);
    kv::widgetByName<QDateEdit>(form, u"cxDateEdit2")->setDate(to);
}

// The price lookup's entry of a key; false when it offers none.
bool choosePrice(kv::Form* form, const QString& key)
{
    // The matching entry stays selected on success, which is what the later run relies on. On
    // failure the last entry is left selected.
    auto* box = kv::widgetByName<kv::DBLookupCombo>(form, u"cxLookupComboBox1");
    for (int i = 0; i < box->count(); ++i) {
        // keyValue() speaks for the current entry, so an entry has to be made current before its
        // key can be compared.
        box->setCurrentIndex(i);
        if (box->keyValue() == key)
            return true;
    }
    return false;
}

// Lists the keys in the order of the lookup by selecting the entries one after another. Afterwards
// the last entry is selected, so call it when the chosen price no longer matters.
QStringList offeredPrices(kv::Form* form)
{
    auto* box = kv::widgetByName<kv::DBLookupCombo>(form, u"cxLookupComboBox1");
    QStringList keys;
    for (int i = 0; i < box->count(); ++i) {
        box->setCurrentIndex(i);
        keys << box->keyValue();
    }
    return keys;
}

void run(kv::Form* form) { kv::clickButton(form, u"RzBitBtn1"); }

// Looks among the GetDataFromSrvRdt calls for one text with the given beginning. The beginning
// matters because the pickers and the price list send their queries through the same call.
QString sent(kvtest::ClientSession& session, const char* begins)
{
    return kvtest::lastSentText(session.server(), QStringLiteral("GetDataFromSrvRdt"), QString::fromLatin1(begins));
}

// The warehouse picker's fragment for one ticked code, its quotes doubled as inside an argument.
QString storageIn(const QString& code)
{
    // The marker %1 takes its percent sign with it: K99831 gives like ''K99831%'', a match on the
    // beginning of the code, not on a part anywhere in it.
    return QStringLiteral(
               "IN (SELECT storageID FROM StorageList WHERE IsNull(Stop,''1'')<>''0'' and xz=''1''   and  StorageID  like ''%1%'')")
        .arg(code);
}

// Counts from the machine's own today and writes yyyy-MM-dd, the form in which dates stand in the
// call texts. A negative offset lies in the past.
QString day(int offset) { return QDate::currentDate().addDays(offset).toString(Qt::ISODate); }

kv::Cube* cubeOf(kv::Form* form) { return form->findChild<kv::Cube*>(QStringLiteral("DCube1")); }

// Walks the set from its first record and leaves the cursor at the end, so a caller that needs the
// former position must restore it.
QStringList column(kv::DataSet* set, const char* field)
{
    QStringList out;
    for (set->first(); !set->eof(); set->next())
        out << set->fieldByName(QString::fromLatin1(field)).asString();
    return out;
}

} // namespace

// Each window's call text: the states, the dates put in order, the price, the pickers' pieces and,
// on the move analysis, the number only in the first argument.
TEST(MoveAnalyse, TheCallTextsOfTheThreeWindows)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    // Cases without swapped days never touch the date boxes, so this is the range the windows must
    // offer by themselves: one month back up to today. In a shorter month addMonths falls back to
    // its last day, so 31 March gives the last day of February.
    const QString from = QDate::currentDate().addMonths(-1).toString(Qt::ISODate);
    const QString to = day(0);
    // One row is one run of a window. A null choice3 marks the check and adjustment windows, which
    // have two state boxes; a null number or price leaves that box as the window filled it.
    const struct {
        const char* form;
        const char* choice1; // 审核 or 验收
        const char* choice2; // 终止 or 发出
        const char* choice3; // 终止 of the move analysis
        int swapDays;        // > 0: the to date that many days before the from date
        const char* number;
        const char* price;
        QString expected;
    } cases[] = {
        {"TStorageCheckAnalyze", "全部", "未终止", nullptr, 0, nullptr, nullptr,
         QStringLiteral(
             "exec st_StorageCheckAnalyze ' vw_StorageInvList /OutPrice1',' djrq>=''%1'' and djrq<=''%2'' and "
             "Stop<>1  and DM2 %3',''")
             .arg(from, to, storageIn(QStringLiteral("K99831")))},
        {"TStorageCheckAnalyze", "已审核", "已终止", nullptr, 0, nullptr, "OutPrice2",
         QStringLiteral("exec st_StorageCheckAnalyze ' vw_StorageInvList /OutPrice2',' checked=1  and djrq>=''%1'' and "
                        "djrq<=''%2'' and Stop=1  and DM2 %3',''")
             .arg(from, to, storageIn(QStringLiteral("K99831")))},
        {"TStorageCheckAnalyze", "未审核", "全部", nullptr, 5, nullptr, nullptr,
         QStringLiteral(
             "exec st_StorageCheckAnalyze ' vw_StorageInvList /OutPrice1',' checked<>1  and djrq>=''%1'' and "
             "djrq<=''%2'' and DM2 %3',''")
             .arg(day(-5), to, storageIn(QStringLiteral("K99831")))},
        {"TStorageAdjustAnalyze", "全部", "未终止", nullptr, 0, nullptr, "OutPrice2",
         QStringLiteral(
             "exec st_StorageCheckAnalyze ' vw_StorageAdjList /OutPrice2',' djrq>=''%1'' and djrq<=''%2'' and "
             "Stop<>1  and DM2 %3',''")
             .arg(from, to, storageIn(QStringLiteral("K99831")))},
        {"TMoveStorageDataAnalyse", "全部", "全部", "未终止", 0, nullptr, nullptr,
         QStringLiteral("exec st_GetQueryDataFromServer '/OutPrice1',' djrq>=''%1'' and djrq<=''%2'' and Stop<>1  and "
                        "DM2 %3 and DM1 %4','MoveStorageDataAnalyse'")
             .arg(from, to, storageIn(QStringLiteral("K99832")), storageIn(QStringLiteral("K99831")))},
        {"TMoveStorageDataAnalyse", "已验收", "未发出", "已终止", 3, " YC99830001 ", "OutPrice2",
         QStringLiteral("exec st_GetQueryDataFromServer 'and djbh=''YC99830001''/OutPrice2',' Acception=1  and "
                        "isnull(Send,0)<>1  and djrq>=''%1'' and djrq<=''%2'' and Stop=1  and DM2 %3 and DM1 "
                        "%4','MoveStorageDataAnalyse'")
             .arg(day(-3), to, storageIn(QStringLiteral("K99832")), storageIn(QStringLiteral("K99831")))},
        // A quote typed into the number stays inside the number's text.
        {"TMoveStorageDataAnalyse", "未验收", "已发出", "全部", 0, "O'X", nullptr,
         QStringLiteral("exec st_GetQueryDataFromServer 'and djbh=''O''''X''/OutPrice1',' isnull(Acception,0)<>1  and "
                        "Send=1  and djrq>=''%1'' and djrq<=''%2'' and DM2 %3 and DM1 %4','MoveStorageDataAnalyse'")
             .arg(from, to, storageIn(QStringLiteral("K99832")), storageIn(QStringLiteral("K99831")))},
    };
    // The texts are compared whole, so blanks count as well, such as the two after Stop<>1 and the
    // one before djrq.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        kv::Form* form = session->openForm(QString::fromLatin1(c.form));
        // This one flag decides which boxes are filled and which procedure name the sent text is
        // looked up by.
        const bool moveForm = c.choice3 != nullptr;
        if (moveForm) {
            // On the move analysis cxButtonEdit3 feeds DM2 and cxButtonEdit4 feeds DM1, hence
            // K99832 before K99831 in the expected text. On the other two windows cxButtonEdit4
            // feeds DM2.
            pickWarehouse(*session, form, u"cxButtonEdit3", QStringLiteral("K99832"));
            pickWarehouse(*session, form, u"cxButtonEdit4", QStringLiteral("K99831"));
            choose(form, u"cxComboBox1", c.choice1);
            choose(form, u"cxComboBox2", c.choice2);
            choose(form, u"cxComboBox3", c.choice3);
            // Blanks around the number are expected to go: " YC99830001 " arrives as YC99830001. A
            // quote is doubled twice, once for the number's own literal and once for the argument
            // around it, so O'X becomes O''X and then O''''X.
            if (c.number)
                kv::widgetByName<QLineEdit>(form, u"Edit1")->setText(s(c.number));
        } else {
            pickWarehouse(*session, form, u"cxButtonEdit4", QStringLiteral("K99831"));
            choose(form, u"cxComboBox1", c.choice1);
            choose(form, u"cxComboBox2", c.choice2);
        }
        // Puts today in the from box and an earlier day in the to box. With swapDays 5 the sent
        // range must still run from five days ago to today.
        if (c.swapDays > 0)
            setDates(form, QDate::currentDate(), QDate::currentDate().addDays(-c.swapDays));
        // Without a price the lookup keeps its first setting, which the expected texts show as
        // OutPrice1.
        if (c.price) {
            // A key that the lookup lacks ends the test here, since the run would otherwise go out
            // with whichever entry came last.
            ASSERT_TRUE(choosePrice(form, QString::fromLatin1(c.price)));
        }
        run(form);
        EXPECT_EQ(sent(*session, moveForm ? "exec st_GetQueryDataFromServer" : "exec st_StorageCheckAnalyze"),
                  c.expected);
        // The order is also written back to the form: the from box must now show the earlier day,
        // not just the call text.
        if (c.swapDays > 0) {
            EXPECT_EQ(kv::widgetByName<QDateEdit>(form, u"cxDateEdit1")->date().toString(Qt::ISODate),
                      day(-c.swapDays));
        }
        // The form is closed and the queued events are worked off before the next case opens a
        // window, so that lookups by window do not meet leftovers of this one.
        form->close();
        QApplication::processEvents();
    }

    // The required warehouses, in their order; nothing is sent.
    const int calls = int(kvtest::sentFirstArgs(session->server(), QStringLiteral("GetDataFromSrvRdt")).size());
    // The move analysis has two required boxes. Without any pick it asks for the warehouse moved
    // into; with that one picked it asks for the one moved out of, which fixes the order of the
    // two checks.
    const struct {
        const char* form;
        const char* pickFirst; // a box picked before the run, or none
        const char* message;
    } refusals[] = {
        {"TStorageCheckAnalyze", nullptr, "仓库不能为空，请选择！"},
        {"TStorageAdjustAnalyze", nullptr, "调整仓库不能为空，请选择！"},
        {"TMoveStorageDataAnalyse", nullptr, "入仓不能为空，请选择！"},
        {"TMoveStorageDataAnalyse", "cxButtonEdit3", "出仓不能为空，请选择！"},
    };
    // Counts the refusals that went through a picker, so that the closing expectation proves a
    // half-filled form was among the cases.
    int picked = 0;
    for (const auto& r : refusals) {
        kv::Form* form = session->openForm(QString::fromLatin1(r.form));
        if (r.pickFirst) {
            pickWarehouse(*session, form, QString::fromLatin1(r.pickFirst), QStringLiteral("K99832"));
            ++picked;
        }
        // The answer waits before the run because the refusal box opens inside the button's click.
        session->dialogs().answer(kv::mrOk, s(r.message));
        run(form);
        EXPECT_EQ(session->dialogs().lastText(), s(r.message));
        form->close();
        QApplication::processEvents();
    }
    // The pickers' own queries only.
    const QStringList after = kvtest::sentFirstArgs(session->server(), QStringLiteral("GetDataFromSrvRdt")).mid(calls);
    // The slice starts after the calls counted before the refusals, so texts of the successful
    // runs above cannot trip this check.
    for (const QString& text : after)
        EXPECT_FALSE(text.contains(QLatin1String("st_StorageCheckAnalyze"))
                     || text.contains(QLatin1String("MoveStorageDataAnalyse")))
            << text.toStdString();
    EXPECT_GE(picked, 1);
}

namespace {

kv::DataGrid* moveGrid(kv::Form* form) { return kv::widgetByName<kv::DataGrid>(form, u"cxGrid1"); }

// Searches by type without a name, so it relies on the form holding one pivot view. A form without
// one gives null.
kv::CubeGrid* cubeView(kv::Form* form) { return form->findChild<kv::CubeGrid*>(); }

// Changes the choice alone. The tests run the query again after it before they look at the view,
// as the rows are fetched by the run.
void setPivotMode(kv::Form* form, bool pivot)
{
    kv::widgetByName<QRadioButton>(form, pivot ? u"cxRadioGroup11" : u"cxRadioGroup10")->setChecked(true);
}

// The move analysis run over in-warehouse in and out-warehouse out.
kv::Form* openMoves(kvtest::ClientSession& session, const QString& in, const QString& out, bool pivot,
                    const QString& number = QString())
{
    kv::Form* form = session.openForm(QStringLiteral("TMoveStorageDataAnalyse"));
    pickWarehouse(session, form, u"cxButtonEdit3", in);
    pickWarehouse(session, form, u"cxButtonEdit4", out);
    // Set even when empty, so that no number condition reaches the query unless the caller asks
    // for one.
    kv::widgetByName<QLineEdit>(form, u"Edit1")->setText(number);
    // The mode is chosen before the run, so that the rows go straight to the view the test wants
    // to look at.
    setPivotMode(form, pivot);
    run(form);
    QApplication::processEvents();
    return form;
}

// Fires an entry by its object name without opening the menu. The assertion leaves just this
// helper when the entry is missing; the calling test carries on.
void menu(kv::Form* form, const char* entry)
{
    auto* action = form->findChild<QAction*>(QString::fromLatin1(entry));
    ASSERT_NE(action, nullptr) << entry;
    action->trigger();
}

// Finds an open child window by object name, null when there is none. With several of that name
// the last one wins, which is why the tests count them with children() too.
kv::Form* child(kvtest::ClientSession& session, const char* name)
{
    kv::Form* found = nullptr;
    for (kv::Form* f : session.mdiChildren())
        if (f->objectName() == QLatin1String(name))
            found = f;
    return found;
}

// Tells a reused window from a second one of the same name, which child() alone could not show.
int children(kvtest::ClientSession& session, const char* name)
{
    int n = 0;
    for (kv::Form* f : session.mdiChildren())
        n += f->objectName() == QLatin1String(name) ? 1 : 0;
    return n;
}

// A missing window or a closed list gives an empty list, so the comparison in the test fails with
// a readable difference instead of a crash on a null pointer.
QStringList listed(kv::Form* form)
{
    auto* set = form ? form->findChild<kv::DataSet*>(QStringLiteral("CDS_main")) : nullptr;
    return set && set->isActive() ? column(set, "DJBH") : QStringList{};
}

// Double-clicks the pivot's body cell of the row whose heading at level is heading.
bool doubleClickPivotRow(kv::Form* form, int level, const QString& heading)
{
    // Finds the row through the cube and clicks it in the table, so the two row counts must be
    // brought together. Returns false, without a click, when no heading matches exactly.
    kv::CubeGrid* view = cubeView(form);
    kv::Cube* cube = cubeOf(form);
    // Lets a pending rebuild of the pivot finish, since the caller may just have moved a field to
    // another area.
    QApplication::processEvents();
    for (int r = 0; r < cube->rowCount(); ++r) {
        if (cube->rowHeading(r, level) != heading)
            continue;
        QTableView* table = view->table();
        // The table holds the headings as ordinary rows and columns before the body. With two
        // heading rows, cube row 0 is table row 2; the column is the first one after the row
        // headings.
        const QModelIndex cell = table->model()->index(view->headingRows() + r, view->headingColumns());
        // A cell outside the visible part has a rectangle outside the viewport, and the mouse
        // events would miss it.
        table->scrollTo(cell);
        // A real double-click is preceded by a press on the same cell, which makes it current; the
        // double-click event alone would skip that step.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(cell).center());
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(cell).center());
        QApplication::processEvents();
        return true;
    }
    return false;
}

void doubleClickGridRow(kv::DataGrid* grid, int row)
{
    // The model's columns need not be the grid's own column numbers, so column 0 is translated
    // before the index is built.
    const QModelIndex index = grid->model()->index(row, grid->viewColumnOf(0));
    grid->scrollTo(index);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
    QApplication::processEvents();
}

} // namespace

// The fixed grid by default with its sum of JE; the pivot when "灵活式" is chosen, the grid detached.
TEST(MoveAnalyse, TheRowsInTheFixedGridAndInThePivot)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    // K99832 as receiver and K99831 as sender holds two moves in the month, so both views can be
    // checked against the same two rows.
    kv::Form* form = openMoves(*session, QStringLiteral("K99832"), QStringLiteral("K99831"), false);
    kv::DataGrid* grid = moveGrid(form);
    ASSERT_TRUE(grid->isVisible());
    EXPECT_FALSE(cubeView(form)->isVisible());
    QStringList numbers;
    // Reads the cells as displayed. The bracketed kind in front of the number is part of the text
    // and is what the drill-down goes by.
    for (int r = 0; r < grid->rowCount(); ++r)
        numbers << grid->cellText(r, grid->columnOfField(QStringLiteral("DJBH")));
    EXPECT_EQ(numbers, (QStringList{s("[移仓]YC99830001"), s("[移仓]YC99830002")}));
    EXPECT_EQ(grid->footerText(grid->columnOfField(QStringLiteral("JE"))), QStringLiteral("1000.00"));
    EXPECT_EQ(grid->columnTitle(grid->columnOfField(QStringLiteral("DM1MC"))), s("出仓名称"));
    // "导出EXCEL" in grid mode writes the grid's rows.
    const QString path = QDir(session->folder().path()).filePath(QStringLiteral("moves.xls"));
    // The path is handed over before the trigger, because the file dialog opens while the export
    // runs.
    session->dialogs().answerFile(path);
    form->findChild<QAction*>(QStringLiteral("EXCEL1"))->trigger();
    const QStringList cells = sheetCells(path, s("移仓单、商店配货单综合数据分析"));
    for (const char* cell : {"单据编号", "[移仓]YC99830001", "[移仓]YC99830002", "分析二仓"})
        EXPECT_TRUE(cells.contains(s(cell))) << cell << ": " << cells.join(u' ').toStdString();

    // The second run on the same form must switch the views over, not just start with the right
    // one.
    setPivotMode(form, true);
    run(form);
    QApplication::processEvents();
    EXPECT_TRUE(cubeView(form)->isVisible());
    EXPECT_FALSE(grid->isVisible());
    EXPECT_EQ(grid->dataSet(), nullptr);
    // The pivot counts the same two records as the grid did, so the change of view loses none.
    EXPECT_EQ(cubeOf(form)->recordCount(), 2);
    // By default DJBH lies in the page area. The layout and drill-down tests build on this when
    // they move it to the rows.
    EXPECT_EQ(cubeOf(form)->fieldByName(QStringLiteral("DJBH"))->orientation(), kv::CubeOrientation::Page);

    // The check pivot: the lines of K99831 in the month that are not stopped, checked or not.
    kv::Form* checks = session->openForm(QStringLiteral("TStorageCheckAnalyze"));
    pickWarehouse(*session, checks, u"cxButtonEdit4", QStringLiteral("K99831"));
    run(checks);
    // The default choices leave out stopped checks but take checked and unchecked ones, which
    // gives three lines for this warehouse.
    EXPECT_EQ(cubeOf(checks)->recordCount(), 3);
    EXPECT_EQ(cubeOf(checks)->fieldByName(QStringLiteral("QYMC2"))->caption(), s("区域2"));
}

// "清除格式" drops the saved layouts and shows the default at once; the move analysis clears both of
// its lists, and in grid mode shows every column again.
TEST(MoveAnalyse, ClearingTheLayoutShowsTheDefaultAtOnce)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    // A null box stands for the move analysis, which needs two warehouses and is opened by
    // openMoves in pivot mode.
    const struct {
        const char* form;
        const char* warehouseBox;
    } windows[] = {{"TStorageCheckAnalyze", "cxButtonEdit4"},
                   {"TStorageAdjustAnalyze", "cxButtonEdit4"},
                   {"TMoveStorageDataAnalyse", nullptr}};
    for (const auto& w : windows) {
        SCOPED_TRACE(w.form);
        // Opens and runs the window afresh, so that the second call shows what was stored and not
        // what is still on screen. Both branches return kv::Form*, which the deduced return type
        // requires.
        const auto open = [&] {
            if (!w.warehouseBox)
                return openMoves(*session, QStringLiteral("K99832"), QStringLiteral("K99831"), true);
            kv::Form* f = session->openForm(QString::fromLatin1(w.form));
            pickWarehouse(*session, f, QString::fromLatin1(w.warehouseBox), QStringLiteral("K99831"));
            run(f);
            return f;
        };
        kv::Form* form = open();
        // The row area differs from the default page area, so a later look at DJBH tells a
        // restored layout from a fresh one.
        cubeOf(form)->fieldByName(QStringLiteral("DJBH"))->setOrientation(kv::CubeOrientation::Row);
        session->dialogs().answer(kv::mrOk, s("格式保存成功"));
        menu(form, w.warehouseBox ? "N6" : "N5"); // the check pivots' "保存格式" is the second entry
        form->close();
        QApplication::processEvents();

        form = open();
        EXPECT_EQ(cubeOf(form)->fieldByName(QStringLiteral("DJBH"))->orientation(), kv::CubeOrientation::Row);
        session->dialogs().answer(kv::mrOk, s("格式清除成功！！！"));
        menu(form, "N7");
        EXPECT_EQ(session->dialogs().lastText(), s("格式清除成功！！！"));
        // Checked without another run or reopening: clearing has to rebuild the pivot on the spot.
        EXPECT_EQ(cubeOf(form)->fieldByName(QStringLiteral("DJBH"))->orientation(), kv::CubeOrientation::Page);
        form->close();
        QApplication::processEvents();
    }

    // The fixed grid: a hidden column saved, back on the next show, visible again after clearing.
    kv::Form* form = openMoves(*session, QStringLiteral("K99832"), QStringLiteral("K99831"), false);
    // The column is looked up by its field again at later points, because the number belongs to
    // this form and the form is closed in between.
    const int remark = moveGrid(form)->columnOfField(QStringLiteral("remark"));
    moveGrid(form)->setColumnVisible(remark, false);
    session->dialogs().answer(kv::mrOk, s("格式成功保存！"));
    menu(form, "N5");
    EXPECT_EQ(session->dialogs().lastText(), s("格式成功保存！"));
    form->close();
    QApplication::processEvents();
    form = openMoves(*session, QStringLiteral("K99832"), QStringLiteral("K99831"), false);
    EXPECT_FALSE(moveGrid(form)->column(moveGrid(form)->columnOfField(QStringLiteral("remark"))).visible);
    session->dialogs().answer(kv::mrOk, s("格式清除成功！！！"));
    menu(form, "N7");
    EXPECT_TRUE(moveGrid(form)->column(moveGrid(form)->columnOfField(QStringLiteral("remark"))).visible);
    form->close();
    QApplication::processEvents();
    // Opened once more after the clearing, which proves that the stored layout is gone and not
    // just the hidden state on screen.
    form = openMoves(*session, QStringLiteral("K99832"), QStringLiteral("K99831"), false);
    EXPECT_TRUE(moveGrid(form)->column(moveGrid(form)->columnOfField(QStringLiteral("remark"))).visible);
}

// A double-click on "[移仓]…" shows the move form listing that move alone; "[配货]…" and "[退货]…"
// load the shop supply library and open its delivery or return window on that document alone;
// other kinds, and a pivot without DJBH among its row fields, open nothing.
TEST(MoveAnalyse, TheDrillDownOpensTheDocument)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    const QString library = kv::programFile(QStringLiteral("ShopSupplyModule.so"));
    // Taking the library away sets up the missing case and also clears the path for the link
    // below, as QFile::link fails on a name that exists.
    QFile::remove(library);
    // Without the library in the program folder nothing opens, silently, and no number is left behind.
    {
        kv::Form* moves = openMoves(*session, QStringLiteral("K99833"), QStringLiteral("K99831"), false);
        ASSERT_EQ(moveGrid(moves)->rowCount(), 1);
        // The analysis window itself is in this count, so an equal count afterwards means nothing
        // was added.
        const qsizetype before = session->mdiChildren().size();
        doubleClickGridRow(moveGrid(moves), 0);
        EXPECT_EQ(session->mdiChildren().size(), before);
        // The number is passed to the opened window through the main window. Left behind, it would
        // steer the next window that reads it.
        EXPECT_TRUE(kv::mainWindow()->OpenDocumentNumber.isEmpty());
        moves->close();
        QApplication::processEvents();
    }
    ASSERT_TRUE(QFile::link(kvtest::TestServer::binFolder() + QStringLiteral("/ShopSupplyModule.so"), library));

    // The number narrows the grid to one row, so row 0 is known to be YC99830001.
    kv::Form* form =
        openMoves(*session, QStringLiteral("K99832"), QStringLiteral("K99831"), false, QStringLiteral("YC99830001"));
    ASSERT_EQ(moveGrid(form)->rowCount(), 1);
    doubleClickGridRow(moveGrid(form), 0);
    ASSERT_NE(child(*session, "ProductMove"), nullptr);
    EXPECT_EQ(listed(child(*session, "ProductMove")), QStringList{QStringLiteral("YC99830001")});

    // From the pivot with DJBH as a row field: the open move form shows the other move.
    form = openMoves(*session, QStringLiteral("K99832"), QStringLiteral("K99831"), true);
    kv::Cube* cube = cubeOf(form);
    // The result is ignored on purpose: with DJBH in the page area either no row matches or the
    // double-click opens nothing, and both leave the earlier move on show.
    doubleClickPivotRow(form, 1, QString());
    EXPECT_EQ(children(*session, "ProductMove"), 1);
    EXPECT_EQ(listed(child(*session, "ProductMove")), QStringList{QStringLiteral("YC99830001")})
        << "DJBH in the page area opens nothing";
    cube->fieldByName(QStringLiteral("DJBH"))->setOrientation(kv::CubeOrientation::Row);
    // Once DJBH is a row field its text is the heading at level 1, so the row can be found and the
    // number read from it.
    ASSERT_TRUE(doubleClickPivotRow(form, 1, s("[移仓]YC99830002")));
    // Still one window: the open move form is turned to the other document instead of a second
    // being added.
    EXPECT_EQ(children(*session, "ProductMove"), 1);
    EXPECT_EQ(listed(child(*session, "ProductMove")), QStringList{QStringLiteral("YC99830002")});

    // The shop delivery and the shop return, each opened anew on its document.
    const struct {
        const char* in;
        const char* out;
        const char* window;
        const char* number;
    } shop[] = {{"K99833", "K99831", "TerminalConsignment", "PSK9983301"},
                {"K99831", "K99833", "PeihuoRetList", "PRK9983301"},
                {"K99833", "K99831", "TerminalConsignment", "PSK9983301"}};
    for (const auto& c : shop) {
        SCOPED_TRACE(c.number);
        kv::Form* moves = openMoves(*session, QString::fromLatin1(c.in), QString::fromLatin1(c.out), false);
        ASSERT_EQ(moveGrid(moves)->rowCount(), 1);
        doubleClickGridRow(moveGrid(moves), 0);
        QApplication::processEvents();
        EXPECT_EQ(children(*session, c.window), 1);
        EXPECT_EQ(listed(child(*session, c.window)), QStringList{QString::fromLatin1(c.number)});
        // The opened window has taken the number, and the field is empty again for the next
        // document.
        EXPECT_TRUE(kv::mainWindow()->OpenDocumentNumber.isEmpty());
    }

    // Other kinds open nothing.
    const int open = int(session->mdiChildren().size());
    // An unknown kind, a number without brackets, a bracket that never closes and an empty kind.
    // Called by name, since no row of the data carries such texts; invokeMethod returns false if
    // the method cannot be found.
    for (const char* djbh : {"[盘点]SIK9983101", "YC99830001", "[移仓", "[]YC99830001"}) {
        ASSERT_TRUE(QMetaObject::invokeMethod(form, "openDocument", Q_ARG(QString, s(djbh))));
        EXPECT_EQ(session->mdiChildren().size(), open) << djbh;
    }
}

// The export entry by its rights item and the price list by the price item: P031 holds both, P032
// neither.
TEST(MoveAnalyse, TheRightsItemsOfTheThreeWindows)
{
    // The sent texts are compared to the letter, and the move analysis writes a blank between in
    // and the bracket where the other two do not.
    const struct {
        const char* form;
        const char* withPrice;
        const char* withoutPrice;
    } windows[] = {
        {"TStorageCheckAnalyze", " and PriceName in('CostPrice','OutPrice1','OutPrice2')",
         " and PriceName in('OutPrice1','OutPrice2')"},
        {"TStorageAdjustAnalyze", " and PriceName in('CostPrice','OutPrice1','OutPrice2')",
         " and PriceName in('OutPrice1','OutPrice2')"},
        {"TMoveStorageDataAnalyse", " and PriceName in ('CostPrice','OutPrice1','OutPrice2')",
         " and PriceName in ('OutPrice1','OutPrice2')"},
    };
    for (const char* user : {"P031", "P032"}) {
        auto session = startSession(QString::fromLatin1(user));
        const bool granted = QLatin1String(user) == QLatin1String("P031");
        for (const auto& w : windows) {
            SCOPED_TRACE(std::string(user) + " " + w.form);
            kv::Form* form = session->openForm(QString::fromLatin1(w.form));
            EXPECT_EQ(form->findChild<QAction*>(QStringLiteral("EXCEL1"))->isVisible(), granted);
            // The price item acts on the query itself: without it CostPrice is missing from the
            // condition and so never reaches the client.
            EXPECT_EQ(sent(*session, "Select * from VW_PriceList"),
                      QStringLiteral("Select * from VW_PriceList where 1=1 ")
                          + QString::fromLatin1(granted ? w.withPrice : w.withoutPrice));
            // The lists are compared with their order, so CostPrice has to come after the two
            // sales prices.
            QStringList offered{QStringLiteral("OutPrice1"), QStringLiteral("OutPrice2")};
            if (granted)
                offered << QStringLiteral("CostPrice"); // the demo's cost price, by the price item alone
            EXPECT_EQ(offeredPrices(form), offered);
            form->close();
            QApplication::processEvents();
        }
    }
}
