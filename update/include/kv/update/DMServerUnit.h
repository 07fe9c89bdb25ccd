#pragma once

#include <QObject>
#include <QString>

namespace kv {
class RemoteConnection;
}

namespace kvupd {

// The update client's connection to the update server (component name "DMServer"): the address and
// port of data.ini [connect], the update server's fixed GUID and ProgID. Connects when created.
class TDMServer : public QObject {
    Q_OBJECT
public:
    explicit TDMServer(QObject* parent = nullptr);
    ~TDMServer() override;

    kv::RemoteConnection* Socket;
    QString UpdateServerAddress;
    QString UpdateServerGUID;
    QString UpdateServerProgID;
    int UpdateServerPort = 0;

    void connectSocket(); // disconnect, set the four fields, connect; raises what the open raises

private:
    void DataModuleCreate();
};

TDMServer* dmServer(); // the application's component "DMServer", or nullptr

} // namespace kvupd
