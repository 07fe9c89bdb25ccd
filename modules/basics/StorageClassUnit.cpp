/*
 * Sets up the maintenance form for warehouse classes. storageClassList fills one parameter record
 * with the table, fields, queries and texts, and the constructor passes it to TCodeListForm, which
 * supplies the behaviour.
 */
#include "StorageClassUnit.h"

#include <QComboBox>

#include "kv/rtlcore/ClassRegistry.h"

namespace {

TCodeListParams storageClassList()
{
    TCodeListParams p;
    p.formName = QStringLiteral("StorageClass");
    p.caption = QStringLiteral("仓库类别维护");
    p.entryCaption = QStringLiteral("仓库类别");
    p.codeLabel = QStringLiteral("类别代码");
    p.nameLabel = QStringLiteral("类别名称");
    p.table = QStringLiteral("StorageClass");
    p.codeField = QStringLiteral("LBDM");
    p.nameField = QStringLiteral("LBMC");
    p.listSql = QStringLiteral("Select * from StorageClass ");
    p.orderSql = QStringLiteral("order by LBDM ");
    p.mainName = QStringLiteral("CDS_Main");
    p.lookupName = QStringLiteral("StorageClass");
    p.rightsCode = QStringLiteral("105-003");
    p.entityWord = QStringLiteral("类别");
    p.deleteConfirm = QStringLiteral("当前类别信息将被删除，请确认是否继续");
    p.loadFailureText = QStringLiteral("StorageClass信息加载错误");
    p.exportFile = QStringLiteral("仓库类别.xls");
    p.exportTitle = QStringLiteral("仓库类别");
    p.findChoices = {QStringLiteral("类别代码"), QStringLiteral("类别名称")};
    p.rightsAtCreation = true;
    return p;
}

} // namespace

// Runs after the base constructor, which has to create the box first. With the box disabled the
// user cannot switch to the name, the second entry of findChoices.
TStorageClass::TStorageClass() : TCodeListForm(storageClassList()) { cxComboBox1->setEnabled(false); }

KV_REGISTER_CLASS(TStorageClass)
