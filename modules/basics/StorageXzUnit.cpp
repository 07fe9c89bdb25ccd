/*
 * Builds a code-list form for one table purely by filling a parameter structure; the behaviour
 * itself comes from the TCodeListForm base, so changes to titles, fields or SQL belong in
 * natureList.
 */
#include "StorageXzUnit.h"

#include <QToolButton>

#include "kv/rtlcore/ClassRegistry.h"

namespace {

TCodeListParams natureList()
{
    TCodeListParams p;
    p.formName = QStringLiteral("StorageXz");
    p.caption = QStringLiteral("仓库属性");
    p.entryCaption = QStringLiteral("仓库属性");
    p.codeLabel = QStringLiteral("属性代码");
    p.nameLabel = QStringLiteral("属性名称");
    p.table = QStringLiteral("StorageXz");
    p.codeField = QStringLiteral("XZDM");
    p.nameField = QStringLiteral("XZMC");
    // The trailing space keeps the table name apart from "order by" when the two pieces are
    // joined.
    p.listSql = QStringLiteral("Select XZDM,XZMC from StorageXz ");
    p.orderSql = QStringLiteral("order by XZDM  ");
    p.mainName = QStringLiteral("ADO_Main");
    p.lookupName = QStringLiteral("ADO_Xz");
    p.menuItemId = QStringLiteral("00206");
    p.entityWord = QStringLiteral("性质");
    p.deleteConfirm = QStringLiteral("当前属性信息将被删除，请确认是否继续");
    p.loadFailureText = QStringLiteral("单位信息加载错误！");
    p.exportFile = QStringLiteral("仓库属性.xls");
    p.exportTitle = QStringLiteral("仓库属性");
    p.findChoices = {QStringLiteral("属性代码"), QStringLiteral("属性名称")};
    p.logFailures = true;
    return p;
}

} // namespace

// The base constructor finishes before this body runs, so btnExcel can already be renamed here.
TStorageXz::TStorageXz() : TCodeListForm(natureList()) { btnExcel->setObjectName(QStringLiteral("BtnExcel")); }

KV_REGISTER_CLASS(TStorageXz)
