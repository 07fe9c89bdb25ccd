/*
 * Sets up the purchase return application form and starts its execution into return notices. The
 * parameters tell the shared base which tables, texts and successor document to use, and the
 * constructor adds the columns, the visible state boxes and the Execute button. Execution passes
 * its context through the shared ExecHandOver record, which has to be filled before the execution
 * dialog is opened.
 */
#include "PurchaseRetAppListUnit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QScopeGuard>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/InputQuery.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"

#include "OrderExecuteUnit.h"
#include "PurchaseHandOver.h"

namespace {

TPurchaseRetParams purchaseRetAppListFormParams()
{
    TPurchaseRetParams p;
    p.formName = QStringLiteral("PurchaseRetAppList");
    p.caption = QStringLiteral("采购退货申请单");
    p.headerTable = QStringLiteral("PurchaseRetAppList");
    p.linesTable = QStringLiteral("PurchaseRetAppListMX");
    p.linesQuery = QStringLiteral("select DJBH,MXBH,SPXH,ProductID,SpProperty1,SpProperty2,SL,SL1,SL2,SL3,DJ,ZK,JE,"
                                  "BZJ,VIP,BZJE,BCJE,REMARK,CXCL,YYY1,YYY2,YYY3,YYY4,Spare1,Spare2,Spare3,Spare4,"
                                  "Spare5,Spare6,Spare7,Spare8,Spare9,Spare10  from PurchaseRetAppListMX  where djbh=");
    p.numberPrefix = QStringLiteral("CA");
    p.reportTemplate = QStringLiteral("report\\商品退货申请单.rtm");
    p.exportTitle = QStringLiteral("商品采购退货申请单");
    p.historyCaption = QStringLiteral("历史退货");
    p.searchTitle = QStringLiteral("采购退货申请单");
    p.menuItem = QStringLiteral("00304");
    p.rightsPrefix = QStringLiteral("004-004-");
    AddPurchaseRightsAndToolbar(p, "Checked", true);
    p.listHead = QStringLiteral("Select * from PurchaseRetAppList where ");
    p.listOrder = QStringLiteral(" Order by DJRQ DESC,DJBH DESC ");
    p.searchHead = QStringLiteral(" select  Distinct A.* from PurchaseRetAppList  A  left join  "
                                  "PurchaseRetAppListMX B ON A.DJBH=B.DJBH  WHERE ");
    p.openColumn = QStringLiteral("sl1");
    p.checkedColumn = QStringLiteral("checked");
    // StopClick searches this table for a row whose OrderID is the application's number and whose
    // STOP is null or '0'; one such notice is enough to refuse the stop with the text below. A
    // notice that is itself stopped does not hold the application back.
    p.successorTable = QStringLiteral("PurchaseRetNotList");
    p.successorKey = QStringLiteral("OrderID");
    p.successorRefusal = QStringLiteral("该单据已生成采购退货通知单，不能终止！");
    return p;
}

} // namespace

TPurchaseRetAppList::TPurchaseRetAppList() : TPurchaseRetBase(purchaseRetAppListFormParams())
{
    confirm->setText(QStringLiteral("审核"));
    ToolButton2->setVisible(false);
    // Connected here because the TPurchaseRetBase constructor wires the shared buttons but not
    // Execute.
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
            {"SL1", "执行通知数", "0", "未通知数：0"},
            {"SL3", "执行采退数"},
            {"SL2", "采退完成数", "0", "完成数：0"},
            {"BZJ", "标准价"},
            {"DJ", "单价"},
            {"ZK", "折扣"},
            {"JE", "金额", "0.00", "金额:0.00"},
            {"BZJE", "标准金额", "0.00", "标准金额"},
            {"Remark", "备注"},
        },
        {QStringLiteral("SL"), QStringLiteral("SL3"), QStringLiteral("ZK"), QStringLiteral("JE"),
         QStringLiteral("Remark")});

    // The state page shows 执行, 终止 and 审核 only.
    showStateBoxes({QStringLiteral("cbExecuted"), QStringLiteral("cbStop"), QStringLiteral("cbChecked")});
}

TPurchaseRetAppList::~TPurchaseRetAppList() = default;

// Fills the hand-over record, raises the execution counter and then opens the dialog for the
// current number. On an exception failHandler shows the message, enables the button and throws
// EAbort, so refreshState() at the end runs only when the dialog call has returned normally.
void TPurchaseRetAppList::ExecuteClick()
{
    Execute->setEnabled(false);
    try {
        const QString number = CDS_main->fieldByName(u"DJBH").asString().trimmed();
        ExecHandOver.SourceNumber = number;
        ExecHandOver.SourceView = QStringLiteral("vw_PurchaseRetAppList");
        ExecHandOver.TargetView = QStringLiteral("vw_PurchaseRetNotList");
        ExecHandOver.SourceKind = QStringLiteral("vw_PurchaseRetAppList");
        // Takes the parties from the current header row, so the header must still stand on the
        // document whose number was stored above.
        WriteExecHandOverParties(*CDS_main);
        // Stands before the dialog on purpose of order: it throws when the counter cannot be
        // saved, and then the dialog is not opened. The count therefore rises even if nothing is
        // executed in the dialog afterwards.
        raiseExecutionCount();
        OpenOrderExecute(QStringLiteral("PurchaseRetAppListMX"), QStringLiteral("PurchaseRetNotListMX"), number, 2);
    } catch (...) {
        failHandler(Execute, QStringLiteral("远程数据连接错误！"));
    }
    refreshState();
}

KV_REGISTER_CLASS(TPurchaseRetAppList)
