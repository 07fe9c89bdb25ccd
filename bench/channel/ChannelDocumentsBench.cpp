// What a channel operator waits for in the channel supply request: from the form's show to its list
// of 20,000 documents of the period drawn, and from a move of the list to the 2,000 lines of one
// document drawn, through the module library against a reference server; against the server's own
// time for the two statements the form sent, run in-process on its database file. Prints both, their
// ratios and the target. Under valgrind --tool=callgrind --collect-atstart=no only the moves are
// counted.

#include <cstdio>
#include <vector>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>

#include "kv/data/DataSet.h"
#include "kv/rtl/Form.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/DataGrid.h"

#include "BenchSteps.h"
#include "Callgrind.h"
#include "FormBench.h"

namespace {

constexpr int kDocuments = 20000;
constexpr int kLines = 2000;
constexpr int kRuns = 5;
const QString kOperator = QStringLiteral("Q002"); // the demo's channel operator without warehouses
const QString kPassword = QStringLiteral("1234");
const QString kBigDocument = QStringLiteral("QB000020");

using kvbench::median;
using kvbench::msSince;

// The documents dated over the last 20 days (the period is 30) and the lines of one of them.
QStringList fixture()
{
    return {
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO RoutePeihuoAppList (DJBH, DJRQ, QDDM, DM1, DM2, SL, JE, BZJE, ZDR, ZDRQ, Checked, "
                       "Spare1, Executed, Stop, Send, Acception, NoticeEnd, Notice, Remark) "
                       "SELECT printf('QB%06d', i), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', "
                       "'-' || (i % 20) || ' days'), '0102', 'CK03', 'CK01', 10, 1112, 1390, '系统管理员', "
                       "strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '0', '0', '0', '0', '0', '0', '0', '0', "
                       "'' FROM n;")
            .arg(kDocuments),
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO RoutePeihuoAppListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, "
                       "DJ, ZK, JE, BZJ, BZJE, DFJ, DFJE, DFZK, DFBZJ, DFBZJE, BusinessWayID, Spare1) "
                       "SELECT '%2', i, 1000 + i, CASE i % 3 WHEN 0 THEN 'A26001' WHEN 1 THEN 'A26002' ELSE 'B26001' "
                       "END, '01', 'M', 1 + i % 5, 111.2, 0.8, 111.2, 139, 139, 111.2, 111.2, 0.8, 139, 139, "
                       "CASE i % 2 WHEN 0 THEN '01' ELSE '02' END, '0' FROM n;")
            .arg(kLines)
            .arg(kBigDocument),
    };
}

// Starts the clock when the form's first show begins.
class ShowWatcher : public QObject {
public:
    explicit ShowWatcher(QElapsedTimer& clock) : m_clock(clock) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->objectName() == u"RoutePeihuoAppList" && !m_clock.isValid())
            m_clock.start();
        return false;
    }

private:
    QElapsedTimer& m_clock;
};

// Notes a paint of the watched widget.
class PaintWatcher : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

// The grid as the operator sees it: what the event pass draws, or a paint of its own when the pass
// left nothing to draw.
void draw(kv::DataGrid* grid)
{
    PaintWatcher watcher;
    grid->viewport()->installEventFilter(&watcher);
    QApplication::processEvents();
    grid->viewport()->removeEventFilter(&watcher);
    if (!watcher.painted)
        grid->viewport()->repaint();
}

void measure(benchmark::State& state)
{
    kvtest::ClientSession session(kvbench::formSession(fixture(), kOperator, kPassword));
    session.loadModule(QStringLiteral("ChannelModule"));

    std::vector<double> shows, moves;
    int listRows = 0;
    int lineRows = 0;
    for (int run = 0; run < kRuns + 1; ++run) {
        QElapsedTimer clock;
        ShowWatcher watcher(clock);
        QApplication::instance()->installEventFilter(&watcher);
        kv::Form* form = session.openForm(QStringLiteral("TRoutePeihuoAppList"));
        QApplication::instance()->removeEventFilter(&watcher);
        auto* list = form->findChild<kv::DataGrid*>(QStringLiteral("cxGrid2"));
        auto* lines = form->findChild<kv::DataGrid*>(QStringLiteral("cxGrid1"));
        draw(list);
        const double show = msSince(clock);
        auto* main = form->findChild<kv::DataSet*>(QStringLiteral("CDS_main"));
        clock.restart();
        kvbench::toggleCollect();
        main->locate(QStringLiteral("DJBH"), kBigDocument);
        draw(lines);
        kvbench::toggleCollect();
        const double move = msSince(clock);
        listRows = list->rowCount();
        lineRows = lines->rowCount();
        form->close();
        QApplication::processEvents();
        if (run == 0)
            continue; // warm-up
        shows.push_back(show);
        moves.push_back(move);
    }
    const QString listSql = kvtest::lastSentText(session.server(), QStringLiteral("GetDataFromSrvRdt"),
                                                 QStringLiteral("select * from RoutePeihuoAppList"));
    const QString linesSql =
        kvtest::lastSentText(session.server(), QStringLiteral("GetDataFromSrvRdt"), QStringLiteral("select DJBH,MXBH"));
    if (listRows < kDocuments || lineRows != kLines || listSql.isEmpty() || !linesSql.contains(kBigDocument)) {
        state.SkipWithError("the form did not list the documents or the lines");
        return;
    }
    kvbench::InProcessServer server(session.server().databasePath(), kOperator, kPassword);
    std::vector<double> listServer, linesServer;
    for (int run = 0; run < kRuns + 1; ++run) {
        const double l = server.call(listSql);
        const double m = server.call(linesSql);
        if (run == 0)
            continue;
        listServer.push_back(l);
        linesServer.push_back(m);
    }
    const double show = median(shows);
    const double move = median(moves);
    const double listMs = median(listServer);
    const double linesMs = median(linesServer);
    std::printf("show to list drawn with %d documents: %.1f ms; server's own list statement: %.1f ms; ratio %.2f "
                "(target at most 2)\n",
                listRows, show, listMs, show / listMs);
    std::printf("move to lines drawn with %d lines: %.1f ms; server's own line statement: %.1f ms; ratio %.2f "
                "(target at most 2)\n",
                lineRows, move, linesMs, move / linesMs);
    state.counters["show_ms"] = show;
    state.counters["list_server_ms"] = listMs;
    state.counters["move_ms"] = move;
    state.counters["lines_server_ms"] = linesMs;
}

void BM_ChannelDocumentList20k(benchmark::State& state) { kvbench::runFormBench(state, measure); }

BENCHMARK(BM_ChannelDocumentList20k)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
