/*
 * Fills the settings the purchase analyses have in common, namely the procedure call, the audit
 * states with their SQL pieces, the three pickers and the behaviour switches, and gives the column
 * catalogue as one delimited string. Both functions build their result anew on each call, so a
 * caller can alter its copy without touching another analysis.
 */
#include "PurchaseAnalyseValues.h"

DocumentAnalyseValues PurchaseAnalyseValues()
{
    DocumentAnalyseValues v;
    v.head = "EXEC st_PurchaseDataAnalyse ";
    v.waitText = QStringLiteral("系统正在检索数据，请稍等！");
    v.states = {QStringLiteral("全部"), QStringLiteral("已审核"), QStringLiteral("未审核")};
    // The two pieces belong to the second and third state, in that order; 全部 has none because it
    // sets no condition.
    v.statePieces = {QStringLiteral(" and Checked=1 "), QStringLiteral(" and Checked<>1 ")};
    v.stateWord = QStringLiteral("审核：");
    StatPickerBox supplier =
        AnalysePicker(QStringLiteral("cxButtonEdit3"), QStringLiteral("厂商"), StatPicker::Supplier,
                      QStringLiteral("厂商多选"), QStringLiteral(" and  DM1 "));
    StatPickerBox storage = AnalysePicker(QStringLiteral("cxButtonEdit4"), QStringLiteral("仓库"), StatPicker::Storage,
                                          QStringLiteral("仓库多选"), QStringLiteral(" and  DM2 "));
    StatPickerBox product = AnalysePicker(QStringLiteral("cxButtonEdit2"), QStringLiteral("商品"), StatPicker::Product,
                                          QStringLiteral("商品多选"), QStringLiteral(" and  ProductID "));
    product.initialText = QStringLiteral("全部");
    v.boxes = {supplier, storage, product};
    // Refers to the boxes by name, so the names are read from the pickers and not typed again. The
    // order is the reverse of the boxes' order above.
    v.conditionBoxes = {product.name, storage.name, supplier.name};
    v.partyLine = {{QStringLiteral("厂商："), supplier.name}, {QStringLiteral("仓库："), storage.name}};
    v.rightsAtCreation = true;
    v.areaLevels = false;
    v.reconnect = false;
    v.failureText = false;
    v.clear = AnalyseClear::ClearAllAndReload;
    v.menu = {QStringLiteral("N5 保存格式"), QStringLiteral("N6 显示格式"), QStringLiteral("N7 清除格式")};
    return v;
}

QString PurchaseAnalyseCatalogue()
{
    // Entries are parted by a bar and hold the field, one blank, the title and an optional suffix:
    // "DM1 厂商代码/6" is field DM1, title 厂商代码, suffix /6. The # suffix stands on quantity, price,
    // discount and amount columns only. The pieces join into one literal, so each but the last
    // must end in a bar.
    return QStringLiteral(
        "DJBH 单据编号|DJRQ 日期|AccTime 验收日期|Accepter 验收人|CheckTime 审核时间|Checker 审核人|"
        "YJWG 预计完工日|OrderID 订单号|NoticeID 通知单号|DJGL 单据关联|ZDR 制单人|ZDRQ 制单日期|QDDM 渠道代码/6|"
        "qdmc 渠道名称|DM1 厂商代码/6|dm1mc 厂商名称|DM2 仓库代码/6|dm2mc 仓库名称|ProductID 商品代码|"
        "productname 商品名称|SpProperty1 颜色代码/6|sx1mc 颜色名称|SpProperty2 尺码代码/6|sx2mc 尺码名|SL 数量#|"
        "BZJ 标准价#|DJ 单价#|ZK 折扣#|JE 金额#|BZJE 标准金额#|Expr5 摘要/200|dldm 大类代码|dlmc 大类名称|"
        "PRICE 进价#|CASEJE 进价金额#|SX8DM 未定义代码|JGMC 未定义/60|SX7DM 样品分类代码|SX7MC 样品分类/60|"
        "SX6DM 产地代码|SX6MC 产地名称/60|SX5MC 设计名称/60|SX5DM 设计代码|nfdm 年份代码|nfmc 商品年份|"
        "jjdm 季节代码|jjmc 季节名称|ppdm 品牌代码|ppmc 品牌名称|Year 年份|Month 月份|Week 周");
}
