// What a wholesale operator waits for when saving a notice made from an order: a notice of an order's
// 2,000 open lines (made as the order execution dialog makes it, each line with its order line's
// SPXH) is saved while the order's window is open, from the click on "保存F2" to the toolbar restored
// (header and lines in batches, the lines reloaded, the order recomputed in mode "1", the order
// window's row brought up to date), through the module library against a reference server; against
// the server's own time for the calls of that span, as its call log gives them, plus one render of
// the notice window and one of the order window. Prints both, their ratio and the target.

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
#include "kv/widgets/ButtonEdit.h"

#include "BenchSteps.h"
#include "FormBench.h"

namespace {

constexpr int kLines = 2000;
constexpr int kRuns = 5;
const QString kOrder = QStringLiteral("PFWS0900001");

// A checked order of WS01 with 2,000 lines of one piece each, none noticed.
QStringList fixture()
{
    return {
        QStringLiteral("INSERT INTO WholeSalePeihuoAppList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, Spare5, SL, JE, BZJE, "
                       "ZDR, ZDRQ, Checked, Executed, Stop, Remark) VALUES ('%1', strftime('%Y-%m-%d 00:00:00', "
                       "'now', 'localtime'), '01', 'WS01', 'CK01', 'OutPrice2', 0.9, %2, 0, 0, '系统管理员', "
                       "strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '1', '0', '0', '基准')")
            .arg(kOrder)
            .arg(kLines),
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1 - 1) "
                       "INSERT INTO WholeSalePeihuoAppListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, "
                       "SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE) SELECT '%2', i + 1, 1001 + i, 'A26001', "
                       "CASE i % 3 WHEN 0 THEN '01' WHEN 1 THEN '02' ELSE '03' END, "
                       "CASE i % 4 WHEN 0 THEN 'S' WHEN 1 THEN 'M' WHEN 2 THEN 'L' ELSE 'XL' END, 1, 0, 0, 0, 89.1, "
                       "0.9, 89.1, 99, 99 FROM n;")
            .arg(kLines)
            .arg(kOrder),
    };
}

bool moveTo(kv::Form* form, const QString& number)
{
    kv::DataSet* main = form->findChild<kv::DataSet*>(QStringLiteral("Cds_Main"));
    return main->locate(QStringLiteral("DJBH"), number);
}

// A new notice of WS01 on the order with the order's lines, as its execution dialog hands them over.
bool makeNotice(kvtest::ClientSession& session, kv::Form* order, kv::Form* notice)
{
    kv::widgetByName<QToolButton>(notice, u"btnNew")->click();
    session.dialogs().onModal(QStringLiteral("TCustomerSel"), [](QWidget* dlg) {
        kvtest::FormSteps::pickRow(dlg, QStringLiteral("CustomerID"), QStringLiteral("WS01"));
    });
    kvtest::FormSteps::clickEditButton(notice, u"RZ12");
    kv::DataSet* main = notice->findChild<kv::DataSet*>(QStringLiteral("Cds_Main"));
    kv::DataSet* lines = notice->findChild<kv::DataSet*>(QStringLiteral("Cds_Delta"));
    kv::DataSet* source = order->findChild<kv::DataSet*>(QStringLiteral("Cds_Delta"));
    if (main->fieldByName(u"DM1").asString().trimmed() != u"WS01" || source->recordCount() != kLines)
        return false;
    main->fieldByName(u"OrderID").setString(kOrder);
    lines->disableControls();
    for (source->first(); !source->eof(); source->next()) {
        lines->append();
        lines->fieldByName(u"DJBH").setString(main->fieldByName(u"DJBH").asString());
        for (const char16_t* f :
             {u"SPXH", u"ProductID", u"SpProperty1", u"SpProperty2", u"SL", u"DJ", u"ZK", u"JE", u"BZJ", u"BZJE"})
            lines->fieldByName(f).setValue(source->fieldByName(f).value());
        lines->fieldByName(u"SL1").setValue(source->fieldByName(u"SL").value());
        lines->post();
    }
    lines->enableControls();
    return lines->recordCount() == kLines;
}

void measure(benchmark::State& state)
{
    kvtest::ClientSession session(kvbench::formSession(fixture(), QStringLiteral("ADMIN"), QStringLiteral("ADMIN")));
    session.loadModule(QStringLiteral("WholesaleModule"));
    std::vector<double> saves, own, renders;
    for (int run = 0; run < kRuns + 1; ++run) {
        kv::Form* order = session.openForm(QStringLiteral("TWholeSalePeihuoAppList"));
        kv::Form* notice = session.openForm(QStringLiteral("TWholeSalePeihuoNotList"));
        if (!moveTo(order, kOrder) || !makeNotice(session, order, notice)) {
            state.SkipWithError("the notice was not made from the order");
            return;
        }
        const QString number =
            notice->findChild<kv::DataSet*>(QStringLiteral("Cds_Main"))->fieldByName(u"DJBH").asString().trimmed();
        moveTo(order, kOrder);
        const qsizetype before = kvtest::loggedCalls(session.server()).size();
        QElapsedTimer clock;
        clock.start();
        kv::widgetByName<QToolButton>(notice, u"btnSave")->click();
        QApplication::processEvents();
        const double save = kvbench::msSince(clock);
        double serverMs = 0;
        const QList<kvtest::LoggedCall> calls = kvtest::loggedCalls(session.server());
        for (qsizetype i = before; i < calls.size(); ++i)
            serverMs += calls[i].ms;
        auto connection = session.server().connect();
        const kv::RecordSet saved = kvtest::query(
            *connection, QStringLiteral("select count(*) from WholeSalePeihuoNotListMX where DJBH='%1'").arg(number));
        const kv::RecordSet executed = kvtest::query(
            *connection, QStringLiteral("select Executed from WholeSalePeihuoAppList where DJBH='%1'").arg(kOrder));
        if (saved.rowCount() != 1 || saved.textAt(0, 0).toInt() != kLines || executed.textAt(0, 0).trimmed() != u"1") {
            state.SkipWithError("the save did not store the notice or execute the order");
            return;
        }
        // One render of each window the save refilled, with the same data.
        const double render = kvbench::medianAfterWarmUp(3, [order, notice] {
            QElapsedTimer t;
            t.start();
            static_cast<void>(notice->grab());
            static_cast<void>(order->grab());
            return kvbench::msSince(t);
        });
        // The next run notices the order again from the start.
        kvtest::query(*connection,
                      QStringLiteral("delete from WholeSalePeihuoNotListMX where DJBH='%1' delete from "
                                     "WholeSalePeihuoNotList where DJBH='%1' update WholeSalePeihuoAppListMX set SL1=0 "
                                     "where DJBH='%2' update WholeSalePeihuoAppList set Executed='0' where DJBH='%2'")
                          .arg(number, kOrder));
        notice->close();
        order->close();
        QApplication::processEvents();
        if (run == 0)
            continue; // warm-up
        saves.push_back(save);
        own.push_back(serverMs);
        renders.push_back(render);
    }
    const double save = kvbench::median(saves);
    const double serverMs = kvbench::median(own);
    const double renderMs = kvbench::median(renders);
    const double baseline = serverMs + renderMs;
    std::printf("save of a wholesale notice of %d lines made from an order, click to toolbar restored: %.1f ms; "
                "baseline %.1f ms (server's own time for its calls %.1f ms, one render of the notice and the order "
                "window %.1f ms); ratio %.2f (target at most 2)\n",
                kLines, save, baseline, serverMs, renderMs, save / baseline);
    state.counters["save_ms"] = save;
    state.counters["server_ms"] = serverMs;
    state.counters["render_ms"] = renderMs;
}

void BM_WholesaleNoticeSaveFromOrder(benchmark::State& state) { kvbench::runFormBench(state, measure); }

BENCHMARK(BM_WholesaleNoticeSaveFromOrder)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
