/*
 * Sets up the purchase receipt notice, which stands between a purchase order and the receipts made
 * from it. One value set describes the document, its lists and rights, the other its source and
 * target; both go to TPurchaseNoticeBase before the constructor body adds columns and list
 * filters. It mirrors the return notice, differing in tables, flags, execution mode and a few
 * options.
 */
#include "PurchaseStoNotListUnit.h"

#include "kv/data/DataSet.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/widgets/DataGrid.h"

namespace {

TPurchaseRetParams purchaseStoNotListFormParams()
{
    TPurchaseRetParams p;
    p.formName = QStringLiteral("PurchaseStoNotList");
    p.caption = QStringLiteral("采购入库通知单");
    p.headerTable = QStringLiteral("PurchaseStoNotList");
    p.linesTable = QStringLiteral("PurchaseStoNotListMX");
    // The trailing "djbh=" awaits a quoted document number. SPMC and the two colour and size name
    // fields are not in this select, though the grid has columns for them.
    p.linesQuery = QStringLiteral("select DJBH,MXBH,SPXH,ProductID,SpProperty1,SpProperty2,SL,SL1,SL2,SL3,DJ,ZK,JE,"
                                  "BZJ,VIP,BZJE,BCJE,REMARK,CXCL,YYY1,YYY2,YYY3,YYY4,Spare1,Spare2,Spare3,Spare4,"
                                  "Spare5,Spare6,Spare7,Spare8,Spare9,Spare10 from  PurchaseStoNotListMX  where djbh=");
    p.numberPrefix = QStringLiteral("CT");
    p.reportTemplate = QStringLiteral("report\\商品采购通知单.rtm");
    p.exportTitle = QStringLiteral("商品采购入库通知单");
    p.historyCaption = QStringLiteral("历史采购");
    p.historyView = QStringLiteral("vw_PurchaseStoList");
    p.wholeStandardAmount = true;
    p.searchTitle = QStringLiteral("采购入库通知单");
    p.enterRecalculatesLine = true;
    // Stop is listed beside Checked here, while the return notice lists Checked alone.
    p.newFlags = {QStringLiteral("Checked"), QStringLiteral("Stop")};
    p.menuItem = QStringLiteral("00302");
    p.rightsPrefix = QStringLiteral("004-002-");
    AddPurchaseRightsAndToolbar(p, "Checked", true);
    // Not a complete statement by itself: the date limit, the warehouse condition and listOrder
    // are joined on in loadHeaders.
    p.listHead = QStringLiteral("select * from  PurchaseStoNotList where ");
    p.listOrder = QStringLiteral(" order by DJRQ DESC,DJBH DESC");
    // Joining the lines lets search conditions reach them through B, and Distinct then brings the
    // result back to one row per notice, even for one with many lines.
    p.searchHead = QStringLiteral(" select Distinct A.* from PurchaseStoNotList  A  left join  PurchaseStoNotListMX B "
                                  "ON A.DJBH=B.DJBH   WHERE ");
    // The sum of sl3 against the sum of SL decides the partial and unexecuted filters; equal sums,
    // such as 10 and 10, match neither of them.
    p.openColumn = QStringLiteral("sl3");
    p.checkedColumn = QStringLiteral("Checked");
    p.numberTail = QStringLiteral(" ");
    // Receipts in PurchaseStoList carry the notice's number in NoticeID; the refusal text is for
    // stopping a notice that already has one.
    p.successorTable = QStringLiteral("PurchaseStoList");
    p.successorKey = QStringLiteral("NoticeID");
    p.successorRefusal = QStringLiteral("该单据已生成商品采购入库单，不能终止！");
    p.printSetupOnlyInBrowse = true;
    return p;
}

// Links the notice to the purchase order it is drawn from and the receipt it turns into. Its
// execMode and completeAsksServer both differ from the return notice's, so the two sets are not
// interchangeable.
TPurchaseNoticeKind purchaseStoNotListNoticeKind()
{
    TPurchaseNoticeKind k;
    k.noticeView = QStringLiteral("vw_PurchaseStoNotList");
    k.noticeTables = QStringLiteral("PurchaseStoNotListMX/PurchaseStoNotList");
    k.sourceTables = QStringLiteral("PurchaseOrderMX/PurchaseOrder");
    k.sourceLines = QStringLiteral("PurchaseOrderMX");
    k.sourceHeader = QStringLiteral("PurchaseOrder");
    // The form is named StockOrderForm although its tables are PurchaseOrder and PurchaseOrderMX,
    // so it cannot be derived from the header's name.
    k.sourceForm = QStringLiteral("StockOrderForm");
    k.targetView = QStringLiteral("vw_PurchaseStoList");
    k.targetLines = QStringLiteral("PurchaseStoListMX");
    k.execMode = 1;
    k.completeAsksServer = true;
    k.completeStopped = QStringLiteral("该单据已终止，不能完成！");
    return k;
}

} // namespace

TPurchaseStoNotList::TPurchaseStoNotList()
    : TPurchaseNoticeBase(purchaseStoNotListFormParams(), purchaseStoNotListNoticeKind())
{
    // Unlike the return notice, this grid has no SL1 column, although linesQuery still fetches the
    // field. The fields in the closing list must be spelled as in the columns above.
    addLineColumns(
        {
            {"SPXH", "序号"},
            {"ProductID", "商品代码"},
            {"SPMC", "商品名称"},
            {"SpProperty1", "颜色"},
            {"GG1MC", "颜色名称"},
            {"SpProperty2", "尺码"},
            {"GG2MC", "尺码名称"},
            {"SL", "数量", "0"},
            {"SL3", "执行采购数"},
            {"SL2", "采购完成数", "0"},
            {"BZJ", "标准价"},
            {"DJ", "单价"},
            {"ZK", "折扣"},
            {"JE", "金额", "0.00"},
            {"BZJE", "标准金额", "0.00"},
            {"Remark", "备注"},
        },
        {QStringLiteral("SL"), QStringLiteral("ZK"), QStringLiteral("JE"), QStringLiteral("Remark")});

    // Called after the base constructor and the columns are done; the return notice has no such
    // call.
    addListFilters();
}

TPurchaseStoNotList::~TPurchaseStoNotList() = default;

KV_REGISTER_CLASS(TPurchaseStoNotList)
