#include "kv/rtl/FormMessage.h"

#include <QCoreApplication>

#include "kv/rtl/Application.h"
#include "kv/rtl/Form.h"
#include "kv/rtl/MdiHost.h"

namespace kv {

FormMessageEvent::FormMessageEvent(int message, qintptr wParam, qintptr lParam)
    : QEvent(eventType()), m_message(message), m_wParam(wParam), m_lParam(lParam)
{
}

QEvent::Type FormMessageEvent::eventType()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void postFormMessage(Form* form, int message, qintptr wParam, qintptr lParam)
{
    QCoreApplication::postEvent(form, new FormMessageEvent(message, wParam, lParam));
}

int postMdiChildrenMessage(const QString& className, int message, qintptr wParam, qintptr lParam)
{
    Application* app = Application::instance();
    MdiHost* host = app != nullptr ? app->mdiHost() : nullptr;
    if (host == nullptr)
        return 0;
    int posted = 0;
    for (Form* form : host->mdiChildren()) {
        // The class's own name: a module's forms may live in its C++ namespace.
        QLatin1StringView name(form->metaObject()->className());
        if (const qsizetype scope = name.lastIndexOf(QLatin1StringView("::")); scope >= 0)
            name = name.sliced(scope + 2);
        if (name == className) {
            postFormMessage(form, message, wParam, lParam);
            ++posted;
        }
    }
    return posted;
}

} // namespace kv
