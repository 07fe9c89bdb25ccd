#include "kv/os/Program.h"

#include <QFileInfo>
#include <QProcess>

namespace kv {

bool startProgram(const QString& path, const QStringList& arguments)
{
    const QFileInfo info(path);
    if (!info.isFile() || !info.isExecutable())
        return false;
    return QProcess::startDetached(info.absoluteFilePath(), arguments, info.absolutePath());
}

} // namespace kv
