#include "kv/remote/RemoteServer.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <future>
#include <limits>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QNetworkProxy>
#include <QTcpServer>
#include <QTcpSocket>

#include "kv/remote/RemoteWire.h"
#include "kv/rtlcore/Exceptions.h"

#include "DirectSend_p.h"
#include "PartPipe_p.h"

namespace kv {

RemoteSession::~RemoteSession() = default;

bool RemoteSession::loggedIn() const { return true; }

void RemoteSession::quiet() {}

bool RemoteSession::peerLeft() const
{
    if (m_peerSocket < 0)
        return false;
    pollfd p{int(m_peerSocket), POLLRDHUP, 0};
    return ::poll(&p, 1, 0) > 0 && (p.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL)) != 0;
}

void RemoteSession::setPeerSocket(qintptr socket) { m_peerSocket = socket; }

bool RemoteSession::sendAnswerPart(const QByteArray& part) { return m_partSender && m_partSender(part); }

void RemoteSession::setAnswerPartSender(AnswerPartSender sender) { m_partSender = std::move(sender); }

void RemoteSession::setReturnedArg(int index, RemoteValue value)
{
    const auto at = std::lower_bound(m_returned.begin(), m_returned.end(), index,
                                     [](const RemoteRefArg& r, int i) { return r.index < i; });
    if (at != m_returned.end() && at->index == index)
        at->value = std::move(value);
    else
        m_returned.insert(at, RemoteRefArg{index, std::move(value)});
}

RemoteRefArgs RemoteSession::takeReturnedArgs() { return std::exchange(m_returned, {}); }

namespace {

constexpr int PollMs = 100;
constexpr int LingerMs = 1000;

constexpr qint64 Never = std::numeric_limits<qint64>::max();
constexpr int MaxLingering = 64;         // refused connections waiting for their peer to read the refusal
constexpr int AcceptBackoffFirstMs = 50; // after an accept failed for want of descriptors or memory
constexpr int AcceptBackoffLastMs = 1000;
// The frames being received on connections that have not logged in, together.
constexpr qint64 PreLoginBudgetBytes = qint64(4) * 1024 * 1024;
// Connections not logged in from one address at a time; more from it wait for a place.
constexpr int PreLoginPerAddress = 4;
// A connection not logged in younger than this keeps its place against a newcomer.
constexpr qint64 PlaceKeptMs = 2'000;

struct Settings {
    QList<RemoteIdentity> identities;
    qint64 maxFrame = wire::DefaultMaxFrameBytes;
    int helloMs = 10'000;
    int stallMs = 60'000;
    qint64 idleMs = qint64(30) * 60 * 1000;
    qint64 quietMs = 10'000;
    int maxConnections = 512;
    int maxPreLogin = -1;        // -1: an eighth of maxConnections
    int admissionWaitMs = 8'000; // below the client's connect time of 10 s
    qint64 budget = qint64(1024) * 1024 * 1024;
    QString info = QStringLiteral("KV application server");
    std::function<void(const QString&)> log;
    std::function<qint64()> clock;
    std::function<std::thread(std::function<void()>)> startThread;

    int preLoginLimit() const
    {
        if (maxPreLogin >= 0)
            return maxPreLogin;
        return maxConnections > 0 ? std::max(1, maxConnections / 8) : 64;
    }

    qint64 now() const
    {
        if (clock)
            return clock();
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    void write(const QString& line) const
    {
        if (log)
            log(line);
        else
            qWarning("%s", qPrintable(line));
    }
};

// The bytes of the frames being received on every connection together. A connection takes room for
// a frame as soon as its length is in and before its body is read; while there is none it reads
// nothing more, so the peer's bytes wait in the network instead of in memory.
class FrameBudget {
public:
    void setTotal(qint64 total) { m_total = total; }
    qint64 total() const { return m_total; }
    bool take(qint64 n)
    {
        std::lock_guard lock(m_mutex);
        if (m_total > 0 && m_used + n > m_total)
            return false;
        m_used += n;
        return true;
    }
    void give(qint64 n)
    {
        if (n == 0)
            return;
        {
            std::lock_guard lock(m_mutex);
            m_used -= n;
        }
        m_freed.notify_all();
    }
    void waitForRoom(int ms)
    {
        std::unique_lock lock(m_mutex);
        m_freed.wait_for(lock, std::chrono::milliseconds(ms));
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_freed;
    qint64 m_total = 0;
    qint64 m_used = 0;
};

// The connections that have not logged in: at most a limit in all and PreLoginPerAddress from one
// address. A newcomer that finds no place waits for one; when the pool stays full it takes the place
// of the oldest connection of the address that holds the most, once that one has had its chance.
class Admission {
public:
    struct Place {
        quint64 id = 0;
        QString address;
        qint64 since = 0;
        std::shared_ptr<std::atomic<bool>> evicted;
    };

    Admission() : m_wake(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}
    ~Admission()
    {
        if (m_wake >= 0)
            ::close(m_wake);
    }
    Admission(const Admission&) = delete;
    Admission& operator=(const Admission&) = delete;

    int wakeFd() const { return m_wake; }
    void clearWake() const
    {
        eventfd_t n = 0;
        if (m_wake >= 0)
            (void)::eventfd_read(m_wake, &n);
    }

    Place take(const QString& address, qint64 now)
    {
        std::lock_guard lock(m_mutex);
        Place p{++m_next, address, now, std::make_shared<std::atomic<bool>>(false)};
        m_places.push_back(p);
        return p;
    }
    // The place is free again (a login, a close); nothing when it was given away already.
    void leave(quint64 id)
    {
        {
            std::lock_guard lock(m_mutex);
            const auto it = std::find_if(m_places.begin(), m_places.end(), [id](const Place& p) { return p.id == id; });
            if (it == m_places.end())
                return;
            m_places.erase(it);
        }
        if (m_wake >= 0)
            (void)::eventfd_write(m_wake, 1);
    }
    int count() const
    {
        std::lock_guard lock(m_mutex);
        return int(m_places.size());
    }

    enum class Outcome { Admit, Wait };
    // Whether a newcomer from address may have a place now, giving it one taken from another if needed.
    Outcome admit(const QString& address, int limit, qint64 now)
    {
        std::lock_guard lock(m_mutex);
        std::map<QString, int> held;
        for (const Place& p : m_places)
            ++held[p.address];
        const int own = held[address];
        if (own < PreLoginPerAddress && (limit <= 0 || int(m_places.size()) < limit))
            return Outcome::Admit;
        // Its own address's oldest when that is full, else the oldest of the address that holds the most.
        auto victim = m_places.end();
        for (auto it = m_places.begin(); it != m_places.end(); ++it) {
            if (now - it->since < PlaceKeptMs)
                continue;
            if (own >= PreLoginPerAddress && it->address != address)
                continue;
            if (victim == m_places.end() || held[it->address] > held[victim->address]
                || (held[it->address] == held[victim->address] && it->since < victim->since))
                victim = it;
        }
        if (victim == m_places.end())
            return Outcome::Wait;
        *victim->evicted = true;
        m_places.erase(victim);
        return Outcome::Admit;
    }

private:
    mutable std::mutex m_mutex;
    std::list<Place> m_places;
    quint64 m_next = 0;
    int m_wake;
};

// One accepted connection, served on its own thread.
class Connection {
public:
    Connection(qintptr handle, const Settings& s, const RemoteSessionFactory& factory, FrameBudget& budget,
               FrameBudget& preLoginBudget, Admission& admission, Admission::Place place, std::atomic<bool>& stop)
        : m_handle(handle), m_s(s), m_factory(factory), m_budget(&preLoginBudget), m_mainBudget(budget),
          m_admission(admission), m_place(std::move(place)), m_stop(stop)
    {
    }
    ~Connection()
    {
        m_budget->give(m_reserved);
        m_admission.leave(m_place.id);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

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
        const qint64 started = m_s.now();
        // The identity and the login are due within the hello time from the connection's start.
        const qint64 helloAt = m_s.helloMs > 0 ? started + m_s.helloMs : Never;
        qint64 frameBegan = -1; // when the first byte of the frame at the head came in
        qint64 lastCall = started;
        bool toldQuiet = false;

        // Handles every whole frame read so far; a bad frame raises. A frame taken out of the decoder
        // gives its room in the budget back.
        const auto handleBuffered = [this] {
            int handled = 0;
            while (!m_done) {
                auto f = m_decoder.next();
                if (!f)
                    break;
                m_budget->give(m_reserved);
                m_reserved = 0;
                ++handled;
                handle(*f);
            }
            return handled;
        };
        // What may be read now: no further than the frame at the head, its body no further than the
        // room taken for it; before its length is in, a first read that holds a small frame whole.
        const auto readable = [this] {
            if (m_reserved > 0)
                return m_reserved - m_decoder.buffered();
            return m_decoder.buffered() < wire::HeaderBytes ? wire::FirstReadBytes - m_decoder.buffered() : qint64(0);
        };
        bool waiting = false; // for room in the budget: nothing is read meanwhile
        while (!m_stop && !m_done) {
            // Bytes the socket took into its own buffer (while writing) come first; when none are
            // left, what comes next is read straight from the descriptor below.
            if (const qint64 room = readable(); !waiting && room > 0 && sock.bytesAvailable() > 0) {
                m_decoder.readFrom(sock, room);
                if (frameBegan < 0)
                    frameBegan = m_s.now();
            }
            int handled = 0;
            try {
                handled = handleBuffered();
            } catch (const ERemoteError& e) {
                fatal(e.message());
                break;
            }
            if (m_done)
                break;
            waiting = false;
            if (const qint64 need = m_decoder.headFrameBytes(); need > m_reserved) {
                if (m_budget->total() > 0 && need > m_budget->total()) {
                    fatal(QStringLiteral("Frame of %1 bytes refused: the server receives at most %2 bytes at a time")
                              .arg(need)
                              .arg(m_budget->total()));
                    break;
                }
                if (m_budget->take(need - m_reserved))
                    m_reserved = need;
                else
                    waiting = true;
            }
            const qint64 now = m_s.now();
            if (!m_loggedIn && *m_place.evicted) {
                log(QStringLiteral("not logged in; its place went to a newer connection"));
                send(wire::encodeError(
                    {true, QStringLiteral("Connection closed: not logged in, and the server needed its place")}));
                m_done = true;
                break;
            }
            if (handled > 0) {
                lastCall = now;
                toldQuiet = false;
                // What is left began with the last read.
                frameBegan = m_decoder.buffered() > 0 ? now : -1;
            }
            if (!m_session && now >= helloAt) {
                log(QStringLiteral("no identity presented in time"));
                send(wire::encodeRefuse(QStringLiteral("No identity presented in time")));
                m_done = true;
                break;
            }
            if (m_session && !m_loggedIn && now >= helloAt) {
                log(QStringLiteral("not logged in within %1 s; connection closed").arg(m_s.helloMs / 1000.0));
                send(wire::encodeError(
                    {true, QStringLiteral("Connection closed: not logged in within %1 s").arg(m_s.helloMs / 1000.0)}));
                m_done = true;
                break;
            }
            if (frameBegan >= 0 && m_s.stallMs > 0 && now - frameBegan >= m_s.stallMs) {
                if (waiting)
                    fatal(QStringLiteral("Frame not received within %1 s: no room among the frames other "
                                         "connections are sending")
                              .arg(m_s.stallMs / 1000.0));
                else
                    fatal(QStringLiteral("Truncated frame: %1 bytes in %2 s, and the frame is not whole")
                              .arg(m_decoder.buffered())
                              .arg(m_s.stallMs / 1000.0));
                break;
            }
            if (m_session && m_s.idleMs > 0 && frameBegan < 0 && now - lastCall >= m_s.idleMs) {
                log(QStringLiteral("idle for %1 s; connection closed").arg((now - lastCall) / 1000.0));
                send(wire::encodeError(
                    {true, QStringLiteral("Connection closed after %1 s without a call").arg(m_s.idleMs / 1000.0)}));
                m_done = true;
                break;
            }
            if (m_session && m_loggedIn && !toldQuiet && m_s.quietMs > 0 && frameBegan < 0
                && now - lastCall >= m_s.quietMs) {
                toldQuiet = true;
                m_session->quiet();
            }
            if (waiting) {
                // Not even into the socket's buffer: the peer's bytes wait in the network.
                m_budget->waitForRoom(PollMs);
                continue;
            }
            if (sock.bytesAvailable() > 0)
                continue;
            // Unless the socket saw the close itself while writing and let its descriptor go.
            if (sock.state() == QAbstractSocket::ConnectedState) {
                const int fd = int(sock.socketDescriptor());
                pollfd p{fd, POLLIN, 0};
                if (::poll(&p, 1, PollMs) <= 0)
                    continue;
                const qint64 got = m_decoder.receiveFrom(fd, std::max<qint64>(readable(), 1));
                if (got > 0) {
                    if (frameBegan < 0)
                        frameBegan = m_s.now();
                    continue;
                }
                if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
                    continue;
            }
            // The peer closed. The last frames may come in with the close (a busy thread sees both at
            // once): the peer's report of why it leaves is still read; only a rest that is no frame
            // is truncated.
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
        m_session.reset();
        m_admission.leave(m_place.id);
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
        m_s.write(m_peer.isEmpty() ? text : QStringLiteral("%1: %2").arg(m_peer, text));
    }

    // Writes the whole frame, also when the server is stopping (a running call's answer still goes
    // out); a peer that takes nothing for the stall time is cut off.
    void send(const QByteArray& frame, const QByteArray& more = QByteArray())
    {
        // Straight into the socket when nothing waits in its buffer; what does not fit is buffered.
        const qint64 direct = detail::sendDirect(*m_sock, frame, more);
        if (direct == frame.size() + more.size())
            return;
        if (direct < frame.size()) {
            m_sock->write(direct > 0 ? frame.mid(direct) : frame);
            if (!more.isEmpty())
                m_sock->write(more);
        } else {
            m_sock->write(more.mid(direct - frame.size()));
        }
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

    // From the login on, frames up to the largest call, against the budget of every connection.
    void noteLogin()
    {
        if (m_loggedIn || !m_session->loggedIn())
            return;
        m_loggedIn = true;
        m_admission.leave(m_place.id);
        m_decoder.setMaxFrameBytes(m_s.maxFrame);
        m_budget->give(m_reserved);
        m_reserved = 0;
        m_budget = &m_mainBudget;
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
            noteLogin();
            send(wire::encodeAccept(m_s.info));
            return;
        }
        if (f.kind != wire::FrameKind::Call)
            throw ERemoteError(QStringLiteral("Expected a call frame, got %1").arg(wire::frameKindName(f.kind)));
        const wire::Call c = wire::decodeCall(f.payload);
        std::pair<QByteArray, QByteArray> answer;
        // Parts go out from a thread of their own, started with the first; without one, from here.
        std::optional<detail::PartPipe> pipe;
        bool noPipe = false;
        if (f.version >= wire::PartsVersion)
            m_session->setAnswerPartSender([this, &pipe, &noPipe](const QByteArray& part) {
                if (!pipe && !noPipe) {
                    try {
                        pipe.emplace(int(m_sock->socketDescriptor()), m_s.stallMs);
                    } catch (const std::system_error&) {
                        noPipe = true;
                    }
                }
                if (pipe)
                    return pipe->push(wire::encodeResultPartHead(part.size()), part);
                send(wire::encodeResultPartHead(part.size()), part);
                return !m_done && m_sock->state() == QAbstractSocket::ConnectedState;
            });
        struct PartsEnd {
            RemoteSession& session;
            ~PartsEnd() { session.setAnswerPartSender(nullptr); }
        } partsEnd{*m_session};
        m_session->takeReturnedArgs();
        try {
            RemoteValue value = m_session->call(c.method, c.args);
            if (RemoteRefArgs refs = m_session->takeReturnedArgs(); !refs.empty())
                answer = {wire::encodeResultRefs(value, refs), QByteArray()};
            else
                answer = wire::encodeResultParts(value);
        } catch (const Exception& e) {
            answer = {wire::encodeError({false, e.message()}), QByteArray()};
        } catch (const std::exception& e) {
            answer = {wire::encodeError({false, QStringLiteral("%1: %2").arg(c.method, QString::fromUtf8(e.what()))}),
                      QByteArray()};
        } catch (...) {
            answer = {wire::encodeError({false, QStringLiteral("%1: unknown error").arg(c.method)}), QByteArray()};
        }
        if (pipe) {
            // The answer follows the parts, and the socket is this thread's again.
            switch (pipe->finish()) {
            case detail::PartPipe::Outcome::Sent: break;
            case detail::PartPipe::Outcome::PeerClosed:
                log(QStringLiteral("the peer closed the connection before taking all that was sent"));
                break;
            case detail::PartPipe::Outcome::Stalled:
                log(QStringLiteral("the peer takes no answer; connection dropped"));
                m_sock->abort();
                m_done = true;
                return;
            }
        }
        noteLogin();
        send(answer.first, answer.second);
    }

    qintptr m_handle;
    const Settings& m_s;
    const RemoteSessionFactory& m_factory;
    FrameBudget* m_budget; // the pre-login one until the login
    FrameBudget& m_mainBudget;
    Admission& m_admission;
    Admission::Place m_place; // among the connections not logged in, until the login
    bool m_loggedIn = false;
    std::atomic<bool>& m_stop;
    qint64 m_reserved = 0; // room taken in the budget for the frame at the head
    QTcpSocket* m_sock = nullptr;
    QString m_peer;
    wire::FrameDecoder m_decoder;
    std::unique_ptr<RemoteSession> m_session;
    bool m_done = false;
};

struct Worker {
    std::thread thread;
    std::atomic<bool> finished{false};
};

// A connection refused on the accept thread: its refusal is sent and its sending side shut; it is
// closed when the peer has closed too or after the linger time, so the refusal is not reset away.
struct Lingering {
    int fd;
    qint64 until;
};

QString peerOf(int fd)
{
    sockaddr_storage addr{};
    socklen_t len = sizeof addr;
    if (::getpeername(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
        return QStringLiteral("?");
    const QHostAddress a(reinterpret_cast<const sockaddr*>(&addr));
    const quint16 port = addr.ss_family == AF_INET6 ? ntohs(reinterpret_cast<const sockaddr_in6*>(&addr)->sin6_port)
                                                    : ntohs(reinterpret_cast<const sockaddr_in*>(&addr)->sin_port);
    return a.toString() + QLatin1Char(':') + QString::number(port);
}

QString addressOf(int fd)
{
    sockaddr_storage addr{};
    socklen_t len = sizeof addr;
    if (::getpeername(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
        return QStringLiteral("?");
    return QHostAddress(reinterpret_cast<const sockaddr*>(&addr)).toString();
}

} // namespace

struct RemoteServer::Private {
    RemoteSessionFactory factory;
    Settings settings;
    FrameBudget budget;
    FrameBudget preLoginBudget;
    std::atomic<bool> stop{false};
    std::thread acceptThread;
    quint16 port = 0;
    QString error;
    std::atomic<int> open{0};
    Admission admission; // the open connections that have not logged in

    std::mutex mutex;
    std::list<Worker> workers;
    std::list<Lingering> lingering; // the accept thread's alone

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

    // Refuses a connection without a thread of its own: one error frame, sent if the socket takes it
    // at once (it is a few dozen bytes into an empty send buffer).
    void refuse(int fd, const QString& why)
    {
        settings.write(QStringLiteral("%1: connection refused: %2").arg(peerOf(fd), why));
        const QByteArray frame = wire::encodeError({true, why});
        (void)::send(fd, frame.constData(), size_t(frame.size()), MSG_DONTWAIT | MSG_NOSIGNAL);
        ::shutdown(fd, SHUT_WR);
        if (lingering.size() >= MaxLingering) {
            ::close(lingering.front().fd);
            lingering.pop_front();
        }
        lingering.push_back({fd, settings.now() + LingerMs});
    }

    // Reads away what refused peers still send and closes those that are done.
    void drainRefused(bool all)
    {
        if (lingering.empty())
            return;
        const qint64 now = settings.now();
        for (auto it = lingering.begin(); it != lingering.end();) {
            char buf[4096];
            ssize_t got = 0;
            do
                got = ::recv(it->fd, buf, sizeof buf, MSG_DONTWAIT);
            while (got > 0);
            const bool gone = got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
            if (all || gone || now >= it->until) {
                ::close(it->fd);
                it = lingering.erase(it);
            } else {
                ++it;
            }
        }
    }

    // A connection waiting for a place among those not logged in, without a thread yet.
    struct Waiting {
        int fd;
        QString address;
        qint64 since;
    };
    std::list<Waiting> waitingForPlace; // the accept thread's alone
    std::atomic<int> waitingCount{0};

    void spawn(int fd)
    {
        const int waiting = int(waitingForPlace.size());
        if (settings.maxConnections > 0 && open + waiting >= settings.maxConnections) {
            refuse(fd, QStringLiteral("Too many connections: the server serves at most %1 at a time; try again later")
                           .arg(settings.maxConnections));
            return;
        }
        waitingForPlace.push_back({fd, addressOf(fd), settings.now()});
        admitWaiting();
    }

    // Starts the waiting connections that have a place now, first come first served; refuses those
    // that waited longer than a client waits to connect.
    void admitWaiting()
    {
        const qint64 now = settings.now();
        for (auto it = waitingForPlace.begin(); it != waitingForPlace.end();) {
            if (admission.admit(it->address, settings.preLoginLimit(), now) == Admission::Outcome::Admit) {
                start(it->fd, admission.take(it->address, now));
            } else if (now - it->since >= settings.admissionWaitMs) {
                refuse(it->fd, QStringLiteral("Too many connections that have not logged in (at most %1, %2 from one "
                                              "address); try again later")
                                   .arg(settings.preLoginLimit())
                                   .arg(PreLoginPerAddress));
            } else {
                ++it;
                continue;
            }
            it = waitingForPlace.erase(it);
        }
        waitingCount = int(waitingForPlace.size());
    }

    void start(int fd, const Admission::Place& place)
    {
        std::unique_lock lock(mutex);
        Worker* w = nullptr;
        try {
            w = &workers.emplace_back();
            ++open;
            auto body = [this, fd, w, place] {
                {
                    Connection c(fd, settings, factory, budget, preLoginBudget, admission, place, stop);
                    c.run();
                }
                --open;
                w->finished = true;
            };
            w->thread = settings.startThread ? settings.startThread(body) : std::thread(body);
        } catch (const std::exception& e) {
            // Out of threads or memory: this connection is refused, the others go on.
            if (w) {
                workers.pop_back();
                --open;
            }
            lock.unlock();
            admission.leave(place.id);
            refuse(fd, QStringLiteral("The server cannot take the connection now (%1); try again later")
                           .arg(QString::fromLocal8Bit(e.what())));
        }
    }

    // Accepts on the listening socket until stopped. Running out of descriptors or memory leaves the
    // connection waiting in the backlog: the loop backs off instead of retrying at once.
    void acceptLoop(int listenFd)
    {
        int backoffMs = 0;
        while (!stop) {
            pollfd p[2] = {{listenFd, POLLIN, 0}, {admission.wakeFd(), POLLIN, 0}};
            ::poll(p, admission.wakeFd() >= 0 ? 2 : 1, PollMs);
            if (p[1].revents & POLLIN)
                admission.clearWake();
            drainRefused(false);
            reap(false);
            admitWaiting();
            if (stop)
                break;
            if (!(p[0].revents & POLLIN))
                continue;
            const int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd >= 0) {
                backoffMs = 0;
                spawn(fd);
                continue;
            }
            const int e = errno;
            if (e == EAGAIN || e == EWOULDBLOCK || e == EINTR || e == ECONNABORTED)
                continue;
            if (backoffMs == 0)
                settings.write(QStringLiteral("cannot accept connections: %1; retrying")
                                   .arg(QString::fromLocal8Bit(std::strerror(e))));
            backoffMs = backoffMs == 0 ? AcceptBackoffFirstMs : std::min(backoffMs * 2, AcceptBackoffLastMs);
            for (int slept = 0; slept < backoffMs && !stop; slept += PollMs) {
                std::this_thread::sleep_for(std::chrono::milliseconds(std::min(PollMs, backoffMs - slept)));
                drainRefused(false);
                reap(false);
                admitWaiting();
            }
        }
        for (const Waiting& w : waitingForPlace)
            ::close(w.fd);
        waitingForPlace.clear();
        waitingCount = 0;
        drainRefused(true);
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
void RemoteServer::setIdleTimeoutMs(qint64 ms) { d->settings.idleMs = ms; }
void RemoteServer::setQuietTimeoutMs(qint64 ms) { d->settings.quietMs = ms; }
void RemoteServer::setMaxConnections(int count) { d->settings.maxConnections = count; }
void RemoteServer::setMaxPreLoginConnections(int count) { d->settings.maxPreLogin = count; }
void RemoteServer::setAdmissionWaitMs(int ms) { d->settings.admissionWaitMs = ms; }
int RemoteServer::maxPreLoginConnections() const { return d->settings.preLoginLimit(); }
void RemoteServer::setReceiveBudgetBytes(qint64 bytes) { d->settings.budget = bytes; }
void RemoteServer::setClock(std::function<qint64()> msNow) { d->settings.clock = std::move(msNow); }
void RemoteServer::setThreadStarter(std::function<std::thread(std::function<void()>)> start)
{
    d->settings.startThread = std::move(start);
}
void RemoteServer::setServerInfo(const QString& info) { d->settings.info = info; }
void RemoteServer::setLogger(std::function<void(const QString&)> log) { d->settings.log = std::move(log); }

bool RemoteServer::listen(const QHostAddress& address, quint16 port)
{
    close();
    d->stop = false;
    d->error.clear();
    d->budget.setTotal(d->settings.budget);
    d->preLoginBudget.setTotal(d->settings.budget > 0 ? std::min(d->settings.budget, PreLoginBudgetBytes)
                                                      : PreLoginBudgetBytes);
    std::promise<QString> started;
    auto result = started.get_future();
    // The accept loop waits on its own thread, so the server needs no event loop from its owner.
    d->acceptThread = std::thread([this, address, port, &started] {
        QTcpServer listener;
        listener.setProxy(QNetworkProxy::NoProxy);
        if (!listener.listen(address, port)) {
            started.set_value(listener.errorString().isEmpty() ? QStringLiteral("cannot listen")
                                                               : listener.errorString());
            return;
        }
        d->port = listener.serverPort();
        started.set_value(QString());
        d->acceptLoop(int(listener.socketDescriptor()));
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

int RemoteServer::waitingCount() const { return d->waitingCount; }

} // namespace kv
