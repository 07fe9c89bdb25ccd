/*
 * Shows which products the shops of one area ordered at one fair and exports the result to Excel.
 * chooseArea stores the area, RzBitBtn1Click reads the data sets for it, and fill turns them into
 * grid rows, calling closeClass whenever a class ends. The columns form three blocks: the product
 * columns, four columns for each shop class, then one for each shop. fill stores the sizes of the
 * last two blocks in m_kinds and m_shops, which closeClass and exportClick need to find the same
 * columns. Sums and averages are computed from cell text, so the grid itself holds the working
 * data.
 */
#include "OrderBigAreaShareAnalyzeU.h"

#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>

#include "kv/data/DataSet.h"
#include "kv/excel/ExcelApplication.h"
#include "kv/excel/Workbook.h"
#include "kv/excel/Worksheet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/MergedCellGrid.h"

#include "CustomerSel1Unit.h"
#include "FairAnalysisShared.h"

namespace {

constexpr int kHeaderRows = 3;
constexpr int kProductColumns = 10;
constexpr int kSizeColumn = 6;

const char* const kProductCaptions[kProductColumns] = {"类别", "商品",   "颜色",     "标准价",   "款向",
                                                       "波段", "尺码数", "订货总量", "订货金额", "实订家数"};
const int kProductWidths[kProductColumns] = {120, 80, 30, 60, 60, 60, 40, 60, 65, 40};
const char* const kKindCaptions[4] = {"订货分量", "实订家数", "单店均定量", "单店均码量"};
const char* const kSheetKindCaptions[4] = {"订货分量", "实订家数", "单店均订量", "单店均码量"};

StatWindowValues areaShareWindowValues()
{
    StatWindowValues values;
    values.formName = QStringLiteral("OrderBigAreaShareAnalyze");
    values.caption = QStringLiteral("订货大区分货一览表");
    values.exportRight = QStringLiteral("003-006-001");
    values.menuCaption = QStringLiteral("操作");
    return values;
}

QString text(kv::DataSet& set, const char* field) { return set.fieldByName(field).asString().trimmed(); }

// A number as the grid shows a sum: plain, without a trailing ".0".
QString plain(double value) { return QString::number(value, 'g', 15); }

// The rounded text is what later steps read back: 10 over 3 is stored as 3.33, and closeClass then
// divides 3.33 by the size count.
QString twoDecimals(double value) { return QString::number(value, 'f', 2); }

// A cell's number when it holds one other than 0.
bool nonZero(const QString& cell, double& value)
{
    bool ok = false;
    value = cell.trimmed().toDouble(&ok);
    return ok && value != 0.0;
}

struct Shop {
    QString code, name, kind;
};

// The grid cleared to its three header rows and the body rows: the product captions over the three
// rows, each class over its four columns, each shop's class, code and name.
void layOut(kv::MergedCellGrid& grid, const QStringList& kindNames, const QVector<Shop>& shopList, int bodyRows)
{
    const int kinds = static_cast<int>(kindNames.size());
    const int shops = static_cast<int>(shopList.size());
    // With 2 classes and 5 shops this gives 10 + 8 + 5 = 23 columns, and the shops begin at index
    // 18. fill and exportClick repeat this arithmetic, so a change here has to be made there too.
    const int columns = kProductColumns + 4 * kinds + shops;
    const int firstShop = kProductColumns + 4 * kinds;
    grid.clear();
    grid.setRowCount(0);
    grid.setColumnCount(columns);
    grid.setRowCount(kHeaderRows + bodyRows);
    grid.setFixedRows(kHeaderRows);
    grid.setFixedColumns(3);
    grid.setRowHeight(0, 30);
    grid.setRowHeight(1, 30);
    grid.setRowHeight(2, 40);
    for (int c = 0; c < kProductColumns; ++c) {
        grid.setCell(0, c, QString::fromUtf8(kProductCaptions[c]));
        grid.mergeCells(0, c, kHeaderRows, 1);
        grid.setColumnWidth(c, kProductWidths[c]);
    }
    for (int k = 0; k < kinds; ++k) {
        const int first = kProductColumns + 4 * k;
        grid.setCell(0, first, kindNames[k]);
        grid.mergeCells(0, first, 1, 4);
        for (int j = 0; j < 4; ++j) {
            grid.setCell(1, first + j, QString::fromUtf8(kKindCaptions[j]));
            grid.mergeCells(1, first + j, 2, 1);
            grid.setColumnWidth(first + j, 40);
        }
    }
    for (int j = 0; j < shops; ++j) {
        const int c = firstShop + j;
        grid.setCell(0, c, shopList[j].kind);
        grid.setCell(1, c, shopList[j].code);
        grid.setCell(2, c, shopList[j].name);
        grid.setColumnWidth(c, 50);
    }
    // The class name over its shops' columns.
    for (int j = 0; j < shops;) {
        // The run is found by comparing neighbours, so shops of one class must stand side by side,
        // which the ORDER BY of the shop query ensures. Kinds A, A, B give one span of 2 and one
        // of 1. k moves past j at least once because a shop equals itself, so the loop ends.
        int k = j;
        while (k < shops && shopList[k].kind == shopList[j].kind)
            ++k;
        grid.mergeCells(0, firstShop + j, 1, k - j);
        j = k;
    }
    for (int c = 0; c < columns; ++c) {
        const bool right = c == 3 || c >= 6;
        grid.setColumnAlignment(c, (right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
}

} // namespace

TOrderBigAreaShareAnalyze::TOrderBigAreaShareAnalyze() : TStatWindow(areaShareWindowValues())
{
    cbFair = fairanalysis::addFairCombo(this, options, "cbFair", QStringLiteral("订货会类型"));
    options->addWidget(new QLabel(QStringLiteral("订货大区选择"), this));
    edtArea = new kv::ButtonEdit(this);
    edtArea->setObjectName(QStringLiteral("edtArea"));
    edtArea->setReadOnly(true);
    options->addWidget(edtArea);
    kv::connect(edtArea, &kv::ButtonEdit::buttonClicked, this, &TOrderBigAreaShareAnalyze::chooseArea);
    Grid = new kv::MergedCellGrid(QStringLiteral("Grid"), this);
    TotalGrid = new kv::MergedCellGrid(QStringLiteral("TotalGrid"), this);
    TotalGrid->setFixedHeight(28);
    Grid->setTotalGrid(TotalGrid);
    // An empty layout shows the product captions before the first query. It has just the header
    // rows, which exportClick takes as nothing to export.
    layOut(*Grid, {}, {}, 0);
    body->addWidget(Grid, 1);
    body->addWidget(TotalGrid);
    N1 = addMenuItem("N1", "收缩", [this] { Grid->collapseAll(); });
    N2 = addMenuItem("N2", "扩展", [this] { Grid->expandAll(); });
    EXCEL1->setText(QStringLiteral("导出"));
    kv::connect(EXCEL1, &QAction::triggered, this, &TOrderBigAreaShareAnalyze::exportClick);
}

TOrderBigAreaShareAnalyze::~TOrderBigAreaShareAnalyze() = default;

void TOrderBigAreaShareAnalyze::doShow()
{
    TStatWindow::doShow();
    fairanalysis::fillFairs(cbFair, QStringLiteral("SELECT * FROM dbo.OrderClass"), true);
}

// Picks one area among the customers linked to the chosen fair. The fair must be known first
// because its code is part of the picker's condition. Cancelling, or confirming with no row
// ticked, leaves the earlier area in place.
void TOrderBigAreaShareAnalyze::chooseArea()
{
    const QString fair = fairanalysis::fairCode(cbFair);
    if (fair.isEmpty()) {
        kv::messageDlg(QStringLiteral("请选择订货会类型..."), kv::MessageKind::Error);
        cbFair->setFocus();
        return;
    }
    TCustomerSel1 picker;
    picker.AllowMultiSelect = false;
    picker.ExtraCondition =
        QStringLiteral(" AND isnull(IsSelfShopBigArea,0)=1 and isnull(sxdm,'')=4 and CustomerID in  "
                       "(select CustID  FROM OrderClassGLJXS  WHERE orderClassGLJXS.LBDM=%1)")
            .arg(quotedSql(fair));
    if (picker.showModal() != kv::mrOk)
        return;
    kv::DataSet* rows = picker.Temp;
    rows->setFilter(QStringLiteral("sel='1'"));
    rows->setFiltered(true);
    rows->first();
    if (rows->isEmpty())
        return;
    AreaCode = text(*rows, "CustomerID");
    edtArea->setText(text(*rows, "CustomerName"));
}

void TOrderBigAreaShareAnalyze::RzBitBtn1Click()
{
    if (edtArea->text().trimmed().isEmpty() || AreaCode.isEmpty()) {
        kv::showMessage(QStringLiteral("订货大区不能为空，请选择！！！"));
        return;
    }
    const QString fair = quotedSql(fairanalysis::fairCode(cbFair));
    const QString area = quotedSql(AreaCode);
    kv::DataSet classes;
    kv::DataSet colours;
    kv::DataSet shares;
    kv::DataSet shopOrders;
    kv::DataSet shops;
    kv::DataSet kinds;
    bool read = false;
    runWaiting([&] {
        OpenServerQuery(
            QStringLiteral("select dldm from (  select b.spproperty1 dldm from VW_OrderGoodsList a left outer "
                           "join splist b on a.productid=b.productid where a.OrderGMBillType=%1  AND "
                           "customerID=%2 ) c group by dldm")
                .arg(fair, area),
            QString(), classes);
        // The same procedure runs twice and its last argument selects the result: '1' gives the
        // product colours that become rows, '2' the shares per class that fill their four columns.
        OpenServerQuery(QStringLiteral("EXEC st_JOrderDQABCShop %1,%2,'','','1' ").arg(fair, area), QString(), colours);
        OpenServerQuery(QStringLiteral("EXEC st_JOrderDQABCShop %1,%2,'','','2' ").arg(fair, area), QString(), shares);
        OpenServerQuery(
            QStringLiteral("select a.*,b.abcName from OrderShopInf a left outer join vw_customerList b on a. "
                           "ShopID=b.customerID where a.OrderID=%1 and a.AreaID=%2 order by b.abcName "
                           "desc,a.shopID")
                .arg(fair, area),
            QString(), shopOrders);
        // The shops and the class list below use the same filter and sort by ABCName in the same
        // direction. That keeps the class blocks and the shop groups in the same order from left
        // to right, and each group in one piece.
        OpenServerQuery(QStringLiteral("SELECT Customerid,CustomerName,ABCName FROM VW_CustomerList  WHERE "
                                       "isnull(IsOrderShare,0)=1 and sjjxs=%1 Order by ABCName desc,CustomerID ASC")
                            .arg(area),
                        QString(), shops);
        OpenServerQuery(QStringLiteral("SELECT ABCName FROM VW_CustomerList  WHERE isnull(IsOrderShare,0)=1 and "
                                       "sjjxs=%1 group by ABCName Order by ABCName desc")
                            .arg(area),
                        QString(), kinds);
        // Reached only when no query has left the lambda early; otherwise the flag stays false and
        // fill does not run on part of the data.
        read = true;
    });
    if (!read)
        return;
    if (kinds.isEmpty()) {
        kv::showMessage(QStringLiteral("当前大区没有可管理的直营店，业务被迫终止！！！"));
        return;
    }
    fill(colours, shares, shopOrders, shops, kinds);
}

// Works in passes: count the rows, lay out the headers, write products and shares, set the shop
// marks, add the totals. Hash maps from codes to rows and columns join the data sets, with keys in
// upper case so that the case of a code does not matter.
void TOrderBigAreaShareAnalyze::fill(kv::DataSet& colours, kv::DataSet& shares, kv::DataSet& shopOrders,
                                     kv::DataSet& shops, kv::DataSet& kinds)
{
    QStringList kindNames;
    for (kinds.first(); !kinds.eof(); kinds.next())
        kindNames << text(kinds, "ABCName");
    m_kinds = static_cast<int>(kindNames.size());
    QVector<Shop> shopList;
    for (shops.first(); !shops.eof(); shops.next())
        shopList.push_back({text(shops, "Customerid"), text(shops, "CustomerName"), text(shops, "ABCName")});
    m_shops = static_cast<int>(shopList.size());
    // The distinct classes of the product colours, in their order.
    int classCount = 0;
    QString previous;
    // Counts changes of class with the same comparison as the writing loop below. The two must
    // agree, or the rows laid out would not fit the rows written. The recNo test counts a first
    // class whose name is empty.
    for (colours.first(); !colours.eof(); colours.next())
        if (colours.recNo() == 0 || text(colours, "dlmc") != previous) {
            ++classCount;
            previous = text(colours, "dlmc");
        }
    const int columns = kProductColumns + 4 * m_kinds + m_shops;
    const int firstShop = kProductColumns + 4 * m_kinds;
    // Each class adds one subtotal row: 5 colours in 2 classes need 7 body rows.
    layOut(*Grid, kindNames, shopList, colours.recordCount() + classCount);

    QHash<QString, int> shopColumn;
    for (int j = 0; j < m_shops; ++j)
        shopColumn.insert(shopList[j].code.toUpper(), firstShop + j);
    QHash<QString, int> colourRow;
    QHash<QString, int> shareRow;
    // The separator keeps joined keys apart: without it product A1 with colour 2 and product A
    // with colour 12 would both read A12.
    for (shares.first(); !shares.eof(); shares.next())
        shareRow.insert(
            (text(shares, "ProductID") + u'\x1f' + text(shares, "ColID") + u'\x1f' + text(shares, "ABCName")).toUpper(),
            shares.recNo());

    // Once a product is written, row stays on it, while head is the subtotal row of the open
    // class. Classes of 2 and 1 colours give head 3 with products in 4 and 5, then head 6 with its
    // product in 7.
    int row = kHeaderRows;
    int head = -1;
    previous = QStringLiteral("8888888888888888");
    for (colours.first(); !colours.eof(); colours.next()) {
        const QString cls = text(colours, "dlmc");
        if (cls != previous) {
            // A change of class ends the open one: row still stands on its last product and so
            // closes the range, and one step further is the next subtotal row. On the first class
            // head is -1 and nothing is closed.
            if (head >= 0) {
                closeClass(head, row);
                ++row;
            }
            head = row;
        }
        ++row;
        // Listed in the order of kProductCaptions, because the index is also the grid column.
        const char* const fields[kProductColumns] = {"dlmc", "ProductID",  "ColID", "bzj", "kxmc",
                                                     "pdmc", "SizeInNumb", "sl",    "je",  "OrdShopNumb"};
        for (int c = 0; c < kProductColumns; ++c)
            Grid->setCell(row, c, text(colours, fields[c]));
        const QString product = Grid->cell(row, 1);
        const QString colour = Grid->cell(row, 2);
        for (int k = 0; k < m_kinds; ++k) {
            const int first = kProductColumns + 4 * k;
            const auto found = shareRow.constFind((product + u'\x1f' + colour + u'\x1f' + kindNames[k]).toUpper());
            if (found == shareRow.constEnd())
                continue;
            const char* const values[3] = {"ABCP_FTSL", "ShopNo", "SgShopSL"};
            for (int j = 0; j < 3; ++j) {
                const QString v = shares.displayTextAt(*found, shares.fieldByName(values[j]).index()).trimmed();
                double n = 0;
                if (nonZero(v, n))
                    Grid->setCell(row, first + j, plain(n));
            }
            double average = 0;
            double sizes = 0;
            if (nonZero(Grid->cell(row, first + 2), average) && nonZero(Grid->cell(row, kSizeColumn), sizes))
                Grid->setCell(row, first + 3, twoDecimals(average / sizes));
        }
        colourRow.insert((product + u'\x1f' + colour).toUpper(), row);
        previous = cls;
    }
    // No later row announces the end of the last class, so it is closed here. This must come
    // before the totals, which count on every subtotal being in place.
    if (head >= 0)
        closeClass(head, row);
    // One mark per shop and colour: a second shop order row for it is left over.
    for (shopOrders.first(); !shopOrders.eof(); shopOrders.next()) {
        const auto r =
            colourRow.constFind((text(shopOrders, "ProductID") + u'\x1f' + text(shopOrders, "SpProperty1")).toUpper());
        const auto c = shopColumn.constFind(text(shopOrders, "ShopID").toUpper());
        // Orders for a shop or colour that has no place in the grid are skipped.
        if (r != colourRow.constEnd() && c != shopColumn.constEnd() && Grid->cell(*r, *c).isEmpty())
            Grid->setCell(*r, *c, QStringLiteral("√"));
    }

    // The total row: every product row is also counted in its subtotal row.
    TotalGrid->setRowCount(1);
    TotalGrid->setColumnCount(columns);
    for (int c = 0; c < columns; ++c)
        TotalGrid->setCell(0, c, QString());
    TotalGrid->setCell(0, 0, QStringLiteral("合计"));
    const int last = Grid->rowCount() - 1;
    const auto total = [&](int c) {
        // Products of 30 and 20 and their subtotal of 50 add up to 100, so half of that, 50, is
        // the total.
        const double sum = Grid->columnSum(c, kHeaderRows, last) / 2;
        if (sum != 0.0)
            TotalGrid->setCell(0, c, plain(sum));
    };
    for (int c = 7; c <= 9; ++c)
        total(c);
    for (int k = 0; k < m_kinds; ++k) {
        const int first = kProductColumns + 4 * k;
        total(first);
        total(first + 1);
        // The average comes from the two totals, since adding up the averages of the rows would
        // not give a mean.
        double a = 0;
        double b = 0;
        if (nonZero(TotalGrid->cell(0, first), a) && nonZero(TotalGrid->cell(0, first + 1), b))
            TotalGrid->setCell(0, first + 2, twoDecimals(a / b));
    }
    // The shop columns hold marks, which sum to 0: their totals stay empty.
    Grid->setTotalGrid(TotalGrid);
}

// The class's subtotal row heads its product rows head+1..last.
void TOrderBigAreaShareAnalyze::closeClass(int head, int last)
{
    Grid->addNode(head, last);
    Grid->setCell(head, 0, Grid->cell(head + 1, 0) + QStringLiteral("_合计"));
    // The size count of the class's first product serves as the divisor for the subtotal's
    // per-size average.
    Grid->setCell(head, kSizeColumn, Grid->cell(head + 1, kSizeColumn));
    const auto sum = [&](int c) {
        const double value = Grid->columnSum(c, head + 1, last);
        if (value != 0.0)
            Grid->setCell(head, c, plain(value));
    };
    for (int c = 7; c <= 9; ++c)
        sum(c);
    for (int k = 0; k < m_kinds; ++k) {
        const int first = kProductColumns + 4 * k;
        sum(first);
        sum(first + 1);
        double a = 0;
        double b = 0;
        // Sums of 60 and 4 give an average of 15.00; with 5 sizes the fourth column then gets
        // 3.00. If the count is 0 the average stays blank, and the next test fails on that blank
        // cell as well.
        if (nonZero(Grid->cell(head, first), a) && nonZero(Grid->cell(head, first + 1), b))
            Grid->setCell(head, first + 2, twoDecimals(a / b));
        double sizes = 0;
        if (nonZero(Grid->cell(head, first + 2), a) && nonZero(Grid->cell(head, kSizeColumn), sizes))
            Grid->setCell(head, first + 3, twoDecimals(a / sizes));
    }
    // The shop columns hold marks, which sum to 0: their subtotals stay empty.
}

// The sheet is built whole: three merged header rows, the grid's rows, the total row.
void TOrderBigAreaShareAnalyze::exportClick()
{
    if (Grid->rowCount() <= kHeaderRows)
        return;
    kv::excel::ExcelApplication excel;
    kv::excel::Workbook& book = excel.addWorkbook();
    kv::excel::Worksheet& sheet = book.activeSheet();
    for (int c = 0; c < kProductColumns; ++c)
        FormatExcelRange(excel, sheet, 1, c + 1, 3, c + 1, QString::fromUtf8(kProductCaptions[c]));
    for (int k = 0; k < m_kinds; ++k) {
        // first is a sheet column here, and those count from 1: 11 for the first class, 15 for the
        // second. The matching grid column is first - 1.
        const int first = kProductColumns + 4 * k + 1;
        for (int j = 0; j < 4; ++j)
            FormatExcelRange(excel, sheet, 2, first + j, 3, first + j, QString::fromUtf8(kSheetKindCaptions[j]));
        FormatExcelRange(excel, sheet, 1, first, 1, first + 3, Grid->cell(0, first - 1));
    }
    const int firstShop = kProductColumns + 4 * m_kinds;
    for (int j = 0; j < m_shops; ++j) {
        FormatExcelCell(sheet, 2, firstShop + j + 1, Grid->cell(1, firstShop + j));
        FormatExcelCell(sheet, 3, firstShop + j + 1, Grid->cell(2, firstShop + j));
    }
    for (int j = 0; j < m_shops;) {
        // The spans merged by layOut are reused, so the sheet groups the shops as the grid does.
        // The lower bound of 1 keeps j moving; a width of 0 would repeat the loop forever.
        const QRect span = Grid->mergedRect(0, firstShop + j);
        const int width = std::max(span.width(), 1);
        if (width > 1)
            FormatExcelRange(excel, sheet, 1, firstShop + j + 1, 1, firstShop + j + width,
                             Grid->cell(0, firstShop + j));
        else
            FormatExcelCell(sheet, 1, firstShop + j + 1, Grid->cell(0, firstShop + j));
        j += width;
    }
    // Text that parses as a number is handed over as a number so that the sheet can calculate with
    // it; names and marks stay text. Blank cells are not written.
    const auto put = [&sheet](int row, int column, const QString& value) {
        if (value.isEmpty())
            return;
        bool number = false;
        const double n = value.toDouble(&number);
        sheet.putValue(row, column, number ? QVariant(n) : QVariant(value));
    };
    for (int r = kHeaderRows; r < Grid->rowCount(); ++r)
        for (int c = 0; c < Grid->columnCount(); ++c)
            put(r + 1, c + 1, Grid->cell(r, c));
    // With 10 grid rows the last one lands in sheet row 10 and the total in row 11.
    for (int c = 0; c < TotalGrid->columnCount(); ++c)
        put(Grid->rowCount() + 1, c + 1, TotalGrid->cell(0, c));
    book.saveAs(QDir(ExportFolder()).filePath(QStringLiteral("BigAreaShare.xlsx")));
    excel.setVisible(true);
    excel.handOver();
}

KV_REGISTER_CLASS(TOrderBigAreaShareAnalyze)
