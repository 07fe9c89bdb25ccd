#pragma once

// The frame of a form benchmark's measurement: an error skips the benchmark with the text the client
// would show for it.

#include <exception>

#include <benchmark/benchmark.h>

#include "kv/rtl/Application.h"

namespace kvbench {

template <class Measure>
void runFormBench(benchmark::State& state, Measure&& measure)
{
    try {
        for (auto _ : state)
            measure(state);
    } catch (...) {
        state.SkipWithError(qPrintable(kv::Application::exceptionText(std::current_exception())));
    }
}

} // namespace kvbench
