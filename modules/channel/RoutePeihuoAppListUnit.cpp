/*
 * Describes the channel supply request to the shared document form TRouteFamily by filling a
 * TRouteFormKind, and starts its execution. Loading, saving, checking and searching are left to
 * the base class, which receives the record once, in the constructor.
 */
#include "RoutePeihuoAppListUnit.h"

#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/Exceptions.h"

#include "RouteOrderExecuteUnit.h"

namespace {

TRouteFormKind routePeihuoAppListFormKind()
{
    const QStringList standardPrices = StandardPriceColumns();
    TRouteFormKind kind;
    kind.formName = QStringLiteral("RoutePeihuoAppList");
    kind.caption = QStringLiteral("渠道配货申请单");
    kind.headerTable = QStringLiteral("RoutePeihuoAppList");
    kind.linesTable = QStringLiteral("RoutePeihuoAppListMX");
    kind.menuItem = QStringLiteral("00401");
    kind.numberPrefix = QStringLiteral("QD");
    kind.numberField = QStringLiteral("DM1");
    kind.rightsPrefix = QStringLiteral("005-001-");
    // Runs after rightsPrefix is set, since the helper gets the record as filled so far.
    AddStandardRights(kind);
    kind.listFailure = QStringLiteral("远程数据连接错误！");
    kind.caption1 = QStringLiteral("审核");
    kind.listColumns = {{QStringLiteral("Checked"), QStringLiteral("审核"), true}};
    kind.quantityColumns = {{QStringLiteral("SL1"), QStringLiteral("通知数")},
                            {QStringLiteral("SL2"), QStringLiteral("配货完成数")},
                            {QStringLiteral("SL3"), QStringLiteral("配货执行数")},
                            {QStringLiteral("SL4"), QStringLiteral("未完成数")}};
    // The ordered quantity SL can be edited here, unlike on the supply notice, whose list leaves
    // it out.
    kind.editableColumns =
        QStringList{QStringLiteral("SL"), QStringLiteral("SL3"), QStringLiteral("SL4")} + standardPrices;
    kind.editableColumns << QStringLiteral("Remark");
    kind.stateItems = QStringLiteral("全部执行,部分执行,未执行,全部");
    kind.searchPieces1 = CheckedSearchPieces();
    // linesTable is read at this call, so it must be assigned earlier. The column is sl1, the
    // notified quantity, because a request is executed by making notices from it.
    kind.searchPieces2 = ExecutedSearchPieces(kind.linesTable, QStringLiteral("sl1"));
    kind.standardPriceTitle = QStringLiteral("合计标准价");
    kind.entry = TRouteFormKind::Entry::Request;
    kind.linesReloadTable = QStringLiteral("routePeiHuoAppListMX");
    return kind;
}

} // namespace

TRoutePeihuoAppList::TRoutePeihuoAppList() : TRouteFamily(routePeihuoAppListFormKind()) {}

// Mode 1 is the supply request in the numbering of the order execution dialog; the return
// application passes 2.
void TRoutePeihuoAppList::ToolButton3Click() { executeRequest(1); }

KV_REGISTER_CLASS(TRoutePeihuoAppList)
