// Encode and decode of a 200,000 x 20 record set against SQLite, opened as the server opens it,
// scanning the same rows from an in-memory table (prepare, step, read every column), and the scan
// written into a RecordSetWriter. Prints the figures and the ratios.
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QByteArray>

#include "kv/appcore/OpenFlags.h"
#include "kv/data/RecordSet.h"
#include "kv/data/RecordSetStream.h"

namespace {

constexpr int Rows = 200000;

using kv::FieldType;

// One column of the test table. The rows of this table drive the record set's columns, the SQL
// declarations and the cell values alike, so a column is added or changed in one place.
struct ColumnSpec {
    const char* name;
    FieldType type;
    // Digits after the point in Decimal and Currency cells. The divisors used when binding to
    // SQLite are fixed by type, 100 and 10000, so a new scale here needs a matching divisor there.
    int scale;
    int nullEvery; // 0: never NULL
};

// Mixed like a reference table: codes and names, quantities, prices and amounts, flags, dates.
const ColumnSpec Columns[] = {
    {"SPDM", FieldType::String, 0, 0},   {"SPMC", FieldType::WideString, 0, 0}, {"GG1DM", FieldType::String, 0, 17},
    {"GG2DM", FieldType::String, 0, 19}, {"BZ", FieldType::Memo, 0, 3},         {"PP", FieldType::String, 0, 0},
    {"SL", FieldType::Int32, 0, 0},      {"SL1", FieldType::Int32, 0, 11},      {"XH", FieldType::Int16, 0, 0},
    {"ID", FieldType::Int64, 0, 0},      {"ZK", FieldType::Float, 0, 0},        {"ZL", FieldType::Float, 0, 13},
    {"DJ", FieldType::Decimal, 2, 0},    {"JE", FieldType::Decimal, 2, 0},      {"BZJ", FieldType::Currency, 4, 7},
    {"TY", FieldType::Boolean, 0, 0},    {"RQ", FieldType::DateTime, 0, 0},     {"XGRQ", FieldType::DateTime, 0, 23},
    {"CKDM", FieldType::String, 0, 0},   {"SL2", FieldType::Int32, 0, 0},
};
constexpr int ColumnCount = int(std::size(Columns));

// A fixed seed gives the same cells on each run, which keeps timings and stream size comparable.
// It must not be zero, since the shifts and xors below would then yield zero for ever.
std::uint64_t rng = 88172645463325252ULL;
std::uint64_t next()
{
    rng ^= rng << 13;
    rng ^= rng >> 7;
    rng ^= rng << 17;
    return rng;
}

// One cell's value, as text, integer or double depending on the column.
struct Cell {
    // The column's type decides which member counts: text for the text types, f for Float, i for
    // the rest.
    bool null = false;
    std::string text;
    qint64 i = 0;
    double f = 0;
};

// Draws from the shared generator, so a cell depends on the calls made before it and not on row
// and col alone. Calling it twice for one cell gives two values.
Cell makeCell(int row, int col)
{
    const ColumnSpec& c = Columns[col];
    Cell v;
    // The test for 0 also guards the modulo. With nullEvery 17, rows 0, 17, 34 and so on are NULL,
    // and they return before a number is drawn.
    if (c.nullEvery && row % c.nullEvery == 0) {
        v.null = true;
        return v;
    }
    const std::uint64_t x = next();
    switch (c.type) {
    case FieldType::String: v.text = std::string(c.name) + std::to_string(x % 100000); break;
    case FieldType::WideString: v.text = "商品名称" + std::to_string(x % 1000); break;
    case FieldType::Memo: v.text = std::string(x % 40, 'm'); break;
    case FieldType::Int16: v.i = qint64(x % 30000); break;
    case FieldType::Int32: v.i = qint64(x % 2000000) - 1000000; break;
    // Widened before multiplying: from row 2148 on the product is above 2147483647 and would
    // overflow an int.
    case FieldType::Int64: v.i = qint64(row) * 1000003; break;
    case FieldType::Float: v.f = double(x % 100000) / 997.0; break;
    case FieldType::Decimal:
    // An amount without its point: 12345678 stands for 123456.78 in a Decimal of scale 2 and for
    // 1234.5678 in a Currency of scale 4.
    case FieldType::Currency: v.i = qint64(x % 100000000); break;
    case FieldType::Boolean: v.i = qint64(x & 1); break;
    case FieldType::DateTime: v.i = 1700000000000LL + qint64(x % 100000000000ULL); break;
    case FieldType::Blob: break;
    }
    return v;
}

// Holds the same cells three ways: as a record set, as its encoded stream and as an SQLite table.
// The benchmarks share one instance and only read from it, so none changes the input of the next.
struct Fixture {
    kv::RecordSet rs;
    QByteArray stream;
    sqlite3* db = nullptr;

    Fixture()
    {
        std::vector<kv::ColumnInfo> cols;
        for (const ColumnSpec& s : Columns) {
            kv::ColumnInfo c;
            c.name = QLatin1String(s.name);
            c.type = s.type;
            c.scale = s.scale;
            c.precision = s.scale ? 18 : 0;
            // 50 covers the longest text makeCell produces, a Memo of 39 characters.
            c.size = kv::isTextType(s.type) ? 50 : 0;
            c.baseTable = QStringLiteral("SpList");
            cols.push_back(c);
        }
        rs = kv::RecordSet(cols);
        rs.reserveRows(Rows);

        // Opened as the server opens its connections.
        sqlite3_open_v2(":memory:", &db, appsrv::connectionOpenFlags(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE),
                        nullptr);
        std::string create = "create table t (";
        std::string insert = "insert into t values (";
        // Declarations and placeholders grow in the same order as Columns, so that parameter c + 1
        // and result column c of "select *" both belong to Columns[c].
        for (int c = 0; c < ColumnCount; ++c) {
            const FieldType t = Columns[c].type;
            // Decimal and Currency are stored as real, so a scan returns them as doubles and not
            // as the scaled integers the record set holds. Booleans and dates stay integers.
            const char* decl = (t == FieldType::Float)                                 ? "real"
                               : (kv::isTextType(t))                                   ? "text"
                               : (t == FieldType::Decimal || t == FieldType::Currency) ? "real"
                                                                                       : "integer";
            create += std::string(c ? "," : "") + Columns[c].name + " " + decl;
            insert += c ? ",?" : "?";
        }
        sqlite3_exec(db, (create + ")").c_str(), nullptr, nullptr, nullptr);
        // One transaction around the inserts, as otherwise SQLite would commit each of the 200,000
        // rows by itself.
        sqlite3_exec(db, "begin", nullptr, nullptr, nullptr);
        sqlite3_stmt* ins = nullptr;
        sqlite3_prepare_v2(db, (insert + ")").c_str(), -1, &ins, nullptr);
        for (int r = 0; r < Rows; ++r) {
            const int row = rs.appendRow();
            for (int c = 0; c < ColumnCount; ++c) {
                const Cell v = makeCell(r, c);
                const FieldType t = Columns[c].type;
                if (v.null) {
                    // Must be bound explicitly: sqlite3_reset keeps the old bindings, so skipping
                    // this would store the previous row's value. The record set's cell is left as
                    // appendRow made it.
                    sqlite3_bind_null(ins, c + 1);
                    continue;
                }
                if (kv::isTextType(t)) {
                    rs.setUtf8(row, c, v.text);
                    // SQLITE_TRANSIENT makes SQLite copy the text, because v is gone at the end of
                    // this pass, before sqlite3_step runs.
                    sqlite3_bind_text(ins, c + 1, v.text.data(), int(v.text.size()), SQLITE_TRANSIENT);
                } else if (t == FieldType::Float) {
                    rs.setDouble(row, c, v.f);
                    sqlite3_bind_double(ins, c + 1, v.f);
                } else if (t == FieldType::Decimal || t == FieldType::Currency) {
                    rs.setInt64(row, c, v.i);
                    // Undoes the scaling for SQLite: 12345678 becomes 1234.5678 as Currency and
                    // 123456.78 as Decimal.
                    sqlite3_bind_double(ins, c + 1, double(v.i) / (t == FieldType::Currency ? 1e4 : 1e2));
                } else {
                    rs.setInt64(row, c, v.i);
                    sqlite3_bind_int64(ins, c + 1, v.i);
                }
            }
            sqlite3_step(ins);
            sqlite3_reset(ins);
        }
        sqlite3_finalize(ins);
        sqlite3_exec(db, "commit", nullptr, nullptr, nullptr);
        // Encoded once the rows are complete; this is the input of the decode benchmark and the
        // source of the printed stream size.
        stream = kv::encodeRecordSet(rs);
    }
    ~Fixture() { sqlite3_close(db); }
};

Fixture& fixture()
{
    // Built on the first call and kept until the program exits, so the costly fill happens once.
    static Fixture f;
    return f;
}

void BM_Encode(benchmark::State& state)
{
    const kv::RecordSet& rs = fixture().rs;
    for (auto _ : state) {
        // The bytes are released at the end of each pass, so the time includes freeing them.
        QByteArray bytes = kv::encodeRecordSet(rs);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["bytes"] = double(fixture().stream.size());
}

void BM_Decode(benchmark::State& state)
{
    const QByteArray& stream = fixture().stream;
    std::size_t memory = 0;
    for (auto _ : state) {
        kv::RecordSet rs = kv::decodeRecordSet(stream);
        benchmark::DoNotOptimize(rs.rowCount());
        // Taken inside the loop because the decoded set lives for one pass only.
        memory = kv::recordSetMemoryBytes(rs);
    }
    state.counters["memory"] = double(memory);
}

void BM_SqliteScan(benchmark::State& state)
{
    sqlite3* db = fixture().db;
    for (auto _ : state) {
        sqlite3_stmt* st = nullptr;
        // Preparing and finalizing are inside the timed loop, so the baseline covers the whole
        // query and not just its steps.
        sqlite3_prepare_v2(db, "select * from t", -1, &st, nullptr);
        // Adding up values and text lengths gives each read a use, so the compiler cannot drop it.
        std::int64_t sum = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            for (int c = 0; c < ColumnCount; ++c) {
                switch (sqlite3_column_type(st, c)) {
                case SQLITE_INTEGER: sum += sqlite3_column_int64(st, c); break;
                case SQLITE_FLOAT: sum += std::int64_t(sqlite3_column_double(st, c)); break;
                case SQLITE_TEXT:
                    // The text is fetched before its length, the order SQLite advises, so that the
                    // byte count belongs to the UTF-8 form.
                    benchmark::DoNotOptimize(sqlite3_column_text(st, c));
                    sum += sqlite3_column_bytes(st, c);
                    break;
                default: break;
                }
            }
        }
        sqlite3_finalize(st);
        benchmark::DoNotOptimize(sum);
    }
}

// The server's row loop: the same scan with every cell put into a RecordSetWriter, then the stream.
void BM_WriteFromSqlite(benchmark::State& state)
{
    sqlite3* db = fixture().db;
    // The fixture's own columns, in the order "select *" returns them.
    const std::vector<kv::ColumnInfo>& cols = fixture().rs.columns();
    for (auto _ : state) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "select * from t", -1, &st, nullptr);
        kv::RecordSetWriter w(cols);
        while (sqlite3_step(st) == SQLITE_ROW) {
            w.beginRow();
            for (int c = 0; c < ColumnCount; ++c) {
                // The stored type picks the call, so prices and amounts arrive through putDouble.
                // The put calls name no column: their order within the row does, which is why a
                // NULL needs its putNull too.
                switch (sqlite3_column_type(st, c)) {
                case SQLITE_INTEGER: w.putInt64(sqlite3_column_int64(st, c)); break;
                case SQLITE_FLOAT: w.putDouble(sqlite3_column_double(st, c)); break;
                case SQLITE_TEXT: {
                    // SQLite owns this memory and may reuse it at the next step, so the cell is
                    // handed to the writer at once.
                    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
                    w.putUtf8({p, std::size_t(sqlite3_column_bytes(st, c))});
                    break;
                }
                default: w.putNull(); break;
                }
            }
            w.endRow();
        }
        sqlite3_finalize(st);
        // Producing the stream is part of the measured time, as is setting up a new writer for
        // each pass.
        const QByteArray bytes = w.finish();
        benchmark::DoNotOptimize(bytes.data());
    }
}

// Keeps each benchmark's mean time per iteration for the closing ratios.
class Reporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            // Skips aggregates and failed runs. The accumulated time is in seconds over all
            // iterations, hence the division; the name is cut at the slash, so
            // "BM_Encode/min_time:1.000" is kept as "BM_Encode".
            if (r.run_type == Run::RT_Iteration && !r.error_occurred && r.iterations > 0)
                seconds[r.benchmark_name().substr(0, r.benchmark_name().find('/'))] =
                    r.real_accumulated_time / double(r.iterations);
        }
    }
    std::map<std::string, double> seconds;
};

} // namespace

// The function names registered here are the keys main looks up, so a rename has to be made in
// both places.
BENCHMARK(BM_Encode)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_Decode)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_SqliteScan)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_WriteFromSqlite)->Unit(benchmark::kMillisecond)->MinTime(1.0);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // Builds the data before the first benchmark starts.
    fixture();
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // A benchmark that was filtered out or failed has no entry, and the lookup then yields 0.
    const double enc = reporter.seconds["BM_Encode"];
    const double dec = reporter.seconds["BM_Decode"];
    const double scan = reporter.seconds["BM_SqliteScan"];
    const double write = reporter.seconds["BM_WriteFromSqlite"];
    // Decoded once more, untimed, so the memory figure is there even when the decode benchmark did
    // not run.
    const kv::RecordSet decoded = kv::decodeRecordSet(fixture().stream);
    const double streamBytes = double(fixture().stream.size());
    const double memoryBytes = double(kv::recordSetMemoryBytes(decoded));
    std::printf("rows %d columns %d\n", Rows, ColumnCount);
    std::printf("encode %.2f ms\n", enc * 1e3);
    std::printf("decode %.2f ms\n", dec * 1e3);
    std::printf("sqlite-scan %.2f ms\n", scan * 1e3);
    std::printf("sqlite-scan into the writer %.2f ms\n", write * 1e3);
    std::printf("stream %.0f bytes\n", streamBytes);
    std::printf("decoded set %.0f bytes (%.2f x stream)\n", memoryBytes, memoryBytes / streamBytes);
    // Without a scan time there is nothing to divide by. A decode of 30 ms against a scan of 60 ms
    // prints 0.500, so below 1 means faster than SQLite.
    if (scan > 0) {
        std::printf("decode/sqlite-scan ratio %.3f\n", dec / scan);
        std::printf("encode/sqlite-scan ratio %.3f\n", enc / scan);
        std::printf("writer-scan/sqlite-scan ratio %.3f\n", write / scan);
    }
    benchmark::Shutdown();
    return 0;
}
