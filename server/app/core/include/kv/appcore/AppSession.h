#pragma once

#include <memory>

#include <QString>

#include "kv/remote/RemoteServer.h"

namespace kvserver {
class CallLog;
} // namespace kvserver

namespace appsrv {

// One client connection of the application server: its own SQLite connection and SQL session for
// its whole life, and the dispatch of its calls through the method registry. Until the login
// procedure st_CheckUserLoginNew has granted an operator (a non-empty GroupID), the only call it
// takes is that login; any other answers the error "not logged in" and the connection stays open.
// After it, the call log names the operator beside the peer ("peer/CODE").
class AppSession : public kv::RemoteSession {
public:
    // The client's own CallTimeout: past it nobody waits for the answer.
    static constexpr int DefaultCallLimitMs = 1'800'000;

    // Opens the connection to the database file; raises kv::Exception when it cannot. A call's SQL is
    // stopped after callLimitMs (0: no limit) and when the peer leaves before its answer.
    AppSession(const QString& dbPath, QString peer, std::shared_ptr<kvserver::CallLog> log,
               int callLimitMs = DefaultCallLimitMs);
    ~AppSession() override;

    // Checks the method and its arguments, runs it and shapes its answer: a Boolean method that
    // fails answers false (rolled back, logged); any other failure is an error naming the method.
    kv::RemoteValue call(const QString& method, const kv::RemoteArgs& args) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// Whether the session of that id (MethodCall::sessionId) is still connected.
bool sessionConnected(const QString& sessionId);

// The workstation of a peer "address:port": its address.
QString workstationOf(const QString& peer);

// Stops the running SQL of every session (sqlite3_interrupt) and makes the calls that still come
// fail: the server is stopping. Thread-safe; for the shutdown, not undone.
void interruptAllSessions();

// The identities the server accepts at open.
QList<kv::RemoteIdentity> acceptedIdentities();

} // namespace appsrv
