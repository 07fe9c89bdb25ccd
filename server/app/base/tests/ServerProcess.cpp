/*
 * Runs the application server as a child process and opens connections to it. The constructor
 * returns only after it has read the listening port from the server's output, and it throws if the
 * server does not start or names no port in time. Connections use that port on the loopback
 * address, and the destructor ends the process.
 */
#include "ServerProcess.h"

#include <stdexcept>

#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "RemoteConnection.h"
#include "TestDatabase.h"

namespace appbase::test {

ServerProcess::ServerProcess(const QString& existingDb)
    : m_dir(std::make_unique<QTemporaryDir>())
    , m_process(std::make_unique<QProcess>())
{
    QStringList args;
    if (existingDb.isEmpty()) {
        args << QStringLiteral("--db") << m_dir->filePath(QStringLiteral("kv.db")) << QStringLiteral("--schema")
             << sourceDir() + QStringLiteral("/server/schema") << QStringLiteral("--demo");
    } else {
        args << QStringLiteral("--db") << existingDb;
    }
    // With port 0 the system picks a free port, so the number is known only from what the server
    // prints.
    args << QStringLiteral("--port") << QStringLiteral("0");
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    m_process->start(QStringLiteral(KV_APPSERVER), args);
    if (!m_process->waitForStarted(10000))
        throw std::runtime_error("appserver did not start");
    // The server prints the port it listens on.
    static const QRegularExpression portLine(QStringLiteral("port\\D*(\\d+)"), QRegularExpression::CaseInsensitiveOption);
    QByteArray seen;
    const QDeadlineTimer deadline(30000);
    while (!m_port && !deadline.hasExpired() && m_process->state() == QProcess::Running) {
        m_process->waitForReadyRead(200);
        // Output is collected over all reads, because a line may arrive in pieces.
        seen += m_process->readAll();
        const auto m = portLine.match(QString::fromUtf8(seen));
        if (m.hasMatch() && seen.contains('\n'))
            m_port = m.captured(1).toInt();
    }
    // The destructor does not run when the constructor throws; the QProcess member then kills the
    // server.
    if (!m_port)
        throw std::runtime_error("appserver gave no port: " + seen.toStdString());
}

ServerProcess::~ServerProcess()
{
    // The process must end before the members go, as m_dir removes the database directory.
    m_process->terminate();
    if (!m_process->waitForFinished(5000)) {
        m_process->kill();
        m_process->waitForFinished(5000);
    }
}

std::unique_ptr<kv::RemoteConnection> ServerProcess::connect() const
{
    auto c = std::make_unique<kv::RemoteConnection>();
    c->setAddress(QStringLiteral("127.0.0.1"));
    c->setPort(m_port);
    c->setServerGuid(QStringLiteral("{35DB2016-7704-470E-825A-A8AEA3CD759F}"));
    c->setServerName(QStringLiteral("KVService.uAppCenter"));
    c->open();
    return c;
}

} // namespace appbase::test
