#pragma once

#include <QString>

#include "kv/framework/ModuleEntry.h"

namespace kvtest {

// A module library of the build's bin/ (NAME.so), loaded as the shell loads one: dlopen, the class
// registrations checked for clashes, then InitDLL with the application object when the library
// exports it. Loaded once per process and kept until the process ends, as the shell keeps them.
// Failures raise std::runtime_error naming the library.
class ModuleLibrary {
public:
    static ModuleLibrary& load(const QString& name);

    QString path() const { return m_path; }
    bool hasInitDLL() const { return m_initDll != nullptr; }
    // The library's GetForm: the class registered under the name; raises kv::EClassNotFound
    // ("Class NAME not found") when GetForm answers none.
    kv::ClassInfo getForm(const QString& className) const;

    ModuleLibrary(const ModuleLibrary&) = delete;
    ModuleLibrary& operator=(const ModuleLibrary&) = delete;

private:
    ModuleLibrary() = default;
    QString m_path;
    void* m_handle = nullptr;
    kv::GetFormEntry m_getForm = nullptr;
    kv::InitDLLEntry m_initDll = nullptr;
};

} // namespace kvtest
