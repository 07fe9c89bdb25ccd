/*
 * Keeps the process-wide table of remote methods, filled by registerMethod and read by findMethod
 * under one mutex. A second registration of a name does not replace the first: it is noted as a
 * clash, which registrationClashes reports together with those of the SQL procedures.
 */
#include "kv/appcore/MethodRegistry.h"

#include <map>
#include <memory>
#include <mutex>

#include <QtGlobal>

#include "kv/tsql/Session.h"

namespace appsrv {

namespace {

struct Registry {
    std::mutex mutex;
    // Held by pointer and never removed or replaced, so the address findMethod returns stays valid
    // after the lock is released.
    std::map<QString, std::unique_ptr<MethodInfo>> methods;
    std::map<QString, QString> places; // where each method was registered
    QStringList clashes;
};

// Built on first use: areas register from static objects, in no particular order.
Registry& registry()
{
    static Registry r;
    return r;
}

} // namespace

bool registerMethod(const QString& name, std::string_view argKinds, char answerKind, Method method,
                    tsql::RegistrationPlace where) noexcept
{
    Q_ASSERT(argKinds.find_first_not_of("WDISF") == std::string_view::npos);
    Q_ASSERT(QByteArrayView("BTAP").contains(answerKind));
    // A method of the client's protocol is checked against the protocol's kinds; an area that
    // declares others has a fault no call would show.
    if (const kv::ProtocolMethod* proto = kv::findProtocolMethod(QStringView(name));
        proto && (argKinds != proto->argKinds || answerKind != proto->answerKind))
        qFatal("Method %s registered with kinds %.*s/%c; the protocol's are %.*s/%c", qPrintable(name),
               int(argKinds.size()), argKinds.data(), answerKind, int(proto->argKinds.size()), proto->argKinds.data(),
               proto->answerKind);
    // The function is noexcept and may run before main, where an escaping exception would end the
    // process; a failure such as lack of memory becomes false.
    try {
        auto& r = registry();
        std::lock_guard lock(r.mutex);
        const QString place = where.text();
        if (r.methods.count(name)) {
            r.clashes
                << QStringLiteral("Method %1 is registered twice: at %2 and at %3").arg(name, r.places[name], place);
            return false;
        }
        auto info = std::make_unique<MethodInfo>();
        info->name = name;
        info->argKinds = QString::fromLatin1(argKinds.data(), qsizetype(argKinds.size()));
        info->answerKind = answerKind;
        info->method = std::move(method);
        r.methods[name] = std::move(info);
        r.places[name] = place;
        return true;
    } catch (...) {
        return false;
    }
}

// Takes the kinds from the protocol's own entry, so they cannot differ from it in the check above.
bool registerMethod(kv::ProtocolMethodName name, Method method, tsql::RegistrationPlace where) noexcept
{
    const kv::ProtocolMethod& m = name.method();
    try {
        return registerMethod(kv::protocolMethodName(m), m.argKinds, m.answerKind, std::move(method), where);
    } catch (...) {
        return false;
    }
}

// The lookup is exact, case included; nullptr means no such method is registered.
const MethodInfo* findMethod(QStringView name)
{
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    auto it = r.methods.find(name.toString());
    return it == r.methods.end() ? nullptr : it->second.get();
}

QStringList registrationClashes()
{
    QStringList clashes;
    {
        // The lock covers only the copy and is released before the procedures' clashes are asked
        // for.
        auto& r = registry();
        std::lock_guard lock(r.mutex);
        clashes = r.clashes;
    }
    return clashes + tsql::procedureClashes();
}

} // namespace appsrv
