#pragma once

// The two entry points of a run-time package: Initialize runs its units' initialisation (at
// load), Finalize their finalisation in reverse order (at unload). A unit keeps a counter, so a
// repeated initialisation or finalisation does nothing.
//
//   KV_PACKAGE_ENTRY_POINTS(initialize, finalize)

namespace kv {

using PackageEntry = void (*)();

inline constexpr char PackageInitializeName[] = "Initialize";
inline constexpr char PackageFinalizeName[] = "Finalize";

} // namespace kv

#define KV_PACKAGE_ENTRY_POINTS(initialize, finalize)                                                                  \
    extern "C" __attribute__((visibility("default"))) void Initialize() { initialize(); }                              \
    extern "C" __attribute__((visibility("default"))) void Finalize() { finalize(); }
