#include "kv/framework/document/SaveHeaderThenLines.h"

#include <QScopeGuard>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtlcore/Exceptions.h"

namespace kv {

namespace {

[[noreturn]] void refuse(const QString& text, const SaveSteps& steps)
{
    if (steps.abortsOnRefusal) {
        messageBox(text, QString(), MessageButtons::Ok, MessageKind::Error);
        throw EAbort();
    }
    messageDlg(text, MessageKind::Error);
    throw Exception(text);
}

} // namespace

void SaveHeaderThenLines(DataSet& header, DataSet& lines, const SaveSteps& steps)
{
    if (lines.isEditing())
        lines.post();
    if (steps.postsHeader && header.isEditing())
        header.post();
    ShowWaitMessage(QStringLiteral("请稍等系统正在提交数据！"));
    header.disableControls();
    lines.disableControls();
    const auto resume = qScopeGuard([&] {
        header.enableControls();
        lines.enableControls();
        ShowWaitMessage(QString());
    });
    if (!SaveADODataSet(header))
        refuse(steps.headerRefused, steps);
    if (steps.afterHeader)
        steps.afterHeader();
    if (!SaveADODataSet(lines))
        refuse(steps.linesRefused, steps);
    if (steps.reloadTable.isEmpty())
        return;
    DataSet rows;
    OpenServerQuery(QStringLiteral("select * from ") + steps.reloadTable + QStringLiteral(" where DJBH=")
                        + quotedSql(steps.number),
                    QString(), rows);
    lines.close();
    lines.open(rows.recordSet());
}

} // namespace kv
