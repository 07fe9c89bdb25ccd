#pragma once

#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QString>

#include "kv/server/ServerLimits.h"

class QSocketNotifier;
class QTcpServer;
class QTcpSocket;

namespace updsrv {

// Whether a path names a file under a folder: relative, "/" separated, no empty, "." or ".." part.
bool isServablePath(const QString& path);

// The file a request path names in folder: a regular file whose resolved path (symbolic links
// followed) lies inside the folder's resolved path; empty for any other.
QString servedFile(const QString& folder, const QString& path);

// A loopback HTTP host (HEAD and GET, one request a connection) serving the files of a folder. A
// switches file, read on each request, misbehaves for named files, one "<path> <switch>[,<switch>]" a
// line: head404 (HEAD answers 404), nolength (no Content-Length), get404 (GET answers 404), short (GET
// ends half way), slow (GET sends 4 KiB each 20 ms), changed (the body served differs from the file),
// long (GET tells no length and sends 16 MiB more than the file).
// Its limits are the server's: the request head must be whole within the frame time, a connection
// that moves no byte for the frame time while it is answered or for the idle time is closed, and
// connections past the count are answered 503 with the reason. Running out of descriptors leaves
// newcomers waiting in the backlog while it backs off, without spinning.
class FileHost : public QObject {
    Q_OBJECT
public:
    FileHost(QString folder, QString switchesFile, const kvserver::Limits& limits = {}, QObject* parent = nullptr);
    ~FileHost() override;

    bool listen(const QHostAddress& address, quint16 port);
    quint16 serverPort() const;
    QString errorString() const;

private:
    void acceptWaiting();
    void take(QTcpSocket* socket);
    void serve(QTcpSocket* socket);
    QStringList switchesOf(const QString& path) const;

    QString m_folder;
    QString m_switchesFile;
    kvserver::Limits m_limits;
    QTcpServer* m_server;
    QSocketNotifier* m_accept = nullptr;
    int m_open = 0;
    int m_backoffMs = 0;
};

} // namespace updsrv
