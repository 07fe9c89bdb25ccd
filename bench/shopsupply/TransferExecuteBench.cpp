// What the sending shop waits for when executing a transfer of 2,000 lines: from the OK of the courier
// details to the state line redrawn (the state tested, the goods documents made by
// MusterFreightCreate, the flags written and the state refreshed), through the module library against
// a reference server; against the server's own time for its two calls (MusterFreightCreate and the
// flag statement), as its call log gives them. Then MusterFreightCreate's own time against the plain
// inserts of every row it writes (both documents' headers and lines, the journal rows their flags
// book, the number draws) into copies of those tables with their indexes and no triggers, as the
// server logs them; the rows the routine added to the database are counted apart, so the floor
// inserts as many. Prints the medians, their ratios and the targets.

#include <cstdio>
#include <vector>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QScopeGuard>
#include <QToolButton>

#include "kv/appbase/SqlHelpers.h"
#include "kv/appcore/Database.h"
#include "kv/appstock/StockRules.h"
#include "kv/data/DataSet.h"
#include "kv/data/RecordSet.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/DataGrid.h"

#include "BenchSteps.h"
#include "CourierExecution.h"
#include "FormBench.h"
#include "PlainTables.h"

namespace {

constexpr int kLines = 2000;
constexpr int kRuns = 5;
// The least the routine writes: both headers, their lines, the three bookings of the lines.
constexpr qint64 kLeastRows = 2 + 2 * kLines + 3 * kLines;
// ADMIN, of user type "1", executes every transfer; without its warehouse row it sees them all.
const QString kOperator = QStringLiteral("ADMIN");

QString transfer(int run) { return QStringLiteral("THCK99719%1").arg(run, 4, 10, QLatin1Char('0')); }

// A checked transfer of 2,000 lines of the demo's transfer product for each run and the warm-up, from
// CK9971 to CK9972 through CK997.
QStringList fixture()
{
    QStringList sql;
    for (int run = 0; run <= kRuns; ++run) {
        sql << QStringLiteral("INSERT INTO TransferManagement (DJBH, DJRQ, QDDM, TransferType, DM1, DM2, DM3, DCZK, "
                              "DRZK, Spare5, SL, Checked, Spare1, Executed, Acception, Stop, Spare8, ZDR, ZDRQ) VALUES "
                              "('%1', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '0101', '01', 'CK9971', "
                              "'CK9972', 'CK997', 0.9, 0.8, 0.8, %2, '1', '1', '0', '0', '0', 0, '系统管理员', "
                              "strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'));")
                   .arg(transfer(run))
                   .arg(kLines);
        sql << QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1 - 1) "
                              "INSERT INTO TransferManagementMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, "
                              "SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE, Spare5) SELECT '%2', i + 1, "
                              "1001 + i, 'H997001', '01', 'M', 1, 0, 0, 0, 180, 0.9, 180, 200, 200, 45 FROM n;")
                   .arg(kLines)
                   .arg(transfer(run));
    }
    return sql;
}

bool moveTo(kv::Form* form, const QString& number)
{
    return kvbench::moveToDocument(form, u"cxGrid2", QStringLiteral("main"), number);
}

// The tables the routine writes rows into.
constexpr std::initializer_list<const char*> kWritten = {"PeihuoRetList",   "PeihuoRetListMX", "PeihuoStoList",
                                                         "PeihuoStoListMX", "CKJXCMX",         "BillDraw"};

// The rows of the database's tables: all of them but the copies, or the copies only.
qint64 rowsIn(sqlite3* db, bool copies)
{
    appbase::Statement tables(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                                  "'sqlite%' AND (name LIKE 'Plain%') = ?1");
    sqlite3_bind_int(tables.get(), 1, copies ? 1 : 0);
    qint64 rows = 0;
    while (tables.step()) {
        appbase::Statement count(
            db, QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(tables.textColumn(0)).toUtf8().toStdString());
        count.step();
        rows += count.intColumn(0);
    }
    return rows;
}

// The plain inserts of the rows the execution of the transfer wrote, from those rows, into the
// copies, in one call as the routine is one; the server's own time for it, as it logged it.
int plainInserts(kvtest::ClientSession& session, kv::RemoteConnection& c, const QString& number)
{
    const QString documents = QStringLiteral("SELECT DJBH FROM %1 WHERE DJGL = '%2'");
    const QString header = QStringLiteral("INSERT INTO Plain%1 SELECT * FROM %1 WHERE DJGL = '%2' ");
    const QString lines = QStringLiteral("INSERT INTO Plain%1MX SELECT * FROM %1MX WHERE DJBH IN (%2) ");
    QString sql;
    for (const char* name : {"PeihuoRetList", "PeihuoStoList"}) {
        const QString table = QLatin1String(name);
        sql += header.arg(table, number) + lines.arg(table, documents.arg(table, number));
    }
    // The columns the bookings write, as they write them.
    const QString columns = appstock::journalColumns();
    sql += QStringLiteral("INSERT INTO PlainCKJXCMX (%1) SELECT %1 FROM CKJXCMX WHERE BillTable = 'PeihuoRetList' "
                          "AND DJBH IN (%2) ")
               .arg(columns, documents.arg(QStringLiteral("PeihuoRetList"), number));
    sql += QStringLiteral("INSERT INTO PlainCKJXCMX (%1) SELECT %1 FROM CKJXCMX WHERE BillTable = 'PeihuoStoList' "
                          "AND DJBH IN (%2) ")
               .arg(columns, documents.arg(QStringLiteral("PeihuoStoList"), number));
    // The draws of the two numbers, each key's latest: the return's of the sending shop, the delivery's
    // of the receiving one.
    sql += QStringLiteral("INSERT INTO PlainBillDraw SELECT * FROM BillDraw WHERE BillCount = (SELECT BillCount FROM "
                          "BillList WHERE BillList.BillID = BillDraw.BillID) AND BillID IN ('PRCK9971', 'PSCK9972')");
    const qsizetype from = kvtest::loggedCalls(session.server()).size();
    c.invoke(QStringLiteral("UpDateTableSTR"),
             kv::RemoteArgs{kv::RemoteValue::fromText(sql), kv::RemoteValue::fromText(QStringLiteral("0"))});
    const QList<kvtest::LoggedCall> after = kvtest::loggedCalls(session.server());
    return from < after.size() ? after[from].ms : 0;
}

void measure(benchmark::State& state)
{
    kvtest::ClientSession session(kvbench::formSession(fixture(), kOperator, kOperator));
    auto connection = session.server().connect();
    kvtest::query(*connection, QStringLiteral("DELETE FROM UserListMX WHERE ULDM = 'ADMIN'"));
    session.logInAgain(kOperator, kOperator);
    session.loadModule(QStringLiteral("ShopSupplyModule"));
    kv::Form* form = session.openForm(QStringLiteral("TPeiHuoMusterFreight"));
    auto* stateLine = kv::widgetByName<QLineEdit>(form, u"CxEditStatus");

    // An independent look at the database file: the copies made there, the rows counted.
    sqlite3* db = appsrv::openConnection(session.server().databasePath());
    const auto closeDb = qScopeGuard([db] { appsrv::closeConnection(db); });
    appbase::executeSql(db, "BEGIN IMMEDIATE");
    kvbench::createPlainCopies(db, kWritten, true);
    appbase::executeSql(db, "COMMIT");

    std::vector<double> spans, own, routine, inserts;
    for (int run = 0; run <= kRuns; ++run) {
        const QString number = transfer(run);
        if (!moveTo(form, number)) {
            state.SkipWithError("the transfer is not listed");
            return;
        }
        const qint64 rowsBefore = rowsIn(db, false);
        const kvbench::CourierExecution execution = kvbench::executeWithCourier(session, form);
        const double span = execution.spanMs;
        if (stateLine->text() != QStringLiteral("请验收")) {
            state.SkipWithError("the execution did not complete");
            return;
        }
        const int serverMs =
            execution.serverMs({QStringLiteral("MusterFreightCreate"), QStringLiteral("UpDateTableSTR")});
        const int routineMs = execution.serverMs({QStringLiteral("MusterFreightCreate")});
        const qint64 written = rowsIn(db, false) - rowsBefore;
        const qint64 copiesBefore = rowsIn(db, true);
        const int plainMs = plainInserts(session, *connection, number);
        const qint64 copied = rowsIn(db, true) - copiesBefore;
        if (written != copied || copied < kLeastRows) {
            state.SkipWithError("the plain inserts are not the rows the routine wrote");
            std::printf("the routine added %lld rows, the plain inserts %lld\n", static_cast<long long>(written),
                        static_cast<long long>(copied));
            return;
        }
        if (run == 1)
            std::printf("rows the routine added: %lld; rows of the plain inserts: %lld\n",
                        static_cast<long long>(written), static_cast<long long>(copied));
        if (run == 0)
            continue; // warm-up
        spans.push_back(span);
        own.push_back(serverMs);
        routine.push_back(routineMs);
        inserts.push_back(plainMs);
    }
    const double span = kvbench::median(spans);
    const double serverMs = kvbench::median(own);
    const double routineMs = kvbench::median(routine);
    const double plainMs = kvbench::median(inserts);
    std::printf("execution of a transfer of %d lines, courier OK to state line redrawn: %.1f ms; server's own time "
                "for its two calls: %.1f ms; ratio %.2f (target at most 2)\n",
                kLines, span, serverMs, serverMs > 0 ? span / serverMs : 0.0);
    std::printf(
        "MusterFreightCreate: %.1f ms; plain inserts of every row it writes into tables without triggers: %.1f ms; "
        "ratio %.2f (target at most 3)\n",
        routineMs, plainMs, plainMs > 0 ? routineMs / plainMs : 0.0);
    state.counters["span_ms"] = span;
    state.counters["server_ms"] = serverMs;
    state.counters["routine_ms"] = routineMs;
    state.counters["inserts_ms"] = plainMs;
}

void BM_TransferExecute(benchmark::State& state) { kvbench::runFormBench(state, measure); }

BENCHMARK(BM_TransferExecute)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
