/*
 * Compares terminal sales of two periods in a pivot, on top of a base class that owns the date
 * boxes, the cube and the shop and product conditions. runStatement turns each period into a
 * condition followed by a label and passes both to one procedure. A run opens the rows first and
 * adds the fixed fields only if the cube has none, so an arrangement already there survives
 * further runs.
 */
#include "TerminalSellDataTQContrastUnit.h"

#include <QDateEdit>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/StatCubeUnit.h"
#include "kv/olap/Cube.h"
#include "kv/rtlcore/ClassRegistry.h"

#include "TerminalPivot.h"

namespace till {

namespace {

TQContrastValues sellContrastValues()
{
    TQContrastValues v;
    v.formName = "TerminalSellDataTQContrast";
    v.caption = "商品销售同期对比表";
    v.exportRight = "205-009-001";
    v.shopPrefix = " and DM1 ";
    v.keyFilter = true;
    return v;
}

using kv::CubeOrientation;
// Calculated fields take their source as an expression over JE, SL and BZJE, so those names must
// stay available. With JE 180, SL 2 and BZJE 200, DJ is 90, BZJ is 100 and ZK is 90.
const QVector<PivotField>& sellFixedFields()
{
    static const QVector<PivotField> fields = {
        {"DM1MC", "DM1MC", CubeOrientation::Row, "商店名称"},
        {"productid", "productid", CubeOrientation::Row, "商品代码"},
        {"productName", "productName", CubeOrientation::Row, "商品名称"},
        {"spp1", "spp1", CubeOrientation::Row, "颜色代码"},
        {"spp1Name", "spp1Name", CubeOrientation::Row, "颜色"},
        {"spp2", "spp2", CubeOrientation::Row, "尺码代码"},
        {"spp2Name", "spp2Name", CubeOrientation::Row, "尺码"},
        {"YEARS", "YEARS", CubeOrientation::Row, "销售范围"},
        {"DLMC", "DLMC", CubeOrientation::Column, "大类名称"},
        {"SpProperty2MC", "SpProperty2MC", CubeOrientation::Page, "产品年份"},
        {"SpProperty3MC", "SpProperty3MC", CubeOrientation::Page, "季节"},
        {"SpProperty4MC", "SpProperty4MC", CubeOrientation::Page, "品牌"},
        {"SpProperty5MC", "SpProperty5MC", CubeOrientation::Page, "设计"},
        {"SpProperty6MC", "SpProperty6MC", CubeOrientation::Page, "产地"},
        {"SpProperty7MC", "SpProperty7MC", CubeOrientation::Page, "样品分类"},
        {"SL", "SL", CubeOrientation::Data, "数量", "#####"},
        {"JE/SL", "DJ", CubeOrientation::Data, "销售价", "#####.##", true},
        {"JE", "JE", CubeOrientation::Data, "销售金额", "#####.##"},
        {"BZJE/SL", "BZJ", CubeOrientation::Data, "标准价", "#####.##", true},
        {"BZJE", "BZJE", CubeOrientation::Data, "标准金额", "#####.##"},
        {"(JE/BZJE)*100", "ZK", CubeOrientation::Data, "折扣【%】", "#####.##", true}};
    return fields;
}

// The spacing matters to runStatement, which cuts four characters off the front: "and " when there
// is a start day, " and" when there is just an end day. Both cuts leave a condition that begins
// with djrq.
QString bounds(const QDateEdit* from, const QDateEdit* to)
{
    QString text;
    const QString start = PivotDay(from);
    if (!start.isEmpty())
        text += QStringLiteral("and djrq>='") + start + QStringLiteral("' ");
    const QString end = PivotDay(to);
    if (!end.isEmpty())
        text += QStringLiteral(" and djrq<='") + end + QLatin1Char('\'');
    return text;
}

// Gives /'2024.01.01-2024.01.31'. The days use dots because the hyphen separates the two ends of
// the range.
QString label(const QDateEdit* from, const QDateEdit* to)
{
    const auto dotted = [](const QDateEdit* e) { return PivotDay(e).replace(QLatin1Char('-'), QLatin1Char('.')); };
    return QStringLiteral("/'") + dotted(from) + QLatin1Char('-') + dotted(to) + QLatin1Char('\'');
}

} // namespace

TTerminalSellDataTQContrast::TTerminalSellDataTQContrast() : TTQContrastBase(sellContrastValues())
{
    Cube->result()->setObjectName(QStringLiteral("StockListAll"));
}

TTerminalSellDataTQContrast::~TTerminalSellDataTQContrast() = default;

QString TTerminalSellDataTQContrast::runStatement() const
{
    QString period = bounds(date(1), date(2));
    // With way 1 the contrast has no date bounds of its own, but it still gets the shop and
    // product conditions and a label from dates 3 and 4.
    QString contrast = way() == 1 ? QString() : bounds(date(3), date(4));
    const QString shop = shopCondition();
    period += shop;
    contrast += shop;
    const QString product = productCondition();
    period += product;
    contrast += product;
    // Removes the leading "and", which relies on the first fragment present starting with "and "
    // or " and". The label is added after the cut, so it stays whole even when there is no
    // condition to cut.
    period = period.mid(4) + label(date(1), date(2));
    contrast = contrast.mid(4) + label(date(3), date(4));
    return QStringLiteral("exec st_TillSalesTQContrast '") + (way() == 1 ? QLatin1Char('0') : QLatin1Char('1'))
           + QStringLiteral("',") + quotedSql(period) + QLatin1Char(',') + quotedSql(contrast);
}

// startRun decides whether the run goes ahead; if it declines, the rows and fields on screen are
// left alone.
void TTerminalSellDataTQContrast::RzBitBtn1Click()
{
    if (!startRun(true))
        return;
    runWaiting([this] {
        kv::DataSet* result = Cube->result();
        kv::Cube* cube = Cube->cube();
        cube->setAutoDataRefresh(false);
        result->close();
        OpenPivotRows(*result, runStatement());
        if (cube->fields().count() == 0)
            AddPivotFields(cube, sellFixedFields());
        Cube->refresh();
    });
}

KV_REGISTER_CLASS(TTerminalSellDataTQContrast)

} // namespace till
