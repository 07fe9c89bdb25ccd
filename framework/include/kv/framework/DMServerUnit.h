#pragma once

#include <memory>

#include <QObject>
#include <QString>

#include "kv/rtl/DataModule.h"

namespace kv {
class RecordSet;
class RemoteConnection;
} // namespace kv

// The application server's identity, fixed in the client.
inline constexpr char16_t AppServerGUID[] = u"{35DB2016-7704-470E-825A-A8AEA3CD759F}";
inline constexpr char16_t AppServerProgID[] = u"KVService.uAppCenter";

// The data module holding the client's one connection to the application server. Owned by the
// application object under the component name "DMServer"; its connection is the child "Socket".
// Creating it reads the account sets of Data.dat in the program folder and connects to the
// selected one; a bad account set or an unreachable server is reported in a message box and leaves
// it unconnected.
//
// It keeps no direct database connection: nothing would open one, and its settings file would hold
// a database password in the clear.
//
// Every library reaches it through kv::dataModule() (a module library has its own copy of this
// class, which is not the shell's: never cast to it outside the deliverable that created it).
class TDMServer : public QObject, public kv::DataModule {
    Q_OBJECT
public:
    // Adds itself to the application object's components, which then own it, and registers itself
    // as the application's data module until it is freed.
    TDMServer();
    ~TDMServer() override;

    const kv::RecordSet& DataConfig() const; // the account sets read from Data.dat
    kv::RemoteConnection* Socket = nullptr;
    QString ServerAddress;
    int ServerPort = 0;

    kv::RemoteConnection* socket() const override { return Socket; }
    QString serverAddress() const override { return ServerAddress; }
    int serverPort() const override { return ServerPort; }
    const kv::RecordSet& accountSets() const override { return DataConfig(); }

private:
    void DataModuleCreate();
    void DataModuleDestroy();

    std::unique_ptr<kv::RecordSet> m_dataConfig;
};

// Presents the operator's login the data module holds (kv::DataModule::operatorCode) on a connection
// just opened, before any other call on it: the login's operator check with the held code and
// digest. Every connection the client opens after the login goes through it: the main connection
// when it reconnects, and a connection of its own that a worker thread opens. Does nothing when no
// login is held. Raises ERemoteError when the call fails or the server refuses the operator.
void PresentOperatorLogin(kv::RemoteConnection& connection);

// Closes the connection of the data module "DMServer" and frees the module (taken back from the
// application object, which owns it); nothing when there is none.
void FreeDMServer();

// The application's data module's connection "Socket", or null when there is no data module.
kv::RemoteConnection* dataModuleSocket();
// Whether the data module's saved server address is a loopback address.
bool isLoopbackServerAddress();
