/*
 * Holds the rules for enabling the wholesale forms' buttons as a table, one row for buttons that
 * share a header state and flag tests, and applies such a table to a toolbar. The forms build it
 * once with their own blocking flag; applying it needs an open header.
 */
#include "WholeSaleToolbar.h"

#include "kv/data/DataSet.h"
#include "kv/rtl/Dialogs.h"

kv::ToolbarTable WholeSaleToolbar(const QString& stopBlockedBy)
{
    using kv::isSet;
    using kv::notSet;
    using kv::ToolbarState;
    const auto captions = [](std::initializer_list<const char*> list) {
        QStringList names;
        for (const char* caption : list)
            names << QString::fromUtf8(caption);
        return names;
    };
    // The tests of a row must hold together. A checked bill, for instance, can no longer be
    // changed or deleted but can still be sent, because the row of "发出" does not look at Checked.
    kv::ToolbarTable table = {
        {captions({"保存F2", "取消"}), ToolbarState::Editing},
        {captions({"新增", "刷新"}), ToolbarState::Browsing},
        {captions({"修改", "删除"}), ToolbarState::Document, {notSet("Checked"), notSet("Stop"), notSet("Send")}},
        {captions({"发出"}), ToolbarState::Document, {notSet("Send"), notSet("Stop")}},
        {captions({"审核"}), ToolbarState::Document, {notSet("Checked"), notSet("Stop")}},
        {captions({"执行", "完成"}),
         ToolbarState::Document,
         {isSet("Checked"), notSet("Executed"), notSet("Stop"), notSet("NoticeEnd")}},
        {captions({"验收"}), ToolbarState::Document, {notSet("Acception"), notSet("Stop")}},
        {captions({"打印", "预览"}), ToolbarState::Document},
    };
    // Stopping is refused once the document is stopped or executed. With "Acception" passed in, a
    // third test is added and an accepted document is refused as well.
    QList<kv::FlagTest> stop = {notSet("Stop"), notSet("Executed")};
    if (!stopBlockedBy.isEmpty())
        stop.append({stopBlockedBy, false, false});
    table.append({captions({"终止"}), ToolbarState::Document, stop});
    return table;
}

void ApplyWholeSaleToolbar(const kv::ToolbarTable& table, kv::DataSet& header, kv::ToolBar& toolBar)
{
    // The rows test fields of the header, which a closed dataset cannot supply, so this check
    // comes before the table is used.
    if (!header.isActive()) {
        kv::messageBox(QStringLiteral("数据读取失败，数据集未打开！"), QStringLiteral("错误"), kv::MessageButtons::Ok,
                       kv::MessageKind::Error);
        return;
    }
    kv::ApplyToolbarTable(table, header, toolBar);
}
