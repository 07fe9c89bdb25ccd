#include "ClientHarness.h"

#include "Application.h"
#include "DMServerUnit.h"
#include "ProgramDir.h"

namespace kvtest {

kv::AccountSet accountSet(const QString& address, int port, bool selected, const QString& name)
{
    kv::AccountSet set;
    set.servername = address;
    set.port = port;
    set.ztName = name;
    set.ztState = selected ? QStringLiteral("选定") : QString();
    return set;
}

ClientFolder::ClientFolder() { kv::setProgramDirOverride(path()); }

ClientFolder::ClientFolder(const QString& address, int port) : ClientFolder()
{
    writeDataIni(address, port);
    writeDataDat({accountSet(address, port, true)});
}

ClientFolder::~ClientFolder() { kv::setProgramDirOverride(QString()); }

void ClientFolder::writeDataDat(const std::vector<kv::AccountSet>& sets)
{
    kv::saveDataDat(filePath(QStringLiteral("Data.dat")), sets);
}

TDMServer* createDMServer() { return new TDMServer(); }

void freeDMServer()
{
    if (QObject* module = kv::findComponent(u"DMServer")) {
        kv::application().removeComponent(module);
        delete module;
    }
}

} // namespace kvtest
