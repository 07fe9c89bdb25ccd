// The grid export of 100,000 rows of 10 columns (two sheets of an .xls workbook) against writing the
// same cells' bytes to a file with no format logic (numbers as 8 bytes, texts as UTF-16), in one
// run. Counters: both times, their ratio (target: at most 3), and the export's parts timed on their
// own: the pass reading the cells (display texts into the shared strings, numbers), the workbook made
// in memory (records, shared strings, compound file) and the file written.

#include <memory>

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include "kv/data/DataSet.h"
#include "kv/excel/BiffWriter.h"
#include "kv/excel/XlsFile.h"
#include "kv/framework/GridXlsExportUnit.h"
#include "kv/widgets/DataGrid.h"

#include "GridRows.h"

namespace {

constexpr int kRows = 100000;

struct Fixture {
    Fixture()
    {
        qputenv("KV_NO_DESKTOP_OPEN", "1");
        set.open(kvbench::gridRows(kRows));
        grid.setDataSet(&set);
        grid.clearColumns();
        for (int i = 0; i < set.fieldCount(); ++i) {
            grid.addColumn(set.field(i).name(), set.field(i).name());
            numbers.append(kv::isNumericType(set.field(i).type()));
        }
        set.first();
    }
    kv::DataSet set;
    kv::DataGrid grid;
    QList<bool> numbers;
    QTemporaryDir dir;
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

double elapsed(const std::function<void()>& run)
{
    QElapsedTimer t;
    t.start();
    run();
    return double(t.nsecsElapsed()) / 1e9;
}

void BM_GridExportAgainstRawBytes(benchmark::State& state)
{
    Fixture& f = fixture();
    const QString xls = f.dir.filePath(QStringLiteral("grid.xls"));
    const QString raw = f.dir.filePath(QStringLiteral("grid.raw"));
    const QString parts = f.dir.filePath(QStringLiteral("parts.xls"));
    const int columns = f.set.fieldCount();
    double exportTime = 0;
    double rawTime = 0;
    double readTime = 0;
    double bookTime = 0;
    double fileTime = 0;
    for (auto _ : state) {
        rawTime += elapsed([&] {
            QFile out(raw);
            out.open(QIODevice::WriteOnly);
            for (int r = 0; r < kRows; ++r)
                for (int c = 0; c < columns; ++c) {
                    if (f.set.isNullAt(r, c))
                        continue;
                    if (f.numbers[c]) {
                        const double v = f.set.valueAt(r, c).toDouble();
                        out.write(reinterpret_cast<const char*>(&v), sizeof v);
                    } else {
                        const QString text = f.set.displayTextAt(r, c);
                        out.write(reinterpret_cast<const char*>(text.utf16()), 2 * text.size());
                    }
                }
        });
        exportTime += elapsed([&] { ExportGridToXls(f.grid, xls, QStringLiteral("清单"), QStringLiteral("清单")); });

        // The parts as the export has them: one pass reading the cells (display texts into the
        // shared strings, numbers), the workbook made in memory from what it read, the file.
        kv::excel::BiffStrings strings;
        std::vector<std::vector<quint32>> texts{std::size_t(columns)};
        std::vector<std::vector<double>> numbers{std::size_t(columns)};
        readTime += elapsed([&] {
            for (int c = 0; c < columns; ++c)
                for (int r = 0; r < kRows; ++r) {
                    if (f.numbers[c])
                        numbers[std::size_t(c)].push_back(f.set.isNullAt(r, c) ? 0 : f.set.valueAt(r, c).toDouble());
                    else
                        texts[std::size_t(c)].push_back(strings.add(f.set.displayTextAt(r, c)));
                }
        });
        QByteArray book;
        bookTime += elapsed([&] {
            QList<kv::excel::XlsSheetCells> sheets;
            for (int first = 0, n = 1; first < kRows; first += kv::excel::XlsMaxRows - 2, ++n)
                sheets.append(
                    {kv::excel::continuedSheetName(QStringLiteral("清单"), n), [&, first](kv::excel::BiffWriter& w) {
                         const int last = std::min(kRows, first + kv::excel::XlsMaxRows - 2);
                         for (int r = first; r < last; ++r)
                             for (int c = 0; c < columns; ++c) {
                                 if (f.numbers[c])
                                     w.writeNumberAt(r - first + 2, c, numbers[std::size_t(c)][std::size_t(r)]);
                                 else
                                     w.writeSharedLabelAt(r - first + 2, c, texts[std::size_t(c)][std::size_t(r)]);
                             }
                     }});
            book = kv::excel::xlsWorkbookData(sheets, strings);
        });
        fileTime += elapsed([&] {
            QSaveFile out(parts);
            out.open(QIODevice::WriteOnly);
            out.write(book);
            out.commit();
        });
    }
    const double n = double(state.iterations());
    state.counters["export_ms"] = exportTime / n * 1000;
    state.counters["raw_ms"] = rawTime / n * 1000;
    state.counters["ratio"] = exportTime / rawTime;
    state.counters["read_ms"] = readTime / n * 1000;
    state.counters["book_ms"] = bookTime / n * 1000;
    state.counters["file_ms"] = fileTime / n * 1000;
    state.counters["xls_MB"] = double(QFile(xls).size()) / (1 << 20);
    state.counters["raw_MB"] = double(QFile(raw).size()) / (1 << 20);
}
BENCHMARK(BM_GridExportAgainstRawBytes)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
