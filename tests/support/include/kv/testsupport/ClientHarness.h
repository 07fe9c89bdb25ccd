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

// The report template the build ships (report/<title>.rtm beside the test programs) copied into the
// program folder's report/, as the client's folder holds it; false when it is not there.
bool shipReportTemplate(const QString& title);

enum class DMServerLogin {
    DemoOperator, // the demo operator logs in on the connection, as the login window would
    Bare,         // no login: the server takes nothing but the login on the connection
};

// The data module as the login creates it: owned by the application object, loading Data.dat of
// the program folder and connecting. Its message boxes go to the test's dialog script. When it has
// connected, the demo operator logs in (logInDataModule) unless the test asks for a bare connection.
TDMServer* createDMServer(DMServerLogin login = DMServerLogin::DemoOperator);

// What the login's operator check answered.
struct OperatorCheck {
    QString groupId; // the operator's group list; empty when refused
    QString dept;    // C_Dept: the operator's rights group
};
// The login window's operator check on the data module's connection: the code and the MD5 of the
// password, both trimmed. When the server accepts the operator, the data module holds the login
// for the connections opened after it. Raises what the call raises.
OperatorCheck logInDataModule(const QString& code, const QString& password);
// Frees the data module "DMServer" when it exists.
void freeDMServer();

} // namespace kvtest
