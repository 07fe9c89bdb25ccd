/*
 * Supplies the settings that make one shared bill form act as a scrap or a red-offset bill, for
 * the shop or the channel side. common fills what both bill types of a side share, then scrapKind
 * or adjustmentKind adds tables, texts and columns and may overwrite some of it. Both sides keep
 * their bills in the same tables and are told apart by DJLX. The linked settings lead from a bill
 * on one side to the difference on the other, so message numbers and form names here must agree
 * across the branches.
 */
#include "ScrapKinds.h"

namespace settlement {

namespace {

// Index 0 is the lines table and index 1 the header table; the recount, release and linked tables
// keep this order.
const QString kChannelDiff[2] = {QStringLiteral("RoutePeihuoDiffListMX"), QStringLiteral("RoutePeihuoDiffList")};
const QString kShopDiff[2] = {QStringLiteral("PeihuoDiffListMX"), QStringLiteral("PeihuoDiffList")};

// C++ arrays cannot be assigned as a whole, hence the copy by element.
void copy(QString (&to)[2], const QString (&from)[2])
{
    to[0] = from[0];
    to[1] = from[1];
}

// What the scrap and the red-offset bills of a side share.
TSettleBillKind common(bool shop, const char* form, const char* caption, const char* rights, int message)
{
    TSettleBillKind k;
    k.shop = shop;
    k.diff.kind.formName = QString::fromLatin1(form);
    k.diff.kind.caption = QString::fromUtf8(caption);
    k.diff.kind.rightsPrefix = QString::fromLatin1(rights);
    k.diff.kind.addRights({{"btnSave", "001"},
                           {"btnEdit", "002"},
                           {"BtnCancel", "003"},
                           {"btnDelete", "004"},
                           {"ToolButton1", "005"},
                           {"confirm", "006"},
                           {"btnLocate", "007"},
                           {"BtnPrint", "008"},
                           {"btnrefresh", "009"}});
    // Keeps the other side's bills out of the shared table. The values must match the DJLX that
    // the execution window writes to a new header: '0' for channel, '1' for shop.
    k.diff.kindCondition = shop ? QStringLiteral(" and DJLX='1'") : QStringLiteral(" and DJLX='0'");
    k.diff.reloadMessage = message;
    k.diff.searchUseKind = true;
    // The same side code as in kindCondition, without the SQL around it, so both have to change
    // together.
    k.diff.searchKind = shop ? QStringLiteral("1") : QStringLiteral("0");
    // Recounting and releasing start out on the difference tables of the bill's own side; the
    // linked tables set later belong to the opposite side.
    copy(k.recountTables, shop ? kShopDiff : kChannelDiff);
    copy(k.releaseTables, shop ? kShopDiff : kChannelDiff);
    k.differenceForm = shop ? "TPeihuoDiffFrm" : "TRoutePeihuoDiffFrm";
    k.cancelNeedsBills = shop;
    return k;
}

} // namespace

// The channel scrap bill gets a lookup to a linked shop bill and execute arguments; for the shop
// these stay at their defaults and deleteFirst is set instead.
TSettleBillKind scrapKind(bool shop)
{
    TSettleBillKind k = common(shop, shop ? "PerhuoScrapFrm" : "RoutescrapFrm", shop ? "商店报废单" : "渠道报废单",
                               shop ? "012-008-" : "012-005-", shop ? 1030 : 1031);
    k.scrap = true;
    k.diff.kind.headerTable = QStringLiteral("ScrapList");
    k.diff.kind.linesTable = QStringLiteral("ScrapListMX");
    k.diff.printTemplate = shop ? QStringLiteral("商店报废单") : QStringLiteral("渠道报废单");
    k.diff.printFile = QStringLiteral("ScrapList_print");
    k.diff.searchTable = QStringLiteral("ScrapList");
    k.diff.findStatement = QStringLiteral("select * from ScrapList where djbh=");
    k.stateTable = QStringLiteral("ScrapList");
    k.linkedTable = QStringLiteral("scrapList");
    if (shop) {
        k.deleteFirst = true;
    } else {
        k.releaseTables[0] = QStringLiteral("routePeihuoDiffListMX");
        k.releaseTables[1] = QStringLiteral("routePeihuoDiffList");
        // Across the kinds here the first figure is 1 for the shop and the second 1 for scrap:
        // channel scrap is 0,1, channel adjustment 0,0 and shop adjustment 1,0.
        k.executeArgs = QStringLiteral("0,1");
        // Read from the inside out: the scrap bill's Spare3 gives the channel difference, whose
        // DJGL gives the shop difference that is returned. %1 stands without quotes, so the number
        // must be put in already quoted.
        k.linkedLookup =
            QStringLiteral("SELECT djbh FROM peihuoDiffList WHERE djbh=(select DJGL FROM RoutePeihuoDiffList "
                           "WHERE djbh=(SELECT Spare3 FROM scrapList WHERE djbh=%1))");
        copy(k.linkedTables, kShopDiff);
        k.linkedField = "Spare6";
        k.linkedRefused = QStringLiteral("可能由于系统繁忙，商店报废单复审失败，请重新复审");
        k.linkedForm = "TPerhuoScrapFrm";
        // The same number that the shop scrap kind passes to common as its own message, matching
        // the form named above.
        k.linkedMessage = 1030;
        k.linkedEditLabel = "商店报废单号";
    }
    k.parties = {{"RZ12", shop ? "商    店" : "渠道仓库", "DM1MC", "DM1"}, {"RZ13", "仓    库", "DM2MC", "DM2"}};
    k.infos = {{"RZ3", "订单单号", "OrderID", nullptr},
               {"RZ4", "通知单号", "NoticeID", nullptr},
               {"RZ5", shop ? "配/退货单号" : "配/ 退货单号", "SingleID", nullptr},
               {"RZ6", shop ? "差异单号" : "差  异 单 号", "Spare3", nullptr}};
    // Scrap offers a third choice, "0" for no accounting, which the adjustment kind does not have.
    k.accountingSides = {{"核算发出方", "1"}, {"核算收入方", "2"}, {"不核算", "0"}};
    k.accountingLabel = shop ? "核 算 方" : "核   算   方";
    k.lines = {{"ProductID", "商品代码", 90},  {"ProductName", "商品名称", 120},
               {"SpProperty1", "颜色", 60},    {"GG1MC", "颜色名称", 70},
               {"SpProperty2", "尺码", 60},    {"GG2MC", "尺码名称", 70},
               {"SL", "数量", 70, true, true}, {"DJ", "单价", 70},
               {"JE", "金额", 80, true},       {"BZJ", "标准价", 70},
               {"BZJE", "标准金额", 80, true}, {"Remark", "备注", 120}};
    return k;
}

// Unlike scrap, an adjustment is linked in both directions: the shop kind points to the channel
// form and tables, and the channel kind to those of the shop.
TSettleBillKind adjustmentKind(bool shop)
{
    TSettleBillKind k =
        common(shop, shop ? "PeihuoadjustmentFrm" : "RoutepeihuoAdjustmentFrm",
               shop ? "商店配货红冲单" : "渠道配货红冲单", shop ? "012-007-" : "012-004-", shop ? 1027 : 1028);
    k.diff.kind.headerTable = QStringLiteral("FinAdjustmentList");
    k.diff.kind.linesTable = QStringLiteral("FinAdjustmentListMX");
    k.diff.printTemplate = shop ? QStringLiteral("商店配货红冲单") : QStringLiteral("渠道配货红冲单");
    k.diff.printFile = QStringLiteral("FinAdjustmentList_print");
    k.diff.searchTable = QStringLiteral("FinAdjustmentList");
    k.diff.findStatement = shop ? QStringLiteral("select * from FinAdjustmentList where djbh=")
                                : QStringLiteral("select * from FinAdjustmentList where DJBH=");
    k.stateTable = QStringLiteral("FinAdjustmentList");
    k.linkedTable = QStringLiteral("finAdjustmentList");
    k.executeArgs = shop ? QStringLiteral("1,0") : QStringLiteral("0,0");
    // The same path for each side in mirror image: for the shop, spare3 gives the shop difference
    // and its djgl the channel difference; for the channel, the two tables change places.
    k.linkedLookup = shop ? QStringLiteral("SELECT djbh FROM RoutePeihuoDiffList WHERE djbh=(select djgl FROM "
                                           "PeihuoDiffList WHERE djbh=(SELECT spare3 FROM FinAdjustmentList WHERE "
                                           "djbh=%1))")
                          : QStringLiteral("SELECT djbh FROM peihuoDiffList WHERE djbh=(select djgl FROM "
                                           "RoutePeihuoDiffList WHERE djbh=(SELECT spare3 FROM FinAdjustmentList WHERE "
                                           "djbh=%1))");
    // Deliberately the opposite side's tables, unlike the recount and release tables from common.
    copy(k.linkedTables, shop ? kChannelDiff : kShopDiff);
    k.checkNotifiesDifferences = true;
    k.linkedField = "DJGL";
    k.linkedRefused = shop ? QStringLiteral("可能由于系统繁忙，渠道红冲单复审失败，请重新复审")
                           : QStringLiteral("可能由于系统繁忙，商店红冲单复审失败，请重新复审");
    k.linkedForm = shop ? "TRoutepeihuoAdjustmentFrm" : "TPeihuoadjustmentFrm";
    // The other side's own message number from the call to common above: the shop uses 1027 itself
    // and links to 1028, the channel the reverse.
    k.linkedMessage = shop ? 1028 : 1027;
    k.dateButton = !shop;
    k.lineCheck = true;
    k.parties = {{"RZ12", "仓    库", "DM1MC", "DM1"}};
    k.infos = {{"RZ3", "订单单号", "OrderID", nullptr},
               {"RZ4", "通知单号", "NoticeID", nullptr},
               {"RZ5", "配/退货单号", "SingleID", nullptr},
               {"RZ6", "差异单号", "Spare3", nullptr}};
    k.accountingSides = {{"核算发出方", "1"}, {"核算收入方", "2"}};
    k.accountingLabel = "核 算 方";
    // The execution window fills SL1 and SL with the same open quantity, so on a new bill the
    // pending and the adjusted figures start out equal.
    k.lines = {{"ProductID", "商品代码", 90},
               {"ProductName", "商品名称", 120},
               {"SpProperty1", "颜色", 60},
               {"GG1MC", "颜色名称", 70},
               {"SpProperty2", "尺码", 60},
               {"GG2MC", "尺码名称", 70},
               {"SL1", "待处理数量", 80, true},
               {"SL", "本单调整数量", 90, true, true},
               {"SL3", "本单差异数量", 90, true, shop},
               {"DJ", "单价", 70},
               {"JE", "金额", 80, true},
               {"BZJ", "标准价", 70},
               {"BZJE", "标准金额", 80, true},
               {"Remark", "备注", 120, false, true}};
    return k;
}

} // namespace settlement
