#include "CustomerABCUnit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include "kv/rtlcore/ClassRegistry.h"
#include "kv/widgets/DBEdits.h"

namespace {

TCodeListParams abcList()
{
    TCodeListParams p;
    p.formName = QStringLiteral("CustomerABC");
    p.caption = QStringLiteral("经销商ABC管理");
    p.entryCaption = QStringLiteral("经销商ABC");
    p.codeLabel = QStringLiteral("ABC代码");
    p.nameLabel = QStringLiteral("ABC名称");
    p.table = QStringLiteral("CustomerABC");
    p.codeField = QStringLiteral("ABCCode");
    p.nameField = QStringLiteral("ABCName");
    p.listSql = QStringLiteral("Select ABCCode,ABCName,IsOrderShare from CustomerABC ");
    p.orderSql = QStringLiteral("order by ABCCode ");
    p.mainName = QStringLiteral("CDS_Main");
    p.lookupName = QStringLiteral("CustomerABC");
    p.rightsCode = QStringLiteral("105-006");
    p.entityWord = QStringLiteral("ABC");
    p.deleteConfirm = QStringLiteral("当前经销商ABC信息将被删除，请确认是否继续");
    p.loadFailureText = QStringLiteral("CustomerABC信息加载错误");
    p.exportFile = QStringLiteral("经销商ABC.xls");
    p.exportTitle = QStringLiteral("经销商ABC");
    p.findChoices = {QStringLiteral("ABC代码"), QStringLiteral("ABC名称")};
    p.rightsAtCreation = true;
    return p;
}

} // namespace

TCustomerABC::TCustomerABC() : TCodeListForm(abcList())
{
    CodeLabel->setText(QStringLiteral("ABC 代码"));
    NameLabel->setText(QStringLiteral("ABC 名称"));
    cbOrderShare = new kv::DBCheckBox(QStringLiteral("cbOrderShare"),
                                      QStringLiteral("ABC直营店是否参与〈当前订货会商品分款>"), RzGroupBox1);
    cbOrderShare->bind(CDS_Main, QStringLiteral("IsOrderShare"));
    entryLayout()->addWidget(cbOrderShare, entryRowCount(), 0, 1, 2);
}

KV_REGISTER_CLASS(TCustomerABC)
