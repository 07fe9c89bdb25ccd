// The sales settlement report through the module library on the demo company: the required shop,
// the two statements, a column per payment mode, the tickets with their lines and the export with
// the lines as outline groups.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QTemporaryDir>

#include "kv/data/DataSet.h"
#include "kv/excel/ExcelApplication.h"
#include "kv/excel/Worksheet.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/PickerSteps.h"
#include "kv/widgets/DataGrid.h"

#include "TillSteps.h"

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

class Report {
public:
    explicit Report(kvtest::ClientSession& client) : session(client)
    {
        session.loadModule(QStringLiteral("TillSales"));
        form = session.openForm(QStringLiteral("TPosSellAccounts"));
    }
    void chooseShop(const QString& shop)
    {
        session.dialogs().onModal(QStringLiteral("TCustomerSel"), [shop](QWidget* dlg) {
            kvtest::choosePickerRow(dlg, QStringLiteral("CustomerID"), shop);
        });
        clickEditButton(form, u"cxButtonEdit1");
    }
    void setDates(const char* from, const char* to)
    {
        kv::widgetByName<QDateEdit>(form, u"cxDateEdit1")->setDate(QDate::fromString(s(from), Qt::ISODate));
        kv::widgetByName<QDateEdit>(form, u"cxDateEdit2")->setDate(QDate::fromString(s(to), Qt::ISODate));
    }
    void run() { kv::clickButton(form, u"RzBitBtn1"); }
    QString sent(const char* head) const
    {
        return kvtest::lastSentText(session.server(), QStringLiteral("GetDataFromSrvRdt"), s(head));
    }
    kv::DataGrid* tickets() const { return kv::widgetByName<kv::DataGrid>(form, u"cxGrid1DBTableView1"); }
    kv::DataGrid* lines() const { return kv::widgetByName<kv::DataGrid>(form, u"cxGrid1DBTableView2"); }
    // The rows a grid shows, the cells of the fields joined by ":".
    static QStringList shown(const kv::DataGrid* grid, const char* fields)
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
    static QStringList titles(const kv::DataGrid* grid)
    {
        QStringList t;
        for (int i = 0; i < grid->columnCount(); ++i)
            t << grid->columnTitle(i) + (grid->column(i).visible ? QString() : QStringLiteral("(hidden)"));
        return t;
    }

    kvtest::ClientSession& session;
    kv::Form* form = nullptr;
};

const char kTicketRun[] = "exec ST_ZDXS_PosEachSellReport";
const char kLineRun[] = " SELECT vp.*";

} // namespace

// A blank shop box sends nothing; the ticket call carries the dates and the shop's condition with the
// kind, "ALL" with no kind chosen; the lines' statement the same condition.
TEST(PosSellAccounts, TheShopIsRequiredAndTheStatements)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    Report w(*session);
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
    Report w(*session);
    EXPECT_EQ(Report::titles(w.tickets()),
              QStringList({s("商店代码"), s("单据日期"), s("单据类型"), s("单据编号"), s("小票号"), s("会员卡"),
                           s("销售数量"), s("销售金额"), s("标准金额"), s("现金"), s("银行卡")}));
    EXPECT_EQ(Report::titles(w.lines()),
              QStringList({s("商品代码"), s("商品名称"), s("颜色代码"), s("尺码"), s("数量"), s("单价"), s("折扣"),
                           s("金额"), s("标准金额"), s("标准价"), s("成本"), s("备注")}));
    w.chooseShop(QStringLiteral("T01"));
    w.run();
    EXPECT_EQ(Report::shown(w.tickets(), "DJBH;DJLX;Xulh;CKDM;SL;JE;01;02"),
              QStringList({s("ZTTK0100003:退货:0001:TK01:-1:-180:-180:0"), s("ZXTK0100003:销售:0001:TK01:2:360:360:0"),
                           s("ZXTK0100003:销售:0002:TK01:1:200:50:150")}));
    EXPECT_EQ(w.tickets()->footerText(w.tickets()->columnOfField(QStringLiteral("01"))), s("￥230.00"));
    EXPECT_EQ(w.tickets()->footerText(w.tickets()->columnOfField(QStringLiteral("JE"))), s("￥380.00"));

    const struct {
        int ticket;
        QStringList lines;
    } cases[] = {{0, {s("ZS6601:终端演示卫衣:01:M:-1:换货:70")}},
                 {1, {s("ZS6601:终端演示卫衣:01:M:2::70")}},
                 {2, {s("ZS6601:终端演示卫衣:02:S:1::70")}}};
    for (const auto& c : cases) {
        w.tickets()->setCurrentRow(c.ticket);
        EXPECT_EQ(Report::shown(w.lines(), "ProductID;ProductName;SpProperty1;SpProperty2;SL;Remark;CostPrice"),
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
    EXPECT_EQ(Report::shown(w.tickets(), "DJBH;SL;JE;01"), QStringList({s("ZTTK0100003:1:180:180")}));

    auto connection = session->server().connect();
    kvtest::query(*connection, QStringLiteral("INSERT INTO AccountCloseMode (CloseID, CloseName) VALUES ('03', '会员卡')"));
    Report again(*session);
    EXPECT_EQ(Report::titles(again.tickets()).mid(9), QStringList({s("现金"), s("银行卡"), s("会员卡")}));
    again.chooseShop(QStringLiteral("T01"));
    again.run();
    EXPECT_EQ(Report::shown(again.tickets(), "Xulh;03"), QStringList({s("0001:0"), s("0001:0"), s("0002:0")}));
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
    Report w(*session);
    ASSERT_NE(w.form, nullptr);
    EXPECT_FALSE(w.lines()->column(w.lines()->columnOfField(QStringLiteral("CostPrice"))).visible);
    w.chooseShop(QStringLiteral("T01"));
    w.run();
    ASSERT_EQ(w.tickets()->rowCount(), 4);

    QList<kv::excel::Worksheet> sheets;
    const auto old = kv::excel::ExcelApplication::setHandOverHook(
        [&](kv::excel::ExcelApplication& app) { sheets << app.workbook(1).worksheet(1); });
    QTemporaryDir dir;
    session->dialogs().answerFile(dir.filePath(s("结算.xls")));
    w.form->findChild<QAction*>(QStringLiteral("EXCEL1"))->trigger();
    kv::excel::ExcelApplication::setHandOverHook(old);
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
    EXPECT_EQ(rows[0], s("0>商店代码|单据日期|单据类型|单据编号|小票号|会员卡|销售数量|销售金额|标准金额|现金|银行卡"));
    EXPECT_TRUE(rows[1].startsWith(s("0>TK01|"))) << rows[1].toStdString();
    EXPECT_TRUE(rows[1].contains(s("|退货|ZTTK0100003|0001|")));
    EXPECT_EQ(rows[2], s("1>") + lineTitles);
    EXPECT_TRUE(rows[3].startsWith(s("1>|ZS6601|终端演示卫衣|01|M|-1|"))) << rows[3].toStdString();
    EXPECT_TRUE(rows[3].endsWith(s("|换货")));
    EXPECT_TRUE(rows[4].contains(s("|ZXTK0100003|0001|")));
    EXPECT_EQ(rows[5], s("1>") + lineTitles);
    EXPECT_TRUE(rows[7].contains(s("|ZXTK0100003|0002|")));
    EXPECT_TRUE(rows[10].startsWith(s("0>")) && rows[10].contains(s("|ZXTK0100003|0003|")))
        << rows[10].toStdString();
    EXPECT_TRUE(rows[11].startsWith(s("0>|||||"))) << rows[11].toStdString();
    EXPECT_TRUE(rows[11].endsWith(s("|￥2.00|￥380.00|￥400.00|￥230.00|￥160.00"))) << rows[11].toStdString();
    EXPECT_FALSE(rows.join(u'\n').contains(s("成本")));
    const kv::excel::CellFormat look = sheet.format(3, 2);
    EXPECT_EQ(look.horizontalAlignment, kv::excel::xlCenter);
    EXPECT_EQ(look.borderLineStyle, kv::excel::xlContinuous);
    EXPECT_FALSE(look.wrapText);
}
