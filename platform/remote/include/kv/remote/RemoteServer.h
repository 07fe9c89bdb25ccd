#pragma once

#include <functional>
#include <memory>
#include <thread>

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>

#include "kv/remote/RemoteValue.h"

namespace kv {

// A server identity a client presents at open: ServerGUID and server name (ProgID), compared
// without regard to letter case.
struct RemoteIdentity {
    QString serverGuid;
    QString serverName;
};

// One accepted client connection's state on the server. Created, used and destroyed on that
// connection's own thread; one call at a time.
class RemoteSession {
public:
    virtual ~RemoteSession();
    // The answer of one call. A kv::Exception (or any std::exception) becomes an error answer with its
    // text; the connection stays open.
    virtual RemoteValue call(const QString& method, const RemoteArgs& args) = 0;
    // Whether the peer has logged in (true for a session without a login). Before, its frames are
    // small and count against a budget of their own, it must log in within the hello time from its
    // connection's start (no login tried extends it), and such connections are limited apart
    // (RemoteServer::setMaxPreLoginConnections).
    virtual bool loggedIn() const;
    // Called once when the connection has gone without a call for the quiet time (again after each
    // call; RemoteServer::setQuietTimeoutMs): a session may give back memory it keeps for the next call.
    virtual void quiet();

    // Whether the peer has closed its end of the connection. A long call looks now and then, on its
    // own thread, and stops when nobody waits for its answer. False for a session no server serves.
    bool peerLeft() const;
    void setPeerSocket(qintptr socket); // set by the server when the connection is accepted

    // A record-set answer in parts, sent as it is made: while a call runs whose caller takes it so,
    // each part is a record-set stream of the next rows and the call's answer is the last part.
    bool answerInParts() const { return bool(m_partSender); }
    // Sends a part; false when the peer has gone (the call should stop). Only while answerInParts().
    bool sendAnswerPart(const QByteArray& part);
    using AnswerPartSender = std::function<bool(const QByteArray&)>;
    void setAnswerPartSender(AnswerPartSender sender); // set by the server around each call

    // Sets an argument passed by reference (its position among the call's arguments): a call that
    // sets any is answered with them, in argument order; an error answer drops them.
    void setReturnedArg(int index, RemoteValue value);
    RemoteRefArgs takeReturnedArgs(); // the ones set, ascending; taken by the server after each call

private:
    qintptr m_peerSocket = -1;
    AnswerPartSender m_partSender;
    RemoteRefArgs m_returned;
};

// Makes the session of a connection whose identity was accepted; peer is "address:port". Throwing
// refuses the connection with the exception's text.
using RemoteSessionFactory = std::function<std::unique_ptr<RemoteSession>(const QString& peer)>;

// The server-side dispatcher: accepts connections, checks the identity each presents, decodes calls
// and hands them to the connection's session. Every connection runs on a thread of its own, so a
// long call or a misbehaving peer never holds up the others. A malformed, truncated or oversized
// frame closes only its own connection, after an error frame to the peer.
class RemoteServer : public QObject {
    Q_OBJECT
public:
    explicit RemoteServer(RemoteSessionFactory factory, QObject* parent = nullptr);
    ~RemoteServer() override; // closes

    // The settings apply to connections accepted after them; 0 for a time or a count: no limit.
    void setAcceptedIdentities(const QList<RemoteIdentity>& identities);
    void setMaxFrameBytes(qint64 bytes); // largest call accepted
    void setHelloTimeoutMs(int ms);      // a peer must present its identity and log in within this
    // A frame begun must be whole within this (default 60 s), however slowly its bytes come; a peer
    // that takes nothing of an answer for this long is dropped.
    void setStallTimeoutMs(int ms);
    void setIdleTimeoutMs(qint64 ms);  // a session without a call for this long is closed (default 30 min)
    void setQuietTimeoutMs(qint64 ms); // a session without a call for this long is told so (default 10 s)
    void setMaxConnections(int count); // more open connections are refused (default 512)
    // Connections that have not logged in, in all (default an eighth of the maximum, at least 1) and
    // 4 from one address. A newcomer without a place waits for one, up to the admission wait (default
    // 8 s, within a client's connect time), then is refused; while the pool is full it takes the place
    // of the oldest connection (2 s old at least) of the address that holds the most, its own address's
    // when that holds its 4.
    void setMaxPreLoginConnections(int count);
    int maxPreLoginConnections() const;
    void setAdmissionWaitMs(int ms);
    void setReceiveBudgetBytes(qint64 bytes); // frames being received on all connections together (default 1 GiB)
    void setServerInfo(const QString& info);  // told to accepted clients
    void setLogger(std::function<void(const QString&)> log); // protocol events; called from connection threads
    // Test seams: the monotonic clock of the time limits in milliseconds (default the steady clock),
    // and what starts a connection's thread (may throw std::system_error as std::thread does).
    void setClock(std::function<qint64()> msNow);
    void setThreadStarter(std::function<std::thread(std::function<void()>)> start);

    bool listen(const QHostAddress& address, quint16 port); // port 0: a free one
    quint16 serverPort() const;
    QString errorString() const;
    // Stops listening and ends every connection, waiting for running calls to finish.
    void close();
    int connectionCount() const; // open connections, for tests
    int waitingCount() const;    // connections waiting for a place among those not logged in, for tests

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace kv
