#include "Guige1Unit.h"

#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtlcore/ClassRegistry.h"

namespace {

TCodeListParams colourList()
{
    TCodeListParams p;
    p.formName = QStringLiteral("ColorSet");
    p.caption = QStringLiteral("规格一维护");
    p.entryCaption = QStringLiteral("规格一");
    p.codeLabel = QStringLiteral("规格代码");
    p.nameLabel = QStringLiteral("规格名称");
    p.table = QStringLiteral("guige1");
    p.codeField = QStringLiteral("GGDM");
    p.nameField = QStringLiteral("GGMC");
    p.listSql = QStringLiteral("Select GGDM,GGMC from guige1 ");
    p.orderSql = QStringLiteral("order by GGDM ");
    p.mainName = QStringLiteral("CDS_Main");
    p.lookupName = QStringLiteral("Guige1");
    p.rightsCode = QStringLiteral("101-002");
    p.entityWord = QStringLiteral("属性");
    p.loadFailureText = QStringLiteral("guige1信息加载错误");
    p.exportFile = QStringLiteral("规格一.xls");
    p.exportTitle = QStringLiteral("规格一");
    p.findChoices = {QStringLiteral("规格代码"), QStringLiteral("规格名称")};
    p.informationField = QStringLiteral("GG1MC");
    p.informationLogText = QStringLiteral("GG1MC内存表加载");
    return p;
}

} // namespace

TColorSet::TColorSet() : TCodeListForm(colourList()) {}

bool TColorSet::confirmDelete()
{
    return kv::messageDlg(QStringLiteral("当前规格信息将被删除，请确认是否继续,\r由于基础信息存在约束关系，删\r"
                                         "除过程将搜索约束关系，这会持续一会儿，请耐心等待..."),
                          kv::MessageKind::Confirmation, kv::MessageButtons::YesNo)
           == kv::mrYes;
}

bool TColorSet::runDeleteStatement(const QString& sql)
{
    ShowWaitMessage(QStringLiteral("正在删除，请稍候..."));
    try {
        const bool done = TCodeListForm::runDeleteStatement(sql);
        ShowWaitMessage(QString());
        return done;
    } catch (...) {
        ShowWaitMessage(QString());
        throw;
    }
}

KV_REGISTER_CLASS(TColorSet)
