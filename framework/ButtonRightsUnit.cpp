/*
 * Shows or hides a form's buttons by the function codes listed for the operator in the main
 * window's vwLimitListMX. Administrators skip the whole step, so their buttons stay as the form
 * set them.
 */
#include "kv/framework/ButtonRightsUnit.h"

#include <QSet>
#include <QWidget>

#include "kv/data/DataSet.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/Exceptions.h"

void ApplyButtonRights(QWidget* form, const QList<ButtonRight>& rights)
{
    try {
        kv::MainWindow* main = kv::mainWindow();
        if (!main)
            throw kv::Exception(QStringLiteral("no main window"));
        if (main->IsAdministrator)
            return;
        kv::DataSet& items = main->vwLimitListMX();
        // Codes are trimmed and upper-cased so that padding or case in the list does not matter.
        // If the list is closed, the set stays empty and the buttons named in rights are hidden.
        QSet<QString> held;
        if (items.isActive()) {
            const int column = items.fieldByName(u"FunctionsItemID").index();
            for (int row = 0; row < items.recordCount(); ++row)
                held.insert(items.valueAt(row, column).toString().trimmed().toUpper());
        }
        for (const ButtonRight& right : rights) {
            auto* button = form->findChild<QWidget*>(QString::fromUtf16(right.button));
            if (button)
                button->setVisible(held.contains(QString::fromUtf16(right.itemCode).toUpper()));
        }
    } catch (const std::exception& e) {
        kv::messageBox(QStringLiteral("权限控制错误，原因是：") + QString::fromUtf8(e.what()), QStringLiteral("错误"),
                       kv::MessageButtons::Ok, kv::MessageKind::Error);
    }
}
