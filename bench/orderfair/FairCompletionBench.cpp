// What an order fair operator waits for on "完成": a fair of 500 checked orders with 100,000 lines,
// half of them a channel's and half a shop's, handed over to the requests, from the Yes to the
// buttons set again, through the module library against a reference server; against an INSERT ...
// SELECT of every row the hand-over writes (the requests' headers and lines) into copies of the
// request tables with their indexes and no triggers, on the same database file, in one run. Prints
// both, the ratio and the target.

#include <cstdio>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QToolButton>

#include "kv/appbase/SqlHelpers.h"
#include "kv/appcore/Database.h"
#include "kv/data/DataSet.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/DataGrid.h"

#include "BenchSteps.h"
#include "Callgrind.h"
#include "FormBench.h"
#include "PlainTables.h"

namespace {

// Times one hand-over of a prepared fair through the form, then times plain inserts that derive
// the same kind of rows straight from the orders. The hand-over is measured once, without a
// warm-up, because it uses up its input: the button is expected to be disabled afterwards. Its
// result is checked in the database before the plain inserts start, so the two never overlap and a
// failed hand-over yields no ratio.
constexpr int kOrders = 500;
constexpr int kLinesPerOrder = 200;
const QString kOperator = QStringLiteral("ADMIN");
const QString kPassword = QStringLiteral("ADMIN");
const QString kFair = QStringLiteral("OG290100001");

// The checked fair with its checked orders, each of 200 lines.
QStringList fixture()
{
    return {
        QStringLiteral("INSERT INTO OrderClass (LBDM, LBMC, DJRQ, Checked, Executed, Stop, NoticeEnd) VALUES "
                       "('%1', '千单订货会', '2029-01-01', '1', '0', '0', '0');")
            .arg(kFair),
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO OrdersGoodList (DJBH, DJRQ, DJGL, OrderGMBillType, BusinessWayID, JGXZ, ZK, QDDM, "
                       "DM1, DM2, CustomerID, IsChannels, SL, JE, BZJE, Checked, Executed, Stop, ZDR, ZDRQ) SELECT "
                       "printf('DHB%05d', i), '2029-01-02', printf(CASE i % 2 WHEN 1 THEN 'QDB%05d' ELSE 'PDB%05d' "
                       "END, i), '%2', '01', 'OutPrice3', 0.8, '0102', 'CK03', 'CK01', 'A01', i % 2, %3, %3 * 79, "
                       "%3 * 139, '1', '0', '0', 'bench', '2029-01-02' FROM n;")
            .arg(kOrders)
            .arg(kFair)
            .arg(kLinesPerOrder),
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1 * %2 - 1) "
                       "INSERT INTO OrdersGoodListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, "
                       "ZK, JE, BZJ, BZJE, DFZK, DFJ, DFJE, DFBZJ, DFBZJE, BusinessWayID) SELECT printf('DHB%05d', i "
                       "/ %2 + 1), i % %2 + 1, 1001 + i % %2, printf('P%04d', i % 100), printf('%02d', i % 3), "
                       "printf('%d', i % 4), 1, 79, 1, 79, 139, 139, 0.8, 63.2, 63.2, 111.2, 111.2, '01' FROM n;")
            .arg(kOrders)
            .arg(kLinesPerOrder),
    };
}

// The same rows as plain inserts into copies of the request tables (their indexes, no triggers).
double plainInsertMs(const QString& databasePath)
{
    sqlite3* db = appsrv::openConnection(databasePath);
    // The write lock is taken at once, and creating the copies and filling them share this
    // transaction.
    appbase::executeSql(db, "BEGIN IMMEDIATE");
    kvbench::createPlainCopies(db, {"RoutePeihuoAppList", "RoutePeihuoAppListMX", "PeihuoAPPList", "PeihuoAPPListMX"},
                               false);
    // The text starts with a space because it follows directly on the last selected value, and it
    // ends inside the WHERE clause so that the channel condition can be added with AND.
    const QString ready = QStringLiteral(" FROM OrdersGoodList h WHERE h.OrderGMBillType = '%1'").arg(kFair);
    QElapsedTimer clock;
    // The clock starts after the copies exist, so creating tables and indexes is not counted.
    clock.start();
    // One pass per kind of order: flag 1 goes to the route tables, flag 0 to the others, each with
    // 250 headers and 50,000 lines.
    for (const auto& [header, lines, channel] :
         {std::tuple{"PlainRoutePeihuoAppList", "PlainRoutePeihuoAppListMX", "1"},
          std::tuple{"PlainPeihuoAPPList", "PlainPeihuoAPPListMX", "0"}}) {
        // The two numbers swap places: order DHB00001 related to QDB00001 becomes request QDB00001
        // related to DHB00001.
        appbase::executeSql(
            db,
            QStringLiteral("INSERT INTO %1 (DJBH, DJRQ, DJGL, JGXZ, QDDM, DM1, DM2, SL, JE, BZJE, Remark, ZDR, ZDRQ, "
                           "Checked, Executed, Stop) SELECT TRIM(h.DJGL), '2029-01-03', h.DJBH, h.JGXZ, h.QDDM, "
                           "h.DM1, h.DM2, h.SL, h.JE, h.BZJE, h.Remark, 'bench', '2029-01-03', '0', '0', '0'%2 AND "
                           "h.IsChannels = %3")
                .arg(QLatin1String(header), ready, QLatin1String(channel))
                .toUtf8()
                .toStdString());
        // The lines take their request number from the joined header with the same TRIM, which
        // keeps them matched to the header inserted above.
        appbase::executeSql(
            db, QStringLiteral("INSERT INTO %1 (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, "
                               "BZJ, BZJE, REMARK) SELECT TRIM(h.DJGL), l.MXBH, l.SPXH, l.ProductID, l.SpProperty1, "
                               "l.SpProperty2, l.SL, l.DJ, l.ZK, l.JE, l.BZJ, l.BZJE, l.Remark FROM OrdersGoodList h "
                               "JOIN OrdersGoodListMX l ON l.DJBH = h.DJBH WHERE h.OrderGMBillType = '%2' AND "
                               "h.IsChannels = %3")
                    .arg(QLatin1String(lines), kFair, QLatin1String(channel))
                    .toUtf8()
                    .toStdString());
    }
    // The commit lies inside the measured time, so writing the changes to the file counts as well.
    appbase::executeSql(db, "COMMIT");
    const double ms = kvbench::msSince(clock);
    appsrv::closeConnection(db);
    return ms;
}

void measure(benchmark::State& state)
{
    kvtest::ClientSession session(kvbench::formSession(fixture(), kOperator, kPassword));
    session.loadModule(QStringLiteral("OrderFairModule"));
    kv::Form* form = session.openForm(QStringLiteral("TOrderBaseInfoSet"));
    form->showMaximized();
    kv::DataSet* fairs = form->findChild<kv::DataSet*>(QStringLiteral("CDS_main"));
    // locate also makes the fair the current record, which the button then works on.
    if (!fairs->locate(QStringLiteral("LBDM"), kFair)) {
        state.SkipWithError("the fair is not listed");
        return;
    }
    QApplication::processEvents();
    auto* complete = form->findChild<QToolButton*>(QStringLiteral("btnNoticeEnd"));
    // The answer is queued beforehand because the question comes up while the click is still
    // running.
    session.dialogs().answer(kv::mrYes);
    QElapsedTimer clock;
    clock.start();
    // The two toggles enclose the click and its events, so they must stay a pair around exactly
    // this span.
    kvbench::toggleCollect();
    complete->click();
    QApplication::processEvents();
    kvbench::toggleCollect();
    const double completion = kvbench::msSince(clock);
    const QStringList handed =
        kvtest::queryRows(*session.server().connect(),
                          QStringLiteral("select count(*) from RoutePeihuoAppListMX where DJBH like 'QDB%'"));
    // The channel's half is counted, 500 * 200 / 2 = 50000 lines, read from the database and not
    // from the window. The disabled button shows that the form has caught up too.
    if (handed.value(0).toInt() != kOrders * kLinesPerOrder / 2 || complete->isEnabled()) {
        state.SkipWithError("the fair's orders were not handed over");
        return;
    }
    const double plain = plainInsertMs(session.server().databasePath());
    std::printf("completing a fair of %d orders with %d lines, Yes to the buttons set again: %.1f ms; INSERT ... "
                "SELECT of the requests' rows into copies without triggers: %.1f ms; ratio %.2f (target at most 3)\n",
                kOrders, kOrders * kLinesPerOrder, completion, plain, completion / plain);
    state.counters["completion_ms"] = completion;
    state.counters["plain_insert_ms"] = plain;
}

void BM_OrderFairCompletion500(benchmark::State& state)
{
    kvbench::runFormBench(state, [](benchmark::State& st) { measure(st); });
}

BENCHMARK(BM_OrderFairCompletion500)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
