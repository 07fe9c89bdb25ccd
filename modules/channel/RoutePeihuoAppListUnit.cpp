#include "RoutePeihuoAppListUnit.h"

#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/Exceptions.h"

#include "RouteHandOver.h"

namespace {

TRouteFormKind formKind()
{
    const QStringList standardPrices = StandardPriceColumns();
    TRouteFormKind kind;
    kind.formName = QStringLiteral("RoutePeihuoAppList");
    kind.caption = QStringLiteral("渠道配货申请单");
    kind.headerTable = QStringLiteral("RoutePeihuoAppList");
    kind.linesTable = QStringLiteral("RoutePeihuoAppListMX");
    kind.cdid = QStringLiteral("00401");
    kind.prefix = QStringLiteral("QD");
    kind.rightsPrefix = QStringLiteral("005-001-");
    kind.listFailure = QStringLiteral("远程数据连接错误！");
    kind.caption1 = QStringLiteral("审核");
    kind.listColumns = {{QStringLiteral("Checked"), QStringLiteral("审核"), true}};
    kind.quantityColumns = {{QStringLiteral("SL1"), QStringLiteral("通知数")},
                            {QStringLiteral("SL2"), QStringLiteral("配货完成数")},
                            {QStringLiteral("SL3"), QStringLiteral("配货执行数")},
                            {QStringLiteral("SL4"), QStringLiteral("未完成数")}};
    kind.editableColumns =
        QStringList{QStringLiteral("SL"), QStringLiteral("SL3"), QStringLiteral("SL4")} + standardPrices;
    kind.editableColumns << QStringLiteral("Remark");
    kind.stateItems = QStringLiteral("全部执行,部分执行,未执行,全部");
    return kind;
}

} // namespace

TRoutePeihuoAppList::TRoutePeihuoAppList() : TRouteFamily(formKind())
{
    kv::connect(ToolButton3, &QToolButton::clicked, this, [this] { ToolButton3Click(); });
}

void TRoutePeihuoAppList::ToolButton3Click()
{
    runAction(ToolButton3, true, [this] {
        try {
            const auto text = [this](const char* field) { return CDS_main->fieldByName(field).asString(); };
            RouteHandOver.sourceNumber = text("djbh");
            RouteHandOver.sourceView = QStringLiteral("vw_RoutePeihuoAppList");
            RouteHandOver.QDDM = text("QDDM");
            RouteHandOver.DM1 = text("DM1");
            RouteHandOver.DM2 = text("DM2");
            RouteHandOver.DM3 = text("DM3");
            RouteHandOver.ZDR = text("ZDR");
            RouteHandOver.Spare5 = static_cast<float>(CDS_main->fieldByName(u"Spare5").asFloat());
            RouteHandOver.Remark = text("Remark");
            if (!CDS_main->isEmpty()) {
                kv::Field count = CDS_main->fieldByName(u"spare9");
                const bool first = count.isNull();
                const QString sql = QStringLiteral("UPDATE RoutePeihuoAppList SET ")
                                    + (first ? QStringLiteral("spare9=1") : QStringLiteral("spare9=spare9+1"))
                                    + QStringLiteral(" where djbh=") + quotedSql(currentNumber());
                if (!CallUpDateTableSTR(sql, QStringLiteral("0"))) {
                    refuse(ToolButton3, QStringLiteral("执行出错！"));
                    return;
                }
                CDS_main->edit();
                count.setInteger(first ? 1 : count.asInteger() + 1);
                CDS_main->post();
                CDS_main->acceptChanges();
            }
            OpenOrderExecute(1, QStringLiteral("RoutePeihuoNotListMX"), text("djbh"), text("DM2"),
                             QStringLiteral("RoutePeihuoAppListMX"));
        } catch (const kv::EAbort&) {
            throw;
        } catch (...) {
            refuse(ToolButton3, QStringLiteral("执行出错！"));
        }
    });
}

KV_REGISTER_CLASS(TRoutePeihuoAppList)
