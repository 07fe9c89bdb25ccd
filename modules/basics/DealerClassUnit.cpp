#include "DealerClassUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

namespace {

TCodeListParams supplierClassList()
{
    TCodeListParams p;
    p.formName = QStringLiteral("DealerClass");
    p.caption = QStringLiteral("厂商类别维护");
    p.entryCaption = QStringLiteral("厂商类别");
    p.codeLabel = QStringLiteral("类别代码");
    p.nameLabel = QStringLiteral("类别名称");
    p.table = QStringLiteral("SupplierClass");
    p.codeField = QStringLiteral("LBDM");
    p.nameField = QStringLiteral("LBMC");
    p.listSql = QStringLiteral("Select LBDM,LBMC from SupplierClass ");
    p.orderSql = QStringLiteral("order by LBDM ");
    p.mainName = QStringLiteral("CDS_Main");
    p.lookupName = QStringLiteral("SupplierClass");
    p.rightsCode = QStringLiteral("104-001");
    p.entityWord = QStringLiteral("类别");
    p.deleteConfirm = QStringLiteral("当前厂商类别信息将被删除，请确认是否继续");
    p.loadFailureText = QStringLiteral("SupplierClass信息加载错误");
    p.exportFile = QStringLiteral("厂商类别.xls");
    p.exportTitle = QStringLiteral("厂商类别");
    p.findChoices = {QStringLiteral("类别代码"), QStringLiteral("类别名称")};
    p.rightsAtCreation = true;
    return p;
}

} // namespace

TDealerClass::TDealerClass() : TCodeListForm(supplierClassList()) {}

KV_REGISTER_CLASS(TDealerClass)
