/*
 * Sets up the purchase return notice by handing two value sets to TPurchaseNoticeBase: one
 * describes the document, its statements and its rights, the other its links to the application
 * before it and the return after it. Both are built before the base constructor runs, and the
 * constructor body then adds the line columns. The behaviour itself lives in the base classes, so
 * a change here is mostly a change of names and SQL text.
 */
#include "PurchaseRetNotListUnit.h"

#include "kv/rtlcore/ClassRegistry.h"
#include "kv/widgets/DataGrid.h"

namespace {

TPurchaseRetParams purchaseRetNotListFormParams()
{
    TPurchaseRetParams p;
    p.formName = QStringLiteral("PurchaseRetNotList");
    p.caption = QStringLiteral("采购退货通知单");
    p.headerTable = QStringLiteral("PurchaseRetNotList");
    p.linesTable = QStringLiteral("PurchaseRetNotListMX");
    // The statement stops at "djbh=" so that the document number can be appended, already quoted.
    p.linesQuery = QStringLiteral("select DJBH,MXBH,SPXH,ProductID,SpProperty1,SpProperty2,SL,SL1,SL2,SL3,DJ,ZK,JE,"
                                  "BZJ,VIP,BZJE,BCJE,REMARK,CXCL,YYY1,YYY2,YYY3,YYY4,Spare1,Spare2,Spare3,Spare4,"
                                  "Spare5,Spare6,Spare7,Spare8,Spare9,Spare10 from  PurchaseRetNotListMX  where djbh=");
    p.numberPrefix = QStringLiteral("CN");
    p.reportTemplate = QStringLiteral("report\\商品退货通知单.rtm");
    p.exportTitle = QStringLiteral("商品采购退货通知单");
    p.historyCaption = QStringLiteral("历史退货单");
    p.entryHistoryCaption = QStringLiteral("历史退货");
    p.wholeStandardAmount = true;
    p.searchTitle = QStringLiteral("采购退货通知单");
    p.newFlags = {QStringLiteral("Checked")};
    p.menuItem = QStringLiteral("00305");
    p.rightsPrefix = QStringLiteral("004-005-");
    // Called for its effect on p, with rightsPrefix already filled in; keep that order.
    AddPurchaseRightsAndToolbar(p, "Checked", true);
    // The head ends in "where", so a condition must follow it directly; loadHeaders puts the djrq
    // limit there and then listOrder.
    p.listHead = QStringLiteral("select * from PurchaseRetNotList where ");
    p.listOrder = QStringLiteral(" order by DJRQ DESC,DJBH DESC");
    // The left join keeps notices that have no lines. Distinct folds the copies the join makes: a
    // notice with three lines would otherwise be listed three times.
    p.searchHead = QStringLiteral(" select Distinct A.* from PurchaseRetNotList  A  left join  PurchaseRetNotListMX B "
                                  "ON A.DJBH=B.DJBH   WHERE ");
    // The search compares the sum of this column with the sum of SL: 4 of 10 counts as partly
    // executed, 0 as not executed.
    p.openColumn = QStringLiteral("sl3");
    p.checkedColumn = QStringLiteral("Checked");
    p.numberTail = QStringLiteral(" ");
    // A return in PurchaseRetList points back to its notice through NoticeID, and the refusal text
    // tells the user that a notice with such a return cannot be stopped.
    p.successorTable = QStringLiteral("PurchaseRetList");
    p.successorKey = QStringLiteral("NoticeID");
    p.successorRefusal = QStringLiteral("该单据已生成商品采购退货单，不能终止！");
    p.printSetupOnlyInBrowse = true;
    return p;
}

// Names the tables and views on both sides of the notice. The source is the return application and
// the target the purchase return, so the two groups must not be swapped.
TPurchaseNoticeKind purchaseRetNotListNoticeKind()
{
    TPurchaseNoticeKind k;
    k.noticeView = QStringLiteral("vw_PurchaseRetNotList");
    k.noticeTables = QStringLiteral("PurchaseRetNotListmx/PurchaseRetNotList");
    k.sourceTables = QStringLiteral("PurchaseRetAppListMX/PurchaseRetAppList");
    k.sourceLines = QStringLiteral("PurchaseRetAppListMX");
    k.sourceHeader = QStringLiteral("PurchaseRetAppList");
    k.sourceForm = QStringLiteral("PurchaseRetAppList");
    k.targetView = QStringLiteral("vw_PurchaseRetList");
    k.targetLines = QStringLiteral("PurchaseRetListMX");
    k.execMode = 2;
    k.completeAsksServer = false;
    k.completeStopped = QStringLiteral("此单据已经终止，不能完成！");
    return k;
}

} // namespace

TPurchaseRetNotList::TPurchaseRetNotList()
    : TPurchaseNoticeBase(purchaseRetNotListFormParams(), purchaseRetNotListNoticeKind())
{
    // The optional third value is a display format, whole for quantities and two decimals for
    // amounts. SPMC, GG1MC and GG2MC are not selected by linesQuery, so they depend on being
    // supplied another way.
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
            {"SL1", "未执行数", "0"},
            {"SL3", "执行采退数"},
            {"SL2", "采退完成数", "0"},
            {"BZJ", "标准价"},
            {"DJ", "单价"},
            {"ZK", "折扣"},
            {"JE", "金额", "0.00"},
            {"BZJE", "标准金额", "0.00"},
            {"Remark", "备注"},
        },
        {QStringLiteral("SL"), QStringLiteral("ZK"), QStringLiteral("JE"), QStringLiteral("Remark")});
}

TPurchaseRetNotList::~TPurchaseRetNotList() = default;

KV_REGISTER_CLASS(TPurchaseRetNotList)
