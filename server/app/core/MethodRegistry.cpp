#include "kv/appcore/MethodRegistry.h"

#include <map>
#include <memory>
#include <mutex>

#include <QtGlobal>

#include "kv/appcore/ProtocolMethods.h"

namespace appsrv {

namespace {

struct Registry {
    std::mutex mutex;
    std::map<QString, std::unique_ptr<MethodInfo>> methods;
};

// Built on first use: areas register from static objects, in no particular order.
Registry& registry()
{
    static Registry r;
    return r;
}

} // namespace

void registerMethod(const QString& name, std::string_view argKinds, char answerKind, Method method)
{
    Q_ASSERT(argKinds.find_first_not_of("WDISF") == std::string_view::npos);
    Q_ASSERT(QByteArrayView("BTAP").contains(answerKind));
    // A method of the client's protocol is checked against the protocol's kinds; an area that
    // declares others has a fault no call would show.
    if (const ProtocolMethod* proto = protocolMethod(name);
        proto && (argKinds != std::string_view(proto->argKinds) || answerKind != proto->answerKind))
        qFatal("Method %s registered with kinds %.*s/%c; the protocol's are %s/%c", qPrintable(name), int(argKinds.size()),
               argKinds.data(), answerKind, proto->argKinds, proto->answerKind);
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    auto& slot = r.methods[name];
    if (!slot)
        slot = std::make_unique<MethodInfo>();
    // A later registration replaces the earlier one in place, so pointers handed out stay valid.
    slot->name = name;
    slot->argKinds = QString::fromLatin1(argKinds.data(), qsizetype(argKinds.size()));
    slot->answerKind = answerKind;
    slot->method = std::move(method);
}

const MethodInfo* findMethod(QStringView name)
{
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    auto it = r.methods.find(name.toString());
    return it == r.methods.end() ? nullptr : it->second.get();
}

} // namespace appsrv
