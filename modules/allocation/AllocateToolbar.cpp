/*
 * Decides which toolbar buttons an allocation document allows and what its state label says. The
 * table ties the buttons to the header's flags, so a document moves from check to execution to
 * acceptance, with the stop possible until execution. The application takes the same table without
 * the acceptance row. The label is worked out from the buttons after the table was applied to
 * them, so captions, table and label texts have to be changed together.
 */
#include "AllocateToolbar.h"

#include <QLabel>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/widgets/ToolBar.h"

namespace {

QStringList captions(std::initializer_list<const char*> list)
{
    QStringList names;
    for (const char* caption : list)
        names << QString::fromUtf8(caption);
    return names;
}

// Only the exact text "1" counts as set; null, empty and "0" read as not set.
bool flag(kv::DataSet& header, const char16_t* field) { return header.fieldByName(field).asString() == u"1"; }

} // namespace

kv::ToolbarTable AllocateToolbar()
{
    using kv::isSet;
    using kv::notSet;
    using kv::ToolbarState;
    // With Checked "1" and Executed and Stop "0", 执行 and 终止 have their flags met while 审核 and 验收
    // do not.
    return {
        {{QStringLiteral("btnSave"), QStringLiteral("BtnCancel")}, ToolbarState::Editing},
        {{QStringLiteral("btnNew"), QStringLiteral("btnEdit"), QStringLiteral("btnDelete")}, ToolbarState::Browsing},
        {captions({"审核"}), ToolbarState::Document, {notSet("Checked"), notSet("Stop")}},
        {captions({"执行"}), ToolbarState::Document, {isSet("Checked"), notSet("Executed"), notSet("Stop")}},
        {captions({"验收"}), ToolbarState::Document, {isSet("Executed"), notSet("Acception"), notSet("Stop")}},
        {captions({"终止"}), ToolbarState::Document, {notSet("Executed"), notSet("Stop")}},
        {captions({"打印", "预览", "刷新"}), ToolbarState::Document},
        {captions({"关闭", "查找"}), ToolbarState::Browsing},
    };
}

kv::ToolbarTable AllocateAppToolbar()
{
    kv::ToolbarTable table = AllocateToolbar();
    // Matches by caption, so renaming 验收 in the table above would leave the row in the
    // application's toolbar.
    table.removeIf([](const kv::ToolbarRow& row) { return row.buttons.contains(QStringLiteral("验收")); });
    return table;
}

void SetAllocateToolBarByState(const kv::ToolbarTable& table, kv::DataSet& header, kv::ToolBar& toolBar, QLabel& label)
{
    // Must come first: the loop below reads isEnabled, which this call sets.
    kv::ApplyToolbarTable(table, header, toolBar);
    const bool document = header.isActive() && !header.isEmpty();
    label.setVisible(document);
    if (!document)
        return;
    const bool browsing = header.state() == kv::DataSetState::Browse;
    const bool checked = flag(header, u"Checked");
    const bool executed = flag(header, u"Executed");
    const bool accepted = flag(header, u"Acception");
    const bool stopped = flag(header, u"Stop");
    // Starts from the present text, which stays if no button below writes one.
    QString text = label.text();
    // Never set back to false. With Checked and Executed "1" and 验收 enabled, 执行 writes 已执行 in red,
    // then 验收 replaces it with 请验收, and the label stays red.
    bool red = false;
    // The state rows in toolbar order; the last that writes a text wins.
    for (QToolButton* button : toolBar.buttons()) {
        const QString caption = button->text().trimmed();
        const bool on = button->isEnabled();
        if (caption == u"审核") {
            if (on)
                text = QStringLiteral("请审核");
            else if (!checked && !stopped && !browsing)
                text = QStringLiteral("待审核");
        } else if (caption == u"执行") {
            if (on)
                text = QStringLiteral("请执行");
            else if (checked && !executed && !stopped && !browsing)
                text = QStringLiteral("待执行");
            else if (executed) {
                text = QStringLiteral("已执行");
                red = true;
            }
        } else if (caption == u"验收") {
            if (on)
                text = QStringLiteral("请验收");
            else if (executed && !accepted && !stopped && !browsing)
                text = QStringLiteral("待验收");
            else if (accepted) {
                text = QStringLiteral("已验收");
                red = true;
            }
        } else if (caption == u"终止" && stopped) {
            text = QStringLiteral("已终止");
            red = true;
        }
    }
    label.setText(text);
    label.setStyleSheet(red ? QStringLiteral("color: rgb(255, 0, 0);") : QStringLiteral("color: rgb(0, 0, 255);"));
}
