// What the operator waits for when looking up the stock of an allocation application of 1,000
// variants, each held by 20 supplying shops: from the press of "查找库存" to the merged grid drawn
// (St_TransferProductFenbuList answering 20,000 rows, the grid filled and its equal neighbours
// merged), through the module library against a reference server; against the server's own time for
// its call, as its call log gives it, plus one render of the dialog the action refills. Prints the
// medians, their ratio and the target.

#include <cstdio>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/MergedCellGrid.h"

#include "BenchSteps.h"
#include "FormBench.h"

namespace {

// Seeds a reference server with one allocation application and its shops' stock, then times the
// stock lookup through the form. The application is made current once; six passes then press the
// form's button, and a handler registered beforehand does the timed work inside the modal dialog.
// It hands its figures back through captured locals, which the loop checks for a full grid before
// adding them to the series. The size constants shape both the seeded rows and the expected row
// count.
constexpr int kColours = 100;
constexpr int kSizes = 10;
constexpr int kShops = 20;
constexpr int kRuns = 5;
const QString kOperator = QStringLiteral("ADMIN");
const QString kNumber = QStringLiteral("TAS98B000001");

// The dealer D98B with its applicant S98B00 and 20 shops S98B01-S98B20, each holding 5 of every
// variant of H99801 in colours C000-C099 and sizes Z0-Z9 (checked adjustments, booked as saved); a
// checked application of S98B00 for one of each variant.
QStringList fixture()
{
    // Shared head of the bulk inserts, yielding i from 0 to 999, one per variant. Its %1 is filled
    // here, before an INSERT with a %1 of its own is appended.
    const QString variants = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < "
                                            "%1 - 1) ")
                                 .arg(kColours * kSizes);
    // The quotient gives the colour and the remainder the size, so no two values of i share a
    // pair: i = 57 gives 57 / 10 = 5, padded to C005, and 57 % 10 = 7, so Z7. Three digits keep up
    // to 1,000 colours apart.
    const QString colour = QStringLiteral("'C' || substr('00' || (i / %1), -3)").arg(kSizes);
    const QString size = QStringLiteral("'Z' || (i % %1)").arg(kSizes);
    QStringList sql;
    sql << QStringLiteral("INSERT INTO CustomerList (CustomerID, CustomerName, SXDM, QDDM, SJJXS, DefCK, DefStock, "
                          "QYDM, LBDM, JGXZ, ZK, KL, PREJGXZ, PREZK, Stop) VALUES ('D98B', '测试经销', '2', '0101', "
                          "'000', 'CK98B00', 'CK98B00', '01', '01', 'OutPrice1', 1, 1, 'OutPrice1', 1, '1')");
    // Runs from 0 to 20 inclusive: 0 makes the applicant and the warehouse CK98B00 that the dealer
    // row names as its default, 1 to 20 make the shops.
    for (int shop = 0; shop <= kShops; ++shop) {
        const QString code = QStringLiteral("S98B%1").arg(shop, 2, 10, QLatin1Char('0'));
        const QString stock = QStringLiteral("CK98B%1").arg(shop, 2, 10, QLatin1Char('0'));
        sql << QStringLiteral("INSERT INTO StorageList (StorageID, StorageName, XZDM, QDDM, JXSDM, QYDM, LBDM, Xz, "
                              "Stop, JGXZ, ZK, KL) VALUES ('%1', '%1', '8', '0101', '%2', '01', '02', '1', '1', "
                              "'OutPrice1', 1, 1)")
                   .arg(stock, code);
        sql << QStringLiteral("INSERT INTO CustomerList (CustomerID, CustomerName, SXDM, QDDM, SJJXS, DefCK, "
                              "DefStock, QYDM, LBDM, JGXZ, ZK, KL, PREJGXZ, PREZK, Stop) VALUES ('%1', '%1', '8', "
                              "'0101', 'D98B', '%2', '%2', '01', '01', 'OutPrice1', 1, 1, 'OutPrice1', 1, '1')")
                   .arg(code, stock);
        // The applicant gets no stock, so a variant has 20 holders and not 21.
        if (shop == 0)
            continue;
        const QString adjustment = QStringLiteral("SA98B%1").arg(shop, 2, 10, QLatin1Char('0'));
        sql << QStringLiteral("INSERT INTO StorageAdjList (DJBH, DJRQ, QDDM, DM2, Checked, Checker, CheckTime, "
                              "Acception, Stop, ZDR, ZDRQ) VALUES ('%1', '2026-02-06 00:00:00', '0101', '%2', '1', "
                              "'系统管理员', '2026-02-06 00:00:00', '0', '0', '系统管理员', '2026-02-06 00:00:00')")
                   .arg(adjustment, stock);
        // arg() applies to the second literal before the + joins it to variants. Its three-value
        // form fills the markers in one pass, so the percent sign inside the size expression is
        // not read as a marker.
        sql << variants
                   + QStringLiteral("INSERT INTO StorageAdjListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, "
                                    "SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE) SELECT '%1', i + 1, i + 1, 'H99801', %2, "
                                    "%3, 5, 300, 1, 1500, 300, 1500 FROM n")
                         .arg(adjustment, colour, size);
    }
    // The header quantity of 1,000 equals the sum of the one-piece lines inserted below. arg()
    // replaces numbered markers, so strftime's %Y, %m and %d reach SQLite unchanged.
    sql << QStringLiteral("INSERT INTO TransferManagementApp (DJBH, DJRQ, QDDM, TransferType, DM1, DM2, DM3, DRZK, "
                          "SL, Checked, Executed, Stop, Spare8, ZDR, ZDRQ) VALUES ('%1', strftime('%Y-%m-%d 00:00:00', "
                          "'now', 'localtime'), '0101', '01', 'D98B', 'S98B00', 'S98B01', 1, %2, '1', '0', '0', 0, "
                          "'系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'))")
               .arg(kNumber)
               .arg(kColours * kSizes);
    sql << variants
               + QStringLiteral("INSERT INTO TransferManagementAppMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, "
                                "SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE) SELECT '%1', i + 1, 1001 + i, "
                                "'H99801', %2, %3, 1, 0, 0, 0, 300, 1, 300, 300, 300 FROM n")
                     .arg(kNumber, colour, size);
    return sql;
}

bool moveTo(kv::Form* form, const QString& number)
{
    return kvbench::moveToDocument(form, u"DBGridEh1", QStringLiteral("CDS_main"), number);
}

void measure(benchmark::State& state)
{
    kvtest::ClientSession session(kvbench::formSession(fixture(), kOperator, kOperator));
    session.loadModule(QStringLiteral("AllocationModule"));
    kv::Form* form = session.openForm(QStringLiteral("TAllocateApp"));
    form->showMaximized();
    if (!moveTo(form, kNumber)) {
        state.SkipWithError("the application is not listed");
        return;
    }
    QApplication::processEvents();

    kvbench::PressSeries series;
    for (int run = 0; run <= kRuns; ++run) {
        // The handler fills these by reference and they are read as soon as click() returns, so
        // the dialog must have opened and closed within that call.
        double span = 0;
        double renderMs = 0;
        int rows = 0;
        qsizetype before = 0;
        session.dialogs().onModal(QStringLiteral("TAllocateAppExecute"), [&](QWidget* dlg) {
            auto* grid = kv::widgetByName<kv::MergedCellGrid>(dlg, u"ASG");
            // Handles the dialog's pending events first, so their cost stays out of the span.
            QApplication::processEvents();
            // Log position just before the press; calls logged earlier, in former passes for
            // instance, stay out of the server time.
            before = kvtest::loggedCalls(session.server()).size();
            QElapsedTimer clock;
            clock.start();
            kv::clickButton(dlg, u"RzBitBtn2");
            QApplication::processEvents();
            // repaint() draws at once instead of queueing, so the grid is drawn before the clock
            // is read.
            grid->repaint();
            span = kvbench::msSince(clock);
            rows = grid->rowCount();
            // One render of the dialog the action refills, with the same rows.
            QElapsedTimer render;
            render.start();
            dlg->grab();
            renderMs = kvbench::msSince(render);
            kv::clickButton(dlg, u"RzBitBtn3");
        });
        kv::widgetByName<QToolButton>(form, u"ToolButton3")->click();
        // 100 * 10 * 20 = 20,000 stock rows and two more make 20,002. Another count, such as the 0
        // left when the handler did not run, ends the benchmark, since the time would belong to a
        // different amount of work.
        if (rows != kColours * kSizes * kShops + 2) {
            state.SkipWithError("the stock rows are not all shown");
            return;
        }
        series.add(run, span, kvbench::loggedMsSince(session.server(), before, u"GetDataFromSrvRdt"), renderMs);
    }
    const kvbench::PressSeries::Medians m = series.report(state);
    std::printf("stock of an allocation application of %d variants with %d supplying shops each, press to merged grid "
                "drawn: %.1f ms; server's own time for its call: %.1f ms, one render of the dialog: %.1f ms; ratio "
                "%.2f (target at most 2)\n",
                kColours * kSizes, kShops, m.span, m.server, m.render, m.ratio());
}

void BM_AllocateAppStock(benchmark::State& state) { kvbench::runFormBench(state, measure); }

// One iteration is enough because measure() repeats the press itself and takes medians.
BENCHMARK(BM_AllocateAppStock)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
