// Locate, a lookup field and the item model over 100,000 rows, warm (indexes built) and cold (the
// first use on a freshly opened set, which builds them).
#include <memory>
#include <random>

#include <benchmark/benchmark.h>

#include <QString>

#include "kv/data/DataSet.h"
#include "kv/data/DataSetModel.h"
#include "kv/data/RecordSet.h"

namespace {

// Generates document lines and products as two in-memory record sets, then times DataSet and
// DataSetModel work on them. Each table is built on first use and kept, and the benchmarks open it
// on DataSets of their own. The warm cases set up one DataSet before the timed loop and reuse it;
// the cold ones create and destroy theirs in every pass with the clock paused. The lookup cases
// match lines to products by ProductID, so both generators must cover the same range of ids.
constexpr int kRows = 100000;

// Describes one column; size stays 0 for the numeric columns, which pass none.
kv::ColumnInfo column(const char* name, kv::FieldType type, int size = 0)
{
    kv::ColumnInfo c;
    c.name = name;
    c.type = type;
    c.size = size;
    return c;
}

// Document lines: DJBH, ProductID (one of kRows products), SpProperty1, SL, Price.
std::shared_ptr<kv::RecordSet> makeLines()
{
    using kv::FieldType;
    // The column order here fixes the indexes 0 to 4 that the setters below use.
    auto rs = std::make_shared<kv::RecordSet>(
        std::vector<kv::ColumnInfo>{column("DJBH", FieldType::String, 20), column("ProductID", FieldType::String, 20),
                                    column("SpProperty1", FieldType::String, 6), column("SL", FieldType::Int32),
                                    column("Price", FieldType::Float)});
    rs->reserveRows(kRows);
    for (int i = 0; i < kRows; ++i) {
        const int r = rs->appendRow();
        // Twenty consecutive rows share a number, which makes 5,000 documents: rows 0 to 19 get
        // PH00000000, row 20 starts PH00000001.
        rs->setUtf8(r, 0, QStringLiteral("PH%1").arg(i / 20, 8, 10, QLatin1Char('0')).toStdString());
        // 7919 shares no factor with 100,000, so the products come in scattered order and each
        // occurs exactly once: row 1 gets SP007919, row 13 gets SP002947. The largest product,
        // 99,999 * 7919, is about 792 million and fits an int; a kRows above roughly 271,000 would
        // overflow it.
        rs->setUtf8(r, 1, QStringLiteral("SP%1").arg((i * 7919) % kRows, 6, 10, QLatin1Char('0')).toStdString());
        rs->setUtf8(r, 2, QStringLiteral("%1").arg(i % 40, 3, 10, QLatin1Char('0')).toStdString());
        rs->setInt64(r, 3, i % 17);
        rs->setDouble(r, 4, (i % 1000) * 0.5);
    }
    return rs;
}

// Products: ProductID, ProductName.
std::shared_ptr<kv::RecordSet> makeProducts()
{
    using kv::FieldType;
    auto rs = std::make_shared<kv::RecordSet>(std::vector<kv::ColumnInfo>{
        column("ProductID", FieldType::String, 20), column("ProductName", FieldType::String, 30)});
    rs->reserveRows(kRows);
    for (int i = 0; i < kRows; ++i) {
        const int r = rs->appendRow();
        // Ids run from SP000000 to SP099999, the same set the lines use, so each line has one
        // matching product.
        rs->setUtf8(r, 0, QStringLiteral("SP%1").arg(i, 6, 10, QLatin1Char('0')).toStdString());
        rs->setUtf8(r, 1, QStringLiteral("商品%1").arg(i).toStdString());
    }
    return rs;
}

const std::shared_ptr<kv::RecordSet>& lines()
{
    // Shared by the benchmarks for the life of the process, so they should only read the rows.
    static const auto rs = makeLines();
    return rs;
}

const std::shared_ptr<kv::RecordSet>& products()
{
    static const auto rs = makeProducts();
    return rs;
}

void BM_OpenDataSet(benchmark::State& state)
{
    for (auto _ : state) {
        kv::DataSet ds;
        ds.open(lines());
        benchmark::DoNotOptimize(ds.recordCount());
    }
    state.counters["rows"] = kRows;
}
BENCHMARK(BM_OpenDataSet)->Unit(benchmark::kMillisecond);

void BM_LocateExact(benchmark::State& state)
{
    kv::DataSet ds;
    ds.open(lines());
    ds.locate("ProductID", QStringLiteral("SP000001")); // builds the hash index once
    // The fixed seed repeats the same key sequence in each run, which keeps results comparable.
    std::mt19937 rnd(42);
    std::int64_t found = 0;
    for (auto _ : state) {
        // The remainder keeps the key within the existing ids. Formatting it is part of the
        // measured time.
        const QString key = QStringLiteral("SP%1").arg(int(rnd() % kRows), 6, 10, QLatin1Char('0'));
        found += ds.locate("ProductID", key);
    }
    // Share of locates that succeeded; 1 means every key was found.
    state.counters["found"] = double(found) / double(state.iterations());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LocateExact)->Unit(benchmark::kMicrosecond);

// The first locate on a freshly opened set: it builds the index the later ones use.
void BM_LocateExactCold(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto ds = std::make_unique<kv::DataSet>();
        // Opened while the clock is paused, so neither generating the rows nor opening the set
        // counts.
        ds->open(lines());
        state.ResumeTiming();
        benchmark::DoNotOptimize(ds->locate("ProductID", QStringLiteral("SP012345")));
        state.PauseTiming();
        // Destroyed under the pause to keep the teardown out of the result.
        ds.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = kRows;
}
BENCHMARK(BM_LocateExactCold)->Unit(benchmark::kMillisecond);

void BM_LocateTwoFieldsCaseInsensitive(benchmark::State& state)
{
    kv::DataSet ds;
    ds.open(lines());
    std::mt19937 rnd(7);
    for (auto _ : state) {
        const int i = int(rnd() % kRows);
        // Both values come from the same row i, so the pair exists: i = 50 gives sp095950 and 010.
        // The lower-case prefix matches only because case is ignored.
        const QString key = QStringLiteral("sp%1").arg((i * 7919) % kRows, 6, 10, QLatin1Char('0'));
        benchmark::DoNotOptimize(ds.locate("ProductID;SpProperty1",
                                           {key, QStringLiteral("%1").arg(i % 40, 3, 10, QLatin1Char('0'))},
                                           kv::LocateOption::CaseInsensitive));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LocateTwoFieldsCaseInsensitive)->Unit(benchmark::kMicrosecond);

void BM_LocatePartialKey(benchmark::State& state)
{
    kv::DataSet ds;
    ds.open(lines());
    // The prefix covers the 100 ids SP099900 to SP099999; the first in stored order is SP099904 at
    // row 2816.
    for (auto _ : state)
        benchmark::DoNotOptimize(ds.locate("ProductID", QStringLiteral("SP0999"), kv::LocateOption::PartialKey));
}
BENCHMARK(BM_LocatePartialKey)->Unit(benchmark::kMillisecond);

// Every line's product name through a lookup field: what a grid column over all rows costs.
void BM_LookupFieldAllRows(benchmark::State& state)
{
    // Declared before ds, which is given its address, so that it is destroyed after it.
    kv::DataSet productSet;
    productSet.open(products());
    kv::DataSet ds;
    ds.addLookupField("ProductName", kv::FieldType::String, 30, &productSet, "ProductID", "ProductID", "ProductName");
    ds.open(lines());
    const int f = ds.fieldByName("ProductName").index();
    ds.displayTextAt(0, f); // index built
    for (auto _ : state) {
        // Summing the lengths makes use of every text; with all names found a pass adds up to
        // 688,890 characters.
        qsizetype chars = 0;
        for (int i = 0; i < kRows; ++i)
            chars += ds.displayTextAt(i, f).size();
        benchmark::DoNotOptimize(chars);
    }
    state.counters["rows"] = kRows;
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_LookupFieldAllRows)->Unit(benchmark::kMillisecond);

// The model opened on the rows and the first screen of a grid painted.
void BM_ModelOpenFirstScreen(benchmark::State& state)
{
    kv::DataSet productSet;
    productSet.open(products());
    kv::DataSet ds;
    ds.addLookupField("ProductName", kv::FieldType::String, 30, &productSet, "ProductID", "ProductID", "ProductName");
    ds.open(lines());
    for (auto _ : state) {
        // A new model in each pass over the same open set, so building and destroying the model is
        // timed but opening the set is not.
        kv::DataSetModel model(&ds);
        qsizetype chars = model.rowCount();
        for (int r = 0; r < 40; ++r) {
            for (int c = 0; c < model.columnCount(); ++c)
                chars += model.data(model.index(r, c)).toString().size();
        }
        benchmark::DoNotOptimize(chars);
    }
    state.counters["rows"] = kRows;
}
BENCHMARK(BM_ModelOpenFirstScreen)->Unit(benchmark::kMicrosecond);

// The same from scratch: freshly opened sets, so the lookup's index and the row order are built too.
void BM_ModelOpenFirstScreenCold(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto productSet = std::make_unique<kv::DataSet>();
        productSet->open(products());
        auto ds = std::make_unique<kv::DataSet>();
        ds->addLookupField("ProductName", kv::FieldType::String, 30, productSet.get(), "ProductID", "ProductID",
                           "ProductName");
        ds->open(lines());
        state.ResumeTiming();
        {
            // The inner block ends the model's life before the set it points to is reset below.
            kv::DataSetModel model(ds.get());
            qsizetype chars = model.rowCount();
            for (int r = 0; r < 40; ++r) {
                for (int c = 0; c < model.columnCount(); ++c)
                    chars += model.data(model.index(r, c)).toString().size();
            }
            benchmark::DoNotOptimize(chars);
        }
        state.PauseTiming();
        // The set goes before the product set, since its lookup field was given a pointer to that
        // one.
        ds.reset();
        productSet.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = kRows;
}
BENCHMARK(BM_ModelOpenFirstScreenCold)->Unit(benchmark::kMillisecond);

void BM_FilterText(benchmark::State& state)
{
    kv::DataSet ds;
    ds.open(lines());
    // Every id starts with SP0, so the quantity alone decides: SL runs from 0 to 16 and 47,056
    // rows have more than 8.
    ds.setFilter("SL>8 and ProductID like 'SP0%'");
    for (auto _ : state) {
        ds.setFiltered(true);
        benchmark::DoNotOptimize(ds.recordCount());
        // Switched off again so that the next pass applies the filter anew; this step is timed
        // too.
        ds.setFiltered(false);
    }
    state.counters["rows"] = kRows;
}
BENCHMARK(BM_FilterText)->Unit(benchmark::kMillisecond);

void BM_SortText(benchmark::State& state)
{
    kv::DataSet ds;
    ds.open(lines());
    for (auto _ : state) {
        ds.setSort("ProductID DESC");
        benchmark::DoNotOptimize(ds.recordCount());
        // Clearing the order makes the next pass sort again instead of setting an order already in
        // place.
        ds.setSort("");
    }
    state.counters["rows"] = kRows;
}
BENCHMARK(BM_SortText)->Unit(benchmark::kMillisecond);

} // namespace
