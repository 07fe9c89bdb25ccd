// What a channel operator waits for in the document search dialog: "全部记录" on 5,000 found
// requests, from the click to the calling form's list drawn, through the module library against a
// reference server; against the server's own time for the statement the dialog sent, run in-process
// on its database file. Prints both, their ratio and the target.

#include <cstdio>
#include <vector>

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/rtl/Form.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/DataGrid.h"

#include "BenchSteps.h"
#include "FormBench.h"

namespace {

// Seeds 5,000 requests, opens the request list and, in six passes, has the search dialog find them
// and load them into that list. Finding them happens before the clock starts; the span covers the
// load and the drawing of the list. Once the passes are over, the statement the dialog sent is
// looked up in the call log and run again in-process, which gives the server time the median span
// is divided by.
constexpr int kDocuments = 5000;
constexpr int kRuns = 5;
const QString kOperator = QStringLiteral("Q002"); // the demo's channel operator without warehouses
const QString kPassword = QStringLiteral("1234");

using kvbench::median;
using kvbench::msSince;

// The requests dated over the last 25 days, inside the dialog's default month.
QStringList fixture()
{
    // Dates count back from today by i % 25 days, 200 requests to a day, so the data does not age.
    // arg() fills %1 alone; the other percent signs belong to SQLite's printf and strftime.
    return {QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                           "INSERT INTO RoutePeihuoAppList (DJBH, DJRQ, QDDM, DM1, DM2, SL, JE, BZJE, ZDR, ZDRQ, "
                           "Checked, Spare1, Executed, Stop, Send, Acception, NoticeEnd, Notice, Remark) "
                           "SELECT printf('QF%06d', i), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', "
                           "'-' || (i % 25) || ' days'), '0102', 'CK03', 'CK01', 10, 1112, 1390, '系统管理员', "
                           "strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '0', '0', '0', '0', '0', '0', '0', "
                           "'0', '' FROM n;")
                .arg(kDocuments)};
}

// Looks through the session's open MDI children, as this dialog is not handled as a modal one.
// Gives null when none has the name, which measure() reports as an error.
kv::Form* searchDialog(kvtest::ClientSession& session)
{
    for (kv::Form* child : session.mdiChildren())
        if (child->objectName() == u"RouteSearch")
            return child;
    return nullptr;
}

void measure(benchmark::State& state)
{
    kvtest::ClientSession session(kvbench::formSession(fixture(), kOperator, kPassword));
    session.loadModule(QStringLiteral("ChannelModule"));
    kv::Form* form = session.openForm(QStringLiteral("TRoutePeihuoAppList"));
    auto* list = form->findChild<kv::DataGrid*>(QStringLiteral("cxGrid2"));

    std::vector<double> loads;
    int found = 0;
    int listed = 0;
    // Six passes give five samples: pass 0 does the same work but its time is dropped.
    for (int run = 0; run < kRuns + 1; ++run) {
        form->findChild<QToolButton*>(QStringLiteral("ToolButton7"))->click();
        QApplication::processEvents();
        kv::Form* search = searchDialog(session);
        if (search == nullptr) {
            state.SkipWithError("the search dialog did not open");
            return;
        }
        // Fills the dialog's result grid outside the span. The count is read straight after the
        // click, so the search must be complete when click() returns.
        search->findChild<QToolButton*>(QStringLiteral("RzBitBtn1"))->click();
        found = search->findChild<kv::DataGrid*>(QStringLiteral("DBGridEh1"))->rowCount();
        QElapsedTimer clock;
        clock.start();
        search->findChild<QAction*>(QStringLiteral("N2"))->trigger();
        QApplication::processEvents();
        list->viewport()->repaint();
        const double load = msSince(clock);
        listed = list->rowCount();
        if (run == 0)
            continue; // warm-up
        loads.push_back(load);
    }
    const QString sql = kvtest::lastSentText(session.server(), QStringLiteral("GetDataFromSrvRdt"),
                                             QStringLiteral(" select * from RoutePeihuoAppList"));
    // The seeded rows are a minimum, since the database may hold other requests: 5,003 found and
    // 5,003 listed passes, 5,003 found and 5,000 listed does not. The " djbh in (" test makes sure
    // the statement timed below is one that picks documents by number. The counts are those of the
    // last pass.
    if (found < kDocuments || listed != found || !sql.contains(QStringLiteral(" djbh in ("))) {
        state.SkipWithError("the dialog did not find or load the documents");
        return;
    }
    // Opened after the timed passes, on the same database file, so its work does not fall into a
    // span.
    kvbench::InProcessServer server(session.server().databasePath(), kOperator, kPassword);
    const double load = median(loads);
    const double serverMs = server.medianCall(sql, kRuns);
    std::printf("\"全部记录\" to list drawn with %d documents: %.1f ms; server's own statement: %.1f ms; ratio %.2f "
                "(target at most 2)\n",
                listed, load, serverMs, load / serverMs);
    state.counters["load_ms"] = load;
    state.counters["server_ms"] = serverMs;
}

void BM_ChannelSearchAllRecords5k(benchmark::State& state) { kvbench::runFormBench(state, measure); }

BENCHMARK(BM_ChannelSearchAllRecords5k)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
