#pragma once

#include <QString>

#include "kv/framework/document/ToolbarTable.h"

namespace kv {
class DataSet;
class ToolBar;
} // namespace kv

// The wholesale toolbar by the header's state, buttons by caption: save and cancel while editing,
// new and refresh while browsing, the state buttons on a browsed document by its flags, print and
// preview on any. stopBlockedBy names the flag that also disables "终止" once set ("Send" on the
// sales bill, "Acception" on the return bill; empty: none).
kv::ToolbarTable WholeSaleToolbar(const QString& stopBlockedBy = QString());

// The table applied to the toolbar; a closed header shows "数据读取失败，数据集未打开！" and changes
// no button.
void ApplyWholeSaleToolbar(const kv::ToolbarTable& table, kv::DataSet& header, kv::ToolBar& toolBar);
