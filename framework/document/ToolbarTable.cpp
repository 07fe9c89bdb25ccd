#include "kv/framework/document/ToolbarTable.h"

#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/widgets/ToolBar.h"

namespace kv {

namespace {

QString fieldText(DataSet& header, const QString& field, bool strict)
{
    if (strict)
        return header.fieldByName(field).asString();
    if (!header.isActive() || header.isEmpty())
        return {};
    const Field f = header.findField(field);
    return f.isValid() ? f.asString() : QString();
}

bool stateHolds(DataSet& header, ToolbarState state)
{
    switch (state) {
    case ToolbarState::Editing: return header.isEditing();
    case ToolbarState::NotEditing: return !header.isEditing();
    case ToolbarState::Browsing: return header.state() == DataSetState::Browse;
    case ToolbarState::Document: return header.state() == DataSetState::Browse && !header.isEmpty();
    case ToolbarState::Never: return false;
    }
    return false;
}

const ToolbarRow* rowOf(const ToolbarTable& table, const QToolButton& button)
{
    const QString name = button.objectName();
    const QString caption = button.text();
    for (const ToolbarRow& row : table)
        if ((!name.isEmpty() && row.buttons.contains(name)) || row.buttons.contains(caption))
            return &row;
    return nullptr;
}

bool rowHolds(const ToolbarRow& row, DataSet& header, const ToolbarOptions& options)
{
    for (const FlagTest& test : row.flags) {
        const QString text = fieldText(header, test.field, options.strictFlags);
        if (((test.trimmed ? text.trimmed() : text) == u"1") != test.set)
            return false;
    }
    if (!row.right.isEmpty() && !(options.rightHeld && options.rightHeld(row.right)))
        return false;
    return stateHolds(header, row.state);
}

} // namespace

bool ToolbarContext::flag(const char* field) const { return text(field) == u"1"; }
QString ToolbarContext::text(const char* field) const
{
    return fieldText(header, QLatin1String(field), options.strictFlags);
}
bool ToolbarContext::right(const QString& name) const { return options.rightHeld && options.rightHeld(name); }
bool ToolbarContext::editing() const { return header.isEditing(); }
bool ToolbarContext::browsing() const { return header.state() == DataSetState::Browse; }
bool ToolbarContext::document() const { return browsing() && !header.isEmpty(); }

void ApplyToolbarTable(const ToolbarTable& table, DataSet& header, ToolBar& toolBar, const ToolbarOptions& options)
{
    for (QToolButton* button : toolBar.buttons()) {
        const ToolbarRow* row = rowOf(table, *button);
        if (row == nullptr)
            continue;
        if (row->rule) {
            if (const std::optional<bool> enabled = row->rule(ToolbarContext{header, toolBar, *button, options}))
                button->setEnabled(*enabled);
            continue;
        }
        button->setEnabled(rowHolds(*row, header, options));
    }
}

} // namespace kv
