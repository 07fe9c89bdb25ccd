#pragma once

#include <functional>

class QWidget;

namespace kv {
class DataSet;
class ToolBar;
} // namespace kv

// The toolbar the departments and employees windows share: its buttons by component name, their
// rights items "002-008-001" to "-008", and their state.
namespace organisation {

// btnSave "  保存  " ... btnClose "  关闭  ", with btnReturn "返回" at the end when asked for.
kv::ToolBar* createToolBar(QWidget* form, bool withReturn);
// Shows the governed buttons whose rights item the operator holds.
void applyButtonRights(kv::ToolBar& toolBar);
// Enables the buttons from the list's state; a closed list gives the frame's message box.
void setToolButtonsByState(kv::ToolBar& toolBar, kv::DataSet& list);
// Runs handler (inside the handler wrapper) when the toolbar's button of that name is clicked.
void onClick(kv::ToolBar& toolBar, const char* name, std::function<void()> handler);
// "  关闭  ": closes the form once the operator confirms.
void confirmClose(QWidget& form);

} // namespace organisation
