#include "kv/framework/RightsItemUnit.h"

#include <exception>

#include <QWidget>

#include "kv/data/DataSet.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/MainWindow.h"

bool HasFunctionsItem(const QString& itemCode)
{
    kv::MainWindow* main = kv::mainWindow();
    if (main == nullptr)
        return false;
    kv::DataSet& items = main->vwLimitListMX();
    if (!items.isActive())
        return false;
    return !items.lookup(QStringLiteral("FunctionsItemID"), {itemCode}, QStringLiteral("FunctionsItemID")).isNull();
}

void ApplyItemRights(const QString& rightsCode, const QList<QWidget*>& controls, int firstItem)
{
    const kv::MainWindow* main = kv::mainWindow();
    if (main != nullptr && main->IsAdministrator)
        return;
    try {
        for (int i = 0; i < controls.size(); ++i) {
            if (controls[i] == nullptr)
                continue;
            const QString item = QStringLiteral("%1-%2").arg(rightsCode).arg(firstItem + i, 3, 10, QLatin1Char('0'));
            controls[i]->setVisible(HasFunctionsItem(item));
        }
    } catch (const std::exception& e) {
        kv::messageBox(QStringLiteral("权限控制错误，原因是：") + QString::fromUtf8(e.what()), QStringLiteral("错误"),
                       kv::MessageButtons::Ok, kv::MessageKind::Error);
    }
}
