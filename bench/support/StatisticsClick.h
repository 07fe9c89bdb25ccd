#pragma once

// The figure of a statistics or analysis window of any module: from the click on "统计" to the rows
// listed, the grid's footers computed and the window drawn, against the server's own time for the
// statement the window sent plus one render of the window.

#include <functional>

#include <benchmark/benchmark.h>

#include <QStringList>

namespace kv {
class Form;
}

namespace kvtest {
class ClientSession;
}

namespace kvbench {

struct StatisticsClick {
    const char* title;         // printed before the figures
    const char* module;        // the module library the form is opened from
    const char* formClass;     // the form
    const char* rowsSet;       // the data set the click fills
    const char* grid;          // the grid whose SL footer the click computes; empty: none (a pivot)
    const char* statementHead; // the beginning of the statement the click sends
    int rows;                  // the rows the click must list
};

// The steps between opening the form and the first click: pickers, ticks.
using StatisticsSteps = std::function<void(kvtest::ClientSession&, kv::Form*)>;

// Opens the form on a fresh server with the fixture as the administrator, takes the steps, times three
// clicks after a first one, the server's own call and one render of the window; prints them and their
// ratio.
void measureStatisticsClick(benchmark::State& state, const StatisticsClick& run, const QStringList& fixture,
                            const StatisticsSteps& steps = {});

} // namespace kvbench
