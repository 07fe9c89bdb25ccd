#pragma once

#include <QString>

namespace kv {

// Shared libraries loaded at run time (module libraries). A library is opened with every symbol
// bound at once and its symbols kept to itself (RTLD_NOW | RTLD_LOCAL); it is never closed, so
// classes and registrations it made stay valid until the program ends. Opening a file that is
// loaded already answers the same library.

// The library's handle; nullptr when it cannot be opened, with the reason in error (when given).
void* loadLibrary(const QString& path, QString* error = nullptr);

// The address of an exported symbol (letter case significant); nullptr when the library lacks it.
void* resolveSymbol(void* library, const char* name);

} // namespace kv
