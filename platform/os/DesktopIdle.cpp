#include <dlfcn.h>

#include <QByteArray>

#include "kv/os/Idle.h"

#include "DesktopIdle_p.h"

#ifdef KV_HAVE_XSS
// Xlib's macros (None, Bool, Status ...) stay in this unit.
#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>
#endif

namespace kv {

#ifdef KV_HAVE_XSS

namespace {

// The few X entry points the idle time needs, from libX11 and libXss loaded at run time.
struct XLibs {
    using OpenDisplay = Display* (*)(const char*);
    using CloseDisplay = int (*)(Display*);
    using DefaultRoot = Window (*)(Display*);
    using QueryExtension = Bool (*)(Display*, int*, int*);
    using QueryInfo = Status (*)(Display*, Drawable, XScreenSaverInfo*);

    OpenDisplay openDisplay = nullptr;
    CloseDisplay closeDisplay = nullptr;
    DefaultRoot defaultRoot = nullptr;
    QueryExtension queryExtension = nullptr;
    QueryInfo queryInfo = nullptr;

    bool loaded() const { return openDisplay && closeDisplay && defaultRoot && queryExtension && queryInfo; }
};

template <typename F>
F symbol(void* library, const char* name)
{
    return library ? reinterpret_cast<F>(dlsym(library, name)) : nullptr;
}

// Loaded once and never unloaded.
const XLibs& xlibs()
{
    static const XLibs libs = [] {
        XLibs l;
        void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
        void* xss = x11 ? dlopen("libXss.so.1", RTLD_NOW | RTLD_LOCAL) : nullptr;
        l.openDisplay = symbol<XLibs::OpenDisplay>(x11, "XOpenDisplay");
        l.closeDisplay = symbol<XLibs::CloseDisplay>(x11, "XCloseDisplay");
        l.defaultRoot = symbol<XLibs::DefaultRoot>(x11, "XDefaultRootWindow");
        l.queryExtension = symbol<XLibs::QueryExtension>(xss, "XScreenSaverQueryExtension");
        l.queryInfo = symbol<XLibs::QueryInfo>(xss, "XScreenSaverQueryInfo");
        return l;
    }();
    return libs;
}

Display* openDisplay(const QString& name)
{
    const XLibs& x = xlibs();
    if (!x.loaded())
        return nullptr;
    const QByteArray local = name.toLocal8Bit();
    Display* display = x.openDisplay(name.isEmpty() ? nullptr : local.constData());
    if (!display)
        return nullptr;
    int eventBase = 0;
    int errorBase = 0;
    if (!x.queryExtension(display, &eventBase, &errorBase)) {
        x.closeDisplay(display);
        return nullptr;
    }
    return display;
}

std::optional<quint32> idleOf(Display* display)
{
    const XLibs& x = xlibs();
    XScreenSaverInfo info{};
    if (!x.queryInfo(display, x.defaultRoot(display), &info))
        return std::nullopt;
    return quint32(info.idle);
}

} // namespace

std::optional<quint32> x11IdleMilliseconds(const QString& display)
{
    Display* connection = openDisplay(display);
    if (!connection)
        return std::nullopt;
    const std::optional<quint32> idle = idleOf(connection);
    xlibs().closeDisplay(connection);
    return idle;
}

std::optional<quint32> sessionX11IdleMilliseconds()
{
    static Display* const connection = openDisplay(QString());
    if (!connection)
        return std::nullopt;
    return idleOf(connection);
}

#else

std::optional<quint32> x11IdleMilliseconds(const QString&) { return std::nullopt; }
std::optional<quint32> sessionX11IdleMilliseconds() { return std::nullopt; }

#endif

} // namespace kv
