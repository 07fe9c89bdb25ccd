#pragma once

// The figure of saving a document made from a notice by its execution dialog: from the click on
// "保存F2" to the toolbar restored, against the server's own time for the calls of that span, as its
// call log gives them. Shared by the channel delivery's and the shop return bill's benchmarks.

#include <functional>

#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>
#include <QStringView>

namespace kv {
class Form;
}
namespace kvtest {
class ClientSession;
}

namespace kvbench {

struct NoticeSave {
    QStringList fixture;
    QString operatorCode;
    QString password;
    QString module;      // "ChannelModule"
    QString noticesForm; // the notice list's class, opened fresh for each run
    // Executes the notice into a new document; the document's form, or null.
    std::function<kv::Form*(kvtest::ClientSession&, kv::Form* notices)> make;
    int lines = 0;      // the document's lines expected
    QString linesTable; // the document's tables, emptied of it after each run
    QString headerTable;
    QString notice; // the notice, set back to unexecuted after each run
    QString noticeLines;
    QString noticeHeader;
    const char* what = ""; // "a delivery", in the printed line
};

// One warm-up, then the median of five runs; skips the benchmark when the document is not made or saved.
void measureNoticeSave(benchmark::State& state, const NoticeSave& bench);

// The session's MDI child of that name, or null.
kv::Form* mdiChild(kvtest::ClientSession& session, QStringView name);

} // namespace kvbench
