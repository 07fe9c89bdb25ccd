// KVUpdate [ANY]: the update client. One runs at a time for a user; with an argument it does not ask
// whether an update is due.
#include "kv/os/Process.h"
#include "kv/rtl/Application.h"
#include "kv/update/DMServerUnit.h"
#include "kv/update/KVUpdateClientUnit.h"

int main(int argc, char** argv)
{
    kv::Application app(argc, argv);
    const kv::SingleInstanceLock lock(QStringLiteral("KVUpdate"));
    if (!lock.isHeld())
        return 0;
    app.setTitle(QStringLiteral("Dorvik更新程序"));
    app.addComponent(new kvupd::TDMServer());
    if (app.isTerminated())
        return app.exitCode();
    kvupd::TKVUpdateClient window;
    window.show();
    return app.run();
}
