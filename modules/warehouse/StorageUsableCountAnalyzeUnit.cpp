/*
 * Sets up the analysis of on-hand, uncertain, in-transit and usable quantities with their amounts
 * at one date. usableParams() describes the window to the base class and the constructor declares
 * the fields on the base's own result set. As there is a single set, the run needs no override
 * beyond the statement and the header lines.
 */
#include "StorageUsableCountAnalyzeUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

using warehouse::AnalyzeField;

namespace {

warehouse::AnalyzeParams usableParams()
{
    warehouse::AnalyzeParams p;
    p.formName = QStringLiteral("StorageUsableCountAnalyze");
    p.caption = QStringLiteral("仓库库存可用数数据分析");
    p.listName = QStringLiteral("仓库库存可用数数据分析");
    p.exportTitle = QStringLiteral("仓库库存可用数数据分析");
    p.exportRight = QStringLiteral("206-004-001");
    p.condition.dates = {
        {QStringLiteral("cxDateEdit1"), QStringLiteral("日期"), QStringLiteral("日期不能为空，请选择！")}};
    p.condition.boxes = {warehouse::AnalyzeWarehouseBox(QStringLiteral(" and CKDM ")), warehouse::AnalyzeProductBox()};
    // One price box, the reference price, under its own right; its choice is the third argument of
    // the statement.
    p.condition.prices = {
        SalesPriceBox(QStringLiteral("cxLookupComboBox1"), QStringLiteral("参考价"), QStringLiteral("206-004-002"))};
    return p;
}

} // namespace

TStorageUsableCountAnalyze::TStorageUsableCountAnalyze() : TStorageAnalyzeBase(usableParams())
{
    // Quantities and amounts come in pairs, such as xcl_SL with xcl_je, and carry the flag true
    // like the reference price. The names are matched to the columns of the server's answer, so
    // they have to follow it.
    static const QVector<AnalyzeField> fields = {
        {"QDDM", "渠道代码"},          {"qdmc", "渠道名称"},           {"CKDM", "仓库代码"},
        {"ckmc", "仓库名称"},          {"splb", "大类代码"},           {"lbmc", "大类名称"},
        {"ProductID", "商品代码"},     {"productname", "商品名称"},    {"SpProperty1", "颜色代码"},
        {"sx1mc", "颜色名称"},         {"SpProperty2", "尺码代码"},    {"sx2mc", "尺码名"},
        {"str_bzj", "参考价", true},   {"xcl_SL", "现存量", true},     {"xcl_je", "现存金额", true},
        {"bqd_SL", "不确定数", true},  {"bqd_je", "不确定金额", true}, {"zt_SL", "在途数", true},
        {"zt_JE", "在途金额", true},   {"s_kys", "现实可用数", true},  {"skys_JE", "现实金额", true},
        {"x_kyS", "虚拟可用数", true}, {"xkys_JE", "虚拟金额", true},  {"ppmc", "品牌"},
        {"nfmc", "商品年份"},          {"jjmc", "季节名称"},           {"SX5MC", "设计名称"},
        {"SX6MC", "产地名称"},         {"SX7MC", "样品分类"},          {"JGMC", "未定义"},
        {"ABCCode", "ABC代码"},        {"ABCName", "ABC名称"},
    };
    declareFields(result(), fields);
    addAreaLevels(result());
}

TStorageUsableCountAnalyze::~TStorageUsableCountAnalyze() = default;

QStringList TStorageUsableCountAnalyze::headerLines() const
{
    return standardHeader(shownDate(QStringLiteral("cxDateEdit1")));
}

QString TStorageUsableCountAnalyze::runStatement() const
{
    // The same procedure as the stock-on-hand analysis, told apart by the closing 2. With one
    // price box, a fixed 0 stands where the other analysis passes its second price, and an empty
    // text where it passes the view name.
    return callText(QStringLiteral("St_StorageDataAnalyse"),
                    {shownDate(QStringLiteral("cxDateEdit1")),
                     pickedCondition(QStringLiteral("cxButtonEdit2"), QStringLiteral("cxButtonEdit4")),
                     Condition->priceName(QStringLiteral("cxLookupComboBox1")), QStringLiteral("0"), QString(),
                     QStringLiteral("2")});
}

KV_REGISTER_CLASS(TStorageUsableCountAnalyze)
