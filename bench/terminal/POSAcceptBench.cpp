// What a terminal operator waits for when accepting a terminal sales bill of 2,000 lines: from the
// click on "验收" (its date answered) to the toolbar drawn again, through the module library against a
// reference server; against the server's own time for the calls the acceptance made (the state
// checks, the UPDATE ... FROM with its booking, the line reload), replayed in-process on its database
// file. Prints the two, their ratio and the target. Under valgrind --tool=callgrind
// --collect-atstart=no only the clicks after the warm-up are counted.

#include <cstdio>
#include <vector>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QPushButton>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/ToolBar.h"

#include "BenchSteps.h"
#include "Callgrind.h"
#include "FormBench.h"

namespace {

constexpr int kLines = 2000;
constexpr int kRuns = 3;
const QString kOperator = QStringLiteral("T002"); // the demo's terminal supervisor, every warehouse
const QString kPassword = QStringLiteral("1234");
const QString kBill = QStringLiteral("ZXTK0199001");

using kvbench::median;
using kvbench::msSince;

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
    auto* main = bill->findChild<kv::DataSet*>(QStringLiteral("CDS_main"));
    auto* accept = bill->findChild<QToolButton*>(QStringLiteral("ToolButton1"));
    auto* toolBar = bill->findChild<kv::ToolBar*>(QStringLiteral("ToolBar1"));
    auto connection = session.server().connect();
    std::vector<double> clicks;
    QList<kvtest::LoggedCall> accepted;
    for (int run = 0; run < kRuns + 1; ++run) {
        kvtest::query(*connection, kReset);
        bill->findChild<QToolButton*>(QStringLiteral("btnrefresh"))->click();
        main->locate(QStringLiteral("DJBH"), kBill);
        QApplication::processEvents();
        if (!accept->isEnabled()) {
            state.SkipWithError("the bill cannot be accepted");
            return;
        }
        session.dialogs().onModal(QStringLiteral("TSelectDateForm"), [](QWidget* dlg) {
            dlg->findChild<QDateEdit*>(QStringLiteral("DateTimePicker1"))->setDate(QDate::currentDate());
            dlg->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        });
        const qsizetype before = kvtest::withoutLogins(kvtest::loggedCalls(session.server())).size();
        QElapsedTimer clock;
        clock.start();
        if (run > 0)
            kvbench::toggleCollect();
        accept->click();
        QApplication::processEvents();
        toolBar->repaint();
        if (run > 0)
            kvbench::toggleCollect();
        const double ms = msSince(clock);
        if (main->fieldByName(u"Acception").asString() != u"1") {
            state.SkipWithError("the bill was not accepted");
            return;
        }
        accepted = kvtest::withoutLogins(kvtest::loggedCalls(session.server())).mid(before);
        if (run > 0)
            clicks.push_back(ms);
    }
    const QStringList booked =
        kvtest::queryRows(*connection, QStringLiteral("select count(*) from CKJXCMX where DJBH = '%1'").arg(kBill));
    if (booked.value(0) != QString::number(kLines)) {
        state.SkipWithError("the acceptance did not book the lines");
        return;
    }
    kvbench::InProcessServer server(session.server().databasePath(), kOperator, kPassword);
    std::vector<double> own;
    for (int run = 0; run < kRuns + 1; ++run) {
        server.call(kReset);
        const double ms = server.replay(accepted);
        if (run > 0)
            own.push_back(ms);
    }
    const double click = median(clicks);
    const double serverMs = median(own);
    std::printf("验收 of a terminal sales bill of %d lines (%d calls): click to toolbar drawn %.1f ms; server's own "
                "time for its calls %.1f ms; ratio %.2f (target at most 2)\n",
                kLines, int(accepted.size()), click, serverMs, click / serverMs);
    state.counters["click_ms"] = click;
    state.counters["server_ms"] = serverMs;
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
