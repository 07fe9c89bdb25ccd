/*
 * Runs the run-time SQL functions and the KV collation inside real SQLite statements and compares
 * the answers as text. Three tables of cases feed parameterized tests: expressions with their
 * value, pairs of texts with their order, and expressions that must fail with a given message. A
 * plain test covers NULL, which cannot stand in the pair table. The value and order tests each
 * keep one database for their whole run because they just read, while the failure and NULL tests
 * open their own. No test depends on another having run first.
 */
#include <ostream>
#include <string>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "TestDb.h"

namespace {

// One expression and its answer. Both are literals, so the pointers stay valid for as long as
// GoogleTest keeps the parameters.
struct Value {
    const char* sql;      // one SQLite expression over the run-time functions
    // A real NULL and the text 'NULL' look the same here, so a case cannot tell them apart.
    const char* expected; // its value as text; "NULL" for NULL
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Value.
// Without it a failing case would be shown as the raw bytes of two pointers.
void PrintTo(const Value& v, std::ostream* os) { *os << v.sql; }

class TsqlFunctions : public testing::TestWithParam<Value> {
protected:
    // GoogleTest makes a new fixture object for each case, so a plain member would open a database
    // for each expression. The static one is made on the first call and then shared, which holds
    // only while the cases write nothing.
    static tsqltest::TestDb& db()
    {
        static tsqltest::TestDb instance;
        return instance;
    }
};

TEST_P(TsqlFunctions, Answer)
{
    // The std::string is needed because two char pointers cannot be joined with +. The expression
    // becomes the one column of a one-row answer.
    const auto rows = db().query(std::string("SELECT ") + GetParam().sql);
    // ASSERT ends the case here; with EXPECT an empty answer would go on to rows[0] and read past
    // the end.
    ASSERT_EQ(rows.size(), 1u);
    // The left side is a std::string, so this compares characters and not pointers. The form of a
    // number counts too: "80" and "80.0" are different answers.
    EXPECT_EQ(rows[0][0].toStdString(), GetParam().expected) << GetParam().sql;
}

// Some cases sit on an edge. 1.005 is stored in binary slightly below itself, so 1.01 comes out
// only if rounding starts from the decimal text. tsql_substring('101-01', 0, 4) covers positions 0
// to 3, and position 0 holds nothing, which leaves "101". A length of 9223372036854775807 would
// overflow if simply added to the start. ROUND keeps the kind of number: -1250 gives "-1300", but
// 1249.5 gives "1200.0". Lengths count characters, not bytes, so two of '衬衫外套' are '衬衫'.
INSTANTIATE_TEST_SUITE_P(
    Values, TsqlFunctions,
    testing::Values(
        // + joins texts, adds when either side is a number, NULL with NULL.
        Value{"tsql_add('ab', 'cd')", "abcd"}, Value{"tsql_add('1', '2')", "12"}, Value{"tsql_add('1', 2)", "3"},
        Value{"tsql_add(2.5, '1')", "3.5"}, Value{"tsql_add('', 1)", "1"}, Value{"tsql_add(NULL, 'x')", "NULL"},
        Value{"tsql_add('x', NULL)", "NULL"}, Value{"tsql_add(9223372036854775807, 1)", "9.22337203685478e+18"},
        Value{"tsql_add('99999999999999999999', 1)", "1.0e+20"},
        // Division keeps the fraction of whole-valued decimals.
        Value{"tsql_div(250, 3)", "83.3333333333333"}, Value{"tsql_div(800, 10)", "80"},
        Value{"tsql_div('9', 2)", "4.5"}, Value{"tsql_div(NULL, 2)", "NULL"},
        // DATEDIFF counts boundaries crossed.
        Value{"tsql_datediff('day', '2026-05-01 23:59:00', '2026-05-02 00:01:00')", "1"},
        Value{"tsql_datediff('day', '2026-05-02', '2026-05-01')", "-1"},
        Value{"tsql_datediff('month', '2026-01-31', '2026-02-01')", "1"},
        Value{"tsql_datediff('year', '2025-12-31 23:00:00', '2026-01-01')", "1"},
        Value{"tsql_datediff('year', '2025-01-01', '2025-12-31')", "0"},
        Value{"tsql_datediff('day', NULL, '2026-01-01')", "NULL"},
        Value{"tsql_dateadd('day', 1, '2026-02-28')", "2026-03-01 00:00:00"},
        Value{"tsql_dateadd('month', 1, '2026-01-31 08:00:00')", "2026-02-28 08:00:00"},
        Value{"tsql_dateadd('year', -1, '2024-02-29')", "2023-02-28 00:00:00"},
        Value{"tsql_datepart('year', '2026-05-13 10:11:12')", "2026"}, Value{"tsql_datepart('month', '20260513')", "5"},
        Value{"tsql_datepart('day', '2026/05/13')", "13"},
        // CONVERT styles on a date-time text.
        Value{"tsql_varchar('2026-05-13 10:11:12', 30, 120)", "2026-05-13 10:11:12"},
        Value{"tsql_varchar('2026-05-13 10:11:12', 10, 120)", "2026-05-13"},
        Value{"tsql_varchar('2026-05-13 10:11:12', 30, 23)", "2026-05-13"},
        Value{"tsql_varchar('2026-05-13 10:11:12', 8, 112)", "20260513"},
        Value{"tsql_varchar('2026-05-13 10:11:12', 30, 102)", "2026.05.13"},
        Value{"tsql_varchar('2026-05-13 10:11:12', 30, 111)", "2026/05/13"},
        Value{"tsql_varchar('2026-05-13 10:11:12', 30, 108)", "10:11:12"},
        Value{"tsql_varchar('2026-05-13 10:11:12', 10, NULL)", "2026-05-13"},
        Value{"tsql_varchar('abc', 30, 120)", "abc"}, Value{"tsql_varchar(12, 30, NULL)", "12"},
        Value{"tsql_varchar('衬衫外套', 2, NULL)", "衬衫"}, Value{"tsql_int('12')", "12"},
        Value{"tsql_int(' 7 ')", "7"}, Value{"tsql_int(12.9)", "12"}, Value{"tsql_numeric(2.345, 2)", "2.35"},
        Value{"tsql_numeric('10', 2)", "10.0"}, Value{"tsql_numeric(7.5, 0)", "8"},
        Value{"tsql_numeric(1.005, 2)", "1.01"}, Value{"tsql_numeric(-2.345, 2)", "-2.35"},
        Value{"tsql_numeric((2.34 + 2.35) / 2, 2)", "2.35"}, Value{"tsql_round(2.345, 2)", "2.35"},
        Value{"tsql_round(-1250, -2)", "-1300"}, Value{"tsql_round(1249.5, -2)", "1200.0"},
        Value{"tsql_round(0.000123456, 5)", "0.00012"}, Value{"tsql_round(5, -3)", "0"},
        Value{"tsql_round(12345678901234.5, 0)", "12345678901235.0"}, Value{"tsql_round(NULL, 2)", "NULL"},
        // LIKE: letter case and trailing blanks ignored, _ takes one character, classes by the collation.
        Value{"tsql_like('Abc  ', 'aBC')", "1"}, Value{"tsql_like('衬衫外套', '衬_外%')", "1"},
        Value{"tsql_like('衬衫', '[衬外]衫')", "1"}, Value{"tsql_like('b', '[^a-c]')", "0"},
        Value{"tsql_like('B', '[a-c]')", "1"}, Value{"tsql_like('ab', 'a')", "0"}, Value{"tsql_like('', '%')", "1"},
        Value{"tsql_like('a[b', 'a[b')", "1"}, Value{"tsql_like('a]', 'a]')", "1"},
        Value{"tsql_like('xaaab', '%aab')", "1"}, Value{"tsql_like('xaaab', '%a_b%')", "1"},
        Value{"tsql_like('50%', '%!%', '!')", "1"}, Value{"tsql_like('50', '%!%', '!')", "0"},
        Value{"tsql_like(NULL, '%')", "NULL"}, Value{"tsql_like(120, '12%')", "1"},
        Value{"tsql_datetime('2026-05-13')", "2026-05-13 00:00:00"},
        Value{"tsql_date('2026-05-13 10:11:12')", "2026-05-13"},
        // SUBSTRING counts positions before the first character; LEFT, RIGHT, CHARINDEX.
        Value{"tsql_substring('101-01', 0, 4)", "101"}, Value{"tsql_substring('abcdef', 2, 3)", "bcd"},
        Value{"tsql_substring('abc', -1, 3)", "a"}, Value{"tsql_substring('abc', 5, 3)", ""},
        Value{"tsql_substring('衬衫外套', 2, 2)", "衫外"}, Value{"tsql_substring('abc', 2, 9223372036854775807)", "bc"},
        Value{"tsql_charindex('-', '101-01')", "4"}, Value{"tsql_charindex('-', '101')", "0"},
        Value{"tsql_charindex('B', 'abcb', 3)", "4"}, Value{"tsql_charindex('', 'abc')", "0"},
        Value{"tsql_replace('A1;a2;A3', ';', '')", "A1a2A3"}, Value{"tsql_replace('Abcabc', 'B', 'x')", "Axcaxc"},
        Value{"tsql_replace('abc', '', 'x')", "abc"}, Value{"tsql_left('abcdef', 2)", "ab"},
        Value{"tsql_right('abcdef', 2)", "ef"}, Value{"tsql_right('ab', 5)", "ab"},
        Value{"tsql_str(42, 10, 0)", "        42"}, Value{"tsql_str(2.5, 5, 1)", "  2.5"},
        Value{"tsql_str(123456, 3, 0)", "***"}, Value{"tsql_replicate('0', 3)", "000"},
        Value{"tsql_replicate('0', -1)", "NULL"},
        // The collation: letter case and trailing blanks ignored; a date-only text is midnight of its day.
        Value{"'abc' = 'ABC  ' COLLATE KV", "1"}, Value{"'abc' < 'abd' COLLATE KV", "1"},
        Value{"'2026-05-01 00:00:00' = '2026-05-01' COLLATE KV", "1"},
        Value{"'2026-05-01 09:30:00' <= '2026-05-01' COLLATE KV", "0"},
        Value{"'2026-04-30 23:59:59' < '2026-05-01' COLLATE KV", "1"}));

// The collation's answer for two texts, both ways round, as SQLite gets it through bound values.
struct Collated {
    const char* a;
    const char* b;
    int expected; // -1, 0 or 1
};

// The brackets make trailing blanks visible, which many of these pairs differ by.
void PrintTo(const Collated& c, std::ostream* os) { *os << '[' << c.a << "] vs [" << c.b << ']'; }

class TsqlCollation : public testing::TestWithParam<Collated> {
protected:
    // Asks SQLite for =, < and > in turn and turns the first that holds into 0, -1 or 1. 9 means
    // that none held and 99 that no row came; neither can equal an expected value, so both fail
    // the case.
    static int compared(sqlite3* db, const char* a, const char* b)
    {
        sqlite3_stmt* stmt = nullptr;
        // Numbered parameters let two bound values serve all six places. The bound values bring no
        // collation of their own, so COLLATE KV has to be written in each comparison; one left
        // without it would compare bytes.
        const char* sql = "SELECT CASE WHEN ?1 = ?2 COLLATE KV THEN 0 WHEN ?1 < ?2 COLLATE KV THEN -1 "
                          "WHEN ?1 > ?2 COLLATE KV THEN 1 ELSE 9 END";
        // ASSERT cannot be used here, since it returns without a value and this function returns
        // int. If preparing fails, the statement stays null, the step gives no row and the answer
        // is 99.
        EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr), SQLITE_OK);
        // The length -1 reads up to the terminating zero. SQLITE_STATIC makes SQLite keep the
        // pointer without copying, so the texts must outlive the step; they are literals from the
        // case table.
        sqlite3_bind_text(stmt, 1, a, -1, SQLITE_STATIC);
        sqlite3_bind_text(stmt, 2, b, -1, SQLITE_STATIC);
        // The answer is copied into an int before the statement is finalized, because its columns
        // are gone after that.
        const int answer = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : 99;
        sqlite3_finalize(stmt);
        return answer;
    }
};

TEST_P(TsqlCollation, OrdersBothWaysRound)
{
    // One database serves the whole suite; the statements change nothing in it and are finalized
    // before the next case.
    static tsqltest::TestDb db;
    const Collated& c = GetParam();
    EXPECT_EQ(compared(db.db(), c.a, c.b), c.expected);
    // The swapped pair must give the opposite sign, and 0 stays 0. Sorting and index searches may
    // compare two texts either way round, so a collation that answered -1 both ways would lose
    // rows.
    EXPECT_EQ(compared(db.db(), c.b, c.a), -c.expected);
}

// '_' (95) lies between 'Z' (90) and 'a' (97), so "_" before "A" shows that letters are folded to
// lower case first. "ab\t" after "ab" shows that the shorter text is not padded with blanks: a tab
// (9) would then come before a blank (32). "2026/5/1" equals "2026-05-01" as a date, yet follows
// "2026/05/01", where both are plain texts and '5' meets '0'.
INSTANTIATE_TEST_SUITE_P(
    Texts, TsqlCollation,
    testing::Values(
        // ASCII: letter case and trailing blanks ignored, leading blanks and tabs count, letters fold to lower case.
        Collated{"", "", 0}, Collated{"", "   ", 0}, Collated{"", "a", -1}, Collated{"abc", "ABC", 0},
        Collated{"DJBH001", "djbh001", 0}, Collated{"abc", "abc   ", 0}, Collated{"Abc ", "aBC", 0},
        Collated{" abc", "abc", -1}, Collated{"ab\t", "ab", 1}, Collated{"abc", "abd", -1}, Collated{"ABC", "abd", -1},
        Collated{"ab", "abc", -1}, Collated{"ab ", "abc", -1}, Collated{"ab   ", "ab!", -1}, Collated{"a b", "ab", -1},
        Collated{"_", "a", -1}, Collated{"_", "A", -1}, Collated{"Z", "_", 1}, Collated{"[", "a", -1},
        Collated{"[", "A", -1}, Collated{"`", "A", -1}, Collated{"{", "Z", 1}, Collated{"001", "01", -1},
        Collated{"PS-0001", "ps-0002", -1}, Collated{"CK001", "CK0010", -1}, Collated{"TH001A", "th001a  ", 0},
        // Texts that read as a NULL are plain texts.
        Collated{"NULL", "null", 0}, Collated{"NULL", "", 1}, Collated{"NULL", "NULLA", -1},
        // Chinese by GBK code, after every ASCII character; mixed with ASCII.
        Collated{"z", "啊", -1}, Collated{"~", "啊", -1}, Collated{"啊", "阿", -1}, Collated{"北京", "上海", -1},
        Collated{"中", "一", 1}, Collated{"上海A", "上海a  ", 0}, Collated{"上海", "上海A", -1},
        Collated{"A中", "a中", 0}, Collated{"中a", "中B", -1}, Collated{"上海", "上海 ", 0}, Collated{"丂", "啊", -1},
        Collated{"啊", "😀", -1}, Collated{"\xE2\x82\xAC", "\xC2\x81", -1},
        // Dates: a date-only text is midnight of its day; other forms read as dates meet the stored form.
        Collated{"2026-05-01 00:00:00", "2026-05-01", 0}, Collated{"2026-05-01  ", "2026-05-01 00:00:00", 0},
        Collated{"2026-05-01 09:30:00", "2026-05-01", 1}, Collated{"2026-04-30 23:59:59", "2026-05-01", -1},
        Collated{"2026-05-01", "2026-05-02", -1}, Collated{"2026-05-01", "2026-05-01", 0},
        Collated{"2026-05-01 10:00:00", "2026-05-01 10:00:00.000", -1}, Collated{"2026/5/1", "2026-05-01", 0},
        Collated{"20260501 10:00", "2026-05-01 10:00:00", 0}, Collated{"20260501 10:00", "2026-05-01 09:00:00", 1},
        Collated{"2026-05-01x", "2026-05-01", 1}, Collated{"abc", "2026-05-01", 1}, Collated{"1", "2026-05-01", -1},
        Collated{"", "2026-05-01", -1},
        // The same bytes on both sides, in every form above.
        Collated{"PeihuoRetList", "PeihuoRetList", 0}, Collated{"ab  ", "ab  ", 0}, Collated{" ", " ", 0},
        Collated{"上海A ", "上海A ", 0}, Collated{"2026-05-01 00:00:00", "2026-05-01 00:00:00", 0},
        Collated{"2026-05-01  ", "2026-05-01  ", 0}, Collated{"2026/5/1", "2026/5/1", 0},
        Collated{"20260501 10:00", "20260501 10:00", 0}, Collated{"\xC2\x81", "\xC2\x81", 0},
        // Neither in the stored date form: texts, even when one reads as a date.
        Collated{"2026/5/1", "2026/05/01", 1}, Collated{"2026/5/1", "abc", -1}, Collated{"20260501", "2026050", 1}));

// A NULL never meets the collation: comparing with it gives NULL, and an index keeps it first.
TEST(TsqlCollationNull, NullIsNeitherEqualNorOrdered)
{
    // A database of its own, since this test creates a table and fills it.
    tsqltest::TestDb db;
    // The last column sets the four-letter text 'NULL' against a real NULL: the answer is NULL,
    // not 1.
    EXPECT_EQ(db.query("SELECT NULL = 'a' COLLATE KV, NULL < 'a' COLLATE KV, 'NULL' = NULL COLLATE KV"),
              (tsqltest::Rows{{"NULL", "NULL", "NULL"}}));
    // The index exists before the rows go in, so each insert already places its key by the
    // collation.
    db.exec("CREATE TABLE T (k VARCHAR(10) COLLATE KV); CREATE INDEX T_k ON T (k);"
            "INSERT INTO T VALUES ('b'), (NULL), ('A'), ('a  '), ('NULL'), ('中'), (''), ('B');");
    // rowid settles the order of keys the collation holds equal: 'A' (row 3) before 'a  ' (row 4),
    // and 'b' (row 1) before 'B' (row 8). The first "NULL" expected is the real NULL of row 2, the
    // later one the text of row 5, standing between 'B' and '中'.
    EXPECT_EQ(db.query("SELECT k FROM T ORDER BY k, rowid"),
              (tsqltest::Rows{{"NULL"}, {""}, {"A"}, {"a  "}, {"b"}, {"B"}, {"NULL"}, {"中"}}));
    // 'A' and 'a  ' both equal 'a' under the column's collation, which applies without being named
    // in the query.
    EXPECT_EQ(db.count("SELECT COUNT(*) FROM T WHERE k = 'a'"), 2);
}

struct Failure {
    const char* sql;
    const char* message; // part of the error
};

void PrintTo(const Failure& f, std::ostream* os) { *os << f.sql; }

// Empty, but needed as a type of its own: the suite name ties the test body to its table of cases.
class TsqlFunctionErrors : public testing::TestWithParam<Failure> {};

TEST_P(TsqlFunctionErrors, FailLikeTheOriginal)
{
    // A new database for each case, so nothing a failed statement leaves behind can reach the next
    // one.
    tsqltest::TestDb db;
    try {
        db.query(std::string("SELECT ") + GetParam().sql);
        // Reached only when the query gave an answer instead of throwing.
        FAIL() << GetParam().sql;
    } catch (const std::runtime_error& e) {
        // Only a part of the message has to match, so the words around it may change. An exception
        // of another type is not caught here and GoogleTest reports it as a failure.
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
    }
}

// tsql_add('abc', 1) fails because one number makes it an addition, and 'abc' is not a number.
// '2026-02-30' has the right form but names no day. An empty divisor counts as 0, and 2026 plus
// 9000 gives a year of five digits.
INSTANTIATE_TEST_SUITE_P(
    Values, TsqlFunctionErrors,
    testing::Values(Failure{"tsql_add('abc', 1)", "Conversion failed"}, Failure{"tsql_int('x1')", "Conversion failed"},
                    Failure{"tsql_datediff('day', 'soon', '2026-01-01')", "date and/or time"},
                    Failure{"tsql_datetime('2026-02-30')", "date and/or time"},
                    Failure{"tsql_substring('abc', 1, -1)", "Invalid length"},
                    Failure{"tsql_left('abc', -1)", "Invalid length"}, Failure{"tsql_int(1e30)", "Arithmetic overflow"},
                    Failure{"tsql_div(1, 0)", "Divide by zero"}, Failure{"tsql_div(1, '')", "Divide by zero"},
                    Failure{"tsql_dateadd('year', 9000, '2026-01-01')", "overflow"},
                    Failure{"tsql_dateadd('day', 1e12, '2026-01-01')", "overflow"}));

} // namespace
