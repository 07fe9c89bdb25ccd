#pragma once

// The figure of accepting a document: from the click on its accept button (the date dialog answered
// with today) to the toolbar drawn again, against the server's own time for the calls that click
// made, replayed in-process on its database file, plus one render of the window. Shared by the
// acceptance benchmarks.

#include <benchmark/benchmark.h>

#include <QString>

namespace kv {
class Form;
}
namespace kvtest {
class ClientSession;
}

namespace kvbench {

struct AcceptanceRun {
    QString operatorCode;
    QString password;
    QString button;        // the accept button's object name
    QString number;        // the document accepted, located in CDS_main before each run
    QString reset;         // the statement that sets it back to unaccepted
    int lines = 0;         // the journal rows one acceptance books
    int runs = 3;          // measured runs after one warm-up
    const char* what = ""; // "a terminal sales bill of 2000 lines", in the printed line
};

// Measures on the open form and prints the two times, their ratio and the target (at most 2).
void measureAcceptance(benchmark::State& state, kvtest::ClientSession& session, kv::Form* form,
                       const AcceptanceRun& run);

} // namespace kvbench
