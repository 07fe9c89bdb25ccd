/*
 * Supplies the fixed settings of a pivot window over channel notices and registers its class under
 * the name the registry uses. A local function fills one RouteAnalyseValues, and the constructor
 * passes it to TRouteAnalyseBaseFrm, which holds the behaviour.
 */
#include "RouteNoticeDataAnalyseUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

namespace {

RouteAnalyseValues routeNoticeDataAnalyseValues()
{
    RouteAnalyseValues v;
    v.formName = "RouteNoticeDataAnalyse";
    v.caption = "渠道配货通知数据分析";
    v.exportRight = "014-411-001";
    v.documents = {QStringLiteral("全部"), QStringLiteral("渠道配货通知单"), QStringLiteral("渠道退货通知单")};
    // The order differs from documents: the supply and return views come first and vw_RouteNotice
    // last, whereas 全部 opens the documents.
    v.views = {QStringLiteral(" vw_RoutePeihuoNotList "), QStringLiteral(" vw_RoutePeihuoRetNotList "),
               QStringLiteral("vw_RouteNotice")};
    v.captions = {QStringLiteral("经销商"), QStringLiteral("商    品")};
    // Each entry is a field name, a space and a caption, some with a # or /number suffix. The
    // adjacent literals join into one string before the split, so a source line must end in a bar
    // or its last entry fuses with the next one.
    v.columns =
        QStringLiteral(
            "DJBH 单据编号|DJRQ 日期|CheckTime 审核日期|Checker 审核人|YJWG 预计完工日|OrderID 订单号|"
            "DJGL 单据关联|ZDR 制单人|ZDRQ 制单日期|QDDM 渠道代码/6|QDMC 渠道名称|DM1 渠道仓库代码/6|"
            "dm1mc 渠道仓库名称|DM2 仓库代码/6|dm2mc 仓库名称|ProductID 商品代码|SpProperty1 颜色代码/6|"
            "SpProperty2 尺码代码/6|SL 数量#|BZJ 标准价#|DJ 单价#|ZK 折扣#|JE 金额#|BZJE 标准金额#|"
            "Expr5 摘要/200|productname 商品名称|sx2mc 尺码名称|dldm 大类代码|dlmc 商品大类|SX1MC 颜色名称|"
            "ppmc 品牌名称|ppdm 品牌代码|jjmc 季节名称|jjdm 季节代码|nfmc 商品年份|nfdm 年份代码|SX5DM 设计代码|"
            "SX5MC 设计名称/60|SX6MC 产地名称/60|SX6DM 产地代码|SX7MC 样品分类/60|SX7DM 样品分类代码|"
            "JGMC 未定义/60|SX8DM 未定义代码|ABCCode ABC代码/50|ABCName ABC名称/50|Year 年份|Month 月份|Week 周")
            .split(QLatin1Char('|'));
    return v;
}

} // namespace

TRouteNoticeDataAnalyse::TRouteNoticeDataAnalyse() : TRouteAnalyseBaseFrm(routeNoticeDataAnalyseValues()) {}

KV_REGISTER_CLASS(TRouteNoticeDataAnalyse)
