#pragma once

#include <functional>
#include <memory>

#include <QObject>
#include <QString>

#include "kv/remote/RemoteValue.h"

namespace kv {

// The client's connection to an application server: open to an address and port with the server's
// identity, tell whether it is open, invoke a method by name with positional arguments, close.
//
// Calls are synchronous: the calling thread waits on the socket itself (no nested event loop, so no
// handler re-enters during a call). One call in flight at a time. The socket belongs to the thread
// that opened the connection; every later call and the close come from that thread. Any thread may
// own a connection (the shell's probe opens one on a worker thread).
//
// Failures raise ERemoteError with a text naming what went wrong. A transport failure, a timeout or
// a damaged answer closes the connection; an error answered by the server leaves it open.
class RemoteConnection : public QObject {
    Q_OBJECT
public:
    explicit RemoteConnection(QObject* parent = nullptr);
    ~RemoteConnection() override;

    void setAddress(const QString& address);
    QString address() const;
    void setPort(int port);
    int port() const;
    void setServerGuid(const QString& guid);
    QString serverGuid() const;
    void setServerName(const QString& progId); // the server's ProgID
    QString serverName() const;

    // Defaults from Config.ini [Remote] (RemoteSettings.h); 0 or less means no limit.
    void setConnectTimeoutMs(int ms);
    int connectTimeoutMs() const;
    void setCallTimeoutMs(int ms);
    int callTimeoutMs() const;
    void setMaxFrameBytes(qint64 bytes); // largest answer accepted
    qint64 maxFrameBytes() const;

    // Connects and presents the identity; raises ERemoteError when the server is unreachable, does not
    // answer in time or refuses the identity. Opening an open connection closes it first.
    void open();
    void close();           // never raises; closing a closed connection does nothing
    bool connected() const; // false also once the server has closed its end

    // Calls the method and returns its answer; raises ERemoteError when not connected, on a transport
    // failure or timeout (the connection is then closed) and when the server answers an error.
    RemoteValue invoke(const QString& method, const RemoteArgs& args);
    // The same, taking a record-set answer in parts as the server sends them: each part but the last
    // goes to the receiver as it arrives (a record-set stream of the next rows), the last is the value
    // answered. The answer-size limit counts every part. A receiver that throws fails the call with its
    // text and closes the connection, which stops the server's statement.
    using AnswerPartReceiver = std::function<void(QByteArray part)>;
    RemoteValue invoke(const QString& method, const RemoteArgs& args, const AnswerPartReceiver& receiver);
    // The same for a method with arguments passed by reference: those the server answers back are
    // written into args (a position beyond them is a damaged answer, which closes the connection).
    RemoteValue invokeByRef(const QString& method, RemoteArgs& args);

    // invoke() in two steps, so the caller can work while the server answers: send() sends the call
    // (raising what invoke() raises up to then) and answers its ticket; wait() takes the answer as
    // invoke() would. A call made in between reads the sent call's answer aside first, so each answer
    // stays with its call; a close in between fails the wait. discard() forgets a sent call that will
    // not be waited for (its answer is read and dropped before the next call). A receiver is called
    // as the parts arrive, also while another call reads the answer aside, until discard().
    using Ticket = quint64;
    Ticket send(const QString& method, const RemoteArgs& args, const AnswerPartReceiver& receiver = {});
    RemoteValue wait(Ticket ticket);
    // The by-reference arguments the server answered back to the call last waited for, ascending.
    const RemoteRefArgs& returnedArgs() const;
    void discard(Ticket ticket) noexcept;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace kv
