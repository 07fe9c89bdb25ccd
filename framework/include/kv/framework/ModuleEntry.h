#pragma once

#include <QString>

#include "kv/rtl/Application.h"
#include "kv/rtlcore/ClassRegistry.h"

// The two entry points of a module library, through which the shell creates the library's forms
// without knowing their types. A module's entry file holds one line:
//
//   KV_MODULE_ENTRY_POINTS()
//
// and kv_module() in cmake/KV.cmake builds the library with everything else hidden.
//
//   GetForm(class name, zero-terminated UTF-8) -> the class registered under that name; a null
//     ClassInfo for a name nobody registered (no exception crosses the C boundary: the caller
//     treats a null answer as the class-not-found error).
//   InitDLL(application object) -> nothing. The application object is one per process (the rtl
//     layer is a shared library), so the library's and the shell's are the same object already and
//     there is nothing to adopt; the shell calls it before GetForm all the same.

namespace kv {

using GetFormEntry = ClassInfo (*)(const char* className);
using InitDLLEntry = void (*)(Application* application);

// The exported names, letter case significant.
inline constexpr char GetFormEntryName[] = "GetForm";
inline constexpr char InitDLLEntryName[] = "InitDLL";

} // namespace kv

// GetForm answers a C++ type: fine between the shell and its libraries, which share compiler and Qt.
#if defined(__clang__)
#define KV_MODULE_ENTRY_BEGIN_                                                                                         \
    _Pragma("clang diagnostic push") _Pragma("clang diagnostic ignored \"-Wreturn-type-c-linkage\"")
#define KV_MODULE_ENTRY_END_ _Pragma("clang diagnostic pop")
#else
#define KV_MODULE_ENTRY_BEGIN_
#define KV_MODULE_ENTRY_END_
#endif

#define KV_MODULE_ENTRY_POINTS()                                                                                       \
    KV_MODULE_ENTRY_BEGIN_                                                                                             \
    extern "C" __attribute__((visibility("default"))) ::kv::ClassInfo GetForm(const char* className)                   \
    {                                                                                                                  \
        try {                                                                                                          \
            return ::kv::findClass(QString::fromUtf8(className));                                                      \
        } catch (...) {                                                                                                \
            return {};                                                                                                 \
        }                                                                                                              \
    }                                                                                                                  \
    extern "C" __attribute__((visibility("default"))) void InitDLL(::kv::Application*) {}                              \
    KV_MODULE_ENTRY_END_
