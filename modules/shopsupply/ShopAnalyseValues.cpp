/*
 * Fills the value record that the shop supply analyses start from, and the list of columns their
 * result can show. An analysis takes both by calling the two functions; each call builds a fresh
 * record, so a caller may change its own without touching the others.
 */
#include "ShopAnalyseValues.h"

DocumentAnalyseValues ShopAnalyseValues()
{
    DocumentAnalyseValues v;
    v.head = "exec st_PeihuoDataAnalyse ";
    v.stateCaption = QStringLiteral("审       核");
    v.states = {QStringLiteral("全部"), QStringLiteral("未审核"), QStringLiteral("已审核")};
    // Two pieces serve three states: 全部 adds no condition, and the pieces follow the order of the
    // remaining two.
    v.statePieces = {QStringLiteral(" and Checked<>1 "), QStringLiteral(" and Checked=1 ")};
    v.stateWord = QStringLiteral("审核：");
    StatPickerBox shop = AnalysePicker(QStringLiteral("cxButtonEdit3"), QStringLiteral("商店"), StatPicker::Customer,
                                       QStringLiteral("经销商多选"), QStringLiteral(" and  DM1 "));
    shop.requiredMessage = QStringLiteral("商店不能为空，请选择！");
    shop.extra = QStringLiteral(" and SXDM in ('3','8') ");
    StatPickerBox product = AnalysePicker(QStringLiteral("cxButtonEdit2"), QStringLiteral("商品"), StatPicker::Product,
                                          QStringLiteral("商品多选"), QStringLiteral(" and  ProductID "));
    product.initialText = QStringLiteral("全部");
    v.boxes = {shop, product};
    // The conditions go product first, shop second, the reverse of the order in boxes.
    v.conditionBoxes = {product.name, shop.name};
    v.partyLine = {{QStringLiteral("商店："), shop.name}};
    v.menu = {QStringLiteral("N5 显示格式"), QStringLiteral("N6 保存格式"), QStringLiteral("N7 清除格式")};
    v.refreshAfterFailure = true;
    return v;
}

QString ShopAnalyseCatalogue()
{
    // The literals join into one string, so each piece but the last must end with the bar; without
    // it two columns would merge into one entry.
    return QStringLiteral(
        "DJBH 单据编号|DJRQ 日期|AccTime 验收日期|Accepter 验收人|CheckTime 审核日期|Checker 审核人|"
        "YJWG 预计完工日|OrderID 订单号|NoticeID 通知单号|DJGL 单据关联|ZDR 制单人|ZDRQ 制单日期|QDDM 渠道代码/6|"
        "QDMC 渠道名称/50|DM1 商店代码/6|DM1MC 商店名称/30|DM2 仓库代码/6|DM2MC 仓库名称/30|ProductID 商品代码|"
        "ProductName 商品名称/30|SpProperty1 颜色代码/6|SX1MC 颜色名称/30|SpProperty2 尺码代码/6|"
        "SX2MC 尺码名称/30|SL 数量#|BZJ 标准价#|DJ 单价#|ZK 折扣#|JE 金额#|BZJE 标准金额#|Expr5 摘要/200|"
        "DLDM 大类代码|DLMC 大类名称/50|nfdm 年份代码|nfmc 商品年份|jjdm 季节代码|jjmc 季节名称|ppdm 品牌代码|"
        "ppmc 品牌名称|PRICE 成本价#|CASEJE 成本金额#|SX5DM 设计代码|SX5MC 设计名称/60|SX6MC 产地名称/60|"
        "SX6DM 产地代码|SX7MC 样品分类/60|SX7DM 样品分类代码|JGMC 未定义/60|SX8DM 未定义代码|ABCCode ABC代码/50|"
        "ABCName ABC名称/50|Year 年份|Month 月份|Week 周");
}
