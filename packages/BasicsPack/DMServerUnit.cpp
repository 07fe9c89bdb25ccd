/*
 * Connects the program to its application server: the constructor registers the module with the
 * application, takes the selected account set from Data.dat and opens the socket to its address
 * and port. A bad configuration or a kv::Exception while connecting is shown to the user and the
 * constructor still returns, so the socket may be closed afterwards. Address, port and account
 * sets are file-level variables shared by all instances.
 */
#include "DMServerUnit.h"

#include "kv/data/DataDat.h"
#include "kv/data/RecordSet.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/rtlcore/ProgramDir.h"

namespace BasicsPack {

namespace {

// Kept at unit level, as the early module keeps them.
QString g_address;
int g_port = 0;
bool g_connected = false;
kv::RecordSet g_dataConfig;

} // namespace

TDMServer::TDMServer()
{
    setObjectName(QStringLiteral("DMServer"));
    Socket = new kv::RemoteConnection(this);
    Socket->setObjectName(QStringLiteral("Socket"));
    kv::Application::instance()->setDataModule(this);
    try {
        g_dataConfig = kv::loadDataDat(kv::programFile(u"Data.dat"));
        const std::vector<kv::AccountSet> sets = kv::accountSetsOf(g_dataConfig, QStringLiteral("Data.dat"));
        const int selected = kv::selectedAccountSet(sets);
        // A negative index means there is no usable account set, so the constructor ends before
        // the socket is touched.
        if (selected < 0) {
            kv::showError(QStringLiteral("帐套配置错误，请重新配置！"));
            return;
        }
        g_address = sets[static_cast<size_t>(selected)].servername.trimmed();
        g_port = sets[static_cast<size_t>(selected)].port;
    } catch (...) {
        kv::showError(QStringLiteral("帐套配置错误，异常退出！"));
        return;
    }
    try {
        if (!Socket->connected()) {
            Socket->setServerName(QString::fromUtf16(EarlyServerProgID));
            Socket->setServerGuid(QString::fromUtf16(EarlyServerGUID));
            Socket->setAddress(g_address);
            Socket->setPort(g_port);
            Socket->open();
        }
        g_connected = Socket->connected();
    } catch (const kv::Exception& e) {
        kv::showError(QStringLiteral("远程服务器连接失败！请检查服务器配置！") + e.message());
    }
}

TDMServer::~TDMServer()
{
    // Clears the registration just when it still points here, so that a module registered later
    // keeps its place.
    if (kv::Application::instance()->dataModule() == this)
        kv::Application::instance()->setDataModule(nullptr);
    if (Socket->connected())
        Socket->close();
    g_connected = false;
}

QString TDMServer::serverAddress() const { return g_address; }

int TDMServer::serverPort() const { return g_port; }

const kv::RecordSet& TDMServer::accountSets() const { return g_dataConfig; }

} // namespace BasicsPack
