#pragma once

#include <QString>

#include "kv/data/DataDat.h"
#include "kv/testsupport/ProgramFolder.h"

class TDMServer;

namespace kvtest {

// The account set "name" pointing at address and port, selected or not.
kv::AccountSet accountSet(const QString& address, int port, bool selected,
                          const QString& name = QStringLiteral("测试帐套"));

// A client's program folder: a temporary ProgramFolder that is the program folder of the process
// while it lives (the executable's folder comes back after).
class ClientFolder : public ProgramFolder {
public:
    ClientFolder();
    // data.ini pointing its update server at address and port, and Data.dat with one selected
    // account set for the application server there.
    ClientFolder(const QString& address, int port);
    ~ClientFolder();
};

// The data module as the login creates it: owned by the application object, loading Data.dat of
// the program folder and connecting. Its message boxes go to the test's dialog script.
TDMServer* createDMServer();
// Frees the data module "DMServer" when it exists.
void freeDMServer();

} // namespace kvtest
