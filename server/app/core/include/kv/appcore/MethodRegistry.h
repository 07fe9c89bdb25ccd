#pragma once

#include <functional>
#include <string_view>

#include <QString>
#include <QStringList>

#include "kv/remote/Protocol.h"
#include "kv/remote/RemoteValue.h"
#include "kv/tsql/Session.h"

struct sqlite3;

namespace appsrv {

// What a remote method gets: the calling client's SQL session (its own SQLite connection) and the
// arguments, already checked against the method's argument kinds.
struct MethodCall {
    tsql::Session& session;
    sqlite3* db;
    const kv::RemoteArgs& args;
    QString peer;         // the client's address, for the log
    QString operatorCode; // the operator the connection logged in as (empty only for the login itself)
    QString workstation;  // the client's address without its port
    QString sessionId;    // this connection's, unique across server runs (sessionConnected)
    // Sends a part of a record-set answer ahead of the answer, when the caller takes it in parts
    // (empty otherwise); raises when the caller has gone, which stops the call.
    std::function<void(const QByteArray&)> sendPart;

    const QString& text(int i) const { return args.at(i).text(); }
};

using Method = std::function<kv::RemoteValue(MethodCall&)>;

// argKinds: one letter per argument, as the protocol's table gives them ("WWWW", "DWWWWW", "IWWW").
// answerKind: 'B' Boolean, 'T' text, 'A' record set, 'P' data packet (a record set too).
// A method of the client's protocol must be registered with the protocol's kinds (else the program
// stops at once). A Boolean method that throws answers false (the transaction rolled back, the error logged);
// any other method that throws answers an error naming the method.
// Never raises (it runs from static initialisers): a name that is taken is refused, the first
// registration stays and the refusal is recorded with both places (registrationClashes), for the
// server to refuse to start.
bool registerMethod(const QString& name, std::string_view argKinds, char answerKind, Method method,
                    tsql::RegistrationPlace where = tsql::RegistrationPlace::current()) noexcept;
// A method of the protocol table, with the table's kinds.
bool registerMethod(kv::ProtocolMethodName name, Method method,
                    tsql::RegistrationPlace where = tsql::RegistrationPlace::current()) noexcept;

// For a static object in an area's source file: registers at load time.
struct MethodRegistrar {
    // A method of the protocol table: a name not in the table does not compile.
    MethodRegistrar(kv::ProtocolMethodName name, Method method,
                    tsql::RegistrationPlace where = tsql::RegistrationPlace::current()) noexcept
    {
        registerMethod(name, std::move(method), where);
    }
    // A method of this server's own (the tests' methods).
    MethodRegistrar(const QString& name, std::string_view argKinds, char answerKind, Method method,
                    tsql::RegistrationPlace where = tsql::RegistrationPlace::current()) noexcept
    {
        registerMethod(name, argKinds, answerKind, std::move(method), where);
    }
};

// Every registration refused so far, of methods and of stored procedures (tsql), one line each
// naming both registrations. The server refuses to start while there is any.
QStringList registrationClashes();

struct MethodInfo {
    QString name;
    QString argKinds;
    char answerKind;
    Method method;
};
const MethodInfo* findMethod(QStringView name); // exact spelling, as the client sends it

} // namespace appsrv
