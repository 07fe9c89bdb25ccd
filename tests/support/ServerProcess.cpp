/*
 * Runs a server program as a child process and learns its port from the line it prints once it
 * listens. start() ends any earlier process first, and stop(), which the destructor also calls,
 * ends the current one. A start that fails throws and leaves no process behind.
 */
#include <stdexcept>

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include "ServerProcess_p.h"

namespace kvtest {

namespace {

constexpr int StartTimeoutMs = 30'000;
constexpr int StopTimeoutMs = 10'000;

} // namespace

ServerProcess::ServerProcess() = default;

ServerProcess::~ServerProcess() { stop(); }

QString ServerProcess::readText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

int ServerProcess::start(const QString& program, const QStringList& args, const QString& errorPath)
{
    stop();
    m_process = std::make_unique<QProcess>();
    m_process->setProgram(program);
    m_process->setArguments(args);
    m_process->setStandardErrorFile(errorPath, QIODevice::Append);
    m_process->start();
    if (!m_process->waitForStarted(StartTimeoutMs)) {
        const QString why = m_process->errorString();
        m_process.reset();
        throw std::runtime_error(QStringLiteral("cannot start %1: %2").arg(program, why).toStdString());
    }

    static const QRegularExpression listening(QStringLiteral(R"(listening on \S+:(\d+))"));
    QByteArray out;
    const QDeadlineTimer deadline(StartTimeoutMs);
    while (!deadline.hasExpired()) {
        // Waits in slices of at most 200 ms, so that an exited process and the deadline are
        // noticed soon. The output is collected in out because the line may arrive in pieces.
        if (m_process->canReadLine()
            || m_process->waitForReadyRead(int(std::min<qint64>(deadline.remainingTime(), 200)))) {
            out += m_process->readAllStandardOutput();
            const auto m = listening.match(QString::fromUtf8(out));
            if (m.hasMatch()) {
                m_startOutput = QString::fromUtf8(out);
                return m.captured(1).toInt();
            }
        }
        // A server that has exited will print no more, so the rest of the deadline is not waited
        // out.
        if (m_process->state() == QProcess::NotRunning)
            break;
    }
    m_process->kill();
    m_process->waitForFinished(StopTimeoutMs);
    m_process.reset();
    // Read only after the process has ended, when its error output is complete. The file is
    // appended to, so it may also hold text from earlier runs; if it is empty, the standard output
    // is reported instead.
    const QString err = readText(errorPath);
    throw std::runtime_error(
        QStringLiteral("the server did not start: %1").arg(err.isEmpty() ? QString::fromUtf8(out) : err).toStdString());
}

QString ServerProcess::startOutput() const { return m_startOutput; }

void ServerProcess::stop()
{
    if (!m_process)
        return;
    if (m_process->state() != QProcess::NotRunning) {
        m_process->terminate();
        // SIGTERM gives the server time for an orderly end; SIGKILL follows only after 10 seconds
        // without one.
        if (!m_process->waitForFinished(StopTimeoutMs)) {
            m_process->kill();
            m_process->waitForFinished(StopTimeoutMs);
        }
    }
    m_process.reset();
}

QProcess* ServerProcess::process() const { return m_process.get(); }

} // namespace kvtest
