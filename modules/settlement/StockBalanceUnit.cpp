/*
 * Supplies the purchase side of a settlement bill: the tables, texts, toolbar rules and SQL that
 * TBalanceBase is constructed with, and overrides for the source view, the supplier choice and the
 * bill search. Apart from those overrides, the form's behaviour comes from the base class, so most
 * changes here are changes of data.
 */
#include "StockBalanceUnit.h"

#include "kv/data/DataSet.h"
#include "kv/framework/SupplierSelUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtlcore/ClassRegistry.h"

#include "BDSearchesUnit.h"

namespace {

using kv::isSet;
using kv::notSet;
using kv::ToolbarState;

// The toolbar rules lead a bill through its states: 审核 needs Checked unset, 结算 needs Checked set
// and JiZhang unset, and 反结算 needs both set. The three conditions exclude one another, so a bill
// offers at most one of these steps at a time.
TBalanceKind purchaseBill()
{
    TBalanceKind b;
    b.kind.formName = QStringLiteral("StockBalance");
    b.kind.caption = QStringLiteral("进货结算单");
    b.kind.headerTable = QStringLiteral("JinhuoJiesuanList");
    b.kind.linesTable = QStringLiteral("JinhuoJiesuanListMX");
    b.kind.numberPrefix = QStringLiteral("JJ");
    b.kind.rightsPrefix = QStringLiteral("012-001-");
    // 检索, 查找, 打印, 预览, 刷新 and 关闭 keep their state, also while a bill is edited.
    b.kind.toolbar = {
        {{QStringLiteral("保存F2"), QStringLiteral("取消")}, ToolbarState::Editing},
        {{QStringLiteral("新增"), QStringLiteral("修改")}, ToolbarState::Browsing},
        {{QStringLiteral("删除")}, ToolbarState::Document},
        {{QStringLiteral("审核")}, ToolbarState::Document, {notSet("Checked")}},
        {{QStringLiteral("结算")}, ToolbarState::Document, {isSet("Checked"), notSet("JiZhang")}},
        {{QStringLiteral("反结算")}, ToolbarState::Document, {isSet("Checked"), isSet("JiZhang")}},
    };
    b.editStateTable = QStringLiteral("JinhuoJiesuanList");
    b.deleteStateTable = QStringLiteral("JinHuoJiesuanList");
    b.checkStateTable = QStringLiteral("JinhuoJiesuanList");
    // The lines go before their header. The bill's number stands twice as %1, and a single
    // QString::arg call fills both places, so it must be passed already quoted.
    b.deleteStatement =
        QStringLiteral("Delete JinHuoJiesuanListMX Where DJBH=%1 Delete JinHuoJiesuanList Where DJBH=%1");
    b.procedureTable = QStringLiteral("JINHUOJIESUANLIST");
    // The text stops after "djbh=", so the quoted bill number has to be appended before it can
    // run.
    b.linesSql = QStringLiteral("select  DJBH,MXBH,YWDH,DJMC,DJRQ,DM1,SL,ZK,JE,Remark,HAVEJE,NHAVEJE,EXEJE  from  "
                                "JinhuoJiesuanListMX  where djbh=");
    b.partyTable = QStringLiteral("SupplierList");
    b.partyKey = QStringLiteral("SupplierID");
    b.partyName = QStringLiteral("SupplierName");
    b.partyLabel = QStringLiteral("厂    商");
    b.partyMissing = QStringLiteral("厂商不允许为空，请选择厂商！");
    b.pickWithoutParty = QStringLiteral("请选择结算厂商！");
    b.preCaption = QStringLiteral("预付金额");
    b.shouldCaption = QStringLiteral("应付金额");
    b.actualCaption = QStringLiteral("实付金额");
    b.sumMismatch = QStringLiteral("主表应付金额和明细结算金额汇总不等，请检查！");
    b.bothZero = QStringLiteral("预付金额和应付金额不可同时为0！");
    b.reverseUnsettled = QStringLiteral("此单据未结算，亲刷新后重试！");
    b.printTitle = QStringLiteral("进货结算单");
    b.printFile = QStringLiteral("JinhuoJiesuanList_print");
    b.linesNamedByParty = true;
    return b;
}

} // namespace

TStockBalance::TStockBalance() : TBalanceBase(purchaseBill()) {}

QString TStockBalance::sourceView() const { return QStringLiteral("vw_purchase_nofinish"); }

// Another supplier takes the lines away; the same one keeps them.
void TStockBalance::partyButtonClick()
{
    TSupplierSel picker;
    if (picker.showModal() != kv::mrOk)
        return;
    const QString chosen = picker.Temp->fieldByName(u"SupplierID").asString().trimmed();
    // DM1 is written only on a real change, because a write is what costs the bill its lines.
    // Spaces and letter case do not count: choosing "s01" over a stored "S01 " leaves the field
    // untouched.
    if (chosen.compare(CDS_main->fieldByName(u"DM1").asString().trimmed(), Qt::CaseInsensitive) != 0)
        CDS_main->fieldByName(u"DM1").setString(chosen);
}

QString TStockBalance::findBill()
{
    TBDSearches search;
    // A cancelled search answers with an empty number.
    return search.showModal() == kv::mrOk ? search.SelectedBillNumber : QString();
}

KV_REGISTER_CLASS(TStockBalance)
