#pragma once

#include <QString>

class QPushButton;
class QWidget;

namespace kv {

// A push button of a form, named as its component; Enter in the form does not press it by default.
QPushButton* createButton(QWidget* parent, const char* name, const QString& caption);

} // namespace kv

namespace kv {

// Moves a window to the middle of the screen.
void centreOnScreen(QWidget& window);
// Moves a window to the middle of the application's main form while that is shown, else of the screen.
void centreOnMainForm(QWidget& window);

} // namespace kv
