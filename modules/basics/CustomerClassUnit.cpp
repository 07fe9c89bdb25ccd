#include "CustomerClassUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

namespace {

TCodeListParams customerClassList()
{
    TCodeListParams p;
    p.formName = QStringLiteral("CustomerClass");
    p.caption = QStringLiteral("经销商类别维护");
    p.entryCaption = QStringLiteral("经销商类别");
    p.codeLabel = QStringLiteral("类别代码");
    p.nameLabel = QStringLiteral("类别名称");
    p.table = QStringLiteral("CustomerClass");
    p.codeField = QStringLiteral("LBDM");
    p.nameField = QStringLiteral("LBMC");
    p.listSql = QStringLiteral("Select LBDM,LBMC from CustomerClass ");
    p.orderSql = QStringLiteral("order by LBDM ");
    p.mainName = QStringLiteral("CDS_Main");
    p.lookupName = QStringLiteral("CustomerClass");
    p.rightsCode = QStringLiteral("105-001");
    p.entityWord = QStringLiteral("类别");
    p.deleteConfirm = QStringLiteral("当前经销商类别信息将被删除，请确认是否继续");
    p.loadFailureText = QStringLiteral("CustomerClass信息加载错误");
    p.exportFile = QStringLiteral("经销商类别.xls");
    p.exportTitle = QStringLiteral("经销商类别");
    p.findChoices = {QStringLiteral("类别代码"), QStringLiteral("类别名称")};
    p.rightsAtCreation = true;
    return p;
}

} // namespace

TCustomerClass::TCustomerClass() : TCodeListForm(customerClassList()) {}

KV_REGISTER_CLASS(TCustomerClass)
