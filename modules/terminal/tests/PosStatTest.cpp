// The retail statistics through the module library on the demo company: the required shop, the
// statements of a run, the levels, the layouts, a detail row opening its bill and the monthly sales
// quantities.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/excel/ExcelApplication.h"
#include "kv/excel/Worksheet.h"
#include "kv/olap/Cube.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/PickerSteps.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DataGrid.h"

#include "StatSteps.h"

namespace {

using namespace till;

void doubleClickRow(kv::DataGrid* grid, const QString& field, const QString& value)
{
    const int column = grid->columnOfField(field);
    for (int row = 0; row < grid->rowCount(); ++row)
        if (grid->cellText(row, column).trimmed() == value) {
            const QModelIndex index = grid->model()->index(row, grid->viewColumnOf(column));
            grid->scrollTo(index);
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
            QApplication::processEvents();
            return;
        }
    ADD_FAILURE() << "no row " << value.toStdString();
}

const char kPosRun[] = "EXEC GetPosSellList1";

} // namespace

// A blank shop box, also one a Backspace emptied, stops the run with its message and sends nothing.
TEST(PosStat, TheShopIsRequired)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    StatWindow w(*session, "TPosStat");
    ASSERT_NE(w.form, nullptr);
    EXPECT_EQ(w.form->caption(), s("终端零售统计"));
    QStringList captions;
    for (const QLabel* label : w.form->findChildren<QLabel*>())
        captions << label->text();
    EXPECT_TRUE(captions.contains(s("验收"))) << captions.join(u',').toStdString();
    for (bool picked : {false, true}) {
        if (picked) {
            w.chooseShop(QStringLiteral("T01"));
            EXPECT_FALSE(kv::editText(w.form, u"cxButtonEdit1").trimmed().isEmpty());
            pressKeyIn(w.form, u"cxButtonEdit1", Qt::Key_Backspace);
            EXPECT_TRUE(kv::editText(w.form, u"cxButtonEdit1").isEmpty());
        }
        session->dialogs().answer(kv::mrOk, s("商店不能为空，请选择！"));
        w.run();
        EXPECT_EQ(session->dialogs().lastText(), s("商店不能为空，请选择！")) << picked;
        EXPECT_EQ(w.sentCount(kPosRun), 0) << picked;
    }
}

// The conditions as sent: the view by bill kind, the acceptance, dates and stop fragments without
// their leading " and", the shop's condition and the level's key; all "全部" and blank dates send ''.
TEST(PosStat, TheRunSendsTheConditionsAndTheLevelKey)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    StatWindow w(*session, "TPosStat");
    w.chooseShop(QStringLiteral("T01"));
    w.setDates("2009-01-01", "2009-01-31");
    w.choose("cxComboBox2", "未验收");
    w.run();
    EXPECT_EQ(w.sent(kPosRun), s("EXEC GetPosSellList1 ' VW_POSALL',' Acception<>1  and djrq>=''2009-01-01'' and "
                                 "djrq<=''2009-01-31'' and Stop<>1 ','in (''TK01'')','','POSListNull'"));
    EXPECT_TRUE(w.view(4)->isVisible());

    const struct {
        int shape; // 明细, 汇总, 分类
        bool colour;
        bool size;
        const char* kind;
        const char* view;
        const char* key;
        int level;
    } cases[] = {
        {0, true, true, "销售（不含退货）", " VW_POSSell ", "POSListAll", 1},
        {0, true, false, "销售退货", " VW_POSRetSell ", "POSListG1", 2},
        {0, false, true, "销售（含退货）", " VW_POSALL", "POSListG2", 3},
        {1, true, true, "销售（含退货）", " VW_POSALL", "POSListSumAll", 5},
        {1, true, false, "销售（含退货）", " VW_POSALL", "POSListSumG1", 6},
        {1, false, true, "销售（含退货）", " VW_POSALL", "POSListSumG2", 7},
        {1, false, false, "销售（含退货）", " VW_POSALL", "POSListSumNull", 8},
        {2, true, true, "销售（含退货）", " VW_POSALL", "POSListFLNull", 9},
    };
    for (const auto& c : cases) {
        kv::widgetByName<QRadioButton>(w.form, QStringLiteral("RadioGroup1%1").arg(c.shape + 1))->click();
        kv::widgetByName<QCheckBox>(w.form, u"cxCheckBox1")->setChecked(c.colour);
        kv::widgetByName<QCheckBox>(w.form, u"cxCheckBox2")->setChecked(c.size);
        w.choose("cxComboBox1", c.kind);
        w.run();
        const QString sent = w.sent(kPosRun);
        EXPECT_TRUE(sent.startsWith(QStringLiteral("EXEC GetPosSellList1 '%1',").arg(s(c.view)))) << sent.toStdString();
        EXPECT_TRUE(sent.endsWith(QStringLiteral(",'%1'").arg(s(c.key)))) << sent.toStdString();
        EXPECT_TRUE(w.view(c.level)->isVisible()) << c.key;
    }
    EXPECT_EQ(titles(w.view(9)), QStringList({s("商品类别"), s("类别名称"), s("数量"), s("标准价"), s("单价"),
                                              s("折扣"), s("金额"), s("标准金额"), s("补差金额"), s("抵扣金额")}));

    // every state "全部" and both dates blanked by Backspace: an empty condition
    kv::widgetByName<QRadioButton>(w.form, u"RadioGroup11")->click();
    kv::widgetByName<QCheckBox>(w.form, u"cxCheckBox1")->setChecked(false);
    kv::widgetByName<QCheckBox>(w.form, u"cxCheckBox2")->setChecked(false);
    w.choose("cxComboBox2", "全部");
    w.choose("cxComboBox3", "全部");
    pressKeyIn(w.form, u"cxDateEdit1", Qt::Key_Backspace);
    pressKeyIn(w.form, u"cxDateEdit2", Qt::Key_Delete);
    w.run();
    EXPECT_EQ(w.sent(kPosRun), s("EXEC GetPosSellList1 ' VW_POSALL','','in (''TK01'')','','POSListNull'"));
}

// The rows of the demo's shop TK01 within the last month: the bills' lines by bill and product, the
// stopped ones left out by default, returns against the sales; the count in the status bar; a
// layout saved on a level is back at its next showing and gone after "清除格式".
TEST(PosStat, TheRowsTheCountAndTheLayouts)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    StatWindow w(*session, "TPosStat");
    w.chooseShop(QStringLiteral("T01"));
    w.run();
    kv::DataSet* rows = dataSet(w.form, "CDS_Level4");
    ASSERT_TRUE(rows->isActive());
    QStringList bills;
    for (rows->first(); !rows->eof(); rows->next())
        bills << rows->fieldByName(u"DJBH").asString().trimmed() + QLatin1Char(':')
                     + rows->fieldByName(u"SL").asString();
    bills.sort();
    EXPECT_EQ(bills, QStringList({QStringLiteral("ZTTK0100001:-1"), QStringLiteral("ZTTK0100003:-1"),
                                  QStringLiteral("ZXTK0100001:3"), QStringLiteral("ZXTK0100003:3")}));
    EXPECT_EQ(kv::widgetByName<QLabel>(w.form, u"StatusPanel1")->text(), s("当前记录数：4"));

    // "统计" during a run: nothing more is sent
    const int before = w.sentCount(kPosRun);
    bool clickedAgain = false;
    rows->setAfterOpen([&](kv::DataSet&) {
        if (!clickedAgain) {
            clickedAgain = true;
            w.run();
        }
    });
    w.run();
    rows->setAfterOpen({});
    EXPECT_TRUE(clickedAgain);
    EXPECT_EQ(w.sentCount(kPosRun), before + 1);

    // hide the second column, save, open again: hidden at the next showing
    w.view(4)->setColumnVisible(1, false);
    session->dialogs().answer(kv::mrOk, s("格式成功保存！"));
    chooseMenuItem(w.form, s("操作"), s("保存格式"));
    w.form->close();
    StatWindow again(*session, "TPosStat");
    EXPECT_FALSE(again.view(4)->column(1).visible);
    session->dialogs().answer(kv::mrOk, s("删除格式成功！"));
    chooseMenuItem(again.form, s("操作"), s("清除格式"));
    EXPECT_TRUE(again.view(4)->column(1).visible);
    StatWindow third(*session, "TPosStat");
    EXPECT_TRUE(third.view(4)->column(1).visible);
}

// A detail row opens its bill: a sale in the sales bill window, a return in the return bill window;
// a window holding an edited bill keeps it and says so.
TEST(PosStat, ADetailRowOpensItsBill)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    StatWindow w(*session, "TPosStat");
    w.chooseShop(QStringLiteral("T01"));
    w.run();
    doubleClickRow(w.view(4), QStringLiteral("DJBH"), QStringLiteral("ZXTK0100003"));
    kv::Form* sales = nullptr;
    for (kv::Form* f : w.form->window()->findChildren<kv::Form*>(QStringLiteral("POSConsignment")))
        sales = f;
    ASSERT_NE(sales, nullptr);
    kv::DataSet* header = dataSet(sales, "CDS_main");
    EXPECT_EQ(header->recordCount(), 1);
    EXPECT_EQ(header->fieldByName(u"DJBH").asString().trimmed(), QStringLiteral("ZXTK0100003"));
    EXPECT_EQ(dataSet(sales, "CDS_delta")->recordCount(), 2);

    w.form->activateWindow();
    doubleClickRow(w.view(4), QStringLiteral("DJBH"), QStringLiteral("ZTTK0100001"));
    kv::Form* returns = nullptr;
    for (kv::Form* f : w.form->window()->findChildren<kv::Form*>(QStringLiteral("POSRetList")))
        returns = f;
    ASSERT_NE(returns, nullptr);
    EXPECT_EQ(dataSet(returns, "CDS_main")->fieldByName(u"DJBH").asString().trimmed(), QStringLiteral("ZTTK0100001"));

    // the sales bill window being edited: the message, its bill stays
    header->edit();
    session->dialogs().answer(kv::mrOk, s("当前终端销售单正处于编辑状态，操作被取消！"));
    doubleClickRow(w.view(4), QStringLiteral("DJBH"), QStringLiteral("ZXTK0100001"));
    EXPECT_EQ(session->dialogs().lastText(), s("当前终端销售单正处于编辑状态，操作被取消！"));
    EXPECT_EQ(header->fieldByName(u"DJBH").asString().trimmed(), QStringLiteral("ZXTK0100003"));
    header->cancel();
}

// The monthly quantities: the statement with the shop's condition after the fragments, the stopped
// bills counted by default, the running totals; a blank shop box sends nothing; Esc closes.
TEST(MonthSaleCount, TheRunAndEsc)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    StatWindow w(*session, "TMonthSaleCount");
    ASSERT_NE(w.form, nullptr);
    session->dialogs().answer(kv::mrOk, s("商店不能为空，请选择！"));
    w.run();
    EXPECT_EQ(session->dialogs().lastText(), s("商店不能为空，请选择！"));
    EXPECT_EQ(w.sentCount("EXEC st_MonthSaleCount"), 0);

    w.chooseShop(QStringLiteral("T01"));
    w.setDates("2009-01-01", "2009-01-31");
    w.choose("cxComboBox1", "销售（不含退货）");
    w.run();
    EXPECT_EQ(w.sent("EXEC st_MonthSaleCount"),
              s("EXEC st_MonthSaleCount ' VW_POSSell ',' and djrq>=''2009-01-01'' and djrq<=''2009-01-31'' and DM1 in "
                "(''TK01'')'"));

    // the last month: every sale of TK01, the stopped one too, a day each
    w.setDates(QDate::currentDate().addMonths(-1).toString(Qt::ISODate).toUtf8().constData(),
               QDate::currentDate().toString(Qt::ISODate).toUtf8().constData());
    w.run();
    kv::DataSet* rows = dataSet(w.form, "CDS_Main");
    QStringList days;
    for (rows->first(); !rows->eof(); rows->next())
        days << rows->fieldByName(u"DM1").asString().trimmed() + QLatin1Char(':') + rows->fieldByName(u"SL").asString()
                    + QLatin1Char(':') + rows->fieldByName(u"SumSL").asString() + QLatin1Char(':')
                    + rows->fieldByName(u"SumAMT").asString();
    EXPECT_EQ(days, QStringList({QStringLiteral("TK01:3:3:560"), QStringLiteral("TK01:1:4:740"),
                                 QStringLiteral("TK01:3:7:1280")}));

    QPointer<kv::Form> open = w.form;
    pressKeyIn(w.form, u"cxComboBox1", Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(open.isNull() || !open->isVisible());
}

// The server reads the three bill line views alone, their names trimmed, the nine keys and the
// settlement report's three kinds alone.
TEST(PosStat, TheServerTakesItsViewsAndKeysAlone)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    auto connection = session->server().connect();
    const struct {
        const char* sql;
        bool taken;
    } cases[] = {
        {"EXEC GetPosSellList1 ' VW_POSSell ','','in (''TK01'')','','POSListSumNull'", true},
        {"EXEC GetPosSellList1 'VW_POSRetSell','','','','POSListFLNull'", true},
        {"EXEC GetPosSellList1 ' SpList ','','','','POSListNull'", false},
        {"EXEC GetPosSellList1 ' VW_POSALL','','','','POSListOther'", false},
        {"EXEC st_MonthSaleCount ' VW_POSALL',''", true},
        {"EXEC st_MonthSaleCount 'UserList',''", false},
        {"exec st_SellStoreComp '1','2009-01-31',' and djrq>=''2009-01-01''/ABC',' and CKDM in (''TK01'')'", true},
        {"exec st_SellStoreComp '2','2009-01-31','/ABC',''", false},
        {"exec st_SellStoreComp '0','2009-02-30','/ABC',''", false},
        {"exec ST_ZDXS_PosEachSellReport ' and DM1 in (''TK01'')','RetSell ' ", true},
        {"exec ST_ZDXS_PosEachSellReport '','ALL'", true},
        {"exec ST_ZDXS_PosEachSellReport '','Other '", false},
    };
    for (const auto& c : cases) {
        bool taken = true;
        try {
            kvtest::query(*connection, s(c.sql));
        } catch (const std::exception& e) {
            taken = false;
            if (c.taken)
                ADD_FAILURE() << e.what();
        }
        EXPECT_EQ(taken, c.taken) << c.sql;
    }
}

// The size columns: a title per position naming the size of each size line ("_" where a later line
// has none), or none without sizes; the statement over the size-column view; title clicks sort
// descending, then ascending; a product box emptied by Backspace drops its condition.
TEST(PosStatExp, TheSizeColumnsTheStatementAndTheSort)
{
    const QStringList sizes = {
        QStringLiteral("DELETE FROM Guige2"),
        QStringLiteral("INSERT INTO Guige2 (GGDM, GGMC, GGWZ1, GGWZ2) VALUES ('S', 'S', 1, 1), ('M', 'M', 1, 2), "
                       "('XL', 'XL', 1, 3), ('110', '110', 2, 1), ('120', '120', 2, 2)")};
    auto session = startSession(QStringLiteral("ADMIN"), sizes);
    StatWindow w(*session, "TPosStatExp");
    ASSERT_NE(w.form, nullptr);
    w.chooseShop(QStringLiteral("T01"));
    w.setDates("2009-01-01", "2009-01-31");
    w.run();
    EXPECT_EQ(w.sent("exec st_getQueryDataFromServer"),
              s("exec st_getQueryDataFromServer ' VW_POSALLExp ',' djrq>=''2009-01-01'' and djrq<=''2009-01-31'' and "
                "Stop<>1  and  DM1 in (''TK01'')','PurchaseAppMXKZNG'"));
    auto* grid = kv::widgetByName<kv::DataGrid>(w.form, u"DBGridEh1");
    QStringList shown = titles(grid);
    ASSERT_EQ(shown.size(), 17 + 3 + 3);
    EXPECT_EQ(shown.mid(17), QStringList({s("尺码|S|110"), s("尺码|M|120"), s("尺码|XL|_"), s("合计数量"), s("标准价"),
                                          s("标准金额")}));
    EXPECT_EQ(grid->column(0).width, 60);

    // the last month: the bills' rows; a title clicked twice sorts descending, then ascending
    w.setDates(QDate::currentDate().addMonths(-1).toString(Qt::ISODate).toUtf8().constData(),
               QDate::currentDate().toString(Qt::ISODate).toUtf8().constData());
    w.run();
    kv::DataSet* rows = dataSet(w.form, "CDS_MX");
    EXPECT_EQ(rows->recordCount(), 4);
    const int column = grid->columnOfField(QStringLiteral("DJBH"));
    emit grid->titleClick(column, QStringLiteral("DJBH"));
    EXPECT_EQ(rows->sort(), QStringLiteral("DJBH DESC"));
    rows->first();
    EXPECT_EQ(rows->fieldByName(u"DJBH").asString().trimmed(), QStringLiteral("ZXTK0100003"));
    emit grid->titleClick(column, QStringLiteral("DJBH"));
    EXPECT_EQ(rows->sort(), QStringLiteral("DJBH ASC"));
    rows->first();
    EXPECT_EQ(rows->fieldByName(u"DJBH").asString().trimmed(), QStringLiteral("ZTTK0100001"));

    // the product chosen, then its box emptied by Backspace: no product condition
    session->dialogs().onModal(QStringLiteral("TProductSel"), [](QWidget* dlg) {
        pickRow(dlg, QStringLiteral("ProductID"), QStringLiteral("ZS6601"));
    });
    clickEditButton(w.form, u"cxButtonEdit3");
    w.run();
    EXPECT_TRUE(w.sent("exec st_getQueryDataFromServer").contains(QStringLiteral("and  ProductID ")))
        << w.sent("exec st_getQueryDataFromServer").toStdString();
    auto* product = kv::widgetByName<kv::ButtonEdit>(w.form, u"cxButtonEdit3");
    while (!product->text().isEmpty())
        pressKeyIn(w.form, u"cxButtonEdit3", Qt::Key_Backspace);
    w.run();
    EXPECT_FALSE(w.sent("exec st_getQueryDataFromServer").contains(QStringLiteral("ProductID")));
    EXPECT_EQ(rows->recordCount(), 4);

    // without sizes: the fixed and the total columns alone
    auto connection = session->server().connect();
    kvtest::query(*connection, QStringLiteral("DELETE FROM Guige2"));
    w.run();
    EXPECT_EQ(titles(grid).size(), 17 + 3);
}

namespace {

QStringList cubeFields(kv::Form* form)
{
    auto* cube = form->findChild<kv::Cube*>(QStringLiteral("DCube1"));
    QStringList fields;
    for (kv::CubeOrientation area :
         {kv::CubeOrientation::Row, kv::CubeOrientation::Column, kv::CubeOrientation::Data}) {
        const kv::CubeFieldList list = cube->areaFields(area);
        for (int i = 0; i < list.count(); ++i)
            fields << QStringLiteral("%1:%2:%3:%4")
                          .arg(int(area))
                          .arg(list.field(i)->caption())
                          .arg(list.field(i)->summaryKind())
                          .arg(list.field(i)->numberFormat());
    }
    return fields;
}

double soldAndStock(kv::Form* form, const char* colour, const char* size, const char* column)
{
    kv::DataSet* rows = dataSet(form, "CDS_Main");
    for (rows->first(); !rows->eof(); rows->next())
        if (rows->fieldByName(u"ckdm").asString().trimmed() == u"TK01"
            && rows->fieldByName(u"productid").asString().trimmed() == u"ZS6601"
            && rows->fieldByName(u"SPproperty1").asString().trimmed() == s(colour)
            && rows->fieldByName(u"GG2MC").asString().trimmed() == s(size))
            return rows->fieldByName(s(column)).asFloat();
    return -1;
}

} // namespace

// Sales against stock: the statement with a new run key each run, the default layout with none saved
// and after "清除格式", the stock equal to the journal's book, lowered by an accepted sale.
TEST(TerminalSellBalance, TheRunKeyTheLayoutAndTheStock)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    StatWindow w(*session, "TTerminalSellBalance");
    ASSERT_NE(w.form, nullptr);
    const QStringList defaults = cubeFields(w.form);
    ASSERT_EQ(defaults.size(), 14);
    EXPECT_EQ(defaults.first(), s("2:大类代码:1:"));
    EXPECT_EQ(defaults.at(6), s("2:颜色代码:0:"));
    EXPECT_EQ(defaults.at(11), s("1:仓库名称:1:"));
    EXPECT_EQ(defaults.at(12), s("3:销售数:0:##"));

    w.chooseShop(QStringLiteral("T01"));
    w.setDates("2009-01-01", "2009-01-31");
    QStringList keys;
    for (int run = 0; run < 2; ++run) {
        w.run();
        const QString sent = w.sent("exec st_SellStoreComp");
        const QRegularExpression shape(s("^exec st_SellStoreComp '0','2009-01-31',' and djrq>=''2009-01-01'' and "
                                         "djrq<=''2009-01-31''/([0-9A-F]{12})',' and CKDM in \\(''TK01''\\)'$"));
        const QRegularExpressionMatch match = shape.match(sent);
        ASSERT_TRUE(match.hasMatch()) << sent.toStdString();
        keys << match.captured(1);
    }
    EXPECT_NE(keys.at(0), keys.at(1));

    // the last month: the book of TK01 per variant at the end day, then a sale accepted today
    w.setDates(QDate::currentDate().addMonths(-1).toString(Qt::ISODate).toUtf8().constData(),
               QDate::currentDate().toString(Qt::ISODate).toUtf8().constData());
    w.run();
    const auto book = [&session] {
        return column(session->server(), QStringLiteral("select coalesce(sum(SL), 0) from CKJXCMX where CKDM = 'TK01' "
                                                        "and ProductID = 'ZS6601' and SpProperty1 = '02' and "
                                                        "SpProperty2 = 'L'"))
            .value(0)
            .toDouble();
    };
    const double before = soldAndStock(w.form, "02", "L", "kcsl");
    EXPECT_EQ(before, book());
    EXPECT_EQ(soldAndStock(w.form, "02", "L", "xssl"), 1);
    {
        Bill bill(*session);
        bill.choose(QStringLiteral("ZXTK0100001"));
        bill.accept(QDate::currentDate());
        bill.form->close();
    }
    w.run();
    EXPECT_EQ(soldAndStock(w.form, "02", "L", "kcsl"), book());
    EXPECT_EQ(soldAndStock(w.form, "02", "L", "kcsl"), before - 1);

    // a layout arranged and saved, then cleared: the default one again
    auto* cube = w.form->findChild<kv::Cube*>(QStringLiteral("DCube1"));
    cube->fieldByName(QStringLiteral("dlmc"))->setOrientation(kv::CubeOrientation::Hidden);
    session->dialogs().answer(kv::mrOk, s("格式保存成功"));
    chooseMenuItem(w.form, s("菜单操作"), s("保存格式"));
    StatWindow saved(*session, "TTerminalSellBalance");
    EXPECT_NE(cubeFields(saved.form), defaults);
    session->dialogs().answer(kv::mrOk, s("删除格式成功！"));
    chooseMenuItem(saved.form, s("菜单操作"), s("清除格式"));
    EXPECT_EQ(cubeFields(saved.form), defaults);
}

// The export of the size columns: the three title lines of the last run, then the grid's titles
// from row 5.
TEST(PosStatExp, TheExportCarriesThreeTitleLines)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    StatWindow w(*session, "TPosStatExp");
    w.chooseShop(QStringLiteral("T01"));
    w.run();
    const QList<kv::excel::Worksheet> sheets = exportedSheets(*session, w.form, s("扩展.xls"));
    ASSERT_EQ(sheets.size(), 1);
    QStringList rows;
    for (int r = 1; r <= sheets[0].lastRow(); ++r) {
        QStringList cells;
        for (int c = 1; c <= sheets[0].lastColumn(); ++c)
            cells << sheets[0].text(r, c);
        rows << cells.join(QLatin1Char('|'));
    }
    const QString shop = kv::widgetByName<kv::ButtonEdit>(w.form, u"cxButtonEdit1")->text();
    EXPECT_TRUE(rows.value(0).startsWith(s("日期: "))) << rows.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(rows.value(0).contains(s("单据选择：全部")));
    EXPECT_TRUE(rows.value(1).startsWith(s("商店：") + shop));
    EXPECT_TRUE(rows.value(2).startsWith(s("商品：全部")));
    EXPECT_TRUE(rows.value(3).remove(QLatin1Char('|')).isEmpty());
    EXPECT_TRUE(rows.value(4).startsWith(s("单据日期|单据编号"))) << rows.value(4).toStdString();
}

// The monthly quantities' export: the titles, then each row's values as the set holds them, numbers
// as numbers without the grid's formats.
TEST(MonthSaleCount, TheExportWritesPlainValues)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    StatWindow w(*session, "TMonthSaleCount");
    w.chooseShop(QStringLiteral("T01"));
    w.choose("cxComboBox1", "销售（不含退货）");
    w.run();
    const QList<kv::excel::Worksheet> sheets = exportedSheets(*session, w.form, s("月销量.xls"));
    ASSERT_EQ(sheets.size(), 1);
    const kv::excel::Worksheet& sheet = sheets[0];
    QStringList titles;
    for (int c = 1; c <= 7; ++c)
        titles << sheet.text(1, c);
    EXPECT_EQ(titles, QStringList({s("经销商代码"), s("经销商名称"), s("单据日期"), s("数量"), s("金额"), s("累计数量"),
                                   s("累计金额")}));
    EXPECT_EQ(sheet.text(2, 1), QStringLiteral("TK01"));
    for (const auto& [column, value] : {std::pair{4, 3.0}, std::pair{5, 560.0}, std::pair{7, 560.0}}) {
        EXPECT_EQ(sheet.value(2, column), QVariant(value)) << column;
        EXPECT_EQ(sheet.format(2, column).numberFormat, QStringLiteral("General")) << column;
    }
    EXPECT_EQ(sheet.value(4, 6), QVariant(7.0));
}
