#pragma once

#include <QString>

class QWidget;

namespace kvtest {

// Double-clicks the row whose codeField is code in the picker dlg and presses its OK, once the picker
// has listed its rows.
void choosePickerRow(QWidget* dlg, const QString& codeField, const QString& code);

} // namespace kvtest
