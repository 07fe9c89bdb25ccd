#pragma once

#include <QString>

class QEvent;
class QLineEdit;
class QObject;
class QPushButton;
class QWidget;

namespace kv {
class Form;
}

// The layout the two business-day dialogs share: heading, terminal code (disabled), clerk code,
// masked password, "确定" and "退出".
struct PosDayComponents {
    QLineEdit* bsSkinEdit1 = nullptr;
    QLineEdit* bsSkinEdit2 = nullptr;
    QLineEdit* bsSkinEdit3 = nullptr;
    QPushButton* RzBitBtn1 = nullptr;
    QPushButton* RzBitBtn2 = nullptr;
};

// Creates the components on the form, with its caption and heading, and watches the edits' keys
// through the form's event filter.
PosDayComponents buildPosDayDialog(kv::Form& form, const QString& caption, const QString& heading);
// Enter moves from the terminal code to the clerk code, to the password, to "确定"; true when handled.
bool posDayEnterKey(const PosDayComponents& parts, QObject* watched, QEvent* event);
// Centres the dialog on the main window (on the screen when there is none).
void centrePosDayDialog(QWidget& dialog);
// The terminal code shown: the main window's channel code, trimmed.
QString posDayTerminalCode();
