/*
 * Describes the purchase return to the shared bill window. One value set carries the tables,
 * texts, rights and searches, the other the send step and the recompute of the notice and its
 * source; the constructor hands both to the base and then adds the columns of the list and the
 * lines. The SQL texts are fragments to be joined with others, so their spaces, quotes and aliases
 * matter.
 */
#include "PurchaseMoveUnit.h"

#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/widgets/DataGrid.h"

namespace {

TPurchaseRetParams purchaseMoveFormParams()
{
    TPurchaseRetParams p;
    p.formName = QStringLiteral("PurchaseMove");
    p.caption = QStringLiteral("商品采购退货单");
    p.headerTable = QStringLiteral("PurchaseRetList");
    p.linesTable = QStringLiteral("PurchaseRetListMX");
    // Ends at the equals sign, so the document number has to follow as a quoted literal.
    p.linesQuery = QStringLiteral("select DJBH,MXBH,SPXH,ProductID,SpProperty1,SpProperty2,SL,SL1,SL2,SL3,DJ,ZK,JE,"
                                  "BZJ,VIP,BZJE,BCJE,REMARK,CXCL,YYY1,YYY2,YYY3,YYY4,Spare1,Spare2,Spare3,Spare4,"
                                  "Spare5,Spare6,Spare7,Spare8,Spare9,Spare10 from PurchaseRetListMX where djbh=");
    p.numberPrefix = QStringLiteral("CR");
    p.reportTemplate = QStringLiteral("report\\商品退货单.rtm");
    p.exportTitle = QStringLiteral("商品采购退货单");
    p.historyCaption = QStringLiteral("历史退货");
    p.searchTitle = QStringLiteral("采购退货单");
    p.newFlags = {QStringLiteral("Send")};
    p.menuItem = QStringLiteral("00306");
    p.rightsPrefix = QStringLiteral("004-006-");
    AddPurchaseRightsAndToolbar(p, "Send", false);
    p.listHead = QStringLiteral("select * from PurchaseRetList where ");
    p.listOrder = QStringLiteral(" Order by DJRQ DESC,DJBH DESC");
    p.listFailure = QStringLiteral("系统数据加载失败！");
    // The join repeats a header for its lines and Distinct folds the copies again: a return with
    // three matching lines is listed once. The left join keeps a return without lines as long as
    // no condition is put on B. The state conditions below rely on the alias A.
    p.searchHead = QStringLiteral(" select Distinct A.* from PurchaseRetList A  left join  PurchaseRetListMX B ON "
                                  "A.DJBH=B.DJBH  WHERE ");
    p.openColumn = QStringLiteral("sl3");
    p.checkedColumn = QStringLiteral("Send");
    p.confirmFlag = QStringLiteral("Send");
    p.confirmedRefusal = QStringLiteral("该单据已发出，操作取消！");
    p.stateCaption = QStringLiteral("发出");
    p.stateItems = {QStringLiteral("未发出"), QStringLiteral("发出"), QStringLiteral("全部")};
    // A NULL Send counts as not sent, so a return whose flag was not yet set is still found under
    // 未发出.
    p.unsetCondition = QStringLiteral(" and IsNull(A.Send,'0')='0'");
    p.setCondition = QStringLiteral(" and A.Send=1");
    p.cancelFailure = QStringLiteral("远程数据连接错误！！");
    p.editFailure = QStringLiteral("单据保存时出现异常！");
    return p;
}

TPurchaseBillKind purchaseMoveBillKind()
{
    TPurchaseBillKind k;
    k.confirmUser = QStringLiteral("Sender");
    k.confirmTime = QStringLiteral("SendTime");
    k.confirmQuestion = QStringLiteral("当前正在进行单据发出操作，请确认是否继续！");
    k.confirmUserLabel = QStringLiteral("发出人");
    k.confirmTimeLabel = QStringLiteral("发出日期");
    k.confirmRefused = QStringLiteral("可能由于系统繁忙，发出失败，请重新发出");
    k.confirmRefusalAborts = true;
    k.stopStateFlag = QStringLiteral("send");
    k.stopAsksFirst = true;
    k.stopRefusalAborts = false;
    k.view = QStringLiteral("vw_PurchaseRetList");
    k.noticeLines = QStringLiteral("PurchaseRetNotListMX");
    k.noticeHeader = QStringLiteral("PurchaseRetNotList");
    k.sourceLines = QStringLiteral("PurchaseRetAppListMX");
    k.sourceHeader = QStringLiteral("PurchaseRetAppList");
    // The leading quote closes the literal opened before the notice number. If one notice has a
    // sent return of 5, an unsent one of 3 and a stopped one of 2, this piece selects the first
    // two, while the pieces with send=1 select the 5 alone.
    k.noticeTail = QStringLiteral("'  and stop<>1");
    k.confirmedTail = QStringLiteral("' and send=1 and stop<>1");
    k.noticeConfirmedTail = QStringLiteral("' and send=1 and stop<>1");
    k.noticeForm = QStringLiteral("PurchaseRetNotList");
    k.sourceForm = QStringLiteral("PurchaseRetAppList");
    return k;
}

} // namespace

// The base constructor has finished when this body starts, so confirm and DBGridEh1 exist and can
// be given this document's caption and columns.
TPurchaseMove::TPurchaseMove() : TPurchaseBillBase(purchaseMoveFormParams(), purchaseMoveBillKind())
{
    confirm->setText(QStringLiteral("发出"));
    DBGridEh1->setColumnCheckBox(DBGridEh1->addColumn(QStringLiteral("Send"), QStringLiteral("发出"), 40));
    DBGridEh1->addColumn(QStringLiteral("DJBH"), QStringLiteral("单据编号"), 110);
    DBGridEh1->addColumn(QStringLiteral("DJRQ"), QStringLiteral("单据日期"), 90);
    addLineColumns(
        {
            {"SPXH", "序号"},
            {"ProductID", "商品代码"},
            {"SPMC", "商品名称"},
            {"SpProperty1", "颜色"},
            {"GG1MC", "颜色名称"},
            {"SpProperty2", "尺码"},
            {"GG2MC", "尺码名称"},
            {"SL", "数量", "0", "数量：0"},
            {"SL1", "通知数", "0", "通知数：0"},
            {"SL2", "差异数", "0", "差异数：0"},
            {"BZJ", "标准价"},
            {"ZK", "折扣"},
            {"DJ", "单价"},
            {"JE", "金额", "0.00", "金额：0.00"},
            {"BZJE", "标准金额", "0.00", "标准金额：0.00"},
            {"Remark", "备注"},
        },
        {QStringLiteral("SL"), QStringLiteral("ZK"), QStringLiteral("JE"), QStringLiteral("Remark")});
}

TPurchaseMove::~TPurchaseMove() = default;

KV_REGISTER_CLASS(TPurchaseMove)
