/*
 * Describes the channel return application to TRouteFamily through a TRouteFormKind and adds what
 * differs from the shared form: execution into a return notice, and the query and message that
 * keep an application with a live return notice from being stopped. No save or delete hooks are
 * overridden here.
 */
#include "RoutePeihuoRetAppListUnit.h"

#include <QToolButton>

#include "kv/framework/PublicUnit.h"
#include "kv/rtlcore/ClassRegistry.h"

namespace {

TRouteFormKind routePeihuoRetAppListFormKind()
{
    const QStringList standardPrices = StandardPriceColumns();
    TRouteFormKind kind;
    kind.formName = QStringLiteral("RoutePeihuoRetAppList");
    kind.caption = QStringLiteral("渠道退货申请单");
    kind.headerTable = QStringLiteral("RoutePeihuoRetAppList");
    kind.linesTable = QStringLiteral("RoutePeihuoRetAppListMX");
    kind.menuItem = QStringLiteral("00404");
    kind.numberPrefix = QStringLiteral("QA");
    kind.numberField = QStringLiteral("DM1");
    kind.rightsPrefix = QStringLiteral("005-004-");
    // Needs rightsPrefix in the record, so it follows that assignment.
    AddStandardRights(kind);
    kind.listFailure = QStringLiteral("系统数据加载失败！");
    kind.caption1 = QStringLiteral("审核");
    kind.listColumns = {{QStringLiteral("Checked"), QStringLiteral("审核"), true}};
    kind.quantityColumns = {{QStringLiteral("SL1"), QStringLiteral("通知数")},
                            {QStringLiteral("SL2"), QStringLiteral("完成数")},
                            {QStringLiteral("SL4"), QStringLiteral("未完成数")}};
    kind.editableColumns = QStringList{QStringLiteral("SL"), QStringLiteral("SL4")} + standardPrices;
    kind.stateItems = QStringLiteral("全部执行,部分执行,未执行,全部");
    kind.searchPieces1 = CheckedSearchPieces();
    // Execution is measured by sl1, the notified quantity, and linesTable must be set before this
    // call reads it.
    kind.searchPieces2 = ExecutedSearchPieces(kind.linesTable, QStringLiteral("sl1"));
    kind.searchWideWhere = true;
    kind.productDelta.thirdCaption = QStringLiteral("渠道退货数量");
    // The delta view is that of the actual return documents, not of the applications.
    kind.productDelta.viewName = QStringLiteral(" vw_RoutePeihuoRetList ");
    kind.entry = TRouteFormKind::Entry::ReturnApplication;
    kind.agentConditionTail = QString();
    kind.shopOnNewOnly = true;
    kind.moreHeaderTotals = {QStringLiteral("JE1"), QStringLiteral("JE2")};
    kind.saveFailure = QStringLiteral("单据保存时出现异常！");
    return kind;
}

} // namespace

TRoutePeihuoRetAppList::TRoutePeihuoRetAppList() : TRouteFamily(routePeihuoRetAppListFormKind()) {}

// Mode 2 is the return application, whose open lines become a return notice; the supply request
// uses 1.
void TRoutePeihuoRetAppList::ToolButton3Click() { executeRequest(2); }

QString TRoutePeihuoRetAppList::liveSuccessorQuery(const QString& number) const
{
    // Return notices point to their application by OrderID. One with STOP at 0 or NULL still
    // counts as live; if all are at 1, the query returns no row.
    return QStringLiteral("SELECT * FROM RoutePeihuoRetNotList WHERE OrderID='") + doubledQuotes(number)
           + QStringLiteral("' AND IsNull(STOP,'0')='0'");
}

QString TRoutePeihuoRetAppList::liveSuccessorMessage() const
{
    return QStringLiteral("该单据已生成渠道退货通知单，不能终止！");
}

KV_REGISTER_CLASS(TRoutePeihuoRetAppList)
