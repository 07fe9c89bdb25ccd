#include "kv/os/WindowTitle.h"

#include <unistd.h>

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>

namespace kv {

namespace {

constexpr int ProbeTimeoutMs = 500;

} // namespace

QString windowTitleSocketName(const QString& title)
{
    const QByteArray hash = QCryptographicHash::hash(title.toUtf8(), QCryptographicHash::Sha1).toHex().left(24);
    return QStringLiteral("kv-window-%1-%2").arg(::getuid()).arg(QString::fromLatin1(hash));
}

bool isWindowTitleOpen(const QString& title)
{
    QLocalSocket socket;
    socket.connectToServer(windowTitleSocketName(title));
    const bool open = socket.waitForConnected(ProbeTimeoutMs);
    socket.abort();
    return open;
}

struct WindowTitleAnnouncement::Private {
    QString title;
    std::unique_ptr<QLocalServer> server;
};

WindowTitleAnnouncement::WindowTitleAnnouncement(const QString& title) : d(std::make_unique<Private>())
{
    d->title = title;
    if (isWindowTitleOpen(title))
        return;
    const QString name = windowTitleSocketName(title);
    // A socket file left by a program that died answers nobody: take its place.
    QLocalServer::removeServer(name);
    auto server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(name))
        return;
    // Whoever asks only needs to reach the socket; close each connection at once.
    QObject::connect(server.get(), &QLocalServer::newConnection, server.get(), [s = server.get()] {
        while (QLocalSocket* peer = s->nextPendingConnection()) {
            peer->disconnectFromServer();
            peer->deleteLater();
        }
    });
    d->server = std::move(server);
}

WindowTitleAnnouncement::~WindowTitleAnnouncement()
{
    if (d->server)
        d->server->close();
}

QString WindowTitleAnnouncement::title() const { return d->title; }

bool WindowTitleAnnouncement::isAnnounced() const { return d->server && d->server->isListening(); }

} // namespace kv
