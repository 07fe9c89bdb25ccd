// The purchase size-column statistics through the module library on the demo company.
#include <gtest/gtest.h>

#include <QComboBox>

#include "kv/data/DataSet.h"
#include "kv/framework/showitem.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/MdiHost.h"
#include "kv/widgets/CheckListBox.h"

#include "StatExpSteps.h"

namespace {

using namespace kvtest::FormSteps;
using docstat::s;
using statexp::ExpWindow;

// With no user given, the tests see the money columns. P001, named in the price test, sees neither
// JE nor bzj.
std::unique_ptr<kvtest::ClientSession> startSession(const QString& user = QString())
{
    return docstat::startSession("PurchaseModule", user);
}

// Used in two ways: sent() takes it as the start of the statement to look for, and expected texts
// are built by adding to it. The closing blank therefore has to stay, because the quoted view name
// follows it directly.
const QString kHead = QStringLiteral("EXEC st_GetQueryDataFromServer ");

// A field the grid lacks has a negative index, which is tested before column() is called. Such a
// field counts as not visible, so a false result does not tell hidden from absent.
bool visible(kv::DataGrid* grid, const char* field)
{
    const int at = grid->columnOfField(QLatin1String(field));
    return at >= 0 && grid->column(at).visible;
}

} // namespace

// A row per member: the statement with neither party (the view between quotes, the kind last), the
// fixed columns of its four sets with the totals after the sizes, its layout word, rights items,
// wait text; the export's four heading lines and titles from sheet row 5.
TEST(StockExpStat, TheMembersTable)
{
    auto session = startSession();
    // views[0] is expected once the second entry of cxComboBox2 is set, views[2] once "全部" is
    // chosen. The blanks inside some names belong to the expected text. fixed[k] is the number of
    // columns before the sizes, in the same order as kinds and suffixes below.
    const struct {
        const char* form;
        const char* caption;
        const char* views[3];
        int fixed[4];
    } members[] = {
        {"TStockExpStat",
         "商品采购扩展统计",
         {" VW_PurchaseStoListExp ", " VW_PurchaseRetListExp ", "VW_PurchaseExp"},
         {17, 15, 6, 4}},
        {"TStockOrderExpStat",
         "商品采购订单扩展统计",
         {" VW_PurchaseOrderExp ", " VW_PurchaseRetAppListExp ", "vw_PurchaseAppListExp"},
         {15, 13, 6, 4}},
        {"TStockNoticeExpStat",
         "采购通知扩展统计",
         {" VW_PurchaseStoNotListExp ", " VW_PurchaseRetNotListExp ", "vw_PurchaseNoticeListExp"},
         {16, 14, 6, 4}},
    };
    // Parallel to suffixes and to fixed, all indexed by k: detail with colour, detail, summary
    // with colour, summary.
    const char* const kinds[] = {"PurchaseAppMXKZ_1", "PurchaseAppMXKZNG_1", "PurchaseAppSUMKZ", "PurchaseAppSUMKZNG"};
    const char* const suffixes[] = {"_明细_颜色", "_明细", "_汇总_颜色", "_汇总"};
    for (const auto& m : members) {
        ExpWindow w(*session, m.form);
        ASSERT_NE(w.form, nullptr) << m.form;
        EXPECT_EQ(w.form->caption(), s(m.caption));
        EXPECT_TRUE(w.form->findChild<QAction*>(QStringLiteral("N8")) != nullptr);
        w.setDates(QDate(2024, 1, 1), QDate(2024, 1, 31));
        w.form->findChild<QComboBox*>(QStringLiteral("cxComboBox2"))->setCurrentIndex(1);
        w.kind(true, true);
        w.run();
        // The condition is itself a quoted argument, so the quotes around its dates are doubled.
        // kind(true, true) is detail with colour, hence the kind PurchaseAppMXKZ_1 at the end.
        EXPECT_EQ(w.sent(kHead), QStringLiteral("EXEC st_GetQueryDataFromServer '%1',' djrq>=''2024-01-01'' and "
                                                "djrq<=''2024-01-31'' and Stop<>1 ','PurchaseAppMXKZ_1'")
                                     .arg(s(m.views[0])));
        chooseItem(w.form, u"cxComboBox2", s("全部"));
        w.setDates(QDate(2000, 1, 1), QDate::currentDate());
        for (int k = 0; k < 4; ++k) {
            // Turns k into the two switches, detail and colour: 0 gives (true, true), 1 (true,
            // false), 2 (false, true) and 3 (false, false).
            w.kind(k < 2, k % 2 == 0);
            w.run();
            // The period now ends today, so the condition in the middle changes from day to day.
            // The view at the start and the kind at the end are compared instead.
            EXPECT_TRUE(w.sent(kHead).startsWith(kHead + QLatin1Char('\'') + s(m.views[2]) + QStringLiteral("','")));
            EXPECT_TRUE(w.sent(kHead).endsWith(QStringLiteral(",'%1'").arg(QLatin1String(kinds[k]))));
            ASSERT_NE(w.shown(), nullptr) << m.form << k;
            const QStringList fields = w.fields();
            const int f = m.fixed[k];
            // Fixed columns, four size columns, three totals. For the first member with k = 0 that
            // is 17 + 4 + 3 = 24: WZ1 stands at index 17 and the totals start at 21.
            ASSERT_EQ(fields.size(), f + 4 + 3) << m.form << k << fields.join(u',').toStdString();
            EXPECT_EQ(fields.at(f), QStringLiteral("WZ1"));
            // The standard price field is bzj in the detail sets and BZJ in the summary sets, and
            // this comparison is case-sensitive.
            EXPECT_EQ(fields.mid(f + 4).join(u','),
                      k < 2 ? QStringLiteral("SUMSL,bzj,JE") : QStringLiteral("SUMSL,BZJ,JE"));
            // The answer must be in place before the menu item runs, since the message appears
            // during that call. Saving writes one layout row per column, f + 7, under the caption
            // plus the suffix of the current shape.
            session->dialogs().answer(kv::mrOk, s("格式成功保存！"));
            w.menu("N4");
            EXPECT_EQ(docstat::layoutRows(s(m.caption) + s(suffixes[k])), f + 7) << m.form << k;
        }
        // The window still stands on the last shape, summary without colour, yet one "N6" must
        // empty the layouts of all four shapes.
        session->dialogs().answer(kv::mrOk, s("格式清除成功！！！"));
        w.menu("N6");
        for (const char* suffix : suffixes)
            EXPECT_EQ(docstat::layoutRows(s(m.caption) + s(suffix)), 0) << m.form << suffix;
        w.form->close();
    }

    ExpWindow w(*session, "TStockOrderExpStat");
    w.setDates(QDate(2000, 1, 1), QDate::currentDate());
    chooseItem(w.form, u"cxComboBox1", s("未审核"));
    chooseItem(w.form, u"cxComboBox2", s("商品采购订单"));
    // Summary with colour, which is why the first heading line ends in "+颜色".
    w.kind(false, true);
    w.run();
    const QList<kv::excel::Worksheet> sheets = w.exportSheets();
    ASSERT_EQ(sheets.size(), 1);
    EXPECT_TRUE(sheets[0].text(1, 1).endsWith(s("    审核：未审核   单据选择：商品采购订单      品牌：全部    +颜色")))
        << sheets[0].text(1, 1).toStdString();
    EXPECT_EQ(sheets[0].text(2, 1), s("仓库："));
    EXPECT_EQ(sheets[0].text(3, 1), s("商品：全部"));
    EXPECT_EQ(sheets[0].text(4, 1), s("厂商："));
    EXPECT_EQ(sheets[0].text(5, 1), s("类别代码"));
}

// Without the price right JE and BZJ stay hidden after a run, after "清除格式" and in "显示格式",
// whatever a layout says; with it they show, whatever a layout says. A title click leaves the order;
// the rows' colours alternate; "自适应列宽" fits the columns to their contents.
TEST(StockExpStat, ThePriceRightTheColoursAndNoSort)
{
    auto admin = startSession();
    {
        ExpWindow w(*admin, "TStockExpStat");
        w.setDates(QDate(2000, 1, 1), QDate::currentDate());
        w.kind(true, false);
        w.run();
        ASSERT_GT(w.shown()->recordCount(), 1);
        EXPECT_TRUE(visible(w.grid(), "JE"));
        // Saves a layout in which JE is hidden, then runs again. The column has to come back,
        // which shows that the price right is applied after the layout.
        w.grid()->setColumnVisible(w.grid()->columnOfField(QStringLiteral("JE")), false);
        admin->dialogs().answer(kv::mrOk, s("格式成功保存！"));
        w.menu("N4");
        w.run();
        EXPECT_TRUE(visible(w.grid(), "JE"));
        EXPECT_TRUE(visible(w.grid(), "bzj"));

        kv::DataSet* rows = w.shown();
        const QString sort = rows->sort();
        emit w.grid()->titleClick(1, QStringLiteral("DJBH"));
        EXPECT_EQ(rows->sort(), sort);
        // Named by counting rows from one: index 0 is the first row and takes the odd colour,
        // index 1 the even one. The second argument, the column, makes no difference, so it is
        // varied between the checks.
        const QColor odd(196, 196, 255);
        const QColor even(221, 221, 255);
        EXPECT_EQ(w.grid()->cellParams(0, 0).background.color(), odd);
        EXPECT_EQ(w.grid()->cellParams(1, 3).background.color(), even);
        EXPECT_EQ(w.grid()->cellParams(2, 0).background.color(), odd);
        // "自适应列宽" fits the columns to their contents
        kv::GridColumn number = w.grid()->column(1);
        // Made far too narrow so that fitting has to widen it. The column was copied out of the
        // grid, so the new width takes effect through setColumn.
        number.width = 5;
        w.grid()->setColumn(1, number);
        w.menu("N8");
        EXPECT_GT(w.grid()->column(1).width, 5);
        w.form->close();
    }

    // P001 may export but lacks the price right, so the two rights are shown to be independent.
    auto session = startSession(QStringLiteral("P001"));
    ExpWindow w(*session, "TStockExpStat");
    EXPECT_TRUE(w.form->findChild<QAction*>(QStringLiteral("EXCEL1"))->isVisible());
    w.setDates(QDate(2000, 1, 1), QDate::currentDate());
    w.kind(true, false);
    w.run();
    EXPECT_FALSE(visible(w.grid(), "JE"));
    EXPECT_FALSE(visible(w.grid(), "bzj"));
    EXPECT_TRUE(visible(w.grid(), "SUMSL"));
    bool asked = false;
    // The handler has to be set before "N3" opens the modal chooser, and it presses the button
    // itself so that the menu call can return. Entry i of the list stands for grid column i; the
    // money entries must be disabled and the others enabled. Without the asked flag a chooser that
    // never opened would skip these checks unnoticed.
    session->dialogs().onModal("TFrmShowItem", [&](QWidget* dlg) {
        asked = true;
        auto* chooser = static_cast<TFrmShowItem*>(dlg);
        for (int i = 0; i < w.grid()->columnCount(); ++i) {
            const bool money = QStringList{"bzj", "JE"}.contains(w.grid()->column(i).fieldName);
            EXPECT_EQ(bool(chooser->clbox->item(i)->flags() & Qt::ItemIsEnabled), !money) << i;
        }
        kv::clickButton(chooser, u"BitBtn2");
    });
    w.menu("N3");
    EXPECT_TRUE(asked);
    // Column 0 is hidden first so that its return proves the layout was really reset. The money
    // columns must stay hidden through that same reset.
    w.grid()->setColumnVisible(0, false);
    session->dialogs().answer(kv::mrOk, s("格式清除成功！！！"));
    w.menu("N6");
    EXPECT_TRUE(w.grid()->column(0).visible);
    EXPECT_FALSE(visible(w.grid(), "JE"));
    EXPECT_FALSE(visible(w.grid(), "bzj"));
}

// A double-click on a return's row opens the return form loaded with its number; a receipt's the
// receipts form; a summary row opens nothing.
TEST(StockExpStat, ADetailRowOpensItsDocument)
{
    auto session = startSession();
    ExpWindow w(*session, "TStockExpStat");
    w.setDates(QDate(2000, 1, 1), QDate::currentDate());
    chooseItem(w.form, u"cxComboBox3", s("全部"));
    chooseItem(w.form, u"cxComboBox2", s("商品退货单"));
    // Detail rows are needed here, as they carry the document number in DJBH.
    w.kind(true, false);
    w.run();
    kv::DataSet* rows = w.shown();
    ASSERT_FALSE(rows->isEmpty());
    // Puts the set on its first row, so the number read next belongs to the row that is
    // double-clicked.
    rows->first();
    const QString returned = rows->fieldByName(u"DJBH").asString().trimmed();
    w.openFirstRowOf(w.grid());
    kv::Form* opened = kv::application().mdiHost()->activeMdiChild();
    ASSERT_NE(opened, nullptr);
    // Comparing the class name spares the test from including the form's own header.
    EXPECT_EQ(opened->metaObject()->className(), QByteArray("TPurchaseMove"));
    EXPECT_EQ(w.sent(QStringLiteral("select * from  PurchaseRetList")),
              QStringLiteral("select * from  PurchaseRetList where  DJBH='%1' order by DJBH").arg(returned));
    EXPECT_EQ(dataSet(opened, "CDS_main")->recordCount(), 1);

    // The return form is now the active child, so the statistics window is brought back before its
    // next run and double-click.
    w.form->activateWindow();
    chooseItem(w.form, u"cxComboBox2", s("商品采购单"));
    w.run();
    ASSERT_FALSE(w.shown()->isEmpty());
    w.shown()->first();
    const QString received = w.shown()->fieldByName(u"DJBH").asString().trimmed();
    w.openFirstRowOf(w.grid());
    opened = kv::application().mdiHost()->activeMdiChild();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->metaObject()->className(), QByteArray("TPurchaseOrder"));
    EXPECT_EQ(w.sent(QStringLiteral("select * from  PurchaseStoList")),
              QStringLiteral("select * from  PurchaseStoList where  DJBH='%1' order by DJBH").arg(received));

    w.form->activateWindow();
    w.kind(false, false);
    w.run();
    // Counted after the run, which sends statements of its own. An unchanged count after the
    // double-click means that no document was looked up.
    const int texts = int(w.sentTexts().size());
    w.openFirstRowOf(w.grid());
    EXPECT_EQ(int(w.sentTexts().size()), texts);
}

// The example sizes through the receipts member with neither party chosen; a failed run says
// "远程数据连接错误！" alone and shows no rows of an earlier run.
TEST(StockExpStat, TheSizesAndAFailedRun)
{
    auto session = startSession();
    // The sizes are put in before the window is made and run, so that the run finds them.
    statexp::execute(*session, statexp::partSizes());
    ExpWindow w(*session, "TStockExpStat");
    w.setDates(QDate(2000, 1, 1), QDate::currentDate());
    w.kind(true, true);
    w.run();
    const QStringList titles = w.titles();
    // 17 fixed columns, three size titles and three totals. The titles list holds the sizes in
    // use, three here, while the field list in the members test has four size columns.
    ASSERT_EQ(titles.size(), 17 + 3 + 3);
    EXPECT_EQ(titles.mid(17), QStringList({s("尺码|S|110"), s("尺码|M|120"), s("尺码|XL|_"), s("合计数量"), s("标准价"),
                                           s("标准金额")}));
    ASSERT_FALSE(w.shown()->isEmpty());
    // Kept from the good run, so the last check looks at the very set that held the earlier rows.
    kv::DataSet* rows = w.shown();

    // The run reads this view, so with it gone the same run fails on the server.
    docstat::serverSql(*session, QStringLiteral("DROP VIEW VW_PurchaseExp"));
    session->dialogs().answer(kv::mrOk, s("远程数据连接错误！"));
    w.run();
    EXPECT_EQ(session->dialogs().lastText(), s("远程数据连接错误！"));
    EXPECT_FALSE(rows->isActive());
}
