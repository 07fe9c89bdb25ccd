#include "kv/os/Process.h"

#include <csignal>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

namespace kv {

namespace {

QString runtimeFolder()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

// The program file a live process runs, empty when it runs no longer or cannot be read.
QString processExe(qint64 pid) { return QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget(); }

} // namespace

SingleInstanceLock::SingleInstanceLock(const QString& name)
{
    // The name hashed: any text makes a safe file name.
    const QByteArray key = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex();
    const QString path =
        QDir(runtimeFolder()).filePath(QStringLiteral("kv-instance-%1.lock").arg(QString::fromLatin1(key)));
    m_fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

SingleInstanceLock::~SingleInstanceLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool SingleInstanceLock::isHeld() const { return m_fd >= 0; }

qint64 currentProcessId() { return qint64(::getpid()); }

bool endProcessIf(qint64 pid, const QString& exeFile, int waitMs)
{
    if (pid <= 0 || pid == currentProcessId())
        return false;
    const QString wanted = QFileInfo(exeFile).canonicalFilePath();
    if (wanted.isEmpty() || processExe(pid) != wanted)
        return false;
    if (::kill(pid_t(pid), SIGTERM) != 0)
        return false;
    const QDeadlineTimer deadline(waitMs);
    while (!deadline.hasExpired()) {
        if (processExe(pid) != wanted)
            return true;
        QThread::msleep(10);
    }
    if (processExe(pid) == wanted)
        ::kill(pid_t(pid), SIGKILL);
    return true;
}

} // namespace kv
