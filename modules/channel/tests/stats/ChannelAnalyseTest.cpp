// The channel analyses through the module library on the demo company.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QTemporaryDir>

#include "kv/data/DataSet.h"
#include "kv/excel/ExcelApplication.h"
#include "kv/excel/Worksheet.h"
#include "kv/olap/Cube.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientHarness.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/PickerSteps.h"
#include "kv/testsupport/TestServer.h"

#include "ChannelStatSteps.h"

namespace {

using namespace kvtest::FormSteps;

using channelstats::direct;
using channelstats::s;
using channelstats::startSession;

// Runs the channel analysis forms on a demo server and compares what they send, show, save and
// export with fixed texts or with sums queried directly. Each test starts a session, opens a form
// by its class name, fills in dealer and month, presses run, and then reads the sent statement,
// the result set or the cube. Changes to the server tables have to come before the form opens,
// because the fields are checked right after opening. Answers to message boxes and file dialogs
// are queued before the step that raises them, as the box opens inside that step. The constant is
// the statement head by which the sent calls are found and counted.
const QString kHead = QStringLiteral("exec st_PeihuoDataAnalyse");

// Holds the object names the three analysis forms share, so one wrapper serves them all. Cube and
// result are looked up anew at each call, so nothing is cached between runs.
class Analysis : public channelstats::StatForm {
public:
    using StatForm::StatForm;
    void pickDealer(const char* code) { pickCustomer("cxButtonEdit3", code); }
    QString sent() const { return StatForm::sent(kHead); }
    int sentCount() const { return StatForm::sentCount(kHead); }
    kv::Cube* cube() const { return form->findChild<kv::Cube*>(QStringLiteral("DCube1")); }
    kv::DataSet* result() const { return kvtest::FormSteps::dataSet(form, "CDS_Main"); }
    // "area:name:caption:format" per field of the cube, in the order of the cube's fields.
    QStringList fields() const
    {
        QStringList out;
        const kv::CubeFieldList all = cube()->fields();
        // The three-text arg() fills its places in one pass, so a percent sign inside a caption
        // such as "折扣【%】" cannot be taken for a place still to be filled.
        for (int i = 0; i < all.count(); ++i)
            out << QStringLiteral("%1:%2:%3:%4")
                       .arg(int(all.field(i)->orientation()))
                       .arg(all.field(i)->name(), all.field(i)->caption(), all.field(i)->numberFormat());
        return out;
    }
    // The grand total of a data field in the view.
    double total(const QString& field)
    {
        // Reads the last row of the view as the total row and takes the first column that carries
        // the field. A negative columnDataField marks a column without a data field. A field not
        // in the view gives -1, which then fails the comparison with the direct sum.
        kv::Cube* c = cube();
        for (int col = 0; col < c->columnCount(); ++col) {
            const int data = c->columnDataField(col);
            if (data >= 0 && c->dataFields().field(data)->name().compare(field, Qt::CaseInsensitive) == 0)
                return c->cellValue(c->rowCount() - 1, col);
        }
        return -1;
    }
};

} // namespace

// The order analysis: a blank or erased dealer stops the run; the statement of the kinds; the state
// piece first losing its " and"; the dealer alone after two blanks; cleared dates send none.
TEST(RouteAnalyse, TheOrderAnalysisSendsItsCondition)
{
    // The window uses the session, so the session is declared first and destroyed last.
    auto session = startSession();
    Analysis w(*session, "TRouteOrderDataAnalyse");
    ASSERT_NE(w.form, nullptr);
    EXPECT_EQ(w.form->caption(), s("渠道配货订单数据分析"));
    // The first pass runs with a dealer field never filled, the second with one filled and then
    // erased. Both have to end in the same message.
    for (bool picked : {false, true}) {
        if (picked) {
            w.pickDealer("RS8A");
            // RS8A has four characters; forty presses also cover a longer text in the field.
            for (int i = 0; i < 40; ++i)
                pressKeyIn(w.form, u"cxButtonEdit3", Qt::Key_Backspace);
        }
        session->dialogs().answer(kv::mrOk, s("经销商不能为空，请选择！"));
        w.run();
        EXPECT_EQ(session->dialogs().lastText(), s("经销商不能为空，请选择！"));
        // The count is taken over the whole session, so zero after the second pass covers both
        // refused runs.
        EXPECT_EQ(w.sentCount(), 0);
    }
    w.pickDealer("RS8A");
    w.month();
    // The texts are compared exactly, blanks included. Quotes are doubled because the condition is
    // itself a quoted SQL argument. With "全部" the date piece comes first and begins " djrq"; with
    // "已审核" the Checked piece comes first and the date piece keeps its "and". The cxComboBox3
    // items change only the view name, which then has a blank on either side.
    const struct {
        const char* list;
        const char* item;
        const char* statement;
    } cases[] = {
        {"cxComboBox1", "全部",
         "exec st_PeihuoDataAnalyse 'vw_RouteOrder',' djrq>=''2024-01-01'' and djrq<=''2024-01-31'' and Stop<>1  and  "
         "DM1 in (''RS8A'')',''"},
        {"cxComboBox1", "已审核",
         "exec st_PeihuoDataAnalyse 'vw_RouteOrder',' Checked=1  and djrq>=''2024-01-01'' and djrq<=''2024-01-31'' and "
         "Stop<>1  and  DM1 in (''RS8A'')',''"},
        {"cxComboBox3", "渠道配货订单",
         "exec st_PeihuoDataAnalyse ' vw_RoutePeihuoAppList ',' djrq>=''2024-01-01'' and djrq<=''2024-01-31'' and "
         "Stop<>1  and  DM1 in (''RS8A'')',''"},
        {"cxComboBox3", "渠道退货订单",
         "exec st_PeihuoDataAnalyse ' vw_RoutePeihuoRetAppList ',' djrq>=''2024-01-01'' and djrq<=''2024-01-31'' and "
         "Stop<>1  and  DM1 in (''RS8A'')',''"},
    };
    for (const auto& c : cases) {
        chooseItem(w.form, s(c.list), s(c.item));
        w.run();
        EXPECT_EQ(w.sent(), s(c.statement)) << c.item;
        // Back to "全部" after each case, so that the next statement differs from the default by a
        // single choice.
        chooseItem(w.form, s(c.list), s("全部"));
    }
    // "全部" here takes away the Stop<>1 piece that the earlier statements carry by default.
    chooseItem(w.form, u"cxComboBox2", s("全部"));
    // One key press empties a whole date field, Backspace in one and Delete in the other. The
    // dealer piece is then first: " and  DM1" without its " and" leaves the two blanks before DM1.
    pressKeyIn(w.form, u"cxDateEdit1", Qt::Key_Backspace);
    pressKeyIn(w.form, u"cxDateEdit2", Qt::Key_Delete);
    w.run();
    EXPECT_EQ(w.sent(), s("exec st_PeihuoDataAnalyse 'vw_RouteOrder','  DM1 in (''RS8A'')',''"));
}

// The default layout: text and date columns as page fields in result order with the area levels,
// the figures as data fields; the view's sums equal the view's; a saved layout comes back, cleared
// the default again; a saved field that is no column stops the feed with its message.
TEST(RouteAnalyse, TheDefaultLayoutTheSumsAndTheSavedLayout)
{
    auto session = startSession();
    {
        // The new row's path T0;T1;T3; is three codes deep, which gives the area columns QYMC1 to
        // QYMC3. It has to be stored before the form opens.
        auto connection = session->server().connect();
        kvtest::query(*connection, QStringLiteral("INSERT INTO AreaType (AreaTypeCode, AreaTypeName, UP, UpCode, "
                                                  "IsTop) VALUES ('T3', '浙江', 'T1', 'T0;T1;T3;', '0')"));
    }
    Analysis w(*session, "TRouteOrderDataAnalyse");
    const QStringList defaults = w.fields();
    // Positions 0 to 41 are the result's own text and date columns, 42 to 44 the area levels and
    // 45 to 50 the six figures, 51 in all. A wrong count ends the test here, before the fixed
    // positions below are read.
    ASSERT_EQ(defaults.size(), 48 + 3) << defaults.join(QLatin1Char('\n')).toStdString();
    const int page = int(kv::CubeOrientation::Page);
    const int data = int(kv::CubeOrientation::Data);
    EXPECT_EQ(defaults.first(), QStringLiteral("%1:DJBH:%2:").arg(page).arg(s("单据编号")));
    EXPECT_EQ(defaults.at(41), QStringLiteral("%1:Week:%2:").arg(page).arg(s("周")));
    EXPECT_EQ(defaults.at(42), QStringLiteral("%1:QYMC1:%2:").arg(page).arg(s("区域1")));
    EXPECT_EQ(defaults.at(44), QStringLiteral("%1:QYMC3:%2:").arg(page).arg(s("区域3")));
    QStringList figures;
    // Keeps only area and name of each entry, so this check covers the order of the figures and
    // not their captions or formats.
    for (const QString& f : defaults.mid(45))
        figures << f.section(QLatin1Char(':'), 0, 1);
    EXPECT_EQ(figures, (QStringList{QStringLiteral("%1:SL").arg(data), QStringLiteral("%1:BZJ").arg(data),
                                    QStringLiteral("%1:DJ").arg(data), QStringLiteral("%1:ZK").arg(data),
                                    QStringLiteral("%1:JE").arg(data), QStringLiteral("%1:BZJE").arg(data)}));
    // Position 48 is the fourth figure, 45 + 3.
    EXPECT_EQ(defaults.at(48), QStringLiteral("%1:ZK:%2:##").arg(data).arg(s("折扣【%】")));
    // DM1 keeps the subtotals (inside "DM1MC"), ProductID has none
    EXPECT_EQ(w.cube()->fieldByName(QStringLiteral("DM1"))->summaryKind(), kv::CubeSummary::Subtotals);
    EXPECT_EQ(w.cube()->fieldByName(QStringLiteral("ProductID"))->summaryKind(), kv::CubeSummary::NoSubtotals);

    w.pickDealer("RS8A");
    w.month();
    w.run();
    ASSERT_TRUE(w.result()->isActive());
    // The direct query has no date bounds while the form is run for January 2024. The two agree
    // only as long as all RS8A orders that are not stopped lie in that month, so new demo orders
    // outside it would break these checks.
    const QString where = QStringLiteral(" FROM vw_RouteOrder WHERE DM1 = 'RS8A' AND Stop <> 1");
    // Compares the records fed into the cube, not the rows of its view.
    EXPECT_EQ(w.cube()->recordCount(), qsizetype(direct(*session, QStringLiteral("SELECT COUNT(*)") + where)));
    EXPECT_EQ(w.total(QStringLiteral("SL")), direct(*session, QStringLiteral("SELECT SUM(SL)") + where));
    EXPECT_EQ(w.total(QStringLiteral("JE")), direct(*session, QStringLiteral("SELECT SUM(JE)") + where));
    EXPECT_EQ(w.result()->fieldByName(u"QYMC1").asString(), s("全国"));

    // Moving one field out of the page area makes the layout differ from the default, so that its
    // return can be recognised.
    w.cube()->fieldByName(QStringLiteral("DJBH"))->setOrientation(kv::CubeOrientation::Row);
    session->dialogs().answer(kv::mrOk, s("格式保存成功"));
    chooseMenuItem(w.form, s("操作"), s("保存格式"));
    EXPECT_EQ(session->dialogs().lastText(), s("格式保存成功"));
    const QStringList saved = w.fields();
    w.form->close();

    // A new form has to get the moved field from the saved layout, as it shares no cube with the
    // closed one.
    Analysis again(*session, "TRouteOrderDataAnalyse");
    EXPECT_EQ(again.cube()->fieldByName(QStringLiteral("DJBH"))->orientation(), kv::CubeOrientation::Row);
    session->dialogs().answer(kv::mrOk, s("删除格式成功！"));
    chooseMenuItem(again.form, s("操作"), s("清除格式"));
    again.pickDealer("RS8A");
    again.month();
    again.run();
    // Compared after a run, so the default has to hold once the cube has been fed again.
    EXPECT_EQ(again.fields(), defaults);
    EXPECT_NE(saved, defaults);

    // a layout row naming no column of the result
    {
        auto* query = kvtest::FormSteps::dataSet(again.form, "ADOQ");
        ASSERT_NE(query, nullptr);
    }
    // The field is added to the cube alone, so the next feed looks for a result column that does
    // not exist.
    again.cube()->addField(QStringLiteral("NOSUCH"), QStringLiteral("NOSUCH"), kv::CubeOrientation::Row);
    session->dialogs().answer(kv::mrOk, s("数据加载出错!"));
    again.run();
    EXPECT_EQ(session->dialogs().lastText(), s("数据加载出错!"));
}

// The delivery analysis: the price choices by rights, the views with the price, the captions of PRICE
// and CASEJE and CASEJE = PRICE × SL; a blank price sends the view and "/" alone.
TEST(RouteAnalyse, TheDeliveryAnalysisPrices)
{
    const struct {
        const char* user;
        QStringList prices;
    } operators[] = {{"", {QStringLiteral("CostPrice"), QStringLiteral("OutPrice1"), QStringLiteral("OutPrice2")}},
                     {"Q001", {QStringLiteral("OutPrice1"), QStringLiteral("OutPrice2")}}};
    // Q001 is not offered CostPrice; the first operator is.
    for (const auto& o : operators) {
        auto session = startSession(s(o.user));
        Analysis w(*session, "TRouteDataAnalyse");
        auto* prices = kvtest::FormSteps::dataSet(w.form, "PriceList");
        QStringList names;
        for (prices->first(); !prices->eof(); prices->next())
            names << prices->fieldByName(u"PriceName").asString().trimmed();
        // Sorted because the order of the price list is not under test; the expected names are
        // written in sorted order.
        names.sort();
        EXPECT_EQ(names, o.prices) << o.user;
        // Q001 is checked for the price list only; the statements and sums below run once.
        if (qstrcmp(o.user, "") != 0)
            continue;

        w.pickDealer("RS8A");
        w.month();
        w.run();
        // No price has been chosen yet, so OutPrice1 after the "/" is the preset one.
        EXPECT_EQ(w.sent(), s("exec st_PeihuoDataAnalyse 'vw_routePeihuo/OutPrice1',' djrq>=''2024-01-01'' and "
                              "djrq<=''2024-01-31'' and Stop<>1  and  DM1 in (''RS8A'')',''"));
        EXPECT_EQ(w.cube()->fieldByName(QStringLiteral("PRICE"))->caption(), s("零售价"));
        EXPECT_EQ(w.cube()->fieldByName(QStringLiteral("CASEJE"))->caption(), s("零售价金额"));
        kv::DataSet* rows = w.result();
        ASSERT_FALSE(rows->isEmpty());
        // The product is compared within half a hundredth, which allows for amounts rounded to two
        // decimals.
        for (rows->first(); !rows->eof(); rows->next())
            EXPECT_NEAR(rows->fieldByName(u"CASEJE").asFloat(),
                        rows->fieldByName(u"PRICE").asFloat() * rows->fieldByName(u"SL").asFloat(), 0.005);
        // Read after the loop, so it relies on the last row staying current once eof is reached.
        EXPECT_EQ(rows->fieldByName(u"PRICE").asFloat(), 100); // RS8001's OutPrice1

        chooseItem(w.form, u"cxComboBox3", s("渠道配货单"));
        w.run();
        EXPECT_TRUE(w.sent().startsWith(s("exec st_PeihuoDataAnalyse 'vw_RoutePeihuoList/OutPrice1',")));
        auto* ways = w.form->findChild<QComboBox*>(QStringLiteral("cxLookupComboBox1"));
        // The second entry of the list stands for '02', and its piece goes between the state and
        // the dealer.
        ways->setCurrentIndex(1);
        w.run();
        EXPECT_TRUE(w.sent().contains(s("Stop<>1  and BusinessWayID=''02''  and  DM1 in"))) << w.sent().toStdString();
        // Index -1 blanks a list: the first drops the BusinessWayID piece, the second the price
        // after the "/".
        ways->setCurrentIndex(-1);
        w.form->findChild<QComboBox*>(QStringLiteral("cxLookupComboBox2"))->setCurrentIndex(-1);
        w.run();
        EXPECT_TRUE(w.sent().startsWith(s("exec st_PeihuoDataAnalyse 'vw_RoutePeihuoList/',")))
            << w.sent().toStdString();
        // With the price blank the caption is still the one shown for OutPrice1.
        EXPECT_EQ(w.cube()->fieldByName(QStringLiteral("PRICE"))->caption(), s("零售价"));
    }
}

// The export: the five header lines in rows 1 to 5, the pivot from row 6; the export right.
TEST(RouteAnalyse, TheExportAndItsRight)
{
    {
        auto session = startSession();
        Analysis w(*session, "TRouteNoticeDataAnalyse");
        w.pickDealer("RS8A");
        w.month();
        w.run();
        QList<kv::excel::Worksheet> sheets;
        // The hook receives the filled workbook, so the cells can be read directly. It is set for
        // the whole program and refers to the local list, so the previous hook has to be put back
        // before this block ends.
        const auto old = kv::excel::ExcelApplication::setHandOverHook(
            [&](kv::excel::ExcelApplication& app) { sheets << app.workbook(1).worksheet(1); });
        QTemporaryDir dir;
        session->dialogs().answerFile(dir.filePath(QStringLiteral("a.xls")));
        w.form->findChild<QAction*>(QStringLiteral("EXCEL1"))->trigger();
        kv::excel::ExcelApplication::setHandOverHook(old);
        // Ends the test when no sheet arrived, since the lines below index the list.
        ASSERT_EQ(sheets.size(), 1);
        EXPECT_EQ(sheets[0].text(1, 1), s("日期: 2024-01-01---2024-01-31"));
        EXPECT_TRUE(sheets[0].text(2, 1).startsWith(s("经销商：")));
        // "未终止" is the preset state that shows up as Stop<>1 in the sent condition.
        EXPECT_EQ(sheets[0].text(3, 1), s("审核：全部   终止：未终止   单据选择：全部"));
        EXPECT_EQ(sheets[0].text(4, 1), s("品牌：全部"));
        EXPECT_EQ(sheets[0].text(5, 1), s("商品：全部"));
        // Text in the first column of either row 6 or row 7 is enough.
        EXPECT_FALSE(sheets[0].text(6, 1).isEmpty() && sheets[0].text(7, 1).isEmpty());
    }
    // Two operators times three forms: the export action has to be visible in all three for the
    // first and hidden in all three for Q001.
    for (const char* user : {"", "Q001"}) {
        auto session = startSession(s(user));
        for (const char* form : {"TRouteOrderDataAnalyse", "TRouteNoticeDataAnalyse", "TRouteDataAnalyse"}) {
            Analysis w(*session, form);
            ASSERT_NE(w.form, nullptr) << form;
            EXPECT_EQ(w.form->findChild<QAction*>(QStringLiteral("EXCEL1"))->isVisible(), qstrcmp(user, "") == 0)
                << user << form;
            w.form->close();
        }
    }
}

// A second press of "统计" while its call runs sends nothing more.
TEST(RouteAnalyse, ASecondPressDoesNothing)
{
    auto session = startSession();
    Analysis w(*session, "TRouteDataAnalyse");
    w.pickDealer("RS8A");
    bool clickedAgain = false;
    // The result opens inside the first run, so a run started from here is a press while the call
    // is still going on. The flag lets this happen once; without it a second run that did open the
    // result would call itself again and again.
    w.result()->setAfterOpen([&](kv::DataSet&) {
        if (!clickedAgain) {
            clickedAgain = true;
            w.run();
        }
    });
    w.run();
    // The handler refers to local variables, so it is removed before they go out of scope.
    w.result()->setAfterOpen({});
    // Without this check a handler that never ran would also give a count of one.
    EXPECT_TRUE(clickedAgain);
    EXPECT_EQ(w.sentCount(), 1);
}

// Without an area tree (MAXNum NULL) the result gets no area columns.
TEST(RouteAnalyse, NoAreaTreeNoAreaColumns)
{
    auto session = startSession();
    {
        auto connection = session->server().connect();
        // Emptied before the form opens, so that the form finds no area levels.
        kvtest::query(*connection, QStringLiteral("DELETE FROM AreaType"));
    }
    Analysis w(*session, "TRouteOrderDataAnalyse");
    EXPECT_EQ(w.cube()->fieldByName(QStringLiteral("QYMC1")), nullptr);
    // 42 text and date columns and 6 figures, the default layout without its area levels.
    EXPECT_EQ(w.fields().size(), 48);
    w.pickDealer("RS8A");
    w.month();
    w.run();
    // The result set is checked as well as the cube, and the last check shows that records still
    // arrive without the area columns.
    EXPECT_FALSE(w.result()->findField(u"QYMC1").isValid());
    EXPECT_GT(w.cube()->recordCount(), 0);
}
