#include "kv/framework/RightsItemUnit.h"

#include <QWidget>

#include "kv/data/DataSet.h"
#include "kv/rtl/MainWindow.h"

bool HasRightsItem(const QString& itemCode)
{
    kv::MainWindow* main = kv::mainWindow();
    if (!main)
        return false;
    if (main->IsAdministrator)
        return true;
    kv::DataSet& items = main->vwLimitListMX();
    return items.isActive()
           && items.locate(QStringLiteral("FunctionsItemID"), itemCode.trimmed(), kv::LocateOption::CaseInsensitive);
}

void ApplyRightsItems(const std::vector<std::pair<QString, QWidget*>>& items)
{
    for (const auto& [code, widget] : items)
        if (widget)
            widget->setVisible(HasRightsItem(code));
}
