// The terminal sales pivots on the demo company through their controls: the sales pivot, the class
// sell-through, the two year-on-year contrasts and the daily in/sales/stock; the calls as sent, the
// layouts, the rows against the bills and the stock journal's book.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include "kv/data/DisplayFormat.h"
#include "kv/framework/StatConditionUnit.h"
#include "kv/olap/Cube.h"
#include "kv/rtl/MainWindow.h"
#include "kv/testsupport/CallLog.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DBEdits.h"

#include "StatSteps.h"
#include "TillSteps.h"

using namespace till;

namespace {

// A pivot window of the module on the demo company.
struct Pivot {
    Pivot(kvtest::ClientSession& s, const char* formClass) : session(s)
    {
        session.loadModule(QStringLiteral("TillSales"));
        form = session.openForm(QString::fromLatin1(formClass));
        cube = form->findChild<kv::Cube*>(QStringLiteral("DCube1"));
    }
    void chooseShop(const char* box, const QString& customer)
    {
        session.dialogs().onModal(QStringLiteral("TCustomerSel"), [customer](QWidget* dlg) {
            kvtest::choosePickerRow(dlg, QStringLiteral("CustomerID"), customer);
        });
        clickEditButton(form, QString::fromLatin1(box));
    }
    QDateEdit* date(const char* name) const { return kv::widgetByName<QDateEdit>(form, QString::fromLatin1(name)); }
    void setDate(const char* name, const char* day) const
    {
        QDateEdit* e = date(name);
        e->setDate(*day ? QDate::fromString(QString::fromLatin1(day), Qt::ISODate) : e->minimumDate());
    }
    void run() const { kv::clickButton(form, u"RzBitBtn1"); }
    QStringList sent(const char* head) const
    {
        QStringList out;
        for (const QString& t : kvtest::sentFirstArgs(session.server(), QStringLiteral("GetDataFromSrvRdt")))
            if (t.startsWith(QString::fromUtf8(head)))
                out << t;
        return out;
    }
    QString last(const char* head) const { return sent(head).value(sent(head).size() - 1); }
    // "area:caption:summary:format" of a field, or empty when there is none.
    QString field(const char* name) const
    {
        kv::CubeField* f = cube->fieldByName(QString::fromLatin1(name));
        if (!f)
            return {};
        return QStringLiteral("%1:%2:%3:%4%5")
            .arg(int(f->orientation()))
            .arg(f->caption())
            .arg(f->summaryKind())
            .arg(f->numberFormat(), f->isVisible() ? QString() : QStringLiteral(":hidden"));
    }
    double sum(const char* source) const
    {
        kv::DataSet* set = nullptr;
        for (auto* d : form->findChildren<kv::DataSet*>())
            if (d->isActive() && d->findField(QString::fromLatin1(source)).isValid())
                set = d;
        double total = 0;
        if (!set)
            return -1;
        for (set->first(); !set->eof(); set->next())
            total += set->fieldByName(QString::fromLatin1(source)).asFloat();
        return total;
    }

    kvtest::ClientSession& session;
    kv::Form* form = nullptr;
    kv::Cube* cube = nullptr;
};

void localSql(const QString& sql)
{
    char* error = nullptr;
    ASSERT_EQ(sqlite3_exec(kv::mainWindow()->localConnection(), sql.toUtf8().constData(), nullptr, nullptr, &error),
              SQLITE_OK)
        << error;
}

// A statement straight on the server's database file (a view dropped to make a call fail).
void serverSql(kvtest::ClientSession& session, const char* sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(session.server().databasePath()).constData(), &db), SQLITE_OK);
    sqlite3_busy_timeout(db, 5000);
    const int done = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
    ASSERT_EQ(done, SQLITE_OK) << sql;
}

int localLayoutRows(const QString& listName)
{
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(kv::mainWindow()->localConnection(), "select count(*) from List_view where cListName = ?1", -1,
                       &st, nullptr);
    const QByteArray name = listName.toUtf8();
    sqlite3_bind_text(st, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
    const int n = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
    sqlite3_finalize(st);
    return n;
}

double serverNumber(kvtest::ClientSession& session, const QString& sql)
{
    return column(session.server(), sql).value(0).toDouble();
}

void choosePrice(kv::Form* form, const char* key)
{
    auto* price = kv::widgetByName<kv::DBLookupCombo>(form, u"cxComboBox4");
    for (int i = 0; i < price->count(); ++i) {
        price->setCurrentIndex(i);
        if (price->keyValue().trimmed() == QLatin1String(key))
            return;
    }
    ADD_FAILURE() << "no price " << key;
}

const char* const kSellCall = "EXEC ST_ZDXS_SellDataAnalyse_New ";

} // namespace

// The shop is required; the call for each bill kind with the view quoted with its blanks, the
// condition (acceptance, dates as entered, the stop state from "未终止"), the shop and an empty product.
TEST(TerminalSellDataAnalyse, TheShopIsRequiredAndTheCallAsSent)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    Pivot w(*session, "TTerminalSellDataAnalyse");
    ASSERT_NE(w.form, nullptr);
    session->dialogs().answer(kv::mrOk, s("商店不能为空，请选择！"));
    w.run();
    EXPECT_EQ(session->dialogs().lastText(), s("商店不能为空，请选择！"));
    EXPECT_TRUE(w.sent(kSellCall).isEmpty());

    w.chooseShop("cxButtonEdit4", QStringLiteral("T01"));
    w.setDate("cxDateEdit1", "2009-01-01");
    w.setDate("cxDateEdit2", "2009-01-31");
    const struct {
        const char* kind;
        const char* view;
    } kinds[] = {{"销售（含退货）", "'vw_POSALL'"},
                 {"销售（不含退货）", "' VW_POSSell '"},
                 {"销售退货", "' vw_POSRetSell '"}};
    for (const auto& k : kinds) {
        chooseItem(w.form, u"cxComboBox2", s(k.kind));
        w.run();
        EXPECT_EQ(w.last(kSellCall), s(kSellCall) + s(k.view)
                                         + s(",' and djrq>=''2009-01-01'' and djrq<=''2009-01-31'' and Stop<>1 ',"
                                             "'in (''TK01'')','','TerminalSellDataAnalyse','OutPrice1'"))
            << k.kind;
    }
    // no lower bound, the end before the start is sent as it is
    chooseItem(w.form, u"cxComboBox1", s("已验收"));
    chooseItem(w.form, u"cxComboBox3", s("全部"));
    w.setDate("cxDateEdit1", "");
    w.run();
    EXPECT_TRUE(w.last(kSellCall).contains(s(",' and Acception=1  and djrq<=''2009-01-31''','in (''TK01'')',")))
        << w.last(kSellCall).toStdString();
    w.setDate("cxDateEdit1", "2009-02-01");
    chooseItem(w.form, u"cxComboBox1", s("未验收"));
    chooseItem(w.form, u"cxComboBox3", s("已终止"));
    w.run();
    EXPECT_TRUE(w.last(kSellCall).contains(
        s(",' and Acception<>1  and djrq>=''2009-02-01'' and djrq<=''2009-01-31'' and Stop=1 ',")))
        << w.last(kSellCall).toStdString();
    EXPECT_EQ(w.date("cxDateEdit1")->date(), QDate(2009, 2, 1));

    // the boxes take Backspace and Enter only; Backspace empties the shop and its condition
    auto* shop = kv::widgetByName<kv::ButtonEdit>(w.form, u"cxButtonEdit4");
    QTest::keyClicks(shop, QStringLiteral("X"));
    EXPECT_FALSE(shop->text().contains(QLatin1Char('X')));
    QTest::keyClick(shop, Qt::Key_Backspace);
    EXPECT_TRUE(shop->text().isEmpty());
    const int sent = int(w.sent(kSellCall).size());
    session->dialogs().answer(kv::mrOk, s("商店不能为空，请选择！"));
    w.run();
    EXPECT_EQ(w.sent(kSellCall).size(), sent);
}

// The price lists by the rights: the first sales price alone without 205-003-002 and -003, all three
// for the administrator; the chosen list captions PRICE and CASEJE and is sent by its key.
TEST(TerminalSellDataAnalyse, PriceListsByRightsAndTheirCaptions)
{
    {
        auto session = startSession(QStringLiteral("TS01"));
        Pivot w(*session, "TTerminalSellDataAnalyse");
        EXPECT_EQ(w.last("Select * from VW_PriceList"),
                  s("Select * from VW_PriceList where 1=1  and PriceName in('OutPrice1')"));
    }
    auto session = startSession(QStringLiteral("ADMIN"));
    Pivot w(*session, "TTerminalSellDataAnalyse");
    EXPECT_EQ(w.last("Select * from VW_PriceList"),
              s("Select * from VW_PriceList where 1=1  and PriceName in('OutPrice1','OutPrice2','CostPrice')"));
    EXPECT_EQ(kv::widgetByName<kv::DBLookupCombo>(w.form, u"cxComboBox4")->keyValue(), s("OutPrice1"));
    w.chooseShop("cxButtonEdit4", QStringLiteral("T01"));
    w.setDate("cxDateEdit1", "2000-01-01");
    choosePrice(w.form, "CostPrice");
    w.run();
    EXPECT_TRUE(w.last(kSellCall).endsWith(s(",'TerminalSellDataAnalyse','CostPrice'")));
    EXPECT_EQ(w.field("PRICE"), s("3:成本价:4:￥0.00"));
    EXPECT_EQ(w.field("CASEJE"), s("3:成本价金额:0:￥0.00"));
    // the cost price times the quantity, over the shop's lines
    EXPECT_DOUBLE_EQ(w.sum("CASEJE"),
                     serverNumber(*session, s("select round(sum(round(p.CostPrice * v.SL, 2)), 2) from VW_POSALL v "
                                              "join SpList p on p.ProductID = v.ProductID where v.DM1 = 'TK01' "
                                              "and v.DJRQ >= '2000-01-01' and coalesce(v.Stop, '0') <> '1'")));
    choosePrice(w.form, "OutPrice2");
    w.run();
    EXPECT_EQ(w.field("PRICE"), s("3:批发价:4:￥0.00"));
    EXPECT_EQ(w.field("CASEJE"), s("3:批发价金额:0:￥0.00"));
}

// With no saved layout: texts and dates in the page area (BZJ and DJ too), the measures in the data area
// with their formats, PRICE and ZK computed, the absolute fields hidden after a run. Saved rows: "2"
// keeps the subtotals, an empty iDefWidth drops them, a saved ZK keeps its caption and stays
// computed, a shown absolute field is hidden after the run.
TEST(TerminalSellDataAnalyse, TheDefaultLayoutAndTheSavedRows)
{
    EXPECT_EQ(kv::formatNumber(1234.5, s("￥0.00")), s("￥1234.50"));
    auto session = startSession(QStringLiteral("ADMIN"));
    {
        Pivot w(*session, "TTerminalSellDataAnalyse");
        EXPECT_EQ(w.field("DJBH"), s("4:单据编号:1:"));
        EXPECT_EQ(w.field("DM1"), s("4:终端代码:1:"));
        EXPECT_EQ(w.field("ProductName"), s("4:商品名称:0:"));
        EXPECT_EQ(w.field("BZJ"), s("4:标准价:1:￥0.00"));
        EXPECT_EQ(w.field("DJ"), s("4:单价:1:￥0.00"));
        EXPECT_EQ(w.field("SL"), s("3:数量:0:0"));
        EXPECT_EQ(w.field("JE"), s("3:金额:0:￥0.00"));
        EXPECT_EQ(w.field("AverageJE"), s("3:平摊金额:0:0.00"));
        EXPECT_EQ(w.field("ZK"), s("3:折扣【%】:4:0"));
        EXPECT_EQ(w.cube->fieldByName(QStringLiteral("ZK"))->source(), s("(JE/BZJE)*100"));
        EXPECT_EQ(w.cube->fieldByName(QStringLiteral("PRICE"))->source(), s("CASEJE/SL"));
        EXPECT_EQ(w.field("PRICE"), s("3:成本价:4:￥0.00"));
        EXPECT_EQ(w.field("SL_ABS"), s("3:绝对数量:0:0.00"));
        w.chooseShop("cxButtonEdit4", QStringLiteral("T01"));
        w.setDate("cxDateEdit1", "2000-01-01");
        w.run();
        EXPECT_EQ(w.field("SL_ABS"), s("3:绝对数量:0:0.00:hidden"));
        EXPECT_EQ(w.field("BZJE_ABS"), s("3:绝对标准金额:0:0.00:hidden"));
        EXPECT_GT(w.cube->recordCount(), 0);
        EXPECT_EQ(w.cube->recordCount(),
                  qsizetype(serverNumber(*session, s("select count(*) from VW_POSALL where DM1 = 'TK01' and DJRQ >= "
                                                     "'2000-01-01' and coalesce(Stop, '0') <> '1'"))));
    }
    localSql(s("insert into List_view (cListName, iNo, cFieldType, cFieldName, cFieldFormula, cShowName, iWidth, "
               "iDefWidth, cFieldGroupPro, cFieldFormat, bShow) values "
               "('终端销售数据分析', 0, '1', 'DM1MC', 'DM1MC', '终端', 80, '2', '', '', 1), "
               "('终端销售数据分析', 1, '1', 'ProductName', 'ProductName', '商品', 80, '', '', '', 1), "
               "('终端销售数据分析', 2, '4', 'SL', 'SL', '数量', 60, '', '', '', 1), "
               "('终端销售数据分析', 3, '4', 'ZK', '(JE/BZJE)*100', '折扣', 60, '', '', '0', 1), "
               "('终端销售数据分析', 4, '4', 'SL_ABS', 'SL_ABS', '绝对数量', 60, '', '', '', 1), "
               "('终端销售数据分析', 5, '3', 'Gone', 'Gone', '已删列', 60, '', '', '', 1)"));
    Pivot w(*session, "TTerminalSellDataAnalyse");
    EXPECT_EQ(w.cube->fields().count(), 6);
    const int kept = w.cube->fieldByName(QStringLiteral("DM1MC"))->summaryKind();
    EXPECT_NE(kept, kv::CubeSummary::NoSubtotals);
    EXPECT_EQ(w.field("ProductName"), s("2:商品:0:"));
    EXPECT_EQ(w.field("ZK"), s("3:折扣:4:0"));
    EXPECT_EQ(w.field("SL_ABS"), s("3:绝对数量:0:"));
    w.chooseShop("cxButtonEdit4", QStringLiteral("T01"));
    w.run();
    EXPECT_EQ(w.field("SL_ABS"), s("3:绝对数量:0::hidden"));
    // a saved field whose column the answer lacks is fed empty
    EXPECT_FALSE(session->dialogs().texts().contains(s("数据加载出错!")));
    EXPECT_GT(w.cube->recordCount(), 0);
    EXPECT_EQ(w.field("ZK"), s("3:折扣:4:0"));
}

// Three area levels of the fixture's own codes: QYMC1 to QYMC3 on the result, the shop's area path
// in its rows.
TEST(TerminalSellDataAnalyse, AreaLevelFieldsAndTheirNames)
{
    auto session = startSession(
        QStringLiteral("ADMIN"),
        {s("INSERT INTO AreaType (AreaTypeCode, AreaTypeName, UP, UpCode, IsTop) VALUES ('ZQA', '测试大区', '', "
           "'ZQA;', '1'), ('ZQB', '测试省区', 'ZQA', 'ZQA;ZQB;', '0'), ('ZQC', '测试片区', 'ZQB', 'ZQA;ZQB;ZQC;', '0')"),
         s("INSERT INTO Area (QYDM, QYMC, Spare2) VALUES ('ZQ1', '测试区域', 'ZQC')"),
         s("UPDATE StorageList SET QYDM = 'ZQ1' WHERE StorageID = 'TK01'")});
    Pivot w(*session, "TTerminalSellDataAnalyse");
    EXPECT_EQ(w.field("QYMC1"), s("4:区域1:0:"));
    EXPECT_EQ(w.field("QYMC3"), s("4:区域3:0:"));
    EXPECT_EQ(w.field("QYMC4"), QString());
    w.chooseShop("cxButtonEdit4", QStringLiteral("T01"));
    w.setDate("cxDateEdit1", "2000-01-01");
    w.run();
    kv::DataSet* rows = dataSet(w.form, "StockListAll1");
    ASSERT_FALSE(rows->isEmpty());
    EXPECT_EQ(rows->fieldByName(u"QYMC1").asString(), s("测试大区"));
    EXPECT_EQ(rows->fieldByName(u"QYMC2").asString(), s("测试省区"));
    EXPECT_EQ(rows->fieldByName(u"QYMC3").asString(), s("测试片区"));
}

namespace {

QString day(int back) { return QDate::currentDate().addDays(-back).toString(Qt::ISODate); }

void setDay(Pivot& w, const char* name, const QString& isoDay) { w.setDate(name, isoDay.toLatin1().constData()); }

} // namespace

// The call with no product or shop, in head office ('1') and own shops ('2'), the shop condition sent
// in head-office mode too, an end before the start swapped; a mode switch rebuilds the fields, a second
// run keeps a moved one; the own shops' sales equal the bills; "清除格式" deletes both layouts; the
// export's six header rows and the pivot from row 7.
TEST(TillSalesDataAnalyse, TheCallTheModesAndTheLayouts)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    Pivot w(*session, "TTillSalesDataAnalyse");
    auto* shop = kv::widgetByName<kv::ButtonEdit>(w.form, u"cxButtonEdit4");
    EXPECT_TRUE(shop->isHidden());
    // the product box takes typing
    auto* product = kv::widgetByName<kv::ButtonEdit>(w.form, u"cxButtonEdit2");
    QTest::keyClicks(product, QStringLiteral("A2"));
    EXPECT_EQ(product->text(), QStringLiteral("A2"));
    product->clear();
    EXPECT_FALSE(kv::widgetByName<QLabel>(w.form, u"lbl1")->isHidden());
    const QString from = day(80);
    const QString to = day(0);
    setDay(w, "cxDateEdit1", to);
    setDay(w, "cxDateEdit2", from);
    w.run();
    EXPECT_EQ(w.last("exec st_TillSalesDataAnalyse"),
              s("exec st_TillSalesDataAnalyse '%1','%2','','','','1'").arg(from, to));
    EXPECT_EQ(w.date("cxDateEdit1")->date().toString(Qt::ISODate), from);
    EXPECT_EQ(w.cube->fields().count(), 14);
    EXPECT_EQ(w.field("DM1MC"), QString());
    EXPECT_EQ(w.field("SPRatio"), s("3:产销率【%】:4:#####.##"));
    w.cube->fieldByName(QStringLiteral("LBMC"))->setOrientation(kv::CubeOrientation::Row);
    w.run();
    EXPECT_EQ(w.field("LBMC"), s("2:大类名称:1:"));
    // the head office's receipts are the purchases into its warehouses
    EXPECT_DOUBLE_EQ(w.sum("stockSL"),
                     serverNumber(*session, s("select coalesce(sum(SL), 0) from CKJXCMX where SCol = 1 and Event <> "
                                              "'OUT' and RQ >= '%1' and RQ < '%2'")
                                                .arg(from, day(-1))));

    kv::widgetByName<QRadioButton>(w.form, u"rb2")->click();
    EXPECT_FALSE(shop->isHidden());
    w.chooseShop("cxButtonEdit4", QStringLiteral("SC01"));
    w.run();
    EXPECT_EQ(w.last("exec st_TillSalesDataAnalyse"),
              s("exec st_TillSalesDataAnalyse '%1','%2','',' and DM1 in (''SK01'')','','2'").arg(from, to));
    EXPECT_EQ(w.cube->fields().count(), 15);
    EXPECT_EQ(w.field("DM1MC"), s("4:商店:1:"));
    EXPECT_EQ(w.field("LBMC"), s("4:大类名称:1:"));
    EXPECT_DOUBLE_EQ(w.sum("POSSl"),
                     serverNumber(*session, s("select coalesce(sum(SL), 0) from VW_POSALL where DM1 = 'SK01' and "
                                              "coalesce(Stop, '0') <> '1' and DJRQ between '%1' and '%2'")
                                                .arg(from, to)));
    EXPECT_GT(w.sum("POSSl"), 0);
    session->dialogs().answer(kv::mrOk, s("格式保存成功"));
    chooseMenuItem(w.form, s("菜单操作"), s("格式保存"));
    EXPECT_EQ(localLayoutRows(s("商品大类销售数量分析_店铺版")), 15);
    kv::widgetByName<QRadioButton>(w.form, u"rb1")->click();
    w.run();
    EXPECT_EQ(w.last("exec st_TillSalesDataAnalyse"),
              s("exec st_TillSalesDataAnalyse '%1','%2','',' and DM1 in (''SK01'')','','1'").arg(from, to));
    EXPECT_EQ(w.field("LBMC"), s("4:大类名称:1:"));
    session->dialogs().answer(kv::mrOk, s("格式保存成功"));
    chooseMenuItem(w.form, s("菜单操作"), s("格式保存"));
    EXPECT_EQ(localLayoutRows(s("商品大类销售数量分析_总部版")), 14);

    const QList<kv::excel::Worksheet> sheets = exportedSheets(*session, w.form, s("大类.xls"));
    ASSERT_EQ(sheets.size(), 1);
    EXPECT_EQ(sheets[0].text(1, 1), s("日期: %1---%2").arg(from, to));
    EXPECT_EQ(sheets[0].text(2, 1), s("商店：'演示商场01'"));
    EXPECT_EQ(sheets[0].text(3, 1), QString());
    EXPECT_EQ(sheets[0].text(5, 1), QString());
    EXPECT_EQ(sheets[0].text(6, 1), s("商品："));
    EXPECT_FALSE(sheets[0].text(7, 1).isEmpty() && sheets[0].text(7, 2).isEmpty());

    session->dialogs().answer(kv::mrOk, s("删除格式成功！")).answer(kv::mrOk, s("删除格式成功！"));
    chooseMenuItem(w.form, s("菜单操作"), s("清除格式"));
    EXPECT_EQ(session->dialogs().texts().count(s("删除格式成功！")), 2);
    EXPECT_EQ(localLayoutRows(s("商品大类销售数量分析_总部版")), 0);
    EXPECT_EQ(localLayoutRows(s("商品大类销售数量分析_店铺版")), 0);
}

// The period and contrast texts of March 2011 for the shop S01, the flag "0" of way 1 with only the
// shop condition and the label, 29 February against 28 February, the contrast dates of way 2 as
// entered, the start date required; the rows of a run against the bills, under their labels.
TEST(TerminalSellDataTQContrast, ThePeriodAndTheContrastTexts)
{
    auto session = startSession(
        QStringLiteral("ADMIN"),
        {s("INSERT INTO StorageList (StorageID, StorageName, XZDM, QDDM) VALUES ('S01', '对比店仓', '8', '01')"),
         s("INSERT INTO CustomerList (CustomerID, CustomerName, SXDM, QDDM, DefStock, Stop) VALUES ('CS01', "
           "'对比店', '3', '01', 'S01', '0')")});
    Pivot w(*session, "TTerminalSellDataTQContrast");
    EXPECT_FALSE(w.date("cxDateEdit3")->isEnabled());
    EXPECT_EQ(w.date("cxDateEdit3")->date(), w.date("cxDateEdit1")->date().addYears(-1));
    w.setDate("cxDateEdit1", "2011-03-01");
    w.setDate("cxDateEdit2", "2011-03-31");
    EXPECT_EQ(w.date("cxDateEdit4")->date(), QDate(2010, 3, 31));
    session->dialogs().answer(kv::mrOk, s("商店不能为空，请选择！"));
    w.run();
    w.chooseShop("cxButtonEdit4", QStringLiteral("CS01"));
    w.run();
    EXPECT_EQ(w.last("exec st_TillSalesTQContrast"),
              s("exec st_TillSalesTQContrast '1','djrq>=''2011-03-01''  and djrq<=''2011-03-31'' and DM1 in "
                "(''S01'')/''2011.03.01-2011.03.31''','djrq>=''2010-03-01''  and djrq<=''2010-03-31'' and DM1 in "
                "(''S01'')/''2010.03.01-2010.03.31'''"));
    EXPECT_EQ(w.cube->fields().count(), 21);
    EXPECT_EQ(w.field("YEARS"), s("2:销售范围:1:"));
    EXPECT_EQ(w.field("ZK"), s("3:折扣【%】:4:#####.##"));

    chooseItem(w.form, u"cxComboBox2", s("不对比"));
    EXPECT_TRUE(w.date("cxDateEdit3")->text().trimmed().isEmpty());
    w.run();
    EXPECT_EQ(w.last("exec st_TillSalesTQContrast"),
              s("exec st_TillSalesTQContrast '0','djrq>=''2011-03-01''  and djrq<=''2011-03-31'' and DM1 in "
                "(''S01'')/''2011.03.01-2011.03.31''',' DM1 in (''S01'')/''-'''"));

    chooseItem(w.form, u"cxComboBox2", s("默认方式(同去年同期对比)"));
    w.setDate("cxDateEdit1", "2012-02-29");
    EXPECT_EQ(w.date("cxDateEdit3")->date(), QDate(2011, 2, 28));
    chooseItem(w.form, u"cxComboBox2", s("自定义。。。"));
    EXPECT_TRUE(w.date("cxDateEdit3")->isEnabled());
    w.setDate("cxDateEdit3", "2009-05-01");
    w.setDate("cxDateEdit1", "2012-01-01");
    EXPECT_EQ(w.date("cxDateEdit3")->date(), QDate(2009, 5, 1));

    session->dialogs().answer(kv::mrOk, s("起始日期不能为空！"));
    const int before = int(w.sent("exec st_TillSalesTQContrast").size());
    w.setDate("cxDateEdit1", "");
    w.run();
    EXPECT_EQ(session->dialogs().lastText(), s("起始日期不能为空！"));
    EXPECT_EQ(w.sent("exec st_TillSalesTQContrast").size(), before);

    // the shop T01's sales since 2000 and none a year earlier
    Pivot t(*session, "TTerminalSellDataTQContrast");
    t.chooseShop("cxButtonEdit4", QStringLiteral("T01"));
    t.setDate("cxDateEdit1", "2000-01-01");
    setDay(t, "cxDateEdit2", day(0));
    t.run();
    EXPECT_DOUBLE_EQ(t.sum("SL"), serverNumber(*session, s("select sum(SL) from VW_POSSell where DM1 = 'TK01' and "
                                                           "DJRQ >= '2000-01-01'")));
    kv::DataSet* rows = dataSet(t.form, "StockListAll");
    ASSERT_FALSE(rows->isEmpty());
    EXPECT_EQ(rows->fieldByName(u"YEARS").asString(),
              s("2000.01.01-") + QDate::currentDate().toString(QStringLiteral("yyyy.MM.dd")));
}

// The demo's own shops: with the window's default dates both periods have sales.
TEST(TerminalSellDataTQContrast, TheDemoShopSoldInBothYears)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    Pivot w(*session, "TTerminalSellDataTQContrast");
    w.chooseShop("cxButtonEdit4", QStringLiteral("ZQC1"));
    w.run();
    kv::DataSet* rows = dataSet(w.form, "StockListAll");
    QStringList labels;
    for (rows->first(); !rows->eof(); rows->next())
        if (!labels.contains(rows->fieldByName(u"YEARS").asString()))
            labels << rows->fieldByName(u"YEARS").asString();
    EXPECT_EQ(labels.size(), 2) << labels.join(u' ').toStdString();
    EXPECT_GT(w.cube->recordCount(), 0);
}

namespace {

// The figure of the rows under the label.
double labelled(kv::DataSet* rows, const QString& label, const char* column)
{
    double total = 0;
    for (rows->first(); !rows->eof(); rows->next())
        if (rows->fieldByName(u"QueryRQArea").asString() == label)
            total += rows->fieldByName(QString::fromLatin1(column)).asFloat();
    return total;
}

double book(kvtest::ClientSession& session, const QString& warehouse, const QString& at)
{
    const QString next = QDate::fromString(at, Qt::ISODate).addDays(1).toString(Qt::ISODate);
    return serverNumber(
        session, s("select coalesce(sum(SL), 0) from CKJXCMX where CKDM = '%1' and RQ < '%2'").arg(warehouse, next));
}

QString dotted(const QString& isoDay) { return QString(isoDay).replace(QLatin1Char('-'), QLatin1Char('.')); }

} // namespace

// The computations in order, "00" once, the period's and the contrast's; way 1 the period's alone; the
// opening and closing stock equal the book at the shop, each period under its label.
TEST(TillSalesJXCTQContrast, TheCallsInOrderAndTheBook)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    Pivot w(*session, "TTillSalesJXCTQContrast");
    w.chooseShop("cxButtonEdit4", QStringLiteral("SC01"));
    const QString from = day(68);
    const QString to = day(60);
    setDay(w, "cxDateEdit1", from);
    setDay(w, "cxDateEdit2", to);
    chooseItem(w.form, u"cxComboBox2", s("自定义。。。"));
    setDay(w, "cxDateEdit3", day(75));
    setDay(w, "cxDateEdit4", day(1));
    w.run();
    const QStringList calls = kvtest::joinedCalls(session->server(), QStringLiteral("ProductStockChangeCompList"));
    QStringList groups;
    for (const QString& c : calls)
        groups << c.section(QLatin1Char('|'), 0, 0);
    EXPECT_EQ(groups, (QStringList{s("00"), s("01"), s("02"), s("03"), s("01"), s("02"), s("03")}));
    ASSERT_EQ(calls.size(), 7);
    EXPECT_EQ(calls.at(1).section(QLatin1Char('|'), 1, 2), from + QLatin1Char('|') + to);
    EXPECT_EQ(calls.at(1).section(QLatin1Char('|'), 4), s(" and CKDM in ('SK01')"));
    EXPECT_EQ(calls.at(4).section(QLatin1Char('|'), 1, 2), day(75) + QLatin1Char('|') + day(1));
    const QString host = calls.at(0).section(QLatin1Char('|'), 3, 3);
    EXPECT_EQ(w.last("EXEC st_GetQueryDataFromServer"),
              s("EXEC st_GetQueryDataFromServer '','HOSTName=''%1''','ProductStockChangeComp'").arg(host));
    kv::DataSet* rows = dataSet(w.form, "cds_main");
    const QString period = dotted(from) + QLatin1Char('-') + dotted(to);
    const QString contrast = dotted(day(75)) + QLatin1Char('-') + dotted(day(1));
    EXPECT_DOUBLE_EQ(labelled(rows, period, "BeginStockSL"), book(*session, QStringLiteral("SK01"), day(69)));
    EXPECT_DOUBLE_EQ(labelled(rows, period, "EndStockSL"), book(*session, QStringLiteral("SK01"), to));
    EXPECT_NE(labelled(rows, period, "EndStockSL"), 0); // the mall's demo sales may take it below nothing
    EXPECT_DOUBLE_EQ(labelled(rows, contrast, "EndStockSL"), book(*session, QStringLiteral("SK01"), day(1)));
    EXPECT_DOUBLE_EQ(labelled(rows, contrast, "POSSL"),
                     -serverNumber(*session, s("select coalesce(sum(SL), 0) from CKJXCMX where CKDM = 'SK01' and "
                                               "SCol in (11, 12) and RQ >= '%1' and RQ < '%2'")
                                                 .arg(day(75), day(0))));
    EXPECT_EQ(w.field("QueryRQArea"), s("1:销售日期范围:1:"));
    EXPECT_EQ(w.field("EndStockSL"), s("3:期末库存量:0:#####"));

    chooseItem(w.form, u"cxComboBox2", s("不对比"));
    w.run();
    EXPECT_EQ(kvtest::joinedCalls(session->server(), QStringLiteral("ProductStockChangeCompList")).size(), 11);
}

// A refused computation ends the run with its message and reads nothing back.
TEST(TillSalesJXCTQContrast, ARefusedComputationEndsTheRun)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    Pivot w(*session, "TTillSalesJXCTQContrast");
    serverSql(*session, "DROP TABLE ProductStockChangeComp");
    w.chooseShop("cxButtonEdit4", QStringLiteral("SC01"));
    session->dialogs().answer(kv::mrOk, s("数据获取错误，请重试！"));
    w.run();
    EXPECT_EQ(session->dialogs().lastText(), s("数据获取错误，请重试！"));
    EXPECT_EQ(kvtest::joinedCalls(session->server(), QStringLiteral("ProductStockChangeCompList")).size(), 1);
    EXPECT_TRUE(w.sent("EXEC st_GetQueryDataFromServer").isEmpty());
}

namespace {

// The fixture's product ZQ0601 at the mall SK01: 10 in colour 01 before March 2025, 5 received on the
// 1st, 3 sold on the 2nd; colour 02 only 4 received on the 3rd.
QStringList dayFixture()
{
    return {
        s("INSERT INTO SpList (ProductID, ProductName, SpProperty1, OutPrice1, OutPrice2, Stop) VALUES ('ZQ0601', "
          "'每日测试衫', '04', 100, 90, '0')"),
        s("INSERT INTO StorageAdjList (DJBH, DJRQ, QDDM, DM2, Checked, Stop, ZDR) VALUES ('SAZQ01', '2025-02-20 "
          "00:00:00', '01', 'SK01', '0', '0', 'x'), ('SAZQ02', '2025-03-01 00:00:00', '01', 'SK01', '0', '0', 'x'), "
          "('SAZQ03', '2025-03-03 00:00:00', '01', 'SK01', '0', '0', 'x')"),
        s("INSERT INTO StorageAdjListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL) VALUES "
          "('SAZQ01', 1, 1, 'ZQ0601', '01', 'M', 10), ('SAZQ02', 1, 1, 'ZQ0601', '01', 'M', 5), "
          "('SAZQ03', 1, 1, 'ZQ0601', '02', 'M', 4)"),
        s("UPDATE StorageAdjList SET Checked = '1', CheckTime = DJRQ WHERE DJBH LIKE 'SAZQ%'"),
        s("INSERT INTO POSSellList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, SL, JE, BZJE, ZDR, ZDRQ, Acception, Stop) VALUES "
          "('ZXZQ01', '2025-03-02 00:00:00', '01', 'SK01', 'SK01', 'OutPrice1', 3, 300, 300, 'x', "
          "'2025-03-02 00:00:00', '0', '0')"),
        s("INSERT INTO POSSellListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, "
          "BZJE) VALUES ('ZXZQ01', 1, 1, 'ZQ0601', '01', 'M', 3, 100, 1, 300, 100, 300)"),
        s("UPDATE POSSellList SET Acception = '1', Accepter = 'x', AccTime = '2025-03-02 00:00:00' WHERE DJBH = "
          "'ZXZQ01'")};
}

// Per day of the view the day-end stock ("日库存", "##": empty for 0) of the row of the colour (its name).
QStringList dayEndStock(kv::Cube* cube, const QString& colour)
{
    QStringList out;
    int row = -1;
    for (int r = 0; r < cube->rowCount(); ++r)
        if (cube->rowHeading(r, 3) == colour && cube->rowHeadingDepth(r) == cube->rowLevels())
            row = r;
    if (row < 0)
        return out;
    for (int c = 0; c < cube->columnCount(); ++c)
        if (cube->columnDataField(c) == 3 && cube->colHeadingDepth(c) == cube->columnLevels()
            && cube->colHeading(c, 1).size() == 2 && cube->colHeading(c, 1).at(0).isDigit())
            out << cube->colHeading(c, 1) + QLatin1Char('=') + cube->cellText(row, c);
    return out;
}

} // namespace

// The blank mall; the running day-end stock from the opening stock and the movements found by key (a
// blank opening stock starts at 0); the levels equal the book; an end on the 1st gives one day; an
// empty stock set leaves the cube empty.
TEST(FrmEveryDayInOutStock, TheDayEndStockAndTheBook)
{
    auto session = startSession(QStringLiteral("ADMIN"), dayFixture());
    Pivot w(*session, "TFrmEveryDayInOutStock");
    EXPECT_EQ(w.field("rs"), s("3:日库存:0:##"));
    EXPECT_EQ(w.field("dm1mc"), s("2:仓库:1:"));
    EXPECT_EQ(w.field("spp1name"), s("2:颜色:0:"));
    session->dialogs().answer(kv::mrOk, s("商场不能为空，请选择！"));
    w.run();
    EXPECT_TRUE(kvtest::joinedCalls(session->server(), QStringLiteral("CustAveryDayInOutStockSub")).isEmpty());

    w.chooseShop("cxButtonEdit3", QStringLiteral("SC01"));
    w.setDate("RzDateTimeEdit2", "2025-03-05");
    EXPECT_EQ(w.date("RzDateTimeEdit1")->date(), QDate(2025, 3, 1));
    w.run();
    EXPECT_EQ(kvtest::joinedCalls(session->server(), QStringLiteral("CustAveryDayInOutStockSub")),
              (QStringList{s("1/ and CKDM in ('SK01')\\0|2025-03-05"), s("2/ and CKDM in ('SK01')\\0|2025-03-05")}));
    EXPECT_EQ(w.last("exec st_CustAveryDayInOutStock"),
              s("exec st_CustAveryDayInOutStock '2025-03-05',' and djrq>=''2025-03-01'' and djrq<=''2025-03-05'' "
                " and CKDM in (''SK01'')'"));
    EXPECT_EQ(dayEndStock(w.cube, s("黑色")),
              (QStringList{s("01=15"), s("02=12"), s("03=12"), s("04=12"), s("05=12")}));
    EXPECT_EQ(dayEndStock(w.cube, s("白色")), (QStringList{s("01="), s("02="), s("03=4"), s("04=4"), s("05=4")}));
    kv::DataSet* stock = dataSet(w.form, "CDS_Main");
    ASSERT_EQ(stock->recordCount(), 2);
    stock->first();
    EXPECT_EQ(stock->fieldByName(u"yckc").asFloat(), 10);
    EXPECT_EQ(stock->fieldByName(u"dqkc").asFloat(),
              serverNumber(*session, s("select sum(SL) from CKJXCMX where CKDM = 'SK01' and ProductID = 'ZQ0601' and "
                                       "SpProperty1 = '01' and RQ < '2025-03-06'")));
    EXPECT_EQ(stock->fieldByName(u"dqje").asFloat(), 1200);
    stock->next();
    EXPECT_TRUE(stock->fieldByName(u"yckc").isNull());
    EXPECT_EQ(w.cube->recordCount(), 10);

    // the view cell by cell into a new workbook
    QList<kv::excel::Worksheet> sheets;
    const auto old = kv::excel::ExcelApplication::setHandOverHook(
        [&](kv::excel::ExcelApplication& app) { sheets << app.workbook(1).worksheet(1); });
    session->dialogs().answer(kv::mrOk, s("成功导出excel！！！"));
    w.form->findChild<QAction*>(QStringLiteral("EXCEL1"))->trigger();
    kv::excel::ExcelApplication::setHandOverHook(old);
    ASSERT_EQ(sheets.size(), 1);
    EXPECT_GT(sheets[0].lastRow(), 2);

    w.setDate("RzDateTimeEdit2", "2025-03-01");
    w.run();
    EXPECT_EQ(dayEndStock(w.cube, s("黑色")), (QStringList{s("01=15")}));
    EXPECT_EQ(w.cube->recordCount(), 1); // colour 02 is not held yet

    w.setDate("RzDateTimeEdit2", "2024-03-01");
    w.run();
    EXPECT_EQ(w.cube->recordCount(), 0);
}

// Both dates open blank and 统计 refuses a blank end date; an end date typed or set moves the start
// (not typed) to the first of its month; an end date blanked by Backspace refuses the run again.
TEST(FrmEveryDayInOutStock, TheDatesOpenBlankAndTheStartFollowsTheEnd)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    Pivot w(*session, "TFrmEveryDayInOutStock");
    QDateEdit* start = w.date("RzDateTimeEdit1");
    QDateEdit* end = w.date("RzDateTimeEdit2");
    EXPECT_EQ(start->text().trimmed(), QString());
    EXPECT_EQ(end->text().trimmed(), QString());
    EXPECT_FALSE(start->isEnabled());
    w.chooseShop("cxButtonEdit3", QStringLiteral("SC01"));
    session->dialogs().answer(kv::mrOk, s("日期不能为空，请输入！！！"));
    w.run();
    EXPECT_EQ(session->dialogs().unusedCount(), 0);
    EXPECT_TRUE(kvtest::joinedCalls(session->server(), QStringLiteral("CustAveryDayInOutStockSub")).isEmpty());

    end->setFocus();
    QTest::keyClicks(end, QStringLiteral("20250305"));
    EXPECT_EQ(end->text(), QStringLiteral("2025-03-05"));
    EXPECT_EQ(start->text(), QStringLiteral("2025-03-01"));

    w.setDate("RzDateTimeEdit2", "2024-02-29");
    EXPECT_EQ(start->text(), QStringLiteral("2024-02-01"));

    QTest::keyClick(end, Qt::Key_Backspace);
    EXPECT_EQ(end->text().trimmed(), QString());
    session->dialogs().answer(kv::mrOk, s("日期不能为空，请输入！！！"));
    w.run();
    EXPECT_EQ(session->dialogs().unusedCount(), 0);
    EXPECT_TRUE(kvtest::joinedCalls(session->server(), QStringLiteral("CustAveryDayInOutStockSub")).isEmpty());
}

// A false first call ends the reading with its message; two connections keep their own movements.
TEST(FrmEveryDayInOutStock, AFalseCallAndTwoClients)
{
    auto session = startSession(QStringLiteral("ADMIN"), dayFixture());
    auto first = session->server().connect();
    auto second = session->server().connect();
    const auto prepare = [](kv::RemoteConnection& c, const char* warehouse) {
        const QString condition = s(" and CKDM in ('%1')").arg(QLatin1String(warehouse));
        for (const char* kind : {"1/", "2/"}) {
            bool ok = false;
            const bool done = c.invoke(QStringLiteral("CustAveryDayInOutStockSub"),
                                       {kv::RemoteValue::fromText(QLatin1String(kind) + condition + s("\\0")),
                                        kv::RemoteValue::fromText(s("2025-03-05"))})
                                  .toBoolean(&ok);
            ASSERT_TRUE(ok && done);
        }
        kvtest::query(c, s("exec st_CustAveryDayInOutStock '2025-03-05',' and djrq>=''2025-03-01'' and "
                           "djrq<=''2025-03-05'' %1'")
                             .arg(QString(condition).replace(QLatin1Char('\''), s("''"))));
    };
    prepare(*first, "SK01");
    prepare(*second, "SK02");
    EXPECT_EQ(kvtest::query(*first, s("select * from temp_0911")).rowCount(), 3);
    EXPECT_EQ(kvtest::query(*second, s("select * from temp_0911")).rowCount(), 0);

    Pivot w(*session, "TFrmEveryDayInOutStock");
    const qsizetype sentBefore = w.sent("exec st_CustAveryDayInOutStock").size();
    serverSql(*session, "DROP VIEW vw_ckjxcmx");
    w.chooseShop("cxButtonEdit3", QStringLiteral("SC01"));
    w.setDate("RzDateTimeEdit2", "2025-03-05");
    session->dialogs().answer(kv::mrOk, s("服务器可能繁忙，当前库存统计失败，请重试！！！"));
    w.run();
    EXPECT_EQ(session->dialogs().lastText(), s("服务器可能繁忙，当前库存统计失败，请重试！！！"));
    EXPECT_EQ(kvtest::joinedCalls(session->server(), QStringLiteral("CustAveryDayInOutStockSub")).size(), 5);
    EXPECT_EQ(w.sent("exec st_CustAveryDayInOutStock").size(), sentBefore);
    EXPECT_EQ(w.cube->recordCount(), 0);
}

// The sales pivot's export: the five header lines of the run, the pivot from row 6.
TEST(TerminalSellDataAnalyse, TheExportCarriesFiveHeaderLines)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    Pivot w(*session, "TTerminalSellDataAnalyse");
    w.chooseShop("cxButtonEdit4", QStringLiteral("T01"));
    w.setDate("cxDateEdit1", "2000-01-01");
    w.setDate("cxDateEdit2", "2030-01-01");
    w.run();
    const QList<kv::excel::Worksheet> sheets = exportedSheets(*session, w.form, s("终端.xls"));
    ASSERT_EQ(sheets.size(), 1);
    EXPECT_EQ(sheets[0].text(1, 1), s("日期: 2000-01-01---2030-01-01"));
    EXPECT_EQ(sheets[0].text(2, 1), s("商店：'终端一号店'"));
    EXPECT_EQ(sheets[0].text(3, 1), s("验收：全部   终止：未终止   单据选择：销售（含退货）"));
    EXPECT_EQ(sheets[0].text(4, 1), s("品牌：   营业员："));
    EXPECT_EQ(sheets[0].text(5, 1), s("商品："));
    EXPECT_FALSE(sheets[0].text(6, 1).isEmpty() && sheets[0].text(6, 2).isEmpty());
}

// The sales contrast saves its layout but a new window starts from the fixed field set; the
// in/sales/stock contrast shows its saved layout on show.
TEST(TQContrast, OnlyTheInSalesStockContrastLoadsItsLayout)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    {
        Pivot w(*session, "TTerminalSellDataTQContrast");
        w.chooseShop("cxButtonEdit4", QStringLiteral("T01"));
        w.run();
        w.cube->fieldByName(QStringLiteral("DLMC"))->setOrientation(kv::CubeOrientation::Hidden);
        session->dialogs().answer(kv::mrOk, s("格式保存成功"));
        chooseMenuItem(w.form, s("菜单操作"), s("保存格式"));
        EXPECT_GT(localLayoutRows(s("商品销售同期对比表")), 0);
    }
    Pivot again(*session, "TTerminalSellDataTQContrast");
    EXPECT_EQ(again.cube->fields().count(), 0);
    again.chooseShop("cxButtonEdit4", QStringLiteral("T01"));
    again.run();
    EXPECT_EQ(again.field("DLMC"), s("1:大类名称:1:"));

    localSql(s("insert into List_view (cListName, iNo, cFieldType, cFieldName, cFieldFormula, cShowName, iWidth, "
               "iDefWidth, cFieldGroupPro, cFieldFormat, bShow) values "
               "('商品进销存同期对比表', 0, '1', 'ProductID', 'ProductID', '商品', 80, '1', '', '', 1), "
               "('商品进销存同期对比表', 1, '4', 'POSSL', 'POSSL', '销量', 60, '', '', '#####', 1)"));
    Pivot stock(*session, "TTillSalesJXCTQContrast");
    EXPECT_EQ(stock.cube->fields().count(), 2);
    EXPECT_EQ(stock.field("ProductID"), s("2:商品:1:"));
}
