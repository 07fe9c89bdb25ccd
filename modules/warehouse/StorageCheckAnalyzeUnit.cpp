/*
 * Builds the pivot window over the stock check lines of a period. A Lines record holds the texts,
 * the view and the flag that may differ between windows: paramsOf turns it into the condition
 * panel for the base constructor, and m_lines keeps it for the run. On a run the base takes the
 * export lines from headerLines and the call from runStatement, and the rows arrive in result(),
 * whose fields the constructor has declared. A derived pivot hands its own Lines to the protected
 * constructor.
 */
#include "StorageCheckAnalyzeUnit.h"

#include <QLineEdit>

#include "kv/data/DataSet.h"
#include "kv/rtlcore/ClassRegistry.h"

namespace {

using warehouse::AnalyzeField;
using warehouse::AnalyzeParams;

// These names tie the controls described in paramsOf to the reads in headerLines and runStatement,
// so both sides must go through the same constant.
const QString kChecked = QStringLiteral("cxComboBox1");
const QString kCheckStop = QStringLiteral("cxComboBox2");
const QString kCheckFrom = QStringLiteral("cxDateEdit1");
const QString kCheckTo = QStringLiteral("cxDateEdit2");
const QString kWarehouse = QStringLiteral("cxButtonEdit4");
const QString kCheckProduct = QStringLiteral("cxButtonEdit2");
const QString kCheckPrice = QStringLiteral("cxLookupComboBox1");

// Runs while the argument of the base constructor is built, before m_lines exists, so it can read
// only the record passed in.
AnalyzeParams paramsOf(const TStorageCheckAnalyze::Lines& lines)
{
    AnalyzeParams p;
    p.formName = lines.formName;
    p.caption = lines.caption;
    p.listName = lines.listName;
    p.exportTitle = lines.caption;
    p.exportRight = lines.exportRight;
    p.menuOrder = warehouse::AnalyzeMenuOrder::ShowSaveClear;
    p.condition.dates = {{kCheckFrom, lines.dateCaption, QString(), true},
                         {kCheckTo, QStringLiteral("至"), QString(), false}};
    p.condition.boxes = {
        warehouse::AnalyzeWarehouseBox(QStringLiteral(" and DM2 "), kWarehouse, lines.warehouse, lines.required),
        warehouse::AnalyzeProductBox()};
    // The two price conditions differ only in CostPrice, which the second leaves out.
    p.condition.prices = {{kCheckPrice, QStringLiteral("价格选择"), lines.priceRight,
                           QStringLiteral(" and PriceName in('CostPrice','OutPrice1','OutPrice2')"),
                           QStringLiteral(" and PriceName in('OutPrice1','OutPrice2')")}};
    // The item texts are also keys: runStatement matches them against its pieces, so renaming an
    // item here alone would silently drop its filter. The window opens on 全部 and 未终止, which
    // filters on Stop but not on checked.
    p.choices = {{kChecked,
                  QStringLiteral("审核"),
                  {QStringLiteral("全部"), QStringLiteral("已审核"), QStringLiteral("未审核")},
                  QStringLiteral("全部")},
                 {kCheckStop,
                  QStringLiteral("终止"),
                  {QStringLiteral("全部"), QStringLiteral("未终止"), QStringLiteral("已终止")},
                  QStringLiteral("未终止")}};
    p.fromDate = kCheckFrom;
    p.toDate = kCheckTo;
    return p;
}

// The values are positional and the first ten members are all strings, so two swapped texts would
// still compile; keep the order of Lines.
TStorageCheckAnalyze::Lines checkLines()
{
    return {QStringLiteral("StorageCheckAnalyze"),
            QStringLiteral("仓库盘点数据分析"),
            QStringLiteral("StorageCheckAnalyze"),
            QStringLiteral(" vw_StorageInvList "),
            QStringLiteral("仓       库"),
            QStringLiteral("仓库不能为空，请选择！"),
            QStringLiteral("盘点日期"),
            QStringLiteral("仓库："),
            QStringLiteral("014-701-001"),
            QStringLiteral("014-701-002"),
            true};
}

// The result fields of both pivots; the check's people only on the check.
QVector<AnalyzeField> resultFields(bool people)
{
    QVector<AnalyzeField> fields = {{"DJBH", "单据编号"},
                                    {"QDDM", "渠道代码"},
                                    {"qdmc", "渠道名称"},
                                    {"DM2", "仓库代码"},
                                    {"dm2mc", "仓库名称"},
                                    {"dlmc", "大类名称"},
                                    {"dldm", "大类代码"},
                                    {"ProductID", "商品代码"},
                                    {"spmc", "商品名称"},
                                    {"SpProperty1", "颜色代码"},
                                    {"gg1mc", people ? "颜色名" : "颜色代码"},
                                    {"SpProperty2", "尺码代码"},
                                    {"gg2mc", "尺码名"},
                                    {"SL", "数量", true},
                                    {"BZJ", "标准价", true},
                                    {"DJ", "单价", true},
                                    {"ZK", "折扣", true},
                                    {"JE", "金额", true},
                                    {"BZJE", "标准金额", true}};
    // The list has 36 fields without the people and 40 with them, before the area levels are
    // added.
    if (people)
        fields += {{"Checker", "审核人"}, {"CheckTime", "审核时间"}, {"ZDR", "制单人"}, {"ZDRQ", "制单日期"}};
    fields += {{"DJRQ", "单据日期"},
               {"ppmc", "品牌"},
               {"nfmc", "年份名称"},
               {"jjmc", "季节名称"},
               {"PRICEXZ", "价格选择", true},
               {"CASEJE", "价格选择金额", true},
               {"SX8DM", "未定义代码"},
               {"JGMC", "未定义"},
               {"SX7DM", "样品分类代码"},
               {"SX7MC", "样品分类"},
               {"SX6DM", "产地代码"},
               {"SX6MC", "产地名称"},
               {"SX5MC", "设计名称"},
               {"SX5DM", "设计代码"},
               {"Year", "年份"},
               {"Month", "月份"},
               {"Week", "周"}};
    return fields;
}

} // namespace

TStorageCheckAnalyze::TStorageCheckAnalyze() : TStorageCheckAnalyze(checkLines()) {}

TStorageCheckAnalyze::TStorageCheckAnalyze(const Lines& lines)
    : warehouse::TStorageAnalyzeBase(paramsOf(lines)), m_lines(lines)
{
    // Fields can only be declared on an unopened set, so this belongs in the constructor, ahead of
    // the first run.
    declareFields(result(), resultFields(lines.people));
    addAreaLevels(result());
}

TStorageCheckAnalyze::~TStorageCheckAnalyze() = default;

QStringList TStorageCheckAnalyze::headerLines() const
{
    // Not standardHeader, because the audit and stop states need a line of their own between the
    // warehouse and the brand.
    return {m_lines.dateCaption + QStringLiteral(": ") + Condition->dateText(kCheckFrom) + QStringLiteral("---")
                + Condition->dateText(kCheckTo),
            m_lines.warehouseLine + Condition->text(kWarehouse),
            QStringLiteral("审核：") + choiceText(kChecked) + QStringLiteral("   终止：") + choiceText(kCheckStop),
            QStringLiteral("品牌：") + Brand->text().trimmed(),
            QStringLiteral("商品：") + Condition->text(kCheckProduct)};
}

QString TStorageCheckAnalyze::runStatement() const
{
    // Whichever piece comes first loses its leading " and", so every piece must begin with exactly
    // those four characters. With 已审核 and a from date of 2024-01-01 the text starts " checked=1
    // and djrq>='2024-01-01'"; 全部 and blank dates add nothing.
    const QString where = withoutLeadingAnd(
        choicePiece(kChecked, {{QStringLiteral("已审核"), QStringLiteral(" and checked=1 ")},
                               {QStringLiteral("未审核"), QStringLiteral(" and checked<>1 ")}})
        + datePiece(kCheckFrom, QStringLiteral(" and djrq>='")) + datePiece(kCheckTo, QStringLiteral(" and djrq<='"))
        + choicePiece(kCheckStop, {{QStringLiteral("未终止"), QStringLiteral(" and Stop<>1 ")},
                                   {QStringLiteral("已终止"), QStringLiteral(" and Stop=1 ")}})
        + pickedCondition(kCheckProduct, kWarehouse));
    // The view and the price name share the first argument, separated by a slash. callText doubles
    // the quotes inside the condition, so the dates must not be escaped beforehand; the third
    // argument is passed as ''.
    return callText(QStringLiteral("st_StorageCheckAnalyze"),
                    {m_lines.view + QLatin1Char('/') + Condition->priceName(kCheckPrice), where, QString()});
}

void TStorageCheckAnalyze::doClose(kv::CloseAction& action)
{
    // The rows are dropped before the base gets to decide on the close action.
    result()->close();
    warehouse::TStorageAnalyzeBase::doClose(action);
}

KV_REGISTER_CLASS(TStorageCheckAnalyze)
