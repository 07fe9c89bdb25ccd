#include "RoutePeihuoRetNotListUnit.h"

#include <QToolButton>

#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"

#include "RouteNoticeExecuteUnit.h"

namespace {

TRouteFormKind formKind()
{
    const QStringList standardPrices = StandardPriceColumns();
    TRouteFormKind kind;
    kind.formName = QStringLiteral("RoutePeihuoRetNotList");
    kind.caption = QStringLiteral("渠道退货通知单");
    kind.headerTable = QStringLiteral("RoutePeihuoRetNotList");
    kind.linesTable = QStringLiteral("RoutePeihuoRetNotListMX");
    kind.cdid = QStringLiteral("00405");
    kind.prefix = QStringLiteral("QN");
    kind.rightsPrefix = QStringLiteral("005-005-");
    kind.listFailure = QStringLiteral("远程数据连接错误！");
    kind.caption1 = QStringLiteral("审核");
    kind.listColumns = {{QStringLiteral("Checked"), QStringLiteral("审核"), true}};
    kind.quantityColumns = {{QStringLiteral("SL1"), QStringLiteral("未通知数"), true},
                            {QStringLiteral("SL2"), QStringLiteral("完成数")},
                            {QStringLiteral("SL3"), QStringLiteral("执行数")},
                            {QStringLiteral("SL4"), QStringLiteral("未完成数")}};
    kind.editableColumns =
        QStringList{QStringLiteral("SL"), QStringLiteral("SL3"), QStringLiteral("SL4")} + standardPrices;
    kind.sl1Group = QStringLiteral("未通知数：0");
    kind.stateItems = QStringLiteral("全部执行,部分执行,未执行,全部");
    kind.searchPieces1 = CheckedSearchPieces();
    kind.searchPieces2 = ExecutedSearchPieces(kind.linesTable, QStringLiteral("sl3"),
                                              QStringLiteral("  and IsNull(A.NoticeEnd,'0')='0'"));
    kind.recheckPieces = {QStringLiteral(" and IsNull(A.Spare1,'0')='0'"), QStringLiteral(" and A.Spare1=1")};
    kind.searchWideWhere = true;
    return kind;
}

} // namespace

TRoutePeihuoRetNotList::TRoutePeihuoRetNotList() : TRouteBase(formKind())
{
    kv::connect(ToolButton3, &QToolButton::clicked, this, [this] { ToolButton3Click(); });
}

// The notice execution dialog on this return notice, not waiting.
void TRoutePeihuoRetNotList::ToolButton3Click()
{
    runAction(ToolButton3, true, [this] { OpenNoticeExecute(*this, 2); });
}

KV_REGISTER_CLASS(TRoutePeihuoRetNotList)
