// upgrader PROGRAM PID: ends the update client PID of its own folder, swaps the downloads of
// ~finished.file into place (all or none), starts PROGRAM from the folder and deletes its own file.
// Shows nothing. With another number of arguments it undoes the downloads and starts nothing; with a
// PID that is no positive number it undoes them and starts PROGRAM.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include "kv/os/Process.h"
#include "kv/os/Program.h"
#include "kv/updatecommon/CommonUnit.h"

namespace {

// Linux lets a running program delete its own file: no batch file is needed.
void DeleteSelf(const QString& self) { QFile::remove(self); }

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    const QString folder = QCoreApplication::applicationDirPath() + u'/';
    const QString listFile = folder + QStringLiteral("~finished.file");
    const QStringList args = QCoreApplication::arguments().mid(1);
    try {
        if (args.size() != 2) {
            kvupd::RollbackFromListFile(listFile);
        } else {
            bool ok = false;
            const qint64 pid = args[1].toLongLong(&ok);
            if (!ok || pid <= 0) {
                kvupd::RollbackFromListFile(listFile);
            } else {
                kv::endProcessIf(pid, folder + QStringLiteral("KVUpdate"));
                QThread::msleep(500);
                kvupd::ApplyUpdate(listFile);
            }
        }
    } catch (...) {
        // The restart and the self-deletion follow in any case.
    }
    // The program stays inside the folder: a name that leaves it is not started.
    if (args.size() == 2 && !args[0].isEmpty() && !QDir::isAbsolutePath(args[0])
        && QFileInfo(folder + args[0]).absolutePath() == QFileInfo(folder).absolutePath())
        kv::startProgram(folder + args[0]);
    DeleteSelf(self);
    return 0;
}
