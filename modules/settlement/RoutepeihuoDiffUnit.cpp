/*
 * Describes the channel side's supply difference bill as data and hands it to the shared
 * difference form, which holds the behaviour. The description is built once per window, in the
 * constructor's call to the base class.
 */
#include "RoutepeihuoDiffUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

namespace {

TSupplyDiffKind channelDifferences()
{
    TSupplyDiffKind k{};
    k.diff.kind.formName = QStringLiteral("RoutePeihuoDiffFrm");
    k.diff.kind.caption = QStringLiteral("渠道配/退货差异单");
    // The same name is the channel family's key in RouteDiffExecuteUnit.cpp, so a rename has to be
    // made in both places.
    k.diff.kind.headerTable = QStringLiteral("RoutePeihuoDiffList");
    k.diff.kind.linesTable = QStringLiteral("RoutePeihuoDiffListMX");
    k.diff.kind.rightsPrefix = QStringLiteral("012-003-");
    k.diff.kind.addRights({{"Execute", "001"}, {"btnLocate", "002"}, {"BtnPrint", "003"}, {"btnrefresh", "004"}});
    k.diff.reloadMessage = 1025;
    k.diff.printTemplate = QStringLiteral("渠道配退货差异单");
    k.diff.printFile = QStringLiteral("RoutePeihuoDiffList_print");
    k.diff.searchTable = QStringLiteral("RoutePeihuoDiffList");
    // Ends at the equals sign: the bill number has to be appended as a quoted value.
    k.diff.findStatement = QStringLiteral("select * from routePeihuoDiffList where DJBH=");
    k.tabs[0] = "全部单据";
    k.tabs[1] = "渠道配货差异单";
    k.tabs[2] = "渠道退货差异单";
    // Entry i belongs to tab i + 1, because tab 0 shows all bills: "QS" goes with the delivery tab
    // 1 and "QR" with the return tab 2.
    k.prefixes[0] = "QS";
    k.prefixes[1] = "QR";
    k.sources[0] = "渠道配货单";
    k.sources[1] = "渠道退货单";
    k.partyLabel = "代 理 商";
    k.partyShown = "JXSMC";
    k.partyFocused = "JXSDM";
    k.lines = {{"ProductID", "商品代码", 90},  {"ProductName", "商品名称", 120},
               {"SpProperty1", "颜色", 60},    {"GG1MC", "颜色名称", 70},
               {"SpProperty2", "尺码", 60},    {"GG2MC", "尺码名称", 70},
               {"SL2", "配货数", 70, true},    {"SL1", "实际收货数", 80, true},
               {"SL", "数量", 70, true},       {"SL3", "差异执行数", 80, true},
               {"SL4", "未执行数", 70, true},  {"DJ", "单价", 70},
               {"JE", "金额", 80, true},       {"BZJ", "标准价", 70},
               {"BZJE", "标准金额", 80, true}, {"Remark", "备注", 120}};
    return k;
}

} // namespace

TRoutePeihuoDiffFrm::TRoutePeihuoDiffFrm() : TSupplyDiffFrm(channelDifferences()) {}

KV_REGISTER_CLASS(TRoutePeihuoDiffFrm)
