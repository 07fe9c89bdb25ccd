// What the batch picking operator waits for on "订货分配": 50 planned variants allotted to a completed
// fair of 200 checked orders, each ordering every variant (10,000 order lines, 200 receiving
// warehouses), from the press to both grids redrawn (the plans sent, ST_FrmBatchPick writing 10,000
// lines, the header saved, the lines, variants and warehouse rows loaded again), through the module
// library against a reference server; against the server's own time for the calls the press made, as
// its call log gives them, plus one grab of the window it refills. Prints the medians, their ratio and
// the target.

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

constexpr int kOrders = 200;
constexpr int kVariants = 50;
constexpr int kRuns = 3;
const QString kOperator = QStringLiteral("ADMIN");
const QString kFair = QStringLiteral("OG980100001");

QString order(int run) { return QStringLiteral("WMB%1").arg(run, 4, 10, QLatin1Char('0')); }

// The fair, its warehouses and customers, its orders of two of each variant, and per run an order
// planning 400 of each variant (10 products in 5 sizes). Counts are joined in, not put by arg(): the
// texts hold printf patterns.
QStringList fixture()
{
    const QString orders = QString::number(kOrders);
    const QString variants = QString::number(kVariants);
    QStringList sql{
        QStringLiteral("INSERT INTO OrderClass (LBDM, LBMC, DJRQ, Checked, Executed, Stop, NoticeEnd) VALUES ('")
            + kFair + QStringLiteral("', '配货订货会', '2029-01-01', '1', '1', '0', '1');"),
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ") + orders
            + QStringLiteral(") INSERT INTO StorageList (StorageID, StorageName, XZDM, QDDM, JXSDM, QYDM, LBDM, DefCK, "
                             "MoveRange, Xz, Stop, JGXZ, ZK, KL) SELECT printf('CKB%03d', i), printf('配货仓%03d', "
                             "i), '3', '01', '000', '01', '01', 'CK01', '0', '1', '1', 'OutPrice1', 1, 1 FROM n;"),
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ") + orders
            + QStringLiteral(
                ") INSERT INTO OrdersGoodList (DJBH, DJRQ, DJGL, OrderGMBillType, BusinessWayID, JGXZ, ZK, "
                "QDDM, DM1, DM2, CustomerID, IsChannels, SL, JE, BZJE, Checked, Executed, Stop, ZDR, ZDRQ) "
                "SELECT printf('DHB%05d', i), '2029-01-02', printf('PDB%05d', i), '")
            + kFair
            + QStringLiteral("', '01', 'OutPrice1', 1, '01', printf('CKB%03d', i), 'CK01', printf('SB%03d', i), 0, ")
            + QString::number(kVariants * 2) + QStringLiteral(", 0, 0, '1', '1', '0', 'bench', '2029-01-02' FROM n;"),
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ")
            + QString::number(kOrders * kVariants - 1)
            + QStringLiteral(
                ") INSERT INTO OrdersGoodListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, "
                "DJ, ZK, JE, BZJ, BZJE) SELECT printf('DHB%05d', i / ")
            + variants + QStringLiteral(" + 1), i % ") + variants + QStringLiteral(" + 1, 1001 + i % ") + variants
            + QStringLiteral(", printf('PB%02d', (i % ") + variants
            + QStringLiteral(") / 5), '01', printf('%d', i % 5), 2, 139, 1, 278, 139, 278 FROM n;"),
    };
    for (int run = 0; run <= kRuns; ++run) {
        sql << QStringLiteral("INSERT INTO WholeMixNotList (DJBH, DJRQ, QDDM, OutStoreCode, ZDR, ZDRQ, Checked, "
                              "Executed, Stop, SL, JE, BZJE, DHBH, CKXZ) VALUES ('")
                   + order(run)
                   + QStringLiteral("', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '01', 'CK01', 'bench', "
                                    "strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '0', '0', '0', 0, 0, 0, '")
                   + kFair + QStringLiteral("', '0');");
        sql << QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ")
                   + QString::number(kVariants - 1)
                   + QStringLiteral(
                       ") INSERT INTO PH_PeihuoProductlist (djbh, ProductID, SpProperty1, SpProperty2, SL, "
                       "ispick) SELECT '")
                   + order(run) + QStringLiteral("', printf('PB%02d', i / 5), '01', printf('%d', i % 5), ")
                   + QString::number(kOrders * 2) + QStringLiteral(", '0' FROM n;");
    }
    return sql;
}

void measure(benchmark::State& state)
{
    kvtest::ClientSession session(kvbench::formSession(fixture(), kOperator, kOperator));
    {
        auto c = session.server().connect();
        kvtest::query(*c, QStringLiteral("UPDATE Information SET BillCount = 30"));
    }
    session.logInAgain(kOperator, kOperator);
    session.loadModule(QStringLiteral("TransferModule"));
    kv::Form* form = session.openForm(QStringLiteral("TFrmBatchPicking"));
    form->showMaximized();
    auto* edit = kv::widgetByName<QToolButton>(form, u"btnEdit");
    auto* allot = kv::widgetByName<QPushButton>(form, u"btnAllot");
    auto* variants = kv::widgetByName<kv::DataGrid>(form, u"cxGridPro");
    auto* stores = kv::widgetByName<kv::DataGrid>(form, u"cxGridStore");
    kv::DataSet* lines = form->findChild<kv::DataSet*>(QStringLiteral("CDS_delta"));

    kvbench::PressSeries series;
    for (int run = 0; run <= kRuns; ++run) {
        if (!kvbench::moveToDocument(form, u"DBGridEh1", QStringLiteral("CDS_main"), order(run))) {
            state.SkipWithError("the order is not listed");
            return;
        }
        QApplication::processEvents();
        edit->click();
        QApplication::processEvents();
        const qsizetype before = kvtest::loggedCalls(session.server()).size();
        QElapsedTimer clock;
        clock.start();
        allot->click();
        QApplication::processEvents();
        variants->repaint();
        stores->repaint();
        const double span = kvbench::msSince(clock);
        if (lines->recordCount() != kOrders * kVariants) {
            state.SkipWithError("the orders' lines were not allotted");
            return;
        }
        const int serverMs = kvbench::loggedMsSince(session.server(), before);
        QElapsedTimer render;
        render.start();
        form->grab();
        series.add(run, span, serverMs, kvbench::msSince(render));
    }
    const kvbench::PressSeries::Medians m = series.report(state);
    std::printf("order allotment of %d variants over %d orders, press to both grids redrawn: %.1f ms; server's own "
                "time for its calls: %.1f ms, one grab of the window: %.1f ms; ratio %.2f (target at most 2)\n",
                kVariants, kOrders, m.span, m.server, m.render, m.ratio());
}

void BM_BatchPickingAllot(benchmark::State& state) { kvbench::runFormBench(state, measure); }

BENCHMARK(BM_BatchPickingAllot)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
