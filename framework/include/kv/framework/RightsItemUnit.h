#pragma once

#include <utility>
#include <vector>

#include <QString>

class QWidget;

// Whether the operator holds the rights item code (FunctionsItemID, "001-002-001") in the main
// window's VW_LimitListMX (letter case ignored, whole value); administrators hold every code. False
// without a main window.
bool HasRightsItem(const QString& itemCode);

// Shows each widget whose rights item code the operator holds and hides the others.
void ApplyRightsItems(const std::vector<std::pair<QString, QWidget*>>& items);
