/*
 * Runs the text of stored procedure calls against a test database with the demo company and checks
 * the rows and columns that come back. Every test builds its own TestDatabase, so tables and rows
 * added by one are not seen by another. The texts go through run, whose answer gives access to the
 * rows, the column names and the texts of one column. Where the demo's size may change, the
 * expected count is queried from the same database instead of being written down. The tests cover
 * the login check, the rights lists, the shape of the menu and the print data of a document.
 */
#include <gtest/gtest.h>

#include "kv/appbase/Operators.h"
#include "kv/testsupport/TestDatabase.h"
#include "kv/testsupport/TextAnswer.h"

using kvtest::TestDatabase;

namespace {

using RowsSink = kvtest::TextAnswer;

RowsSink run(TestDatabase& t, const QString& text) { return kvtest::runText(t, text); }

// The login procedure is given this digest in place of the password itself.
QString digest(const char* password) { return appbase::passwordDigest(QString::fromLatin1(password)); }

} // namespace

TEST(Server3Procedures, LoginCheckAnswersGroupAndDept)
{
    TestDatabase t(kvtest::DatabaseContent::demoCompany());
    struct Case {
        const char* code;
        QString digest;
        QString group;
        QString dept;
    };
    // The quotes in '000' and '01' are part of the expected text. In the last case the doubled
    // quote stays inside the SQL literal, so the procedure looks for an operator named U001' --
    // and finds none.
    const Case cases[] = {
        {"ADMIN", digest("ADMIN"), QStringLiteral("'000'"), QStringLiteral("01")},
        {"U001", digest("1234"), QStringLiteral("'01'"), QStringLiteral("02")},
        {"U001", digest("12345"), QString(), QString()},
        {"NOBODY", digest("1234"), QString(), QString()},
        {"U001'' --", digest("1234"), QString(), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const RowsSink s = run(
            t,
            QStringLiteral("Exec st_CheckUserLoginNew '%1','%2','/1','0'").arg(QString::fromLatin1(c.code), c.digest));
        // A refused login also answers exactly one row, with empty group and department, so the
        // row count does not tell success from failure.
        ASSERT_EQ(s.rows.size(), 1u);
        EXPECT_EQ(s.column(QStringLiteral("GroupID")).at(0), c.group);
        EXPECT_EQ(s.column(QStringLiteral("C_Dept")).at(0), c.dept);
    }
}

TEST(Server3Procedures, RightListOfTheDept)
{
    TestDatabase t(kvtest::DatabaseContent::demoCompany());
    const RowsSink admin = run(t, QStringLiteral(" Exec st_RightList '01' ,'0'"));
    // Department 01 must get as many rows as LimitList holds for it, whatever the demo's number
    // is.
    EXPECT_EQ(admin.rows.size(), run(t, QStringLiteral("SELECT CDID FROM LimitList WHERE GroupID = '01'")).rows.size());
    EXPECT_TRUE(admin.columns.contains(QStringLiteral("Saved")));
    const RowsSink shop = run(t, QStringLiteral(" Exec st_RightList '02' ,'0'"));
    EXPECT_EQ(shop.column(QStringLiteral("CDID")), QStringList{QStringLiteral("00201")});
    EXPECT_EQ(shop.column(QStringLiteral("Saved")), QStringList{QStringLiteral("0")});
    // An empty department gives no rows but still the column layout, so a reader can look up its
    // columns.
    const RowsSink none = run(t, QStringLiteral(" Exec st_RightList '' ,'0'"));
    EXPECT_TRUE(none.rows.empty());
    EXPECT_TRUE(none.columns.contains(QStringLiteral("GroupID")));
}

TEST(Server3Procedures, FunctionsAndItemsOfTheOperator)
{
    TestDatabase t(kvtest::DatabaseContent::demoCompany());
    // The administrator holds every function and item of the edition, however many the demo has.
    const auto countOf = [&](const char* table) {
        // The count arrives as text in the only cell. It is read as an unsigned number to compare
        // with rows.size() without a signed mismatch.
        return run(t, QStringLiteral("select count(*) from %1 where MKLB = '1'").arg(QLatin1String(table)))
            .rows.at(0)
            .at(0)
            .toULongLong();
    };
    const RowsSink admin = run(t, QStringLiteral(" Exec ST_GetLimitList 'ADMIN','1','0'"));
    EXPECT_GE(admin.rows.size(), 6u);
    EXPECT_EQ(admin.rows.size(), countOf("ModuleFunctions"));
    for (const char* c : {"FunctionsID", "FunctionsName", "ModuleID", "Mop", "DllName", "FormName", "FormClassName"})
        EXPECT_TRUE(admin.columns.contains(QString::fromLatin1(c))) << c;
    EXPECT_TRUE(admin.column(QStringLiteral("FunctionsName")).contains(QStringLiteral("前台收银")));

    // The code is written in lower case on purpose of the check: it must find the same operator as
    // U001.
    const RowsSink shop = run(t, QStringLiteral(" Exec ST_GetLimitList 'u001','1','0'"));
    // Comparing whole lists checks the order too, and the Mop list below has to line up with it:
    // the first function sits under 200-201, the second under 300.
    EXPECT_EQ(shop.column(QStringLiteral("FunctionsName")),
              (QStringList{QStringLiteral("商品目录维护"), QStringLiteral("前台收银")}));
    EXPECT_EQ(shop.column(QStringLiteral("Mop")), (QStringList{QStringLiteral("200-201"), QStringLiteral("300")}));

    EXPECT_EQ(run(t, QStringLiteral(" Exec ST_GetLimitListMX 'ADMIN','1','0'")).rows.size(),
              countOf("ModuleFunctionsItems"));
    EXPECT_EQ(
        run(t, QStringLiteral(" Exec ST_GetLimitListMX 'U001','1','0'")).column(QStringLiteral("FunctionsItemID")),
        (QStringList{QStringLiteral("102-001-006"), QStringLiteral("102-001-007"), QStringLiteral("102-001-008")}));
    // An unknown operator and a known one with another edition number both answer no rows, and
    // neither is an error.
    EXPECT_TRUE(run(t, QStringLiteral(" Exec ST_GetLimitList 'NOBODY','1','0'")).rows.empty());
    EXPECT_TRUE(run(t, QStringLiteral(" Exec ST_GetLimitListMX 'U001','2','0'")).rows.empty());
}

// The rights matrix of a group: per function its own grant and per item position "1", "0" or "*".
TEST(Server3Procedures, LimitTreeListOfAGroup)
{
    TestDatabase t(kvtest::DatabaseContent::demoCompany());
    const RowsSink shop = run(t, QStringLiteral("exec ST_GetLimitTreeList_new '01','1','0'"));
    const QStringList functions = shop.column(QStringLiteral("FunctionsID"));
    struct Cell {
        const char* function;
        const char* column;
        const char* value;
    };
    // The cells agree with the rights of operator U001 above, whose items are 102-001-006 to
    // 102-001-008: column 006 of function 102-001 is "1", while 001 and 009 are "0". MOP is read
    // from the same row as the grants.
    const Cell cells[] = {
        {"102-001", "Show", "1"}, {"102-001", "006", "1"},  {"102-001", "001", "0"},
        {"102-001", "009", "0"},  {"001-003", "Show", "0"}, {"001-003", "002", "0"},
        {"001-003", "009", "*"},  {"300-001", "001", "*"},  {"001-003", "MOP", "100"},
    };
    for (const Cell& c : cells) {
        // Each column is returned as one text per row in the same order, so the index found among
        // the function ids also addresses the other columns.
        const qsizetype row = functions.indexOf(QLatin1String(c.function));
        ASSERT_GE(row, 0) << c.function;
        EXPECT_EQ(shop.column(QLatin1String(c.column)).at(row), QLatin1String(c.value))
            << c.function << " " << c.column;
    }
    // Every function of the edition.
    EXPECT_EQ(functions.size(),
              run(t, QStringLiteral("SELECT FunctionsID FROM ModuleFunctions WHERE MKLB = '1'")).rows.size());
    // Without a group and an edition: no rows, every column.
    const RowsSink empty = run(t, QStringLiteral("exec ST_GetLimitTreeList_new '','','0'"));
    // Empty arguments must still yield the fixed columns and those named after item positions,
    // although there is no row to derive them from.
    EXPECT_TRUE(empty.rows.empty());
    for (const char* c : {"FunctionsID", "FunctionsName", "MOP", "Show", "001", "013"})
        EXPECT_TRUE(empty.columns.contains(QLatin1String(c))) << c;
}

// Every function hangs under a group, and every group's parent is found by the shell's rule:
// the Mop without "-", less its last three characters, is the parent's Mop without "-".
TEST(Server3Procedures, DemoMenuHasTheShellsShape)
{
    TestDatabase t(kvtest::DatabaseContent::demoCompany());
    const RowsSink groups = run(t, QStringLiteral("select * from  ModuleGroup"));
    const QStringList ids = groups.column(QStringLiteral("ModuleID"));
    const QStringList mops = groups.column(QStringLiteral("Mop"));
    const QStringList names = groups.column(QStringLiteral("Name"));
    EXPECT_TRUE(names.contains(QStringLiteral("系统管理")));
    EXPECT_TRUE(names.contains(QStringLiteral("终端销售")));
    QStringList flatMops;
    // remove() changes the string in place, so it works on a copy and mops keeps its dashes. Both
    // lists keep the same order, which the loop below relies on.
    for (const QString& m : mops)
        flatMops << QString(m).remove(QLatin1Char('-'));
    for (int i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(ids[i].size(), 3);
        EXPECT_TRUE(mops[i].endsWith(ids[i]));
        // For 200-201 the flat form is 200201, and without its last three characters it is 200,
        // which must be the flat Mop of another group. For 300 nothing remains, which marks a
        // group at the top.
        const QString parent = flatMops[i].left(flatMops[i].size() - 3);
        EXPECT_TRUE(parent.isEmpty() || flatMops.contains(parent)) << mops[i].toStdString();
    }
    const RowsSink functions = run(t, QStringLiteral(" Exec ST_GetLimitList 'ADMIN','1','0'"));
    for (const QString& m : functions.column(QStringLiteral("Mop")))
        EXPECT_TRUE(mops.contains(m)) << m.toStdString();
    // Both fixed menu groups hold a function, so they are shown.
    for (const QString& shown : {QStringLiteral("系统管理"), QStringLiteral("终端销售")}) {
        const QString id = ids.at(names.indexOf(shown));
        bool used = false;
        // The Mop is cut at the dashes and whole parts are compared, so a function under 200-201
        // counts for group 200 as well as for 201.
        for (const QString& m : functions.column(QStringLiteral("Mop")))
            used = used || m.split(QLatin1Char('-')).contains(id);
        EXPECT_TRUE(used) << shown.toStdString();
    }
}

TEST(Server3Procedures, PrintTableAnswersTheDocumentsLines)
{
    TestDatabase t(kvtest::DatabaseContent::demoCompany());
    t.exec("CREATE TABLE DemoLineMX (DJBH VARCHAR(20) COLLATE KV, MXBH INT, SL INT, PRIMARY KEY (DJBH, MXBH));"
           "INSERT INTO DemoLineMX VALUES ('D1', 2, 20), ('D1', 1, 10), ('D2', 1, 5), ('D''3', 1, 7);");
    EXPECT_EQ(run(t, QStringLiteral("exec st_PrintTable 'DemoLineMX','D1'")).column(QStringLiteral("SL")),
              (QStringList{QStringLiteral("10"), QStringLiteral("20")}));
    // The doubled quote reaches the procedure as D'3, which must find that document's only line.
    EXPECT_EQ(run(t, QStringLiteral("exec st_PrintTable 'DemoLineMX','D''3'")).column(QStringLiteral("SL")),
              QStringList{QStringLiteral("7")});
    // A table that does not exist is an error, not an empty answer. SpList below does exist in the
    // demo and is refused as well, so existence alone is not enough.
    EXPECT_ANY_THROW(run(t, QStringLiteral("exec st_PrintTable 'NoTable','D1'")));
    EXPECT_ANY_THROW(run(t, QStringLiteral("exec st_PrintTable 'SpList','D1'")));
}

TEST(Server3Procedures, PrintTableOfALineTableWithSizesAnswersItsSizePivot)
{
    TestDatabase t(kvtest::DatabaseContent::demoCompany());
    // Demo sizes: S, M, L, XL at positions 1 to 4 of row 1; 39, 40, 41 at positions 1 to 3 of row 2.
    t.exec(
        "CREATE TABLE SizeLineMX (DJBH VARCHAR(20) COLLATE KV, MXBH INT, ProductID CHAR(20) COLLATE KV,"
        " SpProperty1 VARCHAR(6) COLLATE KV, SpProperty2 VARCHAR(6) COLLATE KV, SL INT, DJ DECIMAL(10,2),"
        " PRIMARY KEY (DJBH, MXBH));"
        "INSERT INTO SizeLineMX VALUES ('D1', 1, 'C26001', '02', '40', 4, 399), ('D1', 2, 'A26001', '01', 'S', 2, 139),"
        " ('D1', 3, 'A26001', '01', 'xl', 1, 139), ('D1', 4, 'A26001', '01', 'S', 1, 139),"
        " ('D1', 5, 'C26001', '02', 'ZZ', 2, 399), ('D1', 6, 'A26001', '03', 'M', NULL, 139),"
        " ('D1', 7, 'C26001', '02', '39', 6, 399), ('D2', 1, 'A26001', '01', 'M', 9, 139);");
    // The table was created as SizeLineMX and is named in lower case here, so its lookup must
    // ignore case.
    const auto pivot = run(t, QStringLiteral("exec st_PrintTable 'sizelinemx','D1'"));
    QStringList names{QStringLiteral("DJBH"), QStringLiteral("ProductID"), QStringLiteral("SpProperty1")};
    for (int p = 1; p <= 25; ++p)
        names << QStringLiteral("WZ%1").arg(p);
    // SL comes after all 25 positions, and the column order is part of the check.
    names << QStringLiteral("SL");
    EXPECT_EQ(pivot.columns, names);
    // One row per product and colour in the order of their first line; a size without a position
    // counts in SL only, a NULL quantity as 0.
    auto row = [](const char* product, const char* colour, std::vector<int> positions, int total) {
        QStringList r{QStringLiteral("D1"), QString::fromLatin1(product), QString::fromLatin1(colour)};
        // Growing the vector fills it with zeros, so a caller writes only the leading positions
        // and {6, 4} stands for 6, 4 and 23 zeros.
        positions.resize(25);
        for (int q : positions)
            r << QString::number(q);
        r << QString::number(total);
        return r;
    };
    ASSERT_EQ(pivot.rows.size(), 3u);
    EXPECT_EQ(pivot.rows[0], row("C26001", "02", {6, 4}, 12));
    // The two S lines add up to 2 + 1 = 3 at position 1. The size written xl is found as XL at
    // position 4, which makes the total 4.
    EXPECT_EQ(pivot.rows[1], row("A26001", "01", {3, 0, 0, 1}, 4));
    EXPECT_EQ(pivot.rows[2], row("A26001", "03", {0, 0}, 0));
    // An unknown document of a valid table is no error and simply has no rows.
    EXPECT_TRUE(run(t, QStringLiteral("exec st_PrintTable 'SizeLineMX','D9'")).rows.empty());
}
