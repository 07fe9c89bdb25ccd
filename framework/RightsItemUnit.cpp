#include "kv/framework/RightsItemUnit.h"

#include "kv/data/DataSet.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/Exceptions.h"

bool HasRightsItem(const QString& itemCode)
{
    kv::MainWindow* main = kv::mainWindow();
    if (!main)
        throw kv::EInvalidOperation(QStringLiteral("没有主窗口"));
    kv::DataSet& items = main->vwLimitListMX();
    if (!items.isActive())
        return false;
    const kv::Bookmark here = items.bookmark();
    const bool found = items.locate(QStringLiteral("FunctionsItemID"), itemCode, kv::LocateOption::CaseInsensitive);
    if (here.valid && items.bookmarkValid(here))
        items.gotoBookmark(here);
    return found;
}
