#include "DanWeiUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

namespace {

TCodeListParams unitList()
{
    TCodeListParams p;
    p.formName = QStringLiteral("DanWei");
    p.caption = QStringLiteral("单位维护");
    p.entryCaption = QStringLiteral("单位");
    p.codeLabel = QStringLiteral("单位代码");
    p.nameLabel = QStringLiteral("单位名称");
    p.table = QStringLiteral("DanWei");
    p.codeField = QStringLiteral("DWDM");
    p.nameField = QStringLiteral("DWMC");
    p.listSql = QStringLiteral("Select DWDM,DWMC from DanWei ");
    p.orderSql = QStringLiteral("order by Dwdm ");
    p.mainName = QStringLiteral("ADO_Main");
    p.lookupName = QStringLiteral("ADO_DanWei");
    p.rightsCode = QStringLiteral("101-006");
    p.entityWord = QStringLiteral("单位");
    p.deleteConfirm = QStringLiteral("当前单位信息将被删除，请确认是否继续");
    p.loadFailureText = QStringLiteral("单位信息加载错误！");
    p.exportFile = QStringLiteral("计量单位.xls");
    p.exportTitle = QStringLiteral("计量单位");
    p.findChoices = {QStringLiteral("单位代码"), QStringLiteral("单位名称")};
    p.logFailures = true;
    return p;
}

} // namespace

TDanWei::TDanWei() : TCodeListForm(unitList()) {}

void TDanWei::codeKeyDown(QKeyEvent*) {}

KV_REGISTER_CLASS(TDanWei)
