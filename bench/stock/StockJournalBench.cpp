// Booking 100,000 adjustment lines by checking 1,000 documents one by one against inserting the same
// rows into a plain table, and Book over 1,000,000 journal rows with and without a month-end
// snapshot. The database is made and opened as the server makes and opens it. Each figure is the
// median of several runs after a warm-up; the booking and its baselines run in turns, and their ratio
// is the median of the rounds' ratios.

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QElapsedTimer>
#include <QTemporaryDir>

#include "kv/appbase/SqlHelpers.h"
#include "kv/appcore/Database.h"
#include "kv/appstock/StockBook.h"
#include "kv/appstock/StockClosing.h"
#include "kv/appstock/StockRules.h"
#include "kv/testsupport/TestDatabase.h"

namespace {

constexpr int kDocuments = 1000;
// Lines of each document: 1,000 documents of 100 lines make the 100,000 lines booked per round.
constexpr int kLinesPerDocument = 100;
constexpr int kRuns = 3;
constexpr int kBookingRuns = 5;
constexpr int kJournalRows = 1000000;
// Reads made inside one timed body; the measured time is divided by this count to give the time of
// one read.
constexpr int kReads = 20;

using appbase::executeSql;
using appbase::Statement;

// One contender of a round: before prepares its state outside the clock, body is what the clock
// covers.
struct Timed {
    std::function<void()> before;
    std::function<void()> body;
};

// Takes its own copy because sorting reorders the values. The list must not be empty, and an even
// count gives the upper of the two middle values: 1, 2, 3, 4 gives 3.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Runs the bodies in turn, round after round, so a change in the machine's load falls on all of them
// alike; the first round warms up. Answers each body's times of the measured rounds.
std::vector<std::vector<double>> roundsMs(int runs, const std::vector<Timed>& timed)
{
    std::vector<std::vector<double>> ms(timed.size());
    // Runs one round more than asked: with runs = 5 there are six rounds, and round 0 is executed
    // in full but not recorded.
    for (int i = 0; i <= runs; ++i) {
        for (size_t k = 0; k < timed.size(); ++k) {
            // The preparation ends before the timer starts, so clearing or resetting the tables
            // costs the figures nothing.
            timed[k].before();
            QElapsedTimer t;
            t.start();
            timed[k].body();
            if (i > 0)
                ms[k].push_back(double(t.nsecsElapsed()) / 1e6);
        }
    }
    return ms;
}

// The median over the rounds of a's time against b's in the same round.
double medianRatio(const std::vector<double>& a, const std::vector<double>& b)
{
    // Dividing round by round keeps together two times taken close to each other. With a = 10, 12,
    // 30 and b = 5, 4, 10 the ratios are 2, 3, 3 and the answer is 3, while the medians 12 and 5
    // would give 2.4. Both lists must come from the same call of roundsMs, so that equal indexes
    // mean the same round.
    std::vector<double> ratios;
    for (size_t i = 0; i < a.size(); ++i)
        ratios.push_back(a[i] / b[i]);
    return median(ratios);
}

// The case of a single body: roundsMs gets a list of one, and its only row of times is reduced to
// the median.
double medianMs(int runs, const std::function<void()>& before, const std::function<void()>& body)
{
    return median(roundsMs(runs, {{before, body}})[0]);
}

// A fresh database in a temporary folder, built from the schema folder of the sources. The
// destructor closes the connection first; only then does the member dir remove the folder with the
// file in it. Copying is disabled so that one connection is never closed twice.
struct Database {
    QTemporaryDir dir;
    sqlite3* db = nullptr;
    Database()
    {
        const QString path = dir.filePath(QStringLiteral("stock.db"));
        appsrv::createDatabase(path, {kvtest::sourceFolder() + QStringLiteral("/server/schema")});
        db = appsrv::openConnection(path);
    }
    ~Database() { appsrv::closeConnection(db); }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
};

// Compares three ways of writing the same journal rows: setting the Checked flag, which makes the
// database book the lines itself, inserting into a bare table, and inserting into a table with the
// journal's indexes. The documents and both tables are set up once, in one transaction outside the
// timing.
void BM_BookingAgainstPlainInsert(benchmark::State& state)
{
    Database d;
    executeSql(d.db, "BEGIN");
    {
        Statement headers(d.db, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?1) "
                                "INSERT INTO StorageAdjList (DJBH, DJRQ, QDDM, DM2, Checked, Stop) "
                                "SELECT printf('SA%05d', i), '2026-03-01', '01', 'CK01', '0', '0' FROM n");
        headers.bindInt64(1, kDocuments);
        headers.execute();
        Statement lines(d.db, "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?1 * ?2 - 1) "
                              "INSERT INTO StorageAdjListMX (DJBH, MXBH, ProductID, SpProperty1, SpProperty2, SL, DJ, "
                              "ZK, JE, BZJ, BZJE) SELECT printf('SA%05d', i / ?2 + 1), i % ?2 + 1, "
                              "printf('P%04d', i % 100), printf('%02d', i % 3), printf('%d', i % 4), 1 + i % 7, 100, "
                              "1, 100, 100, 100 FROM n");
        lines.bindInt64(1, kDocuments);
        lines.bindInt64(2, kLinesPerDocument);
        lines.execute();
    }
    const QString columns = appstock::journalColumns();
    // Only column names go into the definition, so this table has no types, keys, indexes or
    // triggers: the least an insert of these rows can cost.
    executeSql(d.db, QStringLiteral("CREATE TABLE PlainRows (%1)").arg(columns).toUtf8().toStdString());
    // The same rows into a copy of the journal table with its indexes but no triggers: where the cost lies.
    Statement definitions(d.db, "SELECT sql FROM sqlite_master WHERE tbl_name = 'CKJXCMX' AND type IN ('table', "
                                "'index') AND sql IS NOT NULL ORDER BY type = 'index'");
    // The table's definition comes first because the sort key type = 'index' is 0 for it and 1 for
    // an index. Replacing the name in the text renames the indexes too, so each index name has to
    // contain CKJXCMX or its copy would collide with the original. The new entries belong to
    // IndexedRows, so this running query does not pick them up.
    while (definitions.step())
        executeSql(d.db, definitions.textColumn(0)
                             .replace(QStringLiteral("CKJXCMX"), QStringLiteral("IndexedRows"))
                             .toUtf8()
                             .toStdString());
    executeSql(d.db, "COMMIT");
    const appstock::StockRule& rule = *appstock::findStockRule(QStringLiteral("StorageAdjList_IN"));

    // No statement here inserts into CKJXCMX: the update alone leads to the journal rows counted
    // at the end.
    Statement check(d.db, "UPDATE StorageAdjList SET Checked = '1', Checker = 'bench', CheckTime = '2026-03-02' "
                          "WHERE DJBH = ?1");
    // The projection is limited to one document through ?1, the same parameter the update uses, so
    // eachDocument can drive all three statements.
    const QString rows = appstock::ruleProjection(rule, appstock::Projection::Unflagged, QStringLiteral("h.DJBH = ?1"));
    Statement plain(d.db, QStringLiteral("INSERT INTO PlainRows (%1) %2").arg(columns, rows).toUtf8().toStdString());
    Statement indexed(d.db,
                      QStringLiteral("INSERT INTO IndexedRows (%1) %2").arg(columns, rows).toUtf8().toStdString());
    // Each document in a commit of its own; pages counts what the commits wrote to the log.
    const auto eachDocument = [&](Statement& st, double& pages) {
        int written = 0;
        int highest = 0;
        // The last argument resets the counter, so this call throws away what was written earlier
        // and the one after the loop reads only the loop's pages. 5,400 pages over 1,000 documents
        // would give 5.4. Each round overwrites the result, so the figure reported is the last
        // round's.
        sqlite3_db_status(d.db, SQLITE_DBSTATUS_CACHE_WRITE, &written, &highest, 1);
        for (int i = 1; i <= kDocuments; ++i) {
            st.bindText(1, QString::asprintf("SA%05d", i));
            st.execute();
            // SQLite accepts no new binding on a statement that has been stepped until it is
            // reset.
            st.reset();
        }
        sqlite3_db_status(d.db, SQLITE_DBSTATUS_CACHE_WRITE, &written, &highest, 1);
        pages = double(written) / kDocuments;
    };
    double bookMs = 0;
    double plainMs = 0;
    double indexedMs = 0;
    double ratio = 0;
    double ratioIndexed = 0;
    double bookPages = 0;
    double plainPages = 0;
    double indexedPages = 0;
    for (auto _ : state) {
        // The order of the entries fixes the indexes below: ms[0] is the booking, ms[1] the plain
        // table, ms[2] the indexed one. Setting Checked back to '0' lets the next round's update
        // change it again, and the deletes start both tables empty; none of this is timed.
        const auto ms = roundsMs(
            kBookingRuns,
            {{[&] { executeSql(d.db, "UPDATE StorageAdjList SET Checked = '0'"); },
              [&] { eachDocument(check, bookPages); }},
             {[&] { executeSql(d.db, "DELETE FROM PlainRows"); }, [&] { eachDocument(plain, plainPages); }},
             {[&] { executeSql(d.db, "DELETE FROM IndexedRows"); }, [&] { eachDocument(indexed, indexedPages); }}});
        bookMs = median(ms[0]);
        plainMs = median(ms[1]);
        indexedMs = median(ms[2]);
        ratio = medianRatio(ms[0], ms[1]);
        ratioIndexed = medianRatio(ms[0], ms[2]);
    }
    Statement count(d.db, "SELECT COUNT(*) FROM CKJXCMX");
    // The statement stays on its row, so the count can be read again for the printout.
    count.step();
    state.counters["lines"] = double(count.intColumn(0));
    state.counters["booking_ms"] = bookMs;
    state.counters["plain_ms"] = plainMs;
    state.counters["indexed_ms"] = indexedMs;
    state.counters["ratio"] = ratio;
    state.counters["ratio_indexed"] = ratioIndexed;
    state.counters["booking_pages"] = bookPages;
    state.counters["plain_pages"] = plainPages;
    state.counters["indexed_pages"] = indexedPages;
    std::printf("booking %d lines in %d checks: %.1f ms; the same rows into a plain table %.1f ms (ratio %.2f, target "
                "at most 2), into a table with the journal's indexes %.1f ms (ratio %.2f)\n",
                int(count.intColumn(0)), kDocuments, bookMs, plainMs, ratio, indexedMs, ratioIndexed);
    std::printf("pages written per check: booking %.1f, plain table %.1f, with the journal's indexes %.1f\n", bookPages,
                plainPages, indexedPages);
}

void BM_BookWithAndWithoutSnapshot(benchmark::State& state)
{
    Database d;
    // Ten warehouses, 1,200 variants each, spread over 2025-01-01 to 2026-02-28.
    executeSql(d.db, "BEGIN");
    Statement fill(d.db, "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?1 - 1) "
                         "INSERT INTO CKJXCMX (Kind, LXMC, SCol, BillTable, DJBH, MXBH, Event, Rev, CKDM, DJRQ, RQ, "
                         "ProductID, SpProperty1, SpProperty2, SL) SELECT 'StorageAdjList_IN', '库存调整', 13, "
                         "'StorageAdjList', printf('SA%07d', i / 100), i % 100, 'ONE', 0, printf('CK%02d', i % 10), "
                         "date('2025-01-01', '+' || (i % 424) || ' days') || ' 00:00:00', "
                         "date('2025-01-01', '+' || (i % 424) || ' days') || ' 00:00:00', printf('P%04d', i % 100), "
                         "printf('%02d', (i / 10) % 3), printf('%d', (i / 30) % 4), 1 + i % 5 FROM n");
    fill.bindInt64(1, kJournalRows);
    fill.execute();
    executeSql(d.db, "COMMIT");
    const appstock::StockScope warehouse{QStringLiteral("CK03"), {}, {}};
    const appstock::StockScope variant{
        QStringLiteral("CK03"),
        {},
        appstock::Variant{QStringLiteral("P0013"), QStringLiteral("01"), QStringLiteral("1")}};
    // The day falls after January 2026, the month closed below, and before the last day filled.
    const QString day = QStringLiteral("2026-02-20");
    // Collects the sum of every read, so the results are used and the compiler cannot drop the
    // calls.
    double checksum = 0;
    const auto reads = [&](const appstock::StockScope& scope, bool snapshot) {
        for (int i = 0; i < kReads; ++i)
            checksum +=
                appstock::sumOf(snapshot ? appstock::book(d.db, scope, day) : appstock::plainBook(d.db, scope, day));
    };
    const auto nothing = [] {};
    double plainWarehouse = 0;
    double plainVariant = 0;
    double snapWarehouse = 0;
    double snapVariant = 0;
    for (auto _ : state) {
        // The plain reads come first, while no month has been closed by this benchmark.
        plainWarehouse = medianMs(kRuns, nothing, [&] { reads(warehouse, false); }) / kReads;
        plainVariant = medianMs(kRuns, nothing, [&] { reads(variant, false); }) / kReads;
        // Closing the month happens between the measurements, so its cost is in none of the
        // figures.
        executeSql(d.db, "BEGIN");
        if (!appstock::closeStockMonth(d.db, 2026, 1))
            state.SkipWithError("the month did not close");
        executeSql(d.db, "COMMIT");
        snapWarehouse = medianMs(kRuns, nothing, [&] { reads(warehouse, true); }) / kReads;
        snapVariant = medianMs(kRuns, nothing, [&] { reads(variant, true); }) / kReads;
        executeSql(d.db, "BEGIN");
        // Reopening undoes the close, so another pass of the loop could close the same month
        // again.
        appstock::reopenStockMonth(d.db, 2026, 1);
        executeSql(d.db, "COMMIT");
    }
    benchmark::DoNotOptimize(checksum);
    state.counters["warehouse_plain_ms"] = plainWarehouse;
    state.counters["warehouse_snapshot_ms"] = snapWarehouse;
    state.counters["variant_plain_ms"] = plainVariant;
    state.counters["variant_snapshot_ms"] = snapVariant;
    std::printf("Book over %d journal rows, a warehouse's 1,200 variants: %.2f ms plain, %.2f ms with the snapshot "
                "(ratio %.2f); one variant: %.3f ms plain, %.3f ms with the snapshot (target under 5 ms)\n",
                kJournalRows, plainWarehouse, snapWarehouse, plainWarehouse / snapWarehouse, plainVariant, snapVariant);
}

// One iteration is enough because the rounds and medians are made inside the function. The
// library's own time therefore spans all rounds with their preparation; the counters and printed
// lines hold the results.
BENCHMARK(BM_BookingAgainstPlainInsert)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BookWithAndWithoutSnapshot)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
