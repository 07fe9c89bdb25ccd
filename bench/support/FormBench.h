#pragma once

// The frame of a form benchmark: its session's options, and its measurement, where an error skips the
// benchmark with the text the client would show for it.

#include <exception>

#include <benchmark/benchmark.h>

#include "kv/rtl/Application.h"
#include "kv/testsupport/ClientSession.h"

namespace kvbench {

// A fresh reference server with the fixture, its calls logged, and the operator logged in.
inline kvtest::ClientSessionOptions formSession(const QStringList& fixture, const QString& code,
                                                const QString& password)
{
    kvtest::ClientSessionOptions options;
    options.server.logCalls = true;
    options.server.fixtureSql = fixture;
    options.operatorCode = code;
    options.password = password;
    return options;
}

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
