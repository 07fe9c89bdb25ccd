#include "kv/testsupport/ClientHarness.h"

#include "kv/framework/DMServerUnit.h"
#include "kv/rtl/Application.h"
#include "kv/rtlcore/ProgramDir.h"

namespace kvtest {

kv::AccountSet accountSet(const QString& address, int port, bool selected, const QString& name)
{
    kv::AccountSet set = ProgramFolder::selectedAccountSet(address, port);
    set.ztName = name;
    if (!selected)
        set.ztState.clear();
    return set;
}

ClientFolder::ClientFolder() { kv::setProgramDirOverride(path()); }

ClientFolder::ClientFolder(const QString& address, int port) : ClientFolder()
{
    writeDataIni(address, port);
    writeDataDat(address, port);
}

ClientFolder::~ClientFolder() { kv::setProgramDirOverride(QString()); }

TDMServer* createDMServer() { return new TDMServer(); }

void freeDMServer()
{
    if (QObject* module = kv::findComponent(u"DMServer")) {
        kv::application().removeComponent(module);
        delete module;
    }
}

} // namespace kvtest
