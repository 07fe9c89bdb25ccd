#pragma once

// Callgrind's collection switch for the spans a benchmark counts under valgrind --tool=callgrind
// --collect-atstart=no; without valgrind's header it does nothing.

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define KV_BENCH_CALLGRIND 1
#endif

namespace kvbench {

// Turns callgrind's collection on when it is off and off when it is on.
inline void toggleCollect()
{
#ifdef KV_BENCH_CALLGRIND
    CALLGRIND_TOGGLE_COLLECT;
#endif
}

} // namespace kvbench
