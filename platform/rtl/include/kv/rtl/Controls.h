#pragma once

#include <QString>

class QPushButton;
class QWidget;

namespace kv {

// A push button of a form, named as its component; Enter in the form does not press it by default.
QPushButton* createButton(QWidget* parent, const char* name, const QString& caption);

} // namespace kv
