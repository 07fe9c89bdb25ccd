#include <functional>
#include <memory>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include "FileHost_p.h"

namespace updsrv {

namespace {

constexpr qint64 ChunkBytes = 256 * 1024;
constexpr qint64 SlowChunkBytes = 4096;
constexpr int SlowDelayMs = 20;
constexpr qint64 MaxHeadBytes = 16 * 1024;

// What a "changed" file is served with behind its own bytes.
const QByteArray ChangedTail = QByteArrayLiteral("\r\n; changed on the host\r\n");

// One response being sent: the file's bytes read as the socket takes them.
struct Sending {
    QFile file;
    qint64 left = 0; // bytes of the body still to send
    QByteArray tail;
    qsizetype tailPos = 0;
    bool slow = false;
};

void sendStatus(QTcpSocket* socket, const char* status)
{
    socket->write(QByteArray("HTTP/1.1 ") + status + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    socket->disconnectFromHost();
}

} // namespace

bool isServablePath(const QString& path)
{
    if (path.isEmpty() || path.startsWith(u'/') || path.contains(u'\\') || path.contains(QChar(0)))
        return false;
    for (const QString& part : path.split(u'/'))
        if (part.isEmpty() || part == u"." || part == u"..")
            return false;
    return true;
}

FileHost::FileHost(QString folder, QString switchesFile, QObject* parent)
    : QObject(parent), m_folder(std::move(folder)), m_switchesFile(std::move(switchesFile)),
      m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = m_server->nextPendingConnection()) {
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
        }
    });
}

FileHost::~FileHost() = default;

bool FileHost::listen(const QHostAddress& address, quint16 port) { return m_server->listen(address, port); }

quint16 FileHost::serverPort() const { return m_server->serverPort(); }

QString FileHost::errorString() const { return m_server->errorString(); }

QStringList FileHost::switchesOf(const QString& path) const
{
    if (m_switchesFile.isEmpty())
        return {};
    QFile f(m_switchesFile);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray& raw : f.readAll().split('\n')) {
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
    socket->setProperty("kvServing", true);
    const QList<QByteArray> request = head.left(head.indexOf("\r\n")).split(' ');
    if (request.size() != 3 || (request[0] != "GET" && request[0] != "HEAD")) {
        sendStatus(socket, "405 Method Not Allowed");
        return;
    }
    const bool get = request[0] == "GET";
    const QString path = QUrl::fromPercentEncoding(request[1].mid(request[1].startsWith('/') ? 1 : 0));
    QFileInfo info(QDir(m_folder).filePath(path));
    if (!isServablePath(path) || !info.isFile()) {
        sendStatus(socket, "404 Not Found");
        return;
    }
    const QStringList switches = switchesOf(path);
    if (switches.contains(get ? u"get404" : u"head404")) {
        sendStatus(socket, "404 Not Found");
        return;
    }
    auto sending = std::make_shared<Sending>();
    sending->file.setFileName(info.filePath());
    if (!sending->file.open(QIODevice::ReadOnly)) {
        sendStatus(socket, "403 Forbidden");
        return;
    }
    if (switches.contains(u"changed"))
        sending->tail = ChangedTail;
    const qint64 size = sending->file.size() + sending->tail.size();
    QByteArray response = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n";
    if (!switches.contains(u"nolength"))
        response += "Content-Length: " + QByteArray::number(size) + "\r\n";
    socket->write(response + "\r\n");
    if (!get) {
        socket->disconnectFromHost();
        return;
    }
    sending->left = switches.contains(u"short") ? size / 2 : size;
    sending->slow = switches.contains(u"slow");
    // Sends the next chunk once the socket has taken most of the last; ends the connection after the body
    // (the bytes still buffered go out first).
    auto pump = std::make_shared<std::function<void()>>();
    *pump = [socket, sending, weakPump = std::weak_ptr<std::function<void()>>(pump)] {
        if (socket->state() != QAbstractSocket::ConnectedState || socket->bytesToWrite() > ChunkBytes)
            return;
        const qint64 want = std::min(sending->left, sending->slow ? SlowChunkBytes : ChunkBytes);
        QByteArray chunk = sending->file.read(want);
        if (chunk.size() < want) {
            const QByteArray more = sending->tail.mid(sending->tailPos, want - chunk.size());
            sending->tailPos += more.size();
            chunk += more;
        }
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
        if (!sending->slow)
            (*pump)();
    });
    (*pump)();
}

} // namespace updsrv
