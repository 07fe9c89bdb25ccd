/*
 * Sets up the purchase receipt form mostly through data: two functions fill the document
 * parameters and the bill settings, and the constructor hands both to the base, then adds the grid
 * columns and a calculated line field. The tables it edits are PurchaseStoList and
 * PurchaseStoListMX; PurchaseOrder, despite the class name, is here the table of the source
 * document. Acception is the confirming flag, so the parameters, conditions and list column that
 * name it must change together.
 */
#include "PurchaseOrderUnit.h"

#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/widgets/DataGrid.h"

namespace {

TPurchaseRetParams purchaseOrderFormParams()
{
    TPurchaseRetParams p;
    p.formName = QStringLiteral("PurchaseOrder");
    p.caption = QStringLiteral("商品采购入库单");
    p.headerTable = QStringLiteral("PurchaseStoList");
    p.linesTable = QStringLiteral("PurchaseStoListMX");
    // Ends at the equals sign because CDS_mainAfterScroll appends the quoted document number.
    p.linesQuery = QStringLiteral("select DJBH,MXBH,SPXH,ProductID,SpProperty1,SpProperty2,SL,SL1,SL2,SL3,DJ,ZK,JE,"
                                  "BZJ,VIP,BZJE,BCJE,REMARK,CXCL,YYY1,YYY2,YYY3,YYY4,Spare1,Spare2,Spare3,Spare4,"
                                  "Spare5,Spare6,Spare7,Spare8,Spare9,Spare10 from PurchaseStoListMX where djbh=");
    p.numberPrefix = QStringLiteral("CS");
    p.reportTemplate = QStringLiteral("report\\商品采购入库单.rtm");
    p.exportTitle = QStringLiteral("商品采购入库单");
    p.historyCaption = QStringLiteral("历史采购");
    p.historyView = QStringLiteral("vw_PurchaseStoList");
    p.searchTitle = QStringLiteral("采购入库单");
    // btnNewClick writes "0" into both, so a new receipt starts neither accepted nor stopped.
    p.newFlags = {QStringLiteral("Acception"), QStringLiteral("Stop")};
    p.menuItem = QStringLiteral("00303");
    p.rightsPrefix = QStringLiteral("004-003-");
    AddPurchaseRightsAndToolbar(p, "Acception", false);
    p.listHead = QStringLiteral("select * from PurchaseStoList where ");
    p.listOrder = QStringLiteral(" order by DJRQ DESC,DJBH DESC");
    // Distinct keeps one row per header: a receipt joined to five lines would otherwise be listed
    // five times.
    p.searchHead = QStringLiteral(" select Distinct A.* from PurchaseStoList A  left join  PurchaseStoListMX B ON "
                                  "A.DJBH=B.DJBH  WHERE ");
    p.openColumn = QStringLiteral("sl3");
    p.checkedColumn = QStringLiteral("Acception");
    p.deleteQuestion = QStringLiteral("当前采购入库单将被删除，请确认是否继续");
    p.confirmFlag = QStringLiteral("Acception");
    p.confirmedRefusal = QStringLiteral("该单据已验收，操作取消！");
    p.stateCaption = QStringLiteral("验收");
    p.stateItems = {QStringLiteral("未验收"), QStringLiteral("验收"), QStringLiteral("全部")};
    // A null flag counts as not accepted. The alias A is the one searchHead gives the header
    // table, so the texts must agree on it.
    p.unsetCondition = QStringLiteral(" and IsNull(A.Acception ,'0')='0'");
    p.setCondition = QStringLiteral(" and A.Acception >= 1");
    p.newFailure = QStringLiteral("远程数据连接错误！！");
    p.deleteFailure = QStringLiteral("远程数据连接错误！！");
    return p;
}

TPurchaseBillKind purchaseOrderBillKind()
{
    TPurchaseBillKind k;
    k.confirmUser = QStringLiteral("Accepter");
    k.confirmTime = QStringLiteral("AccTime");
    k.confirmUserLabel = QStringLiteral("验收人");
    k.confirmTimeLabel = QStringLiteral("验收日期");
    k.confirmRefused = QStringLiteral("可能由于系统繁忙，验收失败，请重新验收");
    k.confirmRefusalAborts = true;
    k.stopStateFlag = QStringLiteral("Acception");
    k.stopAsksFirst = false;
    k.stopRefusalAborts = true;
    k.view = QStringLiteral("vw_PurchaseStoList");
    k.noticeLines = QStringLiteral("PurchaseStoNotListMX");
    k.noticeHeader = QStringLiteral("PurchaseStoNotList");
    k.sourceLines = QStringLiteral("PurchaseOrderMX");
    k.sourceHeader = QStringLiteral("PurchaseOrder");
    // The tails open with the quote that closes a literal begun in front of them. In SQL a null
    // stop fails stop<>1, so a row passes only if the flag holds a value.
    k.noticeTail = QStringLiteral("' and stop<>1 ");
    k.confirmedTail = QStringLiteral("' and Acception=1 and stop<>1");
    k.noticeConfirmedTail = QStringLiteral("' and Acception=1 and stop<>1 ");
    k.noticeForm = QStringLiteral("PurchaseStoNotList");
    k.sourceForm = QStringLiteral("StockOrderForm");
    return k;
}

} // namespace

TPurchaseOrder::TPurchaseOrder() : TPurchaseBillBase(purchaseOrderFormParams(), purchaseOrderBillKind())
{
    confirm->setText(QStringLiteral("验收"));
    CDS_delta->addCalcField(QStringLiteral("SL4"), kv::FieldType::Int32);
    CDS_delta->setOnCalcFields([this](kv::DataSet& lines) { CDS_deltaCalcFields(lines); });

    DBGridEh1->setColumnCheckBox(DBGridEh1->addColumn(QStringLiteral("Acception"), QStringLiteral("验收"), 40));
    DBGridEh1->addColumn(QStringLiteral("DJRQ"), QStringLiteral("单据日期"), 90);
    DBGridEh1->addColumn(QStringLiteral("DJBH"), QStringLiteral("单据编号"), 110);
    // In the longer entries the third text is the format of the footer sum and the fourth the text
    // of the group sum. The last list names the editable fields and is matched by exact case, so
    // "Remark" must be spelled as in its column.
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
            {"SL3", "实际收货数"},
            {"BZJ", "标准价"},
            {"DJ", "单价"},
            {"ZK", "折扣"},
            {"JE", "金额", "0.00", "金额：0.00"},
            {"BZJE", "标准金额", "0.00", "标准金额：0.00"},
            {"Remark", "备注"},
        },
        {QStringLiteral("SL"), QStringLiteral("SL3"), QStringLiteral("ZK"), QStringLiteral("JE"),
         QStringLiteral("Remark")});
}

TPurchaseOrder::~TPurchaseOrder() = default;

// Gives SL4 as SL minus SL3, both cut to whole numbers first: 10 and 7 give 3, and so do 10.9 and
// 7.2. A null SL3 leaves SL4 null, so a line with no received figure is not shown as wholly short.
void TPurchaseOrder::CDS_deltaCalcFields(kv::DataSet& lines)
{
    const kv::Field received = lines.fieldByName(u"SL3");
    kv::Field difference = lines.fieldByName(u"SL4");
    if (received.isNull())
        difference.setValue(QVariant());
    else
        difference.setInteger(qint64(lines.fieldByName(u"SL").asFloat()) - qint64(received.asFloat()));
}

KV_REGISTER_CLASS(TPurchaseOrder)
