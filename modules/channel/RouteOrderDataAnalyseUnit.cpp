/*
 * Supplies the fixed settings of a pivot window over channel orders and registers its class. A
 * local function fills one RouteAnalyseValues, and the constructor passes it to
 * TRouteAnalyseBaseFrm, which holds the behaviour.
 */
#include "RouteOrderDataAnalyseUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

namespace {

RouteAnalyseValues routeOrderDataAnalyseValues()
{
    RouteAnalyseValues v;
    v.formName = "RouteOrderDataAnalyse";
    v.caption = "渠道配货订单数据分析";
    v.exportRight = "014-401-001";
    v.documents = {QStringLiteral("全部"), QStringLiteral("渠道配货订单"), QStringLiteral("渠道退货订单")};
    // Not in the order of documents: vw_RouteOrder comes last, while 全部 is the first document.
    v.views = {QStringLiteral(" vw_RoutePeihuoAppList "), QStringLiteral(" vw_RoutePeihuoRetAppList "),
               QStringLiteral("vw_RouteOrder")};
    v.captions = {QStringLiteral("经销商"), QStringLiteral("商    品")};
    // Split at the bars into entries of field name, space and caption, some with a # or /number
    // suffix. Empty parts are kept by split, so a doubled or trailing bar would add an empty
    // column entry.
    v.columns =
        QStringLiteral(
            "DJBH 单据编号|DJRQ 日期|CheckTime 审核日期|Checker 审核人|YJWG 预计完工日|DJGL 单据关联|ZDR 制单人|"
            "ZDRQ 制单日期|DM1 渠道仓库代码/6|DM1MC 渠道仓库名称|DM2 仓库代码/6|DM2MC 仓库名称|ProductID 商品代码|"
            "ProductName 商品名称|SpProperty1 颜色代码/6|SX1MC 颜色名称|SpProperty2 尺码代码/6|SX2MC 尺码名称|"
            "SL 数量#|QDDM 渠道代码|QDMC 渠道名称|BZJ 标准价#|DJ 单价#|ZK 折扣#|JE 金额#|BZJE 标准金额#|"
            "Expr5 摘要/200|DLDM 大类代码|DLMC 大类名称|ppmc 品牌名称|ppdm 品牌代码|jjmc 季节名称|jjdm 季节代码|"
            "nfmc 商品年份|nfdm 年份代码|SX5DM 设计代码|SX5MC 设计名称/60|SX6MC 产地名称/60|SX6DM 产地代码|"
            "SX7MC 样品分类/60|SX7DM 样品分类代码|JGMC 未定义/60|SX8DM 未定义代码|ABCCode ABC代码/50|"
            "ABCName ABC名称/50|Year 年份|Month 月份|Week 周")
            .split(QLatin1Char('|'));
    return v;
}

} // namespace

TRouteOrderDataAnalyse::TRouteOrderDataAnalyse() : TRouteAnalyseBaseFrm(routeOrderDataAnalyseValues()) {}

KV_REGISTER_CLASS(TRouteOrderDataAnalyse)
