#pragma once

#include <QString>

class QWidget;

namespace kvtest {

// Double-clicks the row whose codeField is code in the picker dlg and clicks its OK (a failure when
// the picker does not show it), once the picker has listed its rows.
void choosePickerRow(QWidget* dlg, const QString& codeField, const QString& code);

} // namespace kvtest
