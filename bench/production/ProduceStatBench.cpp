// What a production statistics user waits for: from the click on "统计" in the receipt statistics
// over 100,000 receipt lines to the detail's rows and footers drawn, and in the receipt analysis to
// the pivot fed 200,000 lines drawn, through the module library against a reference server; each
// against the server's own time for the statement the window sent, run in-process on its database
// file, plus one render of the window the click refills. Prints them, the ratios and the target.

#include <cstdio>
#include <vector>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/DataGrid.h"

#include "BenchSteps.h"
#include "FormBench.h"

namespace {

constexpr int kRuns = 3;
const QString kOperator = QStringLiteral("ADMIN");
const QString kPassword = QStringLiteral("ADMIN");

// Ten products and receipts of JG01 into CK993 over the last 25 days, each with ten lines of the ten
// products: every line its own row of the detail (document, product).
QStringList receiptFixture(int receipts)
{
    return {
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10) "
                       "INSERT INTO SpList (ProductID, ProductName, ProductDW, SpProperty1, OutPrice1, Stop) "
                       "SELECT printf('PB%04d', i), printf('测试成衣%04d', i), '件', '01', 100, '0' FROM n;"),
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO P_ProduceInStorage (DJBH, DJRQ, QDDM, DM1, DM2, ZDR, ZDRQ, Acception, Stop) "
                       "SELECT printf('PEB%06d', i), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', "
                       "'-' || (i % 25) || ' days'), '01', 'JG01', 'CK993', '系统管理员', "
                       "strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '0', '0' FROM n;")
            .arg(receipts),
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO P_ProduceInStorageMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, "
                       "DJ, ZK, JE, BZJ, BZJE) "
                       "SELECT printf('PEB%06d', i / 10 + 1), i % 10 + 1, i % 10 + 1, printf('PB%04d', i % 10 + 1), "
                       "'01', 'M', 2, 60, 1, 120, 65, 130 FROM n;")
            .arg(receipts * 10 - 1),
    };
}

struct Run {
    const char* title;
    const char* formClass;
    const char* rowsName; // the set the click fills
    const char* grid;     // the grid drawn; empty: the pivot
    int rows;
};

void measure(benchmark::State& state, const Run& run, const QStringList& fixture)
{
    kvtest::ClientSession session(kvbench::formSession(fixture, kOperator, kPassword));
    session.dialogs().allowMessages(kv::mrOk);
    session.loadModule(QStringLiteral("ProductionInModule"));
    kv::Form* form = session.openForm(QString::fromLatin1(run.formClass));
    auto* button = form->findChild<QToolButton*>(QStringLiteral("RzBitBtn1"));
    auto* grid = run.grid[0] ? form->findChild<kv::DataGrid*>(QString::fromLatin1(run.grid)) : nullptr;
    kv::DataSet* rows = form->findChild<kv::DataSet*>(QString::fromLatin1(run.rowsName));
    std::vector<double> clicks;
    QString footer;
    for (int r = 0; r < kRuns + 1; ++r) {
        QApplication::processEvents();
        QElapsedTimer clock;
        clock.start();
        button->click();
        if (grid)
            footer = grid->footerText(grid->columnOfField(QStringLiteral("SL")));
        QApplication::processEvents();
        form->repaint();
        const double ms = kvbench::msSince(clock);
        if (!rows || rows->recordCount() < run.rows) {
            state.SkipWithError("the run did not list the rows");
            return;
        }
        if (r > 0)
            clicks.push_back(ms);
    }
    const QString sql = kvtest::lastSentText(session.server(), QStringLiteral("GetDataFromSrvRdt"),
                                             QStringLiteral("EXEC Stm_GetQueryDataFromServer"));
    if (sql.isEmpty() || (grid && footer.isEmpty())) {
        state.SkipWithError("the run sent nothing or showed no footer");
        return;
    }
    kvbench::InProcessServer server(session.server().databasePath(), kOperator, kPassword);
    const double serverMs = server.medianCall(sql, kRuns);
    const double renderMs = kvbench::medianAfterWarmUp(kRuns, [form] {
        QElapsedTimer t;
        t.start();
        static_cast<void>(form->grab());
        return kvbench::msSince(t);
    });
    const double click = kvbench::median(clicks);
    const double baseline = serverMs + renderMs;
    std::printf("%s, %d rows: 统计 to the window drawn %.1f ms; baseline %.1f ms (server's own call %.1f ms, one "
                "render of the window %.1f ms); ratio %.2f (target at most 2)\n",
                run.title, rows->recordCount(), click, baseline, serverMs, renderMs, click / baseline);
    state.counters["click_ms"] = click;
    state.counters["server_ms"] = serverMs;
    state.counters["render_ms"] = renderMs;
    state.counters["baseline_ms"] = baseline;
}

void BM_ReceiptStatisticsDetailOver100kLines(benchmark::State& state)
{
    static const Run run{"receipt statistics detail over 100,000 receipt lines", "TProduceInStorageSta",
                         "StockListNull", "cxGrid1DBTableView4", 100000};
    kvbench::runFormBench(state, [](benchmark::State& s) { measure(s, run, receiptFixture(10000)); });
}

void BM_ReceiptAnalysisPivot200kLines(benchmark::State& state)
{
    static const Run run{"receipt analysis, the pivot fed 200,000 lines", "TProduceInStorDataAnalyse", "CDS_Main", "",
                         200000};
    kvbench::runFormBench(state, [](benchmark::State& s) { measure(s, run, receiptFixture(20000)); });
}

BENCHMARK(BM_ReceiptStatisticsDetailOver100kLines)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReceiptAnalysisPivot200kLines)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
