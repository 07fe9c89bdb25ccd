/*
 * Passes on the process-wide network and idle readings and reopens the server connection on
 * request. ReconnectServer tests the network first, then closes the socket, sets its target again,
 * opens it and presents the operator's login.
 */
#include "kv/framework/ConnectionHealthUnit.h"

#include "kv/framework/DMServerUnit.h"
#include "kv/os/Idle.h"
#include "kv/os/Network.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtlcore/Exceptions.h"

// The input watch, the tick and the network state live once per process in the os layer; the
// framework is linked into every deliverable.

bool IsNetworkConnected() { return kv::networkInterfaceUp(); }

quint32 GetIdleMilliseconds() { return kv::idleMilliseconds(); }

void ReconnectServer()
{
    if (!IsNetworkConnected()) {
        // Without a network this only tells the user; the socket is left untouched and nothing is
        // thrown.
        kv::showError(QStringLiteral("网络连接已断开,请检查网络配置！"));
        return;
    }
    try {
        kv::DataModule* module = kv::dataModule();
        kv::RemoteConnection* socket = module ? module->socket() : nullptr;
        if (!socket)
            throw kv::ERemoteError(QStringLiteral("DMServer"));
        socket->close();
        socket->setAddress(module->serverAddress());
        socket->setServerGuid(QString::fromUtf16(AppServerGUID));
        socket->setServerName(QString::fromUtf16(AppServerProgID));
        socket->setPort(module->serverPort());
        socket->open();
        PresentOperatorLogin(*socket);
    } catch (...) {
        // A failure at any step, the login included, leaves the socket closed and reaches the
        // caller as one ERemoteError.
        if (kv::RemoteConnection* socket = dataModuleSocket())
            socket->close();
        throw kv::ERemoteError(QStringLiteral("远程服务器连接错误！"));
    }
}

void setNetworkConnectedOverride(std::optional<bool> connected) { kv::setNetworkOverride(connected); }

void setIdleTick(quint32 now) { kv::setIdleTick(now); }
