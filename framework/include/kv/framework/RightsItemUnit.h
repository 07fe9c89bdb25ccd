#pragma once

#include <QList>
#include <QString>

class QWidget;

// Whether the operator holds a rights item: the code (a function's code, a dash and three digits, as
// "101-001-001") is looked up in the main window's VW_LimitListMX by FunctionsItemID, whole value,
// letter case and outer blanks ignored; an administrator holds every code. Raises
// kv::EInvalidOperation when there is no main window.
bool HasRightsItem(const QString& itemCode);

// Whether the operator's rights table holds the code, looked up as HasRightsItem does, whoever the
// operator is (an administrator too); the table's current row stays. False without a main window.
bool HoldsRightsItem(const QString& itemCode);

// A widget and the rights item code that shows it.
struct RightsItemWidget {
    QString itemCode;
    QWidget* widget = nullptr;
};

// The widgets governed by the codes prefix + "-001", "-002" ... in their order (a null widget
// keeps its number).
QList<RightsItemWidget> NumberedRightsItems(const QString& prefix, const QList<QWidget*>& widgets);

// Shows each widget whose rights item the operator holds and hides the others; an administrator's
// form is left as it is. A failure shows "权限控制错误，原因是：" and its text in an error box
// captioned "错误".
void ApplyRightsItems(const QList<RightsItemWidget>& items);
