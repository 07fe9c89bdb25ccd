// What a wholesale operator waits for when sending a sales bill made from a notice: a saved bill of
// 2,000 lines on a checked notice of the same lines is sent while the notice's window is open, from
// the click on "发出" (its question answered) to the toolbar restored (the UPDATE that books the goods
// out of the warehouse, the recompute of kind "6", the notice window followed), through the module
// library against a reference server; against the server's own time for the calls of that span, as
// its call log gives them, plus one render of the bill window and one of the notice window. Prints
// both, their ratio and the target.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/FormSteps.h"

#include "BenchSteps.h"
#include "FormBench.h"

namespace {

constexpr int kLines = 2000;
constexpr int kRuns = 5;
const QString kOrder = QStringLiteral("PFWS0900002");
const QString kNotice = QStringLiteral("PGWS0900002");
const QString kBill = QStringLiteral("PHWS0900002");

// A checked order, its checked notice and the saved bill of the notice, each of 2,000 lines of one
// piece, the notice's lines billed in full.
QStringList fixture()
{
    const QString header = QStringLiteral(
        "INSERT INTO %1 (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, Spare5, SL, ZDR, ZDRQ, %2, Stop, OrderID, Remark) "
        "VALUES ('%3', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '01', 'WS01', 'CK01', 'OutPrice2', 0.9, "
        "2000, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), %4, '0', '%5', '基准')");
    const QString lines = QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 1999) "
        "INSERT INTO %1 (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, "
        "BZJE) SELECT '%2', i + 1, 1001 + i, 'A26001', CASE i % 3 WHEN 0 THEN '01' WHEN 1 THEN '02' ELSE '03' END, "
        "CASE i % 4 WHEN 0 THEN 'S' WHEN 1 THEN 'M' WHEN 2 THEN 'L' ELSE 'XL' END, 1, %3, 0, %4, 89.1, 0.9, 89.1, "
        "99, 99 FROM n;");
    return {
        header.arg(QStringLiteral("WholeSalePeihuoAppList"), QStringLiteral("Checked, Executed"), kOrder,
                   QStringLiteral("'1', '1'"), QString()),
        lines.arg(QStringLiteral("WholeSalePeihuoAppListMX"), kOrder, QStringLiteral("1"), QStringLiteral("1")),
        header.arg(QStringLiteral("WholeSalePeihuoNotList"), QStringLiteral("Checked, Executed"), kNotice,
                   QStringLiteral("'1', '1'"), kOrder),
        lines.arg(QStringLiteral("WholeSalePeihuoNotListMX"), kNotice, QStringLiteral("0"), QStringLiteral("1")),
        header.arg(QStringLiteral("WholeSalePeihuoList"), QStringLiteral("Send, Acception"), kBill,
                   QStringLiteral("'0', '0'"), kOrder),
        lines.arg(QStringLiteral("WholeSalePeihuoListMX"), kBill, QStringLiteral("1"), QStringLiteral("0")),
        QStringLiteral("UPDATE WholeSalePeihuoList SET NoticeID='%1', FillSL='1' WHERE DJBH='%2'").arg(kNotice, kBill),
    };
}

bool moveTo(kv::Form* form, const QString& number)
{
    kv::DataSet* main = form->findChild<kv::DataSet*>(QStringLiteral("Cds_Main"));
    return main->locate(QStringLiteral("DJBH"), number);
}

void measure(benchmark::State& state)
{
    kvtest::ClientSession session(kvbench::formSession(fixture(), QStringLiteral("ADMIN"), QStringLiteral("ADMIN")));
    session.loadModule(QStringLiteral("WholesaleModule"));
    std::vector<double> sends, own, renders;
    for (int run = 0; run < kRuns + 1; ++run) {
        kv::Form* notice = session.openForm(QStringLiteral("TWholeSalePeihuoNotList"));
        kv::Form* bill = session.openForm(QStringLiteral("TWholeSaleConsignment"));
        if (!moveTo(notice, kNotice) || !moveTo(bill, kBill)
            || bill->findChild<kv::DataSet*>(QStringLiteral("Cds_Delta"))->recordCount() != kLines) {
            state.SkipWithError("the bill or its notice is not shown");
            return;
        }
        session.dialogs().answer(kv::mrYes, QStringLiteral("当前正在进行单据发出操作"));
        const qsizetype before = kvtest::loggedCalls(session.server()).size();
        QElapsedTimer clock;
        clock.start();
        kv::widgetByName<QToolButton>(bill, u"ToolButton1")->click();
        QApplication::processEvents();
        const double send = kvbench::msSince(clock);
        double serverMs = 0;
        const QList<kvtest::LoggedCall> calls = kvtest::loggedCalls(session.server());
        for (qsizetype i = before; i < calls.size(); ++i)
            serverMs += calls[i].ms;
        auto connection = session.server().connect();
        const kv::RecordSet booked = kvtest::query(
            *connection, QStringLiteral("select count(*) from CKJXCMX where DJBH='%1' and Event='OUT'").arg(kBill));
        if (booked.rowCount() != 1 || booked.textAt(0, 0).toInt() != kLines) {
            state.SkipWithError("the send did not book the bill");
            return;
        }
        // One render of each window the send refilled, with the same data.
        const double render = kvbench::medianAfterWarmUp(3, [bill, notice] {
            QElapsedTimer t;
            t.start();
            static_cast<void>(bill->grab());
            static_cast<void>(notice->grab());
            return kvbench::msSince(t);
        });
        // The next run sends the bill again from the start: taking the flag back unbooks it.
        kvtest::query(*connection, QStringLiteral("update WholeSalePeihuoList set Send='0', Sender=NULL, "
                                                  "SendTime=NULL where DJBH='%1'")
                                       .arg(kBill));
        bill->close();
        notice->close();
        QApplication::processEvents();
        if (run == 0)
            continue; // warm-up
        sends.push_back(send);
        own.push_back(serverMs);
        renders.push_back(render);
    }
    const double send = kvbench::median(sends);
    const double serverMs = kvbench::median(own);
    const double renderMs = kvbench::median(renders);
    const double baseline = serverMs + renderMs;
    std::printf("send of a wholesale sales bill of %d lines made from a notice, click to toolbar restored: %.1f ms; "
                "baseline %.1f ms (server's own time for its calls %.1f ms, one render of the bill and the notice "
                "window %.1f ms); ratio %.2f (target at most 2)\n",
                kLines, send, baseline, serverMs, renderMs, send / baseline);
    state.counters["send_ms"] = send;
    state.counters["server_ms"] = serverMs;
    state.counters["render_ms"] = renderMs;
}

void BM_WholesaleBillSendFromNotice(benchmark::State& state) { kvbench::runFormBench(state, measure); }

BENCHMARK(BM_WholesaleBillSendFromNotice)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
