/*
 * Drives the shared data set helpers and compares what they leave behind with fixed tables. Field
 * creation and bill lookup are called directly, while sorting is reached by real mouse clicks on a
 * grid title, whose signal is wired to the toggle function. The sort tests run one data set
 * through a list of clicks, so a row in those tables depends on the rows before it. The query
 * tests build a private in-memory SQLite database, read it through a data set and close the handle
 * themselves.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QHeaderView>
#include <QTest>
#include <QWidget>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSet.h"
#include "kv/framework/PublicUnit.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/testsupport/Columns.h"
#include "kv/widgets/DataGrid.h"

namespace {

// Bills of a statistics list: number, amount, maker.
kv::RecordSet bills()
{
    // The load order 3, 1, 2, 4 matches neither an ascending nor a descending sort, so a sort that
    // does nothing is noticed. JG0002 and JG0004 share the amount 20, which makes the order of
    // equal rows visible too.
    kv::RecordSet rs({kvtest::text("DJBH"), kvtest::number("JE"), kvtest::text("ZDR")});
    const char* data[][3] = {{"JG0003", "30", "王"},
                             {"JG0001", "10", "李"},
                             {"JG0002", "20", "张"},
                             {"JG0004", "20", "赵"}};
    for (const auto& row : data) {
        const int r = rs.appendRow();
        rs.setText(r, 0, row[0]);
        rs.setText(r, 1, row[1]);
        rs.setText(r, 2, QString::fromUtf8(row[2]));
    }
    return rs;
}

// Reads by row number in the set's present order, so the result shows the effect of a sort. Right
// after loading, DJBH gives JG0003, JG0001, JG0002, JG0004.
QStringList column(kv::DataSet& s, const char* field)
{
    QStringList out;
    const int f = s.fieldByName(QString::fromLatin1(field)).index();
    for (int r = 0; r < s.recordCount(); ++r)
        out.append(s.displayTextAt(r, f));
    return out;
}

// The data column is first turned into its place in the view, since the header counts sections,
// not fields. The click goes to the header's viewport, 4 pixels inside the section's left edge and
// halfway down, because the section position is given in viewport coordinates.
void clickTitle(kv::DataGrid& grid, int column)
{
    QHeaderView* h = grid.horizontalHeader();
    const int section = grid.viewColumnOf(column);
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                      QPoint(h->sectionViewportPosition(section) + 4, h->height() / 2));
}

} // namespace

TEST(PublicRoutinesAddLookupField, EachKindOnceByName)
{
    // This set is never opened: the definitions are only expected to hold its address, so adding a
    // lookup needs no rows.
    kv::DataSet areas("VW_Area1");
    kv::DataSet set("CDS_Main");
    // Only the text lookup and the text data field take the caption; only the text lookup the size.
    struct Case {
        // The number passed as the last argument, and the definition that must come out of it.
        int kind;
        const char* name;
        kv::FieldKind fieldKind;
        kv::FieldType type;
        const char* label;
        int size;
    };
    // The order matters: entry i is compared with definition i, so fields must be kept in the
    // order they were added. Every call passes the size 30, yet kinds 6 and 7 expect 20 and only
    // kind 0 expects 30.
    const Case cases[] = {
        {0, "QYMC1", kv::FieldKind::Lookup, kv::FieldType::String, "区域1", 30},
        {1, "LF", kv::FieldKind::Lookup, kv::FieldType::Float, "", 0},
        {2, "LB", kv::FieldKind::Lookup, kv::FieldType::Boolean, "", 0},
        {3, "CI", kv::FieldKind::Calculated, kv::FieldType::Int32, "", 0},
        {4, "IF", kv::FieldKind::InternalCalc, kv::FieldType::Float, "", 0},
        {5, "IB", kv::FieldKind::InternalCalc, kv::FieldType::Boolean, "", 0},
        {6, "IS", kv::FieldKind::InternalCalc, kv::FieldType::String, "", 20},
        {7, "DS", kv::FieldKind::Data, kv::FieldType::String, "区域1", 20},
    };
    for (const Case& c : cases)
        AddLookupField(&set, &areas, 30, c.name, "QYDM", "QYDM", "QYMC", QString::fromUtf8("区域1"), c.kind);
    // The same names again, in other letter case, and kinds that add nothing.
    AddLookupField(&set, &areas, 30, "qymc1", "QYDM", "QYDM", "QYMC", "x", 0);
    // Differs from DS only in case, and asks for the same kind, so only the name check can turn it
    // down.
    AddLookupField(&set, &areas, 30, "Ds", "QYDM", "QYDM", "QYMC", "x", 7);
    // 8 and -1 lie just outside the known kinds 0 to 7; their names are new, so a field added by
    // mistake would raise the count.
    AddLookupField(&set, &areas, 30, "K8", "QYDM", "QYDM", "QYMC", "x", 8);
    AddLookupField(&set, &areas, 30, "KM", "QYDM", "QYDM", "QYMC", "x", -1);

    const std::vector<kv::FieldDef> defs = set.fieldDefs();
    // Must stop the test on a mismatch, because the loop below uses the same index for both lists.
    ASSERT_EQ(defs.size(), std::size(cases));
    for (std::size_t i = 0; i < defs.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(defs[i].name, cases[i].name);
        EXPECT_EQ(defs[i].kind, cases[i].fieldKind);
        EXPECT_EQ(defs[i].type, cases[i].type);
        EXPECT_EQ(defs[i].displayLabel, QString::fromUtf8(cases[i].label));
        EXPECT_EQ(defs[i].size, cases[i].size);
        // The other kinds are not checked for lookup settings, although the calls pass the same
        // key and result names for all of them.
        if (cases[i].fieldKind == kv::FieldKind::Lookup) {
            EXPECT_EQ(defs[i].lookupDataSet, &areas);
            EXPECT_EQ(defs[i].keyFields, "QYDM");
            EXPECT_EQ(defs[i].lookupKeyFields, "QYDM");
            EXPECT_EQ(defs[i].lookupResultField, "QYMC");
        }
    }
    EXPECT_EQ(defs[0].size, 30);
    EXPECT_EQ(defs[0].displayLabel, QString::fromUtf8("区域1"));
    EXPECT_EQ(defs[0].lookupDataSet, &areas);
    EXPECT_EQ(defs[0].lookupResultField, "QYMC");
    EXPECT_EQ(defs[7].displayLabel, QString::fromUtf8("区域1"));

    // An error (a data field on an open set) is swallowed.
    kv::DataSet open("Open");
    // An open set already has its rows laid out by its record set, which is why adding a data
    // field to it counts as the error here.
    open.open(bills());
    EXPECT_NO_THROW(AddLookupField(&open, nullptr, 10, "NEWDATA", "", "", "", "", 7));
    EXPECT_NO_THROW(AddLookupField(nullptr, nullptr, 10, "X", "", "", "", "", 0));
}

TEST(PublicRoutinesToggleSort, IndexSortOnTitleClicks)
{
    kv::DataSet set("cds");
    set.open(bills());
    kv::DataGrid grid;
    grid.setDataSet(&set);
    // The handler passes on the field name and ignores the column number, so the sort does not
    // depend on where the column stands in the view.
    QObject::connect(&grid, &kv::DataGrid::titleClick,
                     [&](int, const QString& field) { ToggleIndexSort(&set, field); });
    grid.resize(500, 300);
    grid.show();
    // The clicks need a header that is laid out and on screen; without this wait the section
    // positions could still be unset.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));

    // The column to click, then the full state expected after that click.
    struct Click {
        int column;
        const char* order;
        const char* indexFields;
        const char* indexName;
    };
    // The state carries over from row to row. After the third click the set is sorted by the field
    // list DJBH, so the first click on JE goes straight to descending: 30, 20, 20, 10. The two
    // bills of 20 stay as JG0002, JG0004 in both directions, so descending is not simply the
    // ascending list reversed.
    const Click clicks[] = {
        {0, "JG0001 JG0002 JG0003 JG0004", "DJBH", ""}, // not sorted by field names: ascending
        {0, "JG0004 JG0003 JG0002 JG0001", "", "DJBH"}, // sorted by field names: descending index
        {0, "JG0001 JG0002 JG0003 JG0004", "DJBH", ""}, // a named index is no field list: ascending
        {1, "JG0003 JG0002 JG0004 JG0001", "", "JE"},   // ascending by some field: another title descends
        {1, "JG0001 JG0002 JG0004 JG0003", "JE", ""},
    };
    for (const Click& c : clicks) {
        SCOPED_TRACE(c.order);
        clickTitle(grid, c.column);
        EXPECT_EQ(column(set, "DJBH").join(' '), c.order);
        // Field list and index name exclude each other: in every step one is filled and the other
        // is empty.
        EXPECT_EQ(set.indexFieldNames(), c.indexFields);
        EXPECT_EQ(set.indexName(), c.indexName);
        // Read from the grid's own cells, since a correctly sorted set does not prove that the
        // grid followed.
        QStringList shown;
        for (int r = 0; r < grid.rowCount(); ++r)
            shown.append(grid.cellText(r, 0));
        EXPECT_EQ(shown.join(' '), c.order) << "the grid shows the new order";
    }
    // The last click went back to a plain field list, yet both indexes made for the descending
    // sorts are still there.
    EXPECT_TRUE(set.hasIndex("DJBH"));
    EXPECT_TRUE(set.hasIndex("JE"));
}

TEST(PublicRoutinesToggleSort, AdoSortOnTitleClicks)
{
    kv::DataSet set("ADO_Main");
    set.open(bills());
    kv::DataGrid grid;
    grid.setDataSet(&set);
    QObject::connect(&grid, &kv::DataGrid::titleClick, [&](int, const QString& field) { ToggleADOSort(&set, field); });
    grid.resize(500, 300);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));

    // The column to click, the sort text expected afterwards and the bill numbers in that order.
    struct Click {
        int column;
        const char* sort;
        const char* order;
    };
    // Unlike the index sort, a click on another title begins ascending: JE after DJBH gives JE,
    // not JE DESC. The last row returns to DJBH and gets ascending again, so the earlier direction
    // of a field is not remembered.
    const Click clicks[] = {
        {0, "DJBH", "JG0001 JG0002 JG0003 JG0004"}, {0, "DJBH DESC", "JG0004 JG0003 JG0002 JG0001"},
        {0, "DJBH", "JG0001 JG0002 JG0003 JG0004"}, {1, "JE", "JG0001 JG0002 JG0004 JG0003"},
        {0, "DJBH", "JG0001 JG0002 JG0003 JG0004"},
    };
    for (const Click& c : clicks) {
        SCOPED_TRACE(c.sort);
        clickTitle(grid, c.column);
        EXPECT_EQ(set.sort(), c.sort);
        EXPECT_EQ(column(set, "DJBH").join(' '), c.order);
        // A bill number has six characters, so the first six of the expected order are the number
        // in the top row.
        EXPECT_EQ(grid.cellText(0, 0), QString::fromLatin1(c.order).left(6));
    }

    // Missing, closed, or no field name: nothing.
    ToggleADOSort(nullptr, "DJBH");
    ToggleADOSort(&set, "");
    EXPECT_EQ(set.sort(), "DJBH");
    // Closing keeps the sort text, so the DJBH expected below shows that the call with JE changed
    // nothing.
    set.close();
    ToggleADOSort(&set, "JE");
    EXPECT_EQ(set.sort(), "DJBH");
}

TEST(PublicRoutinesBillNo, TheDocumentUnderTheCursor)
{
    QWidget form;
    // Parented to the form, which is what makes this set count as one of the form's; the set named
    // elsewhere below has no parent.
    auto* query = new kv::DataSet("ADOQuery1", &form);
    query->open(bills());
    auto* grid = new kv::DataGrid("cxGrid1DBTableView1", &form);
    grid->setDataSet(query);
    // Record numbers count from 0, so 2 is the third loaded row, JG0002.
    query->setRecNo(2);
    // A value that no row holds, so the check shows that the variable was written.
    QString no = "old";
    GetCurrentBillNo(grid, &form, no);
    EXPECT_EQ(no, "JG0002");

    // No field named exactly DJBH, no such data set on the form, or no rows: empty.
    auto* other = new kv::DataSet("ADOQuery2", &form);
    // The row has a bill number, so an empty answer can only come from the lower-case field name.
    kv::RecordSet lower({kvtest::text("djbh"), kvtest::number("JE")});
    lower.setText(lower.appendRow(), 0, "JG0009");
    other->open(std::move(lower));
    grid->setDataSet(other);
    GetCurrentBillNo(grid, &form, no);
    EXPECT_EQ(no, "");

    // Has the right field and rows; it differs from the first set by its name and by not belonging
    // to the form.
    kv::DataSet elsewhere("ADOQuery3");
    elsewhere.open(bills());
    grid->setDataSet(&elsewhere);
    no = "old";
    GetCurrentBillNo(grid, &form, no);
    EXPECT_EQ(no, "");

    // The same set that gave JG0002 above, now without rows, so there is no record under the
    // cursor.
    query->emptyDataSet();
    grid->setDataSet(query);
    no = "old";
    GetCurrentBillNo(grid, &form, no);
    EXPECT_EQ(no, "");
}

// A local table's declared types give the fields the server's answers give for the same
// declarations; names outside that mapping go by SQLite's words; dates by the one date grammar.
TEST(PublicRoutinesReopenQuery, LocalTypesAsTheServerMapsThem)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
    const char* setup =
        "create table t (a INT, b NVARCHAR(10), c NUMERIC, d DECIMAL(10), e VARCHAR2(8), f UNSIGNED BIG INT,"
        " g DATETIME, h DATETIME, i DATETIME);"
        "insert into t values (1, 'x', 2, 3, 'y', 4, '20240311', '2024/3/11 08:30', '2024-03-11T08:30:05.250');";
    ASSERT_EQ(sqlite3_exec(db, setup, nullptr, nullptr, nullptr), SQLITE_OK);
    kv::DataSet query("ADOQuery1");
    ReopenQuery(&query, "select * from t", db);
    // Refers to rows that the query holds, so the query must not be reopened or closed while this
    // is in use.
    const kv::RecordSet& rs = *query.recordSet();
    struct Case {
        const char* column;
        kv::FieldType type;
        int size;
        int scale;
    };
    // Declared lengths become the size for text only: NVARCHAR(10) gives 10 and VARCHAR2(8) gives
    // 8, but DECIMAL(10) keeps size 0.
    const Case cases[] = {
        {"a", kv::FieldType::Int32, 0, 0},   {"b", kv::FieldType::WideString, 10, 0},
        {"c", kv::FieldType::Decimal, 0, 0}, {"d", kv::FieldType::Decimal, 0, 0},
        {"e", kv::FieldType::String, 8, 0},  {"f", kv::FieldType::Int64, 0, 0},
    };
    for (const Case& c : cases) {
        const kv::ColumnInfo& info = rs.column(rs.indexOf(QString::fromLatin1(c.column)));
        EXPECT_EQ(info.type, c.type) << c.column;
        EXPECT_EQ(info.size, c.size) << c.column;
        EXPECT_EQ(info.scale, c.scale) << c.column;
    }
    EXPECT_EQ(query.fieldByName(u"c").asInteger(), 2);
    // Eight digits without a time mean midnight of that day.
    EXPECT_EQ(query.fieldByName(u"g").asDateTime(), QDateTime(QDate(2024, 3, 11), QTime(0, 0)));
    EXPECT_EQ(query.fieldByName(u"h").asDateTime(), QDateTime(QDate(2024, 3, 11), QTime(8, 30)));
    // The fraction .250 is kept as 250 milliseconds.
    EXPECT_EQ(query.fieldByName(u"i").asDateTime(), QDateTime(QDate(2024, 3, 11), QTime(8, 30, 5, 250)));
    sqlite3_close(db);
}

TEST(PublicRoutinesReopenQuery, ReadsTheLocalDatabase)
{
    // A :memory: database belongs to its connection and vanishes when that is closed, so the tests
    // cannot see each other's tables.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
    const char* setup =
        "create table guige1 (GGDM varchar(6), GGMC varchar(30), GGWZ1 integer, Price decimal(10,2), Made datetime);"
        "insert into guige1 values ('02', '蓝', 2, 12.5, '2024-03-01 08:30:00');"
        "insert into guige1 values ('01', '红', 1, NULL, NULL);";
    ASSERT_EQ(sqlite3_exec(db, setup, nullptr, nullptr, nullptr), SQLITE_OK);

    kv::DataSet query("ADOQuery1");
    // The rows were inserted as 02, 01; the order clause puts 01 first, so the cursor starts on
    // the row with the NULL price.
    ReopenQuery(&query, "select * from guige1 order by GGDM", db);
    ASSERT_TRUE(query.isActive());
    ASSERT_EQ(query.recordCount(), 2);
    EXPECT_EQ(query.fieldByName(u"GGMC").asString(), QString::fromUtf8("红"));
    EXPECT_TRUE(query.fieldByName(u"Price").isNull());
    query.next();
    EXPECT_EQ(query.fieldByName(u"GGWZ1").asInteger(), 2);
    EXPECT_DOUBLE_EQ(query.fieldByName(u"Price").asFloat(), 12.5);
    EXPECT_EQ(query.fieldByName(u"Made").asDateTime(), QDateTime(QDate(2024, 3, 1), QTime(8, 30)));
    // The 6 comes from the declaration varchar(6), not from the two-character values.
    EXPECT_EQ(query.recordSet()->column(0).size, 6);

    // Run again with another statement: the old rows go. Expressions take the type of their values.
    ReopenQuery(&query, "select count(*) as N, max(GGMC) as M from guige1 where GGDM='03'", db);
    // An aggregate without GROUP BY returns one row even when nothing matches: the count is 0 and
    // the maximum is NULL.
    ASSERT_EQ(query.recordCount(), 1);
    EXPECT_EQ(query.fieldByName(u"N").asInteger(), 0);
    EXPECT_TRUE(query.fieldByName(u"M").isNull());

    // Errors reach the caller.
    EXPECT_THROW(ReopenQuery(&query, "select * from no_such_table", db), kv::EDatabaseError);
    // The set was open with one row before the failing statement, so a failure closes it and does
    // not keep the old rows.
    EXPECT_FALSE(query.isActive());
    EXPECT_THROW(ReopenQuery(&query, "select 1", nullptr), kv::EDatabaseError);
    sqlite3_close(db);
}

// The form without a connection reads the main window's; with no main window it raises.
TEST(PublicRoutinesReopenQuery, WithoutAMainWindowRaises)
{
    // The case only means something without a main window, so this is checked first.
    ASSERT_EQ(kv::mainWindow(), nullptr);
    kv::DataSet query("ADOQuery1");
    // Opened beforehand, so that the inactive state at the end shows the failed call closed it.
    query.open(kvtest::rows({kvtest::text("A")}, {{"x"}}));
    EXPECT_THROW(ReopenQuery(&query, "select 1"), kv::EDatabaseError);
    EXPECT_FALSE(query.isActive());
}
