#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kv/tsql/Translator.h"

#include "TestDb.h"

// Client texts run on small rows, each answered as the original server answers it.

namespace {

using tsqltest::Rows;

struct Case {
    const char* rule;
    std::string rows; // SQLite text making and filling the tables the text reads
    std::string tsql;
    std::vector<std::vector<std::string>> expected;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.rule << ": " << c.tsql; }

// Answers its arguments as one row.
const tsql::ProcedureRegistrar echo(QStringLiteral("st_TsqlTestEcho"), tsql::ProcedureAccess::Reads,
                                    [](tsql::ProcedureCall& call) {
                                        std::vector<kv::ColumnInfo> cols(call.args.size());
                                        for (std::size_t i = 0; i < cols.size(); ++i)
                                            cols[i].name = QStringLiteral("a%1").arg(i);
                                        kv::RecordSet rs(cols);
                                        const int row = rs.appendRow();
                                        for (std::size_t i = 0; i < cols.size(); ++i)
                                            rs.setText(row, int(i), call.args[i].value_or(QString()));
                                        if (call.sink)
                                            call.sink->recordSetRows(rs);
                                    });

class TsqlSemantics : public testing::TestWithParam<Case> {};

TEST_P(TsqlSemantics, AnswersAsTheOriginal)
{
    const Case& c = GetParam();
    tsqltest::TestDb db;
    db.exec(c.rows);
    EXPECT_EQ(db.run(c.tsql), tsqltest::rowsOf(c.expected)) << c.tsql;
}

const std::string kPrices = "CREATE TABLE Prices (k VARCHAR(4) COLLATE KV, dj NUMERIC);"
                            "INSERT INTO Prices VALUES ('a', 2.34), ('a', 2.35), ('b', -2.34), ('b', -2.35),"
                            " ('c', 1.005), ('d', 1234.5), ('e', 2.5);";

const std::string kDates = "CREATE TABLE Bills (djbh VARCHAR(10) COLLATE KV, djrq DATETIME);"
                           "INSERT INTO Bills VALUES ('A', '2026-04-12 23:00:00'), ('B', '2026-04-13 00:00:00'),"
                           " ('C', '2026-04-13 10:00:00'), ('D', '2026-04-14');";

const std::string kStorages =
    "CREATE TABLE Storages (storageID VARCHAR(10) COLLATE KV);"
    "INSERT INTO Storages VALUES ('CK1'), ('ck2 '), ('CK3'), ('CK[12]'), ('CK^'), ('a%b'), ('a_b'), ('axb'), ('仓A');";

const std::string kFlags =
    "CREATE TABLE Sells (DJBH VARCHAR(10) COLLATE KV, Acception CHAR(1) COLLATE KV,"
    " Stop CHAR(1) COLLATE KV);"
    "INSERT INTO Sells VALUES ('L1', '', ''), ('L2', '0', '0'), ('L3', '1', '1'), ('L4', NULL, NULL);";

INSTANTIATE_TEST_SUITE_P(
    Rules, TsqlSemantics,
    testing::Values(
        // Decimals round from the value's decimal text, half away from zero.
        Case{"CONVERT NUMERIC of an average",
             kPrices,
             "select k, CONVERT(NUMERIC(18,2), avg(dj)), CAST(avg(dj) AS DECIMAL(10,2)), ROUND(avg(dj), 2) from Prices "
             "where k in ('a','b','c') group by k order by k",
             {{"a", "2.35", "2.35", "2.35"}, {"b", "-2.35", "-2.35", "-2.35"}, {"c", "1.01", "1.01", "1.01"}}},
        Case{"ROUND to tens and to whole numbers",
             kPrices,
             "select ROUND(dj, -2), ROUND(dj, 0), CONVERT(NUMERIC(18,0), dj), ROUND(1250, -2), ROUND(-1250, -2) "
             "from Prices where k in ('d','e') order by k",
             {{"1200.0", "1235.0", "1235", "1300", "-1300"}, {"0.0", "3.0", "3", "1300", "-1300"}}},
        // Date texts in the original's other forms compare with date-times as dates.
        Case{"date with slashes and no padding",
             kDates,
             "select djbh from Bills where djrq >= '2026/4/13' order by 1",
             {{"B"}, {"C"}, {"D"}}},
        Case{"yyyymmdd and yyyy-m-d bounds",
             kDates,
             "select djbh from Bills where djrq >= '20260413' and djrq < '2026-4-14' order by 1",
             {{"B"}, {"C"}}},
        Case{"BETWEEN with a time and yyyymmdd",
             kDates,
             "select djbh from Bills where djrq between '2026/4/13 10:00' and '20260414' order by 1",
             {{"C"}, {"D"}}},
        Case{"IN with other forms",
             kDates,
             "select djbh from Bills where djrq in ('2026/4/13', '2026.4.14') order by 1",
             {{"B"}, {"D"}}},
        Case{"a date-time text with a time",
             kDates,
             "select djbh from Bills where djrq = '2026/04/13 10:00:00'",
             {{"C"}}},
        // LIKE: classes and escapes, letter case and trailing blanks as the collation.
        Case{"class of two characters",
             kStorages,
             "select storageID from Storages where storageID like '%CK[12]%' order by 1",
             {{"CK1"}, {"ck2 "}}},
        Case{"negated range",
             kStorages,
             "select storageID from Storages where storageID like 'ck[^1-2]' order by 1",
             {{"CK3"}, {"CK^"}}},
        Case{"[[] [%] [_] and ESCAPE take the character itself",
             kStorages,
             "select storageID from Storages where storageID like 'CK[[]%' or storageID like 'a[%]b' or storageID like "
             "'a[_]b' or storageID like 'x!%' escape '!' order by 1",
             {{"a%b"}, {"a_b"}, {"CK[12]"}}},
        Case{"_ takes one character, a plain prefix ignores letter case",
             kStorages,
             "select storageID from Storages where storageID like 'a_b' or storageID like 'ck%' or storageID like '仓_'"
             " order by 1",
             {{"a%b"}, {"a_b"}, {"axb"}, {"CK1"}, {"ck2 "}, {"CK3"}, {"CK[12]"}, {"CK^"}, {"仓A"}}},
        Case{"NOT LIKE and a pattern without wildcards",
             kStorages,
             "select storageID from Storages where storageID not like '%[a-z]%' or storageID like 'CK2'",
             {{"ck2 "}}},
        // A procedure named without EXEC first in a text.
        Case{"procedure without EXEC", "", " st_TsqlTestEcho 'v','c','k'", {{"v", "c", "k"}}},
        // A blank text meets a number as 0; two texts compare as texts.
        Case{"blank flag = 0", kFlags, "select DJBH from Sells where Acception=0 order by 1", {{"L1"}, {"L2"}}},
        Case{"blank flag <> 0", kFlags, "select DJBH from Sells where Acception<>0 order by 1", {{"L3"}}},
        Case{"blank flag < 1 and 1 > flag",
             kFlags,
             "select DJBH from Sells where Acception<1 and 1>Stop order by 1",
             {{"L1"}, {"L2"}}},
        Case{"IsNull(Stop,'1')<>'0' compares texts",
             kFlags,
             "select DJBH from Sells where IsNull(Stop,'1')<>'0' order by 1",
             {{"L1"}, {"L3"}, {"L4"}}},
        Case{"isnull(Stop,0)<>1 compares numbers",
             kFlags,
             "select DJBH from Sells where isnull(Stop,0)<>1 order by 1",
             {{"L1"}, {"L2"}, {"L4"}}}));

// The plain prefix pattern keeps the index of a column of the collation; a leading wildcard cannot.
TEST(TsqlSemantics, PrefixLikeSearchesTheIndex)
{
    tsqltest::TestDb db;
    db.exec("CREATE TABLE Names (ProductID VARCHAR(20) COLLATE KV PRIMARY KEY, ProductName VARCHAR(40) COLLATE KV);"
            "CREATE INDEX Names_Name ON Names (ProductName);"
            "INSERT INTO Names VALUES ('P1', 'abcd'), ('P2', 'ABCE'), ('P3', 'abd'), ('P4', 'xabc');");
    struct Plan {
        const char* tsql;
        const char* detail;
    };
    const Plan plans[] = {
        {"select ProductID from Names where ProductName like 'abc%'",
         "SEARCH Names USING INDEX Names_Name (ProductName>? AND ProductName<?)"},
        {"select ProductID from Names where ProductID like 'p%'",
         "SEARCH Names USING COVERING INDEX sqlite_autoindex_Names_1 (ProductID>? AND ProductID<?)"},
        {"select ProductID from Names where ProductName like '%abc%'", "SCAN Names"},
    };
    for (const Plan& p : plans) {
        const QString sql = tsql::translate(p.tsql).chopped(2); // ";\n"
        const Rows plan = db.query("EXPLAIN QUERY PLAN " + sql.toStdString());
        ASSERT_EQ(plan.size(), 1u) << sql.toStdString();
        EXPECT_EQ(plan[0].back().toStdString(), p.detail) << sql.toStdString();
    }
    EXPECT_EQ(db.run("select ProductID from Names where ProductName like 'abc%' order by 1"),
              (Rows{{QStringLiteral("P1")}, {QStringLiteral("P2")}}));
}

} // namespace
