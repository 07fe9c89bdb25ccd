#pragma once

#include <QString>

class TPickerForm;

namespace kv {
class ButtonEdit;
}

// Shows a picker in its multiple-choice mode; on OK the edit shows the choice and condition becomes
// " and  <column> " + the picker's list condition, or empty when that restricts nothing.
bool PickMany(TPickerForm& picker, const QString& mode, kv::ButtonEdit* edit, const QString& column,
              QString& condition);
