#include "RoutePeihuoNotListUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

namespace {

TRouteFormKind formKind()
{
    const QStringList standardPrices = StandardPriceColumns();
    TRouteFormKind kind;
    kind.formName = QStringLiteral("RoutePeihuoNotList");
    kind.caption = QStringLiteral("渠道配货通知单");
    kind.headerTable = QStringLiteral("RoutePeihuoNotList");
    kind.linesTable = QStringLiteral("RoutePeihuoNotListMX");
    kind.cdid = QStringLiteral("00402");
    kind.rightsPrefix = QStringLiteral("005-002-");
    kind.listFailure = QStringLiteral("远程数据连接错误！");
    kind.caption1 = QStringLiteral("审核");
    kind.hidesBarcodeTab = true;
    kind.listColumns = {{QStringLiteral("Spare1"), QStringLiteral("复审"), true},
                        {QStringLiteral("Checked"), QStringLiteral("审核"), true}};
    kind.quantityColumns = {{QStringLiteral("SL1"), QStringLiteral("未通知数"), true},
                            {QStringLiteral("SL3"), QStringLiteral("配货执行数")},
                            {QStringLiteral("SL2"), QStringLiteral("配货完成数")},
                            {QStringLiteral("SL4"), QStringLiteral("未完成数")}};
    kind.editableColumns = QStringList{QStringLiteral("SL3"), QStringLiteral("SL4")} + standardPrices;
    kind.sl1Group = QStringLiteral("未通知数：0");
    kind.stateItems = QStringLiteral("全部执行,部分执行,未执行,全部");
    kind.searchPieces1 = {QStringLiteral(" and IsNull(A.Checked,'0')='0'"),
                          QStringLiteral(" and isNull(A.Checked,'0')='1'")};
    kind.searchPieces2 = ExecutedSearchPieces(kind.linesTable, QStringLiteral("sl3"),
                                              QStringLiteral(" and IsNull(A.NoticeEnd,'0')='0'"));
    kind.recheckPieces = {QStringLiteral(" and IsNull(A.Spare1,'0')='0'"),
                          QStringLiteral(" and isnull(A.Spare1,'')='1'")};
    return kind;
}

} // namespace

TRoutePeihuoNotList::TRoutePeihuoNotList() : TRouteBase(formKind()) {}

KV_REGISTER_CLASS(TRoutePeihuoNotList)
