// What an order-fair analyst waits for on "统计": the product ranking over a fair of 200,000 order
// lines, from the click to the pivot shown, and the big-area overview of 2,000 product colours over
// 300 shops, from the click to the grid drawn; each against the server's own time for the statements
// the window sent plus one grab of the window it refills, with the same data, in one run. Prints the
// medians of three runs after a warm-up, the ratios and the target.

#include <cstdio>
#include <functional>
#include <vector>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QToolButton>

#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/PickerSteps.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/MergedCellGrid.h"

#include "BenchSteps.h"
#include "FormBench.h"

namespace {

// Two measurements share one path: fill a database, open the form, choose the fair, time the click
// on the button, then time what the server and the painting need on their own. clickRuns hands
// back the position in the call log where the last click began, and serverAndGrab uses it to pick
// out the statements to replay. The order matters, because the replay needs the logged calls and
// the grab needs the window already filled. The data is generated in SQL by recursive counters, so
// each row follows from its number.
constexpr int kRuns = 3;
const QString kOperator = QStringLiteral("ADMIN");
const QString kPassword = QStringLiteral("ADMIN");
const QString kFair = QStringLiteral("OG290200001");

// 1,000 products of three classes with two colours each.
QStringList products()
{
    // The class comes from i % 3 + 1, so product Q0004 falls into class 02. The last statement
    // names the fair three times as %1, and the single arg call fills in all three.
    return {
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) INSERT INTO "
                       "SpList (ProductID, ProductName, ProductDW, SpProperty1, OutPrice1, Stop) SELECT "
                       "printf('Q%04d', i), printf('分析商品%04d', i), '件', printf('%02d', i % 3 + 1), 100 + i, "
                       "'0' FROM n;"),
        QStringLiteral("INSERT INTO OrderClass (LBDM, LBMC, DJRQ, Checked, Stop, NoticeEnd) VALUES ('%1', "
                       "'分析订货会', '2029-02-01', '1', '0', '0');")
            .arg(kFair),
        QStringLiteral("INSERT INTO OrderClassGLDL (LBDM, DLDM, SizeInNumb) VALUES ('%1', '01', 4), ('%1', '02', 4), "
                       "('%1', '03', 4);")
            .arg(kFair)};
}

// 1,000 orders of 200 lines, every other one of the self-run big area F09.
QStringList rankingFixture()
{
    QStringList sql = products();
    // Integer division assigns the lines to the orders. For i = 399 the order is DHR00002 (399 /
    // 200 + 1), the line number 200, the product Q0400 and the quantity 1, which makes the amount
    // 79. The order headers count from 1 and the lines from 0, hence the + 1 in the line
    // statement.
    sql << QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) INSERT INTO "
                          "OrdersGoodList (DJBH, OrderGMBillType, CustomerID, Checked, Stop) SELECT printf('DHR%05d', "
                          "i), '%1', CASE i % 2 WHEN 0 THEN 'F09' ELSE 'A01' END, '1', '0' FROM n;")
               .arg(kFair)
        << QStringLiteral(
               "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 199999) INSERT INTO "
               "OrdersGoodListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, JE, BZJ, "
               "BZJE) SELECT printf('DHR%05d', i / 200 + 1), i % 200 + 1, i % 200 + 1, printf('Q%04d', i % "
               "1000 + 1), printf('%02d', i % 2 + 1), 'M', 1 + i % 3, 79, 79 * (1 + i % 3), 139, 139 * (1 + i "
               "% 3) FROM n;");
    return sql;
}

// The big area F19: its 2,000 product colours ordered, its 300 order-sharing shops of the classes A, B
// and C, each colour ordered by ten of them.
QStringList bigAreaFixture()
{
    QStringList sql = products();
    // The order's lines walk through the colours with i / 2 for the product and i % 2 for the
    // colour, so i = 0 and i = 1 are the two colours of Q0001. In the shop rows ten consecutive
    // numbers share one colour, and the step of 7 gives these ten different shops: i = 43 is shop
    // S002 with product Q0003 in colour 01. The shops split evenly into the classes, 100 each.
    sql << QStringLiteral("INSERT INTO CustomerList (CustomerID, CustomerName, SXDM, QDDM, SJJXS, DefCK, DefStock, "
                          "QYDM, LBDM, Stop, IsSelfShopBigArea) VALUES ('F19', '分析大区', '4', '0102', '000', 'CK01', "
                          "'F19', '01', '01', '1', '1');")
        << QStringLiteral("INSERT INTO CustomerABC (ABCCode, ABCName, IsOrderShare) VALUES ('QA', 'A', '1'), ('QB', "
                          "'B', '1'), ('QC', 'C', '1');")
        << QStringLiteral(
               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) INSERT INTO "
               "CustomerList (CustomerID, CustomerName, SXDM, QDDM, SJJXS, DefCK, DefStock, QYDM, LBDM, Stop, "
               "IsSelfShopBigArea, ABCCode) SELECT printf('S%03d', i), printf('直营店%03d', i), '3', '0102', "
               "'F19', 'CK01', printf('S%03d', i), '01', '01', '1', '0', CASE i % 3 WHEN 0 THEN 'QA' WHEN 1 "
               "THEN 'QB' ELSE 'QC' END FROM n;")
        << QStringLiteral("INSERT INTO OrderClassGLJXS (LBDM, CustID, CustomerID, DLSD, SXDM) VALUES ('%1', 'F19', "
                          "'F19', 'F19', '4');")
               .arg(kFair)
        << QStringLiteral("INSERT INTO OrdersGoodList (DJBH, OrderGMBillType, CustomerID, Checked, Stop) VALUES "
                          "('DHS00001', '%1', 'F19', '1', '0');")
               .arg(kFair)
        << QStringLiteral(
               "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 1999) INSERT INTO "
               "OrdersGoodListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, JE, BZJ, "
               "BZJE) SELECT 'DHS00001', i + 1, i + 1, printf('Q%04d', i / 2 + 1), printf('%02d', i % 2 + 1), "
               "'M', 30, 79, 2370, 139, 4170 FROM n;")
        << QStringLiteral(
               "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 19999) INSERT INTO "
               "OrderShopInf (OrderID, AreaID, ShopID, ProductID, SpProperty1) SELECT '%1', 'F19', "
               "printf('S%03d', (i * 7) % 300 + 1), printf('Q%04d', (i / 10) / 2 + 1), printf('%02d', (i / 10) "
               "% 2 + 1) FROM n;")
               .arg(kFair);
    return sql;
}

void chooseFair(kv::Form* form)
{
    auto* fair = form->findChild<QComboBox*>(QStringLiteral("cbFair"));
    // The fair is looked up by the item's data, not by its shown text. The list must already be
    // loaded: findData answers -1 for a fair it lacks, which would leave the box without a
    // selection.
    fair->setCurrentIndex(fair->findData(kFair));
}

// The server's own time for the calls the last click sent (those after from), plus one grab.
double serverAndGrab(kvtest::ClientSession& session, qsizetype from, kv::Form* form)
{
    QList<kvtest::LoggedCall> calls = kvtest::loggedCalls(session.server());
    calls = calls.mid(from);
    QList<kvtest::LoggedCall> reads;
    // Only the calls of this reading method are replayed; other logged calls add nothing to the
    // server's share.
    for (const kvtest::LoggedCall& c : calls)
        if (c.method == QLatin1String("GetDataFromSrvRdt"))
            reads << c;
    // The replay runs on the session's own database file, so the statements meet the same data as
    // they did behind the click.
    kvbench::InProcessServer server(session.server().databasePath(), kOperator, kPassword);
    const double serverMs = kvbench::medianAfterWarmUp(kRuns, [&] { return server.replay(reads); });
    const double grabMs = kvbench::medianAfterWarmUp(kRuns, [&] {
        QElapsedTimer t;
        t.start();
        // The grab paints the whole window with whatever it shows now, so this has to follow the
        // clicks that filled it.
        benchmark::DoNotOptimize(form->grab().size());
        return kvbench::msSince(t);
    });
    return serverMs + grabMs;
}

// Clicks "统计" once to warm up and kRuns more times; answers the median and the calls of the last.
double clickRuns(kvtest::ClientSession& session, kv::Form* form, const std::function<void()>& drawn, qsizetype& from)
{
    auto* run = form->findChild<QToolButton*>(QStringLiteral("RzBitBtn1"));
    std::vector<double> times;
    for (int r = 0; r <= kRuns; ++r) {
        // Overwritten in each pass, so after the loop it marks the log just before the last click,
        // and the calls of the warm-up and the earlier clicks stay out of the replay.
        from = kvtest::loggedCalls(session.server()).size();
        QElapsedTimer clock;
        clock.start();
        run->click();
        // Events left pending by the click are handled first, then drawn paints at once, so the
        // time read below includes the refreshed picture and not just the arrival of the data.
        QApplication::processEvents();
        drawn();
        if (r > 0)
            times.push_back(kvbench::msSince(clock));
    }
    return kvbench::median(times);
}

void measureRanking(benchmark::State& state)
{
    kvtest::ClientSession session(kvbench::formSession(rankingFixture(), kOperator, kPassword));
    session.dialogs().allowMessages(kv::mrOk);
    session.loadModule(QStringLiteral("OrderFairModule"));
    kv::Form* form = session.openForm(QStringLiteral("TOrderProductranking"));
    form->showMaximized();
    chooseFair(form);
    qsizetype from = 0;
    // repaint paints before it returns, whereas update would only schedule the painting and let
    // the clock stop too early.
    const double click = clickRuns(
        session, form, [form] { form->repaint(); }, from);
    const double server = serverAndGrab(session, from, form);
    std::printf("product ranking over 200000 order lines, 统计 to the pivot shown: %.1f ms; server's own time plus "
                "one grab: %.1f ms; ratio %.2f (target at most 3)\n",
                click, server, click / server);
    state.counters["click_ms"] = click;
    state.counters["server_ms"] = server;
}

void measureBigArea(benchmark::State& state)
{
    kvtest::ClientSession session(kvbench::formSession(bigAreaFixture(), kOperator, kPassword));
    session.dialogs().allowMessages(kv::mrOk);
    session.loadModule(QStringLiteral("OrderFairModule"));
    kv::Form* form = session.openForm(QStringLiteral("TOrderBigAreaShareAnalyze"));
    form->showMaximized();
    chooseFair(form);
    // The handler must be in place before the button is clicked, because the picker is modal and
    // is answered while that click is still running.
    session.dialogs().onModal(QStringLiteral("TCustomerSel1"), [](QWidget* dlg) {
        kvtest::choosePickerRow(dlg, QStringLiteral("CustomerID"), QStringLiteral("F19"));
    });
    form->findChild<kv::ButtonEdit*>(QStringLiteral("edtArea"))->button()->click();
    auto* grid = form->findChild<kv::MergedCellGrid*>(QStringLiteral("Grid"));
    qsizetype from = 0;
    // The cells are drawn on the viewport of the grid, so that is the widget to repaint inside the
    // measured time.
    const double click = clickRuns(
        session, form, [grid] { grid->viewport()->repaint(); }, from);
    // A time taken on a grid that stayed short of the 2,000 colours would mean nothing, so the
    // benchmark is skipped before the replay and sets no counters. Extra rows are accepted.
    if (grid->rowCount() < 2000) {
        state.SkipWithError("the overview did not list the product colours");
        return;
    }
    const double server = serverAndGrab(session, from, form);
    std::printf("big-area overview of 2000 product colours over 300 shops, 统计 to the grid drawn: %.1f ms; server's "
                "own time plus one grab: %.1f ms; ratio %.2f (target at most 3)\n",
                click, server, click / server);
    state.counters["click_ms"] = click;
    state.counters["server_ms"] = server;
}

void BM_OrderFairRanking200k(benchmark::State& state)
{
    kvbench::runFormBench(state, [](benchmark::State& st) { measureRanking(st); });
}

void BM_OrderFairBigArea2000x300(benchmark::State& state)
{
    kvbench::runFormBench(state, [](benchmark::State& st) { measureBigArea(st); });
}

// Warm-up and repeats are done by clickRuns, so the library is held to one iteration instead of
// choosing a count itself.
BENCHMARK(BM_OrderFairRanking200k)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OrderFairBigArea2000x300)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
