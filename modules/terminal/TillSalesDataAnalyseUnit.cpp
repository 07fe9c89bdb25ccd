/*
 * Analyses purchases against sales by product category in a pivot, in a head office mode and a
 * shop mode. The option group selects the mode, which decides the visible controls, the layout
 * name, the result set and the last argument of the procedure. A run opens the rows for its mode,
 * rebuilds the fields if the mode changed or there are none, and attaches the result set to the
 * cube. m_layoutName and m_lastHeadOffice carry the mode of the run over to the menu actions and
 * the next run.
 */
#include "TillSalesDataAnalyseUnit.h"

#include <QAbstractButton>
#include <QAction>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLabel>

#include "kv/data/DataSet.h"
#include "kv/framework/CubeUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/ListViewUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/StatCubeUnit.h"
#include "kv/olap/Cube.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/widgets/ButtonEdit.h"

#include "TerminalNames_p.h"
#include "TerminalPivot.h"

namespace till {

namespace {

const char* const kTillFrom = "cxDateEdit1";
const char* const kTillTo = "cxDateEdit2";
const char* const kTillProduct = "cxButtonEdit2";
const char* const kTillShop = "cxButtonEdit4";
const char* const kMode = "rb";
// Each mode keeps its layout under a name of its own, so saving one does not overwrite the other.
const char* const kHeadLayout = "商品大类销售数量分析_总部版";
const char* const kShopLayout = "商品大类销售数量分析_店铺版";

StatWindowValues tillWindowValues()
{
    StatWindowValues values;
    values.formName = QStringLiteral("TillSalesDataAnalyse");
    values.caption = QStringLiteral("商品大类销售数量分析");
    values.exportRight = QStringLiteral("205-011-001");
    values.failureText = true;
    values.waitText = QStringLiteral("ddd");
    StatConditionValues& c = values.condition;
    c.dates = {{name(kTillFrom), QStringLiteral("日期"), QString(), true, true},
               {name(kTillTo), QStringLiteral("至"), QString(), false, true}};
    // Both boxes take typing: no key filter.
    c.boxes = {{name(kTillProduct), QStringLiteral("商品"), StatPicker::Product, QStringLiteral("商品多选"),
                QStringLiteral(" and  ProductID "), true, QString(), QString(), false, QString()},
               {name(kTillShop), QString(), StatPicker::Customer, QStringLiteral("经销商多选"),
                QStringLiteral(" and DM1 "), true, QString(), QStringLiteral(" and SXDM IN ('3','7','8')"), false,
                QString()}};
    // The order fixes the option numbers: 0 is 总公司, which headOffice tests for, and 1 is 自营店.
    c.options = {{name(kMode), {QStringLiteral("总公司"), QStringLiteral("自营店")}}};
    return values;
}

using kv::CubeOrientation;
// The shop field DM1MC must stay first: a head office run skips it with mid(1) and adds the
// remaining fourteen. Ratios are percentages, so POSSl 30 and stockSL 40 give 75. The comparisons
// show the change, so sales of 120 after 100 give 20 and 80 after 100 give -20.
const QVector<PivotField>& fixedFields()
{
    static const QVector<PivotField> fields = {
        {"DM1MC", "DM1MC", CubeOrientation::Page, "商店"},
        {"LBMC", "LBMC", CubeOrientation::Page, "大类名称"},
        {"stockSL", "stockSL", CubeOrientation::Data, "期间进货", "#####"},
        {"POSSl", "POSSl", CubeOrientation::Data, "期间销量", "#####"},
        {"(POSSl/stockSL)*100", "SPRatio", CubeOrientation::Data, "产销率【%】", "#####.##", true},
        {"thisMtJhSL", "thisMtJhSL", CubeOrientation::Data, "本月进货", "#####"},
        {"ThisMtSL", "ThisMtSL", CubeOrientation::Data, "本月销量", "#####"},
        {"(thisMtSL/thisMtJhSL)*100", "thisMtSPRatio", CubeOrientation::Data, "本月产销率【%】", "#####.##", true},
        {"LastMtJhSL", "LastMtJhSL", CubeOrientation::Data, "上月进货量", "#####"},
        {"LastMtSL", "LastMtSL", CubeOrientation::Data, "上月销量", "#####"},
        {"(LastMtSL/LastMtJhSL)*100", "LastMtSPRatio", CubeOrientation::Data, "上月产销率【%】", "#####.##", true},
        {"((ThisMtSL/LastMtSL)-1)*100", "MonthCompare", CubeOrientation::Data, "月销售涨跌%【本月、上月】", "#####.##",
         true},
        {"ThisWKSL", "ThisWKSL", CubeOrientation::Data, "本周销量", "#####"},
        {"LastWKSL", "LastWKSL", CubeOrientation::Data, "上周销量", "#####"},
        {"((ThisWKSL/LastWKSL)-1)*100", "WeekCompare", CubeOrientation::Data, "周销售涨跌比【%】", "#####.##", true}};
    return fields;
}

} // namespace

TTillSalesDataAnalyse::TTillSalesDataAnalyse() : TStatWindow(tillWindowValues())
{
    lbl1 = new QLabel(QStringLiteral("注：总公司方式下的销售含自销、代销和批销。"), this);
    lbl1->setObjectName(QStringLiteral("lbl1"));
    options->addWidget(lbl1);
    Cube = new TStatCube(QString(), this);
    Cube->setMissingColumnsEmpty(true);
    // Head office runs use the cube's own result set and shop runs use Ado_Shop; setResult
    // switches between them at the end of a run.
    StockListAll = Cube->result();
    StockListAll->setObjectName(QStringLiteral("StockListAll"));
    Ado_Shop = new kv::DataSet(QStringLiteral("Ado_Shop"), this);
    body->addWidget(Cube, 1);
    // idClicked reports clicks by the user and not a button checked from code, which is why doShow
    // calls showMode itself.
    kv::connect(Condition->optionGroup(name(kMode)), &QButtonGroup::idClicked, this, [this] { showMode(); });

    kv::connect(EXCEL1, &QAction::triggered, this,
                [this] { Cube->exportExcel(QStringLiteral("商品大类销售数量分析况"), m_lines, 7); });
    // Does nothing until a run has set the layout name, since before that it is open which mode's
    // layout is meant.
    N2 = addMenuItem("N2", "显示格式", [this] {
        if (!m_layoutName.trimmed().isEmpty())
            Cube->setupFields(QStringLiteral("0"), true);
    });
    // Saves under the name set by the last run, not by the option now checked, because the pivot
    // still shows that run's fields after the option is switched.
    N1 = addMenuItem("N1", "格式保存", [this] {
        if (!m_layoutName.trimmed().isEmpty())
            SaveCubeLayout(Cube->cube(), Cube->layoutQuery(), m_layoutName);
    });
    // Removes the stored layouts of both modes, whichever one is selected.
    N5 = addMenuItem("N5", "清除格式", [this] {
        DeleteListLayout(Cube->layoutQuery(), QString::fromUtf8(kHeadLayout));
        DeleteListLayout(Cube->layoutQuery(), QString::fromUtf8(kShopLayout));
    });
}

TTillSalesDataAnalyse::~TTillSalesDataAnalyse() = default;

bool TTillSalesDataAnalyse::headOffice() const { return Condition->option(name(kMode)) == 0; }

void TTillSalesDataAnalyse::showMode()
{
    Condition->box(name(kTillShop))->setVisible(!headOffice());
    lbl1->setVisible(headOffice());
}

// Each showing starts in head office mode. Clearing the layout name disables the display and save
// actions until the next run, and with m_lastHeadOffice false a first run in head office mode
// differs from it and rebuilds the fields.
void TTillSalesDataAnalyse::doShow()
{
    TStatWindow::doShow();
    Condition->optionGroup(name(kMode))->button(0)->setChecked(true);
    showMode();
    m_lastHeadOffice = false;
    m_layoutName.clear();
}

// The mode travels as '1' for head office and '2' for shops, not as the option numbers 0 and 1.
// The days go as plain yyyy-mm-dd arguments, not as part of a condition.
QString TTillSalesDataAnalyse::runStatement() const
{
    return QStringLiteral("exec st_TillSalesDataAnalyse ") + quotedSql(PivotDay(Condition->date(name(kTillFrom))))
           + QLatin1Char(',') + quotedSql(PivotDay(Condition->date(name(kTillTo)))) + QLatin1Char(',')
           + quotedSql(Condition->condition(name(kTillProduct))) + QLatin1Char(',')
           + quotedSql(Condition->condition(name(kTillShop))) + QStringLiteral(",'',")
           + quotedSql(headOffice() ? QStringLiteral("1") : QStringLiteral("2"));
}

void TTillSalesDataAnalyse::RzBitBtn1Click()
{
    QCoreApplication::processEvents();
    // Both days are needed because the statement passes them as arguments of their own; the run
    // ends here before anything on screen has changed.
    if (PivotDay(Condition->date(name(kTillFrom))).isEmpty() || PivotDay(Condition->date(name(kTillTo))).isEmpty()) {
        kv::showMessage(QStringLiteral("日期不能为空，请选择！！！"));
        return;
    }
    Condition->orderDates(name(kTillFrom), name(kTillTo));
    runWaiting([this] {
        // The three blank entries keep the product text on the sixth line of the header.
        m_lines = {QStringLiteral("日期: ") + Condition->date(name(kTillFrom))->text() + QStringLiteral("---")
                       + Condition->date(name(kTillTo))->text(),
                   QStringLiteral("商店：") + Condition->box(name(kTillShop))->text(),
                   QString(),
                   QString(),
                   QString(),
                   QStringLiteral("商品：") + Condition->box(name(kTillProduct))->text()};
        const bool head = headOffice();
        kv::Cube* cube = Cube->cube();
        cube->setAutoDataRefresh(false);
        m_layoutName = QString::fromUtf8(head ? kHeadLayout : kShopLayout);
        kv::DataSet* result = head ? StockListAll : Ado_Shop;
        result->close();
        OpenPivotRows(*result, runStatement());
        // Fields are left alone while the mode stays the same, so changes the user made to the
        // pivot survive another run.
        const bool rebuild = cube->fields().count() == 0 || head != m_lastHeadOffice;
        // Set after the rows are open: OpenPivotRows passes a failure on to its caller, so a
        // failed run leaves the mode of the previous one here for the next comparison.
        m_lastHeadOffice = head;
        if (rebuild) {
            cube->clearFields();
            // The layout saved for this mode wins; the fixed fields are the fallback when none
            // could be loaded. The cube was emptied just before, so the fields of the other mode
            // do not mix in.
            if (!LoadCubeLayout(cube, StockListAll, Cube->layoutQuery(), m_layoutName, QStringLiteral("1")))
                AddPivotFields(cube, head ? fixedFields().mid(1) : fixedFields());
        }
        Cube->setResult(result);
        Cube->refresh();
    });
}

KV_REGISTER_CLASS(TTillSalesDataAnalyse)

} // namespace till
