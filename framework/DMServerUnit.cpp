/*
 * Sets up the application's data module and its single remote connection. Construction registers
 * the module, reads the account sets from Data.dat, picks the selected one and opens the socket to
 * its server. A failure at any of these stages is reported on screen and leaves the module alive
 * but unconnected, so a module that exists is no proof of an open socket. The free functions find
 * the module through the application, not through a pointer of their own, and answer with null,
 * false or nothing done when there is none.
 */
#include "kv/framework/DMServerUnit.h"

#include <QHostAddress>

#include "kv/data/DataDat.h"
#include "kv/data/RecordSet.h"
#include "kv/data/RecordSetStream.h"
#include "kv/framework/PublicUnit.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/rtlcore/ProgramDir.h"

TDMServer::TDMServer() : m_dataConfig(std::make_unique<kv::RecordSet>())
{
    // FreeDMServer finds the module by this name and the socket by the name given below, so the
    // strings must stay the same in both places.
    setObjectName(QStringLiteral("DMServer"));
    kv::application().addComponent(this);
    kv::application().setDataModule(this);
    Socket = new kv::RemoteConnection(this);
    Socket->setObjectName(QStringLiteral("Socket"));
    // Comes last because it uses Socket, which has to exist by then.
    DataModuleCreate();
}

TDMServer::~TDMServer()
{
    DataModuleDestroy();
    // A newer data module may have taken the place; it stays.
    if (kv::Application* app = kv::Application::instance(); app && app->dataModule() == this)
        app->setDataModule(nullptr);
}

const kv::RecordSet& TDMServer::DataConfig() const { return *m_dataConfig; }

void TDMServer::DataModuleCreate()
{
    try {
        *m_dataConfig = kv::loadDataDat(kv::programFile(u"Data.dat"));
    } catch (...) {
        // Missing or unreadable: the standard error box; the module stays unconnected.
        kv::application().handleException(std::current_exception());
        return;
    }

    try {
        const std::vector<kv::AccountSet> sets = kv::accountSetsOf(*m_dataConfig, QStringLiteral("Data.dat"));
        const int selected = kv::selectedAccountSet(sets);
        // A negative index means that no set is selected; it must be caught before sets is
        // indexed.
        if (selected < 0) {
            kv::showError(QStringLiteral("帐套配置错误，请重新配置！"));
            return;
        }
        ServerAddress = sets[selected].servername.trimmed();
        ServerPort = sets[selected].port;
    } catch (...) {
        kv::showError(QStringLiteral("帐套配置错误，异常退出！"));
        return;
    }

    try {
        Socket->close();
        Socket->setServerName(QString::fromUtf16(AppServerProgID));
        Socket->setAddress(ServerAddress);
        Socket->setServerGuid(QString::fromUtf16(AppServerGUID));
        Socket->setPort(ServerPort);
        Socket->open();
    } catch (const kv::Exception& e) {
        kv::showError(QStringLiteral("远程服务器连接失败！请检查服务器配置！") + e.message());
    } catch (const std::exception& e) {
        kv::showError(QStringLiteral("远程服务器连接失败！请检查服务器配置！") + QString::fromUtf8(e.what()));
    }
}

void TDMServer::DataModuleDestroy()
{
    if (Socket->connected())
        Socket->close();
}

void PresentOperatorLogin(kv::RemoteConnection& connection)
{
    kv::DataModule* module = kv::dataModule();
    // Without a module the code is empty, so the return below also covers the later uses of
    // module.
    const QString code = module ? module->operatorCode() : QString();
    if (code.isEmpty())
        return;
    const QString sql = QStringLiteral("Exec st_CheckUserLoginNew ") + quotedSql(code) + QLatin1Char(',')
                        + quotedSql(module->operatorDigest()) + QStringLiteral(",'/1','0'");
    const auto text = [](const QString& s) { return kv::RemoteValue::fromText(s); };
    const kv::RemoteValue answer = connection.invoke(QStringLiteral("GetDataFromSrvRdt"),
                                                     {text(sql), text(QString()), text(QString()), text(QString())});
    const kv::RecordSet rows = kv::decodeRecordSet(answer.bytes());
    const int group = rows.indexOf(u"GroupID");
    // The tests run left to right: a row and the GroupID column must exist before textAt(0, group)
    // reads them. A blank GroupID counts as a refused login.
    if (rows.rowCount() < 1 || group < 0 || rows.textAt(0, group).trimmed().isEmpty())
        throw kv::ERemoteError(QStringLiteral("操作员 %1 登录失败！").arg(code));
}

void FreeDMServer()
{
    QObject* module = kv::findComponent(u"DMServer");
    if (!module)
        return;
    if (auto* socket = module->findChild<kv::RemoteConnection*>(QStringLiteral("Socket")))
        socket->close();
    // Taken off the component list before the delete, so that the list never holds a deleted
    // module.
    kv::application().removeComponent(module);
    delete module;
}

kv::RemoteConnection* dataModuleSocket()
{
    kv::DataModule* module = kv::dataModule();
    return module ? module->socket() : nullptr;
}

bool isLoopbackServerAddress()
{
    kv::DataModule* module = kv::dataModule();
    if (!module)
        return false;
    const QString address = module->serverAddress().trimmed();
    if (address.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress host(address);
    return !host.isNull() && host.isLoopback();
}
