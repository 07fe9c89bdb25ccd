#pragma once

#include <QString>

class QWidget;

namespace kv {
class DataSet;
class ToolBar;
} // namespace kv

// The toolbar of the rights windows and the two routines that set it: the ten buttons of the
// maintenance windows, enabled by the state of the list and shown by the operator's rights items.

// ToolBar1 with btnSave "保存F2" ... btnClose "关闭"; the Excel button's component name varies.
kv::ToolBar* CreateFrameToolBar(QWidget* form, const QString& excelButtonName = QStringLiteral("btnExcel"));

// Enables the buttons by caption from the list's state; a closed list is reported and changes nothing.
void SetToolButtonsByState(kv::DataSet& list, kv::ToolBar& bar);

// Shows each governed button only when the operator holds prefix + "-001" ... "-008"; an
// administrator sees them all. A failure is reported with "权限控制错误，原因是：".
void ApplyButtonRights(kv::ToolBar& bar, const QString& prefix);
