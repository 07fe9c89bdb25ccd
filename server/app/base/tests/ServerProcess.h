#pragma once

#include <memory>

#include <QString>

class QProcess;
class QTemporaryDir;

namespace kv {
class RemoteConnection;
}

namespace appbase::test {

// The application server started on a free loopback port with a fresh database of the schema and the
// demo company (or an existing database file); stopped when destroyed.
class ServerProcess {
public:
    explicit ServerProcess(const QString& existingDb = QString());
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    int port() const { return m_port; }
    // A connection opened with the application server's identity, owned by the calling thread.
    std::unique_ptr<kv::RemoteConnection> connect() const;

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QProcess> m_process;
    int m_port = 0;
};

} // namespace appbase::test
