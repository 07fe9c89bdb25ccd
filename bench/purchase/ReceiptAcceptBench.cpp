// What a receipt operator waits for when accepting a purchase receipt of 2,000 lines made from a
// receipt notice of an order, with the notice and the order open in their windows: from the click
// on "验收" (its date answered) to the toolbar drawn again, through the module library against a
// reference server; against the server's own time for the calls the acceptance made (the state
// checks, the update and its booking, the completion recompute, the open windows' reloads), replayed
// in-process on its database file. Prints the two, their ratio and the target. Under valgrind
// --tool=callgrind --collect-atstart=no only the clicks after the warm-up are counted.

#include <benchmark/benchmark.h>

#include <QApplication>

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
const QString kOperator = QStringLiteral("P011"); // the demo's receipt operator of CK01 and CK992
const QString kPassword = QStringLiteral("1234");
const QString kOrder = QStringLiteral("CD990001");
const QString kNotice = QStringLiteral("CT990001");
const QString kReceipt = QStringLiteral("CS990001");

// The lines of a document of 2,000 variants (SL 10), with their source quantities.
QString lines(const char* table, const QString& number, const char* extra, const char* values)
{
    return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1 - 1) "
                          "INSERT INTO %2 (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, "
                          "BZJE%3) SELECT '%4', i + 1, 1001 + i, printf('K26%03d', 1 + i % 95), printf('%02d', 1 + "
                          "(i / 95) % 3), CASE (i / 285) % 3 WHEN 0 THEN 'S' WHEN 1 THEN 'M' ELSE 'L' END, 10, 119.7, "
                          "0.9, 1197, 133, 1330%5 FROM n;")
        .arg(kLines)
        .arg(QString::fromLatin1(table), QString::fromLatin1(extra), number, QString::fromLatin1(values));
}

// A checked order of G02 into CK01, its checked notice and the notice's open receipt of every line.
QStringList fixture()
{
    const QString day = QStringLiteral("strftime('%Y-%m-%d 00:00:00', 'now', 'localtime')");
    return {
        QStringLiteral("INSERT INTO PurchaseOrder (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, ZDR, ZDRQ, Checked, Executed, "
                       "Stop, NoticeEnd) VALUES ('%1', %2, '01', 'G02', 'CK01', 'InPrice2', '订单专员', %2, '1', '1', "
                       "'0', '0');")
            .arg(kOrder, day),
        lines("PurchaseOrderMX", kOrder, ", SL1, SL2, SL3", ", 10, 0, 10"),
        QStringLiteral(
            "INSERT INTO PurchaseStoNotList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, ZDR, ZDRQ, Checked, Executed, "
            "Stop, NoticeEnd, OrderID) VALUES ('%1', %2, '01', 'G02', 'CK01', 'InPrice2', '订单专员', %2, "
            "'1', '1', '0', '0', '%3');")
            .arg(kNotice, day, kOrder),
        lines("PurchaseStoNotListMX", kNotice, ", SL1, SL2, SL3", ", 0, 0, 10"),
        QStringLiteral("INSERT INTO PurchaseStoList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, ZDR, ZDRQ, Acception, Stop, "
                       "NoticeID, OrderID) VALUES ('%1', %2, '01', 'G02', 'CK01', 'InPrice2', '入库专员', %2, '0', "
                       "'0', '%3', '%4');")
            .arg(kReceipt, day, kNotice, kOrder),
        lines("PurchaseStoListMX", kReceipt, ", SL1, SL2", ", 10, 0"),
    };
}

const QString kReset = QStringLiteral("update PurchaseStoList set Acception = '0', Accepter = NULL, AccTime = NULL "
                                      "where DJBH = '%1'")
                           .arg(kReceipt);

kv::Form* moveTo(kvtest::ClientSession& session, const char* className, const QString& number)
{
    kv::Form* form = session.openForm(QString::fromLatin1(className));
    form->findChild<kv::DataSet*>(QStringLiteral("CDS_main"))->locate(QStringLiteral("DJBH"), number);
    QApplication::processEvents();
    return form;
}

void measure(benchmark::State& state)
{
    kvtest::ClientSession session(kvbench::formSession(fixture(), kOperator, kPassword));
    session.dialogs().allowMessages(kv::mrYes);
    session.loadModule(QStringLiteral("PurchaseModule"));
    moveTo(session, "TStockOrderForm", kOrder);
    moveTo(session, "TPurchaseStoNotList", kNotice);
    kv::Form* receipt = moveTo(session, "TPurchaseOrder", kReceipt);
    kvbench::AcceptanceRun run;
    run.operatorCode = kOperator;
    run.password = kPassword;
    run.button = QStringLiteral("confirm");
    run.number = kReceipt;
    run.reset = kReset;
    run.lines = kLines;
    run.runs = kRuns;
    run.what = "a receipt of 2000 lines from a notice";
    kvbench::measureAcceptance(state, session, receipt, run);
}

void BM_PurchaseReceiptAccept2000(benchmark::State& state)
{
    try {
        for (auto _ : state)
            measure(state);
    } catch (...) {
        state.SkipWithError(qPrintable(kv::Application::exceptionText(std::current_exception())));
    }
}

BENCHMARK(BM_PurchaseReceiptAccept2000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
