#include "kv/os/Idle.h"

#include <atomic>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QVariant>

#include "DesktopIdle_p.h"

namespace kv {

namespace {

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

// Stamps the time of every input event the application receives. There is no desktop-wide
// last-input time offscreen or on Wayland, so there the application's own input is the measure.
class InputWatch : public QObject {
public:
    explicit InputWatch(QObject* parent) : QObject(parent), lastInput(idleTick()) {}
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
        case QEvent::TabletRelease: lastInput.store(idleTick()); break;
        default: break;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Main thread only: installed with the application object and read by its timer.
QPointer<InputWatch> g_watch;

DesktopIdleSource& desktopSource()
{
    static DesktopIdleSource source;
    return source;
}

bool onX11()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && app->property("platformName").toString() == QLatin1String("xcb");
}

void installInputWatch()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || g_watch)
        return;
    g_watch = new InputWatch(app);
    app->installEventFilter(g_watch);
}

} // namespace

} // namespace kv

namespace {
// Idle time counts from the creation of the application object.
void installInputWatchAtStart() { kv::installInputWatch(); }
} // namespace
Q_COREAPP_STARTUP_FUNCTION(installInputWatchAtStart)

namespace kv {

quint32 idleTick() { return quint32(tickClock().elapsed()) + g_tickOffset.load(); }

std::optional<quint32> desktopIdleMilliseconds()
{
    if (const DesktopIdleSource& source = desktopSource())
        return source();
    if (!onX11())
        return std::nullopt;
    return sessionX11IdleMilliseconds();
}

void setDesktopIdleSource(DesktopIdleSource source) { desktopSource() = std::move(source); }

quint32 idleMilliseconds()
{
    if (const std::optional<quint32> desktop = desktopIdleMilliseconds())
        return *desktop;
    installInputWatch();
    if (!g_watch)
        return 0;
    return idleTick() - g_watch->lastInput.load();
}

void setIdleTick(quint32 now) { g_tickOffset.store(now - quint32(tickClock().elapsed())); }

} // namespace kv
