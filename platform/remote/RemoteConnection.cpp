#include "kv/remote/RemoteConnection.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <optional>
#include <vector>

#include <poll.h>
#include <sys/socket.h>

#include <QDeadlineTimer>
#include <QNetworkProxy>
#include <QTcpSocket>

#include "kv/remote/RemoteSettings.h"
#include "kv/remote/RemoteWire.h"
#include "kv/rtlcore/Exceptions.h"

#include "DirectSend_p.h"

namespace kv {

namespace {
constexpr int RejectWaitMs = 200;
} // namespace

struct RemoteConnection::Private {
    QString address;
    int port = 0;
    QString guid;
    QString progId;
    RemoteTimeouts timeouts = remoteTimeouts();
    int connectMs = timeouts.connectMs;
    int callMs = timeouts.callMs;
    qint64 maxFrame = wire::DefaultMaxFrameBytes;

    std::unique_ptr<QTcpSocket> socket;
    wire::FrameDecoder decoder;
    bool accepted = false;
    bool busy = false;

    // The call sent and not yet answered (ticket 0: discarded), and the answers read aside for calls
    // sent before another one.
    struct Sent {
        Ticket ticket = 0;
        QString method;
        AnswerPartReceiver receiver;
        QDeadlineTimer dl;
    };
    std::optional<Sent> sent;
    struct Aside {
        Ticket ticket = 0;
        std::optional<RemoteValue> value;
        std::exception_ptr error;
        RemoteRefArgs refs;
    };
    std::vector<Aside> aside;
    RemoteRefArgs answeredRefs; // of the answer read last
    RemoteRefArgs returned;     // of the call waited for last
    Ticket lastTicket = 0;

    struct Busy {
        bool& busy;
        explicit Busy(bool& b) : busy(b) { busy = true; }
        ~Busy() { busy = false; }
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;
    };

    static QDeadlineTimer deadline(int ms)
    {
        return ms > 0 ? QDeadlineTimer(ms) : QDeadlineTimer(QDeadlineTimer::Forever);
    }
    static int waitMs(const QDeadlineTimer& dl)
    {
        if (dl.isForever())
            return -1;
        return int(std::max<qint64>(dl.remainingTime(), 0));
    }

    void drop()
    {
        accepted = false;
        if (socket) {
            socket->abort();
            socket.reset();
        }
        decoder = wire::FrameDecoder(maxFrame);
    }

    [[noreturn]] void fail(const QString& message)
    {
        drop();
        throw ERemoteError(message);
    }

    // Tells the server why what it sent is refused before closing, so the error shows on both sides.
    [[noreturn]] void reject(const QString& message)
    {
        if (socket && socket->state() == QAbstractSocket::ConnectedState) {
            socket->write(wire::encodeError({true, message}));
            // One wait may write only part of the report; the rest would be lost to the shutdown below.
            const QDeadlineTimer sent(RejectWaitMs);
            while (socket->bytesToWrite() > 0 && socket->state() == QAbstractSocket::ConnectedState
                   && socket->waitForBytesWritten(waitMs(sent))) {
            }
            // Closing with the server's unread answer in hand would reset the connection and could
            // destroy our report before the server reads it: stop sending, drop what still comes
            // until the server closes, for a moment at most.
            ::shutdown(int(socket->socketDescriptor()), SHUT_WR);
            const QDeadlineTimer linger(RejectWaitMs);
            while (!linger.hasExpired() && socket->state() == QAbstractSocket::ConnectedState) {
                if (socket->waitForReadyRead(20))
                    socket->readAll();
            }
        }
        fail(message);
    }

    QString where() const { return address + QLatin1Char(':') + QString::number(port); }

    // The error frame a server sent before it closed, if it is in; the reason we were cut off.
    QString serverReason()
    {
        if (!socket)
            return QString();
        decoder.append(socket->readAll());
        try {
            if (auto f = decoder.next(); f && f->kind == wire::FrameKind::Error)
                return wire::decodeError(f->payload).message;
            if (auto f = decoder.next(); f && f->kind == wire::FrameKind::Refuse)
                return wire::decodeRefuse(f->payload);
        } catch (const ERemoteError&) {
        }
        return QString();
    }

    void send(const QByteArray& frame, const QDeadlineTimer& dl, const QString& what)
    {
        // Straight into the socket when nothing waits in its buffer: one system call instead of the
        // buffer, the notifier it arms and a wait for room. What does not fit goes the buffered way.
        const qint64 direct = detail::sendDirect(*socket, frame, QByteArray());
        if (direct == frame.size())
            return;
        const QByteArray rest = direct > 0 ? frame.mid(direct) : frame;
        if (socket->write(rest) != rest.size())
            fail(QStringLiteral("Cannot send %1 to %2: %3").arg(what, where(), socket->errorString()));
        while (socket->bytesToWrite() > 0) {
            if (dl.hasExpired())
                fail(QStringLiteral("Timed out sending %1 to %2").arg(what, where()));
            if (!socket->waitForBytesWritten(waitMs(dl)) && socket->state() != QAbstractSocket::ConnectedState) {
                const QString reason = serverReason();
                fail(reason.isEmpty() ? QStringLiteral("Connection to %1 lost while sending %2: %3")
                                            .arg(where(), what, socket->errorString())
                                      : reason);
            }
        }
    }

    // Reads what the socket holds, but not past the end of the frame at the head: a frame that ends
    // the buffer is handed over whole instead of copied out of it (answer parts come back to back).
    // What is left stays in the socket for the next frame.
    void readToFrameEnd()
    {
        if (decoder.buffered() < wire::HeaderBytes)
            decoder.readFrom(*socket, wire::HeaderBytes - decoder.buffered());
        const qint64 frame = decoder.headFrameBytes();
        decoder.readFrom(*socket, frame > 0 ? std::max<qint64>(frame - decoder.buffered(), 0) : -1);
    }

    wire::Frame receive(const QDeadlineTimer& dl, const QString& what)
    {
        for (;;) {
            // Bytes the socket took in while we waited on something else (writing, an event loop)
            // count first. A frame is read no further than its end, so when none is complete the
            // socket's own buffer has been emptied and the rest comes straight from the descriptor.
            if (socket->bytesAvailable() > 0)
                readToFrameEnd();
            std::optional<wire::Frame> f;
            try {
                f = decoder.next();
            } catch (const ERemoteError& e) {
                reject(QStringLiteral("Bad answer from %1 to %2: %3").arg(where(), what, e.message()));
            }
            if (f)
                return std::move(*f);
            if (dl.hasExpired())
                fail(QStringLiteral("Timed out waiting for the answer from %1 to %2").arg(where(), what));
            QString reason;
            if (socket->state() == QAbstractSocket::ConnectedState) {
                const int fd = int(socket->socketDescriptor());
                pollfd p{fd, POLLIN, 0};
                if (::poll(&p, 1, waitMs(dl)) <= 0)
                    continue;
                // Up to the end of the frame at the head once its length is in.
                const qint64 frame = decoder.headFrameBytes();
                const qint64 got = decoder.receiveFrom(fd, frame > 0 ? frame - decoder.buffered()
                                                                     : wire::FirstReadBytes - decoder.buffered());
                if (got > 0 || (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)))
                    continue;
                const int error = got < 0 ? errno : 0;
                reason = error == 0 || error == ECONNRESET ? QStringLiteral("the server closed the connection")
                                                           : QString::fromLocal8Bit(std::strerror(error));
            } else {
                // The socket saw the close itself (an event loop ran meanwhile) and let its descriptor go.
                decoder.readFrom(*socket);
                reason = socket->error() == QAbstractSocket::RemoteHostClosedError
                             ? QStringLiteral("the server closed the connection")
                             : socket->errorString();
            }
            // The last bytes may have come with the close.
            try {
                if (auto last = decoder.next())
                    return std::move(*last);
            } catch (const ERemoteError& e) {
                fail(QStringLiteral("Bad answer from %1 to %2: %3").arg(where(), what, e.message()));
            }
            const qint64 partial = decoder.buffered();
            fail(partial > 0 ? QStringLiteral("Truncated answer from %1 to %2: %3").arg(where(), what, reason)
                             : QStringLiteral("Connection to %1 lost during %2: %3").arg(where(), what, reason));
        }
    }

    // The answer to a call sent: its parts to the receiver, then the value or the server's error.
    RemoteValue answer(const QString& method, const QDeadlineTimer& dl, const AnswerPartReceiver& receiver)
    {
        wire::Frame f = receive(dl, method);
        // The limit on the answer counts what came before each part.
        qint64 received = 0;
        while (f.kind == wire::FrameKind::ResultPart && receiver) {
            received += wire::HeaderBytes + 2 + f.payload.size();
            decoder.setMaxFrameBytes(std::max<qint64>(maxFrame - received, 0));
            try {
                receiver(std::move(f.payload));
            } catch (const std::exception& e) {
                decoder.setMaxFrameBytes(maxFrame);
                reject(
                    QStringLiteral("Bad answer from %1 to %2: %3").arg(where(), method, QString::fromUtf8(e.what())));
            }
            f = receive(dl, method);
        }
        decoder.setMaxFrameBytes(maxFrame);
        auto bad = [&](const ERemoteError& e) {
            reject(QStringLiteral("Bad answer from %1 to %2: %3").arg(where(), method, e.message()));
        };
        answeredRefs.clear();
        if (f.kind == wire::FrameKind::Result) {
            try {
                return wire::decodeResult(std::move(f.payload));
            } catch (const ERemoteError& e) {
                bad(e);
            }
        }
        if (f.kind == wire::FrameKind::ResultRefs) {
            try {
                wire::RefResult r = wire::decodeResultRefs(f.payload);
                answeredRefs = std::move(r.refs);
                return std::move(r.value);
            } catch (const ERemoteError& e) {
                bad(e);
            }
        }
        if (f.kind == wire::FrameKind::Error) {
            wire::Error e;
            try {
                e = wire::decodeError(f.payload);
            } catch (const ERemoteError& x) {
                bad(x);
            }
            if (e.fatal)
                drop();
            throw ERemoteError(e.message);
        }
        reject(QStringLiteral("Bad answer from %1 to %2: unexpected %3 frame")
                   .arg(where(), method, wire::frameKindName(f.kind)));
    }

    // Takes the call sent out and reads its answer.
    RemoteValue answerSent()
    {
        Sent s = std::move(*sent);
        sent.reset();
        const Busy hold(busy);
        return answer(s.method, s.dl, s.receiver);
    }

    // Reads the answer of the call sent and not waited for and keeps it for its wait().
    void settle()
    {
        if (!sent)
            return;
        Aside a;
        a.ticket = sent->ticket;
        try {
            a.value = answerSent();
            a.refs = std::move(answeredRefs);
        } catch (...) {
            a.error = std::current_exception();
        }
        if (a.ticket != 0)
            aside.push_back(std::move(a));
    }
};

RemoteConnection::RemoteConnection(QObject* parent) : QObject(parent), d(std::make_unique<Private>()) {}

RemoteConnection::~RemoteConnection() { close(); }

void RemoteConnection::setAddress(const QString& address) { d->address = address; }
QString RemoteConnection::address() const { return d->address; }
void RemoteConnection::setPort(int port) { d->port = port; }
int RemoteConnection::port() const { return d->port; }
void RemoteConnection::setServerGuid(const QString& guid) { d->guid = guid; }
QString RemoteConnection::serverGuid() const { return d->guid; }
void RemoteConnection::setServerName(const QString& progId) { d->progId = progId; }
QString RemoteConnection::serverName() const { return d->progId; }
void RemoteConnection::setConnectTimeoutMs(int ms) { d->connectMs = ms; }
int RemoteConnection::connectTimeoutMs() const { return d->connectMs; }
void RemoteConnection::setCallTimeoutMs(int ms) { d->callMs = ms; }
int RemoteConnection::callTimeoutMs() const { return d->callMs; }

void RemoteConnection::setMaxFrameBytes(qint64 bytes)
{
    d->maxFrame = bytes;
    d->decoder.setMaxFrameBytes(bytes);
}

qint64 RemoteConnection::maxFrameBytes() const { return d->maxFrame; }

void RemoteConnection::open()
{
    if (d->busy)
        throw ERemoteError(QStringLiteral("A remote call is already running on this connection"));
    close();
    if (d->address.isEmpty())
        throw ERemoteError(QStringLiteral("No server address"));
    if (d->port <= 0 || d->port > 65535)
        throw ERemoteError(QStringLiteral("Invalid server port %1").arg(d->port));

    const QDeadlineTimer dl = Private::deadline(d->connectMs);
    d->decoder = wire::FrameDecoder(std::min(d->maxFrame, wire::HelloMaxFrameBytes));
    d->socket = std::make_unique<QTcpSocket>();
    d->socket->setProxy(QNetworkProxy::NoProxy);
    d->socket->connectToHost(d->address, quint16(d->port));
    if (!d->socket->waitForConnected(Private::waitMs(dl))) {
        const QString reason = d->socket->error() == QAbstractSocket::SocketTimeoutError ? QStringLiteral("timed out")
                                                                                         : d->socket->errorString();
        d->fail(QStringLiteral("Cannot connect to %1: %2").arg(d->where(), reason));
    }
    d->socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);

    const QString what = QStringLiteral("the connection request");
    d->send(wire::encodeHello({d->guid, d->progId}), dl, what);
    wire::Frame f = d->receive(dl, what);
    auto bad = [&](const ERemoteError& e) {
        d->reject(QStringLiteral("Bad answer from %1 to %2: %3").arg(d->where(), what, e.message()));
    };
    QString refusal;
    try {
        switch (f.kind) {
        case wire::FrameKind::Accept:
            wire::decodeAccept(f.payload);
            d->accepted = true;
            d->decoder.setMaxFrameBytes(d->maxFrame);
            return;
        case wire::FrameKind::Refuse: refusal = wire::decodeRefuse(f.payload); break;
        case wire::FrameKind::Error: refusal = wire::decodeError(f.payload).message; break;
        default: break;
        }
    } catch (const ERemoteError& e) {
        bad(e);
    }
    if (f.kind != wire::FrameKind::Refuse && f.kind != wire::FrameKind::Error)
        d->reject(QStringLiteral("Bad answer from %1 to %2: unexpected %3 frame")
                      .arg(d->where(), what, wire::frameKindName(f.kind)));
    d->fail(QStringLiteral("Server %1 refused the connection: %2").arg(d->where(), refusal));
}

void RemoteConnection::close()
{
    if (d->busy)
        return;
    if (d->sent) {
        if (d->sent->ticket != 0) {
            const QString message =
                QStringLiteral("Connection to %1 closed before the answer to %2").arg(d->where(), d->sent->method);
            d->aside.push_back({d->sent->ticket, {}, std::make_exception_ptr(ERemoteError(message)), {}});
        }
        d->sent.reset();
    }
    d->drop();
}

bool RemoteConnection::connected() const
{
    if (!d->accepted || !d->socket)
        return false;
    if (!d->busy && !d->sent) {
        // A look at the socket without waiting, so a server that went away shows as closed
        // before the next call; between calls the server has nothing to say.
        pollfd p{int(d->socket->socketDescriptor()), POLLIN | POLLRDHUP, 0};
        if (d->socket->bytesAvailable() > 0 || d->socket->state() != QAbstractSocket::ConnectedState
            || (::poll(&p, 1, 0) > 0 && p.revents != 0))
            d->drop();
    }
    return d->accepted && d->socket && d->socket->state() == QAbstractSocket::ConnectedState;
}

RemoteValue RemoteConnection::invoke(const QString& method, const RemoteArgs& args)
{
    return invoke(method, args, AnswerPartReceiver());
}

RemoteValue RemoteConnection::invoke(const QString& method, const RemoteArgs& args, const AnswerPartReceiver& receiver)
{
    return wait(send(method, args, receiver));
}

RemoteConnection::Ticket RemoteConnection::send(const QString& method, const RemoteArgs& args,
                                                const AnswerPartReceiver& receiver)
{
    if (d->busy)
        throw ERemoteError(QStringLiteral("A remote call is already running on this connection"));
    d->settle();
    // No look at the socket here (connected() takes one): a server that went away since is told by
    // the answer's read, with the reason it sent.
    if (!d->accepted || !d->socket || d->socket->state() != QAbstractSocket::ConnectedState)
        throw ERemoteError(QStringLiteral("Not connected to the server (calling %1)").arg(method));
    const Private::Busy hold(d->busy);
    const QDeadlineTimer dl = Private::deadline(d->callMs);
    d->send(wire::encodeCall(method, args, bool(receiver)), dl, method);
    const Ticket ticket = ++d->lastTicket;
    d->sent = Private::Sent{ticket, method, receiver, dl};
    return ticket;
}

RemoteValue RemoteConnection::wait(Ticket ticket)
{
    if (d->busy)
        throw ERemoteError(QStringLiteral("A remote call is already running on this connection"));
    d->returned.clear();
    if (d->sent && d->sent->ticket == ticket && ticket != 0) {
        RemoteValue value = d->answerSent();
        d->returned = std::move(d->answeredRefs);
        return value;
    }
    const auto it = std::find_if(d->aside.begin(), d->aside.end(),
                                 [ticket](const Private::Aside& a) { return a.ticket == ticket; });
    if (it == d->aside.end())
        throw ERemoteError(QStringLiteral("No answer is awaited for this call to %1").arg(d->where()));
    Private::Aside a = std::move(*it);
    d->aside.erase(it);
    if (a.error)
        std::rethrow_exception(a.error);
    d->returned = std::move(a.refs);
    return std::move(*a.value);
}

const RemoteRefArgs& RemoteConnection::returnedArgs() const { return d->returned; }

RemoteValue RemoteConnection::invokeByRef(const QString& method, RemoteArgs& args)
{
    RemoteValue value = invoke(method, args);
    for (const RemoteRefArg& r : d->returned)
        if (r.index < 0 || size_t(r.index) >= args.size())
            d->reject(QStringLiteral("Bad answer from %1 to %2: by-reference argument %3 of %4")
                          .arg(d->where(), method)
                          .arg(r.index + 1)
                          .arg(args.size()));
    for (RemoteRefArg& r : d->returned)
        args[size_t(r.index)] = r.value;
    return value;
}

void RemoteConnection::discard(Ticket ticket) noexcept
{
    if (d->sent && d->sent->ticket == ticket) {
        d->sent->ticket = 0;
        // The answer still comes in the parts asked for; they go nowhere.
        if (d->sent->receiver)
            d->sent->receiver = [](const QByteArray&) {};
        return;
    }
    d->aside.erase(std::remove_if(d->aside.begin(), d->aside.end(),
                                  [ticket](const Private::Aside& a) { return a.ticket == ticket; }),
                   d->aside.end());
}

} // namespace kv
