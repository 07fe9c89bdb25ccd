#include "DeliveryTypeUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

namespace {

TCodeListParams deliveryTypeList()
{
    TCodeListParams p;
    p.formName = QStringLiteral("DeliveryType");
    p.caption = QStringLiteral("发货类型");
    p.entryCaption = QStringLiteral("发货类型");
    p.codeLabel = QStringLiteral("类型代码");
    p.nameLabel = QStringLiteral("类型名称");
    p.table = QStringLiteral("DeliveryType");
    p.codeField = QStringLiteral("LXDM");
    p.nameField = QStringLiteral("LXMC");
    p.listSql = QStringLiteral("Select LXDM,LXMC from DeliveryType ");
    p.orderSql = QStringLiteral("order by LXDM ");
    p.mainName = QStringLiteral("CDS_Main");
    p.lookupName = QStringLiteral("DeliveryType");
    p.rightsCode = QStringLiteral("002-001");
    p.entityWord = QStringLiteral("类型");
    p.deleteConfirm = QStringLiteral("当前发货信息将被删除，请确认是否继续");
    p.loadFailureText = QStringLiteral("DeliveryType信息加载错误");
    p.exportFile = QStringLiteral("发货类型.xls");
    p.exportTitle = QStringLiteral("发货类型");
    p.findChoices = {QStringLiteral("发货代码"), QStringLiteral("发货名称")};
    return p;
}

} // namespace

TDeliveryType::TDeliveryType() : TCodeListForm(deliveryTypeList()) {}

KV_REGISTER_CLASS(TDeliveryType)
