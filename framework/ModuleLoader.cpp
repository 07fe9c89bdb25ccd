/*
 * Loads a module library, hands it the application and returns the form class it offers for a
 * name; each failed step returns an empty ClassInfo.
 */
#include "kv/framework/ModuleLoader.h"

#include "kv/framework/ModuleEntry.h"
#include "kv/os/Library.h"

kv::ClassInfo LoadModuleClass(const QString& libraryPath, const QString& className)
{
    void* library = kv::loadLibrary(libraryPath);
    if (!library)
        return {};
    if (!kv::checkLibraryRegistrations(libraryPath)) {
        // Its classes clash with those of a library loaded before: the library stays unused.
        kv::unregisterLibraryClasses(libraryPath);
        return {};
    }
    // The init entry is optional, but when present it runs before the form entry is asked.
    if (auto initDll = reinterpret_cast<kv::InitDLLEntry>(kv::resolveSymbol(library, kv::InitDLLEntryName)))
        initDll(&kv::application());
    auto getForm = reinterpret_cast<kv::GetFormEntry>(kv::resolveSymbol(library, kv::GetFormEntryName));
    if (!getForm)
        return {};
    return getForm(className.toUtf8().constData());
}
