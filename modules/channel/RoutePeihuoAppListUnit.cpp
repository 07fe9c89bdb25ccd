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

TRouteFormKind formKind()
{
    const QStringList standardPrices = StandardPriceColumns();
    TRouteFormKind kind;
    kind.formName = QStringLiteral("RoutePeihuoAppList");
    kind.caption = QStringLiteral("渠道配货申请单");
    kind.headerTable = QStringLiteral("RoutePeihuoAppList");
    kind.linesTable = QStringLiteral("RoutePeihuoAppListMX");
    kind.cdid = QStringLiteral("00401");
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

TRoutePeihuoAppList::TRoutePeihuoAppList() : TRouteBase(formKind())
{
    kv::connect(ToolButton3, &QToolButton::clicked, this, &TRoutePeihuoAppList::ToolButton3Click);
}

// The execution counted in Spare9, then the execution dialog on the request's open lines.
void TRoutePeihuoAppList::ToolButton3Click()
{
    DetachMainGrid();
    ToolButton3->setEnabled(false);
    try {
        if (CDS_main->isActive() && !CDS_main->isEmpty()) {
            kv::Field spare9 = CDS_main->fieldByName(u"spare9");
            const bool first = spare9.isNull();
            const QString number = quotedSql(CDS_main->fieldByName(u"djbh").asString().trimmed());
            const QString sql =
                first ? QStringLiteral("UPDATE RoutePeihuoAppList SET spare9=1 where djbh=") + number
                      : QStringLiteral("UPDATE RoutePeihuoAppList SET spare9=spare9+1 where djbh=") + number;
            if (!CallUpDateTableSTR(sql, QStringLiteral("0")))
                throw kv::EAbort();
            CDS_main->edit();
            spare9.setInteger(first ? 1 : spare9.asInteger() + 1);
            CDS_main->post();
            CDS_main->acceptChanges({CDS_main->bookmark()});
        }
        OpenOrderExecute(*this, 1);
    } catch (...) {
        kv::messageDlg(QStringLiteral("执行出错！"), kv::MessageKind::Error);
        ToolButton3->setEnabled(true);
    }
    ControlBtnState(*CDS_main, *ToolBar1);
    SetEditControlsState();
    AttachMainGrid();
}

KV_REGISTER_CLASS(TRoutePeihuoAppList)
