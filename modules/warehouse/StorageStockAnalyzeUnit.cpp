/*
 * Sets up the stock-on-hand analysis and keeps two result sets for it, one with the cost columns
 * and one without. stockParams() describes the window to the base class, and the constructor
 * builds both sets from one field table. On a run, openResult() picks the set from the state of
 * the cost box, points the cube at it and fills it with the server call that runStatement()
 * builds. finishRun() then closes both sets.
 */
#include "StorageStockAnalyzeUnit.h"

#include <QCheckBox>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/RightsItemUnit.h"
#include "kv/framework/StatCubeUnit.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"

using warehouse::AnalyzeField;

namespace {

// The one list both result sets are declared from, so a column added here reaches both unless the
// constructor filters it out by name. The flag true stands on the quantity, price, discount and
// amount columns; codes and names go without it.
const QVector<AnalyzeField>& stockFields()
{
    static const QVector<AnalyzeField> fields = {
        {"QDDM", "渠道代码"},          {"qdmc", "渠道名称"},         {"CKDM", "仓库代码"},
        {"ckmc", "仓库名称"},          {"splb", "大类代码"},         {"lbmc", "大类名称"},
        {"jjmc", "季节名称"},          {"nfmc", "商品年份"},         {"ppmc", "品牌"},
        {"ProductID", "商品代码"},     {"productname", "商品名称"},  {"SpProperty1", "颜色代码"},
        {"sx1mc", "颜色名称"},         {"SpProperty2", "尺码代码"},  {"sx2mc", "尺码名"},
        {"SL", "数量", true},          {"BZJ", "标准价", true},      {"DJ", "单价", true},
        {"ZK", "折扣", true},          {"JE", "金额", true},         {"BZJE", "标准金额", true},
        {"Costprice", "成本价", true}, {"CostJe", "成本金额", true}, {"JGMC", "未定义"},
        {"SX7MC", "样品分类"},         {"SX6MC", "产地名称"},        {"SX5MC", "设计名称"},
        {"ABCCode", "ABC代码"},        {"ABCName", "ABC名称"},
    };
    return fields;
}

warehouse::AnalyzeParams stockParams()
{
    warehouse::AnalyzeParams p;
    p.formName = QStringLiteral("StorageStockAnalyze");
    p.caption = QStringLiteral("仓库现存量数据分析");
    p.listName = QStringLiteral("仓库库存数据分析");
    p.exportTitle = QStringLiteral("仓库现存量数据分析");
    p.exportRight = QStringLiteral("206-003-002");
    p.condition.dates = {
        {QStringLiteral("cxDateEdit1"), QStringLiteral("日期"), QStringLiteral("日期不能为空，请输入！")}};
    p.condition.boxes = {warehouse::AnalyzeWarehouseBox(QStringLiteral(" and CKDM ")), warehouse::AnalyzeProductBox()};
    // Both price boxes carry the same right, 206-003-003, so the two are governed together.
    p.condition.prices = {
        SalesPriceBox(QStringLiteral("cxLookupComboBox1"), QStringLiteral("标准价"), QStringLiteral("206-003-003")),
        SalesPriceBox(QStringLiteral("cxLookupComboBox2"), QStringLiteral("单价"), QStringLiteral("206-003-003"))};
    p.condition.checks = {{QStringLiteral("cxCheckBox1"), QStringLiteral("成本价")}};
    p.choices = warehouse::AnalyzeIdleStates();
    p.options = {warehouse::AnalyzeDateBasis()};
    p.cubeOffDuringRun = true;
    p.reloadAfterClear = false;
    return p;
}

} // namespace

TStorageStockAnalyze::TStorageStockAnalyze() : TStorageAnalyzeBase(stockParams())
{
    CDS_Main = result();
    declareFields(CDS_Main, stockFields());
    addAreaLevels(CDS_Main);
    // The set for runs without cost: Costprice, CostJe, ABCCode and ABCName are left out of its
    // declaration and come back below as calculated fields, so both sets offer the same field
    // names to the layout.
    notCostPrice = new kv::DataSet(QStringLiteral("notCostPrice"), this);
    QVector<AnalyzeField> without;
    for (const AnalyzeField& f : stockFields()) {
        const QByteArray name(f.name);
        if (name != "Costprice" && name != "CostJe" && name != "ABCCode" && name != "ABCName")
            without.append(f);
    }
    declareFields(notCostPrice, without);
    // The layout is built from CDS_Main: the fields this set lacks feed the pivot empty.
    for (const kv::FieldDef& def : CDS_Main->fieldDefs())
        if (!notCostPrice->findField(def.name).isValid())
            notCostPrice->addCalcField(def.name, def.type, def.size);
    CostPrice = Condition->check(QStringLiteral("cxCheckBox1"));
}

TStorageStockAnalyze::~TStorageStockAnalyze() = default;

void TStorageStockAnalyze::doShow()
{
    // The box is hidden without right 206-003-004, and openResult() reads that hidden state, so
    // this line also decides whether cost can be asked for.
    kv::guard([this] { CostPrice->setVisible(HasRightsItem(QStringLiteral("206-003-004"))); });
    TStorageAnalyzeBase::doShow();
}

QStringList TStorageStockAnalyze::headerLines() const
{
    return standardHeader(shownDate(QStringLiteral("cxDateEdit1")));
}

QString TStorageStockAnalyze::runStatement() const
{
    // The price of the second box goes before that of the first, so the argument order is not the
    // order of the boxes. The closing 1 marks this analysis; the usable-quantity analysis calls
    // the same procedure with 2.
    return callText(QStringLiteral("St_StorageDataAnalyse"),
                    {shownDate(QStringLiteral("cxDateEdit1")),
                     pickedCondition(QStringLiteral("cxButtonEdit2"), QStringLiteral("cxButtonEdit4")),
                     Condition->priceName(QStringLiteral("cxLookupComboBox2")),
                     Condition->priceName(QStringLiteral("cxLookupComboBox1")), viewName(), QStringLiteral("1")});
}

void TStorageStockAnalyze::openResult()
{
    // A tick alone is not enough: a hidden box may still be checked, so both conditions are
    // tested.
    const bool cost = !CostPrice->isHidden() && CostPrice->isChecked();
    // The set is chosen before result() is read below, so that the query opens into the set the
    // cube shows. Both are closed first, which also drops rows with cost left from an earlier run.
    Cube->setResult(cost ? CDS_Main : notCostPrice);
    CDS_Main->close();
    notCostPrice->close();
    OpenServerQuery(runStatement(), QString(), *result());
}

void TStorageStockAnalyze::finishRun()
{
    CDS_Main->close();
    notCostPrice->close();
}

KV_REGISTER_CLASS(TStorageStockAnalyze)
