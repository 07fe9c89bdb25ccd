// The production statistics and analyses through the module library on the demo company: the
// condition and statement of a run, the views and shapes, the rows against the documents, the cost
// rights, the layouts, the size titles and the pivot.
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "kv/data/DataSet.h"
#include "kv/framework/showitem.h"
#include "kv/olap/Cube.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/CheckListBox.h"
#include "kv/widgets/CheckTree.h"
#include "kv/widgets/DataGrid.h"

#include "ProduceSteps.h"

namespace {

using namespace kvtest::FormSteps;
using namespace producesteps;

// Drives one statistics window for one user. The constructor logs in and opens the window, the
// setters work its controls, run() presses the query button, and sent() and view() then show what
// went to the server and what came back. Filters and shape stay on the window between runs, so a
// test has to reset whatever an earlier step changed.
class Stat {
public:
    // The second login comes before the module is loaded and the window opened, so the window is
    // built under the rights of the given user. The result of openForm is not checked here; tests
    // that need a clear failure assert that form is not null.
    explicit Stat(const char* formClass, const QString& user = QStringLiteral("ADMIN"))
    {
        session = std::make_unique<kvtest::ClientSession>(adminSession());
        if (user != u"ADMIN")
            session->logInAgain(user, QStringLiteral("1234"));
        session->loadModule(QStringLiteral("ProductionInModule"));
        form = session->openForm(s(formClass));
    }
    void blankDate(const char16_t* date) { pressKeyIn(form, date, Qt::Key_Backspace); }
    // Lifts only the two dates and the cxComboBox3 choice. cxComboBox1 and cxComboBox2 are left
    // alone, so call this before choosing values, not after.
    void allFilters()
    {
        blankDate(u"cxDateEdit1");
        blankDate(u"cxDateEdit2");
        chooseItem(form, u"cxComboBox3", s("全部"));
    }
    // Sets the form of the result. option counts from 0 while the buttons are numbered from 1:
    // option 2 clicks RadioGroup13.
    void shape(int option, bool colour, bool size)
    {
        kv::widgetByName<QRadioButton>(form, QStringLiteral("RadioGroup1%1").arg(option + 1))->click();
        kv::widgetByName<QCheckBox>(form, u"cxCheckBox1")->setChecked(colour);
        // Looked up with findChild because the box is treated as optional; on a window without it
        // the size argument has no effect.
        if (auto* box = form->findChild<QCheckBox*>(QStringLiteral("cxCheckBox2")))
            box->setChecked(size);
    }
    void run() { kv::clickButton(form, u"RzBitBtn1"); }
    // Gives the latest statement for the given head. Because it looks back through the sent calls,
    // a head that the last run did not use finds an older run's statement.
    std::string sent(const char* head) const
    {
        return kvtest::lastSentText(session->server(), QStringLiteral("GetDataFromSrvRdt"), s(head)).toStdString();
    }
    int sentCount(const char* head) const
    {
        int n = 0;
        for (const QString& t : kvtest::sentFirstArgs(session->server(), QStringLiteral("GetDataFromSrvRdt")))
            n += t.startsWith(s(head)) ? 1 : 0;
        return n;
    }
    // The level is the number at the end of the grid's name, so each result shape has its own
    // grid, data set and columns.
    kv::DataGrid* view(int level) const
    {
        return kv::widgetByName<kv::DataGrid>(form, QStringLiteral("cxGrid1DBTableView%1").arg(level));
    }
    void pickProcessor(const std::function<void(QWidget*)>& steps)
    {
        m_pickers.pick(*session, form, u"cxButtonEdit1", steps);
    }
    // The column chooser's entries: the title, then "+" ticked or "-", then "x" when disabled.
    QStringList chooserEntries(const char* menuItem)
    {
        QStringList entries;
        // The handler has to be registered before the menu item is chosen, since the modal dialog
        // holds the call until it is closed. It fills the local list by reference, so the dialog
        // must come and go before this method returns.
        session->dialogs().onModal(QStringLiteral("FrmShowItem"), [&entries](QWidget* dlg) {
            auto* list = static_cast<TFrmShowItem*>(dlg)->clbox;
            // A ticked, enabled column titled 数量 gives "数量+"; an unticked, disabled 批次成本金额 gives
            // "批次成本金额-x".
            for (int i = 0; i < list->count(); ++i)
                entries << list->item(i)->text() + (list->isChecked(i) ? u'+' : u'-')
                               + ((list->item(i)->flags() & Qt::ItemIsEnabled) ? QString() : QStringLiteral("x"));
            // Closed with cancel, as the chooser is only read here and the grid's columns should
            // stay as the test left them.
            static_cast<kv::Form*>(dlg)->setModalResult(kv::mrCancel);
        });
        chooseMenuItem(form, s("操作"), s(menuItem));
        return entries;
    }

    // Declared ahead of m_pickers, so it is destroyed after it. form is a plain pointer obtained
    // from this session and is of use only while the session lives.
    std::unique_ptr<kvtest::ClientSession> session;
    kv::Form* form = nullptr;

private:
    ProcessorPicks m_pickers;
};

// Returns field names, not titles, in the grid's column order.
QStringList visibleFields(kv::DataGrid* grid)
{
    QStringList out;
    for (int i = 0; i < grid->columnCount(); ++i)
        if (grid->column(i).visible)
            out << grid->column(i).fieldName;
    return out;
}

// Rewinds the set first and leaves it at the end, so a caller that wants a certain row afterwards
// has to move the cursor again.
double columnSum(kv::DataSet* set, const char16_t* field)
{
    double sum = 0;
    for (set->first(); !set->eof(); set->next())
        sum += set->fieldByName(field).asFloat();
    return sum;
}

// Takes the first value of the query. No rows, or text that is not a number, counts as 0, which is
// why callers also check that the total is above 0 where an empty table would prove nothing.
double serverSum(kvtest::TestServer& server, const QString& sql)
{
    const QStringList values = column(server, sql);
    return values.isEmpty() ? 0 : values.first().toDouble();
}

} // namespace

// Every filter at "全部" and no dates: an empty condition; the second date alone starts it; each
// document choice and shape sends its view and kind and shows its level; "分类" ignores the ticks.
TEST(ProduceNoticeStat, TheRunSendsTheViewTheConditionAndTheKind)
{
    Stat w("TProduceInStorageNoticeSta");
    ASSERT_NE(w.form, nullptr);
    EXPECT_EQ(w.form->caption(), s("生产入库通知统计"));
    EXPECT_EQ(kv::editText(w.form, u"cxTextEdit1"), s("全部"));
    EXPECT_EQ(kv::editText(w.form, u"cxButtonEdit3"), s("全部"));
    // The view for a detail with both ticks off is already showing before the first run.
    EXPECT_TRUE(w.view(4)->isVisible());
    w.allFilters();
    w.run();
    EXPECT_EQ(w.sent("EXEC Stm_GetQueryDataFromServer"),
              s("EXEC Stm_GetQueryDataFromServer 'VWP_ProduceNotice','','Delta_InNoticeNull','',''").toStdString());

    // With the first date blank, this piece opens the condition and therefore carries no leading
    // "and". The quotes round the date are doubled because the whole condition travels inside a
    // quoted argument.
    const QDate to(2026, 12, 1);
    kv::widgetByName<QDateEdit>(w.form, u"cxDateEdit2")->setDate(to);
    w.run();
    EXPECT_EQ(
        w.sent("EXEC Stm_GetQueryDataFromServer"),
        s("EXEC Stm_GetQueryDataFromServer 'VWP_ProduceNotice',' djrq<=''2026-12-01''','Delta_InNoticeNull','',''")
            .toStdString());
    // Blanked again because the cases below expect an empty condition.
    w.blankDate(u"cxDateEdit2");

    // Levels follow from shape and ticks: shape 0 uses 1 to 4 and shape 1 uses 5 to 8, in the
    // order both ticks, colour only, size only, none. Shape 1 with colour only is 4 + 2 = 6. Shape
    // 2 is level 9 whatever the ticks. The spaces inside the quoted view names are part of the
    // expected text.
    const struct {
        const char* document;
        int shape;
        bool colour;
        bool size;
        const char* statement;
        int level;
    } cases[] = {
        {"生产入库通知单", 0, true, true,
         "EXEC Stm_GetQueryDataFromServer ' VWP_ProduceStorNotList ','','Delta_InNoticeAll','',''", 1},
        {"生产入库通知单", 0, true, false,
         "EXEC Stm_GetQueryDataFromServer ' VWP_ProduceStorNotList ','','Delta_InNoticeGG1','',''", 2},
        {"生产退货通知单", 0, false, true,
         "EXEC Stm_GetQueryDataFromServer ' VWP_ProduceRetNotList ','','Delta_InNoticeGG2','',''", 3},
        {"全部", 1, true, true, "EXEC Stm_GetQueryDataFromServer 'VWP_ProduceNotice','','Sum_InNoticeAll','',''", 5},
        {"全部", 1, true, false, "EXEC Stm_GetQueryDataFromServer 'VWP_ProduceNotice','','Sum_InNoticeAllGG1','',''",
         6},
        {"全部", 1, false, true, "EXEC Stm_GetQueryDataFromServer 'VWP_ProduceNotice','','Sum_InNoticeAllGG2','',''",
         7},
        {"生产退货通知单", 1, false, false,
         "EXEC Stm_GetQueryDataFromServer ' VWP_ProduceRetNotList ','','Sum_InNoticeAllNull','',''", 8},
        {"全部", 2, true, true, "EXEC st_GetQueryDataFromServer 'VWP_ProduceNotice','','StockNoticeListFLNull'", 9},
        {"生产入库通知单", 2, false, false,
         "EXEC st_GetQueryDataFromServer ' VWP_ProduceStorNotList ','','StockNoticeListFLNull'", 9},
    };
    // All cases run on the same window, so each one sets document, shape and ticks in full and
    // does not rely on the case before it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.statement);
        chooseItem(w.form, u"cxComboBox1", s(c.document));
        w.shape(c.shape, c.colour, c.size);
        w.run();
        // The class view goes through a different procedure with three arguments. Searching with
        // the other head would return the statement of an earlier case.
        const QString head = c.level == 9 ? QStringLiteral("EXEC st_GetQueryDataFromServer")
                                          : QStringLiteral("EXEC Stm_GetQueryDataFromServer");
        EXPECT_EQ(kvtest::lastSentText(w.session->server(), QStringLiteral("GetDataFromSrvRdt"), head).toStdString(),
                  std::string(c.statement));
        EXPECT_TRUE(w.view(c.level)->isVisible());
        EXPECT_TRUE(w.view(c.level)->dataSet()->isActive());
        // An active but empty set would pass the checks above, so rows are required as well.
        EXPECT_GT(w.view(c.level)->dataSet()->recordCount(), 0);
    }

    // each filter's piece, in order
    chooseItem(w.form, u"cxComboBox1", s("全部"));
    // The last case left the class shape selected; the detail without ticks is needed again for
    // the Delta_InNoticeNull kind.
    w.shape(0, false, false);
    chooseItem(w.form, u"cxComboBox2", s("已审核"));
    chooseItem(w.form, u"cxComboBox3", s("未终止"));
    kv::widgetByName<QDateEdit>(w.form, u"cxDateEdit1")->setDate(QDate(2026, 1, 2));
    w.run();
    // The first piece, Checked=1, has no "and" and the later ones do. The second date was blanked
    // earlier, so only the lower bound appears. The doubled spaces come from joining the pieces
    // and are compared exactly.
    EXPECT_EQ(w.sent("EXEC Stm_GetQueryDataFromServer"),
              s("EXEC Stm_GetQueryDataFromServer 'VWP_ProduceNotice',' Checked=1  and djrq>=''2026-01-02'' and "
                "Stop<>1 ','Delta_InNoticeNull','',''")
                  .toStdString());
}

// A detail and a summary sum the documents' lines; the class view by product class.
TEST(ProduceNoticeStat, TheRowsSumTheDocumentLines)
{
    Stat w("TProduceInStorageNoticeSta");
    w.allFilters();
    w.run();
    kv::DataSet* detail = w.view(4)->dataSet();
    // With the document choice at "全部" the view covers receipt notices and return notices, so the
    // expected total adds both line tables. Returns count as positive quantities here.
    const double lines = serverSum(w.session->server(), QStringLiteral("select SUM(SL) from P_ProduceStorNotListMX"))
                         + serverSum(w.session->server(), QStringLiteral("select SUM(SL) from P_ProduceRetNotListMX"));
    // Guards the comparison below, which would also hold if both sides were 0.
    EXPECT_GT(lines, 0);
    EXPECT_DOUBLE_EQ(columnSum(detail, u"SL"), lines);
    // The sum above left the cursor at the end; locate puts it on the row whose fields are read
    // next.
    ASSERT_TRUE(detail->locate(QStringLiteral("DJBH"), QStringLiteral("PB90001")));
    EXPECT_EQ(detail->fieldByName(u"DM1MC").asString(), s("演示梭织厂"));
    EXPECT_EQ(detail->fieldByName(u"ProductID").asString().trimmed(), QStringLiteral("A26002"));

    w.shape(2, false, false);
    w.run();
    // Grouping by class must neither drop nor double a line, so the total equals that of the
    // detail.
    EXPECT_DOUBLE_EQ(columnSum(w.view(9)->dataSet(), u"SL"), lines);
    EXPECT_FALSE(w.view(9)->dataSet()->fieldByName(u"LBMC").asString().isEmpty());
}

// The processor picked limits the run; erased with Backspace it limits nothing although kept.
TEST(ProduceNoticeStat, AProcessorClearedByBackspaceLimitsNothing)
{
    Stat w("TProduceInStorageNoticeSta");
    w.allFilters();
    w.pickProcessor([](QWidget* dlg) {
        kv::widgetByName<QLineEdit>(dlg, u"edtsp")->setText(QStringLiteral("JG03"));
        click(dlg, u"btnSearch");
        click(dlg, u"btnOk");
    });
    EXPECT_FALSE(kv::editText(w.form, u"cxButtonEdit1").isEmpty());
    w.run();
    // The pick reaches the condition as the picker's own search, a sub-select with a prefix match,
    // and not as a comparison with one code. The rows are therefore checked separately for JG03.
    EXPECT_EQ(w.sent("EXEC Stm_GetQueryDataFromServer"),
              s("EXEC Stm_GetQueryDataFromServer 'VWP_ProduceNotice',' dm1 in (select ProcessorCode from "
                "VWM_Processor where 1=1  and ProcessorCode like ''JG03%'')','Delta_InNoticeNull','',''")
                  .toStdString());
    for (kv::DataSet* set = w.view(4)->dataSet(); !set->eof(); set->next())
        EXPECT_EQ(set->fieldByName(u"DM1").asString(), QStringLiteral("JG03"));
    // Each call sends one key, so the count only has to exceed the length of the text shown; the
    // check after the loop confirms that the box is empty.
    for (int i = 0; i < 40; ++i)
        pressKeyIn(w.form, u"cxButtonEdit1", Qt::Key_Backspace);
    EXPECT_TRUE(kv::editText(w.form, u"cxButtonEdit1").isEmpty());
    w.run();
    EXPECT_EQ(w.sent("EXEC Stm_GetQueryDataFromServer"),
              s("EXEC Stm_GetQueryDataFromServer 'VWP_ProduceNotice','','Delta_InNoticeNull','',''").toStdString());
}

// Without the cost item the cost and discount columns stay hidden after a run and in the chooser;
// with it the chooser offers them.
TEST(ProduceNoticeStat, CostsNeedTheirRight)
{
    // P042 stands for a user without the cost item and P040 for one with it. Each gets a new
    // session, as the rights belong to the login.
    for (const char* user : {"P042", "P040"}) {
        SCOPED_TRACE(user);
        Stat w("TProduceInStorageNoticeSta", s(user));
        const bool costs = QByteArray(user) == "P040";
        w.allFilters();
        w.run();
        const QStringList shown = visibleFields(w.view(4));
        for (const char* field : {"BZJ", "DJ", "JE", "BZJE"})
            EXPECT_EQ(shown.contains(s(field)), costs) << field;
        // The discount column is hidden for both users, so the cost item alone does not bring it
        // up.
        EXPECT_FALSE(shown.contains(QStringLiteral("ZK")));
        EXPECT_TRUE(shown.contains(QStringLiteral("SL")));
        const QStringList entries = w.chooserEntries("显示格式");
        // Without the right the entry is still listed, but unticked and disabled, so the user
        // can't switch the column on.
        EXPECT_EQ(entries.contains(s("批次成本金额-x")), !costs) << entries.join(u' ').toStdString();
        EXPECT_EQ(entries.contains(s("批次成本金额+")), costs) << entries.join(u' ').toStdString();
        EXPECT_TRUE(entries.contains(s("数量+")));
    }
}

// A view's saved layout comes back when it is made active again, and each view keeps its own.
TEST(ProduceNoticeStat, EachViewKeepsItsLayout)
{
    Stat w("TProduceInStorageNoticeSta");
    w.allFilters();
    w.run();
    kv::DataGrid* detail = w.view(4);
    detail->setColumnVisible(detail->columnOfField(QStringLiteral("DJRQ")), false);
    // The answer is queued before the menu item is chosen, because the message appears while that
    // call is still running.
    w.session->dialogs().answer(kv::mrOk, s("格式成功保存！"));
    chooseMenuItem(w.form, s("操作"), s("保存格式"));
    EXPECT_EQ(w.session->dialogs().lastText(), s("格式成功保存！"));
    // Shown again on the grid only, after the save. If the column is hidden later, that can come
    // only from the stored layout.
    detail->setColumnVisible(detail->columnOfField(QStringLiteral("DJRQ")), true);

    // Moving to another view and back is what makes the detail active again and reloads its
    // layout. View 8 still showing ProductID tells that the detail's layout was not applied to it.
    w.shape(1, false, false);
    w.run();
    EXPECT_TRUE(visibleFields(w.view(8)).contains(QStringLiteral("ProductID")));
    w.shape(0, false, false);
    w.run();
    EXPECT_FALSE(visibleFields(detail).contains(QStringLiteral("DJRQ")));
    EXPECT_TRUE(visibleFields(detail).contains(QStringLiteral("DJBH")));
}

// The receipt window: its views, the confirmation and stop pieces and its header fields.
TEST(ProduceStorageStat, TheReceiptWindowReadsReceiptsAndReturns)
{
    Stat w("TProduceInStorageSta");
    ASSERT_NE(w.form, nullptr);
    EXPECT_EQ(w.form->caption(), s("生产入库统计"));
    // Goes first because it sets cxComboBox3 to "全部", which would undo the "未终止" chosen below.
    w.allFilters();
    chooseItem(w.form, u"cxComboBox2", s("已确认（验收、发出）"));
    chooseItem(w.form, u"cxComboBox3", s("未终止"));
    chooseItem(w.form, u"cxComboBox1", s("生产退货单"));
    w.run();
    // This window tests Acception where the notice window tests Checked, and wraps both fields in
    // isnull, so a null counts as not confirmed and not stopped.
    EXPECT_EQ(w.sent("EXEC Stm_GetQueryDataFromServer"),
              s("EXEC Stm_GetQueryDataFromServer ' VWP_ProduceRetList ',' isnull(Acception,0)=1  and "
                "isnull(Stop,0)<>1 ','Delta_InNoticeNull','',''")
                  .toStdString());
    kv::DataSet* rows = w.view(4)->dataSet();
    // The run must leave exactly one row, as the next check reads the current row without
    // searching for it.
    ASSERT_EQ(rows->recordCount(), 1);
    EXPECT_EQ(rows->fieldByName(u"DJBH").asString(), QStringLiteral("PO90001"));
    EXPECT_TRUE(w.view(4)->columnOfField(QStringLiteral("NoticeID")) >= 0);

    // "未终止" is still in force from the first part, so this run lists receipts and returns that are
    // both unconfirmed and not stopped.
    chooseItem(w.form, u"cxComboBox2", s("未确认（验收、发出）"));
    chooseItem(w.form, u"cxComboBox1", s("全部"));
    w.run();
    QStringList numbers;
    for (rows = w.view(4)->dataSet(), rows->first(); !rows->eof(); rows->next())
        numbers << rows->fieldByName(u"DJBH").asString();
    EXPECT_TRUE(numbers.contains(QStringLiteral("PE90101")));
    EXPECT_TRUE(numbers.contains(QStringLiteral("PE90102")));
    EXPECT_FALSE(numbers.contains(QStringLiteral("PE90001")));
}

// The extended statistics: one title line per size group under "尺码", a column per position with
// a blank or "_" where a group lacks it, the quantities in their positions, the costs by right.
TEST(ProduceExpStat, SizesSpreadIntoTitledColumns)
{
    Stat w("TProduceNoticeExpStat");
    ASSERT_NE(w.form, nullptr);
    EXPECT_EQ(w.form->caption(), s("生产入库通知扩展统计"));
    w.allFilters();
    w.run();
    EXPECT_EQ(
        w.sent("EXEC Stm_GetQueryDataFromServer"),
        s("EXEC Stm_GetQueryDataFromServer 'VWP_ProduceNoticeListExp','','Delta_InNoticeExpNull','',''").toStdString());
    auto* grid = kv::widgetByName<kv::DataGrid>(w.form, u"DBGridEh1");
    // GGWZ1 is a size's group, shown as a title line, and GGWZ2 its position, shown as a column.
    // The highest values give the number of lines and columns to expect; an empty table gives 0
    // and stops the test at the assertion below.
    const int levels = column(w.session->server(), QStringLiteral("select MAX(GGWZ1) from GUIGE2")).value(0).toInt();
    const int positions = column(w.session->server(), QStringLiteral("select MAX(GGWZ2) from GUIGE2")).value(0).toInt();
    ASSERT_GT(levels, 0);
    int sizeColumns = 0;
    for (int i = 0; i < grid->columnCount(); ++i) {
        const QString title = grid->columnTitle(i);
        if (!title.startsWith(s("尺码|")))
            continue;
        ++sizeColumns;
        // Each group adds one part after "尺码", so three groups make a title such as "尺码|S|_|M"
        // with three bars.
        EXPECT_EQ(title.count(u'|'), levels) << title.toStdString();
        // The size columns must come in position order and without gaps: the third one found is
        // WZ3.
        EXPECT_EQ(grid->column(i).fieldName, QStringLiteral("WZ%1").arg(sizeColumns));
    }
    // The rows carry the fields WZ1 to WZ25, so 25 is the upper limit: 30 positions would still
    // give 25 columns.
    EXPECT_EQ(sizeColumns, std::min(positions, 25));
    // every size's name stands on its group's line at its position; a missing one is " " or "_"
    const QStringList sizes = column(
        w.session->server(),
        QStringLiteral("select CAST(GGWZ1 AS VARCHAR(4)) + '/' + CAST(GGWZ2 AS VARCHAR(4)) + '/' + GGMC from GUIGE2"));
    for (const QString& size : sizes) {
        const QStringList parts = size.split(u'/');
        const int at = grid->columnOfField(QStringLiteral("WZ%1").arg(parts.at(1)));
        ASSERT_GE(at, 0) << size.toStdString();
        // Part 0 of the title is "尺码", so the group number serves directly as index. A row "2/3/M"
        // means that part 2 of the title of WZ3 is M.
        EXPECT_EQ(grid->columnTitle(at).split(u'|').value(parts.at(0).toInt()), parts.at(2)) << size.toStdString();
    }
    for (int h = 1; h <= sizeColumns; ++h)
        for (int level = 1; level <= levels; ++level) {
            const QString part =
                grid->columnTitle(grid->columnOfField(QStringLiteral("WZ%1").arg(h))).split(u'|').at(level);
            // The filler depends on the line: a blank may stand only on the first one and "_" only
            // on those below it.
            if (part == u" ") {
                EXPECT_EQ(level, 1);
            }
            if (part == u"_") {
                EXPECT_GT(level, 1);
            }
        }
    for (const char* field : {"SUMSL", "BZJ", "BZJE", "DJ", "JE"})
        EXPECT_GE(grid->columnOfField(s(field)), 0) << field;
    // A negative index means that the grid has no such column at all, not merely a hidden one.
    EXPECT_LT(grid->columnOfField(QStringLiteral("ZDRQ")), 0);

    // the quantities stand in their sizes' positions and add up to the lines
    kv::DataSet* set = grid->dataSet();
    double spread = 0;
    // Reads all 25 positions and not just the columns on show, so a quantity placed beyond the
    // visible sizes would still be counted.
    for (set->first(); !set->eof(); set->next())
        for (int h = 1; h <= 25; ++h)
            spread += set->fieldByName(QStringLiteral("WZ%1").arg(h)).asFloat();
    EXPECT_DOUBLE_EQ(spread, columnSum(set, u"SUMSL"));
    EXPECT_GT(spread, 0);

    // The detail and the summary share the one grid here, so the columns are read again after the
    // run to see that they were rebuilt for the summary by colour.
    w.shape(1, true, false);
    w.run();
    EXPECT_NE(w.sent("EXEC Stm_GetQueryDataFromServer").find("'Sum_InNoticeExpGG1'"), std::string::npos);
    EXPECT_EQ(grid->column(0).fieldName, QStringLiteral("SPLB"));
    EXPECT_EQ(grid->columnTitle(5), s("颜色名称"));
}

// Covers the extended receipt window for a user without the cost item: the four money columns are
// hidden while quantity and notice number stay, and the chooser lists the cost entry unticked and
// disabled.
TEST(ProduceExpStat, CostsNeedTheirRight)
{
    Stat w("TProduceStorExpStat", QStringLiteral("P042"));
    EXPECT_EQ(w.form->caption(), s("生产入库扩展统计"));
    w.allFilters();
    w.run();
    EXPECT_EQ(
        w.sent("EXEC Stm_GetQueryDataFromServer"),
        s("EXEC Stm_GetQueryDataFromServer 'VWP_ProduceInOutStorExp','','Delta_InNoticeExpNull','',''").toStdString());
    auto* grid = kv::widgetByName<kv::DataGrid>(w.form, u"DBGridEh1");
    const QStringList shown = visibleFields(grid);
    for (const char* field : {"BZJ", "DJ", "JE", "BZJE"})
        EXPECT_FALSE(shown.contains(s(field))) << field;
    EXPECT_TRUE(shown.contains(QStringLiteral("SUMSL")));
    EXPECT_TRUE(shown.contains(QStringLiteral("NoticeID")));
    const QStringList entries = w.chooserEntries("显示格式");
    EXPECT_TRUE(entries.contains(s("批次成本金额-x"))) << entries.join(u' ').toStdString();
}

// The analyses: the pivot's sums equal the view's rows; the money fields hidden without the item.
TEST(ProduceAnalyse, ThePivotSumsTheLines)
{
    for (const char* user : {"ADMIN", "P042"}) {
        SCOPED_TRACE(user);
        Stat w("TProduceNoticeDataAnalyse", s(user));
        ASSERT_NE(w.form, nullptr);
        EXPECT_EQ(w.form->caption(), s("生产入库通知数据分析"));
        w.allFilters();
        w.run();
        EXPECT_EQ(w.sent("EXEC Stm_GetQueryDataFromServer"),
                  s("EXEC Stm_GetQueryDataFromServer 'VWP_ProduceNotice','','ProduceDataAnalyse','',''").toStdString());
        kv::DataSet* rows = kvtest::FormSteps::dataSet(w.form, "CDS_Main");
        // The analysis gets one row per document line, not sums, so the row count must equal the
        // lines of both tables together.
        const int lines =
            column(w.session->server(), QStringLiteral("select COUNT(*) from P_ProduceStorNotListMX")).value(0).toInt()
            + column(w.session->server(), QStringLiteral("select COUNT(*) from P_ProduceRetNotListMX"))
                  .value(0)
                  .toInt();
        EXPECT_EQ(rows->recordCount(), lines);
        const double total =
            serverSum(w.session->server(), QStringLiteral("select SUM(SL) from P_ProduceStorNotListMX"))
            + serverSum(w.session->server(), QStringLiteral("select SUM(SL) from P_ProduceRetNotListMX"));
        EXPECT_DOUBLE_EQ(columnSum(rows, u"SL"), total);
        kv::Cube* cube = w.form->findChild<kv::Cube*>(QStringLiteral("DCube1"));
        ASSERT_NE(cube, nullptr);
        const kv::CubeFieldList fields = cube->fields();
        const bool admin = QByteArray(user) == "ADMIN";
        bool sawMoney = false;
        for (int i = 0; i < fields.count(); ++i) {
            // Names are trimmed and put in upper case so that the comparison does not depend on
            // how the cube spells them.
            const QString name = fields.field(i)->name().trimmed().toUpper();
            if (QStringList{QStringLiteral("JE"), QStringLiteral("BZJ"), QStringLiteral("DJ"), QStringLiteral("BZJE"),
                            QStringLiteral("ZK")}
                    .contains(name)) {
                sawMoney = true;
                if (!admin) {
                    EXPECT_FALSE(fields.field(i)->isVisible()) << name.toStdString();
                }
            }
        }
        // For ADMIN at least one money field must be in the cube, which shows that the names
        // looked for do occur. For P042 the cube may either leave them out or hold them hidden.
        EXPECT_TRUE(sawMoney || !admin);
        // The cube must have taken in every row of the set, otherwise its sums would cover only
        // part of the lines.
        EXPECT_EQ(cube->recordCount(), lines);
    }
}
