#include "TransferTypeUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

namespace {

TCodeListParams transferTypeList()
{
    TCodeListParams p;
    p.formName = QStringLiteral("TransferType");
    p.caption = QStringLiteral("调货类型");
    p.entryCaption = QStringLiteral("调货类型");
    p.codeLabel = QStringLiteral("类型代码");
    p.nameLabel = QStringLiteral("类型名称");
    p.table = QStringLiteral("TransferType");
    p.codeField = QStringLiteral("LXDM");
    p.nameField = QStringLiteral("LXMC");
    p.listSql = QStringLiteral("Select LXDM,LXMC from TransferType ");
    p.orderSql = QStringLiteral("order by LXDM ");
    p.mainName = QStringLiteral("CDS_Main");
    p.lookupName = QStringLiteral("TransferType");
    p.rightsCode = QStringLiteral("002-002");
    p.entityWord = QStringLiteral("类型");
    p.deleteConfirm = QStringLiteral("当前类型信息将被删除，请确认是否继续");
    p.loadFailureText = QStringLiteral("TransferType信息加载错误");
    p.exportFile = QStringLiteral("调货类型.xls");
    p.exportTitle = QStringLiteral("调货类型");
    p.findChoices = {QStringLiteral("类型代码"), QStringLiteral("类型名称")};
    return p;
}

} // namespace

TTransferType::TTransferType() : TCodeListForm(transferTypeList()) {}

KV_REGISTER_CLASS(TTransferType)
