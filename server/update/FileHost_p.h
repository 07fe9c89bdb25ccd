#pragma once

#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QString>

class QTcpServer;
class QTcpSocket;

namespace updsrv {

// Whether a path names a file under a folder: relative, "/" separated, no empty, "." or ".." part.
bool isServablePath(const QString& path);

// A loopback HTTP host (HEAD and GET, one request a connection) serving the files of a folder. A
// switches file, read on each request, misbehaves for named files, one "<path> <switch>[,<switch>]" a
// line: head404 (HEAD answers 404), nolength (no Content-Length), get404 (GET answers 404), short (GET
// ends half way), slow (GET sends 4 KiB each 20 ms), changed (the body served differs from the file).
class FileHost : public QObject {
    Q_OBJECT
public:
    FileHost(QString folder, QString switchesFile, QObject* parent = nullptr);
    ~FileHost() override;

    bool listen(const QHostAddress& address, quint16 port);
    quint16 serverPort() const;
    QString errorString() const;

private:
    void serve(QTcpSocket* socket);
    QStringList switchesOf(const QString& path) const;

    QString m_folder;
    QString m_switchesFile;
    QTcpServer* m_server;
};

} // namespace updsrv
