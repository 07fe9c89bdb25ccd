// What a warehouse operator waits for in the in/sales/stock pivot over 200,000 result rows (an
// opening, a movement and a closing row for each of 66,667 products): from the click on "统计" to
// the pivot drawn, through the module library against a reference server; against the server's own
// time for the same two calls (the three statements filling the work table, then its reading with
// the drop), run in-process on its database file. Prints both, the ratio and the target.

#include <cstdio>
#include <vector>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QToolButton>

#include "kv/appcore/AppSession.h"
#include "kv/data/DataSet.h"
#include "kv/olap/Cube.h"
#include "kv/olap/CubeGrid.h"
#include "kv/remote/RemoteValue.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/ButtonEdit.h"

#include "BenchSteps.h"
#include "FormBench.h"
#include "MoveSteps.h"

namespace {

constexpr int kProducts = 66667;
constexpr int kRuns = 3;
const QString kOperator = QStringLiteral("ADMIN");
const QString kPassword = QStringLiteral("ADMIN");

using kvbench::median;
using kvbench::msSince;

// Per product into Y9943: an adjustment before the period (the opening) and a shop delivery's
// issue in it (a movement), booked straight into the journal.
QStringList fixture()
{
    const QString rows = QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1 - 1) "
        "INSERT INTO CKJXCMX (Kind, LXMC, SCol, BillTable, DJBH, MXBH, Event, Rev, CKDM, CKDM1, QDDM, DJRQ, RQ, "
        "BookedAt, Operator, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, BZJ, JE, BZJE) SELECT %2, 0, 'Y9943', "
        "NULL, '01', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '%3'), strftime('%Y-%m-%d 00:00:00', 'now', "
        "'localtime', '%3'), datetime('now'), 'bench', printf('ZP%06d', i), '01', 'M', %4, 100, 1, 100, 100, 100 "
        "FROM n;");
    return {rows.arg(kProducts).arg(
                QStringLiteral("'StorageAdjList_IN', '库存调整', 13, 'StorageAdjList', 'SAPIVOT' || (i / 1000), "
                               "i % 1000, 'ONE'"),
                QStringLiteral("-60 days"), QStringLiteral("5 + i % 7")),
            rows.arg(kProducts).arg(
                QStringLiteral("'PeiHuoStoList_Out', '商店配货', 8, 'PeihuoStoList', 'PSPIVOT' || (i / 1000), "
                               "i % 1000, 'OUT'"),
                QStringLiteral("-3 days"), QStringLiteral("-(1 + i % 3)"))};
}

// The server's own session on its database file: the fill and the read of one run, in ms.
class PivotServer {
public:
    explicit PivotServer(const QString& dbPath) : m_session(dbPath, QStringLiteral("bench"), nullptr, 0)
    {
        call(QStringLiteral("GetDataFromSrvRdt"), {kvtest::loginText(kOperator, kPassword), {}, {}, {}});
    }
    double run(const QString& fill, const QString& read, const QString& drop)
    {
        QElapsedTimer t;
        t.start();
        call(QStringLiteral("UpDateTableSTR"), {fill, QStringLiteral("0")});
        call(QStringLiteral("GetDataFromSrvRdt"), {read, {}, {}, drop});
        return msSince(t);
    }

private:
    void call(const QString& method, const QStringList& texts)
    {
        kv::RemoteArgs args;
        for (const QString& s : texts)
            args.push_back(kv::RemoteValue::fromText(s));
        const kv::RemoteValue answer = m_session.call(method, args);
        benchmark::DoNotOptimize(answer.bytes().size());
    }
    appsrv::AppSession m_session;
};

void measure(benchmark::State& state)
{
    kvtest::ClientSession session(kvbench::formSession(fixture(), kOperator, kPassword));
    session.dialogs().allowMessages(kv::mrOk);
    session.loadModule(QStringLiteral("WarehouseModule"));
    kv::Form* form = session.openForm(QStringLiteral("TSellDataAnalyse"));
    session.dialogs().onModal(QStringLiteral("TStorageSel"), [](QWidget* dlg) {
        movesteps::tickCode(dlg, QStringLiteral("storageID"), QStringLiteral("Y9943"));
    });
    form->findChild<kv::ButtonEdit*>(QStringLiteral("cxButtonEdit4"))->button()->click();
    form->findChild<QDateEdit*>(QStringLiteral("cxDateEdit1"))->setDate(QDate::currentDate().addDays(-30));
    auto* cube = form->findChild<kv::Cube*>(QStringLiteral("DCube1"));
    auto* view = form->findChild<kv::CubeGrid*>();
    auto* run = form->findChild<QToolButton*>(QStringLiteral("RzBitBtn1"));
    std::vector<double> clicks;
    for (int r = 0; r < kRuns + 1; ++r) {
        QElapsedTimer clock;
        clock.start();
        run->click();
        QApplication::processEvents();
        view->repaint();
        const double ms = msSince(clock);
        if (cube->recordCount() < 3 * kProducts) {
            state.SkipWithError("the run did not feed the rows");
            return;
        }
        if (r > 0)
            clicks.push_back(ms);
    }
    const QString fill = kvtest::lastSentText(session.server(), QStringLiteral("UpDateTableSTR"),
                                              QStringLiteral("EXEC ST_GetStorageJXCAnalyseNew"));
    const QStringList read = kvtest::lastCallArgs(session.server(), QStringLiteral("GetDataFromSrvRdt"));
    if (fill.isEmpty() || read.size() < 4) {
        state.SkipWithError("the run sent nothing");
        return;
    }
    PivotServer server(session.server().databasePath());
    const double serverMs = kvbench::medianAfterWarmUp(kRuns, [&] { return server.run(fill, read.at(0), read.at(3)); });
    const double click = median(clicks);
    std::printf("仓库进销存数据分析 on %lld rows: 统计 to the pivot drawn %.1f ms; server's own calls %.1f ms; ratio "
                "%.2f (target at most 2)\n",
                static_cast<long long>(cube->recordCount()), click, serverMs, click / serverMs);
    state.counters["click_ms"] = click;
    state.counters["server_ms"] = serverMs;
}

void BM_WarehouseInSalesStock200000(benchmark::State& state) { kvbench::runFormBench(state, measure); }

BENCHMARK(BM_WarehouseInSalesStock200000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
