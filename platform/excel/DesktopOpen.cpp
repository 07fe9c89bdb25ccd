#include "kv/excel/DesktopOpen.h"

#include <QStandardPaths>

#include "kv/os/Program.h"

namespace kv::excel {

namespace {

DesktopOpener& customOpener()
{
    static DesktopOpener opener;
    return opener;
}

} // namespace

bool desktopOpenEnabled() { return customOpener() || qEnvironmentVariableIsEmpty("KV_NO_DESKTOP_OPEN"); }

bool openWithDesktop(const QString& path)
{
    if (customOpener())
        return customOpener()(path);
    if (!desktopOpenEnabled())
        return false;
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    return !opener.isEmpty() && kv::startProgram(opener, {path});
}

DesktopOpener setDesktopOpener(DesktopOpener opener)
{
    DesktopOpener old = std::move(customOpener());
    customOpener() = std::move(opener);
    return old;
}

} // namespace kv::excel
