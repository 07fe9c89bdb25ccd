#include "kv/shell/ClientShell.h"

#include <memory>

#include <QGuiApplication>
#include <QPointer>

#include "kv/os/WindowTitle.h"
#include "kv/rtl/Application.h"
#include "kv/shell/LoginUnit.h"
#include "kv/shell/kvMain.h"

int RunClientShell(kv::Application& app)
{
    const QString title = QString::fromUtf16(ApplicationTitle);
    app.setTitle(title);
    QGuiApplication::setApplicationDisplayName(title);
    // The update client waits while a window of this title is open.
    const kv::WindowTitleAnnouncement announcement(title);

    // The login form lives until the program ends.
    const auto login = std::make_unique<TLogin>();
    if (login->showModal() != kv::mrOk)
        return app.isTerminated() ? app.exitCode() : 0;

    QPointer<Tmain> main = new Tmain();
    const auto freeMain = [&main] { delete main.data(); };
    if (app.isTerminated()) {
        freeMain();
        return app.exitCode();
    }
    app.setMainForm(main);
    main->showMaximized();
    const int exitCode = app.run();
    freeMain();
    return exitCode;
}
