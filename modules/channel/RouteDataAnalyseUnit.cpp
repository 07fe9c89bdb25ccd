/*
 * Sets up the pivot analysis of channel deliveries and returns by filling one record of values,
 * from the form's name to its columns, and passing it to the base form, which gets no other input
 * from here.
 */
#include "RouteDataAnalyseUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

namespace {

RouteAnalyseValues routeDataAnalyseValues()
{
    RouteAnalyseValues v;
    v.formName = "RouteDataAnalyse";
    v.caption = "渠道配货数据分析";
    v.exportRight = "014-421-001";
    v.documents = {QStringLiteral("全部"), QStringLiteral("渠道配货单"), QStringLiteral("渠道退货单")};
    v.views = {QStringLiteral("vw_RoutePeihuoList"), QStringLiteral("vw_RoutePeihuoRetList"),
               QStringLiteral("vw_routePeihuo")};
    v.delivery = true;
    v.captions = {QStringLiteral("经  销  商"), QStringLiteral("商        品")};
    // Each entry is a field name, a space and a caption, some with a suffix. The pieces of the
    // literal join into one text before the split, so each piece but the last must end in a bar,
    // or two columns would run together.
    v.columns =
        QStringLiteral(
            "DJBH 单据编号|DJRQ 日期|AccTime 验收日期|Accepter 验收人|YJWG 预计完工日|OrderID 订单号|"
            "NoticeID 通知单号|DJGL 单据关联|ZDR 制单人|ZDRQ 制单日期|QDDM 渠道代码/6|QDMC 渠道名称|"
            "DM1 渠道仓库代码/6|DM1MC 渠道仓库名称|DM2 仓库代码/6|DM2MC 仓库名称|ProductID 商品代码|"
            "ProductName 商品名称|SpProperty1 颜色代码/6|SpProperty2 尺码代码/6|SL 数量#|BZJ 标准价#|DJ 单价#|"
            "ZK 折扣#|JE 金额#|BZJE 标准金额#|Expr5 摘要/200|dldm 大类代码|dlmc 大类名称|SX1MC 颜色尺码|"
            "SX2MC 尺码名称|nfmc 商品年份|jjmc 季节|ppmc 品牌|PRICE 单价#|CASEJE 金额#|SX8DM 未定义代码|"
            "JGMC 未定义/60|SX7DM 样品分类代码|SX7MC 样品分类/60|SX6DM 产地代码|SX6MC 产地名称/60|"
            "SX5MC 设计名称/60|SX5DM 设计代码|ABCCode ABC代码/50|ABCName ABC名称/50|Year 年份|Month 月份|Week 周")
            .split(QLatin1Char('|'));
    return v;
}

} // namespace

TRouteDataAnalyse::TRouteDataAnalyse() : TRouteAnalyseBaseFrm(routeDataAnalyseValues()) {}

KV_REGISTER_CLASS(TRouteDataAnalyse)
