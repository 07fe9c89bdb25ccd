/*
 * Sets up an analysis window for transfers between warehouses purely by data: musterAnalyseValues
 * fills a DocumentAnalyseValues with captions, query pieces, picker boxes and columns, and the
 * constructor hands it to the base class TDocumentAnalyseWindow. The class adds no behaviour of
 * its own beyond that and its registration.
 */
#include "MusterFreightDataAnalyseUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

namespace {

DocumentAnalyseValues musterAnalyseValues()
{
    DocumentAnalyseValues v;
    v.formName = "MusterFreightDataAnalyse";
    v.caption = "商品调货数据分析";
    v.head = "exec ST_SDDH_DataAnalyse ";
    v.third = QStringLiteral("TMusterFreightDataAnalyse");
    v.stateCaption = QStringLiteral("审核");
    // The first state, "全部", has no condition; the two pieces below belong to the second and third
    // states, so both lists must keep this order.
    v.states = {QStringLiteral("全部"), QStringLiteral("未审核"), QStringLiteral("已审核")};
    v.statePieces = {QStringLiteral(" and Checked<>1 "), QStringLiteral(" and Checked=1 ")};
    v.stateWord = QStringLiteral("审核：");
    v.views = {QStringLiteral("VW_TransferManagement")};
    // The sending warehouse is matched on DM1 and the receiving one further down on DM2, in line
    // with the column captions; swapping the two would reverse the direction of the search.
    StatPickerBox out = AnalysePicker(QStringLiteral("cxButtonEdit3"), QStringLiteral("调出仓库"), StatPicker::Customer,
                                      QStringLiteral("经销商多选"), QStringLiteral(" and  DM1 "));
    out.extra = QStringLiteral(" and SXDM in ('3','7','8') ");
    out.initialText = QStringLiteral("全部");
    StatPickerBox in = AnalysePicker(QStringLiteral("cxButtonEdit1"), QStringLiteral("调入仓库"), StatPicker::Customer,
                                     QStringLiteral("经销商多选"), QStringLiteral(" and  DM2 "));
    in.extra = QStringLiteral("  and SXDM in ('3','7','8') ");
    in.typed = true;
    in.initialText = QStringLiteral("全部");
    StatPickerBox product = AnalysePicker(QStringLiteral("cxButtonEdit2"), QStringLiteral("商品"), StatPicker::Product,
                                          QStringLiteral("商品多选"), QStringLiteral(" and  ProductID "));
    product.initialText = QStringLiteral("全部");
    // The boxes are copied here, so their settings have to be complete by now. The lists below
    // refer to them by name, taken from the boxes themselves so that the names cannot drift apart.
    v.boxes = {out, in, product};
    v.conditionBoxes = {product.name, out.name, in.name};
    v.partyLine = {{QStringLiteral("调入仓库："), in.name}, {QStringLiteral("调出仓库："), out.name}};
    v.brand = AnalyseBrandLine::None;
    v.exportRight = QStringLiteral("014-304-001");
    v.areaLevels = false;
    v.clear = AnalyseClear::ClearAllAndReload;
    v.menu = {QStringLiteral("N5 显示格式"), QStringLiteral("N6 保存格式"), QStringLiteral("N7 清除格式")};
    // One entry per column, separated by "|": the field name, a space and the caption, with an
    // optional "/number" or "#" at the end. The "#" marks quantities, prices, discounts and
    // amounts. A "|" inside a caption would split the entry in two.
    v.columns =
        QStringLiteral("DJBH 单据编号|DJRQ 日期|ZDR 制单人|ZDRQ 制单日期|QDDM 渠道代码/6|QDMC 渠道名称/50|"
                       "DM1 调出仓代码/6|DM2 调入仓代码/6|DM3 中转仓代码/6|ProductID 商品代码|SpProperty1 颜色代码/6|"
                       "SpProperty2 尺码代码/6|SL 数量#|BZJ 标准价#|DJ 单价#|ZK 折扣#|JE 金额#|BZJE 标准金额#|"
                       "Remark 备注/200|Checker 审核人/30|CheckTime 审核时间|DCZK 调出折扣#|DRZK 调入折扣#|"
                       "SGDH 手工单单号|DM2MC 调入仓名称/30|DM1MC 调出仓名称/30|ProductName 商品名称/50|SX1MC 颜色名称|"
                       "SX2MC 尺码名称/30|DM3MC 中转仓名称/50|DLMC 大类名称/50|DLDM 大类代码/6|JGMC 未定义/60|"
                       "SX7DM 样品分类代码|SX7MC 样品分类/60|SX6DM 产地代码|SX6MC 产地名称/60|SX5MC 设计名称/60|"
                       "SX5DM 设计代码|nfdm 年份代码|nfmc 商品年份|jjdm 季节代码|jjmc 季节名称|ppdm 品牌代码|"
                       "ppmc 品牌名称|ABCCode ABC代码/50|ABCName ABC名称/50|Year 年份|Month 月份|Week 周")
            .split(QLatin1Char('|'));
    return v;
}

} // namespace

TMusterFreightDataAnalyse::TMusterFreightDataAnalyse() : TDocumentAnalyseWindow(musterAnalyseValues()) {}

KV_REGISTER_CLASS(TMusterFreightDataAnalyse)
