// The main window's idle disconnect and reconnect: the one-second tick, the probe thread and the
// "server answers" message.
#include <atomic>
#include <memory>
#include <system_error>
#include <thread>

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTimer>

#include "kv/framework/ConnectionHealthUnit.h"
#include "kv/framework/DMServerUnit.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/shell/kvMain.h"

namespace {

constexpr quint32 DisconnectSeconds = 300;

// The main window's message of the probe thread; lParam 1: the server answers.
class ProbeMessage : public QEvent {
public:
    explicit ProbeMessage(int lParam) : QEvent(type()), LParam(lParam) {}
    static QEvent::Type type()
    {
        static const auto registered = QEvent::Type(QEvent::registerEventType());
        return registered;
    }
    const int LParam;
};

// Where the probe connects: the data module's connection settings, copied on the main thread.
struct ProbeTarget {
    QString address;
    QString serverGuid;
    QString serverName;
    int port = 0;
    int connectTimeoutMs = 0;
};

} // namespace

struct Tmain::Idle {
    ProbeTarget target;
    std::thread BMDThread2;
    std::atomic<bool> running{false};
    std::atomic<bool> stopRequested{false};
    bool closing = false;
    // The answer a probe posts, made on the main thread before the probe starts: the probe only
    // hands it over, so the event is written by one thread alone.
    std::unique_ptr<ProbeMessage> answer;

    void join()
    {
        if (BMDThread2.joinable())
            BMDThread2.join();
    }
    ~Idle()
    {
        stopRequested = true;
        join();
    }
};

void Tmain::IdleDeleter::operator()(Idle* idle) const { delete idle; }

void Tmain::createIdleParts()
{
    m_idle.reset(new Idle);
    ProbeMessage::type(); // registered on the main thread, before any probe posts one
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    kv::connect(Timer1, &QTimer::timeout, this, &Tmain::Timer1Timer);
}

bool Tmain::probeRunning() const { return m_idle->running.load(); }

void Tmain::Timer1Timer()
{
    Timer1->stop();
    const auto restart = qScopeGuard([this] {
        if (!m_idle->closing)
            Timer1->start();
    });
    auto* panel = findChild<QStatusBar*>(QStringLiteral("StatusBar1"))->findChild<QLabel*>(QStringLiteral("Panel3"));
    const quint32 seconds = GetIdleMilliseconds() / 1000;
    panel->setText(QStringLiteral("当前系统已经空闲   %1   秒  ").arg(seconds));

    kv::RemoteConnection* socket = dataModuleSocket();
    if (seconds >= DisconnectSeconds) {
        panel->setText(QStringLiteral("系统正在自动与服务器断开.."));
        if (socket && socket->connected())
            socket->close();
        panel->setText(QStringLiteral("当前系统已经与服务器断开..."));
        return;
    }
    if (seconds != 0)
        return;
    if (!IsNetworkConnected()) {
        if (socket)
            socket->close();
        panel->setText(QStringLiteral("网络连接已断开,请检查网络配置！..."));
        return;
    }
    if (socket && socket->connected())
        return;
    try {
        startProbe();
        panel->setText(QStringLiteral("系统正在尝试连接服务器,请稍后..."));
    } catch (...) {
        panel->setText(QStringLiteral("尝试连接失败,请检查网络连接!..."));
    }
}

void Tmain::startProbe()
{
    if (m_idle->running.load())
        return;
    kv::RemoteConnection* socket = dataModuleSocket();
    if (!socket)
        throw kv::ERemoteError(QStringLiteral("DMServer"));
    m_idle->join(); // the previous run has ended
    m_idle->target = {socket->address(), socket->serverGuid(), socket->serverName(), socket->port(),
                      socket->connectTimeoutMs()};
    m_idle->answer = std::make_unique<ProbeMessage>(1);
    m_idle->stopRequested = false;
    m_idle->running = true;
    try {
        m_idle->BMDThread2 = std::thread([this] {
            BMDThread2Execute();
            m_idle->running = false;
        });
    } catch (const std::system_error& e) {
        m_idle->running = false;
        throw kv::Exception(QString::fromLocal8Bit(e.what()));
    }
}

void Tmain::BMDThread2Execute()
{
    const ProbeTarget& target = m_idle->target;
    try {
        kv::RemoteConnection connection;
        connection.setAddress(target.address);
        connection.setServerGuid(target.serverGuid);
        connection.setServerName(target.serverName);
        connection.setPort(target.port);
        // The probe only asks whether the server answers: its login call gets no longer than the
        // connect, so a close waiting for it is never held up for a call timeout.
        connection.setConnectTimeoutMs(target.connectTimeoutMs);
        if (target.connectTimeoutMs > 0)
            connection.setCallTimeoutMs(target.connectTimeoutMs);
        connection.open();
        if (m_idle->stopRequested.load())
            return;
        PresentOperatorLogin(connection);
        if (connection.connected() && !m_idle->stopRequested.load())
            QCoreApplication::postEvent(this, m_idle->answer.release());
        connection.close();
    } catch (...) {
        // A server that does not answer ends the probe silently; the next input starts another.
    }
}

void Tmain::stopProbe()
{
    m_idle->stopRequested = true;
    m_idle->join();
}

void Tmain::customEvent(QEvent* event)
{
    if (event->type() == ProbeMessage::type()) {
        kv::guard([&] { MyMessage(event); });
        return;
    }
    kv::Form::customEvent(event);
}

void Tmain::MyMessage(QEvent* event)
{
    if (static_cast<ProbeMessage*>(event)->LParam != 1)
        return;
    // A late message to a closing window, or with the data module gone.
    if (m_idle->closing || !kv::findComponent(u"DMServer"))
        return;
    ReconnectServer();
}

void Tmain::FormCloseQuery()
{
    m_idle->closing = true;
    Timer1->stop();
    stopProbe();
}
