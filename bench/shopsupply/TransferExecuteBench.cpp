// What the sending shop waits for when executing a transfer of 2,000 lines: from the OK of the courier
// details to the state line redrawn (the state tested, the goods documents made by
// MusterFreightCreate, the flags written and the state refreshed), through the module library against
// a reference server; against the server's own time for its two calls (MusterFreightCreate and the
// flag statement), as its call log gives them. Then MusterFreightCreate's own time against the plain
// inserts of the two documents' lines. Prints the medians, their ratios and the targets.

#include <cstdio>
#include <vector>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QToolButton>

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

namespace {

constexpr int kLines = 2000;
constexpr int kRuns = 5;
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

// The server's own time of the plain inserts of both documents' lines from the transfer's lines,
// then removed again.
void plainInserts(kv::RemoteConnection& c, const QString& number)
{
    const QString insert = QStringLiteral(
        "INSERT INTO %1 (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, "
        "BZJE, REMARK, Spare5) SELECT 'BENCH', MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, 0, 0, 0, DJ, ZK, "
        "JE, BZJ, BZJE, REMARK, Spare5 FROM TransferManagementMX WHERE DJBH = '%2' ");
    const kv::RemoteArgs args{kv::RemoteValue::fromText(insert.arg(QStringLiteral("PeihuoRetListMX"), number)
                                                        + insert.arg(QStringLiteral("PeihuoStoListMX"), number)),
                              kv::RemoteValue::fromText(QStringLiteral("0"))};
    c.invoke(QStringLiteral("UpDateTableSTR"), args);
    const kv::RemoteArgs clean{kv::RemoteValue::fromText(QStringLiteral("DELETE FROM PeihuoRetListMX WHERE DJBH = "
                                                                        "'BENCH' DELETE FROM PeihuoStoListMX WHERE "
                                                                        "DJBH = 'BENCH'")),
                               kv::RemoteValue::fromText(QStringLiteral("0"))};
    c.invoke(QStringLiteral("UpDateTableSTR"), clean);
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

    std::vector<double> spans, own, routine, inserts;
    for (int run = 0; run <= kRuns; ++run) {
        const QString number = transfer(run);
        if (!moveTo(form, number)) {
            state.SkipWithError("the transfer is not listed");
            return;
        }
        const kvbench::CourierExecution execution = kvbench::executeWithCourier(session, form);
        const double span = execution.spanMs;
        if (stateLine->text() != QStringLiteral("请验收")) {
            state.SkipWithError("the execution did not complete");
            return;
        }
        const int serverMs =
            execution.serverMs({QStringLiteral("MusterFreightCreate"), QStringLiteral("UpDateTableSTR")});
        const int routineMs = execution.serverMs({QStringLiteral("MusterFreightCreate")});
        const QList<kvtest::LoggedCall> calls = kvtest::loggedCalls(session.server());
        const qsizetype plainFrom = calls.size();
        plainInserts(*connection, number);
        const QList<kvtest::LoggedCall> after = kvtest::loggedCalls(session.server());
        const int plainMs = plainFrom < after.size() ? after[plainFrom].ms : 0;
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
    std::printf("MusterFreightCreate: %.1f ms; plain inserts of both documents' lines: %.1f ms; ratio %.2f (target at "
                "most 3)\n",
                routineMs, plainMs, plainMs > 0 ? routineMs / plainMs : 0.0);
    state.counters["span_ms"] = span;
    state.counters["server_ms"] = serverMs;
    state.counters["routine_ms"] = routineMs;
    state.counters["inserts_ms"] = plainMs;
}

void BM_TransferExecute(benchmark::State& state) { kvbench::runFormBench(state, measure); }

BENCHMARK(BM_TransferExecute)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
