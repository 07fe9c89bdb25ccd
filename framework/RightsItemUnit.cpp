/*
 * Decides whether the current user may use a function, and shows or hides widgets to match.
 * NumberedRightsItems builds pairs of code and widget, ApplyRightsItems walks them, and for a user
 * who is not an administrator the answer comes from a lookup in the main window's vwLimitListMX
 * dataset.
 */
#include "kv/framework/RightsItemUnit.h"

#include <QWidget>

#include "kv/data/DataSet.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/Exceptions.h"

namespace {

kv::MainWindow& requireMainWindow()
{
    kv::MainWindow* main = kv::mainWindow();
    if (!main)
        throw kv::EInvalidOperation(QStringLiteral("没有主窗口"));
    return *main;
}

} // namespace

// Throws when there is no main window, whereas HoldsRightsItem answers false then and ignores the
// administrator flag.
bool HasRightsItem(const QString& itemCode) { return requireMainWindow().IsAdministrator || HoldsRightsItem(itemCode); }

bool HoldsRightsItem(const QString& itemCode)
{
    kv::MainWindow* main = kv::mainWindow();
    if (main == nullptr)
        return false;
    kv::DataSet& items = main->vwLimitListMX();
    if (!items.isActive())
        return false;
    // locate() moves the cursor of a dataset that belongs to the main window, so the old position
    // is put back afterwards.
    const kv::Bookmark here = items.bookmark();
    const bool found =
        items.locate(QStringLiteral("FunctionsItemID"), itemCode.trimmed(), kv::LocateOption::CaseInsensitive);
    if (here.valid && items.bookmarkValid(here))
        items.gotoBookmark(here);
    return found;
}

QList<RightsItemWidget> NumberedRightsItems(const QString& prefix, const QList<QWidget*>& widgets)
{
    QList<RightsItemWidget> items;
    // Codes count from 1 with three digits: prefix "A" gives "A-001", "A-002". A null widget still
    // uses up its number.
    for (int i = 0; i < widgets.size(); ++i)
        items.append({prefix + QStringLiteral("-%1").arg(i + 1, 3, 10, QLatin1Char('0')), widgets[i]});
    return items;
}

void ApplyRightsItems(const QList<RightsItemWidget>& items)
{
    try {
        // An administrator's widgets keep the visibility they already have.
        if (requireMainWindow().IsAdministrator)
            return;
        for (const RightsItemWidget& item : items)
            if (item.widget)
                item.widget->setVisible(HasRightsItem(item.itemCode));
    } catch (...) {
        kv::messageBox(QStringLiteral("权限控制错误，原因是：")
                           + kv::Application::exceptionText(std::current_exception()),
                       QStringLiteral("错误"), kv::MessageButtons::Ok, kv::MessageKind::Error);
    }
}
