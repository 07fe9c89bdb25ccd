#include "kv/update/DMServerUnit.h"

#include <QFileInfo>

#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/rtlcore/IniFile.h"
#include "kv/rtlcore/ProgramDir.h"

namespace kvupd {

TDMServer::TDMServer(QObject* parent) : QObject(parent), Socket(new kv::RemoteConnection(this))
{
    setObjectName(QStringLiteral("DMServer"));
    Socket->setObjectName(QStringLiteral("Socket"));
    try {
        DataModuleCreate();
    } catch (...) {
        kv::application().handleException(std::current_exception());
    }
}

TDMServer::~TDMServer()
{
    if (Socket->connected())
        Socket->close();
}

TDMServer* dmServer() { return kv::findComponent<TDMServer>(u"DMServer"); }

void TDMServer::connectSocket()
{
    Socket->close();
    Socket->setAddress(UpdateServerAddress);
    Socket->setServerGuid(UpdateServerGUID);
    Socket->setServerName(UpdateServerProgID);
    Socket->setPort(UpdateServerPort);
    Socket->open();
}

void TDMServer::DataModuleCreate()
{
    UpdateServerGUID = QStringLiteral("{60E6E9BE-CCCC-4F7B-A46C-BC422B8B3224}");
    UpdateServerProgID = QStringLiteral("KvSUService.KvSoftWareUpdateServer");
    const QString iniName = kv::programFile(u"data.ini");
    if (!QFileInfo::exists(iniName)) {
        kv::messageBox(QStringLiteral("数据库配置错误，请重新配置！"), QString(), kv::MessageButtons::Ok,
                       kv::MessageKind::Error);
        return;
    }
    const kv::IniFile ini(iniName);
    UpdateServerAddress =
        ini.readString(QStringLiteral("connect"), QStringLiteral("server"), QStringLiteral("127.0.0.1"));
    const QString port = ini.readString(QStringLiteral("connect"), QStringLiteral("port"), QStringLiteral("211"));
    bool ok = false;
    UpdateServerPort = port.trimmed().toInt(&ok);
    if (!ok)
        throw kv::EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(port));
    try {
        connectSocket();
    } catch (...) {
        kv::messageBox(QStringLiteral("远程服务器连接失败！请检查服务器配置！")
                           + kv::Application::exceptionText(std::current_exception()),
                       QString(), kv::MessageButtons::Ok, kv::MessageKind::Error);
        kv::application().terminate(0);
    }
}

} // namespace kvupd
