#pragma once

#include "kv/framework/document/ToolbarTable.h"

class QLabel;

namespace kv {
class DataSet;
class ToolBar;
} // namespace kv

// The allocation documents' toolbar by the header's flags: the editing buttons by name, the state,
// print, refresh, close and search buttons by caption.
kv::ToolbarTable AllocateToolbar();
// The allocation application's: no acceptance.
kv::ToolbarTable AllocateAppToolbar();

// The table applied to the toolbar, then the state label: hidden without a document, else blue with
// the text of the last state row that writes one ("请审核", "待执行", "已执行" ...), red once a
// red text was written.
void SetAllocateToolBarByState(const kv::ToolbarTable& table, kv::DataSet& header, kv::ToolBar& toolBar, QLabel& label);
