// The sales settlement report through the module library on the demo company: the required shop,
// the two statements, a column per payment mode, the tickets with their lines and the export with
// the lines as outline groups.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QSet>
#include <QTemporaryDir>

#include "kv/data/DataSet.h"
#include "kv/excel/ExcelApplication.h"
#include "kv/excel/Worksheet.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/PickerSteps.h"
#include "kv/widgets/DataGrid.h"

#include "StatSteps.h"

namespace {

using namespace till;

// The demo's accepted sale and return of TK01 with their lines as tickets: the sale's first line
// ticket 0001, its second 0002, the return's line ticket 0001 too; the saved sale's first line has
// an empty ticket number.
const QStringList kTickets = {
    QStringLiteral("UPDATE POSSellListMX SET Spare3 = '0001' WHERE DJBH = 'ZXTK0100003' AND MXBH = 1"),
    QStringLiteral("UPDATE POSSellListMX SET Spare3 = '0002' WHERE DJBH = 'ZXTK0100003' AND MXBH = 2"),
    QStringLiteral("UPDATE POSSellListMX SET Spare3 = '' WHERE DJBH = 'ZXTK0100001'"),
    QStringLiteral("UPDATE POSRetListMX SET Spare3 = '0001', REMARK = '换货' WHERE DJBH = 'ZTTK0100003'")};

// The rows a grid shows, the cells of the fields joined by ":".
QStringList shown(const kv::DataGrid* grid, const char* fields)
{
    QStringList rows;
    for (int r = 0; r < grid->rowCount(); ++r) {
        QStringList cells;
        for (const QString& f : s(fields).split(u';'))
            cells << grid->cellText(r, grid->columnOfField(f)).trimmed();
        rows << cells.join(u':');
    }
    return rows;
}

const char kTicketRun[] = "exec ST_ZDXS_PosEachSellReport";
const char kLineRun[] = " SELECT vp.*";

} // namespace

// A blank shop box sends nothing; the ticket call carries the dates and the shop's condition with the
// kind, "ALL" with no kind chosen; the lines' statement the same condition.
TEST(PosSellAccounts, TheShopIsRequiredAndTheStatements)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    StatWindow w(*session, "TPosSellAccounts");
    ASSERT_NE(w.form, nullptr);
    EXPECT_EQ(w.form->caption(), s("终端销售结算报表"));
    auto* kind = kv::widgetByName<QComboBox>(w.form, u"cxComboBox1");
    EXPECT_EQ(kind->currentIndex(), -1);
    EXPECT_EQ(kind->placeholderText(), s("全部"));
    EXPECT_TRUE(kv::widgetByName<QDateEdit>(w.form, u"cxDateEdit1")->text().trimmed().isEmpty());
    session->dialogs().answer(kv::mrOk, s("终端商店不能为空，请选择！"));
    w.run();
    EXPECT_EQ(session->dialogs().lastText(), s("终端商店不能为空，请选择！"));
    EXPECT_TRUE(w.sent(kTicketRun).isEmpty());
    EXPECT_TRUE(w.sent(kLineRun).isEmpty());

    w.chooseShop(QStringLiteral("T01"));
    w.setDates("2009-01-31", "2009-01-01"); // swapped before the run
    const struct {
        const char* item; // empty: none chosen
        const char* kind;
    } cases[] = {{"销售（不含退货）", "Sell "}, {"销售退货", "RetSell "}, {"销售（含退货）", "ALL"}, {"", "ALL"}};
    for (const auto& c : cases) {
        if (*c.item)
            chooseItem(w.form, QStringLiteral("cxComboBox1"), s(c.item));
        else
            kind->setCurrentIndex(-1);
        w.run();
        EXPECT_EQ(w.sent(kTicketRun), s("exec ST_ZDXS_PosEachSellReport ' and djrq>=''2009-01-01'' and "
                                        "djrq<=''2009-01-31'' and DM1 in (''TK01'')','")
                                          + s(c.kind) + QStringLiteral("' "))
            << c.item;
    }
    EXPECT_EQ(w.sent(kLineRun),
              s(" SELECT vp.*,vsv.ProductName,vsv.CostPrice FROM vw_POSALL vp  LEFT JOIN VW_SplistView vsv ON "
                "vsv.ProductID = vp.ProductID WHERE 1=1  and djrq>='2009-01-01' and djrq<='2009-01-31' and DM1 in "
                "('TK01') AND isnull(vp.Spare3,'')<>'' Order by isnull(vp.Spare3,'')  "));
}

// The tickets of TK01 with the amount paid in each mode (the return's against the sales, its lines
// too), the lines of the current ticket alone (the return's ticket 0001 is not the sale's), lines without a ticket
// number nowhere; a new payment mode is a new column at the next opening.
TEST(PosSellAccounts, TicketsPaymentModesAndLines)
{
    auto session = startSession(QStringLiteral("ADMIN"), kTickets);
    StatWindow w(*session, "TPosSellAccounts");
    EXPECT_EQ(titles(w.grid("cxGrid1DBTableView1")),
              QStringList({s("商店代码"), s("单据日期"), s("单据类型"), s("单据编号"), s("小票号"), s("会员卡"),
                           s("销售数量"), s("销售金额"), s("标准金额"), s("现金"), s("银行卡"), s("储值卡")}));
    EXPECT_EQ(titles(w.grid("cxGrid1DBTableView2")),
              QStringList({s("商品代码"), s("商品名称"), s("颜色代码"), s("尺码"), s("数量"), s("单价"), s("折扣"),
                           s("金额"), s("标准金额"), s("标准价"), s("成本"), s("备注")}));
    w.chooseShop(QStringLiteral("T01"));
    w.run();
    EXPECT_EQ(shown(w.grid("cxGrid1DBTableView1"), "DJBH;DJLX;Xulh;CKDM;SL;JE;01;02"),
              QStringList({s("ZTTK0100003:退货:0001:TK01:-1:-180:-180:0"), s("ZXTK0100003:销售:0001:TK01:2:360:360:0"),
                           s("ZXTK0100003:销售:0002:TK01:1:200:50:150")}));
    EXPECT_EQ(
        w.grid("cxGrid1DBTableView1")->footerText(w.grid("cxGrid1DBTableView1")->columnOfField(QStringLiteral("01"))),
        s("￥230.00"));
    EXPECT_EQ(
        w.grid("cxGrid1DBTableView1")->footerText(w.grid("cxGrid1DBTableView1")->columnOfField(QStringLiteral("JE"))),
        s("￥380.00"));

    const struct {
        int ticket;
        QStringList lines;
    } cases[] = {{0, {s("ZS6601:终端演示卫衣:01:M:-1:换货:70")}},
                 {1, {s("ZS6601:终端演示卫衣:01:M:2::70")}},
                 {2, {s("ZS6601:终端演示卫衣:02:S:1::70")}}};
    for (const auto& c : cases) {
        w.grid("cxGrid1DBTableView1")->setCurrentRow(c.ticket);
        EXPECT_EQ(
            shown(w.grid("cxGrid1DBTableView2"), "ProductID;ProductName;SpProperty1;SpProperty2;SL;Remark;CostPrice"),
            c.lines)
            << c.ticket;
    }
    kv::DataSet* lines = dataSet(w.form, "CDS_Detail");
    for (lines->first(); !lines->eof(); lines->next())
        EXPECT_FALSE(lines->fieldByName(u"Spare3").asString().trimmed().isEmpty());
    EXPECT_EQ(lines->recordCount(), 3);

    // sales only, then returns only: positive amounts each
    chooseItem(w.form, QStringLiteral("cxComboBox1"), s("销售退货"));
    w.run();
    EXPECT_EQ(shown(w.grid("cxGrid1DBTableView1"), "DJBH;SL;JE;01"), QStringList({s("ZTTK0100003:1:180:180")}));

    auto connection = session->server().connect();
    kvtest::query(*connection,
                  QStringLiteral("INSERT INTO AccountCloseMode (CloseID, CloseName) VALUES ('04', '礼券')"));
    StatWindow again(*session, "TPosSellAccounts");
    EXPECT_EQ(titles(again.grid("cxGrid1DBTableView1")).mid(9),
              QStringList({s("现金"), s("银行卡"), s("储值卡"), s("礼券")}));
    again.chooseShop(QStringLiteral("T01"));
    again.run();
    EXPECT_EQ(shown(again.grid("cxGrid1DBTableView1"), "Xulh;04"),
              QStringList({s("0001:0"), s("0001:0"), s("0002:0")}));
}

// The export: the ticket titles, each ticket, its lines' titles and lines from column 2 as one
// outline group, a ticket without lines a single row, the totals last; without the cost right no
// "成本" in the grid or the sheet.
TEST(PosSellAccounts, TheExportGroupsTheLinesUnderTheirTickets)
{
    QStringList changes = kTickets;
    changes << QStringLiteral("DELETE FROM ModuleRightsMx WHERE FunctionsItemsID = '205-013-001'")
            << QStringLiteral("INSERT INTO POSEachSellList (DJBH, XPH, CloseID, JE) VALUES ('ZXTK0100003', '0003', "
                              "'02', 10)");
    auto session = startSession(QStringLiteral("T002"), changes);
    StatWindow w(*session, "TPosSellAccounts");
    ASSERT_NE(w.form, nullptr);
    EXPECT_FALSE(w.grid("cxGrid1DBTableView2")
                     ->column(w.grid("cxGrid1DBTableView2")->columnOfField(QStringLiteral("CostPrice")))
                     .visible);
    w.chooseShop(QStringLiteral("T01"));
    w.run();
    ASSERT_EQ(w.grid("cxGrid1DBTableView1")->rowCount(), 4);

    const QList<kv::excel::Worksheet> sheets = exportedSheets(*session, w.form, s("结算.xls"));
    ASSERT_EQ(sheets.size(), 1);
    const kv::excel::Worksheet& sheet = sheets[0];
    EXPECT_EQ(sheet.name(), QStringLiteral("Sheet1"));
    QStringList rows;
    for (int r = 1; r <= sheet.lastRow(); ++r) {
        QStringList cells;
        for (int c = 1; c <= sheet.lastColumn(); ++c)
            cells << sheet.text(r, c);
        while (!cells.isEmpty() && cells.last().isEmpty())
            cells.removeLast();
        rows << QString::number(sheet.outlineLevel(r)) + QLatin1Char('>') + cells.join(u'|');
    }
    const QString lineTitles = s("|商品代码|商品名称|颜色代码|尺码|数量|单价|折扣|金额|标准金额|标准价|备注");
    ASSERT_EQ(rows.size(), 12) << rows.join(u'\n').toStdString();
    EXPECT_EQ(rows[0],
              s("0>商店代码|单据日期|单据类型|单据编号|小票号|会员卡|销售数量|销售金额|标准金额|现金|银行卡|储值卡"));
    EXPECT_TRUE(rows[1].startsWith(s("0>TK01|"))) << rows[1].toStdString();
    EXPECT_TRUE(rows[1].contains(s("|退货|ZTTK0100003|0001|")));
    EXPECT_EQ(rows[2], s("1>") + lineTitles);
    EXPECT_TRUE(rows[3].startsWith(s("1>|ZS6601|终端演示卫衣|01|M|-1|"))) << rows[3].toStdString();
    EXPECT_TRUE(rows[3].endsWith(s("|换货")));
    EXPECT_TRUE(rows[4].contains(s("|ZXTK0100003|0001|")));
    EXPECT_EQ(rows[5], s("1>") + lineTitles);
    EXPECT_TRUE(rows[7].contains(s("|ZXTK0100003|0002|")));
    EXPECT_TRUE(rows[10].startsWith(s("0>")) && rows[10].contains(s("|ZXTK0100003|0003|"))) << rows[10].toStdString();
    EXPECT_TRUE(rows[11].startsWith(s("0>|||||"))) << rows[11].toStdString();
    EXPECT_TRUE(rows[11].endsWith(s("|￥2.00|￥380.00|￥400.00|￥230.00|￥160.00|￥0.00"))) << rows[11].toStdString();
    EXPECT_FALSE(rows.join(u'\n').contains(s("成本")));
    const kv::excel::CellFormat look = sheet.format(3, 2);
    EXPECT_EQ(look.horizontalAlignment, kv::excel::xlCenter);
    EXPECT_EQ(look.borderLineStyle, kv::excel::xlContinuous);
    EXPECT_FALSE(look.wrapText);
}

// The demo's two months of the shop T09: every sale's two tickets and every return's one, paid in
// cash, by card, by stored-value card or in cash and by card.
TEST(PosSellAccounts, TheDemoShopsTickets)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    StatWindow w(*session, "TPosSellAccounts");
    w.chooseShop(QStringLiteral("T09"));
    w.run();
    kv::DataSet* tickets = dataSet(w.form, "CDS_Main");
    EXPECT_EQ(tickets->recordCount(), 240 * 2 + 40);
    QSet<QString> ways;
    for (tickets->first(); !tickets->eof(); tickets->next())
        ways << QStringLiteral("%1%2%3")
                    .arg(tickets->fieldByName(u"01").asFloat() != 0)
                    .arg(tickets->fieldByName(u"02").asFloat() != 0)
                    .arg(tickets->fieldByName(u"03").asFloat() != 0);
    EXPECT_EQ(ways, (QSet<QString>{QStringLiteral("100"), QStringLiteral("010"), QStringLiteral("001"),
                                   QStringLiteral("110")}));
    kv::DataSet* lines = dataSet(w.form, "CDS_Detail");
    EXPECT_EQ(lines->recordCount(), 240 * 3 + 40);
    ASSERT_TRUE(lines->locate(QStringLiteral("ProductID"), QStringLiteral("C26001")));
    EXPECT_DOUBLE_EQ(lines->fieldByName(u"DJ").asFloat(), 359.1);
    EXPECT_DOUBLE_EQ(lines->fieldByName(u"JE").asFloat(), 359.1) << int(lines->fieldByName(u"JE").type());
}
