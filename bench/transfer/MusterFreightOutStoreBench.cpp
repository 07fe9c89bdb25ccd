// What the batch transfer operator waits for on "调货": a product line whose variant 500 warehouses
// hold, over a stock journal of 1,000,000 rows, from the press to the out-store dialog shown with its
// lists (the senders with their usable stock from the server, each marked with what the document plans
// from it, the area types, the current transfer-out rows); against the server's own time for the calls
// the press made, as its call log gives them, plus one grab of the dialog. Prints the medians, their
// ratio and the target.

#include <cstdio>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QToolButton>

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

constexpr int kWarehouses = 500;
constexpr int kJournalRows = 1000000;
constexpr int kRuns = 5;
const QString kOperator = QStringLiteral("ADMIN");
const QString kDocument = QStringLiteral("WTB0001");

// 500 warehouses in use; the journal books 100 products (the first the demo's A26001) in black M
// over them, 20 rows a product and warehouse; a saved document sending A26001 black M to CKT001.
// Counts are joined in, not put by arg(): the texts hold printf patterns.
QStringList fixture()
{
    const QString warehouses = QString::number(kWarehouses);
    return {
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ") + warehouses
            + QStringLiteral(") INSERT INTO StorageList (StorageID, StorageName, XZDM, QDDM, JXSDM, QYDM, LBDM, DefCK, "
                             "MoveRange, Xz, Stop, JGXZ, ZK, KL) SELECT printf('CKT%03d', i), printf('调货仓%03d', "
                             "i), '3', '01', '000', '01', '01', 'CK01', '0', '1', '1', 'OutPrice1', 1, 1 FROM n;"),
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ")
            + QString::number(kJournalRows)
            + QStringLiteral(
                " - 1) INSERT INTO CKJXCMX (Kind, LXMC, SCol, BillTable, DJBH, MXBH, Event, Rev, CKDM, "
                "DJRQ, RQ, ProductID, SpProperty1, SpProperty2, SL) SELECT 'StorageAdjList_IN', '库存调整', "
                "13, 'StorageAdjList', printf('SB%07d', i / 100), i % 100, 'ONE', 0, printf('CKT%03d', 1 + "
                "i % ")
            + warehouses
            + QStringLiteral("), date('2025-01-01', '+' || (i % 424) || ' days') || ' 00:00:00', date('2025-01-01', "
                             "'+' || (i % 424) || ' days') || ' 00:00:00', CASE WHEN (i / ")
            + warehouses + QStringLiteral(") % 100 = 0 THEN 'A26001' ELSE printf('P%04d', (i / ") + warehouses
            + QStringLiteral(") % 100) END, '01', 'M', 1 + i % 5 FROM n;"),
        QStringLiteral("INSERT INTO WholeTransferManagent (DJBH, DJRQ, ZDR, ZDRQ, Checked, Executed, Stop, SL, JE, "
                       "BZJE) VALUES ('")
            + kDocument
            + QStringLiteral("', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), 'bench', strftime('%Y-%m-%d "
                             "00:00:00', 'now', 'localtime'), '0', '0', '0', 2, 278, 278);"),
        QStringLiteral("INSERT INTO WholeTransferManagent_In (djbh, spxh, ProductID, SpProperty1, SpProperty2, "
                       "productsave, InStoreCode, zk, InstoreSave, InstoreXh) VALUES ('")
            + kDocument + QStringLiteral("', 1001, 'A26001', '01', 'M', '1', 'CKT001', 1, '1', 101);"),
        QStringLiteral("INSERT INTO WholeTransferManagent_Out (DJBH, spxh, InStoreCode, OutStoreCode, ProductID, "
                       "SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE) VALUES ('")
            + kDocument
            + QStringLiteral("', 11101001, 'CKT001', 'CKT002', 'A26001', '01', 'M', 2, 139, 1, 278, 139, 278);"),
    };
}

void measure(benchmark::State& state)
{
    kvtest::ClientSession session(kvbench::formSession(fixture(), kOperator, kOperator));
    session.loadModule(QStringLiteral("TransferModule"));
    kv::Form* form = session.openForm(QStringLiteral("TFrmWholeMusterFreight"));
    form->showMaximized();
    if (!kvbench::moveToDocument(form, u"DBGridEh1", QStringLiteral("CDS_main"), kDocument)) {
        state.SkipWithError("the document is not listed");
        return;
    }
    QApplication::processEvents();
    kv::widgetByName<QToolButton>(form, u"btnEdit")->click();
    QApplication::processEvents();
    auto* transfer = kv::widgetByName<QPushButton>(form, u"SpeedButton5");

    kvbench::PressSeries series;
    for (int run = 0; run <= kRuns; ++run) {
        // Timed when the dialog shows, then grabbed and cancelled.
        double span = -1;
        double renderMs = 0;
        int senders = 0;
        QElapsedTimer clock;
        session.dialogs().onModal(QStringLiteral("TFrmOutStoreMusterFreight"), [&](QWidget* dialog) {
            span = kvbench::msSince(clock);
            if (auto* kys = dialog->findChild<kv::DataSet*>(QStringLiteral("cds_kys")))
                senders = kys->recordCount();
            QElapsedTimer render;
            render.start();
            dialog->grab();
            renderMs = kvbench::msSince(render);
            kv::clickButton(dialog, u"btnCancel");
        });
        const qsizetype before = kvtest::loggedCalls(session.server()).size();
        clock.start();
        transfer->click();
        QApplication::processEvents();
        if (span < 0 || senders < kWarehouses - 1) {
            state.SkipWithError("the out-store dialog did not list the senders");
            return;
        }
        series.add(run, span, kvbench::loggedMsSince(session.server(), before), renderMs);
    }
    const kvbench::PressSeries::Medians m = series.report(state);
    std::printf("调货 over %d warehouses holding the variant, a journal of %d rows, press to the out-store dialog "
                "shown: %.1f ms; server's own time for its calls: %.1f ms, one grab of the dialog: %.1f ms; ratio "
                "%.2f (target at most 2)\n",
                kWarehouses, kJournalRows, m.span, m.server, m.render, m.ratio());
}

void BM_MusterFreightOutStore(benchmark::State& state) { kvbench::runFormBench(state, measure); }

BENCHMARK(BM_MusterFreightOutStore)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
