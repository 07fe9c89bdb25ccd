#pragma once

#include <QString>

class QWidget;

namespace kvtest {

// Double-clicks the listed row whose codeField is code in the picker, as the operator ticks it;
// false when no listed row has that code.
bool doubleClickPickerRow(QWidget* picker, const QString& codeField, const QString& code);

// Double-clicks the row whose codeField is code in the picker dlg and clicks its OK (a failure when
// the picker does not show it), once the picker has listed its rows.
void choosePickerRow(QWidget* dlg, const QString& codeField, const QString& code);

} // namespace kvtest
