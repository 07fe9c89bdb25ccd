#include <string>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "TestDb.h"

namespace {

struct Value {
    const char* sql;      // one SQLite expression over the run-time functions
    const char* expected; // its value as text; "NULL" for NULL
};

void PrintTo(const Value& v, std::ostream* os) { *os << v.sql; }

class TsqlFunctions : public testing::TestWithParam<Value> {
protected:
    static tsqltest::TestDb& db()
    {
        static tsqltest::TestDb instance;
        return instance;
    }
};

TEST_P(TsqlFunctions, Answer)
{
    const auto rows = db().query(std::string("SELECT ") + GetParam().sql);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0].toStdString(), GetParam().expected) << GetParam().sql;
}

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

struct Failure {
    const char* sql;
    const char* message; // part of the error
};

void PrintTo(const Failure& f, std::ostream* os) { *os << f.sql; }

class TsqlFunctionErrors : public testing::TestWithParam<Failure> {};

TEST_P(TsqlFunctionErrors, FailLikeTheOriginal)
{
    tsqltest::TestDb db;
    try {
        db.query(std::string("SELECT ") + GetParam().sql);
        FAIL() << GetParam().sql;
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
    }
}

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
