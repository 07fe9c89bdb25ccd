/*
 * Answers one HTTP request per connection from a folder, then closes. acceptWaiting takes
 * descriptors off the listening socket and hands each socket to take, which counts it, arms its
 * timers and connects it to serve. serve gathers the request head, resolves the path through
 * servedFile, applies the switches and starts a pump that feeds the body to the socket. State of
 * one connection lives on its socket, as the properties kvHead and kvServing and as child timers,
 * so it goes when the socket is destroyed.
 */
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include "FileHost_p.h"

namespace updsrv {

namespace {

constexpr qint64 ChunkBytes = 256 * 1024;
// With these two values a file of 100000 bytes goes out as 24 chunks of 4096 bytes and one of
// 1696, with 24 waits between them, about 480 ms or more.
constexpr qint64 SlowChunkBytes = 4096;
constexpr int SlowDelayMs = 20;
constexpr qint64 MaxHeadBytes = 16 * 1024;
constexpr qint64 LongExtraBytes = qint64(16) * 1024 * 1024; // what "long" sends past the file
constexpr int AcceptBackoffFirstMs = 50;                    // after an accept failed for want of descriptors
constexpr int AcceptBackoffLastMs = 1000;

// What a "changed" file is served with behind its own bytes.
const QByteArray ChangedTail = QByteArrayLiteral("\r\n; changed on the host\r\n");

// One response being sent: the file's bytes read as the socket takes them.
struct Sending {
    QFile file;
    qint64 left = 0; // bytes of the body still to send
    QByteArray tail;
    qsizetype tailPos = 0;
    qint64 junk = 0; // bytes sent past the file and its tail
    bool slow = false;
};

// Queues the whole response and then closes: disconnectFromHost lets queued bytes go out first, so
// a caller can return at once.
void sendStatus(QTcpSocket* socket, const char* status, const QByteArray& why = QByteArray())
{
    socket->write(QByteArray("HTTP/1.1 ") + status + "\r\nContent-Length: " + QByteArray::number(why.size())
                  + "\r\nConnection: close\r\n\r\n" + why);
    socket->disconnectFromHost();
}

// abort throws away whatever is unsent. deleteLater keeps the object alive until the timer or slot
// that called this has returned.
void drop(QTcpSocket* socket)
{
    socket->abort();
    socket->deleteLater();
}

} // namespace

// Judges the text alone, without a look at the disk: "r2/list.inf" passes, while "/a", "a//b",
// "a/" and "../a" fail.
bool isServablePath(const QString& path)
{
    if (path.isEmpty() || path.startsWith(u'/') || path.contains(u'\\') || path.contains(QChar(0)))
        return false;
    for (const QString& part : path.split(u'/'))
        if (part.isEmpty() || part == u"." || part == u"..")
            return false;
    return true;
}

QString servedFile(const QString& folder, const QString& path)
{
    if (!isServablePath(path))
        return {};
    const QString root = QFileInfo(folder).canonicalFilePath();
    const QString real = QFileInfo(QDir(folder).filePath(path)).canonicalFilePath();
    // canonicalFilePath is empty for what does not exist, so a missing file ends here too. The
    // added slash makes the prefix a whole folder name: with the root /srv/files, /srv/files2/a
    // does not match.
    if (root.isEmpty() || real.isEmpty() || !real.startsWith(root + u'/'))
        return {};
    struct stat st {};
    // A FIFO inside the folder passes the prefix test, but opening it for reading would block
    // until a writer comes and so stall the event loop.
    if (::stat(QFile::encodeName(real).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return {};
    return real;
}

FileHost::FileHost(QString folder, QString switchesFile, const kvserver::Limits& limits, QObject* parent)
    : QObject(parent), m_folder(std::move(folder)), m_switchesFile(std::move(switchesFile)), m_limits(limits),
      m_server(new QTcpServer(this))
{
}

FileHost::~FileHost() = default;

bool FileHost::listen(const QHostAddress& address, quint16 port)
{
    if (!m_server->listen(address, port))
        return false;
    // The host accepts itself, so that a failed accept backs off instead of being retried at once.
    m_server->pauseAccepting();
    m_accept = new QSocketNotifier(m_server->socketDescriptor(), QSocketNotifier::Read, this);
    connect(m_accept, &QSocketNotifier::activated, this, [this] { acceptWaiting(); });
    // The notifier's first call here, not when the descriptors have run out: the undefined-behaviour
    // sanitizer checks the type of a call's object once, and that check needs two descriptors.
    m_accept->setEnabled(true);
    return true;
}

quint16 FileHost::serverPort() const { return m_server->serverPort(); }

QString FileHost::errorString() const { return m_server->errorString(); }

void FileHost::acceptWaiting()
{
    // Takes every waiting connection in one go; EAGAIN tells that the queue is empty. errno is
    // copied at once because later calls may change it.
    for (;;) {
        const int fd = ::accept4(int(m_server->socketDescriptor()), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            const int e = errno;
            if (e == EINTR || e == ECONNABORTED)
                continue;
            if (e == EAGAIN || e == EWOULDBLOCK)
                return;
            // Out of descriptors or memory: the newcomers wait in the backlog meanwhile.
            if (m_backoffMs == 0)
                std::fprintf(stderr, "updateserver: http: cannot accept connections: %s; retrying\n", std::strerror(e));
            // The waits run 50, 100, 200, 400, 800 and then 1000 ms. A successful accept sets the
            // value back to 0, which also lets the next series of failures print its message once.
            m_backoffMs = m_backoffMs == 0 ? AcceptBackoffFirstMs : std::min(m_backoffMs * 2, AcceptBackoffLastMs);
            // A waiting connection keeps the listening socket readable, so an enabled notifier
            // would fire again and again during the wait.
            m_accept->setEnabled(false);
            QTimer::singleShot(m_backoffMs, this, [this] {
                m_accept->setEnabled(true);
                acceptWaiting();
            });
            return;
        }
        m_backoffMs = 0;
        auto* socket = new QTcpSocket(this);
        // On failure the socket has not taken over the descriptor, so it is closed here. take has
        // not run yet, so m_open needs no correction.
        if (!socket->setSocketDescriptor(fd)) {
            ::close(fd);
            delete socket;
            continue;
        }
        take(socket);
    }
}

void FileHost::take(QTcpSocket* socket)
{
    // Counted until the object is destroyed, refused sockets included. With a limit of 4, the
    // fifth makes the count 5 and is turned away.
    ++m_open;
    connect(socket, &QObject::destroyed, this, [this] { --m_open; });
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    if (m_limits.maxConnections > 0 && m_open > m_limits.maxConnections) {
        std::fprintf(stderr, "updateserver: http: connection refused: more than %d connections\n",
                     m_limits.maxConnections);
        sendStatus(socket, "503 Service Unavailable",
                   QStringLiteral("Too many connections: the host serves at most %1 at a time; try again later\r\n")
                       .arg(m_limits.maxConnections)
                       .toUtf8());
        // Leaves the peer a second to read the reason and close. The socket is the timer's
        // context, so nothing runs if it is already gone.
        QTimer::singleShot(1000, socket, [socket] { drop(socket); });
        return;
    }
    // The head must be whole within the frame time; a connection that moves nothing for the frame time
    // while it is answered, or for the idle time before, is closed.
    if (m_limits.frameMs > 0)
        QTimer::singleShot(m_limits.frameMs, socket, [socket] {
            if (socket->property("kvServing").toBool())
                return;
            std::fprintf(stderr, "updateserver: http: request head not received in time; connection closed\n");
            // Makes serve discard a head that is completed after this, instead of sending a second
            // response.
            socket->setProperty("kvServing", true);
            sendStatus(socket, "408 Request Timeout");
            QTimer::singleShot(1000, socket, [socket] { drop(socket); });
        });
    auto* quiet = new QTimer(socket);
    quiet->setSingleShot(true);
    const auto restart = [this, socket, quiet] {
        const qint64 ms = socket->property("kvServing").toBool() ? m_limits.frameMs : m_limits.idleMs;
        if (ms > 0)
            quiet->start(int(std::min<qint64>(ms, std::numeric_limits<int>::max())));
    };
    connect(quiet, &QTimer::timeout, socket, [socket] {
        std::fprintf(stderr, "updateserver: http: connection without traffic; closed\n");
        drop(socket);
    });
    connect(socket, &QTcpSocket::readyRead, this, [this, socket, restart] {
        restart();
        serve(socket);
    });
    connect(socket, &QTcpSocket::bytesWritten, socket, restart);
    restart();
}

QStringList FileHost::switchesOf(const QString& path) const
{
    if (m_switchesFile.isEmpty())
        return {};
    QFile f(m_switchesFile);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray& raw : f.readAll().split('\n')) {
        // Only a line of exactly two fields counts, so "a.bin" alone switches nothing and a path
        // with a space cannot be named. The first matching line decides.
        const QStringList fields = QString::fromUtf8(raw).trimmed().split(u' ', Qt::SkipEmptyParts);
        if (fields.size() == 2 && fields[0] == path)
            return fields[1].split(u',');
    }
    return {};
}

void FileHost::serve(QTcpSocket* socket)
{
    if (socket->property("kvServing").toBool()) {
        socket->readAll();
        return;
    }
    QByteArray head = socket->property("kvHead").toByteArray() + socket->readAll();
    const qsizetype end = head.indexOf("\r\n\r\n");
    if (end < 0) {
        if (head.size() > MaxHeadBytes)
            sendStatus(socket, "431 Request Header Fields Too Large");
        else
            socket->setProperty("kvHead", head);
        return;
    }
    // From here on further input is thrown away, the head timer leaves the connection alone and
    // the quiet timer uses the frame time.
    socket->setProperty("kvServing", true);
    const QList<QByteArray> request = head.left(head.indexOf("\r\n")).split(' ');
    if (request.size() != 3 || (request[0] != "GET" && request[0] != "HEAD")) {
        sendStatus(socket, "405 Method Not Allowed");
        return;
    }
    const bool get = request[0] == "GET";
    // Decoding comes before the check in servedFile, so "%2e%2e" is judged as "..". Only one
    // leading slash is removed; a second one stays and gets the path refused.
    const QString path = QUrl::fromPercentEncoding(request[1].mid(request[1].startsWith('/') ? 1 : 0));
    const QString file = servedFile(m_folder, path);
    if (file.isEmpty()) {
        sendStatus(socket, "404 Not Found");
        return;
    }
    const QStringList switches = switchesOf(path);
    if (switches.contains(get ? u"get404" : u"head404")) {
        sendStatus(socket, "404 Not Found");
        return;
    }
    auto sending = std::make_shared<Sending>();
    sending->file.setFileName(file);
    if (!sending->file.open(QIODevice::ReadOnly)) {
        sendStatus(socket, "403 Forbidden");
        return;
    }
    if (switches.contains(u"changed"))
        sending->tail = ChangedTail;
    const qint64 size = sending->file.size() + sending->tail.size();
    QByteArray response = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n";
    if (switches.contains(u"long"))
        sending->junk = LongExtraBytes;
    // A client would stop reading at a stated length and never see the extra bytes, so a long GET
    // omits it. HEAD still states the size.
    if (!switches.contains(u"nolength") && !(get && switches.contains(u"long")))
        response += "Content-Length: " + QByteArray::number(size) + "\r\n";
    socket->write(response + "\r\n");
    if (!get) {
        socket->disconnectFromHost();
        return;
    }
    sending->left = switches.contains(u"short") ? size / 2 : size + sending->junk;
    sending->slow = switches.contains(u"slow");
    // Sends the next chunk once the socket has taken most of the last; ends the connection after the body
    // (the bytes still buffered go out first).
    auto pump = std::make_shared<std::function<void()>>();
    *pump = [socket, sending, weakPump = std::weak_ptr<std::function<void()>>(pump)] {
        if (socket->state() != QAbstractSocket::ConnectedState || socket->bytesToWrite() > ChunkBytes)
            return;
        const qint64 want = std::min(sending->left, sending->slow ? SlowChunkBytes : ChunkBytes);
        QByteArray chunk = sending->file.read(want);
        // The file ran out inside this chunk, so tail and then junk fill it. For a file of 100000
        // bytes, "changed" wants 100025 and adds 25 bytes of tail; the first "long" chunk adds
        // 162144 filler bytes.
        if (chunk.size() < want) {
            const QByteArray more = sending->tail.mid(sending->tailPos, want - chunk.size());
            sending->tailPos += more.size();
            chunk += more;
        }
        if (chunk.size() < want && sending->junk > 0) {
            const qint64 more = std::min(sending->junk, want - chunk.size());
            sending->junk -= more;
            chunk += QByteArray(qsizetype(more), 'x');
        }
        // An empty chunk means the file became shorter after its size was taken; counting nothing
        // as left ends the response.
        sending->left = chunk.isEmpty() ? 0 : sending->left - chunk.size();
        if (!chunk.isEmpty())
            socket->write(chunk);
        if (sending->left <= 0) {
            socket->disconnectFromHost();
            return;
        }
        if (sending->slow)
            QTimer::singleShot(SlowDelayMs, socket, [weakPump] {
                if (auto p = weakPump.lock())
                    (*p)();
            });
    };
    connect(socket, &QTcpSocket::bytesWritten, socket, [pump, sending] {
        // A slow response is paced by its timer alone; pumping here as well would send the next
        // chunk as soon as the last was taken.
        if (!sending->slow)
            (*pump)();
    });
    (*pump)();
}

} // namespace updsrv
