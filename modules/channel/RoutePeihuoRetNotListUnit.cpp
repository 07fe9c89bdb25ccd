/*
 * Runs the channel return notice on top of TRouteFamily, from a filled TRouteFormKind and a few
 * overrides. Execution opens the notice dialog in mode 2, and finishing sets NoticeEnd and
 * executed. A save or delete first recomputes the notified amounts of the return application in
 * OrderID and then informs its open form; a stop only informs the form. A notice without an
 * OrderID skips all of this.
 */
#include "RoutePeihuoRetNotListUnit.h"

#include <QApplication>
#include <QScopeGuard>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"

#include "RouteOpenRequests.h"

namespace {

TRouteFormKind routePeihuoRetNotListFormKind()
{
    const QStringList standardPrices = StandardPriceColumns();
    TRouteFormKind kind;
    kind.formName = QStringLiteral("RoutePeihuoRetNotList");
    kind.caption = QStringLiteral("渠道退货通知单");
    kind.headerTable = QStringLiteral("RoutePeihuoRetNotList");
    kind.linesTable = QStringLiteral("RoutePeihuoRetNotListMX");
    kind.menuItem = QStringLiteral("00405");
    kind.numberPrefix = QStringLiteral("QN");
    kind.numberField = QStringLiteral("DM1");
    kind.rightsPrefix = QStringLiteral("005-005-");
    AddStandardRights(kind);
    kind.listFailure = QStringLiteral("远程数据连接错误！");
    kind.caption1 = QStringLiteral("审核");
    kind.listColumns = {{QStringLiteral("Checked"), QStringLiteral("审核"), true}};
    // SL1 means the quantity not yet notified, whereas on the return application it is the
    // notified quantity.
    kind.quantityColumns = {{QStringLiteral("SL1"), QStringLiteral("未通知数"), true},
                            {QStringLiteral("SL2"), QStringLiteral("完成数")},
                            {QStringLiteral("SL3"), QStringLiteral("执行数")},
                            {QStringLiteral("SL4"), QStringLiteral("未完成数")}};
    kind.editableColumns =
        QStringList{QStringLiteral("SL"), QStringLiteral("SL3"), QStringLiteral("SL4")} + standardPrices;
    kind.sl1Group = QStringLiteral("未通知数：0");
    kind.stateItems = QStringLiteral("全部执行,部分执行,未执行,全部");
    kind.searchPieces1 = CheckedSearchPieces();
    // Execution is measured by sl3, the executed quantity, with a further test on the NoticeEnd
    // flag that ToolButton6Click sets. linesTable must be filled before this call.
    kind.searchPieces2 = ExecutedSearchPieces(kind.linesTable, QStringLiteral("sl3"),
                                              QStringLiteral("  and IsNull(A.NoticeEnd,'0')='0'"));
    // A NULL Spare1 falls under the first piece only, since NULL=1 is not true in SQL.
    kind.recheckPieces = {QStringLiteral(" and IsNull(A.Spare1,'0')='0'"), QStringLiteral(" and A.Spare1=1")};
    kind.searchWideWhere = true;
    kind.standardAmountFormatted = false;
    kind.productDelta.thirdCaption = QStringLiteral("渠道退货数量");
    kind.productDelta.viewName = QStringLiteral(" vw_RoutePeihuoRetList ");
    kind.entry = TRouteFormKind::Entry::ReturnNotice;
    kind.shopOnNewOnly = true;
    kind.moreHeaderTotals = {QStringLiteral("JE1"), QStringLiteral("JE2")};
    kind.saveFailure = QStringLiteral("单据保存时出现异常！");
    return kind;
}

// The return application's form, whose component name is its header table.
const QString ApplicationForm = QStringLiteral("RoutePeihuoRetAppList");

} // namespace

TRoutePeihuoRetNotList::TRoutePeihuoRetNotList() : TRouteFamily(routePeihuoRetNotListFormKind()) {}

// The notice execution dialog on this return notice, not waiting.
void TRoutePeihuoRetNotList::ToolButton3Click()
{
    runAction(ToolButton3, true, [this] {
        CDS_delta->disableControls();
        // Restores the line controls however the action ends, an exception from the dialog's
        // opening included.
        const auto unfreeze = qScopeGuard([this] { CDS_delta->enableControls(); });
        executeNotice(2);
    });
}

void TRoutePeihuoRetNotList::ToolButton6Click()
{
    runAction(ToolButton6, true, [this] {
        // The local flag alone: no server question.
        if (CDS_main->fieldByName(u"Stop").asString().trimmed() == u"1") {
            // This branch shows its own message instead of calling refuse, which is given the
            // button elsewhere, so it has to enable the button again itself before returning.
            kv::messageBox(QStringLiteral("此单据已经停止，不能完成！"), QString(), kv::MessageButtons::Yes,
                           kv::MessageKind::Warning);
            ToolButton6->setEnabled(true);
            return;
        }
        // Left open after "executer=" for finishNotice to complete; executer must stay the last
        // column.
        finishNotice(QStringLiteral("UPDATE RoutePeihuoRetNotList SET NoticeEnd=1, executed=1, executer="));
    });
}

QString TRoutePeihuoRetNotList::liveSuccessorQuery(const QString& number) const
{
    // Return documents refer to their notice by NoticeID. A NULL STOP counts as live, and doubled
    // quotes keep the number inside its literal.
    return QStringLiteral("SELECT * FROM RoutePeihuoRetList WHERE NoticeID='") + doubledQuotes(number)
           + QStringLiteral("' AND IsNull(STOP,'0')='0'");
}

QString TRoutePeihuoRetNotList::liveSuccessorMessage() const
{
    return QStringLiteral("该单据已生成渠道退货单，不能终止！");
}

void TRoutePeihuoRetNotList::recomputeApplication(const QString& orderId)
{
    // The doubled number is used twice: once to pick the application's notices that are not
    // stopped, once to limit the update to that application's own lines. Both must name the same
    // application, or the amounts of one would land on another.
    const QString order = doubledQuotes(orderId);
    CallUpdateOrderNoticeAmount(QStringLiteral("vw_RoutePeihuoRetNotList"),
                                QStringLiteral("RoutePeihuoRetNotListmx/RoutePeihuoRetNotList"),
                                QStringLiteral("RoutePeihuoRetAppListMX/RoutePeihuoRetAppList"),
                                QStringLiteral("OrderID='") + order + QStringLiteral("'  and Stop <>1"), ModuleUserName,
                                QStringLiteral(" and RoutePeihuoRetAppListMX.djbh='") + order + QStringLiteral("' "),
                                QString(), QStringLiteral("1"));
}

void TRoutePeihuoRetNotList::afterSave(const QString&)
{
    // Copied into a local before events are processed below, so a handler that moves or reloads
    // CDS_main cannot change which application is recomputed.
    const QString orderId = CDS_main->fieldByName(u"OrderID").asString().trimmed();
    if (orderId.isEmpty())
        return;
    // Lets waiting events, such as repaints and user input, run before the server calls. Other
    // handlers of this form can therefore run in the middle of this method.
    QApplication::processEvents();
    // Recompute before informing the open form, so the new amounts are on the server by then.
    recomputeApplication(orderId);
    UpdateOpenSources(*cds, ApplicationForm, ApplicationForm, orderId, QStringLiteral("1"), SourceChange::Saved);
}

void TRoutePeihuoRetNotList::afterDelete(const QString&, const QString& orderId)
{
    // The application number is passed in because the deleted notice's header is not consulted
    // here; empty means there was no application.
    if (orderId.isEmpty())
        return;
    recomputeApplication(orderId);
    UpdateOpenSources(*cds, ApplicationForm, ApplicationForm, orderId, QStringLiteral("0"), SourceChange::Deleted);
}

void TRoutePeihuoRetNotList::afterStop()
{
    // The header is still read after a stop, unlike after a delete, because the stopped notice
    // remains a document.
    const QString orderId = CDS_main->fieldByName(u"OrderID").asString().trimmed();
    if (!orderId.isEmpty())
        UpdateOpenSources(*cds, ApplicationForm, ApplicationForm, orderId, QStringLiteral("0"), SourceChange::Stopped);
}

KV_REGISTER_CLASS(TRoutePeihuoRetNotList)
