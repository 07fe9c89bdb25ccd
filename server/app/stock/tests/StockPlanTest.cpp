// The stock readers reach the journal through its stock index, by warehouse and date, and read
// their sums from the index alone.

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "kv/appstock/StockBook.h"
#include "kv/appstock/StockClosing.h"
#include "kv/testsupport/TestDatabase.h"

namespace {

// Two warehouses, two variants, booked on 2026-01-10 and 2026-02-10.
const char* const kJournal = R"(
INSERT INTO CKJXCMX (Kind, BillTable, DJBH, MXBH, Event, CKDM, DJRQ, RQ, ProductID, SpProperty1, SpProperty2, SL)
SELECT 'StorageAdjList_IN', 'StorageAdjList', 'SA' || n.i, v.m, 'ONE', 'CK0' || (n.i % 2 + 1), n.d, n.d, v.p, '01', 'S', 5
FROM (SELECT 1 AS i, '2026-01-10 00:00:00' AS d UNION ALL SELECT 2, '2026-01-10 00:00:00'
      UNION ALL SELECT 3, '2026-02-10 00:00:00' UNION ALL SELECT 4, '2026-02-10 00:00:00') n,
     (SELECT 1 AS m, 'A26001' AS p UNION ALL SELECT 2, 'B26001') v;
)";

// Each instance starts from the schema plus eight journal rows: documents SA1 to SA4 times two
// variants. Odd numbers fall in CK02 and even ones in CK01, so both warehouses have rows in
// January and in February.
struct JournalDatabase : kvtest::TestDatabase {
    JournalDatabase() : kvtest::TestDatabase(kvtest::DatabaseContent::schema()) { exec(kJournal); }

    // The plan lines over CKJXCMX of every statement the call runs.
    std::vector<std::string> journalPlans(const std::function<void()>& call)
    {
        std::vector<std::string> statements;
        // The callback captures nothing, because it must convert to a plain C function pointer;
        // the list travels through the context argument instead. The traced text is unexpanded, so
        // its parameters stay as ? and are unbound when the plan is asked for.
        sqlite3_trace_v2(
            db(), SQLITE_TRACE_STMT,
            [](unsigned, void* to, void*, void* text) {
                const char* sql = static_cast<const char*>(text);
                // SQLite reports a trigger's start as text beginning with "--", which is no
                // statement that could be explained.
                if (std::strncmp(sql, "--", 2) != 0 && std::strstr(sql, "CKJXCMX"))
                    static_cast<std::vector<std::string>*>(to)->emplace_back(sql);
                return 0;
            },
            &statements);
        call();
        // Tracing must end before the loop below: its EXPLAIN statements name CKJXCMX too and
        // would grow the vector being iterated. It would also leave SQLite a pointer to a local.
        sqlite3_trace_v2(db(), 0, nullptr, nullptr);
        std::vector<std::string> plans;
        for (const std::string& sql : statements) {
            // A plan comes as one row per step, with the readable detail in the last column.
            for (const auto& row : query("EXPLAIN QUERY PLAN " + sql)) {
                const std::string detail = row.back().toStdString();
                if (detail.find("CKJXCMX") != std::string::npos)
                    plans.push_back(detail);
            }
        }
        return plans;
    }
};

const appstock::Variant kJournalVariant{QStringLiteral("A26001"), QStringLiteral("01"), QStringLiteral("S")};
const QString kDay = QStringLiteral("2026-02-20");

} // namespace

TEST(StockPlan, TheReadersSeekTheJournalByWarehouseAndDateAndReadTheIndexAlone)
{
    // SQLite prints > and < for inclusive bounds too, so these texts do not tell whether the end
    // days count.
    const std::string tail = "SEARCH CKJXCMX USING COVERING INDEX CKJXCMX_Stock (CKDM=? AND RQ>? AND RQ<?)";
    const std::string upTo = "SEARCH CKJXCMX USING COVERING INDEX CKJXCMX_Stock (CKDM=? AND RQ<?)";
    struct Case {
        const char* what;
        bool closed; // January closed first
        std::function<void(sqlite3*)> read;
        std::vector<std::string> plans;
    };
    const appstock::StockScope warehouse{QStringLiteral("CK01"), {}, {}};
    const appstock::StockScope product{QStringLiteral("CK01"), kJournalVariant.productId, {}};
    const appstock::StockScope variant{QStringLiteral("CK01"), {}, kJournalVariant};
    // Only January is closed, so the readers after a closing need a lower RQ bound as well.
    // Booking by document date seeks by CKDM alone and, without COVERING, goes back to the table
    // rows.
    const std::vector<Case> cases = {
        {"book of a warehouse", false, [&](sqlite3* db) { appstock::book(db, warehouse, kDay); }, {upTo}},
        {"book of a product", false, [&](sqlite3* db) { appstock::plainBook(db, product, kDay); }, {upTo}},
        {"book of a warehouse after a closing",
         true,
         [&](sqlite3* db) { appstock::book(db, warehouse, kDay); },
         {tail}},
        {"book of a variant after a closing", true, [&](sqlite3* db) { appstock::book(db, variant, kDay); }, {tail}},
        {"book by document date",
         false,
         [&](sqlite3* db) { appstock::book(db, warehouse, kDay, appstock::BookDate::Document); },
         {"SEARCH CKJXCMX USING INDEX CKJXCMX_Stock (CKDM=?)"}},
        {"the month-end snapshot",
         false,
         [](sqlite3* db) { EXPECT_TRUE(appstock::closeStockMonth(db, 2026, 1)); },
         {"SCAN CKJXCMX USING COVERING INDEX CKJXCMX_Stock"}},
    };
    for (const Case& c : cases) {
        // A closing changes the plans of later reads, so no case may inherit another's database.
        // The closing also runs before tracing starts, which keeps its own scan out of the list.
        JournalDatabase d;
        if (c.closed) {
            ASSERT_TRUE(appstock::closeStockMonth(d.db(), 2026, 1));
        }
        EXPECT_EQ(d.journalPlans([&] { c.read(d.db()); }), c.plans) << c.what;
    }
}

TEST(StockPlan, TheClosingGuardsSeekTheLatestClosingDate)
{
    JournalDatabase d;
    ASSERT_TRUE(appstock::closeStockMonth(d.db(), 2026, 1));
    const kvtest::Rows plan = d.query("EXPLAIN QUERY PLAN SELECT MAX(ClosingDate) FROM StockClosing");
    ASSERT_EQ(plan.size(), 1u);
    // SEARCH rather than SCAN shows that MAX takes one entry from the end of the index instead of
    // walking all of it.
    EXPECT_EQ(plan[0].back(), QStringLiteral("SEARCH StockClosing USING COVERING INDEX StockClosing_Date"));
}
