#include "kv/framework/document/SaveHeaderThenLines.h"

#include <optional>

#include <QScopeGuard>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Form.h"
#include "kv/rtlcore/Exceptions.h"

namespace kv {

namespace {

// Shows the refusal's text (none when empty); raises when the steps say so.
bool refuse(const QString& text, const SaveSteps& steps)
{
    if (steps.abortsOnRefusal) {
        if (!text.isEmpty())
            messageBox(text, QString(), MessageButtons::Ok, MessageKind::Error);
        throw EAbort();
    }
    if (!text.isEmpty())
        messageDlg(text, MessageKind::Error);
    if (steps.raises)
        throw Exception(text);
    return false;
}

// The form that holds the set.
Form* formOf(QObject* set)
{
    for (QObject* o = set; o; o = o->parent())
        if (auto* form = qobject_cast<Form*>(o))
            return form;
    return nullptr;
}

} // namespace

bool SaveHeaderThenLines(DataSet& header, DataSet& lines, const SaveSteps& steps)
{
    if (lines.isEditing())
        lines.post();
    if (steps.postsHeader && header.isEditing())
        header.post();
    // the form is not closed under its save
    std::optional<Form::Call> call;
    if (Form* form = formOf(&header))
        call.emplace(form);
    ShowWaitMessage(QStringLiteral("请稍等系统正在提交数据！"));
    header.disableControls();
    lines.disableControls();
    const auto resume = qScopeGuard([&] {
        header.enableControls();
        lines.enableControls();
        if (!steps.keepsWaitText)
            ShowWaitMessage(QString());
    });
    if (steps.beforeHeader)
        steps.beforeHeader();
    if (!SaveADODataSet(header))
        return refuse(steps.headerRefused, steps);
    if (steps.afterHeader)
        steps.afterHeader();
    if (!(steps.linesOptional && !lines.isActive()) && !SaveADODataSet(lines))
        return refuse(steps.linesRefused, steps);
    if (steps.afterLines)
        steps.afterLines();
    if (steps.reloadTable.isEmpty())
        return true;
    DataSet rows;
    OpenServerQuery(QStringLiteral("select * from ") + steps.reloadTable + QStringLiteral(" where DJBH=")
                        + quotedSql(steps.number),
                    QString(), rows);
    lines.close();
    lines.open(rows.recordSet());
    return true;
}

} // namespace kv
