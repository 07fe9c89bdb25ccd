#include <gtest/gtest.h>

#include <QSignalSpy>

#include <cmath>
#include <functional>
#include <vector>

#include "kv/olap/Cube.h"

using kv::Cube;
using kv::CubeField;
using kv::CubeOrientation;
namespace CubeSummary = kv::CubeSummary;
namespace CubeSort = kv::CubeSort;

namespace {

// The records the tests feed: region, class, colour, quantity, amount (empty on some).
struct Record {
    QString qdmc;
    QString dlmc;
    QString gg1mc;
    double sl;
    QVariant je;
};

std::vector<Record> records()
{
    const QStringList regions{"华东", "华南", "华北", "西南"};
    const QStringList classes{"上衣", "裤子", "鞋"};
    const QStringList colours{"红", "蓝", "黑", "白", "灰"};
    std::vector<Record> out;
    for (int i = 0; i < 240; ++i) {
        Record r{regions[(i * 7) % 4], classes[(i / 3) % 3], colours[(i * 11) % 5], double(i % 9 + 1),
                 i % 13 == 0 ? QVariant() : QVariant(QString::number((i % 17) * 12.5))};
        if (regions[(i * 7) % 4] == "西南" && classes[(i / 3) % 3] == "鞋")
            continue; // one combination never occurs
        out.push_back(r);
    }
    return out;
}

QString valueOf(const Record& r, const QString& name)
{
    if (name == "QDMC")
        return r.qdmc;
    if (name == "DLMC")
        return r.dlmc;
    if (name == "GG1MC")
        return r.gg1mc;
    if (name == "SL")
        return QString::number(r.sl);
    return r.je.isNull() ? QString() : r.je.toString();
}

// Feeds the records in the cube's slot order: rows, columns, pages, data fields not calculated.
void feed(Cube& cube, const std::vector<Record>& rows)
{
    QStringList slotNames;
    for (auto list : {cube.rowFields(), cube.columnFields(), cube.pageFields()})
        for (int i = 0; i < list.count(); ++i)
            slotNames.append(list.field(i)->source());
    for (int i = 0; i < cube.dataFields().count(); ++i)
        if (cube.dataFields().field(i)->summaryKind() != CubeSummary::Calculated)
            slotNames.append(cube.dataFields().field(i)->source());
    for (const Record& r : rows) {
        QVariantList values;
        for (const QString& s : slotNames)
            values.append(s == "JE" ? r.je : QVariant(valueOf(r, s)));
        cube.addRow(values);
    }
}

// Which records a heading line stands for: a leaf names every level, a subtotal of level j names the
// levels above j and "<item> 合计" at j, the grand total "总计".
std::function<bool(const Record&)> matcher(const QStringList& fields, const QStringList& headings)
{
    return [fields, headings](const Record& r) {
        for (int l = 0; l < headings.size(); ++l) {
            QString h = headings[l];
            if (h == "总计")
                return true;
            if (h.endsWith(" 合计"))
                h.chop(3);
            if (valueOf(r, fields[l]) != h)
                return false;
        }
        return true;
    };
}

struct DataSpec {
    QString name;
    int kind;
};

struct LayoutCase {
    QStringList rows;
    QStringList columns;
    std::vector<DataSpec> data;
};

} // namespace

TEST(Cube, SumsAndCountsEqualADirectComputation)
{
    const std::vector<Record> rows = records();
    const std::vector<LayoutCase> cases{
        {{"QDMC"}, {"GG1MC"}, {{"SL", CubeSummary::Sum}}},
        {{"QDMC", "DLMC"}, {}, {{"SL", CubeSummary::Sum}, {"JE", CubeSummary::Count}}},
        {{}, {"DLMC", "GG1MC"}, {{"JE", CubeSummary::Sum}}},
        {{"DLMC"}, {"QDMC"}, {{"SL", CubeSummary::Count}, {"JE", CubeSummary::Sum}}},
        {{"GG1MC", "QDMC"}, {"DLMC"}, {{"JE", CubeSummary::Sum}, {"SL", CubeSummary::Sum}}},
    };
    for (size_t n = 0; n < cases.size(); ++n) {
        SCOPED_TRACE(n);
        const LayoutCase& c = cases[n];
        Cube cube;
        for (const QString& f : c.rows)
            cube.addField(f, f, CubeOrientation::Row);
        for (const QString& f : c.columns)
            cube.addField(f, f, CubeOrientation::Column);
        for (const DataSpec& d : c.data)
            cube.addField(d.name, d.name, CubeOrientation::Data)->setSummaryKind(d.kind);
        feed(cube, rows);

        const int dataCount = int(c.data.size());
        ASSERT_GT(cube.rowCount(), 0);
        ASSERT_EQ(cube.columnCount() % dataCount, 0);
        int checked = 0;
        for (int r = 0; r < cube.rowCount(); ++r) {
            QStringList rh;
            for (int l = 1; l <= cube.rowHeadingDepth(r); ++l)
                rh.append(cube.rowHeading(r, l));
            const auto inRow = matcher(c.rows, rh);
            for (int col = 0; col < cube.columnCount(); ++col) {
                QStringList ch;
                const int valueLevels = cube.colHeadingDepth(col) - (dataCount > 1 && !c.columns.isEmpty() ? 1 : 0);
                for (int l = 1; l <= valueLevels; ++l)
                    ch.append(cube.colHeading(col, l));
                const auto inColumn = matcher(c.columns, ch);
                const DataSpec& d = c.data[col % dataCount];
                EXPECT_EQ(cube.colHeading(col, cube.columnLevels()), dataCount > 1 || c.columns.isEmpty()
                                                                         ? d.name
                                                                         : ch.value(cube.columnLevels() - 1));
                double sum = 0;
                int count = 0;
                int records = 0;
                for (const Record& rec : rows)
                    if (inRow(rec) && inColumn(rec)) {
                        ++records;
                        const QString v = valueOf(rec, d.name);
                        if (!v.isEmpty()) {
                            sum += v.toDouble();
                            ++count;
                        }
                    }
                const double want = d.kind == CubeSummary::Count ? count : sum;
                EXPECT_EQ(cube.isCellEmpty(r, col), count == 0) << (rh.join('/') + " x " + ch.join('/')).toStdString();
                EXPECT_NEAR(cube.cellValue(r, col), count == 0 ? 0 : want, 1e-9)
                    << (rh.join('/') + " x " + ch.join('/')).toStdString() << " of " << records;
                ++checked;
            }
        }
        EXPECT_GT(checked, 4);
    }
}
