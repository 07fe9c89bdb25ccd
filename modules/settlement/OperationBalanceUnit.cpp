/*
 * Describes the sales settlement bill to the shared balance form and supplies the steps that
 * differ for it: the view its open documents come from, the customer picker, the starting values
 * of a new bill and the search window. The JSLX field links two of them, as a new bill starts with
 * 0 there and sourceView reads the field anew at each call.
 */
#include "OperationBalanceUnit.h"

#include "kv/data/DataSet.h"
#include "kv/framework/CustomerSelUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtlcore/ClassRegistry.h"

#include "BDSearchesUnit1.h"

namespace {

using kv::isSet;
using kv::notSet;
using kv::ToolbarState;

TBalanceKind salesBill()
{
    TBalanceKind b;
    b.kind.formName = QStringLiteral("OperationBalance");
    b.kind.caption = QStringLiteral("销售结算单");
    b.kind.headerTable = QStringLiteral("YewuJiesuanList");
    b.kind.linesTable = QStringLiteral("YewuJiesuanListMX");
    b.kind.numberPrefix = QStringLiteral("JS");
    b.kind.rightsPrefix = QStringLiteral("012-002-");
    // The buttons follow the bill's course: an unchecked bill offers 审核, Checked with JiZhang
    // unset offers 结算, and with both set only 反结算 is left of the three.
    b.kind.toolbar = {
        {{QStringLiteral("保存F2"), QStringLiteral("取消")}, ToolbarState::Editing},
        {{QStringLiteral("新增"), QStringLiteral("检索"), QStringLiteral("查找"), QStringLiteral("刷新"),
          QStringLiteral("打印"), QStringLiteral("预览"), QStringLiteral("关闭")},
         ToolbarState::Browsing},
        {{QStringLiteral("修改"), QStringLiteral("删除")}, ToolbarState::Document},
        {{QStringLiteral("审核")}, ToolbarState::Document, {notSet("Checked")}},
        {{QStringLiteral("结算")}, ToolbarState::Document, {isSet("Checked"), notSet("JiZhang")}},
        {{QStringLiteral("反结算")}, ToolbarState::Document, {isSet("Checked"), isSet("JiZhang")}},
    };
    b.editStateTable = QStringLiteral("YewuJiesuanList");
    b.deleteStateTable = QStringLiteral("YewuJiesuanList");
    // This spelling differs from the other state tables only in letter case, so it names the same
    // table where the database's collation ignores case.
    b.checkStateTable = QStringLiteral("YeWuJiesuanList");
    // %1 stands twice, for the lines and then the header, so one filled-in number serves both
    // deletes.
    b.deleteStatement = QStringLiteral("Delete YewuJiesuanListMX Where DJBH=%1 Delete YewuJiesuanList Where DJBH=%1");
    b.procedureTable = QStringLiteral("YEWUJIESUANLIST");
    b.linesSql = QStringLiteral("select * from YewuJiesuanListMX where DJBH=");
    b.partyTable = QStringLiteral("CustomerList");
    b.partyKey = QStringLiteral("CustomerID");
    b.partyName = QStringLiteral("CustomerName");
    b.partyLabel = QStringLiteral("代理商");
    b.partyMissing = QStringLiteral("客户不允许为空，请选择客户！");
    b.preCaption = QStringLiteral("预收金额");
    b.shouldCaption = QStringLiteral("应收金额");
    b.actualCaption = QStringLiteral("实收金额");
    b.sumMismatch = QStringLiteral("主表应收金额和明细结算金额汇总不等，请检查！");
    b.bothZero = QStringLiteral("预收金额和应收金额不可同时为0！");
    b.reverseUnsettled = QStringLiteral("此单据未结算，请刷新后重试！");
    b.printTitle = QStringLiteral("销售结算单");
    b.printFile = QStringLiteral("YewuJiesuanList_print");
    return b;
}

} // namespace

TOperationBalance::TOperationBalance() : TBalanceBase(salesBill()) {}

QString TOperationBalance::sourceView() const
{
    // Only 1 and 2 have views of their own; 0, a blank and every other value fall to the last one.
    const QString kind = CDS_main->fieldByName(u"JSLX").asString().trimmed();
    if (kind == QLatin1String("1"))
        return QStringLiteral("vw_peihuo_nofinish");
    if (kind == QLatin1String("2"))
        return QStringLiteral("vw_WholeSalePeihuo_nofinish");
    return QStringLiteral("vw_routePeihuo_nofinish");
}

void TOperationBalance::partyButtonClick()
{
    // The party cannot be picked anew while lines exist, so the lines stay with the party they
    // were entered for.
    if (hasLines()) {
        kv::messageBox(QStringLiteral("请先删除明细数据！"), QStringLiteral("提示"), kv::MessageButtons::Ok,
                       kv::MessageKind::Warning);
        return;
    }
    TCustomerSel picker;
    if (picker.showModal() == kv::mrOk)
        CDS_main->fieldByName(u"DM1").setString(picker.Temp->fieldByName(u"CustomerID").asString().trimmed());
}

void TOperationBalance::newBill()
{
    CDS_main->fieldByName(u"JSLX").setString(QStringLiteral("0"));
    CDS_main->fieldByName(u"DM1").setString(QStringLiteral("999"));
}

QString TOperationBalance::findBill()
{
    TBDSearches1 search;
    // An empty number tells the caller that the search was cancelled.
    return search.showModal() == kv::mrOk ? search.SelectedBillNumber : QString();
}

KV_REGISTER_CLASS(TOperationBalance)
