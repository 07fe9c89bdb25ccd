#include "kv/shell/kvMain.h"

#include <memory>

#include "kv/data/DataSet.h"
#include "kv/rtl/Application.h"

struct Tmain::Private {
    kv::DataSet UserList{QStringLiteral("UserList")};
    kv::DataSet ListLimit{QStringLiteral("ListLimit")};
    kv::DataSet Information{QStringLiteral("Information")};
    kv::DataSet SpList{QStringLiteral("SpList")};
    kv::DataSet VW_LimitListMX{QStringLiteral("VW_LimitListMX")};
    kv::DataSet StorageList{QStringLiteral("StorageList")};
};

Tmain::Tmain() : d(std::make_unique<Private>())
{
    setObjectName(QStringLiteral("main"));
    kv::application().setMainWindow(this);
}

Tmain::~Tmain()
{
    if (kv::Application* app = kv::Application::instance(); app && app->mainWindow() == this)
        app->setMainWindow(nullptr);
}

kv::DataSet& Tmain::userList() { return d->UserList; }
kv::DataSet& Tmain::listLimit() { return d->ListLimit; }
kv::DataSet& Tmain::information() { return d->Information; }
kv::DataSet& Tmain::spList() { return d->SpList; }
kv::DataSet& Tmain::vwLimitListMX() { return d->VW_LimitListMX; }
kv::DataSet& Tmain::storageList() { return d->StorageList; }
sqlite3* Tmain::localConnection() const { return nullptr; }
