/*
 * Supplies the settings that turn the general code-list form into the one for brands: table,
 * fields, statements, captions and rights code. The form's behaviour comes from TCodeListForm.
 */
#include "PinPaiUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

namespace {

TCodeListParams brandList()
{
    TCodeListParams p;
    p.formName = QStringLiteral("PinPai");
    p.caption = QStringLiteral("品牌维护");
    p.entryCaption = QStringLiteral("品牌");
    p.codeLabel = QStringLiteral("品牌代码");
    p.nameLabel = QStringLiteral("品牌名称");
    p.table = QStringLiteral("PinPai");
    p.codeField = QStringLiteral("PPDM");
    p.nameField = QStringLiteral("PPMC");
    // Ends with a space so that a further clause, such as orderSql, can follow directly.
    p.listSql = QStringLiteral("Select PPDM,PPMC from PINPAI ");
    p.orderSql = QStringLiteral("order by PPdm ");
    p.mainName = QStringLiteral("CDS_Main");
    p.lookupName = QStringLiteral("PinPai");
    p.rightsCode = QStringLiteral("101-001");
    p.entityWord = QStringLiteral("品牌");
    p.deleteConfirm = QStringLiteral("当前属性信息将被删除，请确认是否继续");
    p.loadFailureText = QStringLiteral("品牌信息加载错误");
    p.exportFile = QStringLiteral("品牌.xls");
    p.exportTitle = QStringLiteral("品牌");
    p.findChoices = {QStringLiteral("品牌代码"), QStringLiteral("品牌名称")};
    p.logFailures = true;
    return p;
}

} // namespace

// brandList is a free function because its result is needed before the base class, and so this
// object, is constructed.
TPinPai::TPinPai() : TCodeListForm(brandList()) {}

KV_REGISTER_CLASS(TPinPai)
