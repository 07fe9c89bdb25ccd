// What a retail statistics user waits for: from the click on "统计" in the retail statistics over
// 200,000 bill lines of a shop to level 4's rows and footers drawn, and in sales against stock to the
// pivot fed 100,000 rows of st_SellStoreComp drawn, through the module library against a reference
// server; each against the server's own time for the statement the window sent, run in-process on
// its database file, plus one render of the window the click refills. Prints them, the ratios and
// the target.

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
#include "kv/testsupport/PickerSteps.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/DataGrid.h"

#include "BenchSteps.h"
#include "FormBench.h"

namespace {

constexpr int kRuns = 3;
const QString kOperator = QStringLiteral("ADMIN");
const QString kPassword = QStringLiteral("ADMIN");

// Sales bills of TK01 over the last 25 days, their lines in five tickets of two products each: every
// line its own row of level 4 (bill, ticket, product).
QStringList lineFixture(int bills, int lines)
{
    return {
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO POSSellList (DJBH, DJRQ, SupplementTime, QDDM, DM1, DM2, JGXZ, SL, JE, BZJE, ZDR, "
                       "ZDRQ, Acception, Stop) "
                       "SELECT printf('ZXB%06d', i), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', "
                       "'-' || (i % 25) || ' days'), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '01', "
                       "'TK01', 'TK01', 'OutPrice1', 0, 0, 0, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', "
                       "'localtime'), '0', '0' FROM n;")
            .arg(bills),
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO POSSellListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, "
                       "JE, BZJ, BZJE, Spare3) "
                       "SELECT printf('ZXB%06d', i / %2 + 1), i % %2 + 1, i % %2 + 1, CASE i % 2 WHEN 0 THEN "
                       "'ZS6601' ELSE 'C26001' END, '01', CASE i % 2 WHEN 0 THEN 'M' ELSE '40' END, 1, 180, 0.9, 180, "
                       "200, 200, printf('%d', (i % %2) / 2) FROM n;")
            .arg(bills * lines - 1)
            .arg(lines),
    };
}

// Products of ten variants each, every variant sold once in TK01 over the last 25 days.
QStringList pivotFixture(int products)
{
    return {
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO SpList (ProductID, ProductName, ProductDW, OutPrice1, Stop) "
                       "SELECT printf('B%05d', i), printf('测试商品%05d', i), '件', 100, '0' FROM n;")
            .arg(products),
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO POSSellList (DJBH, DJRQ, SupplementTime, QDDM, DM1, DM2, JGXZ, SL, JE, BZJE, ZDR, "
                       "ZDRQ, Acception, Stop) "
                       "SELECT printf('ZXC%06d', i), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', "
                       "'-' || (i % 25) || ' days'), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '01', "
                       "'TK01', 'TK01', 'OutPrice1', 0, 0, 0, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', "
                       "'localtime'), '0', '0' FROM n;")
            .arg(products),
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO POSSellListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, "
                       "JE, BZJ, BZJE) "
                       "SELECT printf('ZXC%06d', i / 10 + 1), i % 10 + 1, i % 10 + 1, printf('B%05d', i / 10 + 1), "
                       "CASE (i % 10) / 5 WHEN 0 THEN '01' ELSE '02' END, "
                       "CASE i % 5 WHEN 0 THEN 'S' WHEN 1 THEN 'M' WHEN 2 THEN 'L' WHEN 3 THEN 'XL' ELSE '39' END, "
                       "1, 90, 0.9, 90, 100, 100 FROM n;")
            .arg(products * 10 - 1),
    };
}

struct Run {
    const char* title;
    const char* formClass;
    const char* statementHead;
    int rows;
};

void measure(benchmark::State& state, const Run& run, const QStringList& fixture)
{
    kvtest::ClientSession session(kvbench::formSession(fixture, kOperator, kPassword));
    session.dialogs().allowMessages(kv::mrOk);
    session.loadModule(QStringLiteral("TillSales"));
    kv::Form* form = session.openForm(QString::fromLatin1(run.formClass));
    session.dialogs().onModal(QStringLiteral("TCustomerSel"), [](QWidget* dlg) {
        kvtest::choosePickerRow(dlg, QStringLiteral("CustomerID"), QStringLiteral("T01"));
    });
    kvtest::FormSteps::clickEditButton(form, u"cxButtonEdit1");
    auto* button = form->findChild<QToolButton*>(QStringLiteral("RzBitBtn1"));
    auto* grid = form->findChild<kv::DataGrid*>(QStringLiteral("cxGrid1DBTableView4"));
    kv::DataSet* rows = form->findChild<kv::DataSet*>(grid ? QStringLiteral("CDS_Level4") : QStringLiteral("CDS_Main"));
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
                                             QString::fromLatin1(run.statementHead));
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

void BM_RetailStatisticsLevel4Over200kLines(benchmark::State& state)
{
    static const Run run{"retail statistics level 4 over 200,000 bill lines", "TPosStat", "EXEC GetPosSellList1",
                         200000};
    kvbench::runFormBench(state, [](benchmark::State& s) { measure(s, run, lineFixture(20000, 10)); });
}

void BM_SalesAgainstStockPivot100kRows(benchmark::State& state)
{
    static const Run run{"sales against stock, the pivot fed 100,000 rows", "TTerminalSellBalance",
                         "exec st_SellStoreComp", 100000};
    kvbench::runFormBench(state, [](benchmark::State& s) { measure(s, run, pivotFixture(10000)); });
}

BENCHMARK(BM_RetailStatisticsLevel4Over200kLines)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SalesAgainstStockPivot100kRows)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
