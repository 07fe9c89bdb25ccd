// The mall targets and weeks, the average unit prices, the sales discount and the sales summary
// through the module library on the demo company with bills of their own in 2024: the checks, the
// calls as sent, the rows, node rows and sums shown, the pivot, the layouts and the exports.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSet.h"
#include "kv/excel/BiffReader.h"
#include "kv/excel/ExcelApplication.h"
#include "kv/excel/Workbook.h"
#include "kv/excel/Worksheet.h"
#include "kv/olap/Cube.h"
#include "kv/rtl/Application.h"
#include "kv/testsupport/CallLog.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/CheckListBox.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/MergedCellGrid.h"

#include "BandSteps.h"
#include "StatSteps.h"

namespace {

using namespace till;

// A sale of one line: bill, day, warehouse, product, pieces, amount, standard amount, accepted.
QStringList sale(const char* bill, const char* day, const char* warehouse, double pieces, double amount,
                 double standard, const char* product = "ZM7001", bool accepted = true)
{
    // The head and its single line, to be run in this order. The first arg call fills the text
    // markers in one pass, and the calls after it fill the lowest marker left, so the order of the
    // chain must follow the numbering. The warehouse goes into both DM1 and DM2. Unit prices are
    // derived, 1500 over 10 pieces giving 150, and a bill of 0 pieces gets unit price 0 instead of
    // a division by zero.
    return {QStringLiteral("INSERT INTO POSSellList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, SL, JE, BZJE, ZDR, ZDRQ, "
                           "Acception, Stop) VALUES ('%1', '%2 00:00:00', '01', '%3', '%3', 'OutPrice1', %4, %5, %6, "
                           "'系统管理员', '%2 00:00:00', '%7', '0')")
                .arg(QLatin1String(bill), QLatin1String(day), QLatin1String(warehouse))
                .arg(pieces)
                .arg(amount)
                .arg(standard)
                .arg(accepted ? 1 : 0),
            QStringLiteral("INSERT INTO POSSellListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, "
                           "ZK, JE, BZJ, BZJE) VALUES ('%1', 1, 1, '%2', '01', 'M', %3, %4, 1, %5, %6, %7)")
                .arg(QLatin1String(bill), QLatin1String(product))
                .arg(pieces)
                .arg(pieces == 0 ? 0 : amount / pieces)
                .arg(amount)
                .arg(pieces == 0 ? 0 : standard / pieces)
                .arg(standard)};
}

QStringList sales(std::initializer_list<QStringList> parts)
{
    // Flattens the pairs of statements into one list in the order given, which is the form
    // startSession takes for its additional SQL.
    QStringList all;
    for (const QStringList& p : parts)
        all << p;
    return all;
}

void setDate(kv::Form* form, const char* name, const char* day)
{
    kv::widgetByName<QDateEdit>(form, s(name))->setDate(QDate::fromString(s(day), Qt::ISODate));
}

// Puts the box on its minimum date, the value the windows here answer with "日期不能为空！".
void blank(kv::Form* form, const char* name)
{
    auto* e = kv::widgetByName<QDateEdit>(form, s(name));
    e->setDate(e->minimumDate());
}

// Empty when no widget has the focus, so a comparison fails with a readable text instead of
// following a null pointer.
QString focusName() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }

// Two M1 malls of class A in March 2024, SK05 (M2, A) in May and June.
QStringList priceBills()
{
    // Both March bills work out at 150 a piece against a standard 200, so together they make 40
    // pieces, 6000 of 8000 and a ratio of 0.75. SK05 makes 0.60 in May and 0.80 in June. The tests
    // below build on these sums, so a changed amount changes expectations in several of them.
    return sales({sale("ZXPC00001", "2024-03-05", "SK01", 10, 1500, 2000),
                  sale("ZXPC00002", "2024-03-20", "SK03", 30, 4500, 6000),
                  sale("ZXPC00003", "2024-05-10", "SK05", 10, 600, 1000),
                  sale("ZXPC00004", "2024-06-10", "SK05", 10, 800, 1000)});
}

} // namespace

// ---- the average unit prices

TEST(CustAvePriceComp, TheDateChecksTheSwapAndTheCall)
{
    // ADMIN has no operator scope, so the last two arguments of the call stay empty.
    auto session = startSession(QStringLiteral("ADMIN"), priceBills());
    Analysis w(*session, "TfrmCustAvePriceComp");
    ASSERT_NE(w.form, nullptr);
    EXPECT_EQ(w.form->caption(), s("商场平均销售单价对比"));
    // The boxes stand in the order in which the window checks them. The first two days are
    // reversed on purpose, the 31st before the 1st, to bring about the swap checked further down.
    const char* boxes[] = {"RzDateTimeEdit1", "RzDateTimeEdit2", "cxDateEdit1", "cxDateEdit2"};
    const char* days[] = {"2024-03-31", "2024-03-01", "2024-04-01", "2024-04-30"};
    for (int k = 0; k < 4; ++k) {
        // The answer has to be queued before the click, because the message box is modal and the
        // click doesn't return until it is closed. Each pass then fills the box just complained
        // about, so the next click stops at the following one.
        session->dialogs().answer(kv::mrOk, s("日期不能为空！"));
        w.run();
        EXPECT_EQ(focusName(), s(boxes[k]));
        // a plain message box, not an error box
        EXPECT_EQ(session->dialogs().shown().last().messageKind, kv::MessageKind::Plain);
        setDate(w.form, boxes[k], days[k]);
    }
    // The four clicks so far ended at a message, and none may have reached the server.
    EXPECT_TRUE(w.queries("exec st_CustAvePriceComp").isEmpty());
    // a second click while the run lets messages pass sends nothing
    QTimer::singleShot(0, w.form, [&w] { w.run(); });
    // The timer was queued before this click and fires from the message processing inside the run,
    // which is how the second click arrives while the first is still at work.
    w.run();
    EXPECT_EQ(w.queries("exec st_CustAvePriceComp").size(), 1);
    // period 1 entered from the 31st to the 1st is swapped first
    EXPECT_EQ(kv::widgetByName<QDateEdit>(w.form, u"RzDateTimeEdit1")->date(), QDate(2024, 3, 1));
    // The quotes are doubled because the clause travels inside a quoted argument of the exec
    // statement.
    const QString p1 = QStringLiteral(" and djrq>=''2024-03-01'' and djrq<=''2024-03-31''");
    const QString p2 = QStringLiteral(" and djrq>=''2024-04-01'' and djrq<=''2024-04-30''");
    // The first argument is the first period, a slash and then the area codes; nothing follows the
    // slash here because no area was picked. Each period's clause is sent twice, "1/" is the mode
    // without the main-area tick, and the two empty texts at the end are the scopes.
    EXPECT_EQ(w.queries("exec st_CustAvePriceComp").value(0),
              QStringLiteral("exec st_CustAvePriceComp '%1/','%1','%2','%2','1/','',''").arg(p1, p2));

    // one area, one class, two malls: the node rows are ratios of sums
    ASSERT_EQ(w.rows->recordCount(), 2);
    EXPECT_EQ(w.grid->fixedRows(), 3);
    const int area = w.node("qymc", s("华北商场区"));
    // The class name is read from the data instead of being written out, and trimmed to match the
    // key shown in the node row.
    w.rows->first();
    const int abc = w.node("ABCName", w.rows->fieldByName("ABCName").asString().trimmed());
    ASSERT_GE(area, 0);
    ASSERT_GE(abc, 0);
    // Both malls fall in one class of one area, so the two node levels total the same records and
    // must read alike.
    for (const int r : {area, abc}) {
        QStringList block;
        for (const char* f : {"sl", "je", "avepri", "bzje", "avebzj", "zk"})
            block << w.cell(r, f);
        // From the sums: 6000 / 40 = 150.00, 8000 / 40 = 200.00 and 6000 / 8000 = 0.75. Adding up
        // the ratios of the two malls would give 1.50.
        EXPECT_EQ(block, (QStringList{"40.00", "6000.00", "150.00", "8000.00", "200.00", "0.75"})) << r;
        // nothing sold in period 2: the sums 0.00, the averages and the ratio blank
        QStringList second;
        for (const char* f : {"sl2", "je2", "avepri2", "bzje2", "avebzj2", "zk2", "rote"})
            second << w.cell(r, f);
        EXPECT_EQ(second, (QStringList{"0.00", "0.00", "", "0.00", "", "", ""})) << r;
    }
    // a detail row: the pieces whole, the ratio as it came
    int detail = -1;
    // Node rows are skipped, as they lie between the detail rows in the same grid.
    for (int r = 3; r < w.grid->rowCount(); ++r)
        if (!w.grid->isNode(r) && w.cell(r, "customername") == s("演示商场01"))
            detail = r;
    ASSERT_GE(detail, 0);
    EXPECT_EQ(w.cell(detail, "sl"), QStringLiteral("10"));
    EXPECT_EQ(w.cell(detail, "zk"), QStringLiteral("0.75"));
    // A detail cell without sales is blank, where the node rows above show 0.00 for the same
    // field.
    EXPECT_EQ(w.cell(detail, "sl2"), QString());
    EXPECT_EQ(w.sums->cell(0, 0), s("合计"));
    EXPECT_EQ(w.sums->cell(0, w.column("je")), QStringLiteral("6000.00"));
    // The ratio in the sum row is worked out from the totals too, not added up over the rows.
    EXPECT_EQ(w.sums->cell(0, w.column("zk")), QStringLiteral("0.75"));
    // the period captions over the blocks
    EXPECT_EQ(w.grid->cell(0, w.column("sl")), s("2024-03-01至2024-03-31"));
    // The first period's caption is one merged cell of twelve columns that starts at sl.
    EXPECT_EQ(w.grid->mergedRect(0, w.column("sl")).width(), 12);
    EXPECT_EQ(w.grid->cell(1, w.column("sl1")), s("货品属性1"));
    EXPECT_EQ(w.grid->cell(2, w.column("avepri")), s("均售价"));
    EXPECT_EQ(w.grid->cell(2, w.column("avepri2")), s("均价"));
    EXPECT_EQ(w.grid->cell(0, w.column("rote")), s("2024-03-01至2024-03-31/2024-04-01至2024-04-30"));

    // May against June: ratios 0.60 and 0.80 fall by 25%
    setDate(w.form, "RzDateTimeEdit1", "2024-05-01");
    // The same window runs again, so the old period's rows and captions have to give way to the
    // new ones.
    setDate(w.form, "RzDateTimeEdit2", "2024-05-31");
    setDate(w.form, "cxDateEdit1", "2024-06-01");
    setDate(w.form, "cxDateEdit2", "2024-06-30");
    w.run();
    // SK05 belongs to this area and is the one mall with bills added in May and June.
    const int m2 = w.node("qymc", s("华中商场区"));
    ASSERT_GE(m2, 0);
    EXPECT_EQ(w.cell(m2, "zk"), QStringLiteral("0.60"));
    EXPECT_EQ(w.cell(m2, "zk2"), QStringLiteral("0.80"));
    EXPECT_EQ(w.cell(m2, "rote"), QStringLiteral("-25%"));
    // With SK05 the only seller among these bills, the sum row repeats the fall of its area: 0.60
    // / 0.80 - 1.
    EXPECT_EQ(w.sums->cell(0, w.column("rote")), QStringLiteral("-25%"));

    // the export: the grid's header with the sheet's own texts, the rows from sheet row 6
    QList<kv::excel::Worksheet> sheets;
    // The hook catches the finished workbook and hands back the one set before. It holds a
    // reference to the local list, so the old hook is put back straight after the export; left in
    // place it would outlive the list.
    const auto old = kv::excel::ExcelApplication::setHandOverHook(
        [&](kv::excel::ExcelApplication& app) { sheets << app.workbook(1).worksheet(1); });
    w.form->findChild<QAction*>(QStringLiteral("EXCEL1"))->trigger();
    kv::excel::ExcelApplication::setHandOverHook(old);
    ASSERT_EQ(sheets.size(), 1);
    const kv::excel::Worksheet& sheet = sheets.first();
    // On the sheet a grid cell moves three rows down and one column right: grid row 0 is sheet row
    // 3, and the first node row, 3, is sheet row 6.
    EXPECT_EQ(sheet.text(3, w.column("qymc") + 1), s("区域名称"));
    // The sheet has wordings of its own: this column reads "均售价" on the grid and "均价" here.
    EXPECT_EQ(sheet.text(5, w.column("avepri") + 1), s("均价"));
    EXPECT_EQ(sheet.text(5, w.column("bzje") + 1), s("标准金额"));
    EXPECT_EQ(sheet.text(4, w.column("sl1") + 1), s("货品属性1"));
    EXPECT_EQ(sheet.text(5, w.column("rote") + 1), s("全部货品均价比"));
    EXPECT_EQ(sheet.text(5, w.column("rote1") + 1), s("属性1与2均价比"));
    EXPECT_EQ(sheet.text(4, w.column("rote") + 1), s("增长/下跌"));
    EXPECT_EQ(sheet.text(6, w.column("qymc") + 1), w.grid->cell(3, w.column("qymc")));
    // The last grid row, rowCount() - 1, lands on sheet row rowCount() + 2, so the sum row follows
    // at rowCount() + 3.
    EXPECT_EQ(sheet.text(w.grid->rowCount() + 3, 1), s("合计"));
}

// The main and other areas: the mode "2/" and the quoted codes after the first period; the operator
// scopes in both wordings.
TEST(CustAvePriceComp, AreasAndScopes)
{
    {
        auto session = startSession(QStringLiteral("ADMIN"), priceBills());
        Analysis w(*session, "TfrmCustAvePriceComp");
        // Both periods span March to June, so all four bills count and SK05 appears beside the two
        // M1 malls.
        for (const char* box : {"RzDateTimeEdit1", "cxDateEdit1"})
            setDate(w.form, box, "2024-03-01");
        for (const char* box : {"RzDateTimeEdit2", "cxDateEdit2"})
            setDate(w.form, box, "2024-06-30");
        kv::widgetByName<QCheckBox>(w.form, u"CheckBox1")->click();
        // M3 is ticked as well, though it brings no row, to show how two codes are joined: quoted,
        // with a comma between them, behind the slash of the first argument.
        w.pickAreas("cxButtonEdit1", {QStringLiteral("M1"), QStringLiteral("M3")});
        w.run();
        const QString sent = w.queries("exec st_CustAvePriceComp").value(0);
        EXPECT_TRUE(sent.startsWith(QStringLiteral(
            "exec st_CustAvePriceComp ' and djrq>=''2024-03-01'' and djrq<=''2024-06-30''/''M1'',''M3'''")))
            << sent.toStdString();
        EXPECT_TRUE(sent.contains(QStringLiteral(",'2/',"))) << sent.toStdString();
        QStringList areas;
        for (w.rows->first(); !w.rows->eof(); w.rows->next())
            areas << w.rows->fieldByName("qymc").asString();
        // The two M1 malls come under the main area; SK05 lies in M2, which wasn't ticked, and so
        // falls under the others.
        EXPECT_EQ(areas, (QStringList{s("主区域"), s("主区域"), s("非主区域")}));
    }
    // The two scope clauses limit the same operator, one by columns of the customer list and one
    // by those of the bills. TS01 is limited by his own code, TS02 by the warehouses assigned to
    // him. The texts are compared to the character, trailing blanks included.
    const struct {
        const char* user;
        const char* mall;
        const char* party;
        int rows;
    } cases[] = {
        {"TS01", " and vw_CustomerList.empCode=''TS01''", " and empCode=''TS01''", 2},
        {"TS02",
         " and vw_CustomerList.CustomerID in (select jxsdm from StorageList where storageID in (Select CKDM From "
         "UserListMX Where ULDM=''TS02''))  ",
         " and Dm1 in (select jxsdm from StorageList where storageID in (Select CKDM From UserListMX Where "
         "ULDM=''TS02''))  ",
         1},
    };
    for (const auto& c : cases) {
        auto session = startSession(s(c.user), priceBills());
        Analysis w(*session, "TfrmCustAvePriceComp");
        setDate(w.form, "RzDateTimeEdit1", "2024-03-01");
        setDate(w.form, "RzDateTimeEdit2", "2024-03-31");
        setDate(w.form, "cxDateEdit1", "2024-04-01");
        setDate(w.form, "cxDateEdit2", "2024-04-30");
        w.run();
        const QString sent = w.queries("exec st_CustAvePriceComp").value(0);
        // Checks the tail of the call alone, as the period clauses before it were covered by the
        // first test.
        EXPECT_TRUE(sent.endsWith(QStringLiteral(",'%1','%2'").arg(s(c.mall), s(c.party)))) << sent.toStdString();
        // Of the two malls that sold in March, TS01 sees both and TS02 one.
        EXPECT_EQ(w.rows->recordCount(), c.rows) << c.user;
    }
}

// ---- the sales discount

namespace {

// Writes each cube field as name, orientation number, caption and number format, in the cube's
// field order, so that whole layouts can be compared as lists.
QStringList cubeLayout(kv::Form* form)
{
    auto* cube = form->findChild<kv::Cube*>(QStringLiteral("DCube1"));
    QStringList out;
    const kv::CubeFieldList fields = cube->fields();
    for (int i = 0; i < fields.count(); ++i) {
        const kv::CubeField* f = fields.field(i);
        out << QStringLiteral("%1:%2:%3:%4")
                   .arg(f->name())
                   .arg(int(f->orientation()))
                   .arg(f->caption(), f->numberFormat());
    }
    return out;
}

} // namespace

TEST(CustSaleDiscount, ChecksCallsAndScope)
{
    auto session = startSession(QStringLiteral("ADMIN"), priceBills());
    StatWindow w(*session, "TFrmCustSaleDiscount");
    ASSERT_NE(w.form, nullptr);
    EXPECT_EQ(kv::widgetByName<QComboBox>(w.form, u"ComboBox1")->currentText(),
              QString::number(QDate::currentDate().year()));
    // The year box offers fifteen years; the current year and month are preset in the first pair
    // of boxes, while the second pair starts empty.
    EXPECT_EQ(kv::widgetByName<QComboBox>(w.form, u"ComboBox1")->count(), 15);
    EXPECT_EQ(kv::widgetByName<QComboBox>(w.form, u"ComboBox2")->currentText(),
              QString::number(QDate::currentDate().month()));
    // The first pair is preset, so the first complaint is about the year of the second pair and
    // the next about its month.
    session->dialogs().answer(kv::mrOk, s("请选择年度！"));
    w.run();
    EXPECT_EQ(focusName(), QStringLiteral("ComboBox3"));
    w.choose("ComboBox3", "2024");
    session->dialogs().answer(kv::mrOk, s("请选择月份！"));
    w.run();
    EXPECT_EQ(focusName(), QStringLiteral("ComboBox4"));
    EXPECT_EQ(w.sentCount("exec st_CustSaleDiscount"), 0);
    // Replaces the presets, which depend on today's date, before the call is compared word for
    // word.
    w.choose("ComboBox1", "2024");
    w.choose("ComboBox2", "3");
    w.choose("ComboBox4", "5");
    // a second click while the run lets messages pass sends nothing
    QTimer::singleShot(0, w.form, [&w] { w.run(); });
    w.run();
    EXPECT_EQ(w.sentCount("exec st_CustSaleDiscount"), 1);
    // The two year and month pairs, the clauses around the slash, the scope and the flag of the
    // tick. Equal years without the tick give no year clause.
    EXPECT_EQ(w.sent("exec st_CustSaleDiscount"),
              QStringLiteral("exec st_CustSaleDiscount '2024','3','2024','5','/','','','0'"));

    // the shop and product boxes take typing
    for (const char16_t* box : {u"cxButtonEdit3", u"cxButtonEdit1"}) {
        auto* edit = kv::widgetByName<kv::ButtonEdit>(w.form, box);
        // Typing into an emptied box proves that it isn't read-only. It is emptied again
        // afterwards so that "TK" doesn't end up in the calls compared below.
        edit->clear();
        QTest::keyClicks(edit, QStringLiteral("TK"));
        EXPECT_EQ(edit->text(), QStringLiteral("TK"));
        edit->clear();
    }

    // the tick: flag 1 and both year clauses, the product box empty and disabled
    auto* products = kv::widgetByName<kv::ButtonEdit>(w.form, u"cxButtonEdit1");
    // Text is put in first, so that the empty box after the tick shows that the tick cleared it.
    products->setText(s("手填"));
    kv::widgetByName<QCheckBox>(w.form, u"chk1")->click();
    EXPECT_FALSE(products->isEnabled());
    EXPECT_TRUE(products->text().isEmpty());
    w.run();
    // The clause behind the slash and the one in the next argument both read 2024 because both
    // year boxes do.
    EXPECT_EQ(w.sent("exec st_CustSaleDiscount"),
              QStringLiteral("exec st_CustSaleDiscount '2024','3','2024','5','/ and nfmc=''2024''',' and "
                             "nfmc=''2024''','','1'"));
    kv::widgetByName<QCheckBox>(w.form, u"chk1")->click();
    EXPECT_TRUE(products->isEnabled());
    w.choose("ComboBox3", "2023");
    w.run();
    // With the flag back at 0 and the second year changed to 2023, nothing follows the slash,
    // while the next argument still carries the clause for 2024.
    EXPECT_EQ(w.sent("exec st_CustSaleDiscount"),
              QStringLiteral("exec st_CustSaleDiscount '2024','3','2023','5','/',' and nfmc=''2024''','','0'"));

    // an operator with OPeration 1 keeps his own code even with scope and URLB "1"
    auto salesman =
        startSession(QStringLiteral("TS01"), {QStringLiteral("UPDATE UserList SET URLB = '1' WHERE ULDM = 'TS01'")});
    // The first pair of boxes keeps its presets in this window and the next, which is harmless as
    // the checks look at the end of the call.
    StatWindow own(*salesman, "TFrmCustSaleDiscount");
    own.choose("ComboBox3", "2024");
    own.choose("ComboBox4", "5");
    own.run();
    EXPECT_TRUE(own.sent("exec st_CustSaleDiscount").endsWith(QStringLiteral(",'',' and empCode=''TS01''','0'")))
        << own.sent("exec st_CustSaleDiscount").toStdString();
    auto keeper = startSession(QStringLiteral("TS02"));
    StatWindow managed(*keeper, "TFrmCustSaleDiscount");
    managed.choose("ComboBox3", "2024");
    managed.choose("ComboBox4", "5");
    managed.run();
    // TS02's bills are matched by warehouse directly, without the step through StorageList that
    // the average prices use; the two blanks after the clause are part of the text.
    EXPECT_TRUE(
        managed.sent("exec st_CustSaleDiscount")
            .endsWith(QStringLiteral(",'',' and Dm1 in (Select CKDM From UserListMX Where ULDM=''TS02'')  ','0'")))
        << managed.sent("exec st_CustSaleDiscount").toStdString();
}

// The pivot: the discount of a cell is the amount over the standard amount times 100, empty where the
// standard amount is 0; the layouts saved, restored and cleared; the export's title lines.
TEST(CustSaleDiscount, ThePivotTheLayoutsAndTheExport)
{
    QStringList bills = priceBills();
    // A sale of 100 with a standard amount of 0, which has no discount of its own but still counts
    // in the mall's total.
    bills << sale("ZXPC00009", "2024-03-06", "SK01", 2, 100, 0);
    auto session = startSession(QStringLiteral("ADMIN"), bills);
    // Held by pointer because the window is closed and built anew further down to see whether its
    // layout comes back.
    auto w = std::make_unique<StatWindow>(*session, "TFrmCustSaleDiscount");
    const QStringList first = cubeLayout(w->form);
    // The default of a window without a saved layout has twelve fields; the one built by "清除格式"
    // has nine.
    ASSERT_EQ(first.size(), 12);
    EXPECT_EQ(first.at(3), s("empname:2:业务员:"));
    EXPECT_EQ(first.at(11), s("rote:3:折扣【%】:##"));
    auto* cube = w->form->findChild<kv::Cube*>(QStringLiteral("DCube1"));
    // The discount is a formula over the cell's totals and not a stored field, so it stays right
    // at any level of grouping.
    EXPECT_TRUE(cube->fieldByName(QStringLiteral("rote"))->isFormula());
    EXPECT_EQ(cube->fieldByName(QStringLiteral("rote"))->source(), QStringLiteral("(je/bzje)*100"));

    // before the first run the export's three title lines are empty
    QList<kv::excel::Worksheet> sheets = exportedSheets(*session, w->form, s("折扣.xls"));
    // The export works without a run, so the sheet itself must exist even though its title lines
    // are empty.
    ASSERT_EQ(sheets.size(), 1);
    for (int r = 1; r <= 3; ++r)
        EXPECT_TRUE(sheets[0].text(r, 1).isEmpty()) << r;

    w->choose("ComboBox1", "2024");
    w->choose("ComboBox2", "3");
    w->choose("ComboBox3", "2024");
    w->choose("ComboBox4", "4");
    w->run();
    kv::DataSet* rows = dataSet(w->form, "CDS_Main");
    ASSERT_GT(rows->recordCount(), 0);
    // per mall only: the rows of SK01 on the 5th (1500 of 2000) and the 6th (100 of 0)
    for (const char* f : {"ABCName", "empname", "nj", "ym", "wk", "dd"})
        cube->fieldByName(QString::fromLatin1(f))->setOrientation(kv::CubeOrientation::Hidden);
    cube->fieldByName(QStringLiteral("sxdm"))->setOrientation(kv::CubeOrientation::Hidden);
    // New orientations take effect in the cells with this call, so it has to come before the cells
    // are read.
    cube->recalculate();
    // the discount column of the row whose heading at that level (from 1) reads the text
    const auto discount = [cube](const QString& heading, int level) {
        // An empty cell comes back as a null string and a missing heading as "no row", so the
        // check for an empty discount can't pass because the row isn't there.
        for (int r = 0; r < cube->rowCount(); ++r)
            if (cube->rowHeading(r, level) == heading)
                for (int c = 0; c < cube->columnCount(); ++c)
                    if (cube->columnDataField(c) == 3)
                        return cube->isCellEmpty(r, c) ? QString() : cube->cellText(r, c);
        return QStringLiteral("no row");
    };
    // (1500 + 100) / (2000 + 0) * 100 = 80: the formula runs over the sums, so the bill without a
    // standard amount raises the mall's figure from 75.
    EXPECT_EQ(discount(s("演示商场01"), 1), QStringLiteral("80")); // 1600 of 2000
    // The day goes back onto the rows, under the mall, which is why the next lookups use heading
    // level 2.
    cube->fieldByName(QStringLiteral("dd"))->setOrientation(kv::CubeOrientation::Row);
    cube->recalculate();
    EXPECT_EQ(discount(QStringLiteral("05"), 2), QStringLiteral("75"));
    EXPECT_EQ(discount(QStringLiteral("06"), 2), QString()); // no standard amount

    sheets = exportedSheets(*session, w->form, s("折扣.xls"));
    ASSERT_EQ(sheets.size(), 1);
    EXPECT_EQ(sheets[0].text(1, 1), s("对比年月: 2024-3---2024-4"));
    // No shop or product was chosen, so these two lines end at their labels; after the run they
    // are no longer blank.
    EXPECT_EQ(sheets[0].text(2, 1), s("商店："));
    EXPECT_EQ(sheets[0].text(3, 1), s("商品："));

    // a saved layout comes back; "清除格式" builds the second default
    session->dialogs().allowMessages(kv::mrOk);
    chooseMenuItem(w->form, s("操作"), s("保存格式"));
    // The layout as changed above, with fields hidden and the day on the rows, which differs from
    // the default and so shows that the saved one was loaded.
    QStringList savedView = cubeLayout(w->form);
    // Both lists are sorted because the comparison is about the settings of the fields, not the
    // order in which the cube lists them.
    savedView.sort();
    w->form->close();
    w = std::make_unique<StatWindow>(*session, "TFrmCustSaleDiscount");
    QStringList restored = cubeLayout(w->form);
    restored.sort();
    EXPECT_EQ(restored, savedView);
    chooseMenuItem(w->form, s("操作"), s("清除格式"));
    const QStringList second = cubeLayout(w->form);
    // Fewer fields than at the first start, and ym and nj now have orientation 1, where empname
    // stood fourth with orientation 2.
    ASSERT_EQ(second.size(), 9);
    EXPECT_EQ(second.at(3), s("ym:1:年月:"));
    EXPECT_EQ(second.at(4), s("nj:1:季节:"));
    EXPECT_EQ(second.at(8), s("rote:3:折扣【%】:##"));
}

// ---- the sales summary

namespace {

// The handler is set before the click, since the click opens a modal picker and returns once that
// is closed.
void chooseShop(kvtest::ClientSession& session, kv::Form* form, const QString& shop)
{
    session.dialogs().onModal(QStringLiteral("TCustomerSel"), [shop](QWidget* dlg) {
        kvtest::choosePickerRow(dlg, QStringLiteral("CustomerID"), shop);
    });
    clickEditButton(form, u"cxButtonEdit3");
}

} // namespace

TEST(SumMarketplaceSales, TheConditionTheRowsAndTheExport)
{
    auto session = startSession(QStringLiteral("ADMIN"), priceBills());
    StatWindow w(*session, "TSumMarketplaceSales");
    ASSERT_NE(w.form, nullptr);
    EXPECT_EQ(kv::editText(w.form, u"cxButtonEdit2"), s("全部"));
    EXPECT_EQ(kv::editText(w.form, u"cxButtonEdit1"), s("全部"));
    // The shop is the one condition without a preset; the product and the other box start at "全部".
    session->dialogs().answer(kv::mrOk, s("商店不能为空，请选择！"));
    w.run();
    EXPECT_EQ(focusName(), QStringLiteral("cxButtonEdit3"));
    EXPECT_EQ(w.sentCount("EXEC st_GetQueryDataFromServer"), 0);

    chooseShop(*session, w.form, QStringLiteral("SC01"));
    // Kept as shown in the box, because the export's title line must repeat it.
    const QString shop = kv::editText(w.form, u"cxButtonEdit3");
    EXPECT_FALSE(shop.isEmpty());
    // the stop filter starts at "未终止"; a second click while the run lets messages pass sends nothing
    QTimer::singleShot(0, w.form, [&w] { w.run(); });
    w.run();
    EXPECT_EQ(w.sentCount("EXEC st_GetQueryDataFromServer"), 1);
    const QString first = w.sent("EXEC st_GetQueryDataFromServer");
    // The preset dates run from a month ago to today, so the expected text is built from the
    // current date.
    const QString from = QDate::currentDate().addMonths(-1).toString(Qt::ISODate);
    const QString to = QDate::currentDate().toString(Qt::ISODate);
    // The default view is vw_POSALL. The dates come first, then the stop filter, then the shop
    // clause with its joining "and".
    EXPECT_TRUE(first.startsWith(QStringLiteral("EXEC st_GetQueryDataFromServer 'vw_POSALL',' djrq>=''%1'' and "
                                                "djrq<=''%2'' and Stop<>1  and DM1 ")
                                     .arg(from, to)))
        << first.toStdString();
    // The last argument names the kind of summary the procedure is to build.
    EXPECT_TRUE(first.endsWith(QStringLiteral("','SumMarketplaceSales'"))) << first.toStdString();

    // all states, no dates, no product: the shop clause without its first four characters
    w.choose("cxComboBox3", "全部");
    blank(w.form, "RzDateTimeEdit1");
    blank(w.form, "RzDateTimeEdit2");
    w.choose("cxComboBox2", "终端配货单");
    w.run();
    const QString bare = w.sent("EXEC st_GetQueryDataFromServer");
    // With the dates and the stop filter gone the shop clause leads the condition, so its " and"
    // is cut off: " and DM1 ..." becomes " DM1 ...". The view name is sent with blanks around it.
    EXPECT_TRUE(bare.startsWith(QStringLiteral("EXEC st_GetQueryDataFromServer ' VW_POSSell ',' DM1 ")))
        << bare.toStdString();
    auto* grid = w.grid("DBGridEh1");
    // The bills of the chosen shop are summed into a single row.
    ASSERT_EQ(grid->rowCount(), 1);
    kv::DataSet* rows = dataSet(w.form, "CDS_Main");
    // Compared with a sum taken straight from the tables without a date limit, so bills the demo
    // company already holds for SK01 are counted on both sides.
    EXPECT_EQ(rows->fieldByName("SL").asFloat(),
              column(session->server(), QStringLiteral("SELECT SUM(m.SL) FROM POSSellListMX m JOIN POSSellList h ON "
                                                       "h.DJBH = m.DJBH WHERE h.DM1 = 'SK01'"))
                  .value(0)
                  .toDouble());
    // The cost is the pieces of each line times the product's cost price, taken from SpList and
    // not from the bill.
    EXPECT_EQ(rows->fieldByName("CBJE").asFloat(),
              column(session->server(), QStringLiteral("SELECT SUM(m.SL * p.CostPrice) FROM POSSellListMX m JOIN "
                                                       "POSSellList h ON h.DJBH = m.DJBH JOIN SpList p ON p.ProductID "
                                                       "= m.ProductID WHERE h.DM1 = 'SK01'"))
                  .value(0)
                  .toDouble());
    EXPECT_EQ(grid->footerText(0), s("合计"));
    EXPECT_EQ(grid->footerText(3), QString::number(rows->fieldByName("JE").asFloat(), 'f', 2));
    // ADMIN sees the cost column; the next test has an operator who doesn't.
    EXPECT_TRUE(grid->column(4).visible);

    // the export: the title lines and the footer totals, into the chosen name + ".xls"
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("sum.xls"));
    // Queued before the export, which asks for the file name while the action runs.
    session->dialogs().answerFile(file);
    w.form->findChild<QAction*>(QStringLiteral("EXCEL1"))->trigger();
    // The window adds ".xls" to whatever was chosen, so "sum.xls" is written as "sum.xls.xls" and
    // nothing appears under the chosen name.
    ASSERT_TRUE(QFileInfo::exists(file + QStringLiteral(".xls")));
    EXPECT_FALSE(QFileInfo::exists(file));
    QStringList cells;
    for (const kv::excel::BiffCell& c : kv::excel::readBiffSheet(file + QStringLiteral(".xls")))
        cells << c.value.toString().trimmed();
    EXPECT_TRUE(cells.contains(s("商场销售汇总表"))) << cells.join(u'|').toStdString();
    EXPECT_TRUE(cells.contains(s("终端仓库:") + shop)) << cells.join(u'|').toStdString();
    EXPECT_TRUE(cells.contains(s("合计"))) << cells.join(u'|').toStdString();
    // The amount may stand in the sheet as a number or as a text with two decimals, so either form
    // passes.
    EXPECT_TRUE(cells.contains(QString::number(rows->fieldByName("JE").asFloat(), 'g', 15))
                || cells.contains(QString::number(rows->fieldByName("JE").asFloat(), 'f', 2)))
        << cells.join(u'|').toStdString();
}

TEST(SumMarketplaceSales, TheCostColumnNeedsItsRight)
{
    auto session = startSession(QStringLiteral("TS02"));
    StatWindow w(*session, "TSumMarketplaceSales");
    // Column 4, the cost, is hidden for TS02 while the export stays open to him.
    EXPECT_FALSE(w.grid("DBGridEh1")->column(4).visible);
    EXPECT_TRUE(w.form->findChild<QAction*>(QStringLiteral("EXCEL1"))->isVisible());
}

// The summary kind over its three views, the padded names trimmed: the returns count against the sales
// in vw_POSALL only; any other view is refused.
TEST(SumMarketplaceSales, TheKindsViews)
{
    QStringList bills = priceBills();
    // A return of 2 pieces for 300 from SK01, two days after its sale of 10 pieces for 1500, with
    // the quantities entered as positive numbers.
    bills << QStringLiteral(
        "INSERT INTO POSRetList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, SL, JE, BZJE, ZDR, ZDRQ, Acception, "
        "Stop) VALUES ('ZTPC00001', '2024-03-07 00:00:00', '01', 'SK01', 'SK01', 'OutPrice1', 2, "
        "300, 400, '系统管理员', '2024-03-07 00:00:00', '0', '0')")
          << QStringLiteral("INSERT INTO POSRetListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, "
                            "ZK, JE, BZJ, BZJE) VALUES ('ZTPC00001', 1, 1, 'ZM7001', '01', 'M', 2, 150, 1, 300, 200, "
                            "400)");
    auto session = startSession(QStringLiteral("ADMIN"), bills);
    auto connection = session->server().connect();
    // Narrow enough to leave one sale and one return of SK01. The quotes are doubled since the
    // condition is itself a quoted argument.
    const QString condition = QStringLiteral("djrq>=''2024-03-01'' and djrq<=''2024-03-31'' and DM1 in (''SK01'')");
    // The product costs 40 a piece, so the sale reads 400 and the return 80. In the joint view the
    // return is taken off: 10 - 2 = 8 pieces, 1500 - 300 = 1200 and 400 - 80 = 320.
    const struct {
        const char* view;
        const char* row;
    } cases[] = {
        {" VW_POSSell ", "SK01|10|1500|400"},
        {" vw_POSRetSell ", "SK01|2|300|80"},
        {"vw_POSALL", "SK01|8|1200|320"},
    };
    for (const auto& c : cases) {
        const kv::RecordSet answer =
            kvtest::query(*connection, QStringLiteral("EXEC st_GetQueryDataFromServer '%1','%2','SumMarketplaceSales'")
                                           .arg(QLatin1String(c.view), condition));
        QStringList names;
        for (int k = 0; k < answer.columnCount(); ++k)
            names << answer.column(k).name;
        // The column names and their order are fixed, as the figures below are read by position.
        EXPECT_EQ(names, (QStringList{"DM1", "DM1MC", "SL", "JE", "CBJE"})) << c.view;
        ASSERT_EQ(answer.rowCount(), 1) << c.view;
        QStringList shown{answer.textAt(0, 0).trimmed()};
        // Column 1, the name, is left out; the numbers are rewritten so that trailing zeros in the
        // answer don't matter.
        for (const int k : {2, 3, 4})
            shown << QString::number(answer.textAt(0, k).toDouble(), 'g', 15);
        EXPECT_EQ(shown.join(u'|'), s(c.row)) << c.view;
    }
    EXPECT_ANY_THROW(kvtest::query(*connection, QStringLiteral("EXEC st_GetQueryDataFromServer 'SpList','1=1',"
                                                               "'SumMarketplaceSales'")));
}

// ---- the targets and weeks

namespace {

// SC01's targets of 2024 with its baseline set in January and corrected in February, then a change
// that is no baseline.
QStringList targetRows()
{
    // The March values tell the rows apart: 5000 is the current target, 4000 the first baseline,
    // 4500 its correction and 9999 the later change with neither flag set. A result of 9999 would
    // mean the latest date had been taken without looking at the flags.
    return {QStringLiteral("INSERT INTO CustomerSaleIndex (CustomerID, YearId, JanSaleIndex, FebSaleIndex, "
                           "MarSaleIndex) VALUES ('SC01', '2024', 1000, 2000, 5000)"),
            QStringLiteral("INSERT INTO CustomerSaleIndexHistore (CustomerID, YearId, JanSaleIndex, FebSaleIndex, "
                           "MarSaleIndex, OperateDate, IsFirstIndex, IsEditFirstIndex) VALUES ('SC01', '2024', 900, "
                           "1900, 4000, '2024-01-01 00:00:00', '1', '0')"),
            QStringLiteral("INSERT INTO CustomerSaleIndexHistore (CustomerID, YearId, JanSaleIndex, FebSaleIndex, "
                           "MarSaleIndex, OperateDate, IsFirstIndex, IsEditFirstIndex) VALUES ('SC01', '2024', 950, "
                           "1950, 4500, '2024-02-01 00:00:00', '0', '1')"),
            QStringLiteral("INSERT INTO CustomerSaleIndexHistore (CustomerID, YearId, JanSaleIndex, FebSaleIndex, "
                           "MarSaleIndex, OperateDate, IsFirstIndex, IsEditFirstIndex) VALUES ('SC01', '2024', 999, "
                           "1999, 9999, '2024-02-15 00:00:00', '0', '0')")};
}

QStringList weekBills()
{
    // The 3rd of March falls in week 1 and the 10th in week 2. The January bill lies outside the
    // month and counts in the year's sales alone.
    QStringList rows = sales({sale("ZXWK00001", "2024-03-03", "SK01", 6, 1200, 1200),
                              sale("ZXWK00002", "2024-03-10", "SK01", 5, 1500, 1500),
                              sale("ZXWK00003", "2024-01-15", "SK01", 1, 300, 300)});
    return rows << targetRows();
}

} // namespace

TEST(MonthWeekMarketplaceSales, WeeksCaptionsAndNodeRatios)
{
    auto session = startSession(QStringLiteral("ADMIN"), weekBills());
    Analysis w(*session, "TMonthWeekMarketplaceSales");
    ASSERT_NE(w.form, nullptr);
    // The start box is locked because it follows the end box: it shows the first day of the month
    // chosen there.
    EXPECT_FALSE(kv::widgetByName<QDateEdit>(w.form, u"RzDateTimeEdit1")->isEnabled());
    EXPECT_EQ(kv::widgetByName<QComboBox>(w.form, u"cxComboBox2")->currentText(), s("经销商类别"));
    EXPECT_EQ(kv::widgetByName<QComboBox>(w.form, u"cxComboBox3")->currentText(), s("区域"));
    EXPECT_TRUE(kv::widgetByName<QRadioButton>(w.form, u"RzRadioButton2")->isChecked());

    // one key in both boxes: nothing sent
    w.run();
    // Counted after a run that goes through, so the two refused clicks below are measured against
    // it.
    const int runs = int(w.queries("Exec st_SaleIndexCompRote").size());
    // Both group boxes now read "经销商类别", which the window refuses.
    chooseItem(w.form, u"cxComboBox3", s("经销商类别"));
    session->dialogs().answer(kv::mrOk, s("第一分组和第二分组不能相同，请重新选择分组！！！"));
    w.run();
    EXPECT_EQ(w.queries("Exec st_SaleIndexCompRote").size(), runs);
    // a cleared day box: its message, nothing sent
    chooseItem(w.form, u"cxComboBox3", s("区域"));
    blank(w.form, "RzDateTimeEdit2");
    session->dialogs().answer(kv::mrOk, s("日期不能为空！"));
    w.run();
    EXPECT_EQ(w.queries("Exec st_SaleIndexCompRote").size(), runs);

    // Weeks are blocks of seven days from the 1st, the last one cut at the chosen day: the 17th
    // ends a third week of 15 to 17, the 28th fills four weeks exactly and the 31st opens a fifth
    // from the 29th.
    const struct {
        const char* day;
        QStringList weeks;
    } table[] = {
        {"2024-03-07", {s("第1周[1-7]")}},
        {"2024-03-17", {s("第1周[1-7]"), s("第2周[8-14]"), s("第3周[15-17]")}},
        {"2024-03-28", {s("第1周[1-7]"), s("第2周[8-14]"), s("第3周[15-21]"), s("第4周[22-28]")}},
        {"2024-03-31", {s("第1周[1-7]"), s("第2周[8-14]"), s("第3周[15-21]"), s("第4周[22-28]"), s("第5周[29-31]")}},
    };
    for (const auto& c : table) {
        setDate(w.form, "RzDateTimeEdit2", c.day);
        EXPECT_EQ(kv::widgetByName<QDateEdit>(w.form, u"RzDateTimeEdit1")->date(), QDate(2024, 3, 1));
        w.run();
        QStringList weeks;
        QStringList ratios;
        // The week columns vary with the day, so they are found by field name: two characters
        // starting with w for a week, WR for a ratio. Field i stands in grid column i + 1.
        for (int i = 0; i < w.rows->fieldCount(); ++i) {
            const QString name = w.rows->field(i).name();
            if (name.size() == 2 && name.startsWith(u'w'))
                weeks << w.grid->cell(1, i + 1);
            if (name.startsWith(QLatin1String("WR")))
                ratios << w.grid->cell(1, i + 1);
        }
        EXPECT_EQ(weeks, c.weeks) << c.day;
        // A ratio compares a week with the one before it, so n weeks give n - 1 ratios and a
        // single week gives none.
        EXPECT_EQ(ratios.size(), c.weeks.size() - 1) << c.day;
        if (c.weeks.size() == 1) {
            // A single week gets no band caption above it.
            EXPECT_TRUE(w.grid->cell(0, w.column("w1")).isEmpty());
        } else {
            EXPECT_EQ(ratios.first(), QStringLiteral("2/1"));
            EXPECT_EQ(w.grid->cell(0, w.column("w1")), s("周销售"));
        }
    }
    // the 17th: the call, the day columns, the targets and the week ratio in the node rows; a second
    // click while the run lets messages pass sends nothing
    setDate(w.form, "RzDateTimeEdit2", "2024-03-17");
    // Several runs have been sent by now, so the double click is measured by the increase.
    const qsizetype before = w.queries("Exec st_SaleIndexCompRote").size();
    QTimer::singleShot(0, w.form, [&w] { w.run(); });
    w.run();
    EXPECT_EQ(w.queries("Exec st_SaleIndexCompRote").size(), before + 1);
    // The third argument is the day, a slash and the customer clause, which is empty as long as no
    // customer is chosen.
    EXPECT_EQ(w.queries("Exec st_SaleIndexCompRote").last(),
              QStringLiteral("Exec st_SaleIndexCompRote '2024','3','17/','2024-03-17','','',''"));
    EXPECT_EQ(w.grid->cell(0, w.column("rq1")), s("3月"));
    EXPECT_EQ(w.grid->cell(1, w.column("monf")), s("2024年3月"));
    EXPECT_EQ(w.grid->cell(1, w.column("L_je")), s("2023年3月"));
    // This grid has two header rows, so the search starts at row 2.
    int mall = -1;
    for (int r = 2; r < w.grid->rowCount(); ++r)
        if (!w.grid->isNode(r) && w.cell(r, "customerid") == QStringLiteral("SC01"))
            mall = r;
    ASSERT_GE(mall, 0);
    // The day columns are numbered by day: the sale of the 3rd is in rq3, and the 4th, without
    // sales, stays blank.
    EXPECT_EQ(w.cell(mall, "rq3"), QStringLiteral("1200.00"));
    EXPECT_EQ(w.cell(mall, "rq4"), QString());
    EXPECT_EQ(w.cell(mall, "LocMonIndex"), QStringLiteral("5000.00"));
    EXPECT_EQ(w.cell(mall, "LocMonOldIndex"), QStringLiteral("4500.00")); // the corrected baseline
    // The targets of January to March added up: 1000 + 2000 + 5000.
    EXPECT_EQ(w.cell(mall, "ToLocMonindex"), QStringLiteral("8000.00"));
    // The year's sales up to the chosen day, January included: 300 + 1200 + 1500.
    EXPECT_EQ(w.cell(mall, "s_je"), QStringLiteral("3000.00"));
    EXPECT_EQ(w.cell(mall, "ComPRote"), QStringLiteral("54%")); // 2700 of 5000
    // "区域" is the second grouping here, so this is a second-level node.
    const int node = w.node("qydm", QStringLiteral("M1"));
    ASSERT_GE(node, 0);
    EXPECT_EQ(w.cell(node, "w1"), QStringLiteral("1200.00"));
    EXPECT_EQ(w.cell(node, "w2"), QStringLiteral("1500.00"));
    // The ratio of the node's own week totals: 1500 / 1200 = 1.25.
    EXPECT_EQ(w.cell(node, "WR1"), QStringLiteral("125%"));
    EXPECT_EQ(w.cell(node, "L_je"), QString());
    EXPECT_EQ(w.cell(node, "YMRote"), QString()); // no sales a year before
    EXPECT_EQ(w.cell(node, "ComPRote"), QStringLiteral("54%"));

    // the export: rows 3 and 4 with the sheet's texts
    QList<kv::excel::Worksheet> sheets;
    const auto old = kv::excel::ExcelApplication::setHandOverHook(
        [&](kv::excel::ExcelApplication& app) { sheets << app.workbook(1).worksheet(1); });
    // The hook is set around this one trigger and put back after it, as it refers to the local
    // list.
    w.form->findChild<QAction*>(QStringLiteral("EXCEL1"))->trigger();
    kv::excel::ExcelApplication::setHandOverHook(old);
    ASSERT_EQ(sheets.size(), 1);
    // The sheet writes the ratio with a backslash where the grid has "2/1". The cells move by
    // three rows and one column here too, so the first row below the two header rows is sheet row
    // 5.
    EXPECT_EQ(sheets[0].text(4, w.column("WR1") + 1), QStringLiteral("2\\1"));
    EXPECT_EQ(sheets[0].text(4, w.column("DCompRote") + 1), s("日均完成率"));
    EXPECT_EQ(sheets[0].text(3, w.column("qydm") + 1), s("区域"));
    EXPECT_EQ(sheets[0].text(5, w.column("customerid") + 1), w.grid->cell(2, w.column("customerid")));
}

// "区域" over "ABC分类" sorts by qydm, ABCName, lbdm and CustomerID; a chosen customer's clause
// travels with its quotes doubled after the day; the operator's scope.
TEST(MonthWeekMarketplaceSales, SortCustomerAndScope)
{
    auto session = startSession(QStringLiteral("ADMIN"), weekBills());
    Analysis w(*session, "TMonthWeekMarketplaceSales");
    // For a moment both boxes read "区域"; that does no harm, because equal groups are refused at
    // the run and not at the choice.
    chooseItem(w.form, u"cxComboBox2", s("区域"));
    chooseItem(w.form, u"cxComboBox3", s("ABC分类"));
    setDate(w.form, "RzDateTimeEdit2", "2024-03-17");
    w.run();
    EXPECT_EQ(w.rows->sort(), QStringLiteral("qydm, ABCName, lbdm, CustomerID"));
    QStringList order;
    for (w.rows->first(); !w.rows->eof(); w.rows->next())
        order << w.rows->fieldByName("qydm").asString() + w.rows->fieldByName("ABCName").asString();
    QStringList sorted = order;
    // The rows must already be in rising order of both keys, because a group is a stretch of
    // neighbouring rows with equal keys; unsorted rows would split it into several nodes.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(order, sorted);
    EXPECT_GE(w.node("qydm", QStringLiteral("M2")), 0);

    auto* mall = kv::widgetByName<kv::ButtonEdit>(w.form, u"cxButtonEdit2");
    session->dialogs().onModal(QStringLiteral("TCustomerSel"), [](QWidget* dlg) {
        kvtest::choosePickerRow(dlg, QStringLiteral("CustomerID"), QStringLiteral("SC01"));
    });
    clickEditButton(w.form, u"cxButtonEdit2");
    ASSERT_FALSE(mall->text().isEmpty());
    w.run();
    const QString sent = w.queries("Exec st_SaleIndexCompRote").last();
    // The clause follows the slash directly, and its quotes are doubled because it sits inside the
    // quoted third argument.
    EXPECT_TRUE(sent.startsWith(QStringLiteral("Exec st_SaleIndexCompRote '2024','3','17/ and CustomerID in (''")))
        << sent.toStdString();
    // The choice limits the rows themselves and not just their figures.
    ASSERT_EQ(w.rows->recordCount(), 1);
    EXPECT_EQ(w.rows->fieldByName("customerid").asString().trimmed(), QStringLiteral("SC01"));

    auto salesman = startSession(QStringLiteral("TS01"), weekBills());
    Analysis own(*salesman, "TMonthWeekMarketplaceSales");
    setDate(own.form, "RzDateTimeEdit2", "2024-03-17");
    own.run();
    EXPECT_TRUE(own.queries("Exec st_SaleIndexCompRote")
                    .last()
                    .endsWith(QStringLiteral(",'',' and vw_CustomerList.empCode=''TS01'''")));
    // Four malls, although the bills added here are all from SK01: a mall without sales keeps its
    // row.
    EXPECT_EQ(own.rows->recordCount(), 4);
}

// The demo's targets with their defaults: the current month, the odd malls' corrected baseline; the
// menu opens every window of these analyses.
TEST(MonthWeekMarketplaceSales, TheDemoTargetsOnTheDefaults)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    Analysis w(*session, "TMonthWeekMarketplaceSales");
    w.run();
    ASSERT_GE(w.rows->recordCount(), 12);
    // Finds the detail row of a customer, or -1. It has to be called again after another run,
    // since the grid is rebuilt and the row may have moved.
    const auto mallRow = [&w](const char* code) {
        for (int r = 2; r < w.grid->rowCount(); ++r)
            if (!w.grid->isNode(r) && w.cell(r, "customerid") == QLatin1String(code))
                return r;
        return -1;
    };
    const int sc01 = mallRow("SC01");
    const int sc02 = mallRow("SC02");
    ASSERT_GE(sc01, 0);
    ASSERT_GE(sc02, 0);
    // SC01 has an odd number and so a baseline that differs from its target; SC02 below has the
    // same value in both.
    EXPECT_EQ(w.cell(sc01, "LocMonIndex"), QStringLiteral("3500.00"));
    EXPECT_EQ(w.cell(sc01, "LocMonOldIndex"), QStringLiteral("3150.00"));
    EXPECT_EQ(w.cell(sc02, "LocMonIndex"), QStringLiteral("4000.00"));
    EXPECT_EQ(w.cell(sc02, "LocMonOldIndex"), QStringLiteral("4000.00"));
    const int month = QDate::currentDate().month();
    // The monthly targets are equal, so the total up to the current month is a multiple: 10500.00
    // in March.
    EXPECT_EQ(w.cell(sc01, "ToLocMonindex"), QString::number(3500.0 * month, 'f', 2));
    // the demo's sales reach back a year and a half: a whole month two months back sold a year before too
    const QDate back = QDate::currentDate().addMonths(-2);
    // The last day of that month, so that the whole month is compared with the same one a year
    // before; any day in May leads to the 31st of March.
    kv::widgetByName<QDateEdit>(w.form, u"RzDateTimeEdit2")
        ->setDate(QDate(back.year(), back.month(), back.daysInMonth()));
    w.run();
    const int again = mallRow("SC01");
    ASSERT_GE(again, 0);
    EXPECT_FALSE(w.cell(again, "L_je").isEmpty());
    EXPECT_FALSE(w.cell(again, "monf").isEmpty());

    // The query sorts by FunctionsID, so the expected class names must stand in the order of the
    // four codes.
    const QStringList menu =
        column(session->server(), QStringLiteral("SELECT FormClassName FROM ModuleFunctions WHERE "
                                                 "FunctionsID IN ('205-004', '205-005', '205-007', "
                                                 "'207-004') ORDER BY FunctionsID"));
    EXPECT_EQ(menu, (QStringList{"TMonthWeekMarketplaceSales", "TFrmCustSaleDiscount", "TfrmCustAvePriceComp",
                                 "TSumMarketplaceSales"}));
}
