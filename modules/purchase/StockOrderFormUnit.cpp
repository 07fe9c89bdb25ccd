/*
 * Turns the shared purchase document form into the purchase order form and adds the execution into
 * receipt notices. stockOrderFormParams() is evaluated before the base class is constructed, so
 * tables, queries, rights and texts are settled by the time the constructor body adjusts the
 * buttons and adds the columns. ExecuteClick() takes the current order from CDS_main, leaves its
 * context in the shared ExecHandOver and then opens the execution dialog, so the hand-over has to
 * be written first.
 */
#include "StockOrderFormUnit.h"

#include <QStringList>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/DataGrid.h"

#include "OrderExecuteUnit.h"
#include "PurchaseHandOver.h"

namespace {

TPurchaseRetParams stockOrderFormParams()
{
    TPurchaseRetParams p;
    p.formName = QStringLiteral("StockOrderForm");
    p.caption = QStringLiteral("商品采购订单");
    p.headerTable = QStringLiteral("PurchaseOrder");
    p.linesTable = QStringLiteral("PurchaseOrderMX");
    // The text ends at the equals sign, so the document number has to be appended together with
    // its quotes.
    p.linesQuery = QStringLiteral("select DJBH,MXBH,SPXH,ProductID,SpProperty1,SpProperty2,SL,SL1,SL2,SL3,DJ,ZK,JE,"
                                  "BZJ, VIP,BZJE,BCJE,REMARK,CXCL,YYY1,YYY2,YYY3,YYY4,Spare1,Spare2,Spare3,Spare4,"
                                  "Spare5,Spare6,Spare7,Spare8,Spare9,Spare10 from PurchaseOrderMX where djbh=");
    p.numberPrefix = QStringLiteral("CD");
    p.reportTemplate = QStringLiteral("report\\商品采购订单.rtm");
    p.exportTitle = QStringLiteral("商品采购订单");
    p.historyCaption = QStringLiteral("历史采购");
    p.historyView = QStringLiteral("vw_PurchaseStoList");
    p.searchTitle = QStringLiteral("采购配货订单");
    p.menuItem = QStringLiteral("00301");
    p.rightsPrefix = QStringLiteral("004-001-");
    AddPurchaseRightsAndToolbar(p, "Checked", true);
    p.listHead = QStringLiteral("select * from PurchaseOrder where ");
    p.listOrder = QStringLiteral(" order by DJRQ DESC,DJBH DESC");
    p.listFailure = QStringLiteral("系统数据加载异常！");
    // Conditions are appended behind WHERE and can use the aliases A and B. The join yields one
    // row per order line, so Distinct keeps an order with three matching lines from being listed
    // three times.
    p.searchHead = QStringLiteral(" select Distinct A.* from PurchaseOrder A  left join  PurchaseOrderMX B ON "
                                  "A.DJBH=B.DJBH  WHERE ");
    p.openColumn = QStringLiteral("sl1");
    p.checkedColumn = QStringLiteral("checked");
    // A receipt notice that carries the order's number in OrderID is the order's successor; the
    // stop is then refused with the text below.
    p.successorTable = QStringLiteral("PurchaseStoNotList");
    p.successorKey = QStringLiteral("OrderID");
    p.successorRefusal = QStringLiteral("该单据已生成采购入库通知单，不能终止！");
    p.deleteQuestion = QStringLiteral("当前采购订单将被删除，请确认是否继续");
    p.deleteRefusalAborts = true;
    p.printSetupOnlyInBrowse = true;
    return p;
}

} // namespace

TStockOrderForm::TStockOrderForm() : TPurchaseRetBase(stockOrderFormParams())
{
    confirm->setText(QStringLiteral("审核"));
    ToolButton2->setVisible(false);
    kv::connect(Execute, &QToolButton::clicked, this, [this] { ExecuteClick(); });

    addListColumns();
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
            {"SL1", "执行通知数", "0", "通知数：0"},
            {"SL3", "执行采购数"},
            {"SL2", "采购完成数", "0", "完成数：0"},
            {"BZJ", "标准价"},
            {"DJ", "单价"},
            {"ZK", "折扣"},
            {"JE", "金额", "0.00", "金额：0.00"},
            {"BZJE", "标准金额", "0.00", "标准金额:0.00"},
            {"Remark", "备注"},
        },
        {QStringLiteral("SL"), QStringLiteral("ZK"), QStringLiteral("JE"), QStringLiteral("Remark")});

    showStateBoxes({QStringLiteral("cbExecuted"), QStringLiteral("cbStop"), QStringLiteral("cbChecked")});
}

TStockOrderForm::~TStockOrderForm() = default;

void TStockOrderForm::ExecuteClick()
{
    // Disabled before any work starts, so a second click cannot begin another execution while the
    // calls and the dialog are running.
    Execute->setEnabled(false);
    try {
        const QString number = CDS_main->fieldByName(u"DJBH").asString().trimmed();
        // The state is asked for by document number at this moment instead of being read from the
        // listed row, which may have been loaded before someone else executed the order.
        if (CallCheckOperationState(number, QStringLiteral("Executed"), QStringLiteral("PurchaseOrder"))) {
            kv::messageDlg(QStringLiteral("该单据已执行，操作取消！"), kv::MessageKind::Error);
            return;
        }
        try {
            // These fields are shared values, so they are filled before OpenOrderExecute() below;
            // they name the order, the view it comes from and the view of the notices to be made.
            ExecHandOver.SourceNumber = number;
            ExecHandOver.SourceView = QStringLiteral("vw_PurchaseOrder");
            ExecHandOver.TargetView = QStringLiteral("vw_PurchaseStoNotList");
            ExecHandOver.SourceKind = QStringLiteral("vw_PurchaseOrder");
            WriteExecHandOverParties(*CDS_main);
        } catch (const std::exception&) {
            // the count and the dialog follow all the same
        }
        raiseExecutionCount();
        OpenOrderExecute(QStringLiteral("PurchaseOrderMX"), QStringLiteral("PurchaseStoNotListMX"), number, 1);
    } catch (...) {
        failHandler(Execute, QStringLiteral("远程数据连接错误！"));
    }
    refreshState();
}

KV_REGISTER_CLASS(TStockOrderForm)
