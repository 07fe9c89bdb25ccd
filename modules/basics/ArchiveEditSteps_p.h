#pragma once

#include <QLatin1String>
#include <QString>
#include <QToolButton>
#include <QWidget>

#include "kv/rtl/Dialogs.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/ToolBar.h"

// What the area and the warehouse archives' editors share: their tool buttons by name and the
// warning that ends a save.
namespace archivesteps {

inline QToolButton* toolButton(kv::ToolBar* bar, const char* name) { return bar->buttonByName(QLatin1String(name)); }

// A warning with an OK button, the focus on the editor at fault; ends the save.
[[noreturn]] inline void refuse(const QString& text, QWidget* editor)
{
    kv::messageDlg(text, kv::MessageKind::Warning);
    if (editor)
        editor->setFocus();
    throw kv::EAbort();
}

} // namespace archivesteps
