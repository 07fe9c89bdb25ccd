/*
 * Sets up and runs the stock movement analysis on the shared analysis form. The constructor passes
 * the query panel's description to the base and declares the result's fields. A run takes a new
 * key, has a server procedure fill a work table named after that key in three passes, and reads it
 * with a fourth call into the result that feeds the cube. The base's hooks supply the
 * confirmation, the header lines and the closing of the result. Without a stored cube layout a
 * fixed one is built in code.
 */
#include "SellDataAnalyseUnit.h"

#include <QCheckBox>

#include "kv/data/DataSet.h"
#include "kv/framework/CubeUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/StatCubeUnit.h"
#include "kv/olap/Cube.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/Exceptions.h"

using warehouse::AnalyzeField;

namespace {

// These names tie the controls described in sellParams to the code that later reads them by name;
// both sides must use the same text.
const QString kFrom = QStringLiteral("cxDateEdit1");
const QString kTo = QStringLiteral("cxDateEdit2");
const QString kTransit = QStringLiteral("cxCheckBox1");
const QString kByOther = QStringLiteral("cxCheckBox2");

warehouse::AnalyzeParams sellParams()
{
    warehouse::AnalyzeParams p;
    p.formName = QStringLiteral("SellDataAnalyse");
    p.caption = QStringLiteral("仓库进销存数据分析");
    p.listName = QStringLiteral("仓库进销存数据分析");
    p.exportTitle = QStringLiteral("仓库进销存数据分析");
    p.exportRight = QStringLiteral("014-101-001");
    p.condition.dates = {{kFrom, QStringLiteral("日期"), QStringLiteral("起始日期不能为空，请选择！"), true},
                         {kTo, QStringLiteral("---"), QStringLiteral("结束日期不能为空，请选择！"), false}};
    p.condition.boxes = {warehouse::AnalyzeWarehouseBox(QStringLiteral(" and CKDM ")), warehouse::AnalyzeProductBox()};
    // The third box carries two price lists that differ in CostPrice, next to a right code of its
    // own.
    p.condition.prices = {
        SalesPriceBox(QStringLiteral("cxLookupComboBox1"), QStringLiteral("标准价"), QStringLiteral("014-101-002")),
        SalesPriceBox(QStringLiteral("cxLookupComboBox2"), QStringLiteral("单价"), QStringLiteral("014-101-002")),
        {QStringLiteral("cxLookupComboBox3"), QStringLiteral("价格选择"), QStringLiteral("014-101-003"),
         QStringLiteral(" and PriceName in ('CostPrice','OutPrice1','OutPrice2')"),
         QStringLiteral(" and PriceName in ('OutPrice1','OutPrice2')")}};
    p.condition.checks = {{kTransit, QStringLiteral("统计在途量")}, {kByOther, QStringLiteral("按关联仓库分组")}};
    p.choices = warehouse::AnalyzeIdleStates();
    // kFrom and kTo are named again here so that the base knows which two of the controls bound
    // the period.
    p.options = {warehouse::AnalyzeDateBasis()};
    p.fromDate = kFrom;
    p.toDate = kTo;
    return p;
}

} // namespace

TSellDataAnalyse::TSellDataAnalyse() : TStorageAnalyzeBase(sellParams())
{
    // CASEJE and the three product names are read by the fixed default layout.
    static const QVector<AnalyzeField> fields = {
        {"LXMC", "类型名称"},
        {"QDDM", "渠道代码"},
        {"qdmc", "渠道名称"},
        {"CKDM", "仓库代码"},
        {"ckmc", "仓库名称"},
        {"SPLB", "类别代码"},
        {"lbmc", "类别名称"},
        {"ProductID", "商品代码"},
        {"spmc", "商品名称"},
        {"SpProperty1", "颜色代码"},
        {"gg1mc", "颜色"},
        {"SpProperty2", "尺码代码"},
        {"gg2mc", "尺码"},
        {"SL", "数量", true},
        {"zt_sl", "在途数", true},
        {"BZJ", "标准价", true},
        {"BZJE", "标准金额", true},
        {"DJ", "单价", true},
        {"JE", "金额", true},
        {"ZK", "折扣", true},
        {"jzlx", "结账类型"},
        {"ckdm1", "关联仓库代码"},
        {"ckmc1", "关联仓库名称"},
        {"ABCCode", "ABC代码"},
        {"ABCName", "ABC名称"},
        {"ppmc", "品牌"},
        {"nfmc", "商品年份"},
        {"jjmc", "季节名称"},
        {"CASEJE", "价格选择金额", true},
    };
    // A trailing true in the list marks the figures, such as SL and JE; the other fields are codes
    // and names to group by.
    declareFields(result(), fields);
    addAreaLevels(result());
    Condition->check(kByOther)->setToolTip(QStringLiteral("会导致统计速度变慢"));
}

TSellDataAnalyse::~TSellDataAnalyse() = default;

QStringList TSellDataAnalyse::headerLines() const
{
    return standardHeader(shownDate(kFrom) + QStringLiteral("---") + shownDate(kTo));
}

bool TSellDataAnalyse::confirmRun()
{
    // Without the grouping tick the first half is already true and no question appears. With it,
    // only an explicit Yes lets the run start.
    return !Condition->isChecked(kByOther)
           || kv::messageBox(QStringLiteral("按关联仓库分组会导致统计速度变慢，确定统计？"), QStringLiteral("提示"),
                             kv::MessageButtons::YesNo, kv::MessageKind::Warning)
                  == kv::mrYes;
}

QString TSellDataAnalyse::statement(const QString& key, const QString& kind, const QString& view) const
{
    // The condition travels inside a quoted argument of the EXEC, so its own quotes must be
    // doubled: a part like CKDM='01' is sent as CKDM=''01''. Without this the literal would end at
    // the first inner quote.
    const QString condition =
        doubledQuotes(pickedCondition(QStringLiteral("cxButtonEdit2"), QStringLiteral("cxButtonEdit4")));
    // The arguments are positional: transit flag, grouping flag, from, to, condition, the two
    // price names, run key, kind and view. Kinds 1 to 3 fill the work table and kind 4 reads it,
    // so the fill and read calls must come from the same selection and key.
    return QStringLiteral("EXEC ST_GetStorageJXCAnalyseNew ") + (Condition->isChecked(kTransit) ? "1," : "0,")
           + (Condition->isChecked(kByOther) ? "1," : "0,") + QLatin1Char('\'') + shownDate(kFrom)
           + QStringLiteral("','") + shownDate(kTo) + QStringLiteral("','") + condition + QStringLiteral("','")
           + Condition->priceName(QStringLiteral("cxLookupComboBox1")) + QStringLiteral("','")
           + Condition->priceName(QStringLiteral("cxLookupComboBox2")) + QStringLiteral("','") + key
           + QStringLiteral("','") + kind + QStringLiteral("' ,'") + view + QLatin1Char('\'');
}

QString TSellDataAnalyse::fillStatements(const QString& key) const
{
    // The three passes are joined into one text, in the order 1, 2, 3, and sent to the server in a
    // single call.
    return statement(key, QStringLiteral("1"), viewName()) + statement(key, QStringLiteral("2"), viewName())
           + statement(key, QStringLiteral("3"), viewName());
}

QString TSellDataAnalyse::readStatement(const QString& key) const
{
    // The reading call extends the view with a slash and the caption chosen in the third price
    // box, so a view V with the caption "标准价" is sent as "V/标准价".
    return statement(key, QStringLiteral("4"),
                     viewName() + QLatin1Char('/') + Condition->priceCaption(QStringLiteral("cxLookupComboBox3")));
}

QString TSellDataAnalyse::dropText(const QString& key)
{
    // For the key K7 the table is StorageJXCListK7. The object_id test makes the drop harmless
    // when no such table exists.
    return QStringLiteral("IF object_id('StorageJXCList") + key
           + QStringLiteral("') is not null drop TABLE StorageJXCList") + key;
}

void TSellDataAnalyse::openResult()
{
    // The key is stored before anything is sent, so the fill, the read and the drop all name the
    // same table. It also stays in LastKey when the fill fails.
    LastKey = CubeRunKey();
    if (!CallUpDateTableSTR(fillStatements(LastKey), QStringLiteral("0")))
        throw kv::Exception(QStringLiteral("ST_GetStorageJXCAnalyseNew"));
    // The drop goes along with the read: once the rows are in the result, the work table has no
    // further use. A failed fill throws above and does not get this far.
    OpenServerQuery(readStatement(LastKey), dropText(LastKey), *result());
}

void TSellDataAnalyse::finishRun() { result()->close(); }

void TSellDataAnalyse::RzBitBtn2Click()
{
    // The result is closed before the base handles the click, so the base finds it already empty.
    result()->close();
    TStorageAnalyzeBase::RzBitBtn2Click();
}

void TSellDataAnalyse::clearFormatClick()
{
    // The current layout is cleared first, then the stored one is tried. The fixed layout is built
    // only when LoadCubeLayout returns false.
    Cube->clearLayout(false);
    if (!LoadCubeLayout(Cube->cube(), result(), layoutQuery(), params().listName, QStringLiteral("1")))
        fixedDefaultLayout();
}

void TSellDataAnalyse::fixedDefaultLayout()
{
    kv::Cube* cube = Cube->cube();
    // Old fields go first, since the loops below add the complete set again, and automatic refresh
    // is off while the fields are being added.
    cube->clearFields();
    cube->setAutoDataRefresh(false);
    cube->setConnectType(kv::Cube::UnboundConnect);
    struct Page {
        const char* name;
        const char* caption;
        bool shown;
    };
    static const Page pages[] = {
        {"lxmc", "类型名称", false},        {"jzlx", "结账类型", false},      {"qddm", "渠道代码", false},
        {"qdmc", "渠道名称", true},         {"ckdm", "仓库代码", false},      {"ckmc", "仓库名称", true},
        {"ckdm1", "关联仓库代码", false},   {"ckmc1", "关联仓库名称", true},  {"splb", "类别代码", false},
        {"lbmc", "类别名称", true},         {"productid", "商品代码", false}, {"spmc", "商品名称", false},
        {"spproperty1", "颜色代码", false}, {"gg1mc", "颜色名称", false},     {"spproperty2", "尺码", false},
        {"gg2mc", "尺码名", false},         {"ppmc", "品牌", false},          {"nfmc", "商品年份", false},
        {"jjmc", "季节名称", false},
    };
    for (const Page& p : pages) {
        kv::CubeField* f = cube->addField(QLatin1String(p.name), QLatin1String(p.name), kv::CubeOrientation::Page);
        f->setCaption(QString::fromUtf8(p.caption));
        // Hidden fields are still added to the cube, so they belong to the layout without taking
        // up room in it.
        f->setVisible(p.shown);
    }
    struct Figure {
        const char* name;
        const char* source;
        const char* caption;
        const char* format;
        bool calculated;
        bool visible;
    };
    // Unit prices and the discount cannot be added up, so they are formulas over the amounts and
    // the quantity: 300 for 5 pieces gives a dj of 60, and a je of 90 against a bzje of 120 gives
    // a zk of 75. The field caseje is hidden but must stay, because pricexz divides it by sl.
    static const Figure figures[] = {
        {"sl", "sl", "数量", "#####", false, true},
        {"zt_sl", "zt_sl", "在途数量", "#####", false, true},
        {"je", "je", "销售金额", "#####.##", false, true},
        {"bzje", "bzje", "标准金额", "#####.##", false, true},
        {"bzj", "bzje/sl", "标准价", "#####.##", true, true},
        {"caseje", "caseje", "价格选择金额", "#####.##", false, false},
        {"pricexz", "caseje/sl", "价格选择", "#####.##", true, true},
        {"dj", "je/sl", "单价", "#####.##", true, true},
        {"zk", "(je/bzje)*100", "折扣【%】", "##", true, true},
    };
    for (const Figure& d : figures) {
        kv::CubeField* f = cube->addField(QLatin1String(d.source), QLatin1String(d.name), kv::CubeOrientation::Data);
        f->setCaption(QString::fromUtf8(d.caption));
        f->setNumberFormat(QLatin1String(d.format));
        // A calculated figure has an expression as its source, such as je/sl, and needs both
        // settings to be treated as a formula and not as a column name.
        if (d.calculated) {
            f->setSummaryKind(kv::CubeSummary::Calculated);
            f->setFormula(true);
        }
        f->setVisible(d.visible);
    }
}

KV_REGISTER_CLASS(TSellDataAnalyse)
