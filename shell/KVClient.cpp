/*
 * Creates the application object, then returns RunClientShell's result as exit code.
 */
#include "kv/os/FileVersion.h"
#include "kv/rtl/Application.h"
#include "kv/shell/ClientShell.h"

KV_FILE_VERSION(1, 0, 0, 1);

int main(int argc, char** argv)
{
    kv::Application app(argc, argv);
    return RunClientShell(app);
}
