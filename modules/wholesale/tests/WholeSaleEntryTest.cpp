#include <tuple>

#include <QCheckBox>
#include <QFile>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTabWidget>

#include "kv/framework/InputProductDeltaBase.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/widgets/StringGrid.h"

#include "MatrixSteps.h"
#include "WholesaleSteps.h"

namespace {

using namespace wholesalesteps;
using matrixsteps::answerCells;
using matrixsteps::cells;
using matrixsteps::figureCells;
using matrixsteps::gridRows;
using matrixsteps::lineTexts;
using matrixsteps::refused;
using matrixsteps::today;
using matrixsteps::typeCell;

QString text(kv::Form* form, const char16_t* name) { return kv::widgetByName<QLineEdit>(form, name)->text(); }

// The panel's product code typed and entered.
void enterProduct(kv::Form* form, const QString& code)
{
    typeKeys(form, u"cxButtonEdit1", code);
    pressKeyIn(form, u"cxButtonEdit1");
}

// The panel as "code|name|SL|BZJ|ZK|DJ|JE".
QString panel(kv::Form* form)
{
    QStringList out;
    for (const char16_t* name : {u"cxButtonEdit1", u"cxTextEdit1", u"cxButtonEdit2", u"cxTextEdit2", u"cxTextEdit3",
                                 u"cxTextEdit4", u"cxTextEdit5"})
        out << text(form, name);
    return out.join(u'|');
}

void leave(QWidget* w)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w, &out);
}

// A double click on the first line of the product and colour in the grouped line grid.
void doubleClickLine(kv::Form* form, const QString& product, const QString& colour)
{
    auto* grid = kv::widgetByName<kv::DataGrid>(form, u"cxGrid1DBTableView1");
    kv::DataSet* lines = dataSet(form, "Cds_Delta");
    for (int r = 0; r < lines->recordCount(); ++r) {
        lines->setRecNo(r);
        if (lines->fieldByName(u"ProductID").asString().trimmed() == product
            && lines->fieldByName(u"SpProperty1").asString().trimmed() == colour) {
            const QModelIndex index = grid->currentIndex();
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
            return;
        }
    }
    ADD_FAILURE() << "no line of " << product.toStdString();
}

// The matrix dialog driven by the step when it shows.
void onMatrix(kvtest::ClientSession& session, const std::function<void(QWidget*)>& step)
{
    session.dialogs().onModal(QStringLiteral("TWholeSaleInputProductDelta"), step);
}

QString usableSql(const QString& storage, const char* mode, const QString& product)
{
    return QStringLiteral("EXEC St_GetOrdExeUsableCount '%1','','','%2','%3','%4','' ")
        .arg(today(), storage, QString::fromLatin1(mode), product);
}

} // namespace

// A product of 3 colours and 4 sizes on a new order: the matrix of 5 x 6 cells with its totals, the
// new lines numbered 1001 to 1003 in the order typed, priced from the entry panel; "1.5" refused in
// its cell; "附加信息" reads Server 4's usable stock of the warehouse and the wholesaler and the
// quantities billed so far.
TEST(WholeSaleEntry, TheMatrixWritesNewLinesAndShowsTheStock)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    kv::Form* form = openOrder(*session);
    newOrder(*session, form, QStringLiteral("WS01"));
    enterProduct(form, QStringLiteral("A26001"));
    EXPECT_EQ(panel(form), s("A26001|男式圆领T恤||99.00|0.9|89.10|89.10"));
    bool shown = false;
    onMatrix(*session, [&](QWidget* dlg) {
        shown = true;
        kv::StringGrid* g = cells(dlg, u"StringGrid1");
        EXPECT_EQ(gridRows(g),
                  (QStringList{s("|S|M|L|XL|合计"), s("01|||||0"), s("02|||||0"), s("03|||||0"), s("合计|0|0|0|0|0")}));
        typeCell(g, "L", 1, QStringLiteral("1"));
        typeCell(g, "M", 1, QStringLiteral("2"));
        typeCell(g, "L", 2, QStringLiteral("3"));
        refused(*session, g, "S", 1, QStringLiteral("1.5"), s("第1行,第1列,数量必须为整数！"));
        EXPECT_EQ(g->cell(5, 4), QStringLiteral("6"));

        kv::clickButton(dlg, u"RzBitBtn3");
        auto* pages = kv::widgetByName<QTabWidget>(dlg, u"PageControl1");
        EXPECT_EQ(pages->currentWidget()->objectName(), QStringLiteral("TabSheet2"));
        const QString warehouse = usableSql(QStringLiteral("CK01"), "4", QStringLiteral("A26001"));
        EXPECT_EQ(lastSent(session->server(), QStringLiteral("EXEC St_GetOrdExeUsableCount")), warehouse);
        EXPECT_EQ(figureCells(cells(dlg, u"StringGrid3")), answerCells(session->server(), warehouse));
        EXPECT_FALSE(figureCells(cells(dlg, u"StringGrid3")).isEmpty());
        pages->setCurrentIndex(0);
        const QString party = usableSql(QStringLiteral("WS01"), "4", QStringLiteral("A26001"));
        EXPECT_EQ(lastSent(session->server(), QStringLiteral("EXEC St_GetOrdExeUsableCount")), party);
        EXPECT_EQ(figureCells(cells(dlg, u"StringGrid2")), answerCells(session->server(), party));
        pages->setCurrentIndex(2);
        EXPECT_EQ(pages->tabText(2), s("批发销货数量"));
        EXPECT_EQ(lastSent(session->server(), QStringLiteral("EXEC st_GetQueryDataFromServer")),
                  matrixsteps::nestedQuery(QStringLiteral(" vw_WholeSalePeihuoList "),
                                           QStringLiteral(" dm1=''WS01'' and ProductID=''A26001'' and djrq<=''%1'' "
                                                          "and stop<>1 and sl<>0 ")
                                               .arg(today()),
                                           QStringLiteral("RouteListSumAll")));
        kv::clickButton(dlg, u"RzBitBtn1");
    });
    pressKeyIn(form, u"cxButtonEdit2");
    ASSERT_TRUE(shown);
    kv::DataSet* lines = dataSet(form, "Cds_Delta");
    EXPECT_EQ(lineTexts(lines), (QStringList{QStringLiteral("A26001-01-L:1 89.1 99 89.1 99 #1001"),
                                             QStringLiteral("A26001-01-M:2 89.1 99 178.2 198 #1002"),
                                             QStringLiteral("A26001-02-L:3 89.1 99 267.3 297 #1003")}));
    EXPECT_DOUBLE_EQ(dataSet(form, "Cds_Main")->fieldByName(u"SL").asFloat(), 6);

    // A line's double click opens its product: an emptied cell deletes its line.
    onMatrix(*session, [&](QWidget* dlg) {
        typeCell(cells(dlg, u"StringGrid1"), "L", 2, QString());
        kv::clickButton(dlg, u"RzBitBtn1");
    });
    doubleClickLine(form, QStringLiteral("A26001"), QStringLiteral("02"));
    EXPECT_EQ(lineTexts(lines).size(), 2);

    // A second product entered without prices takes none of the first one's.
    typeKeys(form, u"cxButtonEdit1", QStringLiteral("B26001"));
    for (const char16_t* name : {u"cxTextEdit2", u"cxTextEdit3", u"cxTextEdit4", u"cxTextEdit5"})
        kv::widgetByName<QLineEdit>(form, name)->clear();
    onMatrix(*session, [&](QWidget* dlg) {
        typeCell(cells(dlg, u"StringGrid1"), "L", 1, QStringLiteral("4"));
        kv::clickButton(dlg, u"RzBitBtn1");
    });
    pressKeyIn(form, u"cxButtonEdit2");
    EXPECT_TRUE(lineTexts(lines).contains(QStringLiteral("B26001-01-L:4 0 0 0 0 #2001")))
        << lineTexts(lines).join(u',').toStdString();
}

// The matrix's stock statements by the bill's number: the warehouse's shop rule on a sales bill
// ("PH"), the wholesaler's booked stock on a return bill ("PK"), a quote doubled at both levels.
TEST(WholeSaleEntry, TheStockTabsFollowTheBillsKind)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    kv::Form* form = openOrder(*session);
    ASSERT_TRUE(moveTo(form, s("新建")));
    clickCaption(form, s("修改"));
    kv::DataSet* main = dataSet(form, "Cds_Main");
    const struct {
        const char* number;
        const char* party;
        int page;
        QString sql;
    } cases[] = {
        {"PHWS0100001", "WS01", 1, usableSql(QStringLiteral("CK01"), "5", QStringLiteral("A26001"))},
        {"PFWS0100001", "WS01", 1, usableSql(QStringLiteral("CK01"), "4", QStringLiteral("A26001"))},
        {"PKWS0100001", "W'S", 0,
         matrixsteps::nestedQuery(QStringLiteral("vw_ckjxcmx"),
                                  QStringLiteral(" ckdm=''W''''S'' and ProductID=''A26001'' and djrq<=''%1''  and "
                                                 "stop <>1 and sl<>0 ")
                                      .arg(today()),
                                  QStringLiteral("KCTJALL"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        main->fieldByName(u"DJBH").setString(QString::fromLatin1(c.number));
        main->fieldByName(u"DM1").setString(QString::fromLatin1(c.party));
        QString sent;
        onMatrix(*session, [&](QWidget* dlg) {
            kv::clickButton(dlg, u"RzBitBtn3");
            auto* pages = kv::widgetByName<QTabWidget>(dlg, u"PageControl1");
            if (pages->currentIndex() != c.page)
                pages->setCurrentIndex(c.page);
            sent = lastSent(session->server(), QStringLiteral("EXEC "));
            kv::clickButton(dlg, u"RzBitBtn2");
        });
        doubleClickLine(form, QStringLiteral("A26001"), QStringLiteral("01"));
        EXPECT_EQ(sent, c.sql);
    }
}

// The entry panel: a product with lines fills the panel from its line, a new one is priced from the
// wholesaler's price column and discount; an unknown product changes nothing; a stopped one and a
// missing wholesaler are refused; a discount outside 0 to 1 is refused as the field is left, a
// blank one becomes 1.
TEST(WholeSaleEntry, ThePanelLooksTheProductUpAndChecksTheDiscount)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    kv::Form* form = openOrder(*session);
    ASSERT_TRUE(moveTo(form, s("新建")));
    clickCaption(form, s("修改"));
    const struct {
        const char* code;
        const char* panel;
        const char* refusal;
    } cases[] = {
        {"A26001", "A26001|男式圆领T恤|4|99|0.9|89.1|356.4", nullptr},
        {"B26001", "B26001|男式休闲裤||199.00|0.9|179.10|179.10", nullptr},
        {"ZZ9999", "ZZ9999||||||", nullptr},
        {"A25009", "A25009||||||", "当前商品已停用！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        for (QLineEdit* e : kv::widgetByName(form, u"TabSheet2")->findChildren<QLineEdit*>())
            e->clear();
        if (c.refusal)
            session->dialogs().answer(kv::mrOk, s(c.refusal));
        enterProduct(form, QString::fromLatin1(c.code));
        EXPECT_EQ(panel(form), s(c.panel));
        if (c.refusal) {
            EXPECT_EQ(session->dialogs().lastText(), s(c.refusal));
        }
    }

    for (const auto& [typed, kept, refusal] : {std::tuple{"1.5", "1.5", "折扣在0~1之间，请重新输入！"},
                                               std::tuple{"", "1", ""}, std::tuple{"0.8", "0.8", ""}}) {
        auto* discount = kv::widgetByName<QLineEdit>(form, u"cxTextEdit3");
        discount->setText(QString::fromLatin1(typed));
        const qsizetype before = session->dialogs().shown().size();
        if (*refusal)
            session->dialogs().answer(kv::mrOk, s(refusal));
        leave(discount);
        EXPECT_EQ(discount->text(), QString::fromLatin1(kept));
        EXPECT_EQ(session->dialogs().shown().size(), before + (*refusal ? 1 : 0));
    }

    // Without a wholesaler the product is not looked up.
    session->dialogs().answer(kv::mrYes, s("当前所有单据的未保存信息都将被取消"));
    clickCaption(form, s("取消"));
    clickCaption(form, s("新增"));
    session->dialogs().answer(kv::mrOk, s("请先选择批发仓库！"));
    enterProduct(form, QStringLiteral("A26001"));
    EXPECT_EQ(session->dialogs().lastText(), s("请先选择批发仓库！"));
    EXPECT_EQ(text(form, u"cxTextEdit1"), QString());
}

// Copy and paste: into an empty order 1001, 1002; a new product after 1003 starts at 2001; a variant
// the order has adds its quantity; the lines take the wholesaler's prices, never the copied ones; a
// copied code that only begins another product's code takes no price; without copied lines the
// paste says so.
TEST(WholeSaleEntry, PastedLinesAreNumberedAndPricedForTheTarget)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    kv::Form* form = openOrder(*session);
    kv::DataSet* lines = dataSet(form, "Cds_Delta");
    QFile::remove(kv::programFile(u"CacheData/WholeSalePeihuo.dat"));
    newOrder(*session, form, QStringLiteral("WS02"));
    session->dialogs().answer(kv::mrOk, s("无待黏贴明细！"));
    clickCaption(form, s("粘贴"));
    EXPECT_EQ(session->dialogs().lastText(), s("无待黏贴明细！"));
    session->dialogs().answer(kv::mrYes, s("当前所有单据的未保存信息都将被取消"));
    clickCaption(form, s("取消"));

    // PFWS0100001 of WS01: A26001 01/M 4 and 02/L 2 at 89.1.
    ASSERT_TRUE(moveTo(form, s("新建")));
    session->dialogs().answer(kv::mrOk, s("明细复制成功！"));
    clickCaption(form, s("复制"));
    // WS02 buys at OutPrice2 with 0.8.
    newOrder(*session, form, QStringLiteral("WS02"));
    session->dialogs().answer(kv::mrOk, s("数据处理完成！"));
    clickCaption(form, s("粘贴"));
    EXPECT_EQ(session->dialogs().lastText(), s("数据处理完成！"));
    EXPECT_EQ(lineTexts(lines), (QStringList{QStringLiteral("A26001-01-M:4 79.2 99 316.8 396 #1001"),
                                             QStringLiteral("A26001-02-L:2 79.2 99 158.4 198 #1002")}));
    session->dialogs().answer(kv::mrOk, s("数据处理完成！"));
    clickCaption(form, s("粘贴"));
    EXPECT_EQ(lineTexts(lines), (QStringList{QStringLiteral("A26001-01-M:8 79.2 99 633.6 792 #1001"),
                                             QStringLiteral("A26001-02-L:4 79.2 99 316.8 396 #1002")}));

    // The copied lines of another product, one of them under a code that begins A26001's.
    session->dialogs().answer(kv::mrYes, s("当前所有单据的未保存信息都将被取消"));
    clickCaption(form, s("取消"));
    newOrder(*session, form, QStringLiteral("WS01"));
    clickTab(form, s("条码输入"));
    if (!kv::widgetByName<QLineEdit>(form, u"edttm")->isVisible())
        kv::widgetByName<QCheckBox>(form, u"CheckBox3")->click();
    scan(form, QStringLiteral("B2600101S"));
    scan(form, QStringLiteral("A2600102L"));
    ASSERT_TRUE(lines->locate(QStringLiteral("ProductID"), QStringLiteral("A26001")));
    lines->edit();
    lines->fieldByName(u"ProductID").setString(QStringLiteral("A2600"));
    lines->post();
    session->dialogs().answer(kv::mrOk, s("明细复制成功！"));
    clickCaption(form, s("复制"));
    session->dialogs().answer(kv::mrYes, s("当前所有单据的未保存信息都将被取消"));
    clickCaption(form, s("取消"));

    newOrder(*session, form, QStringLiteral("WS02"));
    clickTab(form, s("条码输入"));
    if (!kv::widgetByName<QLineEdit>(form, u"edttm")->isVisible())
        kv::widgetByName<QCheckBox>(form, u"CheckBox3")->click();
    for (const char* code : {"A2600101M", "A2600102L", "A2600103S"})
        scan(form, QString::fromLatin1(code));
    session->dialogs().answer(kv::mrOk, s("数据处理完成！"));
    clickCaption(form, s("粘贴"));
    const QStringList pasted = lineTexts(lines);
    EXPECT_TRUE(pasted.contains(QStringLiteral("B26001-01-S:1 159.2 199 159.2 199 #2001")))
        << pasted.join(u',').toStdString();
    EXPECT_TRUE(pasted.contains(QStringLiteral("A2600-02-L:1 0 0 0 0 #3001"))) << pasted.join(u',').toStdString();
}

// The panel's arithmetic by Enter: the discount prices the unit and the amount, the amount the unit
// and the discount, the unit price (from the amount, where there is one) the discount; a blank
// discount is 1 on the order. "保存" puts the
// panel's prices on every line of the product and clears the panel.
TEST(WholeSaleEntry, ThePanelKeepsPricesAndAmountsTogetherAndPricesTheProductsLines)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    kv::Form* form = newOrderOnScanPage(*session, QStringLiteral("WS01"));
    scan(form, QStringLiteral("A2600101M"));
    scan(form, QStringLiteral("A2600102L"));
    clickTab(form, s("明细输入"));
    const struct {
        const char16_t* edit;
        const char* typed;
        const char* panel; // code|name|SL|BZJ|ZK|DJ|JE after the Enter
    } cases[] = {
        {u"cxTextEdit3", "0.8", "A26001|男式圆领T恤|3|99|0.8|79.20|237.60"},
        {u"cxTextEdit5", "270", "A26001|男式圆领T恤|3|99|0.91|90.00|270"},
        {u"cxTextEdit4", "99", "A26001|男式圆领T恤|3|99|0.30|29.70|89.1"},
        {u"cxTextEdit3", "", "A26001|男式圆领T恤|3|99|1|99.00|297.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        enterProduct(form, QStringLiteral("A26001"));
        kv::widgetByName<QLineEdit>(form, u"cxButtonEdit2")->setText(QStringLiteral("3"));
        kv::widgetByName<QLineEdit>(form, c.edit)->setText(QString::fromLatin1(c.typed));
        pressKeyIn(form, c.edit);
        EXPECT_EQ(panel(form), s(c.panel));
    }

    // "保存" with 0.8 prices both lines of the product from the panel; the panel is cleared.
    enterProduct(form, QStringLiteral("A26001"));
    kv::widgetByName<QLineEdit>(form, u"cxTextEdit3")->setText(QStringLiteral("0.8"));
    pressKeyIn(form, u"cxTextEdit3");
    kv::widgetByName<QLineEdit>(form, u"cxTextEdit6")->setText(QStringLiteral("加急"));
    kv::clickButton(form, u"RzBitBtn4");
    EXPECT_EQ(panel(form), QStringLiteral("||||||"));
    kv::DataSet* lines = dataSet(form, "Cds_Delta");
    EXPECT_EQ(lineTexts(lines), (QStringList{QStringLiteral("A26001-01-M:1 79.2 99 79.2 99 #1001"),
                                             QStringLiteral("A26001-02-L:1 79.2 99 79.2 99 #1002")}));
    for (lines->first(); !lines->eof(); lines->next()) {
        EXPECT_DOUBLE_EQ(lines->fieldByName(u"ZK").asFloat(), 0.8);
        EXPECT_DOUBLE_EQ(lines->fieldByName(u"Spare5").asFloat(), 45);
        EXPECT_EQ(lines->fieldByName(u"Remark").asString(), s("加急"));
    }
}

// The bills' panel: Enter in the amount with a quantity of 0 keeps the unit price on the sales bill
// (the order writes 0.00); "保存" without a product code only says so and keeps the panel and the
// lines; the code's Enter leaves the bills' warehouse list unfiltered.
TEST(WholeSaleEntry, TheBillsPanelKeepsItsPricesAndLists)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    const struct {
        const char* className;
        const char* name;
        const char* remark; // the document edited, by its Remark
        const char* panel;  // after 0 and 270 entered, Enter in the amount
    } cases[] = {
        {"TWholeSalePeihuoAppList", "WholeSalePeihuoAppList", "新建", "A26001|男式圆领T恤|0|99|0.00|0.00|270"},
        {"TWholeSaleConsignment", "WholeSaleConsignment", "销货", "A26001|男式圆领T恤|0|99|0.90|89.1|270"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        kv::Form* form = formOf(*session, c.className, c.name);
        ASSERT_TRUE(moveTo(form, s(c.remark)));
        clickCaption(form, s("修改"));
        clickTab(form, s("明细输入"));
        enterProduct(form, QStringLiteral("A26001"));
        kv::widgetByName<QLineEdit>(form, u"cxButtonEdit2")->setText(QStringLiteral("0"));
        kv::widgetByName<QLineEdit>(form, u"cxTextEdit5")->setText(QStringLiteral("270"));
        pressKeyIn(form, u"cxTextEdit5");
        EXPECT_EQ(panel(form), s(c.panel));
        session->dialogs().answer(kv::mrYes, s("当前所有单据的未保存信息都将被取消"));
        clickCaption(form, s("取消"));
    }

    for (const auto& [className, name, remark] : {std::tuple{"TWholeSaleConsignment", "WholeSaleConsignment", "销货"},
                                                  std::tuple{"TWholeSaleRetList", "WholeSaleRetList", "未验收"}}) {
        SCOPED_TRACE(name);
        kv::Form* form = formOf(*session, className, name);
        ASSERT_TRUE(moveTo(form, s(remark)));
        clickCaption(form, s("修改"));
        clickTab(form, s("明细输入"));
        kv::DataSet* storages = dataSet(form, "StorageList");
        storages->setFiltered(true);
        enterProduct(form, QStringLiteral("A26001"));
        EXPECT_FALSE(storages->filtered());

        const QStringList linesBefore = lineTexts(dataSet(form, "Cds_Delta"));
        kv::widgetByName<QLineEdit>(form, u"cxButtonEdit1")->clear();
        const QString kept = panel(form);
        session->dialogs().answer(kv::mrOk, s("商品不能为空，请先选择商品!!!"));
        kv::clickButton(form, u"RzBitBtn4");
        EXPECT_EQ(session->dialogs().lastText(), s("商品不能为空，请先选择商品!!!"));
        EXPECT_EQ(panel(form), kept);
        EXPECT_EQ(lineTexts(dataSet(form, "Cds_Delta")), linesBefore);
        session->dialogs().answer(kv::mrYes, s("当前所有单据的未保存信息都将被取消"));
        clickCaption(form, s("取消"));
    }
}
