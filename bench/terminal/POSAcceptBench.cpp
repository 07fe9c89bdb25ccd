// What a terminal operator waits for when accepting a terminal sales bill of 2,000 lines: from the
// click on "验收" (its date answered) to the toolbar drawn again, through the module library against a
// reference server; against the server's own time for the calls the acceptance made (the state
// checks, the UPDATE ... FROM with its booking, the line reload), replayed in-process on its database
// file. Prints the two, their ratio and the target. Under valgrind --tool=callgrind
// --collect-atstart=no only the clicks after the warm-up are counted.

#include <benchmark/benchmark.h>

#include "kv/data/DataSet.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/TestServer.h"

#include "AcceptanceRun.h"
#include "FormBench.h"

namespace {

constexpr int kLines = 2000;
constexpr int kRuns = 3;
const QString kOperator = QStringLiteral("T002"); // the demo's terminal supervisor, every warehouse
const QString kPassword = QStringLiteral("1234");
const QString kBill = QStringLiteral("ZXTK0199001");

// A saved bill of TK01 with 2,000 variants (SL 2).
QStringList fixture()
{
    const QString day = QStringLiteral("strftime('%Y-%m-%d 00:00:00', 'now', 'localtime')");
    return {
        QStringLiteral("INSERT INTO POSSellList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, ZDR, ZDRQ, Acception, Stop) VALUES "
                       "('%1', %2, '01', 'TK01', 'TK01', 'OutPrice1', '终端主管', %2, '0', '0');")
            .arg(kBill, day),
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1 - 1) "
                       "INSERT INTO POSSellListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, "
                       "JE, BZJ, BZJE) SELECT '%2', i + 1, i + 1, printf('K26%03d', 1 + i % 95), printf('%02d', 1 + "
                       "(i / 95) % 3), CASE (i / 285) % 3 WHEN 0 THEN 'S' WHEN 1 THEN 'M' ELSE 'L' END, 2, 119.7, "
                       "0.9, 239.4, 133, 266 FROM n;")
            .arg(kLines)
            .arg(kBill),
    };
}

const QString kReset =
    QStringLiteral("update POSSellList set Acception = '0', Accepter = NULL, AccTime = NULL where DJBH = '%1'")
        .arg(kBill);

void measure(benchmark::State& state)
{
    kvtest::ClientSession session(kvbench::formSession(fixture(), kOperator, kPassword));
    session.dialogs().allowMessages(kv::mrYes);
    session.loadModule(QStringLiteral("TillSales"));
    kv::Form* bill = session.openForm(QStringLiteral("TPOSConsignment"));
    kvbench::AcceptanceRun run;
    run.operatorCode = kOperator;
    run.password = kPassword;
    run.button = QStringLiteral("ToolButton1");
    run.number = kBill;
    run.reset = kReset;
    run.lines = kLines;
    run.runs = kRuns;
    run.what = "a terminal sales bill of 2000 lines";
    kvbench::measureAcceptance(state, session, bill, run);
}

void BM_TerminalSaleAccept2000(benchmark::State& state)
{
    try {
        for (auto _ : state)
            measure(state);
    } catch (...) {
        state.SkipWithError(qPrintable(kv::Application::exceptionText(std::current_exception())));
    }
}

BENCHMARK(BM_TerminalSaleAccept2000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
