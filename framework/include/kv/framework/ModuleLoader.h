#pragma once

#include <QString>

#include "kv/rtlcore/ClassRegistry.h"

// Another module library's form class, for the shell's menu and for a module form that opens a
// document form of another module: the library file is loaded (once; it stays loaded until the
// program ends), refused when its registrations clash with a library loaded before, its InitDLL
// called with the application object when it exports one, and its GetForm asked for the class.
// A null class when any step fails.
kv::ClassInfo LoadModuleClass(const QString& libraryPath, const QString& className);
