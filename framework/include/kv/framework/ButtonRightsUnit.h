#pragma once

#include <QList>
#include <QString>

class QWidget;

// A form's button and the rights item code that shows it ("102-002-001").
struct ButtonRight {
    const char16_t* button; // component name
    const char16_t* itemCode;
};

// Toolbar visibility by rights items: for an administrator (Tmain.IsAdministrator) nothing changes;
// otherwise each named button of the form is visible exactly when the main window's VW_LimitListMX
// holds its item code in FunctionsItemID (letter case ignored). A failure shows "权限控制错误，原因是："
// and its text in an error box captioned "错误".
void ApplyButtonRights(QWidget* form, const QList<ButtonRight>& rights);
