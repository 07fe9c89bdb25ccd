/*
 * Runs the registered benchmarks under the kind of application object the build's macros select.
 */
#include <benchmark/benchmark.h>

#if defined(KV_BENCH_RTL)
#include "kv/rtl/Application.h"
#elif defined(KV_BENCH_WIDGETS)
#include <QApplication>
#else
#include <QCoreApplication>
#endif

int main(int argc, char** argv)
{
#if defined(KV_BENCH_RTL) || defined(KV_BENCH_WIDGETS)
    // The application's constructor picks the platform, so the default has to be set before it; a
    // value already present wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
#if defined(KV_BENCH_RTL)
    kv::Application app(argc, argv);
#elif defined(KV_BENCH_WIDGETS)
    QApplication app(argc, argv);
#else
    QCoreApplication app(argc, argv);
#endif
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
