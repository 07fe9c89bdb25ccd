#pragma once

#include <QString>

namespace kv {

// The system's InputQuery: a modal box (objectName "InputQuery") with the caption, the prompt
// (label "Prompt"), an edit "Edit1" holding value and the buttons "btnOk" ("确定") and "btnCancel"
// ("取消"), run through the dialog seam (DialogKind::Modal). OK answers true and writes the edit's
// text into value; Cancel or closing answers false and leaves value as it was.
bool inputQuery(const QString& caption, const QString& prompt, QString& value);

} // namespace kv
