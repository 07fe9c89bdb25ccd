#include "kv/os/Library.h"

#include <dlfcn.h>

#include <QFile>

namespace kv {

void* loadLibrary(const QString& path, QString* error)
{
    dlerror();
    void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle && error) {
        const char* reason = dlerror();
        *error = reason ? QString::fromLocal8Bit(reason) : QStringLiteral("cannot load %1").arg(path);
    }
    return handle;
}

void* resolveSymbol(void* library, const char* name)
{
    if (!library || !name)
        return nullptr;
    dlerror();
    return dlsym(library, name);
}

} // namespace kv
