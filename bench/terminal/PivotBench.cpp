// What a terminal sales pivot user waits for: from the click on "统计" in the terminal sales pivot
// over 200,000 bill lines of a shop, and in the daily in/sales/stock over 2,000 variants of a mall,
// 31 days and 20,000 movements, to the pivot drawn, through the module library against a reference
// server; each against the server's own time for the calls the window made, replayed in-process on
// its database file in the same order, plus one render of the window. Prints them, the ratios and
// the target.

#include <benchmark/benchmark.h>

#include <QDateEdit>

#include "kv/data/DataSet.h"
#include "kv/olap/Cube.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/PickerSteps.h"

#include "BenchSteps.h"
#include "FormBench.h"
#include "StatisticsClick.h"

namespace {

// Must agree with the number of clicks measureClick counts after its first one, because the server
// time below divides the logged calls by kRuns + 1.
constexpr int kRuns = 3;

// 20,000 sales bills of TK01 in the last 25 days, ten lines each over the shirt's colours and sizes.
QStringList sellFixture()
{
    return {
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
                       "INSERT INTO POSSellList (DJBH, DJRQ, SupplementTime, QDDM, DM1, DM2, JGXZ, SL, JE, BZJE, ZDR, "
                       "ZDRQ, Acception, Stop) SELECT printf('ZXP%06d', i), strftime('%Y-%m-%d 00:00:00', 'now', "
                       "'localtime', '-' || (i % 25) || ' days'), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), "
                       "'01', 'TK01', 'TK01', 'OutPrice1', 0, 0, 0, '系统管理员', strftime('%Y-%m-%d 00:00:00', "
                       "'now', 'localtime'), '0', '0' FROM n;"),
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 199999) "
                       "INSERT INTO POSSellListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, "
                       "JE, BZJ, BZJE, VIP, Spare3) SELECT printf('ZXP%06d', i / 10 + 1), i % 10 + 1, i % 10 + 1, "
                       "'ZS6601', CASE i % 3 WHEN 0 THEN '01' WHEN 1 THEN '02' ELSE '03' END, CASE i % 3 WHEN 0 THEN "
                       "'S' WHEN 1 THEN 'M' ELSE 'L' END, 1 + i % 2, 160, 0.8, 160 * (1 + i % 2), 200, "
                       "200 * (1 + i % 2), '', printf('%d', i % 10 / 5) FROM n;"),
    };
}

// 200 products of ten variants at the mall SK01: each variant's opening stock from an adjustment in
// December 2024, and 20,000 movements in January 2025 (adjustments in and out, sales).
QStringList dayFixture()
{
    // Three select columns (product, colour, size) built from a column v that the surrounding
    // statement must supply. v runs from 0 to 1999 and each value is a different variant: v = 17
    // gives BD0002, colour 02, size L.
    const QString variants =
        QStringLiteral("printf('BD%04d', v / 10 + 1), CASE v % 10 / 5 WHEN 0 THEN '01' ELSE '02' END, "
                       "CASE v % 5 WHEN 0 THEN 'S' WHEN 1 THEN 'M' WHEN 2 THEN 'L' WHEN 3 THEN 'XL' ELSE '39' END");
    // The order matters: bills go in unchecked, their lines follow, and the flags are set last,
    // when each bill is complete. The movements are 31 x 500 adjustment lines plus 30 x 150 sales
    // lines, 20,000 in all. The factors 7 and 13 share no divisor with 2000, so any 2,000 lines in
    // a row touch each variant once. Even variants only gain stock from the adjustments and odd
    // ones only lose it: at most 8 out and 3 sold from an opening 50, so none falls below 39.
    return {
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200) "
                       "INSERT INTO SpList (ProductID, ProductName, ProductDW, OutPrice1, Stop) "
                       "SELECT printf('BD%04d', i), printf('每日商品%04d', i), '件', 100, '0' FROM n;"),
        QStringLiteral("INSERT INTO StorageAdjList (DJBH, DJRQ, QDDM, DM2, Checked, Stop, ZDR) VALUES "
                       "('SABD0000', '2024-12-20 00:00:00', '01', 'SK01', '0', '0', 'x');"),
        QStringLiteral("WITH RECURSIVE n(v) AS (SELECT 0 UNION ALL SELECT v + 1 FROM n WHERE v < 1999) "
                       "INSERT INTO StorageAdjListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL) "
                       "SELECT 'SABD0000', v + 1, v + 1, %1, 50 FROM n;")
            .arg(variants),
        // one adjustment a day, 500 lines each, half of them out
        QStringLiteral("WITH RECURSIVE n(d) AS (SELECT 1 UNION ALL SELECT d + 1 FROM n WHERE d < 31) "
                       "INSERT INTO StorageAdjList (DJBH, DJRQ, QDDM, DM2, Checked, Stop, ZDR) "
                       "SELECT printf('SABD%04d', d), printf('2025-01-%02d 00:00:00', d), '01', 'SK01', '0', '0', "
                       "'x' FROM n;"),
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 15499) "
                       "INSERT INTO StorageAdjListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL) "
                       "SELECT printf('SABD%04d', i / 500 + 1), i % 500 + 1, i % 500 + 1, %1, "
                       "CASE i % 2 WHEN 0 THEN 3 ELSE -1 END FROM (SELECT i, (i * 7) % 2000 AS v FROM n);")
            .arg(variants),
        QStringLiteral("UPDATE StorageAdjList SET Checked = '1', CheckTime = DJRQ WHERE DJBH LIKE 'SABD%';"),
        // and 4,500 sales lines over the month
        QStringLiteral("WITH RECURSIVE n(d) AS (SELECT 1 UNION ALL SELECT d + 1 FROM n WHERE d < 30) "
                       "INSERT INTO POSSellList (DJBH, DJRQ, SupplementTime, QDDM, DM1, DM2, JGXZ, SL, JE, BZJE, ZDR, "
                       "ZDRQ, Acception, Stop) SELECT printf('ZXBD%04d', d), printf('2025-01-%02d 00:00:00', d), "
                       "printf('2025-01-%02d 00:00:00', d), '01', 'SK01', 'SK01', 'OutPrice1', 0, 0, 0, 'x', "
                       "printf('2025-01-%02d 00:00:00', d), '0', '0' FROM n;"),
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 4499) "
                       "INSERT INTO POSSellListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, "
                       "JE, BZJ, BZJE) SELECT printf('ZXBD%04d', i / 150 + 1), i % 150 + 1, i % 150 + 1, %1, 1, 100, "
                       "1, 100, 100, 100 FROM (SELECT i, (i * 13) % 2000 AS v FROM n);")
            .arg(variants),
        QStringLiteral(
            "UPDATE POSSellList SET Acception = '1', Accepter = 'x', AccTime = DJRQ WHERE DJBH LIKE 'ZXBD%';"),
    };
}

// What differs between the two pivots; the module, the cube's name and the picker are the same for
// both and stand in measure().
struct Run {
    const char* title;
    const char* formClass;
    // The edit whose button opens the customer picker.
    const char* shopBox;
    // The CustomerID of the row chosen in that picker.
    const char* customer;
    const char* rowsName;
    // The fewest records the data set must hold after a click.
    int rows;
};

// Describes the click to measureClick as a set of callbacks. They hold run, before, sentCount and
// the two lookups by reference, which works because all of these live until measureClick returns.
void measure(benchmark::State& state, const Run& run, const QStringList& fixture)
{
    const auto rowsOf = [&run](kv::Form* form) {
        return form->findChild<kv::DataSet*>(QString::fromLatin1(run.rowsName));
    };
    const auto cubeOf = [](kv::Form* form) { return form->findChild<kv::Cube*>(QStringLiteral("DCube1")); };
    // State passed between the callbacks: the steps set before, the server timing reads it and
    // sets sentCount, and the heading prints sentCount, so the heading has to be asked for last.
    qsizetype before = 0;
    qsizetype sentCount = 0;
    const kvbench::ClickMeasure click{
        "TillSales",
        run.formClass,
        [&run, &before](kvtest::ClientSession& session, kv::Form* form) {
            // The handler has to be in place before the edit's button is clicked, as that click
            // opens the picker.
            session.dialogs().onModal(QStringLiteral("TCustomerSel"), [&run](QWidget* dlg) {
                kvtest::choosePickerRow(dlg, QStringLiteral("CustomerID"), QString::fromLatin1(run.customer));
            });
            kvtest::FormSteps::clickEditButton(form, QString::fromLatin1(run.shopBox));
            // Ends the period on the last day of the daily fixture's movements. A form without
            // this edit keeps the period it opened with.
            if (auto* end = form->findChild<QDateEdit*>(QStringLiteral("RzDateTimeEdit2")))
                end->setDate(QDate(2025, 1, 31));
            // Taken as the last step, so the calls made by opening the form and choosing the
            // customer are not counted as part of a click.
            before = kvtest::withoutLogins(kvtest::loggedCalls(session.server())).size();
        },
        {},
        [&run, &rowsOf, &cubeOf](kv::Form* form) {
            // Both the data set and the cube must be filled: rows that arrived without reaching
            // the cube would leave the pivot empty.
            kv::DataSet* rows = rowsOf(form);
            kv::Cube* cube = cubeOf(form);
            return rows && cube && rows->recordCount() >= run.rows && cube->recordCount() != 0;
        },
        "the run did not show the rows",
        [&before, &sentCount](kvtest::ClientSession& session, kv::Form*, kvbench::InProcessServer& server) {
            // the calls of one click, as the server logged them
            const QList<kvtest::LoggedCall> all = kvtest::withoutLogins(kvtest::loggedCalls(session.server()));
            // Takes the first click's share of the log, on the footing that each click sends
            // equally many calls. With 12 calls before the clicks and 24 at the end, 12 / 4 = 3,
            // so calls 13 to 15 are replayed. Anything else that sends calls after the steps would
            // shift this share.
            const QList<kvtest::LoggedCall> sent = all.mid(before).mid(0, (all.size() - before) / (kRuns + 1));
            sentCount = sent.size();
            // Each run replays the whole list in the logged order, so the median is for one
            // complete click and not for a single call.
            return kvbench::medianAfterWarmUp(kRuns, [&] { return server.replay(sent); });
        },
        "the run sent nothing",
        [&run, &rowsOf, &cubeOf, &sentCount](kv::Form* form) {
            // The counts come from the filled form, so the printed line shows what was really
            // reached and not what the fixture was meant to give.
            return QStringLiteral("%1, %2 records, %3 pivot rows, %4 calls")
                .arg(QString::fromLatin1(run.title))
                .arg(rowsOf(form)->recordCount())
                .arg(cubeOf(form)->recordCount())
                .arg(sentCount);
        },
        "the pivot drawn",
        "calls",
    };
    kvbench::measureClick(state, click, fixture);
}

void BM_SellDataPivotOver200kLines(benchmark::State& state)
{
    // Static, so the lambda below can use it without a capture. The 200,000 rows are 20,000 bills
    // of ten lines, so the feed must hold at least one record for each line.
    static const Run run{"terminal sales pivot over 200,000 bill lines",
                         "TTerminalSellDataAnalyse",
                         "cxButtonEdit4",
                         "T01",
                         "StockListAll1",
                         200000};
    kvbench::runFormBench(state, [](benchmark::State& s) { measure(s, run, sellFixture()); });
}

void BM_DailyInOutStock2000Variants(benchmark::State& state)
{
    // The 2,000 rows are 200 products in ten variants, so at least one record per variant is
    // required, whatever the number of days.
    static const Run run{"daily in/sales/stock over 2,000 variants and 31 days",
                         "TFrmEveryDayInOutStock",
                         "cxButtonEdit3",
                         "SC01",
                         "CDS_Main",
                         2000};
    kvbench::runFormBench(state, [](benchmark::State& s) { measure(s, run, dayFixture()); });
}

// The clicks are repeated inside measureClick, so a single iteration does; another would only
// build the fixture and open the form again.
BENCHMARK(BM_SellDataPivotOver200kLines)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DailyInOutStock2000Variants)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
