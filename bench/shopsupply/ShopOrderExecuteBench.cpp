// What a shop supply operator waits for in the request execution dialog: from the click on
// "获取商品可用数" to the list of a shop request's 2,000 open lines redrawn with their usable
// quantities, over a stock journal of 1,000,000 rows, through the module library against a reference
// server; against the server's own time for the procedure the dialog sent, run in-process on its
// database file. Prints both, their ratio and the target.

#include <cstdio>
#include <vector>

#include <benchmark/benchmark.h>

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

namespace {

constexpr int kLines = 2000;
constexpr int kJournalRows = 1000000;
constexpr int kRuns = 5;
const QString kOperator = QStringLiteral("S007"); // the demo's shop supply operator without warehouses
const QString kPassword = QStringLiteral("1234");
const QString kRequest = QStringLiteral("PDCK9959001");

using kvbench::median;
using kvbench::msSince;

// Ten warehouses' journal of 1,200 variants each, and a checked request of the shop S98 supplied from
// CK01 whose lines take those variants.
QStringList fixture()
{
    return {
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1 - 1) "
                       "INSERT INTO CKJXCMX (Kind, LXMC, SCol, BillTable, DJBH, MXBH, Event, Rev, CKDM, DJRQ, RQ, "
                       "ProductID, SpProperty1, SpProperty2, SL) SELECT 'StorageAdjList_IN', '库存调整', 13, "
                       "'StorageAdjList', printf('SB%07d', i / 100), i % 100, 'ONE', 0, printf('CK%02d', i % 10), "
                       "date('2025-01-01', '+' || (i % 424) || ' days') || ' 00:00:00', "
                       "date('2025-01-01', '+' || (i % 424) || ' days') || ' 00:00:00', printf('P%04d', i % 100), "
                       "printf('%02d', (i / 10) % 3), printf('%d', (i / 30) % 4), 1 + i % 5 FROM n;")
            .arg(kJournalRows),
        QStringLiteral("INSERT INTO PeihuoAPPList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, Spare5, SL, JE, BZJE, ZDR, ZDRQ, "
                       "Checked, Executed, Stop, Send, Acception, NoticeEnd, Notice, Remark) VALUES ('%1', "
                       "strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '0101', 'CK981', 'CK01', 'OutPrice1', 1, "
                       "0, 0, 0, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '1', '0', '0', "
                       "'0', '0', '0', '0', '');")
            .arg(kRequest),
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1 - 1) "
                       "INSERT INTO PeihuoAPPListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, "
                       "SL2, SL3, DJ, ZK, JE, BZJ, BZJE) SELECT '%2', i + 1, 1000 + i, printf('P%04d', i % 100), "
                       "printf('%02d', (i / 100) % 3), printf('%d', (i / 300) % 4), 50, 0, 0, 0, 80, 0.8, 4000, 100, "
                       "5000 FROM n;")
            .arg(kLines)
            .arg(kRequest),
    };
}

void draw(kv::DataGrid* grid)
{
    QApplication::processEvents();
    grid->viewport()->repaint();
}

kv::Form* openDialog()
{
    for (kv::Form* form : kv::Form::forms())
        if (form->objectName() == u"PeiHuoOrderExecute" && form->isVisible())
            return form;
    return nullptr;
}

void measure(benchmark::State& state)
{
    kvtest::ClientSession session(kvbench::formSession(fixture(), kOperator, kPassword));
    session.loadModule(QStringLiteral("ShopSupplyModule"));
    kv::Form* form = session.openForm(QStringLiteral("TPeihuoAPPList"));
    auto* main = form->findChild<kv::DataSet*>(QStringLiteral("CDS_main"));
    main->locate(QStringLiteral("DJBH"), kRequest);
    QApplication::processEvents();
    form->findChild<QToolButton*>(QStringLiteral("ToolButton3"))->click();
    QApplication::processEvents();
    kv::Form* dialog = openDialog();
    if (!dialog) {
        state.SkipWithError("the execute did not open the dialog");
        return;
    }
    auto* list = dialog->findChild<kv::DataGrid*>(QStringLiteral("cxGrid1DBTableView1"));
    auto* fetch = dialog->findChild<QPushButton*>(QStringLiteral("RzBitBtn4"));
    auto* rows = dialog->findChild<kv::DataSet*>(QStringLiteral("dx_main"));
    std::vector<double> clicks;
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
    rows->last();
    if (list->rowCount() != kLines || sql.isEmpty() || rows->fieldByName(u"kys").isNull()) {
        state.SkipWithError("the dialog did not list the lines with their usable quantities");
        return;
    }
    kvbench::InProcessServer server(session.server().databasePath(), kOperator, kPassword);
    const double click = median(clicks);
    const double serverMs = server.medianCall(sql, kRuns);
    std::printf("获取商品可用数 on %d shop request lines over %d journal rows, click to list redrawn: %.1f ms; "
                "server's own procedure: %.1f ms; ratio %.2f (target at most 2)\n",
                list->rowCount(), kJournalRows, click, serverMs, click / serverMs);
    state.counters["click_ms"] = click;
    state.counters["server_ms"] = serverMs;
}

void BM_ShopOrderExecuteUsableCounts(benchmark::State& state) { kvbench::runFormBench(state, measure); }

BENCHMARK(BM_ShopOrderExecuteUsableCounts)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
