/*
 * Describes the RouteClass table to the generic code list form, which takes its captions, SQL and
 * rights code from these parameters. The channel form TRoute offers the same table as its class
 * choice.
 */
#include "RouteClassUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

namespace {

// A free function, because its result is needed for the base constructor, before the form itself
// exists.
TCodeListParams channelClassList()
{
    TCodeListParams p;
    p.formName = QStringLiteral("RouteClass");
    p.caption = QStringLiteral("渠道类别维护");
    p.entryCaption = QStringLiteral("渠道类别");
    p.codeLabel = QStringLiteral("类别代码");
    p.nameLabel = QStringLiteral("类别名称");
    p.table = QStringLiteral("RouteClass");
    p.codeField = QStringLiteral("LBDM");
    p.nameField = QStringLiteral("LBMC");
    // Ends in a space so that orderSql can follow: Select LBDM,LBMC from RouteClass order by LBDM.
    p.listSql = QStringLiteral("Select LBDM,LBMC from RouteClass ");
    p.orderSql = QStringLiteral("order by LBDM ");
    p.mainName = QStringLiteral("CDS_Main");
    p.lookupName = QStringLiteral("RouteClass");
    p.rightsCode = QStringLiteral("103-002");
    p.entityWord = QStringLiteral("类别");
    p.deleteConfirm = QStringLiteral("当前渠道类别信息将被删除，请确认是否继续");
    p.loadFailureText = QStringLiteral("RouteClass信息加载错误");
    p.exportFile = QStringLiteral("渠道类别.xls");
    p.exportTitle = QStringLiteral("渠道类别");
    p.findChoices = {QStringLiteral("渠道类别代码"), QStringLiteral("渠道类别名称")};
    p.rightsAtCreation = true;
    return p;
}

} // namespace

TRouteClass::TRouteClass() : TCodeListForm(channelClassList()) {}

KV_REGISTER_CLASS(TRouteClass)
