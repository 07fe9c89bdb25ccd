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

class InProcessServer;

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

// The figures of one measured click, in milliseconds.
struct ClickFigures {
    double click;  // the median click to the end state drawn
    double server; // the server's own time for what the click sent
    double render; // one render of the window
    double baseline() const { return server + render; }
    double ratio() const { return click / baseline(); }
};

// A click on the form's "统计" measured the general way: what the bench adds to the common loop.
struct ClickMeasure {
    const char* module;    // the module library the form is opened from
    const char* formClass; // the form
    StatisticsSteps steps; // before the first click
    // inside the timed span, right after the click: what the end state computes (footers)
    std::function<void(kv::Form*)> afterClick;
    std::function<bool(kv::Form*)> reached; // after each click: the end state is there
    const char* notReached;                 // the error when it is not
    // the server's own time, in-process, for what one click sent; negative: nothing was sent
    std::function<double(kvtest::ClientSession&, kv::Form*, InProcessServer&)> serverTime;
    const char* nothingSent; // the error when nothing was sent
    // printed before the figures: what was measured, with the counts the click reached
    std::function<QString(kv::Form*)> heading;
    const char* endState;   // what the click ends in: "the window drawn"
    const char* serverPart; // what the server's own time is of: "call"
};

// Opens the form on a fresh server with the fixture as the administrator, takes the steps, times three
// clicks after a first one, the server's own time and one render of the window; prints them and sets
// the bench's counters.
void measureClick(benchmark::State& state, const ClickMeasure& run, const QStringList& fixture);

// The server's own time, median of a few runs, for the last statement sent to GetDataFromSrvRdt that
// begins with the head; negative when none was sent.
double lastStatementTime(kvtest::ClientSession& session, InProcessServer& server, const QString& head);

} // namespace kvbench
