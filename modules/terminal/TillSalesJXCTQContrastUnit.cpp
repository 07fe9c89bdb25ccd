/*
 * Runs a stock movement contrast in two stages: the server first computes the figures group by
 * group under this computer's name, then the finished rows are read back into the pivot. The base
 * class supplies the dates, the contrast choice and the product and shop conditions, configured
 * through the values passed to its constructor. Showing the window requests the layout; a run
 * fills the result set and refreshes the cube last.
 */
#include "TillSalesJXCTQContrastUnit.h"

#include <QDateEdit>

#include "kv/data/DataSet.h"
#include "kv/framework/CubeUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/StatCubeUnit.h"
#include "kv/olap/Cube.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtlcore/ClassRegistry.h"

#include "TerminalPivot.h"

namespace till {

namespace {

// Serves both as the form's caption and as the name given to LoadCubeLayout, so changing it also
// changes which layout is asked for.
const char* const kCaption = "商品进销存同期对比表";

TQContrastValues stockContrastValues()
{
    TQContrastValues v;
    v.formName = "TillSalesJXCTQContrast";
    v.caption = kCaption;
    v.exportRight = "205-010-001";
    v.shopPrefix = " and CKDM ";
    v.emptyFourthWay = true;
    return v;
}

using kv::CubeOrientation;
// The standard pivot arrangement: with QueryRQArea as the column field, the date ranges stand side
// by side for each product class. The list is built on the first call and shared by reference
// afterwards.
const QVector<PivotField>& stockFixedFields()
{
    static const QVector<PivotField> fields = {
        {"SpProperty1MC", "SpProperty1MC", CubeOrientation::Row, "商品大类"},
        {"QueryRQArea", "QueryRQArea", CubeOrientation::Column, "销售日期范围"},
        {"SpProperty2MC", "SpProperty2MC", CubeOrientation::Page, "商品年份"},
        {"SpProperty3MC", "SpProperty3MC", CubeOrientation::Page, "商品季节"},
        {"SpProperty4MC", "SpProperty4MC", CubeOrientation::Page, "商品品牌"},
        {"SpProperty5MC", "SpProperty5MC", CubeOrientation::Page, "商品设计"},
        {"SpProperty6MC", "SpProperty6MC", CubeOrientation::Page, "商品产地"},
        {"SpProperty7MC", "SpProperty7MC", CubeOrientation::Page, "商品样品分类"},
        {"BeginStockSL", "BeginStockSL", CubeOrientation::Data, "期初库存量", "#####"},
        {"AdjectSL", "AdjectSL", CubeOrientation::Data, "调整量", "#####"},
        {"PurchaseSL", "PurchaseSL", CubeOrientation::Data, "采购量", "#####"},
        {"PeihuoSL", "PeihuoSL", CubeOrientation::Data, "商店配货量", "#####"},
        {"RoutePeihuoSL", "RoutePeihuoSL", CubeOrientation::Data, "渠道配货量", "#####"},
        {"POSSL", "POSSL", CubeOrientation::Data, "销售量", "#####"},
        {"EndStockSL", "EndStockSL", CubeOrientation::Data, "期末库存量", "#####"}};
    return fields;
}

} // namespace

TTillSalesJXCTQContrast::TTillSalesJXCTQContrast() : TTQContrastBase(stockContrastValues())
{
    Cube->result()->setObjectName(QStringLiteral("cds_main"));
}

TTillSalesJXCTQContrast::~TTillSalesJXCTQContrast() = default;

void TTillSalesJXCTQContrast::doShow()
{
    TTQContrastBase::doShow();
    LoadCubeLayout(Cube->cube(), Cube->result(), Cube->layoutQuery(), QString::fromUtf8(kCaption), QStringLiteral("1"));
}

QString TTillSalesJXCTQContrast::condition() const { return productCondition() + shopCondition(); }

void TTillSalesJXCTQContrast::RzBitBtn1Click()
{
    if (!startRun(false))
        return;
    runWaiting([this] {
        // Host and condition are taken once, so every computation and the final read use the same
        // key.
        const QString host = GetLocalComputerName();
        const QString text = condition();
        // a refused computation ends the run: nothing is read back
        const auto compute = [&](const char* group, int from, int to) {
            if (!CallProductStockChangeCompList(QString::fromLatin1(group), PivotDay(date(from)), PivotDay(date(to)),
                                                host, text)) {
                kv::messageDlg(QStringLiteral("数据获取错误，请重试！"), kv::MessageKind::Error);
                return false;
            }
            return true;
        };
        for (const char* group : {"00", "01", "02", "03"})
            if (!compute(group, 1, 2))
                return;
        // Way 1 stops after four calls; any other way adds three for dates 3 and 4, seven in all,
        // without repeating group "00". A failure here still leaves the pivot's old rows in place,
        // since the result is closed only later.
        if (way() != 1)
            for (const char* group : {"01", "02", "03"})
                if (!compute(group, 3, 4))
                    return;
        kv::Cube* cube = Cube->cube();
        cube->setAutoDataRefresh(false);
        kv::DataSet* result = Cube->result();
        // For a host PC1 the argument built below reads 'HOSTName=''PC1'''.
        result->close();
        // the host's rows, the name's quotes doubled in the condition and again in the argument
        OpenPivotRows(*result, QStringLiteral("EXEC st_GetQueryDataFromServer '',")
                                   + quotedSql(QStringLiteral("HOSTName=") + quotedSql(host))
                                   + QStringLiteral(",'ProductStockChangeComp'"));
        // Fields already in the cube are kept, so a second run doesn't add the standard set twice.
        if (cube->fields().count() == 0)
            AddPivotFields(cube, stockFixedFields());
        Cube->refresh();
    });
}

KV_REGISTER_CLASS(TTillSalesJXCTQContrast)

} // namespace till
