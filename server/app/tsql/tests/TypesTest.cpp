/*
 * Runs T-SQL against a real in-memory database and checks the rows or the error, mostly where a
 * declared type decides the outcome. Each table row is a test with its own database, so a row may
 * write without disturbing another. The fixture is loaded with exec; the tested text and the query
 * that reads back its effects both go through the session. That second query is how a failed text
 * is shown to have left nothing behind.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestDb.h"

// Answers that depend on the declared types of the values, and the errors the original raises, each
// as the original server answers it; a text that fails changes nothing.

namespace {

using tsqltest::Rows;

// An empty error chooses the path that compares expected; any other text chooses the failure path,
// where expected is not read and is left as {}. The last two members have defaults, so a row that
// only reads can end after error.
struct TypesCase {
    const char* rule;
    std::string tsql;
    // One inner list per row: {{"3"}, {"-3"}} is two rows of one column, {{"3", "-3", "1"}} is one
    // row of three. NULL is written as "NULL", and {{""}} is a row holding an empty text, not an
    // empty answer.
    std::vector<std::vector<std::string>> expected; // the rows answered, when it answers
    std::string error;                              // a part of the failure's text, "" when it succeeds
    // Runs after success and failure alike. The truncation rows use it to find the old values, or
    // still a single row in Notices.
    std::string check = {};                         // a query of what the text leaves behind
    std::vector<std::vector<std::string>> checked = {};
};

void PrintTo(const TypesCase& c, std::ostream* os) { *os << c.rule << ": " << c.tsql; }

// Decimals hold whole values as integers here: je 900 and sl 7 look alike to SQLite.
const std::string kTables =
    "CREATE TABLE Nums (k VARCHAR(4) COLLATE KV, i INT, j INT, je DECIMAL(10,2), f FLOAT, Code2 VARCHAR(2) COLLATE KV);"
    "INSERT INTO Nums VALUES ('a', 7, 2, 900, 7.5, NULL), ('b', -7, 2, 356.4, 0.5, 'xy'), ('c', 1, 2, 0.1, 1, NULL);"
    "CREATE VIEW vNums AS SELECT k, IFNULL(je, 0) AS je, i * 1 AS n, (SELECT SUM(j) FROM Nums) AS total FROM Nums;"
    "CREATE TABLE Notices (djbh VARCHAR(10) COLLATE KV PRIMARY KEY, Checked CHAR(1) COLLATE KV,"
    " Checker VARCHAR(10) COLLATE KV);"
    "INSERT INTO Notices VALUES ('N1', '0', '');"
    "CREATE TABLE BillTypes (code VARCHAR(4) COLLATE KV);"
    "INSERT INTO BillTypes VALUES ('T1'), ('T2');";

// Counts terms, not plus signs: plusChain(3, "1") gives "select 1+1+1". A count below two gives
// the single term.
std::string plusChain(int terms, const std::string& term)
{
    std::string s = "select " + term;
    // Starts at 1 because the first term is already in the text.
    for (int i = 1; i < terms; ++i)
        s += "+" + term;
    return s;
}

class TsqlTypes : public testing::TestWithParam<TypesCase> {};

TEST_P(TsqlTypes, AnswersAndFailsAsTheOriginal)
{
    const TypesCase& c = GetParam();
    tsqltest::TestDb db;
    // The values are picked to tell rules apart. With i = -7 and j = 2, cutting toward zero gives
    // -3 where rounding down would give -4. Code2 is NULL for 'a', so ISNULL takes its second
    // argument there, and filled for 'b', where it must not. The view's total is 2 + 2 + 2 = 6, so
    // dividing it by 4 gives 1 only if the type INT is known through the view.
    db.exec(kTables);
    if (c.error.empty()) {
        // run gives the rows of the first result only. A write that succeeds has none, so those
        // rows expect {} and prove their effect through check.
        EXPECT_EQ(db.run(c.tsql), tsqltest::rowsOf(c.expected)) << c.tsql;
    } else {
        try {
            db.run(c.tsql);
            // Records the failure but does not return, so the check below still reports what the
            // text left behind.
            ADD_FAILURE() << "no failure: " << c.tsql;
        } catch (const kv::Exception& e) {
            // A part of the message is enough, so a row may stop early: the one joining 'a' + 'b'
            // + 1 leaves out the words about the target type.
            EXPECT_TRUE(e.message().contains(QString::fromStdString(c.error))) << e.message().toStdString();
        }
    }
    if (!c.check.empty()) {
        // Must use the same database object, since a new one would hold the untouched fixture and
        // a change made by a failed text would go unseen.
        EXPECT_EQ(db.run(c.check), tsqltest::rowsOf(c.checked)) << c.check;
    }
}

// The declared length decides: Checker is VARCHAR(10), so the 13 letters ABCDEFGHIJKLM fail and
// the ten of ABCDEFGHIJ fit. Blanks are the exception, as 'ABC' with a long run of them is cut to
// ten characters, which gives len 3 and datalength 10.
const char* const kTruncated = "String or binary data would be truncated.";
// Raised for a second row, not for a missing one, which gives NULL. BillTypes has two codes, so a
// bare query of it fails, while TOP 1 or max brings it down to one row.
const char* const kSubquery = "Subquery returned more than 1 value.";

// Some answers worked out: 1 January 2026 is a Thursday, so Saturday the 3rd ends week 1 and
// Sunday the 4th opens week 2; 2017 begins on a Sunday, so its first week has all seven days and
// the 8th opens week 2. In "1 + 2 + '3' + - 1" the sum 3 meets a text, the number's type wins and
// gives 6, then 5. In "'a' + 'b' + 1" the texts are joined first, so it is 'ab' that fails to
// convert.
INSTANTIATE_TEST_SUITE_P(
    Rules, TsqlTypes,
    testing::Values(
        // INT / INT cuts toward zero; a DECIMAL or a float operand keeps the fraction.
        TypesCase{"INT columns", "select i / j from Nums where k in ('a', 'b') order by k", {{"3"}, {"-3"}}, ""},
        TypesCase{"INT literals", "select 7/2, -7/2, 7 % 2", {{"3", "-3", "1"}}, ""},
        TypesCase{"a DECIMAL literal", "select 7.0/2, 7/2.0", {{"3.5", "3.5"}}, ""},
        TypesCase{"a DECIMAL column holding a whole value", "select je / 8 from Nums where k = 'a'", {{"112.5"}}, ""},
        TypesCase{"a FLOAT column", "select f / j from Nums where k = 'a'", {{"3.75"}}, ""},
        TypesCase{"INT times a DECIMAL literal", "select i * 0.5 from Nums where k = 'a'", {{"3.5"}}, ""},
        TypesCase{"AVG of 1 and 2", "select avg(x) from (select 1 as x union all select 2) t", {{"1"}}, ""},
        TypesCase{"AVG of INT", "select avg(j), avg(i) from Nums where k in ('a', 'c')", {{"2", "4"}}, ""},
        TypesCase{"AVG of DECIMAL", "select avg(je) from Nums where k in ('a', 'c')", {{"450.05"}}, ""},
        TypesCase{"a view's expression of a DECIMAL", "select je / 8 from vNums where k = 'a'", {{"112.5"}}, ""},
        TypesCase{"a view's expression of an INT", "select n / 2 from vNums where k = 'a'", {{"3"}}, ""},
        TypesCase{"a view's query value of INT", "select total / 4 from vNums where k = 'a'", {{"1"}}, ""},
        TypesCase{"a derived table's INT", "select x / 2 from (select i as x from Nums where k = 'a') t", {{"3"}}, ""},
        TypesCase{"ISNULL of an INT", "select isnull(i, 0) / 2 from Nums where k = 'a'", {{"3"}}, ""},
        TypesCase{"a join's columns by alias",
                  "select a.i / b.j from Nums a join Nums b on b.k = a.k where a.k = 'a'",
                  {{"3"}},
                  ""},
        // ISNULL has its first argument's type; COALESCE the highest of its arguments.
        TypesCase{"ISNULL cuts to VARCHAR(2)", "select isnull(Code2, 'abcdef') from Nums where k = 'a'", {{"ab"}}, ""},
        TypesCase{"ISNULL cuts an expression", "select isnull(Code2, k + 'bcd') from Nums where k = 'a'", {{"ab"}}, ""},
        TypesCase{"ISNULL keeps a value", "select isnull(Code2, 'abcdef') from Nums where k = 'b'", {{"xy"}}, ""},
        TypesCase{
            "COALESCE does not cut", "select coalesce(Code2, 'abcdef') from Nums where k = 'a'", {{"abcdef"}}, ""},
        // A query's value of more than one row fails; of one row or none it is that value or NULL.
        TypesCase{
            "a comparison with two rows", "select k from Nums where k = (select code from BillTypes)", {}, kSubquery},
        TypesCase{"a select list value of two rows", "select (select code from BillTypes)", {}, kSubquery},
        TypesCase{
            "a comparison with one row",
            "select k from Nums where Code2 = (select isnull(code, '') from BillTypes where code = 'T1') or k = 'c'",
            {{"c"}},
            ""},
        TypesCase{"a value of no row", "select (select code from BillTypes where code = 'T9')", {{"NULL"}}, ""},
        TypesCase{"TOP 1 of two rows", "select (select top 1 code from BillTypes order by code desc)", {{"T2"}}, ""},
        TypesCase{"an aggregate of two rows", "select (select max(code) from BillTypes)", {{"T2"}}, ""},
        TypesCase{"an UPDATE setting a value of two rows",
                  "update Notices set Checker = (select code from BillTypes)",
                  {},
                  kSubquery,
                  "select Checker from Notices",
                  {{""}}},
        // A text longer than its column is refused with ANSI_WARNINGS on, and the row stays as it was.
        TypesCase{"UPDATE of a VARCHAR(10)",
                  "Update Notices Set Checked='1', Checker='ABCDEFGHIJKLM' where djbh = 'N1'",
                  {},
                  kTruncated,
                  "select Checked, Checker from Notices",
                  {{"0", ""}}},
        TypesCase{"UPDATE of a CHAR(1)",
                  "update Notices set Checked = '10'",
                  {},
                  kTruncated,
                  "select Checked from Notices",
                  {{"0"}}},
        TypesCase{"UPDATE through an alias",
                  "update n set Checker = n.djbh + 'ABCDEFGHIJ' from Notices n where n.djbh = 'N1'",
                  {},
                  kTruncated,
                  "select Checker from Notices",
                  {{""}}},
        TypesCase{"INSERT VALUES",
                  "insert into Notices (djbh, Checker) values ('N2', 'ABCDEFGHIJKLM')",
                  {},
                  kTruncated,
                  "select count(*) from Notices",
                  {{"1"}}},
        TypesCase{"INSERT without a column list",
                  "insert into Notices values ('N2', '1', 'ABCDEFGHIJKLM')",
                  {},
                  kTruncated,
                  "select count(*) from Notices",
                  {{"1"}}},
        TypesCase{"INSERT ... SELECT",
                  "insert into Notices (djbh, Checker) select 'N' + k, 'ABCDEFGHIJKLM' from Nums",
                  {},
                  kTruncated,
                  "select count(*) from Notices",
                  {{"1"}}},
        TypesCase{"a text that fits",
                  "update Notices set Checker = 'ABCDEFGHIJ'",
                  {},
                  "",
                  "select Checker from Notices",
                  {{"ABCDEFGHIJ"}}},
        TypesCase{"blanks past the length are cut",
                  "update Notices set Checker = 'ABC' + '            '",
                  {},
                  "",
                  "select len(Checker), datalength(Checker) from Notices",
                  {{"3", "10"}}},
        TypesCase{"INSERT ... SELECT that fits",
                  "insert into Notices (djbh, Checker) select 'N' + k, k from Nums where k = 'a'",
                  {},
                  "",
                  "select djbh, Checker from Notices order by djbh",
                  {{"N1", ""}, {"Na", "a"}}},
        // CAST and CONVERT to INT take whole-number texts only; a number is cut toward zero.
        TypesCase{"CAST of '1.5'",
                  "select CAST('1.5' AS INT)",
                  {},
                  "Conversion failed when converting the varchar value '1.5' to data type int"},
        TypesCase{"CONVERT of 'x1'",
                  "select CONVERT(int, 'x1')",
                  {},
                  "Conversion failed when converting the varchar value 'x1' to data type int"},
        TypesCase{"CAST of a number",
                  "select CAST(1.5 AS INT), CAST(-1.5 AS INT), CAST(' 12 ' AS INT), CAST('-3' AS INT)",
                  {{"1", "-1", "12", "-3"}},
                  ""},
        // DATEPART under DATEFIRST 7: Sunday is 1, week 1 holds 1 January and weeks begin on Sunday.
        TypesCase{"weekday",
                  "select DATEPART(weekday, '2026-01-04'), DATEPART(dw, '2026-01-03'), DATEPART(dw, '2026-01-05')",
                  {{"1", "7", "2"}},
                  ""},
        TypesCase{"week",
                  "select DATEPART(week, '2026-01-03'), DATEPART(wk, '2026-01-04'), DATEPART(ww, '2026-12-31')",
                  {{"1", "2", "53"}},
                  ""},
        TypesCase{"week of a year beginning on Sunday",
                  "select DATEPART(week, '2017-01-01'), DATEPART(week, '2017-01-08')",
                  {{"1", "2"}},
                  ""},
        // A long chain of "+" is one call, left to right as the original adds.
        TypesCase{"40 numbers", plusChain(40, "1"), {{"40"}}, ""},
        TypesCase{"300 numbers", plusChain(300, "1"), {{"300"}}, ""},
        TypesCase{"40 texts", plusChain(40, "'a'"), {{std::string(40, 'a')}}, ""},
        TypesCase{"texts then numbers",
                  "select 'a' + 'b' + 1",
                  {},
                  "Conversion failed when converting the varchar value 'ab'"},
        TypesCase{"numbers then a text", "select 1 + 2 + '3' + - 1", {{"5"}}, ""},
        TypesCase{"a minus inside", "select 10 - 1 + 2 - 3 + 4", {{"12"}}, ""},
        TypesCase{"a NULL term", "select 'a' + NULL + 'b'", {{"NULL"}}, ""}));

} // namespace
