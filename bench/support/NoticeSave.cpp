/*
 * Measures the save of a document that a caller's function makes from a notice. A pass opens the
 * notice list, has the document made, times the save click, sums the logged server time of that
 * click's calls and checks the stored lines in the database. It then deletes the document and
 * resets the notice, because the next pass executes the same notice again.
 */
#include "NoticeSave.h"

#include <cstdio>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSet.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/TestServer.h"

#include "BenchSteps.h"
#include "FormBench.h"

namespace kvbench {

// Compares object names exactly and returns the first match in the session's own order.
kv::Form* mdiChild(kvtest::ClientSession& session, QStringView name)
{
    for (kv::Form* child : session.mdiChildren())
        if (child->objectName() == name)
            return child;
    return nullptr;
}

void measureNoticeSave(benchmark::State& state, const NoticeSave& bench)
{
    constexpr int runs = 5;
    kvtest::ClientSession session(formSession(bench.fixture, bench.operatorCode, bench.password));
    session.loadModule(bench.module);

    std::vector<double> saves, own;
    int saved = 0;
    // Six passes: pass 0 warms up and passes 1 to 5 are kept.
    for (int run = 0; run < runs + 1; ++run) {
        kv::Form* notices = session.openForm(bench.noticesForm);
        kv::Form* document = bench.make(session, notices);
        // A null document and a missing data set both end as null here, so one check covers them
        // together with a wrong line count.
        auto* lines = document ? document->findChild<kv::DataSet*>(QStringLiteral("CDS_delta")) : nullptr;
        if (lines == nullptr || lines->recordCount() != bench.lines) {
            state.SkipWithError("the notice execution did not make the document's lines");
            return;
        }
        // Taken before the clock starts; the count and the clean-up below find the document by it.
        const QString number =
            document->findChild<kv::DataSet*>(QStringLiteral("CDS_main"))->fieldByName(u"DJBH").asString().trimmed();
        // Calls logged so far belong to opening the list and making the document. With 40 of them,
        // the sum below starts at index 40.
        const qsizetype before = kvtest::loggedCalls(session.server()).size();
        QElapsedTimer clock;
        clock.start();
        kv::widgetByName<QToolButton>(document, u"btnSave")->click();
        QApplication::processEvents();
        // The clock is read before the log and the database are queried, which keeps that work out
        // of the figure.
        const double save = msSince(clock);
        int serverMs = 0;
        const QList<kvtest::LoggedCall> calls = kvtest::loggedCalls(session.server());
        for (qsizetype i = before; i < calls.size(); ++i)
            serverMs += calls[i].ms;
        const kv::RecordSet count =
            kvtest::query(*session.server().connect(),
                          QStringLiteral("select count(*) from %1 where DJBH='%2'").arg(bench.linesTable, number));
        // An answer that is not a single row counts as 0 and so fails the check below.
        saved = count.rowCount() == 1 ? count.textAt(0, 0).toInt() : 0;
        if (saved != bench.lines) {
            state.SkipWithError("the save did not store the document's lines");
            return;
        }
        // The next run executes the notice again from the start.
        kvtest::query(
            *session.server().connect(),
            QStringLiteral("delete from %1 where DJBH='%2' delete from %3 where DJBH='%2' update %4 set "
                           "SL3=0 where DJBH='%5' update %6 set NoticeEnd='0', Executed='0' where DJBH='%5'")
                .arg(bench.linesTable, number, bench.headerTable, bench.noticeLines, bench.notice, bench.noticeHeader));
        // Both windows are closed, and the events this raises are handled, before the next pass
        // opens the list anew.
        document->close();
        notices->close();
        QApplication::processEvents();
        if (run == 0)
            continue; // warm-up
        saves.push_back(save);
        own.push_back(serverMs);
    }
    const double save = median(saves);
    const double serverMs = median(own);
    std::printf("save of %s of %d lines made from a notice, click to toolbar restored: %.1f ms; server's own time "
                "for its calls: %.1f ms; ratio %.2f (target at most 2)\n",
                bench.what, saved, save, serverMs, save / serverMs);
    state.counters["save_ms"] = save;
    state.counters["server_ms"] = serverMs;
}

} // namespace kvbench
