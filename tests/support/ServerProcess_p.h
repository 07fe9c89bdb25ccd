#pragma once

#include <memory>

#include <QString>
#include <QStringList>

class QProcess;

namespace kvtest {

// A reference server's process for a test: started, watched until it prints "listening on
// ADDR:PORT", and stopped with SIGTERM (then SIGKILL).
class ServerProcess {
public:
    ServerProcess();
    ~ServerProcess(); // stops
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    // Starts program with args, its error output appended to errorPath (so a chatty server never
    // blocks on a full pipe), and waits until it listens; answers its port. Raises
    // std::runtime_error with the server's error output when it does not start.
    int start(const QString& program, const QStringList& args, const QString& errorPath);
    void stop();                 // waits for the process to end; does nothing when it is not running
    QProcess* process() const;   // null when none was started or after stop()
    QString startOutput() const; // what the server printed up to its "listening" line

    static QString readText(const QString& path); // empty when the file cannot be read

private:
    std::unique_ptr<QProcess> m_process;
    QString m_startOutput;
};

} // namespace kvtest
