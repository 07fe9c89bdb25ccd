#include <cmath>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include <QDateTime>
#include <QMap>
#include <QSignalSpy>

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
                EXPECT_EQ(cube.colHeading(col, cube.columnLevels()),
                          dataCount > 1 || c.columns.isEmpty() ? d.name : ch.value(cube.columnLevels() - 1));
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

namespace {

// Two row fields F1, F2 and one data field V over a few explicit rows.
void smallCube(Cube& cube)
{
    cube.addField("F1", "F1", CubeOrientation::Row)->setCaption("区域");
    cube.addField("F2", "F2", CubeOrientation::Row)->setCaption("类别");
    cube.addField("V", "V", CubeOrientation::Data)->setCaption("数量");
    cube.addRow({"B", "x", 4});
    cube.addRow({"A", "y", 2});
    cube.addRow({"A", "x", 1});
    cube.addRow({"A", "x", 0.5});
}

QStringList walk(Cube& cube)
{
    QStringList out;
    for (int r = 0; r < cube.rowCount(); r = cube.nextRow(r)) {
        QStringList h;
        for (int l = 1; l <= cube.rowHeadingDepth(r); ++l)
            h.append(cube.rowHeading(r, l));
        out.append(QString::number(cube.rowHeadingDepth(r)) + ":" + h.join('/') + "=" + cube.cellText(r, 0));
    }
    return out;
}

} // namespace

TEST(Cube, ViewWalkHasHeadingsDepthsSubtotalsAndTotals)
{
    Cube cube;
    smallCube(cube);
    EXPECT_EQ(cube.rowLevels(), 2);
    EXPECT_EQ(walk(cube), QStringList({"2:A/x=1.5", "2:A/y=2", "1:A 合计=3.5", "2:B/x=4", "1:B 合计=4", "1:总计=7.5"}));
    ASSERT_EQ(cube.columnCount(), 1);
    EXPECT_EQ(cube.colHeadingDepth(0), 0) << "without column fields a column is its data field";
    EXPECT_EQ(cube.colHeading(0, 1), "数量");

    cube.rowFields().field(0)->setSummaryKind(CubeSummary::NoSubtotals);
    EXPECT_EQ(walk(cube), QStringList({"2:A/x=1.5", "2:A/y=2", "2:B/x=4", "1:总计=7.5"}));

    // a column field with two data fields: one more heading level for the data captions
    Cube wide;
    wide.addField("F1", "F1", CubeOrientation::Row);
    wide.addField("F2", "F2", CubeOrientation::Column);
    wide.addField("V", "V", CubeOrientation::Data)->setCaption("数量");
    wide.addField("V", "N", CubeOrientation::Data)->setSummaryKind(CubeSummary::Count);
    wide.addRow({"A", "x", 1, 1});
    wide.addRow({"A", "y", 2, 2});
    wide.addRow({"B", "y", 3, 3});
    EXPECT_EQ(wide.columnLevels(), 2);
    ASSERT_EQ(wide.columnCount(), 6); // x, y, total, two data fields each
    QStringList heads;
    for (int c = 0; c < wide.columnCount(); c = wide.nextColumn(c))
        heads.append(QString::number(wide.colHeadingDepth(c)) + ":" + wide.colHeading(c, 1) + "/"
                     + wide.colHeading(c, 2));
    EXPECT_EQ(heads, QStringList({"2:x/数量", "2:x/N", "2:y/数量", "2:y/N", "2:总计/数量", "2:总计/N"}));
    EXPECT_TRUE(wide.isCellEmpty(1, 0)) << "B has no x";
    EXPECT_EQ(wide.cellValue(2, 4), 6); // grand total of V
    EXPECT_EQ(wide.cellValue(2, 5), 3); // records counted
}

// A date-time item reads as its value's text, once per distinct value: the same wall-clock time in
// local time and in UTC stays two items, as do an offset time and a null.
TEST(Cube, DateTimeItemsAreTheirValuesTexts)
{
    const QDateTime local(QDate(2024, 3, 5), QTime(10, 0));
    const QDateTime utc(QDate(2024, 3, 5), QTime(10, 0), Qt::UTC);
    const QDateTime offset(QDate(2024, 3, 5), QTime(10, 0), Qt::OffsetFromUTC, 3600);
    const QDateTime later(QDate(2024, 3, 6), QTime(0, 0));
    Cube cube;
    cube.addField("D", "D", CubeOrientation::Row);
    cube.addField("V", "V", CubeOrientation::Data);
    for (const auto& [at, v] :
         {std::pair{QVariant(local), 1}, std::pair{QVariant(utc), 2}, std::pair{QVariant(offset), 4},
          std::pair{QVariant(later), 8}, std::pair{QVariant(local), 16}, std::pair{QVariant(), 32}})
        cube.addRow({at, v});
    QMap<QString, double> sums;
    for (int r = 0; r < cube.rowCount(); r = cube.nextRow(r))
        if (cube.rowHeadingDepth(r) == 1)
            sums[cube.rowHeading(r, 1)] = cube.cellValue(r, 0);
    const QMap<QString, double> expected{{QVariant(local).toString(), 17},
                                         {QVariant(utc).toString(), 2},
                                         {QVariant(offset).toString(), 4},
                                         {QVariant(later).toString(), 8},
                                         {QString(), 32},
                                         {QStringLiteral("总计"), 63}};
    EXPECT_EQ(sums, expected);
}

TEST(Cube, PageFiltersHiddenFieldsAndHiddenDataFields)
{
    const std::vector<Record> rows = records();
    Cube cube;
    cube.addField("DLMC", "DLMC", CubeOrientation::Row);
    cube.addField("QDMC", "QDMC", CubeOrientation::Page);
    cube.addField("SL", "SL", CubeOrientation::Data);
    cube.addField("JE", "JE", CubeOrientation::Data)->setVisible(false);
    cube.addField("GG1MC", "GG1MC", CubeOrientation::Hidden);
    feed(cube, rows);
    ASSERT_EQ(cube.columnCount(), 1) << "a hidden data field takes no column";
    EXPECT_EQ(cube.colHeading(0, 1), "SL");
    EXPECT_EQ(cube.pageFields().field(0)->items(), QStringList({"华东", "华北", "华南", "西南"}));

    auto total = [&](const std::function<bool(const Record&)>& keep) {
        double s = 0;
        for (const Record& r : rows)
            if (keep(r))
                s += r.sl;
        return s;
    };
    const int last = cube.rowCount() - 1;
    EXPECT_EQ(cube.rowHeading(last, 1), "总计");
    EXPECT_DOUBLE_EQ(cube.cellValue(last, 0), total([](const Record&) { return true; }));

    cube.pageFields().field(0)->setItemVisible("华东", false);
    cube.pageFields().field(0)->setItemVisible("西南", false);
    EXPECT_DOUBLE_EQ(cube.cellValue(cube.rowCount() - 1, 0),
                     total([](const Record& r) { return r.qdmc != "华东" && r.qdmc != "西南"; }));
    cube.pageFields().field(0)->setHiddenItems({});

    // a hidden field is fed nothing and does not split the view; moved to the rows and fed, it does
    EXPECT_EQ(cube.rowCount(), 4);
    cube.fieldByName("GG1MC")->setOrientation(CubeOrientation::Row);
    EXPECT_EQ(cube.rowCount(), 3 + 3 + 1);
    cube.clearRows();
    feed(cube, rows);
    EXPECT_EQ(cube.rowCount(), 3 * 5 + 3 + 1);
}

TEST(Cube, SortsByItemsAndByDataWithinGroups)
{
    Cube cube;
    smallCube(cube);
    cube.addRow({"C", "z", 9});
    CubeField* f1 = cube.rowFields().field(0);
    CubeField* f2 = cube.rowFields().field(1);
    f1->setSummaryKind(CubeSummary::NoSubtotals);
    f1->setSortOrder(1);
    EXPECT_EQ(walk(cube), QStringList({"2:C/z=9", "2:B/x=4", "2:A/x=1.5", "2:A/y=2", "1:总计=16.5"}));
    f1->setSortMode(CubeSort::ByDataAscending); // totals: A 3.5, B 4, C 9
    f2->setSortMode(CubeSort::ByDataDescending);
    EXPECT_EQ(walk(cube), QStringList({"2:A/y=2", "2:A/x=1.5", "2:B/x=4", "2:C/z=9", "1:总计=16.5"}));
}

TEST(Cube, CalculatedFieldTakesNoSlotAndComputesOverTheCellsSums)
{
    Cube cube;
    cube.setConnectType(Cube::UnboundConnect);
    cube.addField("CKMC", "CKMC", CubeOrientation::Row);
    CubeField* dj = cube.addField("JE/SL", "DJ", CubeOrientation::Data);
    dj->setSummaryKind(CubeSummary::Calculated);
    dj->setFormula(true);
    dj->setNumberFormat("#####.##");
    cube.addField("SL", "SL", CubeOrientation::Data);
    cube.addField("JE", "JE", CubeOrientation::Data);
    QSignalSpy fetches(&cube, &Cube::fetchData);
    QObject::connect(&cube, &Cube::fetchData, [&] {
        cube.addRow({"仓一", 2, 30});
        cube.addRow({"仓一", 1, 10});
        cube.addRow({"仓二", 0, 5});
    });
    cube.refresh();
    EXPECT_EQ(fetches.count(), 1);
    EXPECT_EQ(cube.recordCount(), 3);
    ASSERT_EQ(cube.columnCount(), 3);
    EXPECT_EQ(cube.cellText(0, 0), "13.33");
    EXPECT_EQ(cube.cellValue(0, 2), 40);
    EXPECT_TRUE(cube.isCellEmpty(1, 0)) << "a division by zero leaves the cell empty";
    EXPECT_EQ(cube.cellText(2, 0), "15");

    cube.setConnectType(0);
    cube.refresh();
    EXPECT_EQ(fetches.count(), 1) << "only the unbound mode asks the form for rows";
    EXPECT_EQ(cube.recordCount(), 0);
}

TEST(Cube, NumberFormatsOfCells)
{
    struct Case {
        double value;
        const char* format;
        const char* text;
    };
    const Case cases[] = {
        {1234.5, "#####.##", "1234.5"},
        {0.004, "#####.##", ""},
        {12.345, "##", "12"},
        {-3.456, "0.00", "-3.46"},
        {1234567.8, "#,##0.00", "1,234,567.80"},
        {0.5, "#.##", ".5"},
        {7, "", "7"},
        {2.5, "0%", "3%"},
    };
    for (const Case& c : cases) {
        Cube cube;
        cube.addField("V", "V", CubeOrientation::Data)->setNumberFormat(c.format);
        cube.addRow({c.value});
        EXPECT_EQ(cube.cellText(0, 0), c.text) << c.value << " " << c.format;
    }
}

TEST(Cube, LayoutTextRoundTripAndBadTextsLeaveTheCube)
{
    Cube cube;
    smallCube(cube);
    CubeField* f1 = cube.rowFields().field(0);
    f1->setCaption("区\t域\n一\\");
    f1->setSummaryKind(CubeSummary::NoSubtotals);
    f1->setSortMode(CubeSort::ByDataDescending);
    f1->setHiddenItems({"B", "C D"});
    f1->setWidth(88.5f);
    cube.addField("", "SPDM", CubeOrientation::Hidden);
    CubeField* dj = cube.addField("JE/SL", "DJ", CubeOrientation::Data);
    dj->setSummaryKind(CubeSummary::Calculated);
    dj->setFormula(true);
    dj->setVisible(false);
    dj->setNumberFormat("#####.##");
    cube.rowFields().field(1)->setPosition(0);
    const QString text = cube.layoutText();

    Cube back;
    QString error;
    ASSERT_TRUE(back.setLayoutText(text, &error)) << error.toStdString();
    EXPECT_EQ(back.layoutText(), text);
    EXPECT_EQ(back.rowFields().field(0)->name(), "F2") << "positions come back";
    EXPECT_EQ(back.rowFields().field(1)->caption(), "区\t域\n一\\");
    EXPECT_EQ(back.rowFields().field(1)->hiddenItems(), QStringList({"B", "C D"}));
    EXPECT_FLOAT_EQ(back.rowFields().field(1)->width(), 88.5f);
    EXPECT_EQ(back.dataFields().field(1)->summaryKind(), CubeSummary::Calculated);
    EXPECT_FALSE(back.dataFields().field(1)->isVisible());
    EXPECT_EQ(back.hiddenFields().field(0)->name(), "SPDM");

    const QString header = text.section('\n', 0, 0);
    const QString firstField = text.section('\n', 1, 1);
    const QStringList bad{
        "",
        "something else\n",
        "KVOLAP-LAYOUT\t2\nend\n",
        header + "\n" + firstField + "\n",                              // cut before its end
        header + "\n" + firstField + "\tcolour=red\nend\n",             // unknown key
        header + "\nfield\tname=X\torientation=7\nend\n",               // no such area
        header + "\nfield\tname=X\torientation=2\tcaption=a\\q\nend\n", // bad escape
        header + "\nfield\tname=X\torientation=2\twidth=wide\nend\n",   // not a number
        header + "\nfield\tcaption=X\torientation=2\nend\n",            // no name
        header + "\nend\nfield\tname=X\torientation=2\n",               // after the end
    };
    const QString before = cube.layoutText();
    const qsizetype rows = cube.recordCount();
    for (const QString& b : bad) {
        QString why;
        EXPECT_FALSE(cube.setLayoutText(b, &why)) << b.toStdString();
        EXPECT_FALSE(why.isEmpty());
        EXPECT_EQ(cube.layoutText(), before);
        EXPECT_EQ(cube.recordCount(), rows);
    }
    EXPECT_TRUE(cube.setLayoutText(header + "\nend\n"));
    EXPECT_EQ(cube.fields().count(), 0);
}

// A page field lists its fed items, numbers by value before texts and texts by code point.
TEST(Cube, PageItemsInTheirOrder)
{
    Cube cube;
    cube.addField("K", "K", CubeOrientation::Page);
    cube.addField("V", "V", CubeOrientation::Data);
    for (const char* k : {"b", "10", "9.0", "a", "9", "-1", "B"})
        cube.addRow({QString::fromLatin1(k), 1});
    EXPECT_EQ(cube.pageFields().field(0)->items(), QStringList({"-1", "9", "9.0", "10", "B", "a", "b"}));
    cube.clearRows();
    cube.addRow({QStringLiteral("z"), 1});
    EXPECT_EQ(cube.pageFields().field(0)->items(), QStringList({"z"}));
}
