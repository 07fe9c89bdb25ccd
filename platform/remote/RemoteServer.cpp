#include "kv/remote/RemoteServer.h"

#include <atomic>
#include <future>
#include <list>
#include <mutex>
#include <thread>

#include <poll.h>
#include <sys/socket.h>

#include <QDeadlineTimer>
#include <QNetworkProxy>
#include <QTcpServer>
#include <QTcpSocket>

#include "kv/remote/RemoteWire.h"
#include "kv/rtlcore/Exceptions.h"

namespace kv {

RemoteSession::~RemoteSession() = default;

bool RemoteSession::peerLeft() const
{
    if (m_peerSocket < 0)
        return false;
    pollfd p{int(m_peerSocket), POLLRDHUP, 0};
    return ::poll(&p, 1, 0) > 0 && (p.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL)) != 0;
}

void RemoteSession::setPeerSocket(qintptr socket) { m_peerSocket = socket; }

namespace {

constexpr int PollMs = 100;
constexpr int LingerMs = 1000;

struct Settings {
    QList<RemoteIdentity> identities;
    qint64 maxFrame = wire::DefaultMaxFrameBytes;
    int helloMs = 10'000;
    int stallMs = 60'000;
    QString info = QStringLiteral("KV application server");
    std::function<void(const QString&)> log;
};

// One accepted connection, served on its own thread.
class Connection {
public:
    Connection(qintptr handle, const Settings& s, const RemoteSessionFactory& factory, std::atomic<bool>& stop)
        : m_handle(handle), m_s(s), m_factory(factory), m_stop(stop)
    {
    }

    void run()
    {
        QTcpSocket sock;
        if (!sock.setSocketDescriptor(m_handle)) {
            log(QStringLiteral("cannot take connection: %1").arg(sock.errorString()));
            return;
        }
        m_sock = &sock;
        m_peer = sock.peerAddress().toString() + QLatin1Char(':') + QString::number(sock.peerPort());
        sock.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        m_decoder = wire::FrameDecoder(std::min(m_s.maxFrame, wire::HelloMaxFrameBytes));
        const QDeadlineTimer helloDeadline(m_s.helloMs > 0 ? m_s.helloMs : -1);
        QDeadlineTimer stall(QDeadlineTimer::Forever);

        // Handles every whole frame read so far; a bad frame raises.
        const auto handleBuffered = [this] {
            while (!m_done) {
                auto f = m_decoder.next();
                if (!f)
                    break;
                handle(*f);
            }
        };
        while (!m_stop && !m_done) {
            if (sock.bytesAvailable() > 0) {
                m_decoder.readFrom(sock);
                stall = QDeadlineTimer(m_s.stallMs > 0 ? m_s.stallMs : -1);
            }
            try {
                handleBuffered();
            } catch (const ERemoteError& e) {
                fatal(e.message());
                break;
            }
            if (m_done)
                break;
            if (!m_session && helloDeadline.hasExpired()) {
                log(QStringLiteral("no identity presented in time"));
                send(wire::encodeRefuse(QStringLiteral("No identity presented in time")));
                m_done = true;
                break;
            }
            if (m_decoder.buffered() > 0 && stall.hasExpired()) {
                fatal(QStringLiteral("Truncated frame: %1 bytes, then nothing more").arg(m_decoder.buffered()));
                break;
            }
            if (!sock.waitForReadyRead(PollMs) && sock.state() != QAbstractSocket::ConnectedState) {
                // The last frames may come in with the close (a busy thread sees both at once): the
                // peer's report of why it leaves is still read; only a rest that is no frame is truncated.
                m_decoder.readFrom(sock);
                try {
                    handleBuffered();
                } catch (const ERemoteError& e) {
                    log(e.message());
                }
                if (!m_done && m_decoder.buffered() > 0)
                    log(QStringLiteral("truncated frame: the peer closed after %1 bytes").arg(m_decoder.buffered()));
                break;
            }
        }
        m_session.reset();
        if (m_done && sock.state() == QAbstractSocket::ConnectedState) {
            // Closing with unread input would reset the connection and could destroy the error frame
            // before the peer reads it: stop sending, take in what the peer still sends for a moment.
            ::shutdown(int(sock.socketDescriptor()), SHUT_WR);
            const QDeadlineTimer linger(LingerMs);
            while (!linger.hasExpired() && sock.state() == QAbstractSocket::ConnectedState) {
                if (sock.waitForReadyRead(PollMs))
                    sock.readAll();
            }
        }
        sock.abort();
        m_sock = nullptr;
    }

private:
    void log(const QString& text) const
    {
        const QString line = m_peer.isEmpty() ? text : QStringLiteral("%1: %2").arg(m_peer, text);
        if (m_s.log)
            m_s.log(line);
        else
            qWarning("%s", qPrintable(line));
    }

    // Writes the whole frame, also when the server is stopping (a running call's answer still goes
    // out); a peer that takes nothing for the stall time is cut off.
    void send(const QByteArray& frame, const QByteArray& more = QByteArray())
    {
        m_sock->write(frame);
        if (!more.isEmpty())
            m_sock->write(more);
        QDeadlineTimer stall(m_s.stallMs > 0 ? m_s.stallMs : -1);
        qint64 left = m_sock->bytesToWrite();
        while (left > 0 && m_sock->state() == QAbstractSocket::ConnectedState) {
            if (!m_sock->waitForBytesWritten(PollMs) && m_sock->state() != QAbstractSocket::ConnectedState) {
                // What the peer said before it went is still read by the loop.
                log(QStringLiteral("the peer closed the connection before taking all that was sent"));
                return;
            }
            const qint64 now = m_sock->bytesToWrite();
            if (now < left)
                stall = QDeadlineTimer(m_s.stallMs > 0 ? m_s.stallMs : -1);
            else if (stall.hasExpired()) {
                log(QStringLiteral("the peer takes no answer; connection dropped"));
                m_sock->abort();
                m_done = true;
                return;
            }
            left = now;
        }
    }

    void fatal(const QString& message)
    {
        log(message);
        send(wire::encodeError({true, message}));
        m_done = true;
    }

    bool identityAccepted(const wire::Hello& h) const
    {
        for (const auto& id : m_s.identities) {
            if (id.serverGuid.compare(h.serverGuid, Qt::CaseInsensitive) == 0
                && id.serverName.compare(h.serverName, Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    }

    void handle(const wire::Frame& f)
    {
        if (f.kind == wire::FrameKind::Error) {
            // The peer refused what we sent and closes its end.
            log(QStringLiteral("the peer reported: %1").arg(wire::decodeError(f.payload).message));
            m_done = true;
            return;
        }
        if (!m_session) {
            if (f.kind != wire::FrameKind::Hello)
                throw ERemoteError(QStringLiteral("Expected a hello frame, got %1").arg(wire::frameKindName(f.kind)));
            const wire::Hello h = wire::decodeHello(f.payload);
            if (!identityAccepted(h)) {
                log(QStringLiteral("refused identity %1 / %2").arg(h.serverGuid, h.serverName));
                send(wire::encodeRefuse(
                    QStringLiteral("Unknown server identity %1 / %2").arg(h.serverGuid, h.serverName)));
                m_done = true;
                return;
            }
            try {
                m_session = m_factory(m_peer);
                if (!m_session)
                    throw Exception(QStringLiteral("No session"));
                m_session->setPeerSocket(m_sock->socketDescriptor());
            } catch (const std::exception& e) {
                log(QStringLiteral("session refused: %1").arg(QString::fromUtf8(e.what())));
                send(wire::encodeRefuse(QString::fromUtf8(e.what())));
                m_done = true;
                return;
            }
            m_decoder.setMaxFrameBytes(m_s.maxFrame);
            send(wire::encodeAccept(m_s.info));
            return;
        }
        if (f.kind != wire::FrameKind::Call)
            throw ERemoteError(QStringLiteral("Expected a call frame, got %1").arg(wire::frameKindName(f.kind)));
        const wire::Call c = wire::decodeCall(f.payload);
        std::pair<QByteArray, QByteArray> answer;
        try {
            answer = wire::encodeResultParts(m_session->call(c.method, c.args));
        } catch (const Exception& e) {
            answer = {wire::encodeError({false, e.message()}), QByteArray()};
        } catch (const std::exception& e) {
            answer = {wire::encodeError({false, QStringLiteral("%1: %2").arg(c.method, QString::fromUtf8(e.what()))}),
                      QByteArray()};
        } catch (...) {
            answer = {wire::encodeError({false, QStringLiteral("%1: unknown error").arg(c.method)}), QByteArray()};
        }
        send(answer.first, answer.second);
    }

    qintptr m_handle;
    const Settings& m_s;
    const RemoteSessionFactory& m_factory;
    std::atomic<bool>& m_stop;
    QTcpSocket* m_sock = nullptr;
    QString m_peer;
    wire::FrameDecoder m_decoder;
    std::unique_ptr<RemoteSession> m_session;
    bool m_done = false;
};

class Listener : public QTcpServer {
public:
    std::function<void(qintptr)> onIncoming;

protected:
    void incomingConnection(qintptr handle) override { onIncoming(handle); }
};

struct Worker {
    std::thread thread;
    std::atomic<bool> finished{false};
};

} // namespace

struct RemoteServer::Private {
    RemoteSessionFactory factory;
    Settings settings;
    std::atomic<bool> stop{false};
    std::thread acceptThread;
    quint16 port = 0;
    QString error;
    std::atomic<int> open{0};

    std::mutex mutex;
    std::list<Worker> workers;

    void reap(bool all)
    {
        std::list<Worker> done;
        {
            std::lock_guard lock(mutex);
            for (auto it = workers.begin(); it != workers.end();) {
                auto next = std::next(it);
                if (all || it->finished)
                    done.splice(done.end(), workers, it);
                it = next;
            }
        }
        for (auto& w : done)
            w.thread.join();
    }

    void spawn(qintptr handle)
    {
        std::lock_guard lock(mutex);
        Worker& w = workers.emplace_back();
        ++open;
        w.thread = std::thread([this, handle, &w] {
            {
                Connection c(handle, settings, factory, stop);
                c.run();
            }
            --open;
            w.finished = true;
        });
    }
};

RemoteServer::RemoteServer(RemoteSessionFactory factory, QObject* parent)
    : QObject(parent), d(std::make_unique<Private>())
{
    d->factory = std::move(factory);
}

RemoteServer::~RemoteServer() { close(); }

void RemoteServer::setAcceptedIdentities(const QList<RemoteIdentity>& identities)
{
    d->settings.identities = identities;
}
void RemoteServer::setMaxFrameBytes(qint64 bytes) { d->settings.maxFrame = bytes; }
void RemoteServer::setHelloTimeoutMs(int ms) { d->settings.helloMs = ms; }
void RemoteServer::setStallTimeoutMs(int ms) { d->settings.stallMs = ms; }
void RemoteServer::setServerInfo(const QString& info) { d->settings.info = info; }
void RemoteServer::setLogger(std::function<void(const QString&)> log) { d->settings.log = std::move(log); }

bool RemoteServer::listen(const QHostAddress& address, quint16 port)
{
    close();
    d->stop = false;
    d->error.clear();
    std::promise<QString> started;
    auto result = started.get_future();
    // The accept loop waits on its own thread, so the server needs no event loop from its owner.
    d->acceptThread = std::thread([this, address, port, &started] {
        Listener listener;
        listener.setProxy(QNetworkProxy::NoProxy);
        listener.onIncoming = [this](qintptr h) { d->spawn(h); };
        if (!listener.listen(address, port)) {
            started.set_value(listener.errorString().isEmpty() ? QStringLiteral("cannot listen")
                                                               : listener.errorString());
            return;
        }
        d->port = listener.serverPort();
        started.set_value(QString());
        while (!d->stop) {
            listener.waitForNewConnection(PollMs);
            d->reap(false);
        }
        listener.close();
    });
    d->error = result.get();
    if (!d->error.isEmpty()) {
        d->acceptThread.join();
        d->port = 0;
        return false;
    }
    return true;
}

quint16 RemoteServer::serverPort() const { return d->port; }
QString RemoteServer::errorString() const { return d->error; }

void RemoteServer::close()
{
    d->stop = true;
    if (d->acceptThread.joinable())
        d->acceptThread.join();
    d->reap(true);
    d->port = 0;
}

int RemoteServer::connectionCount() const { return d->open; }

} // namespace kv
