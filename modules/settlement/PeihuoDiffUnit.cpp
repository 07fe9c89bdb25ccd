/*
 * Describes one bill kind to the shared supply difference form. shopDifferences builds the record
 * of tables, rights, search, tabs and grid columns, the constructor passes it to TSupplyDiffFrm,
 * and the class is then registered; no behaviour is overridden here.
 */
#include "PeihuoDiffUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

namespace {

TSupplyDiffKind shopDifferences()
{
    TSupplyDiffKind k{};
    k.diff.kind.formName = QStringLiteral("PeihuoDiffFrm");
    k.diff.kind.caption = QStringLiteral("商店配/退货差异单");
    k.diff.kind.headerTable = QStringLiteral("PeihuoDiffList");
    k.diff.kind.linesTable = QStringLiteral("PeihuoDiffListMX");
    k.diff.kind.rightsPrefix = QStringLiteral("012-006-");
    k.diff.kind.addRights({{"Execute", "001"}, {"btnLocate", "002"}, {"BtnPrint", "003"}, {"btnrefresh", "004"}});
    k.diff.reloadMessage = 1025;
    k.diff.printTemplate = QStringLiteral("商店配退货差异单");
    k.diff.printFile = QStringLiteral("PeihuoDiffList_print");
    k.diff.searchTable = QStringLiteral("PeihuoDiffList");
    k.diff.findStatement = QStringLiteral("select * from PeihuoDiffList where DJBH=");
    // The tabs begin with the all-bills tab, so sources[0] names the same bill as tabs[1], and
    // sources[1] the same as tabs[2].
    k.tabs[0] = "全部单据";
    k.tabs[1] = "商店配货单";
    k.tabs[2] = "商店退货单";
    k.prefixes[0] = "PS";
    k.prefixes[1] = "PR";
    k.sources[0] = "商店配货单";
    k.sources[1] = "商店退货单";
    k.partyLabel = "终    端";
    k.partyShown = "DM1MC";
    k.partyFocused = "DM1";
    k.reloadsBeforeShow = true;
    // The values follow TDiffColumn's order, so a fourth value of true asks for a footer sum. No
    // column passes the fifth value, so none is editable.
    k.lines = {{"ProductID", "商品代码", 90},   {"ProductName", "商品名称", 120},
               {"SpProperty1", "颜色", 60},     {"GG1MC", "颜色名称", 70},
               {"SpProperty2", "尺码", 60},     {"GG2MC", "尺码名称", 70},
               {"SL1", "实际收货数", 80, true}, {"SL2", "配货数", 70, true},
               {"SL", "数量", 70, true},        {"SL3", "执行数", 70, true},
               {"SL4", "未执行数", 70, true},   {"DJ", "单价", 70},
               {"JE", "金额", 80, true},        {"BZJ", "标准价", 70},
               {"BZJE", "标准金额", 80, true},  {"Remark", "备注", 120}};
    return k;
}

} // namespace

TPeihuoDiffFrm::TPeihuoDiffFrm() : TSupplyDiffFrm(shopDifferences()) {}

KV_REGISTER_CLASS(TPeihuoDiffFrm)
