#include "kv/framework/document/SaveHeaderThenLines.h"

#include <optional>

#include <QScopeGuard>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/framework/document/ChangedElsewhere.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Form.h"
#include "kv/rtlcore/Exceptions.h"

namespace kv {

namespace {

QString documentNumber(DataSet& header, const SaveSteps& steps)
{
    if (!steps.number.trimmed().isEmpty())
        return steps.number.trimmed();
    const Field f = header.findField(u"DJBH");
    return f.isValid() && header.isActive() && !header.isEmpty() ? f.asString().trimmed() : QString();
}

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

// The document as the server holds it now: the window's pending changes dropped, the header's row
// takes the server's values, the lines are read again.
void reloadDocument(DataSet& header, DataSet& lines, const SaveSteps& steps, const QString& number)
{
    if (lines.isActive())
        lines.cancelChanges();
    header.cancelChanges();
    if (header.isActive() && !header.isEmpty())
        ReadRowAgain(header, number);
    if (steps.reload) {
        steps.reload();
    } else if (!steps.reloadTable.isEmpty() && lines.isActive()) {
        DataSet rows;
        OpenServerQuery(QStringLiteral("select * from ") + steps.reloadTable + QStringLiteral(" where DJBH=")
                            + quotedSql(number),
                        QString(), rows);
        lines.close();
        lines.open(rows.recordSet());
    }
}

// A refusal because another workstation changed the document: its text, with the document read
// again; empty when the refusal has another cause (the changes stay pending then).
QString refusedAsChanged(DataSet& header, DataSet& lines, DataSet& refused, const SaveSteps& steps)
{
    const QString number = documentNumber(header, steps);
    bool changed = false;
    try {
        changed =
            ChangedElsewhere(refused, number) || (&refused == &lines && CurrentRowChangedElsewhere(header, number));
    } catch (const Exception&) {
        return {};
    }
    if (!changed)
        return {};
    reloadDocument(header, lines, steps, number);
    return ChangedElsewhereText(number);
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
    if (!SaveADODataSet(header)) {
        const QString changed = refusedAsChanged(header, lines, header, steps);
        return refuse(changed.isEmpty() ? steps.headerRefused : changed, steps);
    }
    if (steps.afterHeader)
        steps.afterHeader();
    if (!(steps.linesOptional && !lines.isActive()) && !SaveADODataSet(lines)) {
        const QString changed = refusedAsChanged(header, lines, lines, steps);
        return refuse(changed.isEmpty() ? steps.linesRefused : changed, steps);
    }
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
