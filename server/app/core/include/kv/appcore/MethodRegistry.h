#pragma once

#include <functional>
#include <string_view>

#include <QString>

#include "kv/remote/RemoteValue.h"

struct sqlite3;
namespace tsql {
class Session;
}

namespace appsrv {

// What a remote method gets: the calling client's SQL session (its own SQLite connection) and the
// arguments, already checked against the method's argument kinds.
struct MethodCall {
    tsql::Session& session;
    sqlite3* db;
    const kv::RemoteArgs& args;
    QString peer; // the client's address, for the log

    const QString& text(int i) const { return args.at(i).text(); }
};

using Method = std::function<kv::RemoteValue(MethodCall&)>;

// argKinds: one letter per argument, as the protocol's table gives them ("WWWW", "DWWWWW", "IWWW").
// answerKind: 'B' Boolean, 'T' text, 'A' record set, 'P' data packet (a record set too).
// A method of the client's protocol must be registered with the protocol's kinds (else the program
// stops at once). A Boolean method that throws answers false (the transaction rolled back, the error logged);
// any other method that throws answers an error naming the method.
void registerMethod(const QString& name, std::string_view argKinds, char answerKind, Method method);

// For a static object in an area's source file: registers at load time.
struct MethodRegistrar {
    MethodRegistrar(const QString& name, std::string_view argKinds, char answerKind, Method method)
    {
        registerMethod(name, argKinds, answerKind, std::move(method));
    }
};

struct MethodInfo {
    QString name;
    QString argKinds;
    char answerKind;
    Method method;
};
const MethodInfo* findMethod(QStringView name); // exact spelling, as the client sends it

} // namespace appsrv
