/*
 * Drives the order fair's analysis windows through their own widgets and checks the outcome as a
 * user or the server would see it. A session struct starts an admin client on optional fixture
 * rows, loads the module and opens one window; a derived struct adds a big area with its shops.
 * Each test prepares the answer to a dialog before the click that raises it, because the dialog
 * comes up inside that click. Results are then read from the grids and charts, from the logged
 * statements, from direct server queries or, for exports, from the workbook passed to a hook.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPieSeries>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>

#include "kv/data/DataSet.h"
#include "kv/excel/ExcelApplication.h"
#include "kv/excel/Workbook.h"
#include "kv/excel/Worksheet.h"
#include "kv/olap/Cube.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/PickerSteps.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/GridHeader.h"
#include "kv/widgets/MergedCellGrid.h"

namespace {

using namespace kvtest::FormSteps;

// Turns UTF-8 literals into QString, which the Chinese captions need since a Latin-1 conversion
// would garble them. The parenthesis matters: u8("x") calls this function, while u8"x" would be
// the language's literal prefix.
QString u8(const char* text) { return QString::fromUtf8(text); }

// Orders of the self-run big area F09 at the current fair beside the demo's agent orders.
const QStringList BigAreaOrders = {
    QStringLiteral("INSERT INTO OrdersGoodList (DJBH, OrderGMBillType, CustomerID, Checked, Stop) VALUES "
                   "('DHF0900001', 'OG260100001', 'F09', '1', '0');"),
    QStringLiteral("INSERT INTO OrdersGoodListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, JE, "
                   "BZJ, BZJE) VALUES ('DHF0900001', 1, 1001, 'A26001', '01', 'M', 6, 79, 474, 139, 834), "
                   "('DHF0900001', 2, 1002, 'A26001', '02', 'L', 4, 79, 316, 139, 556), "
                   "('DHF0900001', 3, 2001, 'B26001', '01', 'M', 5, 50, 250, 59, 295);"),
};

// Holds one client and one open window for the length of a test. The fixture SQL is handed to the
// client before the window opens, so whatever the window reads while opening already includes
// those rows.
struct AnalysisSession {
    AnalysisSession(const QString& form, const QStringList& fixtureSql = {}) : client(adminSession(fixtureSql))
    {
        // The form is asked for by its class name as a string, so the module is loaded before
        // openForm.
        client.loadModule(QStringLiteral("OrderFairModule"));
        window = client.openForm(form);
    }
    // Closes the window while the client still exists: the body of the destructor runs before the
    // members are destroyed.
    ~AnalysisSession()
    {
        // Closing may raise questions, so they are answered with Yes here instead of leaving the
        // teardown waiting at a dialog.
        client.dialogs().allowMessages(kv::mrYes);
        window->close();
        // Qt holds back deleteLater until control returns to an event loop, which a test body does
        // not do by itself. Sending the DeferredDelete events by hand removes such objects now,
        // before the client goes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A copy would close the same window a second time in its destructor, so copying is ruled out.
    AnalysisSession(const AnalysisSession&) = delete;
    AnalysisSession& operator=(const AnalysisSession&) = delete;

    // Runs the SQL directly on the server side, past the window, and gives back the rows as texts.
    // It serves for comparison queries and also for updates whose result is ignored.
    QStringList server(const QString& sql) { return column(client.server(), sql); }
    // The texts of the statements the window read, as logged.
    QStringList reads() { return sentTexts(client.server(), QStringLiteral("GetDataFromSrvRdt")); }

    kvtest::ClientSession client;
    // A plain pointer that the destructor closes but does not delete.
    kv::Form* window = nullptr;
};

// The titles the grid's header shows, its hidden columns left out.
QStringList shownTitles(kv::DataGrid* grid)
{
    // The cast gives null when the grid has some other header class; the loop condition then fails
    // at once and the list stays empty, so a comparison with expected titles fails instead of
    // crashing.
    auto* header = qobject_cast<kv::GridHeader*>(grid->horizontalHeader());
    QStringList titles;
    // v counts positions on screen and logicalIndex turns each into the column's own index, so the
    // titles come out in displayed order even if columns were moved.
    for (int v = 0; header && v < header->count(); ++v)
        if (!header->isSectionHidden(header->logicalIndex(v)))
            titles << header->title(header->logicalIndex(v));
    return titles;
}

// Before their first query the analyses show their column titles (the size-column report also its
// sizes' titles, without the colour columns); the big-area overview its ten product captions over
// its three header rows.
TEST(FairAnalyses, TheGridsShowTheirTitlesBeforeTheFirstQuery)
{
    {
        AnalysisSession s(QStringLiteral("TOrderQualityList"));
        // Three leading titles, then three groups of five captions joined to their group by a bar,
        // then two closing titles: 3 + 15 + 2 = 20 in this order.
        QStringList expected{u8("订货名称"), u8("经销商名称"), u8("商品大类")};
        for (const char* group : {"指标数据", "订货数据", "差异数据"})
            for (const char* caption : {"数量", "金额", "款数", "色数", "金额比(%)"})
                expected << u8(group) + QLatin1Char('|') + u8(caption);
        expected << u8("公司目标结构比例(%)") << u8("目标销量");
        EXPECT_EQ(shownTitles(kv::widgetByName<kv::DataGrid>(s.window, u"cxGrid1DBTableView1")), expected);
    }
    {
        AnalysisSession s(QStringLiteral("TOrderGoodEXPList"));
        EXPECT_EQ(shownTitles(kv::widgetByName<kv::DataGrid>(s.window, u"DBGridEh1")),
                  (QStringList{u8("订货商代码"), u8("订货商名称"), u8("订货类型代码"), u8("订货类型名称"),
                               u8("商品大类代码"), u8("商品大类名称"), u8("商品代码"), u8("商品名称"),
                               QStringLiteral("尺码|S|39"), QStringLiteral("尺码|M|40"), QStringLiteral("尺码|L|41"),
                               QStringLiteral("尺码|XL|_"), u8("合计"), u8("吊牌价"), u8("金额"), u8("标准金额")}));
        // The size titles are there although the report's procedure has not been called, so they
        // do not depend on a first result.
        EXPECT_TRUE(s.reads().filter(QStringLiteral("ST_OrderGoodEXPList")).isEmpty());
    }
    {
        AnalysisSession s(QStringLiteral("TOrderBigAreaShareAnalyze"));
        auto* grid = kv::widgetByName<kv::MergedCellGrid>(s.window, u"Grid");
        // Asserted first because the captions below are read from row 0 and the titles are spread
        // over three header rows.
        ASSERT_EQ(grid->rowCount(), 3);
        QStringList captions;
        for (int c = 0; c < grid->columnCount(); ++c)
            captions << grid->cell(0, c);
        EXPECT_EQ(captions, (QStringList{u8("类别"), u8("商品"), u8("颜色"), u8("标准价"), u8("款向"), u8("波段"),
                                         u8("尺码数"), u8("订货总量"), u8("订货金额"), u8("实订家数")}));
    }
}

// Adds up the window's result per business kind and compares it with sums queried directly from
// the view, so the expected figures follow the data instead of being fixed numbers.
TEST(FairAnalyses, TheRankingSumsTheFairsOrdersPerBigAreaCustomerAndOneAgentParty)
{
    AnalysisSession s(QStringLiteral("TOrderProductranking"), BigAreaOrders);
    EXPECT_EQ(kv::widgetByName<QComboBox>(s.window, u"cbFair")->currentText(), u8("2026春季订货会"));
    clickCaption(s.window, u8("统计"));
    kv::DataSet* result = nullptr;
    // The result set is recognised by being active and having a YwType field, not by its name. If
    // several matched, the last one found would be used.
    for (kv::DataSet* set : s.window->findChildren<kv::DataSet*>())
        if (set->isActive() && set->findField("YwType").isValid())
            result = set;
    ASSERT_NE(result, nullptr);
    QHash<QString, double> quantity;
    QHash<QString, double> amount;
    QSet<QString> parties;
    for (result->first(); !result->eof(); result->next()) {
        // Trimmed so that padded values land under one key; otherwise the lookups by the plain
        // kind would give 0.
        const QString kind = result->fieldByName(u"YwType").asString().trimmed();
        quantity[kind] += result->fieldByName(u"SL").asFloat();
        amount[kind] += result->fieldByName(u"JE").asFloat();
        parties.insert(kind + u'/' + result->fieldByName(u"CustomerName").asString().trimmed());
    }
    // The placeholder takes the comparison, =1 for self-run big areas and <>1 for the rest. isnull
    // turns a missing flag into 0, without which rows with a null flag would meet neither
    // condition and drop out of both sums.
    const QString direct = QStringLiteral("select sum(SL), sum(JE) from VW_OrderGoodsList where "
                                          "OrderGMBillType='OG260100001' and isnull(IsSelfShopBigArea,0)%1");
    // Builds the expected row in the form server() returns it, the two sums joined by a colon.
    // Both go through the same number formatting, so 15.0 is written as 15.
    const auto sums = [](double sl, double je) { return QStringList{QStringLiteral("%1:%2").arg(sl).arg(je)}; };
    EXPECT_EQ(s.server(direct.arg(QStringLiteral("=1"))), sums(quantity.value(u8("直营")), amount.value(u8("直营"))));
    EXPECT_EQ(s.server(direct.arg(QStringLiteral("<>1"))), sums(quantity.value(u8("代理")), amount.value(u8("代理"))));
    // A set drops repeated pairs, so this says which parties occur, not how often: the big area
    // keeps its own name, while the agents appear under one common name.
    EXPECT_EQ(parties, (QSet<QString>{u8("直营/直营大区"), u8("代理/代理")}));
}

TEST(FairAnalyses, TheRankingWantsAFair)
{
    AnalysisSession s(QStringLiteral("TOrderProductranking"));
    // Index -1 leaves the combo box without a selection, which takes back the fair the window
    // preselects.
    kv::widgetByName<QComboBox>(s.window, u"cbFair")->setCurrentIndex(-1);
    s.client.dialogs().answer(kv::mrOk, u8("请选择订货类型..."));
    clickCaption(s.window, u8("统计"));
    // The message alone would not show that the run stopped, so the log is checked for the absence
    // of a read from the order view.
    EXPECT_TRUE(s.reads().filter(QStringLiteral("VW_OrderGoodsList")).isEmpty());
}

// The ranking with a product in each of 300 columns is refused before any file is asked for.
TEST(FairAnalyses, ARankingWiderThan256ColumnsIsNotExported)
{
    // The recursive query counts i from 0 to 299 and adds one order line each, products ZW000 to
    // ZW299. Line numbers start at 100 to stay apart from the low numbers of ordinary lines.
    AnalysisSession s(QStringLiteral("TOrderProductranking"),
                      {QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 299) "
                                      "INSERT INTO OrdersGoodListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, "
                                      "SpProperty2, SL, DJ, JE, BZJ, BZJE) SELECT 'DHA0100002', 100 + i, 100 + i, "
                                      "printf('ZW%03d', i), '01', 'M', 1, 10, 10, 20, 20 FROM n;")});
    clickCaption(s.window, u8("统计"));
    kv::Cube* cube = s.window->findChild<kv::Cube*>(QStringLiteral("DCube1"));
    ASSERT_NE(cube, nullptr);
    ASSERT_NE(cube->fieldByName(QStringLiteral("ProductID")), nullptr);
    // With the product on the column axis each of the 300 new products needs a column of its own,
    // which takes the cube over the limit.
    cube->fieldByName(QStringLiteral("ProductID"))->setOrientation(kv::CubeOrientation::Column);
    // Guards the precondition: at 256 columns or fewer the export would not meet the refusal this
    // test is about.
    ASSERT_GT(cube->columnCount(), 256);
    s.client.dialogs().answer(kv::mrOk, u8("列数太多已超出256极限数，不能导出！"));
    s.window->findChild<QAction*>(QStringLiteral("EXCEL1"))->trigger();
    // The refusal is still the last text shown, so no other message came after it. No file answer
    // was prepared either.
    EXPECT_EQ(s.client.dialogs().lastText(), u8("列数太多已超出256极限数，不能导出！"));
}

// The big area F09 at the current fair: four order-sharing shops of the classes A, B and C, its
// orders, and which shop ordered which colour (F11 twice for one colour).
QStringList bigAreaFixture()
{
    // The area's order lines total 6 + 4 for A26001 in two colours and 5 for B26001, 15 in all. Of
    // its four shops two are in class OA and one each in OB and OC; the expected shares, column
    // positions and marks in the tests rest on these numbers.
    QStringList sql = BigAreaOrders;
    sql << QStringLiteral("INSERT INTO CustomerABC (ABCCode, ABCName, IsOrderShare) VALUES ('OA', 'A', '1'), "
                          "('OB', 'B', '1'), ('OC', 'C', '1');")
        << QStringLiteral("INSERT INTO CustomerList (CustomerID, CustomerName, SXDM, QDDM, SJJXS, DefCK, DefStock, "
                          "QYDM, LBDM, Stop, IsSelfShopBigArea, ABCCode) VALUES "
                          "('F11', '直营一店', '3', '0102', 'F09', 'CK01', 'F11', '01', '01', '1', '0', 'OA'), "
                          "('F12', '直营二店', '3', '0102', 'F09', 'CK01', 'F12', '01', '01', '1', '0', 'OB'), "
                          "('F13', '直营三店', '3', '0102', 'F09', 'CK01', 'F13', '01', '01', '1', '0', 'OC'), "
                          "('F14', '直营四店', '3', '0102', 'F09', 'CK01', 'F14', '01', '01', '1', '0', 'OA');")
        << QStringLiteral("INSERT INTO OrderClassGLJXS (LBDM, CustID, CustomerID, DLSD, SXDM) VALUES "
                          "('OG260100001', 'F09', 'F09', 'F09', '4');")
        << QStringLiteral(
               "INSERT INTO OrderShopInf (OrderID, AreaID, ShopID, ProductID, SpProperty1) VALUES "
               "('OG260100001', 'F09', 'F11', 'A26001', '01'), ('OG260100001', 'F09', 'F11', 'A26001', '01'), "
               "('OG260100001', 'F09', 'F12', 'A26001', '01'), ('OG260100001', 'F09', 'F14', 'A26001', '02'), "
               "('OG260100001', 'F09', 'F13', 'B26001', '01');");
    return sql;
}

// Opens the big-area overview on the fixture above and offers shortcuts to its two grids and its
// area picker.
struct BigAreaSession : AnalysisSession {
    BigAreaSession() : AnalysisSession(QStringLiteral("TOrderBigAreaShareAnalyze"), bigAreaFixture())
    {
        // A self-run big area is a dealer.
        server(QStringLiteral("update CustomerList set SXDM='4' where CustomerID='F09'"));
    }
    // Picks F09 through the real picker. The handler has to be registered before the click, since
    // the click opens the modal dialog and does not return until it is closed.
    void chooseArea()
    {
        client.dialogs().onModal(QStringLiteral("TCustomerSel1"), [](QWidget* dlg) {
            kvtest::choosePickerRow(dlg, QStringLiteral("CustomerID"), QStringLiteral("F09"));
        });
        clickEditButton(window, u"edtArea");
    }
    kv::MergedCellGrid* grid() { return kv::widgetByName<kv::MergedCellGrid>(window, u"Grid"); }
    kv::MergedCellGrid* total() { return kv::widgetByName<kv::MergedCellGrid>(window, u"TotalGrid"); }
    // Finds the leftmost column whose cell in the given row equals the header, or -1. Searching
    // from the left matters for class names, which stand over the share columns before the shops'
    // columns. Inside this struct the name hides the free function column that the base's server()
    // uses.
    int column(const QString& header, int row)
    {
        for (int c = 0; c < grid()->columnCount(); ++c)
            if (grid()->cell(row, c) == header)
                return c;
        return -1;
    }
};

// Starts with a run without an area, which must only raise the message, then picks the area and
// runs again. The later checks on positions depend on the fixed order of header rows, subtotals,
// class blocks and shop columns.
TEST(FairAnalyses, TheBigAreaOverviewSharesEveryColourOverTheShopClassesAndMarksEachShopOnce)
{
    BigAreaSession s;
    s.client.dialogs().answer(kv::mrOk, u8("订货大区不能为空，请选择！！！"));
    clickCaption(s.window, u8("统计"));
    s.chooseArea();
    EXPECT_EQ(kv::widgetByName<QLineEdit>(s.window, u"edtArea")->text(), u8("直营大区"));
    clickCaption(s.window, u8("统计"));
    kv::MergedCellGrid* grid = s.grid();
    // Three header rows, two subtotal rows and three product and colour rows make 8.
    ASSERT_EQ(grid->rowCount(), 8);
    // Ten captions, four columns for each of the three classes and one column per shop give 26;
    // the class blocks fill columns 10 to 21 and the shops 22 to 25.
    EXPECT_EQ(grid->columnCount(), 10 + 4 * 3 + 4);
    // mergedRect takes row and column but answers with a QRect, which is column, row, width,
    // height. Asked in the middle of a merge it returns the whole area, here one column over the
    // three header rows.
    EXPECT_EQ(grid->mergedRect(1, 0), QRect(0, 0, 1, 3));
    // The classes C, B, A over their four columns, the shops under their class.
    EXPECT_EQ(grid->cell(0, 10), QStringLiteral("C"));
    // Column 13 is the last of class C's four, so the answer must start at column 10.
    EXPECT_EQ(grid->mergedRect(0, 13), QRect(10, 0, 4, 1));
    // The shops follow the class order C, B, A: F13 in column 22, F12 in 23, then class A's F11 in
    // 24 and F14 in 25.
    EXPECT_EQ(grid->cell(1, 24), QStringLiteral("F11"));
    EXPECT_EQ(grid->mergedRect(0, 25), QRect(24, 0, 2, 1));
    // Subtotal rows have their caption in column 0, product rows the code in column 1 and the
    // colour in column 2. Joining the two gives A26001 and 01 as A2600101.
    const QStringList firstColumn = {grid->cell(3, 0), grid->cell(4, 1) + grid->cell(4, 2),
                                     grid->cell(5, 1) + grid->cell(5, 2), grid->cell(6, 0),
                                     grid->cell(7, 1) + grid->cell(7, 2)};
    EXPECT_EQ(firstColumn, (QStringList{u8("上衣_合计"), "A2600101", "A2600102", u8("裤装_合计"), "B2600101"}));
    // Column 7 is the ordered quantity; the subtotal is 6 + 4 from the two colours of A26001.
    EXPECT_EQ(grid->cell(3, 7), QStringLiteral("10"));
    // One mark per shop and colour; F11's second row for the colour is left over.
    QStringList marks;
    // The scan goes row by row and left to right, so the marks of row 4 come in shop-column order:
    // F12 in column 23 before F11 in column 24.
    for (int r = 3; r < 8; ++r)
        for (int c = 22; c < 26; ++c)
            if (grid->cell(r, c) == u8("√"))
                marks << QStringLiteral("%1:%2").arg(r).arg(grid->cell(1, c));
    EXPECT_EQ(marks, (QStringList{"4:F12", "4:F11", "5:F14", "7:F13"}));
    // Class A's share of A26001/01: 6 of the area over 2 of its 4 shops, one shop, 4 sizes.
    const int a = s.column(QStringLiteral("A"), 0);
    // Without this stop a missing class would give -1 and the offsets below would read unrelated
    // cells.
    ASSERT_GE(a, 0);
    // The area's 6 pieces times 2 of 4 shops give 3. One class A shop, F11, ordered the colour, so
    // 3 over 1 shop is 3, and 3 over 4 sizes is 0.75.
    EXPECT_EQ((QStringList{grid->cell(4, a), grid->cell(4, a + 1), grid->cell(4, a + 2), grid->cell(4, a + 3)}),
              (QStringList{"3", "1", "3", "0.75"}));
    // The total row halves the sum of subtotal and product rows.
    EXPECT_EQ(s.total()->cell(0, 0), u8("合计"));
    // The rows add up to 10 + 6 + 4 + 5 + 5 = 30, since each piece is counted in its product row
    // and again in the subtotal; half of that is 15.
    EXPECT_EQ(s.total()->cell(0, 7), QStringLiteral("15"));
    // The number of sizes has no meaningful sum, so its total cell stays empty.
    EXPECT_EQ(s.total()->cell(0, 6), QString());

    chooseMenuItem(s.window, u8("操作"), u8("收缩"));
    // Collapsing hides the product rows 4 and 7 but keeps the subtotal row 6, and expanding brings
    // them back.
    EXPECT_FALSE(grid->isRowShown(4));
    EXPECT_FALSE(grid->isRowShown(7));
    EXPECT_TRUE(grid->isRowShown(6));
    chooseMenuItem(s.window, u8("操作"), u8("扩展"));
    EXPECT_TRUE(grid->isRowShown(4));
}

// Reads the finished workbook in the hook, at the point where the export hands it over. Sheet
// cells are addressed by row and column counted from 1, so grid cell (0, 0) is sheet cell (1, 1).
TEST(FairAnalyses, TheBigAreaExportBuildsTheWholeSheet)
{
    BigAreaSession s;
    s.chooseArea();
    clickCaption(s.window, u8("统计"));
    QList<QVariant> header;
    QString totalCaption;
    QVariant total;
    int merges = 0;
    // The hook writes into locals by reference, so the previous hook is put back as soon as the
    // export is done, before those locals go out of scope.
    const auto previous = kv::excel::ExcelApplication::setHandOverHook([&](kv::excel::ExcelApplication& excel) {
        kv::excel::Worksheet& sheet = excel.activeWorkbook().activeSheet();
        for (int c = 1; c <= 3; ++c)
            header << sheet.value(c, 1);
        merges = static_cast<int>(sheet.merges().size());
        // The grid's 8 rows come first, so the total row is row 9; its column 8 is the grid's
        // column 7, the quantity.
        totalCaption = sheet.text(9, 1);
        total = sheet.value(9, 8);
        header << sheet.value(2, 11) << sheet.value(2, 23) << sheet.value(3, 23) << sheet.value(4, 1);
    });
    chooseMenuItem(s.window, u8("操作"), u8("导出"));
    kv::excel::ExcelApplication::setHandOverHook(previous);
    // Three values from the loop and four single ones. The check also fails when the hook never
    // ran, and it protects the indexing below.
    ASSERT_EQ(header.size(), 7);
    EXPECT_EQ(header[0].toString(), u8("类别"));
    // Row 2 of the first column lies inside the merged caption, and only the top left cell of a
    // merge holds the value.
    EXPECT_TRUE(header[1].isNull());
    EXPECT_EQ(header[3].toString(), u8("订货分量"));
    EXPECT_EQ(header[4].toString(), QStringLiteral("F13"));
    EXPECT_EQ(header[5].toString(), u8("直营三店"));
    EXPECT_EQ(header[6].toString(), u8("上衣_合计"));
    // 10 captions, 3 classes with 5 ranges each, the class A's two shops.
    EXPECT_EQ(merges, 10 + 3 * 5 + 1);
    EXPECT_EQ(totalCaption, u8("合计"));
    EXPECT_DOUBLE_EQ(total.toDouble(), 15);
}

// Takes the sharing flag from the three classes and leaves the shops themselves in place. The run
// must then stop with the message and keep the grid at its ten captions.
TEST(FairAnalyses, ABigAreaWithoutOrderSharingShopsStops)
{
    BigAreaSession s;
    s.server(QStringLiteral("update CustomerABC set IsOrderShare='0' where ABCCode in ('OA','OB','OC')"));
    s.chooseArea();
    s.client.dialogs().answer(kv::mrOk, u8("当前大区没有可管理的直营店，业务被迫终止！！！"));
    // Noted before the run so that the comparison does not assume a particular row count.
    const int rows = s.grid()->rowCount();
    clickCaption(s.window, u8("统计"));
    EXPECT_EQ(s.grid()->rowCount(), rows);
    EXPECT_EQ(s.grid()->columnCount(), 10);
}

TEST(FairAnalyses, TheDemoBigAreaShowsItsWinterOrderOverItsShopClasses)
{
    AnalysisSession s(QStringLiteral("TOrderBigAreaShareAnalyze"));
    auto* fairs = kv::widgetByName<QComboBox>(s.window, u"cbFair");
    const int winter = fairs->findText(u8("2025冬季大区订货会"));
    // findText gives -1 for an unknown text, and passing that on would silently clear the
    // selection.
    ASSERT_GE(winter, 0);
    fairs->setCurrentIndex(winter);
    // The picker offers the fair's self-run big area.
    s.client.dialogs().onModal(QStringLiteral("TCustomerSel1"), [](QWidget* dlg) {
        kvtest::choosePickerRow(dlg, QStringLiteral("CustomerID"), QStringLiteral("F20"));
    });
    clickEditButton(s.window, u"edtArea");
    EXPECT_EQ(kv::widgetByName<QLineEdit>(s.window, u"edtArea")->text(), u8("华南直营大区"));
    clickCaption(s.window, u8("统计"));
    auto* grid = kv::widgetByName<kv::MergedCellGrid>(s.window, u"Grid");
    // Two classes of three colours; the classes C, B, A, then the shops under their class.
    ASSERT_EQ(grid->rowCount(), 3 + 3 + 2);
    ASSERT_EQ(grid->columnCount(), 10 + 4 * 3 + 4);
    EXPECT_EQ((QStringList{grid->cell(0, 10), grid->cell(0, 14), grid->cell(0, 18)}),
              (QStringList{u8("C类店"), u8("B类店"), u8("A类店")}));
    QStringList shops;
    for (int c = 22; c < 26; ++c)
        shops << grid->cell(1, c);
    EXPECT_EQ(shops, (QStringList{"S23", "S22", "S21", "S24"}));
    EXPECT_EQ((QStringList{grid->cell(3, 0), grid->cell(4, 1) + grid->cell(4, 2), grid->cell(5, 1) + grid->cell(5, 2),
                           grid->cell(6, 0), grid->cell(7, 1) + grid->cell(7, 2)}),
              (QStringList{u8("上衣_合计"), "A2600101", "A2600102", u8("裤装_合计"), "B2600101"}));
    // Collected as row and shop code, so a mark in the wrong shop's column shows up by name.
    QStringList marks;
    for (int r = 3; r < grid->rowCount(); ++r)
        for (int c = 22; c < 26; ++c)
            if (grid->cell(r, c) == u8("√"))
                marks << QStringLiteral("%1:%2").arg(r).arg(grid->cell(1, c));
    EXPECT_EQ(marks, (QStringList{"4:S22", "4:S21", "5:S24", "7:S23"}));
    auto* total = kv::widgetByName<kv::MergedCellGrid>(s.window, u"TotalGrid");
    EXPECT_EQ(total->cell(0, 0), u8("合计"));
    // The area's order: 6 + 4 + 5.
    EXPECT_EQ(total->cell(0, 7), QStringLiteral("15"));
}

TEST(FairAnalyses, TheStyleAnalysisSendsItsThreeStatementsAndItsPiesSwitchSeries)
{
    AnalysisSession s(QStringLiteral("TOrderKuanXingBoDuanDataAnalysis"));
    clickCaption(s.window, u8("统计"));
    // The same procedure must be sent exactly once for each of the three argument pairs. This is
    // counted before the second run further down sends them again, and the mode is streamed to
    // show which one failed.
    for (const char* mode : {"'',''", "'1',''", "'2',''"})
        EXPECT_EQ(
            s.reads()
                .filter(
                    QStringLiteral("exec st_JOrderKuanXingBoDuanAnalyze 'OG260100001','',%1 ").arg(QLatin1String(mode)))
                .size(),
            1)
            << mode;
    auto* style = kv::widgetByName<QChartView>(s.window, u"chartStyle");
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->chart()->title(), u8("款向数量占比"));
    // The casts rely on the order in which the chart holds its series: quantity first, amount
    // second.
    auto* quantity = static_cast<QPieSeries*>(style->chart()->series().at(0));
    auto* amount = static_cast<QPieSeries*>(style->chart()->series().at(1));
    EXPECT_EQ(quantity->count(), 2);
    EXPECT_TRUE(quantity->isVisible());
    // The button of the series on show is disabled, and the two buttons trade places after a
    // switch.
    EXPECT_FALSE(kv::widgetByName<QPushButton>(s.window, u"btnStyleSL")->isEnabled());
    kv::clickButton(s.window, u"btnStyleJE");
    EXPECT_EQ(style->chart()->title(), u8("款向金额占比"));
    EXPECT_TRUE(amount->isVisible());
    EXPECT_FALSE(quantity->isVisible());
    EXPECT_FALSE(kv::widgetByName<QPushButton>(s.window, u"btnStyleJE")->isEnabled());
    EXPECT_TRUE(kv::widgetByName<QPushButton>(s.window, u"btnStyleSL")->isEnabled());
    // The wave chart has its own pair of buttons and changes its title separately from the style
    // chart.
    kv::clickButton(s.window, u"btnWaveJE");
    EXPECT_EQ(kv::widgetByName<QChartView>(s.window, u"chartWave")->chart()->title(), u8("波段金额占比"));
    // A new run shows the quantities again.
    clickCaption(s.window, u8("统计"));
    EXPECT_EQ(style->chart()->title(), u8("款向数量占比"));
    kv::widgetByName<QComboBox>(s.window, u"cbFair")->setCurrentIndex(-1);
    s.client.dialogs().answer(kv::mrOk, u8("请选择订货类型..."));
    clickCaption(s.window, u8("统计"));
}

// The target fair is preselected and the comparison is not, so the first click meets the missing
// comparison. With both chosen the statement carries the target first and the comparison second;
// the target is cleared last to reach its own message.
TEST(FairAnalyses, TheTwoFairsDifferenceWantsBothFairs)
{
    AnalysisSession s(QStringLiteral("TTwoOrderOrdProDifference"));
    EXPECT_EQ(kv::widgetByName<QComboBox>(s.window, u"cbTarget")->currentText(), u8("2026春季订货会"));
    s.client.dialogs().answer(kv::mrOk, u8("请选择对比订货会..."));
    clickCaption(s.window, u8("统计"));
    chooseItem(s.window, u"cbComparison", u8("2025秋季订货会"));
    clickCaption(s.window, u8("统计"));
    EXPECT_EQ(
        s.reads().filter(QStringLiteral("EXEC st_JTwoOrderProdDiff 'OG260100001','OG250900001','','','' ")).size(), 1);
    kv::widgetByName<QComboBox>(s.window, u"cbTarget")->setCurrentIndex(-1);
    s.client.dialogs().answer(kv::mrOk, u8("请选择目的订货会..."));
    clickCaption(s.window, u8("统计"));
}

// Follows the party from the picker into the procedure's third argument and out again, then checks
// that the picker itself refuses to open without a target fair.
TEST(FairAnalyses, ThePartyBoxWantsAFairAndHandsItsListToTheProcedure)
{
    AnalysisSession s(QStringLiteral("TTwoOrderOrdProDifference"));
    chooseItem(s.window, u"cbComparison", u8("2025秋季订货会"));
    s.client.dialogs().onModal(QStringLiteral("TCustomerSel1"), [](QWidget* dlg) {
        kvtest::choosePickerRow(dlg, QStringLiteral("CustomerID"), QStringLiteral("A01"));
    });
    clickEditButton(s.window, u"edtParty");
    EXPECT_FALSE(kv::widgetByName<QLineEdit>(s.window, u"edtParty")->text().isEmpty());
    clickCaption(s.window, u8("统计"));
    // The list ('A01') travels inside a SQL string literal, so its quotes are doubled to
    // (''A01'').
    EXPECT_EQ(s.reads()
                  .filter(QStringLiteral("EXEC st_JTwoOrderProdDiff 'OG260100001','OG250900001','(''A01'')','',''"))
                  .size(),
              1)
        << s.reads().join(u'\n').toStdString();
    // Backspace drops the party from the next run.
    pressKeyIn(s.window, u"edtParty", Qt::Key_Backspace);
    clickCaption(s.window, u8("统计"));
    EXPECT_EQ(
        s.reads().filter(QStringLiteral("EXEC st_JTwoOrderProdDiff 'OG260100001','OG250900001','','','' ")).size(), 1);
    kv::widgetByName<QComboBox>(s.window, u"cbTarget")->setCurrentIndex(-1);
    // The wording differs from the message of a run without a target fair, so the two refusals
    // cannot be mistaken for each other.
    s.client.dialogs().answer(kv::mrOk, u8("请选择订货会类型..."));
    clickEditButton(s.window, u"edtParty");
}

// Works through the required entries in the order the window checks them, first the way and then
// the fair, before a complete run is compared with the statement sent.
TEST(FairAnalyses, TheIndexStatisticsWantAWayAndAFairAndSendTheirText)
{
    AnalysisSession s(QStringLiteral("TOrderQualityList"));
    s.client.dialogs().answer(kv::mrOk, u8("业务类型不能为空，请选择！！！"));
    clickCaption(s.window, u8("统计"));
    chooseItem(s.window, u"cbWay", u8("正常配货"));
    kv::widgetByName<QComboBox>(s.window, u"cbFair")->setCurrentIndex(-1);
    s.client.dialogs().answer(kv::mrOk, u8("订货类型不能为空，请选择！！！"));
    clickCaption(s.window, u8("统计"));
    s.client.dialogs().answer(kv::mrOk, u8("请选择订货类型..."));
    clickEditButton(s.window, u"edtParty");
    chooseItem(s.window, u"cbFair", u8("2026春季订货会"));
    clickCaption(s.window, u8("统计"));
    // The statement carries the data stored with the chosen item, not its caption, so the expected
    // text is built from the same data.
    const QString way = kv::widgetByName<QComboBox>(s.window, u"cbWay")->currentData().toString();
    EXPECT_EQ(s.reads().filter(QStringLiteral("EXEC ST_JOrderQualityList 'OG260100001','','','%1' ").arg(way)).size(),
              1)
        << s.reads().join(u'\n').toStdString();
    kv::DataSet* rows = dataSet(s.window, "CDS_Main");
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->recordCount(), 6);
}

// Checks the merged captions in the exported sheet as texts of the form
// top,left-bottom,right:caption.
TEST(FairAnalyses, TheIndexExportMergesTheGroupCaptions)
{
    AnalysisSession s(QStringLiteral("TOrderQualityList"));
    chooseItem(s.window, u"cbWay", u8("正常配货"));
    clickCaption(s.window, u8("统计"));
    QTemporaryDir dir;
    // The export asks for a file name, so the answer has to be ready before the menu item is
    // chosen. The path lies in a temporary directory that is removed at the end of the test.
    s.client.dialogs().answerFile(dir.filePath(QStringLiteral("指标.xls")));
    QStringList merged;
    const auto previous = kv::excel::ExcelApplication::setHandOverHook([&](kv::excel::ExcelApplication& excel) {
        kv::excel::Worksheet& sheet = excel.activeWorkbook().activeSheet();
        for (const kv::excel::CellArea& area : sheet.merges())
            merged << QStringLiteral("%1,%2-%3,%4:%5")
                          .arg(area.top)
                          .arg(area.left)
                          .arg(area.bottom)
                          .arg(area.right)
                          .arg(sheet.text(area.top, area.left));
        // These plain cell texts go into the same list without coordinates; the check for the
        // quantity caption at the end looks for the one from row 3, column 4.
        merged << sheet.text(3, 4) << sheet.text(4, 2);
    });
    chooseMenuItem(s.window, u8("操作"), u8("导出EXCEL"));
    kv::excel::ExcelApplication::setHandOverHook(previous);
    // Three single columns come first, then each group spans five columns: 4 to 8, 9 to 13 and 14
    // to 18. Column 19 follows as a caption merged downwards over rows 2 and 3.
    EXPECT_TRUE(merged.contains(u8("2,4-2,8:指标数据"))) << merged.join(u'\n').toStdString();
    EXPECT_TRUE(merged.contains(u8("2,9-2,13:订货数据")));
    EXPECT_TRUE(merged.contains(u8("2,14-2,18:差异数据")));
    EXPECT_TRUE(merged.contains(u8("2,1-3,1:订货会")));
    EXPECT_TRUE(merged.contains(u8("2,19-3,19:结构比例")));
    EXPECT_TRUE(merged.contains(u8("数量")));
}

// Runs the report with changing filters and checks both the statement and the columns. The fair's
// condition goes into two arguments, while the colour box changes the last one from NOGG1 to
// ALLGG1.
TEST(FairAnalyses, TheSizeColumnReportTitlesItsSizesFromTheAxisAndSwapsItsAmounts)
{
    AnalysisSession s(QStringLiteral("TOrderGoodEXPList"));
    // It starts without a fair: every fair's lines.
    clickCaption(s.window, u8("统计"));
    EXPECT_EQ(s.reads().filter(QStringLiteral("EXEC ST_OrderGoodEXPList '','','NOGG1' ")).size(), 1);
    chooseItem(s.window, u"cbFair", u8("2026春季订货会"));
    kv::widgetByName<QCheckBox>(s.window, u"chkColour")->setChecked(true);
    clickCaption(s.window, u8("统计"));
    EXPECT_EQ(s.reads()
                  .filter(QStringLiteral("EXEC ST_OrderGoodEXPList ' AND LBDM=''OG260100001''',' AND "
                                         "LBDM=''OG260100001''','ALLGG1' "))
                  .size(),
              1)
        << s.reads().join(u'\n').toStdString();
    auto* grid = kv::widgetByName<kv::DataGrid>(s.window, u"DBGridEh1");
    // Two size lines: "尺码" and one title line each.
    EXPECT_EQ(grid->columnTitle(grid->columnOfField(QStringLiteral("z1"))), QStringLiteral("尺码|S|39"));
    EXPECT_EQ(grid->columnTitle(grid->columnOfField(QStringLiteral("z4"))), QStringLiteral("尺码|XL|_"));
    // The axis has four sizes, so there is a z4 but no column for z5.
    EXPECT_EQ(grid->columnOfField(QStringLiteral("z5")), -1);
    EXPECT_GE(grid->columnOfField(QStringLiteral("JE")), 0);
    EXPECT_EQ(grid->rowCount(), 4);
    chooseItem(s.window, u"cbPrice", u8("优惠价"));
    clickCaption(s.window, u8("统计"));
    // Choosing the other price swaps the amount column: JE leaves the grid and DFBZJE takes its
    // place.
    EXPECT_EQ(grid->columnOfField(QStringLiteral("JE")), -1);
    EXPECT_GE(grid->columnOfField(QStringLiteral("DFBZJE")), 0);
    s.client.dialogs().answer(kv::mrOk, u8("格式成功保存！"));
    chooseMenuItem(s.window, u8("操作"), u8("保存格式"));
    s.client.dialogs().answer(kv::mrOk, u8("删除格式成功！"));
    chooseMenuItem(s.window, u8("操作"), u8("清除格式"));
}

// The fair's products of two classes chosen through the two lists: the ticked codes are the box's
// text and the report's condition.
TEST(FairAnalyses, TheSizeColumnReportTakesTheProductsOfTheTwoListView)
{
    AnalysisSession s(QStringLiteral("TOrderGoodEXPList"));
    chooseItem(s.window, u"cbFair", u8("2026春季订货会"));
    s.client.dialogs().onModal(QStringLiteral("TProductDSel"), [](QWidget* dlg) {
        // The steps wait until the tree is visible and may therefore run after this handler has
        // returned, which is why the lambdas capture the dialog pointer by value.
        whenReady(
            dlg, [dlg] { return kv::widgetByName<QWidget>(dlg, u"tv1")->isVisible(); },
            [dlg] {
                auto* several = kv::widgetByName<QCheckBox>(dlg, u"CheckBox1");
                ASSERT_TRUE(several->isVisible());
                EXPECT_FALSE(several->isChecked());
                // A real click is used because setChecked would not emit the clicked signal.
                several->click();
                EXPECT_TRUE(kv::widgetByName<QWidget>(dlg, u"Panel5")->isVisible());
                EXPECT_FALSE(kv::widgetByName<QWidget>(dlg, u"DBGridEh1")->isVisible());
                EXPECT_FALSE(kv::widgetByName<QWidget>(dlg, u"RzShapeButton1")->isVisible());
                // Codes are trimmed and sorted, so the comparisons depend on which products are
                // listed and not on the grid's row order.
                const auto listed = [dlg](const char16_t* grid) {
                    auto* g = kv::widgetByName<kv::DataGrid>(dlg, grid);
                    QStringList codes;
                    for (int r = 0; r < g->rowCount(); ++r)
                        codes << g->cellText(r, g->columnOfField(QStringLiteral("ProductID"))).trimmed();
                    codes.sort();
                    return codes;
                };
                // Selects one product's row and presses a button that acts on the selection.
                // DBGridEh4 lists the candidates and DBGridEh3 the chosen products; RzBitBtn10
                // moves one over and RzBitBtn11 moves one back.
                const auto move = [dlg](const char16_t* grid, const char* product, const char16_t* button) {
                    clickRow(dlg, grid, QStringLiteral("ProductID"), QString::fromLatin1(product));
                    kv::clickButton(dlg, button);
                };
                // Without a property condition there is no candidate.
                EXPECT_EQ(listed(u"DBGridEh4"), QStringList());
                ASSERT_TRUE(kvtest::pressTreeCheckMark(dlg, u8("01-上衣")));
                EXPECT_EQ(listed(u"DBGridEh4"), (QStringList{"A26001", "A26002"}));
                move(u"DBGridEh4", "A26001", u"RzBitBtn10");
                EXPECT_EQ(listed(u"DBGridEh4"), QStringList{"A26002"});
                // Pressing a ticked mark again unticks it, so the candidates change from the first
                // class to the second while A26001 stays chosen.
                ASSERT_TRUE(kvtest::pressTreeCheckMark(dlg, u8("01-上衣")));
                ASSERT_TRUE(kvtest::pressTreeCheckMark(dlg, u8("02-裤装")));
                EXPECT_EQ(listed(u"DBGridEh4"), QStringList{"B26001"});
                // RzBitBtn12 moves the whole candidate list over, and RzBitBtn13 below empties the
                // chosen list back into the candidates.
                kv::clickButton(dlg, u"RzBitBtn12");
                EXPECT_EQ(listed(u"DBGridEh4"), QStringList());
                EXPECT_EQ(listed(u"DBGridEh3"), (QStringList{"A26001", "B26001"}));
                move(u"DBGridEh3", "B26001", u"RzBitBtn11");
                EXPECT_EQ(listed(u"DBGridEh4"), QStringList{"B26001"});
                EXPECT_EQ(listed(u"DBGridEh3"), QStringList{"A26001"});
                kv::clickButton(dlg, u"RzBitBtn13");
                EXPECT_EQ(listed(u"DBGridEh4"), (QStringList{"A26001", "B26001"}));
                EXPECT_EQ(listed(u"DBGridEh3"), QStringList());
                // A candidate chosen already is not chosen twice.
                move(u"DBGridEh4", "A26001", u"RzBitBtn10");
                // Changing the ticks lists the first class afresh, including A26001 although it is
                // already chosen. Moving the whole list over must then add only A26002.
                ASSERT_TRUE(kvtest::pressTreeCheckMark(dlg, u8("02-裤装")));
                ASSERT_TRUE(kvtest::pressTreeCheckMark(dlg, u8("01-上衣")));
                EXPECT_EQ(listed(u"DBGridEh4"), (QStringList{"A26001", "A26002"}));
                kv::clickButton(dlg, u"RzBitBtn12");
                EXPECT_EQ(listed(u"DBGridEh3"), (QStringList{"A26001", "A26002"}));
                move(u"DBGridEh3", "A26002", u"RzBitBtn11");
                EXPECT_EQ(listed(u"DBGridEh3"), QStringList{"A26001"});
                clickCaption(dlg, u8("确定"));
            });
    });
    clickEditButton(s.window, u"edtProduct");
    EXPECT_EQ(kv::widgetByName<QLineEdit>(s.window, u"edtProduct")->text(), QStringLiteral("'A26001'"));
    clickCaption(s.window, u8("统计"));
    // Matches the end of the statement, where the product condition follows the fair's condition
    // inside the second argument.
    EXPECT_EQ(
        s.reads().filter(QStringLiteral("' AND LBDM=''OG260100001'' AND ProductID in (''A26001'') ','NOGG1' ")).size(),
        1)
        << s.reads().join(u'\n').toStdString();

    // Every product of the fair ticked after a search for all: "全部", and the report reads every product.
    s.client.dialogs().onModal(QStringLiteral("TProductDSel"), [](QWidget* dlg) {
        whenReady(
            dlg, [dlg] { return kv::widgetByName<QWidget>(dlg, u"tv1")->isVisible(); },
            [dlg] {
                clickCaption(dlg, u8("查询"));
                clickCaption(dlg, u8("全选"));
                clickCaption(dlg, u8("确定"));
            });
    });
    clickEditButton(s.window, u"edtProduct");
    EXPECT_EQ(kv::widgetByName<QLineEdit>(s.window, u"edtProduct")->text(), u8("全部"));
    clickCaption(s.window, u8("统计"));
    EXPECT_EQ(s.reads()
                  .filter(QStringLiteral("EXEC ST_OrderGoodEXPList ' AND LBDM=''OG260100001''',' AND "
                                         "LBDM=''OG260100001''','NOGG1' "))
                  .size(),
              1)
        << s.reads().join(u'\n').toStdString();
}

// Saves a layout from one window and looks for it in a second one, so the record must have been
// stored outside the first window.
TEST(FairAnalyses, ThePivotLayoutIsSavedLoadedAndClearedInTheLocalDatabase)
{
    AnalysisSession s(QStringLiteral("TOrderProductranking"));
    clickCaption(s.window, u8("统计"));
    s.client.dialogs().answer(kv::mrOk, u8("格式保存成功"));
    chooseMenuItem(s.window, u8("操作"), u8("保存格式"));
    // A window opened again finds the saved layout.
    kv::Form* again = s.client.openForm(QStringLiteral("TOrderProductranking"));
    kv::DataSet* layouts = nullptr;
    // The layouts are read from the second window's own data set, found by its object name; the
    // assertion below covers the case that there is none.
    for (kv::DataSet* set : again->findChildren<kv::DataSet*>(QStringLiteral("ADOQ")))
        layouts = set;
    ASSERT_NE(layouts, nullptr);
    EXPECT_TRUE(layouts->isActive() && layouts->recordCount() > 0);
    s.client.dialogs().answer(kv::mrOk, u8("删除格式成功！"));
    chooseMenuItem(again, u8("操作"), u8("清除格式"));
    // The session's destructor closes only the window it opened itself, so the second one is
    // closed here.
    again->close();
}

} // namespace
