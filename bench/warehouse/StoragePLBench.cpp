// What a warehouse operator waits for when an all-products profit and loss sheet is made: from the
// click on "继续盈亏" to the sheet's lines drawn, for a warehouse of 20,000 variants whose stock is a
// journal of 1,000,000 rows, through the module library against a reference server; against the
// server's own time for StoragePLCreate and the line query of the same run, as its call log gives
// them. Prints the three, the ratio and the target.

#include <cstdio>
#include <vector>

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>

#include "kv/data/DataSet.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/DataGrid.h"

#include "BenchSteps.h"
#include "FormBench.h"

namespace {

constexpr int kProducts = 2000; // 5 colours by 2 sizes each: 20,000 variants
constexpr int kVariants = kProducts * 10;
constexpr int kJournalRows = 1000000;
constexpr int kRuns = 3;
const QString kOperator = QStringLiteral("P016"); // the demo's warehouse operator without warehouses
const QString kPassword = QStringLiteral("1234");
const QString kWarehouse = QStringLiteral("KB939");
const QString kCheck = QStringLiteral("SIKB93900001");

using kvbench::median;
using kvbench::msSince;

// Variant v of the warehouse: product B<v / 10>, colour 0<v % 5 + 1>, size S or M.
const char* const kVariantColumns = "printf('B%05d', v / 10), printf('%02d', v % 5 + 1), "
                                    "CASE (v / 5) % 2 WHEN 0 THEN 'S' ELSE 'M' END";

// The statement with each {name} replaced (SQLite's own % and printf formats stay as they are).
QString filled(QString sql)
{
    const QString variants = QString::fromLatin1(kVariantColumns);
    sql.replace(QStringLiteral("{warehouse}"), kWarehouse);
    sql.replace(QStringLiteral("{check}"), kCheck);
    sql.replace(QStringLiteral("{variant}"), variants);
    sql.replace(QStringLiteral("{products}"), QString::number(kProducts));
    sql.replace(QStringLiteral("{variants}"), QString::number(kVariants));
    sql.replace(QStringLiteral("{rows}"), QString::number(kJournalRows));
    return sql;
}

QStringList fixture()
{
    return {
        filled(QStringLiteral("INSERT INTO StorageList (StorageID, StorageName, XZDM, QDDM, JXSDM, QYDM, LBDM, DefCK, "
                              "MoveRange, Xz, Stop, JGXZ, ZK, KL) VALUES ('{warehouse}', '盈亏测试仓', '2', '01', "
                              "'W99', '01', '01', '', '1', '1', '1', 'OutPrice1', 1, 1);")),
        filled(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < {products} "
                              "- 1) INSERT INTO SpList (ProductID, ProductName, ProductDW, OutPrice1, OutPrice2, "
                              "OutPrice3, OutPrice4, Stop) SELECT printf('B%05d', i), printf('盈亏款%d', i), '件', "
                              "100 + i % 50, 90, 80, 95, '0' FROM n;")),
        // The journal: fifty bookings of each variant over the last 200 days.
        filled(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < {rows} - 1) "
                              "INSERT INTO CKJXCMX (Kind, LXMC, SCol, BillTable, DJBH, MXBH, Event, Rev, CKDM, DJRQ, "
                              "RQ, ProductID, SpProperty1, SpProperty2, SL, Stop) SELECT 'StorageAdjList_IN', "
                              "'库存调整', 13, 'StorageAdjList', printf('SAB%06d', i / 1000), i % 1000 + 1, 'ONE', 0, "
                              "'{warehouse}', d, d, {variant}, CASE WHEN i % 7 = 0 THEN -1 ELSE 2 END, '0' FROM "
                              "(SELECT i, i % {variants} AS v, strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', "
                              "printf('-%d days', 1 + i % 200)) AS d FROM n);")),
        filled(QStringLiteral("INSERT INTO StorageInvList (DJBH, DJRQ, QDDM, DM1, DM2, ZDR, ZDRQ, Checked, Stop, "
                              "Notice, DJGL) VALUES ('{check}', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), "
                              "'01', '{warehouse}', '{warehouse}', '盈亏专员', strftime('%Y-%m-%d 00:00:00', 'now', "
                              "'localtime'), '1', '0', '0', '');")),
        filled(QStringLiteral("WITH RECURSIVE n(v) AS (SELECT 0 UNION ALL SELECT v + 1 FROM n WHERE v < {variants} "
                              "- 1) INSERT INTO StorageInvListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, "
                              "SpProperty2, SL) SELECT '{check}', v + 1, 1001 + v, {variant}, 60 + v % 9 FROM n;")),
        // An open bill, so that the judge shows and "继续盈亏" is clicked.
        filled(QStringLiteral("INSERT INTO PurchaseStoList (DJBH, DJRQ, DM2, SL, Acception, Stop) VALUES "
                              "('CSB9390001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), "
                              "'{warehouse}', 5, '0', '0');")),
    };
}

void draw(kv::DataGrid* grid)
{
    QApplication::processEvents();
    grid->viewport()->repaint();
}

void measure(benchmark::State& state)
{
    kvtest::ClientSession session(kvbench::formSession(fixture(), kOperator, kPassword));
    session.dialogs().allowMessages(kv::mrYes);
    session.loadModule(QStringLiteral("WarehouseModule"));
    kv::Form* form = session.openForm(QStringLiteral("TStoragePL"));
    auto* main = form->findChild<kv::DataSet*>(QStringLiteral("CDS_main"));
    auto* grid = form->findChild<kv::DataGrid*>(QStringLiteral("cxGrid1DBTableView1"));
    auto* all = form->findChild<QAction*>(QStringLiteral("N5"));
    std::vector<double> clicks;
    std::vector<double> servers;
    for (int run = 0; run < kRuns + 1; ++run) {
        kv::clickButton(form, u"btnNew");
        main->fieldByName(u"DM2").setString(kWarehouse);
        main->fieldByName(u"DM1").setString(kWarehouse);
        const QString number = main->fieldByName(u"DJBH").asString().trimmed();
        QElapsedTimer clock;
        session.dialogs().onModal(QStringLiteral("ProfitLossABillJudge"), [&clock](QWidget* judge) {
            clock.start();
            judge->findChild<QPushButton*>(QStringLiteral("RzBitBtn1"))->click();
        });
        const qsizetype before = kvtest::loggedCalls(session.server()).size();
        all->trigger();
        draw(grid);
        if (!clock.isValid()) {
            state.SkipWithError("the judge did not show");
            return;
        }
        const double click = msSince(clock);
        if (grid->rowCount() != kVariants) {
            state.SkipWithError("the sheet did not draw a line per variant");
            return;
        }
        // The server's own time: the lines written and the first read of them.
        double server = 0;
        bool create = false;
        bool read = false;
        const QList<kvtest::LoggedCall> calls = kvtest::loggedCalls(session.server());
        for (qsizetype i = before; i < calls.size(); ++i) {
            if (calls[i].method == u"StoragePLCreate" && !create) {
                server += calls[i].ms;
                create = true;
            } else if (create && !read && calls[i].method == u"GetDataFromSrvRdt"
                       && calls[i].args.value(0).contains(u"StoragePALListMX")) {
                server += calls[i].ms;
                read = true;
            }
        }
        if (!create || !read) {
            state.SkipWithError("the server's calls were not logged");
            return;
        }
        if (run > 0) {
            clicks.push_back(click);
            servers.push_back(server);
        }
        // The next run collects the check again.
        kvtest::query(*session.server().connect(),
                      QStringLiteral("Delete StoragePALListMX Where DJBH='%1' Delete StoragePALList Where DJBH='%1' "
                                     "Update StorageInvList Set DJGL='' Where DJBH='%2'")
                          .arg(number, kCheck));
        kv::clickButton(form, u"btnrefresh");
    }
    const double click = median(clicks);
    const double server = median(servers);
    std::printf("继续盈亏 /ALL on %d variants over a journal of %d rows: click to lines drawn %.1f ms; server's own "
                "StoragePLCreate and line query %.1f ms; ratio %.2f (target at most 2)\n",
                kVariants, kJournalRows, click, server, click / server);
    state.counters["click_ms"] = click;
    state.counters["server_ms"] = server;
}

void BM_StoragePLCreate20000(benchmark::State& state) { kvbench::runFormBench(state, measure); }

BENCHMARK(BM_StoragePLCreate20000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
