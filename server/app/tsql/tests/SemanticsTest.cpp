/*
 * Checks that translated client texts give the right rows, not just that they translate. Each
 * parameterized case opens a new database, fills it from SQLite text, runs a client text and
 * compares the rows as texts. The sample tables are shared as strings, so several cases can read
 * the same rows from databases of their own. Two further tests go beyond single answers: one runs
 * SUM over a moving window directly in SQLite, the other reads the query plan to see that a prefix
 * LIKE still uses an index.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kv/tsql/Translator.h"

#include "TestDb.h"

// Client texts run on small rows, each answered as the original server answers it.

namespace {

using tsqltest::Rows;

// One rule with the rows it needs, the client text and the answer expected.
struct SemanticsCase {
    // Serves only to name the case when it is printed.
    const char* rule;
    // Owned text, not a pointer, because a case may join a sample table with more SQL, as the one
    // that adds an index to kPairs does; a pointer into that temporary would dangle.
    std::string rows; // SQLite text making and filling the tables the text reads
    std::string tsql;
    // Rows of cells as text, in the order the query gives them. Most texts therefore end in ORDER
    // BY; those without one expect a single row. A NULL is written "NULL".
    std::vector<std::vector<std::string>> expected;
};

// Shows the rule and the client text in place of the object's raw bytes.
void PrintTo(const SemanticsCase& c, std::ostream* os) { *os << c.rule << ": " << c.tsql; }

// Answers its arguments as one row.
const tsql::ProcedureRegistrar echo(QStringLiteral("st_TsqlTestEcho"), tsql::ProcedureAccess::Reads,
                                    [](tsql::ProcedureCall& call) {
                                        // The number of arguments sets the width of the answer, so
                                        // the case that passes 'v', 'c', 'k' gets one row of three
                                        // columns, a0 to a2. An argument lost or split on the way
                                        // would show up as a different width.
                                        std::vector<kv::ColumnInfo> cols(call.args.size());
                                        for (std::size_t i = 0; i < cols.size(); ++i)
                                            cols[i].name = QStringLiteral("a%1").arg(i);
                                        // The columns must be complete before the record set is
                                        // built from them; the row is then added and its cells
                                        // filled by index.
                                        kv::RecordSet rs(cols);
                                        const int row = rs.appendRow();
                                        // An argument without a value is answered as an empty
                                        // text, so this procedure cannot show whether it was given
                                        // NULL or ''.
                                        for (std::size_t i = 0; i < cols.size(); ++i)
                                            rs.setText(row, int(i), call.args[i].value_or(QString()));
                                        // The sink is a pointer that may be null; the rows are
                                        // then built but go nowhere.
                                        if (call.sink)
                                            call.sink->recordSetRows(rs);
                                    });

// No members: each case builds what it needs in the test body.
class TsqlSemantics : public testing::TestWithParam<SemanticsCase> {};

TEST_P(TsqlSemantics, AnswersAsTheOriginal)
{
    const SemanticsCase& c = GetParam();
    // Must be new for each case, because many cases create tables of the same names and a second
    // CREATE TABLE would fail.
    tsqltest::TestDb db;
    // The rows are SQLite text and bypass the translator, while run below takes the client text.
    // The text is empty for the case that needs no table.
    db.exec(c.rows);
    EXPECT_EQ(db.run(c.tsql), tsqltest::rowsOf(c.expected)) << c.tsql;
}

const std::string kPrices = "CREATE TABLE Prices (k VARCHAR(4) COLLATE KV, dj NUMERIC);"
                            "INSERT INTO Prices VALUES ('a', 2.34), ('a', 2.35), ('b', -2.34), ('b', -2.35),"
                            " ('c', 1.005), ('d', 1234.5), ('e', 2.5);";

// The bills surround the midnight of 2026-04-13: A lies an hour before it, B exactly on it, C ten
// hours after. D is stored without a time and has to count as midnight of the 14th, so it falls
// outside "< '2026-4-14'" but inside a BETWEEN that ends at '20260414'.
const std::string kDates = "CREATE TABLE Bills (djbh VARCHAR(10) COLLATE KV, djrq DATETIME);"
                           "INSERT INTO Bills VALUES ('A', '2026-04-12 23:00:00'), ('B', '2026-04-13 00:00:00'),"
                           " ('C', '2026-04-13 10:00:00'), ('D', '2026-04-14');";

// Several names hold the pattern characters themselves, to part a wildcard from the plain
// character: 'a_b' as a pattern finds 'a%b', 'a_b' and 'axb', while 'a[_]b' finds one of them.
// 'ck2 ' differs from the others in letter case and by a trailing blank.
const std::string kStorages =
    "CREATE TABLE Storages (storageID VARCHAR(10) COLLATE KV);"
    "INSERT INTO Storages VALUES ('CK1'), ('ck2 '), ('CK3'), ('CK[12]'), ('CK^'), ('a%b'), ('a_b'), ('axb'), ('仓A');";

// The four states of a flag: blank, '0', '1' and NULL. L4 appears under neither "= 0" nor "<> 0",
// because a comparison with NULL is not true; it needs isnull to be found.
const std::string kFlags =
    "CREATE TABLE Sells (DJBH VARCHAR(10) COLLATE KV, Acception CHAR(1) COLLATE KV,"
    " Stop CHAR(1) COLLATE KV);"
    "INSERT INTO Sells VALUES ('L1', '', ''), ('L2', '0', '0'), ('L3', '1', '1'), ('L4', NULL, NULL);";

// Byte order would give 'A', 'C ', 'b', since capitals come first; the collation gives A, b, C. An
// expression that lost the column's collation would therefore show up in the order of n. The NULL
// key sorts first, as itself or as ''.
const std::string kCodes = "CREATE TABLE Codes (k VARCHAR(4) COLLATE KV, n INT);"
                           "INSERT INTO Codes VALUES ('b', 1), ('A', 2), ('C ', 3), (NULL, 4);";

// Two tables of codes equal under the collation but not in their bytes: letter case and trailing blanks.
const std::string kPairs = "CREATE TABLE Lefts (k VARCHAR(4) COLLATE KV, n INT);"
                           "CREATE TABLE Rights (k VARCHAR(4) COLLATE KV, v INT);"
                           "INSERT INTO Lefts VALUES ('B ', 1), ('a', 2), ('C', 3);"
                           "INSERT INTO Rights VALUES ('b', 10), ('A', 20), ('c', 30);";

// In binary floating point 0.10 + 0.20 comes to slightly more than 0.30, so group x meets "= 0.30"
// only if the sum is brought back to a decimal. Group y reaches 0.30 with a single row, and z has
// nothing but NULLs, whose sum is NULL and not 0.
const std::string kAmounts = "CREATE TABLE Amounts (k VARCHAR(4) COLLATE KV, je DECIMAL(10,2), sl NUMERIC);"
                             "INSERT INTO Amounts VALUES ('x', 0.10, 1), ('x', 0.20, 2), ('y', 0.30, NULL),"
                             " ('z', NULL, NULL);";

// Two cases show how the kind of value decides. For the blank flag of L1, IsNull(Stop,'1')<>'0'
// compares texts, and '' differs from '0'; against a number the same blank counts as 0, so
// "Acception<>0" leaves L1 out. In '%CK[12]%' the class stands for one character, so 'CK1' matches
// but the name 'CK[12]' does not, as '[' follows its CK. Each name holds a letter from a to z in
// either case, so NOT LIKE '%[a-z]%' finds none and 'ck2 ' comes from the second condition alone.
INSTANTIATE_TEST_SUITE_P(
    Rules, TsqlSemantics,
    testing::Values(
        // Decimals round from the value's decimal text, half away from zero.
        SemanticsCase{
            "CONVERT NUMERIC of an average",
            kPrices,
            "select k, CONVERT(NUMERIC(18,2), avg(dj)), CAST(avg(dj) AS DECIMAL(10,2)), ROUND(avg(dj), 2) from Prices "
            "where k in ('a','b','c') group by k order by k",
            {{"a", "2.35", "2.35", "2.35"}, {"b", "-2.35", "-2.35", "-2.35"}, {"c", "1.01", "1.01", "1.01"}}},
        SemanticsCase{
            "ROUND to tens and to whole numbers",
            kPrices,
            "select ROUND(dj, -2), ROUND(dj, 0), CONVERT(NUMERIC(18,0), dj), ROUND(1250, -2), ROUND(-1250, -2) "
            "from Prices where k in ('d','e') order by k",
            {{"1200.0", "1235.0", "1235", "1300", "-1300"}, {"0.0", "3.0", "3", "1300", "-1300"}}},
        // Date texts in the original's other forms compare with date-times as dates.
        SemanticsCase{"date with slashes and no padding",
                      kDates,
                      "select djbh from Bills where djrq >= '2026/4/13' order by 1",
                      {{"B"}, {"C"}, {"D"}}},
        SemanticsCase{"yyyymmdd and yyyy-m-d bounds",
                      kDates,
                      "select djbh from Bills where djrq >= '20260413' and djrq < '2026-4-14' order by 1",
                      {{"B"}, {"C"}}},
        SemanticsCase{"BETWEEN with a time and yyyymmdd",
                      kDates,
                      "select djbh from Bills where djrq between '2026/4/13 10:00' and '20260414' order by 1",
                      {{"C"}, {"D"}}},
        SemanticsCase{"IN with other forms",
                      kDates,
                      "select djbh from Bills where djrq in ('2026/4/13', '2026.4.14') order by 1",
                      {{"B"}, {"D"}}},
        SemanticsCase{"a date-time text with a time",
                      kDates,
                      "select djbh from Bills where djrq = '2026/04/13 10:00:00'",
                      {{"C"}}},
        // LIKE: classes and escapes, letter case and trailing blanks as the collation.
        SemanticsCase{"class of two characters",
                      kStorages,
                      "select storageID from Storages where storageID like '%CK[12]%' order by 1",
                      {{"CK1"}, {"ck2 "}}},
        SemanticsCase{"negated range",
                      kStorages,
                      "select storageID from Storages where storageID like 'ck[^1-2]' order by 1",
                      {{"CK3"}, {"CK^"}}},
        SemanticsCase{
            "[[] [%] [_] and ESCAPE take the character itself",
            kStorages,
            "select storageID from Storages where storageID like 'CK[[]%' or storageID like 'a[%]b' or storageID like "
            "'a[_]b' or storageID like 'x!%' escape '!' order by 1",
            {{"a%b"}, {"a_b"}, {"CK[12]"}}},
        SemanticsCase{
            "_ takes one character, a plain prefix ignores letter case",
            kStorages,
            "select storageID from Storages where storageID like 'a_b' or storageID like 'ck%' or storageID like '仓_'"
            " order by 1",
            {{"a%b"}, {"a_b"}, {"axb"}, {"CK1"}, {"ck2 "}, {"CK3"}, {"CK[12]"}, {"CK^"}, {"仓A"}}},
        SemanticsCase{"NOT LIKE and a pattern without wildcards",
                      kStorages,
                      "select storageID from Storages where storageID not like '%[a-z]%' or storageID like 'CK2'",
                      {{"ck2 "}}},
        // A procedure named without EXEC first in a text.
        SemanticsCase{"procedure without EXEC", "", " st_TsqlTestEcho 'v','c','k'", {{"v", "c", "k"}}},
        // A blank text meets a number as 0; two texts compare as texts.
        SemanticsCase{
            "blank flag = 0", kFlags, "select DJBH from Sells where Acception=0 order by 1", {{"L1"}, {"L2"}}},
        SemanticsCase{"blank flag <> 0", kFlags, "select DJBH from Sells where Acception<>0 order by 1", {{"L3"}}},
        SemanticsCase{"blank flag < 1 and 1 > flag",
                      kFlags,
                      "select DJBH from Sells where Acception<1 and 1>Stop order by 1",
                      {{"L1"}, {"L2"}}},
        SemanticsCase{"IsNull(Stop,'1')<>'0' compares texts",
                      kFlags,
                      "select DJBH from Sells where IsNull(Stop,'1')<>'0' order by 1",
                      {{"L1"}, {"L3"}, {"L4"}}},
        SemanticsCase{"isnull(Stop,0)<>1 compares numbers",
                      kFlags,
                      "select DJBH from Sells where isnull(Stop,0)<>1 order by 1",
                      {{"L1"}, {"L2"}, {"L4"}}},
        // An expression of a column orders by the column's collation, by itself, its alias or its place.
        SemanticsCase{"ORDER BY isnull(col,'')",
                      kCodes,
                      "select n from Codes order by isnull(k,''), n",
                      {{"4"}, {"2"}, {"1"}, {"3"}}},
        SemanticsCase{"ORDER BY rtrim(col) descending",
                      kCodes,
                      "select n from Codes order by rtrim(k) desc, n",
                      {{"3"}, {"1"}, {"2"}, {"4"}}},
        SemanticsCase{"ORDER BY the alias of an expression",
                      kCodes,
                      "select isnull(k,'') code, n from Codes order by code",
                      {{"", "4"}, {"A", "2"}, {"b", "1"}, {"C ", "3"}}},
        SemanticsCase{"ORDER BY the place of an expression",
                      kCodes,
                      "select rtrim(k) as code, n from Codes where k is not null order by 1 desc",
                      {{"C", "3"}, {"b", "1"}, {"A", "2"}}},
        // A join on two columns of the collation meets every pair it holds equal, whatever the plan.
        SemanticsCase{"join without an index",
                      kPairs,
                      "select L.n, R.v from Lefts L join Rights R on L.k = R.k order by 1",
                      {{"1", "10"}, {"2", "20"}, {"3", "30"}}},
        SemanticsCase{"join through an index",
                      kPairs + "CREATE INDEX Rights_k ON Rights (k);",
                      "select L.n, R.v from Lefts L join Rights R on R.k = L.k order by 1",
                      {{"1", "10"}, {"2", "20"}, {"3", "30"}}},
        SemanticsCase{
            "join of a grouped query",
            kPairs,
            "select L.n, r.v from Lefts L, (select k, sum(v) v from Rights group by k) r where r.k = L.k order by 1",
            {{"1", "10"}, {"2", "20"}, {"3", "30"}}},
        SemanticsCase{
            "IN and EXISTS over the other table",
            kPairs,
            "select n from Lefts L where L.k in (select k from Rights) and exists (select 1 from Rights R where "
            "R.k = L.k) order by 1",
            {{"1"}, {"2"}, {"3"}}},
        // Sums of decimals are the decimals they come to: 0.10 + 0.20 is 0.30, not more.
        SemanticsCase{
            "a + b of decimals",
            kAmounts,
            "select case when 0.10 + 0.20 > 0.30 then 'more' else 'not' end, case when 0.10 + 0.20 = 0.30 then "
            "'equal' else 'not' end",
            {{"not", "equal"}}},
        SemanticsCase{"column + column meets a decimal",
                      kAmounts,
                      "select a.k from Amounts a, Amounts b where a.je = 0.10 and b.je = 0.20 and a.je + b.je = 0.30",
                      {{"x"}}},
        SemanticsCase{"SUM meets a decimal",
                      kAmounts,
                      "select k from Amounts group by k having sum(je) = 0.30 and not sum(je) > 0.30 order by k",
                      {{"x"}, {"y"}}},
        SemanticsCase{"SUM less a decimal", kAmounts, "select sum(je) - 0.30 from Amounts where k = 'x'", {{"0.0"}}},
        SemanticsCase{"SUM of whole numbers, of none and of NULLs",
                      kAmounts,
                      "select k, sum(sl), sum(je) from Amounts group by k order by k",
                      {{"x", "3", "0.3"}, {"y", "NULL", "0.3"}, {"z", "NULL", "NULL"}}}));

// SUM as a window function, the frame moving over decimals, and a whole sum that overflows.
TEST(TsqlSemantics, SumAsAWindowFunction)
{
    tsqltest::TestDb db;
    db.exec(kAmounts);
    // query takes SQLite text, so the translator plays no part here. Over 0.10, 0.20 and 0.30 the
    // frames hold 0.10, then 0.10 + 0.20, then 0.20 + 0.30. For the third, 0.10 must be taken out
    // again as 0.30 enters, and no binary remainder may show in the 0.5.
    EXPECT_EQ(db.query("SELECT sum(je) OVER (ORDER BY je ROWS BETWEEN 1 PRECEDING AND CURRENT ROW) FROM Amounts "
                       "WHERE je IS NOT NULL ORDER BY je"),
              (Rows{{QStringLiteral("0.1")}, {QStringLiteral("0.3")}, {QStringLiteral("0.5")}}));
    // Whole numbers must stay whole while the frame moves: 1, then 1 + 2 = 3, not "3.0".
    EXPECT_EQ(db.query("SELECT sum(sl) OVER (ORDER BY sl ROWS BETWEEN 1 PRECEDING AND CURRENT ROW) FROM Amounts "
                       "WHERE sl IS NOT NULL ORDER BY sl"),
              (Rows{{QStringLiteral("1")}, {QStringLiteral("3")}}));
    // One more than the largest 64-bit integer must be an error. This differs from tsql_add, whose
    // tests expect a floating-point answer for the same two numbers.
    EXPECT_ANY_THROW(db.query("SELECT sum(v) FROM (SELECT 9223372036854775807 AS v UNION ALL SELECT 1)"));
}

// The plain prefix pattern keeps the index of a column of the collation; a leading wildcard cannot.
TEST(TsqlSemantics, PrefixLikeSearchesTheIndex)
{
    tsqltest::TestDb db;
    // The two columns are indexed in different ways: ProductName by the named index, ProductID by
    // the one SQLite makes for a primary key, sqlite_autoindex_Names_1. 'xabc' holds abc but does
    // not start with it, so it must stay out of the prefix search.
    db.exec("CREATE TABLE Names (ProductID VARCHAR(20) COLLATE KV PRIMARY KEY, ProductName VARCHAR(40) COLLATE KV);"
            "CREATE INDEX Names_Name ON Names (ProductName);"
            "INSERT INTO Names VALUES ('P1', 'abcd'), ('P2', 'ABCE'), ('P3', 'abd'), ('P4', 'xabc');");
    struct Plan {
        const char* tsql;
        // Compared whole with SQLite's own wording of the plan, which SQLite does not promise to
        // keep between releases. A new SQLite may therefore fail this test with the index still in
        // use.
        const char* detail;
    };
    // A prefix shows up as a lower and an upper bound on the indexed column. The second query
    // reads nothing but ProductID, which the index itself holds, hence COVERING; the first has to
    // fetch ProductID from the table. With a leading % there is no lower bound to start from, so
    // the table is scanned.
    const Plan plans[] = {
        {"select ProductID from Names where ProductName like 'abc%'",
         "SEARCH Names USING INDEX Names_Name (ProductName>? AND ProductName<?)"},
        {"select ProductID from Names where ProductID like 'p%'",
         "SEARCH Names USING COVERING INDEX sqlite_autoindex_Names_1 (ProductID>? AND ProductID<?)"},
        {"select ProductID from Names where ProductName like '%abc%'", "SCAN Names"},
    };
    for (const Plan& p : plans) {
        // The two characters are cut without a look at them, so this relies on the translated text
        // ending that way.
        const QString sql = tsql::translate(p.tsql).chopped(2); // ";\n"
        // SQLite describes the plan without running the query. It has to be asked on this
        // database, where the table and its indexes exist.
        const Rows plan = db.query("EXPLAIN QUERY PLAN " + sql.toStdString());
        // One row means one step, so no separate sort or second table has come in. It also guards
        // plan[0] below, which would not exist in an empty answer.
        ASSERT_EQ(plan.size(), 1u) << sql.toStdString();
        // The description is the last column of a plan row, after its numbers.
        EXPECT_EQ(plan[0].back().toStdString(), p.detail) << sql.toStdString();
    }
    // The plan alone does not show that the bounds are right, so the rows are checked too: 'abcd'
    // and 'ABCE' are found in spite of letter case, 'abd' and 'xabc' are not.
    EXPECT_EQ(db.run("select ProductID from Names where ProductName like 'abc%' order by 1"),
              (Rows{{QStringLiteral("P1")}, {QStringLiteral("P2")}}));
}

} // namespace
