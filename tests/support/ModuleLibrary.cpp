/*
 * Loads a module library by name from the build's folder, checks its class registrations and
 * creates its forms by class name. load() keeps one ModuleLibrary per name for the whole process,
 * and getForm() works through the entry point that load() resolved.
 */
#include "kv/testsupport/ModuleLibrary.h"

#include <map>
#include <memory>
#include <stdexcept>

#include <QDir>

#include "kv/os/Library.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/testsupport/TestServer.h"

namespace kvtest {

namespace {

[[noreturn]] void fail(const QString& text) { throw std::runtime_error(text.toStdString()); }

} // namespace

ModuleLibrary& ModuleLibrary::load(const QString& name)
{
    // Never freed: a library's forms and registrations live until the process ends.
    static auto* loaded = new std::map<QString, std::unique_ptr<ModuleLibrary>>;
    auto it = loaded->find(name);
    if (it == loaded->end()) {
        // The object enters the map only after every check has passed, so a failed load leaves no
        // entry and the next call tries again.
        std::unique_ptr<ModuleLibrary> lib(new ModuleLibrary);
        lib->m_path = QDir(TestServer::binFolder()).filePath(name + QStringLiteral(".so"));
        QString error;
        lib->m_handle = kv::loadLibrary(lib->m_path, &error);
        if (!lib->m_handle)
            fail(QStringLiteral("cannot load %1: %2").arg(lib->m_path, error));
        if (!kv::checkLibraryRegistrations(lib->m_path)) {
            // The clashes are read before the library's classes are unregistered, so that the
            // message can still name the first one.
            const QList<kv::ClassClash> clashes = kv::registrationClashes(lib->m_path);
            kv::unregisterLibraryClasses(lib->m_path);
            fail(clashes.isEmpty() ? lib->m_path : clashes.first().text());
        }
        lib->m_getForm = reinterpret_cast<kv::GetFormEntry>(kv::resolveSymbol(lib->m_handle, kv::GetFormEntryName));
        if (!lib->m_getForm)
            fail(QStringLiteral("%1 does not export GetForm").arg(lib->m_path));
        // InitDLL is optional: a library without it keeps a null pointer here and is skipped
        // below, while a missing GetForm is an error.
        lib->m_initDll = reinterpret_cast<kv::InitDLLEntry>(kv::resolveSymbol(lib->m_handle, kv::InitDLLEntryName));
        it = loaded->emplace(name, std::move(lib)).first;
    }
    // The shell initialises the library on every opening.
    if (it->second->m_initDll)
        it->second->m_initDll(&kv::application());
    return *it->second;
}

kv::ClassInfo ModuleLibrary::getForm(const QString& className) const
{
    // m_getForm is not null here, because load() refuses a library without it.
    kv::ClassInfo info = m_getForm(className.toUtf8().constData());
    if (info.isNull())
        throw kv::EClassNotFound(QStringLiteral("Class %1 not found").arg(className));
    return info;
}

} // namespace kvtest
