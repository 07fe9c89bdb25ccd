/*
 * Shows or hides a form's widgets and actions by the user's rights, matching each entry of the
 * kind to a child by object name.
 */
#include "kv/framework/document/DocumentRights.h"

#include <QAction>
#include <QWidget>

#include "kv/framework/RightsItemUnit.h"
#include "kv/framework/document/DocumentKind.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/MainWindow.h"

namespace kv {

void ApplyDocumentRights(QObject& form, const DocumentKind& kind)
{
    try {
        const MainWindow* main = mainWindow();
        // Without a main window, or for an administrator, the components keep the visibility they
        // have.
        if (main == nullptr || main->IsAdministrator)
            return;
        for (const RightsItem& item : kind.rights) {
            // A name that fits neither a widget nor an action is passed over.
            if (auto* widget = form.findChild<QWidget*>(item.component))
                widget->setVisible(HasRightsItem(item.itemCode));
            else if (auto* action = form.findChild<QAction*>(item.component))
                action->setVisible(HasRightsItem(item.itemCode));
        }
    } catch (...) {
        // Errors are reported here and not passed on; components handled before the failure keep
        // their new visibility.
        messageBox(QStringLiteral("权限控制错误，原因是：") + Application::exceptionText(std::current_exception()),
                   QStringLiteral("错误"), MessageButtons::Ok, MessageKind::Error);
    }
}

} // namespace kv
