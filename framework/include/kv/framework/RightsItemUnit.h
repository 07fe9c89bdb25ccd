#pragma once

#include <QList>
#include <QString>

class QWidget;

// Button rights by rights item code: an item code is a rights code, a dash and three digits, held
// in FunctionsItemID of the main window's VW_LimitListMX.

// Whether the operator holds the item code (whole value, letter case ignored). False without a
// main window.
bool HasFunctionsItem(const QString& itemCode);

// Shows or hides the controls of the items rightsCode-001, -002, ... in that order: every control
// stays visible for an administrator, otherwise one is visible exactly when its item is held. A
// null entry skips its item. An error is shown as "权限控制错误，原因是：" with its text (caption
// "错误"); the controls not yet reached keep their visibility.
void ApplyItemRights(const QString& rightsCode, const QList<QWidget*>& controls, int firstItem = 1);
