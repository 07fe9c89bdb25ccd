#pragma once

#include <functional>
#include <memory>

#include <QString>

#include "kv/remote/RemoteServer.h"

namespace kvserver {
class CallLog;
} // namespace kvserver

namespace appsrv {

// One client connection of the application server: its own SQLite connection and SQL session from
// its login on, and the dispatch of its calls through the method registry. Until the login
// procedure st_CheckUserLoginNew has granted an operator (a non-empty GroupID), the only call it
// takes is that login, run on the one login connection of the database file; any other answers the
// error "not logged in" and the connection stays open. Wrong logins slow the next ones down
// (LoginThrottle) and are written to stderr and the call log with the operator code tried.
// After it, the call log names the operator beside the peer ("peer/CODE").
class AppSession : public kv::RemoteSession {
public:
    // The client's own CallTimeout: past it nobody waits for the answer.
    static constexpr int DefaultCallLimitMs = 1'800'000;

    // Raises kv::Exception when the database file is missing; the connection to it opens with the
    // login (a login that cannot open it fails with the reason). A call's SQL is
    // stopped after callLimitMs (0: no limit) and when the peer leaves before its answer.
    AppSession(const QString& dbPath, QString peer, std::shared_ptr<kvserver::CallLog> log,
               int callLimitMs = DefaultCallLimitMs);
    ~AppSession() override;

    // Checks the method and its arguments, runs it and shapes its answer: a Boolean method that
    // fails answers false (rolled back, logged); any other failure is an error naming the method. A
    // stop (time limit, peer gone, shutdown) that comes before a commit rolls the write back and fails
    // the call; once a commit has gone through, the call is not stopped and answers what it did.
    kv::RemoteValue call(const QString& method, const kv::RemoteArgs& args) override;
    bool loggedIn() const override; // a login has granted an operator
    // Gives back the database connection's page cache, and the connection itself when it holds no
    // transaction and no temporary table (the next call opens it again).
    void quiet() override;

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
// Whether no call runs and none has ended within quietMs; *commits: the calls' commits so far.
bool callsQuiet(int quietMs, quint64* commits);
// How many times sessions gone quiet have given back their memory so far.
quint64 cacheGivenBack();
// Test seam: what a login delayed by wrong logins does for its wait (default: waits, stopping with the
// server or the peer); empty restores the default.
void setLoginWait(std::function<void(qint64 ms)> wait);
// Whether interruptAllSessions has run.
bool serverStopping();

// The identities the server accepts at open.
QList<kv::RemoteIdentity> acceptedIdentities();

} // namespace appsrv
