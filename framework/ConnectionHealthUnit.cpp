#include "kv/framework/ConnectionHealthUnit.h"

#include <atomic>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QHostAddress>
#include <QNetworkInterface>

#include "kv/framework/DMServerUnit.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtlcore/Exceptions.h"

namespace {

// -1: ask the system; 0 or 1: the forced answer.
std::atomic<int> g_networkOverride{-1};
std::atomic<quint32> g_tickOffset{0};

QElapsedTimer& tickClock()
{
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer;
}

// A 32-bit millisecond tick that wraps like the system's tick count.
quint32 tick() { return quint32(tickClock().elapsed()) + g_tickOffset.load(); }

// Stamps the time of every keyboard and mouse event the application receives. There is no
// desktop-wide last-input time offscreen or on Wayland, so the application's own input is the measure.
class InputWatch : public QObject {
public:
    explicit InputWatch(QObject* parent) : QObject(parent), lastInput(tick()) {}
    std::atomic<quint32> lastInput;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease: lastInput.store(tick()); break;
        default: break;
        }
        return QObject::eventFilter(watched, event);
    }
};

InputWatch* g_watch = nullptr;

void installInputWatch()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || g_watch)
        return;
    g_watch = new InputWatch(app);
    app->installEventFilter(g_watch);
    QObject::connect(g_watch, &QObject::destroyed, [] { g_watch = nullptr; });
}

} // namespace

// Idle time counts from the creation of the application object.
Q_COREAPP_STARTUP_FUNCTION(installInputWatch)

bool IsNetworkConnected()
{
    if (const int forced = g_networkOverride.load(); forced >= 0)
        return forced == 1;
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& nic : interfaces) {
        const auto flags = nic.flags();
        if (flags.testFlag(QNetworkInterface::IsUp) && flags.testFlag(QNetworkInterface::IsRunning)
            && !flags.testFlag(QNetworkInterface::IsLoopBack))
            return true;
    }
    return isLoopbackServerAddress();
}

quint32 GetIdleMilliseconds()
{
    installInputWatch();
    if (!g_watch)
        return 0;
    return tick() - g_watch->lastInput.load();
}

void ReconnectServer()
{
    if (!IsNetworkConnected()) {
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
        if (kv::RemoteConnection* socket = dataModuleSocket())
            socket->close();
        throw kv::ERemoteError(QStringLiteral("远程服务器连接错误！"));
    }
}

void setNetworkConnectedOverride(std::optional<bool> connected)
{
    g_networkOverride.store(connected ? int(*connected) : -1);
}

void setIdleTick(quint32 now) { g_tickOffset.store(now - quint32(tickClock().elapsed())); }
