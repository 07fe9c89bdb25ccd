// What a shop operator waits for in the supply request's search panel: from the click on "查找" with
// a product condition over 20,000 requests of 10 lines each to the requests listed and the first
// one's lines drawn, through the module library against a reference server; against the server's
// own time for the search statement the form sent, run in-process on its database file. Prints both,
// their ratio and the target.

#include <cstdio>
#include <functional>
#include <vector>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DataGrid.h"

#include "BenchSteps.h"

namespace {

constexpr int kDocuments = 20000;
constexpr int kLines = 10;
constexpr int kRuns = 5;
const QString kOperator = QStringLiteral("S003"); // the demo's shop operator without warehouses
const QString kPassword = QStringLiteral("1234");

using kvbench::median;
using kvbench::msSince;

// Requests dated over the last 20 days (the period is longer), ten lines each, A26001 on four of them.
QStringList fixture()
{
    return {
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO PeihuoAPPList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, Spare5, SL, JE, BZJE, ZDR, ZDRQ, "
                       "Checked, Executed, Stop) "
                       "SELECT printf('PB%06d', i), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', "
                       "'-' || (i % 20) || ' days'), '0101', CASE i % 2 WHEN 0 THEN 'CK02' ELSE 'CK03' END, 'CK01', "
                       "'OutPrice1', 0.9, 10, 1112, 1390, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', "
                       "'localtime'), '0', '0', '0' FROM n;")
            .arg(kDocuments),
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO PeihuoAPPListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, "
                       "ZK, JE, BZJ, BZJE) "
                       "SELECT printf('PB%06d', i / %2 + 1), i % %2 + 1, 1001 + i % %2, CASE i % 5 WHEN 0 THEN "
                       "'A26001' WHEN 1 THEN 'A26001' WHEN 2 THEN 'A26002' ELSE 'B26001' END, '01', "
                       "CASE i % 3 WHEN 0 THEN 'S' WHEN 1 THEN 'M' ELSE 'L' END, 1, 125.1, 0.9, 125.1, 139, 139 "
                       "FROM n;")
            .arg(kDocuments * kLines - 1)
            .arg(kLines),
    };
}

void whenListed(const QPointer<QWidget>& dlg, kv::DataSet* temp, const std::function<void()>& act, int turns = 500)
{
    QTimer::singleShot(10, dlg, [dlg, temp, act, turns] {
        if (temp->isActive() && !temp->isEmpty())
            act();
        else if (turns > 0)
            whenListed(dlg, temp, act, turns - 1);
    });
}

// The product picker: asks for A26001 and ticks it.
void chooseProduct(QWidget* dlg)
{
    auto* temp = dlg->findChild<kv::DataSet*>(QStringLiteral("Temp"));
    kv::setEditText(dlg, u"edtsp", QStringLiteral("A26001"));
    kv::clickButton(dlg, u"RzBitBtn1");
    whenListed(dlg, temp, [dlg, temp] {
        if (temp->locate(QStringLiteral("ProductID"), QStringLiteral("A26001"))) {
            temp->edit();
            temp->fieldByName(u"sel").setString(QStringLiteral("1"));
            temp->post();
        }
        kv::clickButton(dlg, u"RzBitBtn2");
    });
}

void draw(kv::DataGrid* grid)
{
    QApplication::processEvents();
    grid->viewport()->repaint();
}

void measure(benchmark::State& state)
{
    kvtest::ClientSessionOptions options;
    options.server.logCalls = true;
    options.server.fixtureSql = fixture();
    options.operatorCode = kOperator;
    options.password = kPassword;
    kvtest::ClientSession session(options);
    session.loadModule(QStringLiteral("ShopSupplyModule"));
    kv::Form* form = session.openForm(QStringLiteral("TPeihuoAPPList"));
    form->findChild<QToolButton*>(QStringLiteral("btnLocate"))->click();
    session.dialogs().onModal(QStringLiteral("TProductSel"), chooseProduct);
    form->findChild<kv::ButtonEdit*>(QStringLiteral("cxButtonEdit7"))->button()->click();
    auto* list = form->findChild<kv::DataGrid*>(QStringLiteral("cxGrid2"));
    auto* lines = form->findChild<kv::DataGrid*>(QStringLiteral("cxGrid1"));
    auto* search = form->findChild<QToolButton*>(QStringLiteral("RzBitBtn1"));

    std::vector<double> clicks;
    int listRows = 0;
    int lineRows = 0;
    for (int run = 0; run < kRuns + 1; ++run) {
        QElapsedTimer clock;
        clock.start();
        search->click();
        draw(list);
        draw(lines);
        const double click = msSince(clock);
        listRows = list->rowCount();
        lineRows = lines->rowCount();
        if (run > 0)
            clicks.push_back(click); // the first is the warm-up
    }
    const QString searchSql =
        kvtest::lastSentText(session.server(), QStringLiteral("GetDataFromSrvRdt"), QStringLiteral(" select Distinct"));
    if (listRows < kDocuments || lineRows != kLines || !searchSql.contains(QStringLiteral("ProductID"))) {
        state.SkipWithError("the form did not list the requests or the lines");
        return;
    }
    kvbench::InProcessServer server(session.server().databasePath(), kOperator, kPassword);
    std::vector<double> searchServer;
    for (int run = 0; run < kRuns + 1; ++run) {
        const double s = server.call(searchSql);
        if (run > 0)
            searchServer.push_back(s);
    }
    const double click = median(clicks);
    const double searchMs = median(searchServer);
    std::printf("click to %d requests listed and the first one's %d lines drawn: %.1f ms; server's own search "
                "statement: %.1f ms; ratio %.2f (target at most 2)\n",
                listRows, lineRows, click, searchMs, click / searchMs);
    state.counters["click_ms"] = click;
    state.counters["search_server_ms"] = searchMs;
}

void BM_ShopRequestSearch20k(benchmark::State& state)
{
    try {
        for (auto _ : state)
            measure(state);
    } catch (...) {
        state.SkipWithError(qPrintable(kv::Application::exceptionText(std::current_exception())));
    }
}

BENCHMARK(BM_ShopRequestSearch20k)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
