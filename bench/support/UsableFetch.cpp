/*
 * Times the fetch button of a request's execution dialog against the procedure it makes the server
 * run. The request is located in the form's main data set, the execute button opens the dialog,
 * and the fetch is clicked repeatedly with the list repainted each time. The last procedure call
 * logged by the session's server is then run in-process on the same database file for comparison.
 * stockJournalSql generates the journal rows for such a run.
 */
#include "UsableFetch.h"

#include <cstdio>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/rtl/Form.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/DataGrid.h"

#include "BenchSteps.h"
#include "FormBench.h"

namespace kvbench {

namespace {

constexpr int kRuns = 5;

void draw(kv::DataGrid* grid)
{
    QApplication::processEvents();
    grid->viewport()->repaint();
}

// Finds the dialog among the open forms by its object name; a hidden form of that name is passed
// over, and null means that none is showing.
kv::Form* openDialog(const QString& name)
{
    for (kv::Form* form : kv::Form::forms())
        if (form->objectName() == name && form->isVisible())
            return form;
    return nullptr;
}

} // namespace

void measureUsableFetch(benchmark::State& state, const UsableFetch& f)
{
    kvtest::ClientSession session(formSession(f.fixtureSql, f.operatorCode, f.password));
    session.loadModule(f.module);
    kv::Form* form = session.openForm(f.formClass);
    auto* main = form->findChild<kv::DataSet*>(QStringLiteral("CDS_main"));
    // The execute button works on the current request, so the cursor has to stand on it before the
    // click.
    main->locate(QStringLiteral("DJBH"), f.request);
    QApplication::processEvents();
    form->findChild<QToolButton*>(QStringLiteral("ToolButton3"))->click();
    QApplication::processEvents();
    kv::Form* dialog = openDialog(f.dialog);
    if (!dialog) {
        state.SkipWithError("the execute did not open the dialog");
        return;
    }
    auto* list = dialog->findChild<kv::DataGrid*>(QStringLiteral("cxGrid1DBTableView1"));
    auto* fetch = dialog->findChild<QPushButton*>(QStringLiteral("RzBitBtn4"));
    auto* rows = dialog->findChild<kv::DataSet*>(QStringLiteral("dx_main"));
    std::vector<double> clicks;
    // Six passes, of which the first warms up and the other five give the median.
    for (int run = 0; run < kRuns + 1; ++run) {
        QElapsedTimer clock;
        clock.start();
        fetch->click();
        draw(list);
        const double click = msSince(clock);
        if (run > 0)
            clicks.push_back(click);
    }
    const QString sql = kvtest::lastSentText(session.server(), QStringLiteral("GetDataFromSrvRdt"),
                                             QStringLiteral("EXEC St_GetOrdExeUsableCount"));
    // Moves to the last line, so the check below finds kys filled at the end of the list and not
    // just at its start.
    rows->last();
    if (list->rowCount() != f.lines || sql.isEmpty() || rows->fieldByName(u"kys").isNull()) {
        state.SkipWithError("the dialog did not list the lines with their usable quantities");
        return;
    }
    InProcessServer server(session.server().databasePath(), f.operatorCode, f.password);
    const double click = median(clicks);
    const double serverMs = server.medianCall(sql, kRuns);
    std::printf("获取商品可用数 on %d %s lines over %d journal rows, click to list redrawn: %.1f ms; server's own "
                "procedure: %.1f ms; ratio %.2f (target at most 2)\n",
                list->rowCount(), qPrintable(f.kindName), f.journalRows, click, serverMs, click / serverMs);
    state.counters["click_ms"] = click;
    state.counters["server_ms"] = serverMs;
}

QString stockJournalSql(int rows)
{
    return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1 - 1) "
                          "INSERT INTO CKJXCMX (Kind, LXMC, SCol, BillTable, DJBH, MXBH, Event, Rev, CKDM, DJRQ, RQ, "
                          "ProductID, SpProperty1, SpProperty2, SL) SELECT 'StorageAdjList_IN', '库存调整', 13, "
                          "'StorageAdjList', printf('SB%07d', i / 100), i % 100, 'ONE', 0, printf('CK%02d', i % 10), "
                          "date('2025-01-01', '+' || (i % 424) || ' days') || ' 00:00:00', "
                          "date('2025-01-01', '+' || (i % 424) || ' days') || ' 00:00:00', printf('P%04d', i % 100), "
                          "printf('%02d', (i / 10) % 3), printf('%d', (i / 30) % 4), 1 + i % 5 FROM n;")
        .arg(rows);
}

} // namespace kvbench
