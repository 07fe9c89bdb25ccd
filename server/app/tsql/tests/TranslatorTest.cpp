/*
 * Checks the translation of T-SQL into SQLite text by comparing whole outputs, so spacing, keyword
 * case and added parentheses count as much as meaning. Two tables drive parameterised tests: one
 * pairs a text with its exact translation, the other pairs a refused text with words its error
 * must contain. Plain tests cover scripts of several steps, nested comments, the time a long chain
 * takes and the stop of a running call. No database is opened and no SQL is run, so a wrong
 * expectation here shows only as a difference of texts.
 */
#include <algorithm>
#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "kv/tsql/Session.h"
#include "kv/tsql/Translator.h"

namespace {

// Both members are bare pointers: the test framework copies the row but not the characters, so
// rows have to be built from string literals. A text put together at run time needs an owning
// string, as Refused has.
struct Case {
    const char* tsql;
    // Written without the final semicolon and newline, which the test adds. A row that yields two
    // steps therefore carries the first step's ";\n" itself, as the one calling
    // st_GetQueryDataFromServer does.
    const char* sqlite;
};

// googletest finds this through the argument's namespace, so it has to stay beside Case. Without
// it a failing row would be shown as the bytes of two pointers.
void PrintTo(const Case& c, std::ostream* os) { *os << c.tsql; }

// Holds no state; it gives TEST_P its parameter type and the suite name that the instantiation has
// to repeat.
class TsqlTranslate : public testing::TestWithParam<Case> {};

// One row traced: in "a-b+c" the minus can only be arithmetic and stays an operator, while the
// plus may also join texts and becomes a call around all that stands to its left, giving
// "tsql_add(a - b, c)". In "(a+b)*c" the written parentheses are kept around the call.
TEST_P(TsqlTranslate, GivesTheSqliteText)
{
    // Both sides are std::string, so the contents are compared and a mismatch prints both texts.
    // The translation is turned into UTF-8, which the rows with Chinese literals rely on.
    EXPECT_EQ(tsql::translate(GetParam().tsql).toStdString(), std::string(GetParam().sqlite) + ";\n");
}

// SQLite applies LIMIT to a whole UNION, so a TOP in the first arm moves into a sub-select. It
// also holds a blank text unequal to 0, so "Stop<>0" has to rule out '' as well; "c=1" needs no
// addition, as a blank taken for 0 is not 1 either. For LIKE 'x%' the range ends before 'y', the
// prefix with its last character raised by one; the pattern itself is still tested after the
// range. Rows are numbered by position in the test names, so one inserted in the middle renumbers
// those after it.
INSTANTIATE_TEST_SUITE_P(
    Constructs, TsqlTranslate,
    testing::Values(
        // + binds tighter than comparison and looser than *; it becomes the run-time join-or-add.
        Case{"select a+b*c from t where x+1=y", "SELECT tsql_add(a, b * c) FROM t WHERE tsql_add(x, 1) = y"},
        Case{"select a-b+c", "SELECT tsql_add(a - b, c)"}, Case{"select (a+b)*c", "SELECT (tsql_add(a, b)) * c"},
        Case{"select a/b*c%d", "SELECT tsql_div(a, b) * c % d"},
        Case{"select 1 where a=1 or b=2 and not c=3", "SELECT 1 WHERE a = 1 OR b = 2 AND NOT c = 3"},
        Case{"SELECT Top 1 PWD FROM UserList WHERE ULDM='U01'",
             "SELECT PWD FROM UserList WHERE ULDM = 'U01' COLLATE KV LIMIT 1"},
        Case{"select top 0 * from t order by a desc", "SELECT * FROM t ORDER BY a DESC LIMIT 0"},
        Case{"select [Name], mg.[Group] from dbo.ModuleGroup mg", "SELECT Name, mg.\"Group\" FROM ModuleGroup AS mg"},
        Case{"select * from tempdb..#t", "SELECT * FROM \"#t\""},
        Case{"select dbo.SPGuige1.*, dbo.Guige1.GGMC from dbo.SPGuige1",
             "SELECT SPGuige1.*, Guige1.GGMC FROM SPGuige1"},
        Case{"select Distinct\tA.* from t A", "SELECT DISTINCT A.* FROM t AS A"},
        // The CAST rewrite only where ISNULL(x, numeric literal or '') meets an unquoted number; two texts
        // compare as texts.
        Case{"select 1 from t where isnull(stop,0)<>1", "SELECT 1 FROM t WHERE CAST(IFNULL(stop, 0) AS NUMERIC) <> 1"},
        Case{"select 1 from t where IsNull(Stop,'1')<>'0'",
             "SELECT 1 FROM t WHERE IFNULL(Stop, '1') <> '0' COLLATE KV"},
        Case{"select 1 from t where 1=isnull(stop,0)", "SELECT 1 FROM t WHERE 1 = CAST(IFNULL(stop, 0) AS NUMERIC)"},
        Case{"select 1 from t where isnull(a,'')='1'", "SELECT 1 FROM t WHERE IFNULL(a, '') = '1' COLLATE KV"},
        Case{"select 1 from t where isnull(a,0)=b", "SELECT 1 FROM t WHERE IFNULL(a, 0) = b"},
        Case{"select 1 from t where isnull(sxdm,'')=4", "SELECT 1 FROM t WHERE CAST(IFNULL(sxdm, '') AS NUMERIC) = 4"},
        Case{"select 1 from t where isnull(a,'')=''", "SELECT 1 FROM t WHERE IFNULL(a, '') = '' COLLATE KV"},
        Case{"select isnull(stop,0) from t", "SELECT IFNULL(stop, 0) FROM t"},
        Case{
            "select 1 from t where rtrim(qydm) in ('A1',2) and b not in (c) and x+y in ('1') and z in (1)",
            "SELECT 1 FROM t WHERE rtrim(qydm) COLLATE KV IN ('A1', 2) AND b NOT IN (c) AND (tsql_add(x, y)) COLLATE KV IN ('1') "
            "AND z IN (1)"},
        // A column compared with a number: a blank answers as 0 would, where SQLite answers otherwise.
        Case{"select x from t where Stop<>0", "SELECT x FROM t WHERE (Stop <> 0 AND Stop <> '')"},
        Case{"select x from t where Acception=0 and 0=a.b and c=1 and d>=0 and e<0",
             "SELECT x FROM t WHERE (Acception = 0 OR Acception = '') AND (0 = a.b OR a.b = '') AND c = 1 AND "
             "(d >= 0 OR d = '') AND (e < 0 AND e <> '')"},
        Case{"select a from t union select b from u union all select c from v order by 1",
             "SELECT a FROM t UNION SELECT b FROM u UNION ALL SELECT c FROM v ORDER BY 1"},
        Case{"select top 1 a from t union all select b from u",
             "SELECT * FROM (SELECT a FROM t LIMIT 1) UNION ALL SELECT b FROM u"},
        Case{"select * into #t from SpList where stop<>1",
             "CREATE TEMP TABLE \"#t\" AS SELECT * FROM SpList WHERE stop <> 1"},
        Case{"select a into Keep from t", "CREATE TABLE Keep AS SELECT a FROM t"},
        Case{
            "UPDATE CustomerList SET ULDM=C.ULDM FROM(SELECT * FROM UserListMX WHERE uldm='U01') C WHERE DefStock=C.CKDM",
            "UPDATE CustomerList SET ULDM = C.ULDM FROM (SELECT * FROM UserListMX WHERE uldm = 'U01' COLLATE KV) AS C WHERE (DefStock = C.CKDM)"},
        Case{"update a set a.x=b.y from T1 a inner join T2 b on a.k=b.k where b.z=1",
             "UPDATE T1 AS a SET x = b.y FROM T2 AS b WHERE (a.k = b.k) AND (b.z = 1)"},
        Case{"update a set x=1 from T2 b, T1 a where a.k=b.k",
             "UPDATE T1 AS a SET x = 1 FROM T2 AS b WHERE (a.k = b.k)"},
        Case{" Delete CouponsScrapList Where DJBH='CS1'", "DELETE FROM CouponsScrapList WHERE DJBH = 'CS1' COLLATE KV"},
        Case{"truncate table #t", "DELETE FROM \"#t\""},
        // An aliased table in a nested sub-select of an IN list.
        Case{"Select * FROM CustomerList where   CustomerID IN ( SELECT DISTINCT JXSDM AS ITEM FROM StorageList sl "
             "WHERE sl.storageID IN (SELECT ckdm FROM UserListMX  WHERE ULDM='U001')) ORDER BY customerid",
             "SELECT * FROM CustomerList WHERE CustomerID IN (SELECT DISTINCT JXSDM AS ITEM FROM StorageList AS sl "
             "WHERE sl.storageID IN (SELECT ckdm FROM UserListMX WHERE ULDM = 'U001' COLLATE KV)) ORDER BY customerid"},
        Case{"select a from t with (nolock) where b not in (select c from u) and not exists(select 1 from v)",
             "SELECT a FROM t WHERE b NOT IN (SELECT c FROM u) AND NOT EXISTS (SELECT 1 FROM v)"},
        Case{"select case when a=1 then 'x' when a=2 then 'y' else 'z' end as k from t",
             "SELECT CASE WHEN a = 1 THEN 'x' WHEN a = 2 THEN 'y' ELSE 'z' END AS k FROM t"},
        Case{"select TimeInterval = DATEDIFF(day, djrq, GetDate()) from t",
             "SELECT tsql_datediff('day', djrq, datetime('now', 'localtime')) AS TimeInterval FROM t"},
        Case{"select dateadd(mm,-1,d), datepart(yyyy,d), year(d) from t",
             "SELECT tsql_dateadd('month', -1, d), tsql_datepart('year', d), tsql_datepart('year', d) FROM t"},
        Case{"select convert(varchar(10),getdate(),120), cast(x as int), convert(numeric(18,2),y)",
             "SELECT tsql_varchar(datetime('now', 'localtime'), 10, 120), tsql_int(x), tsql_numeric(y, 2)"},
        Case{"select N'甲' as 'Name' from t left outer join u on t.a=u.a",
             "SELECT '甲' AS Name FROM t LEFT JOIN u ON t.a = u.a"},
        Case{"select 'it''s'", "SELECT 'it''s'"},
        Case{"select convert(datetime, d, 120), convert(date, d)", "SELECT tsql_datetime(d), tsql_date(d)"},
        Case{"select getdate()-7, convert(datetime,d)+1, d-1",
             "SELECT tsql_dateadd('day', -(7), datetime('now', 'localtime')), "
             "tsql_dateadd('day', (1), tsql_datetime(d)), d - 1"},
        Case{"select char(13)+char(10), ascii('A')", "SELECT tsql_add(char(13), char(10)), unicode('A')"},
        Case{"select a -- note\nfrom /* block */ t", "SELECT a FROM t"},
        Case{"select a from t where b between 1 and 2 and c like 'x%' and d is not null",
             "SELECT a FROM t WHERE b BETWEEN 1 AND 2 AND (c >= 'x' COLLATE KV AND c < 'y' COLLATE KV AND "
             "tsql_like(c, 'x%')) AND d IS NOT NULL"},
        // LIKE is ours; only a plain prefix on a column also gets the range an index serves.
        Case{"select a from t where c like '%CK[12]%' and d not like 'x%' and e like 'a_%' and f like '1%' "
             "and g like 'x!%%' escape '!' and rtrim(h) like 'x%'",
             "SELECT a FROM t WHERE tsql_like(c, '%CK[12]%') AND NOT tsql_like(d, 'x%') AND tsql_like(e, 'a_%') AND "
             "tsql_like(f, '1%') AND tsql_like(g, 'x!%%', '!') AND tsql_like(rtrim(h), 'x%')"},
        Case{"select a from t where c like '衬%'",
             "SELECT a FROM t WHERE (c >= '衬' COLLATE KV AND c < '\U0010FFFF' COLLATE KV AND tsql_like(c, '衬%'))"},
        Case{"select round(x, 2) from t", "SELECT tsql_round(x, 2) FROM t"},
        // A date written yyyymmdd and compared is written as the tables hold dates, so it stays a text.
        Case{"select 1 from t where djrq>='20260413' and c in ('19991231','x') and n='12345678'",
             "SELECT 1 FROM t WHERE djrq >= '2026-04-13' COLLATE KV AND c COLLATE KV IN ('1999-12-31', 'x') AND n = "
             "'12345678' COLLATE KV"},
        // A procedure named without EXEC as the first statement is a call.
        Case{" st_GetQueryDataFromServer 'v','c','k' select 1",
             "EXEC st_GetQueryDataFromServer 'v', 'c', 'k';\nSELECT 1"},
        Case{"select count(*), count(distinct a), sum(isnull(sl,0)) from t",
             "SELECT count(*), count(DISTINCT a), sum(IFNULL(sl, 0)) FROM t"},
        Case{"insert into t (a,b) values ('1', 2)", "INSERT INTO t (a, b) VALUES ('1', 2)"},
        Case{"insert into t select * from u", "INSERT INTO t SELECT * FROM u"},
        Case{"drop table #t", "DROP TABLE \"#t\""},
        // Text literals compare under KV whatever the column's collation; numbers stay numbers.
        Case{"select 1 from t where djrq between '2026-01-01' and '2026-01-31' and 1 < a",
             "SELECT 1 FROM t WHERE djrq BETWEEN '2026-01-01' COLLATE KV AND '2026-01-31' COLLATE KV AND 1 < a"},
        Case{
            "select REPLICATE('0', 5 - LEN(LTRIM(STR(n))))+ LTRIM(STR(n)) from t",
            "SELECT tsql_add(tsql_replicate('0', 5 - length(rtrim(ltrim(tsql_str(n, 10, 0))))), ltrim(tsql_str(n, 10, 0))) FROM t"}));

// Statement lists, EXEC and IF render one step per line.
TEST(TsqlTranslateScript, SplitsStatementsWithAndWithoutSeparators)
{
    // One boundary here has no separator and the other has a semicolon. Both must give a step of
    // their own, so the first UPDATE has to end where the next statement's keyword begins.
    EXPECT_EQ(tsql::translate("update t set a=1 update u set b=2; select 1").toStdString(),
              "UPDATE t SET a = 1;\nUPDATE u SET b = 2;\nSELECT 1;\n");
    // No blank stands between the name and the opening quote, so the quote itself must end the
    // name. With no comma after 'S1', the select is the next statement and not a second argument.
    EXPECT_EQ(tsql::translate("Exec st_PointForCashCardChecked'S1' select 1").toStdString(),
              "EXEC st_PointForCashCardChecked 'S1';\nSELECT 1;\n");
    // Arguments come out as quoted texts: 12 becomes '12', the sign joins its number in '-3', and
    // the bare word abc is a text too. NULL alone stays unquoted, which keeps it apart from the
    // text 'NULL'. The dbo prefix is dropped.
    EXPECT_EQ(tsql::translate("EXEC dbo.ST_SDPeihuo_ToRoutePeihuo 'N1','PR', 12, -3, abc, NULL").toStdString(),
              "EXEC ST_SDPeihuo_ToRoutePeihuo 'N1', 'PR', '12', '-3', 'abc', NULL;\n");
    EXPECT_EQ(tsql::translate("exec st_x").toStdString(), "EXEC st_x;\n");
    // SQLite lists temporary tables in a catalog of their own, so object_id has to look in both.
    // The name is matched without regard to case, as SQLite itself treats table names. The outer
    // CASE turns the condition into 1 or 0, so a condition that is NULL also answers 0.
    EXPECT_EQ(tsql::translate("IF object_id('StorageJXCListK1') is not null drop TABLE StorageJXCListK1").toStdString(),
              "IF (SELECT CASE WHEN (SELECT 1 FROM sqlite_master WHERE type IN ('table', 'view') AND name = "
              "'StorageJXCListK1' COLLATE NOCASE UNION ALL SELECT 1 FROM sqlite_temp_master WHERE type IN ('table', "
              "'view') AND name = 'StorageJXCListK1' COLLATE NOCASE LIMIT 1) IS NOT NULL THEN 1 ELSE 0 END)\n"
              "  DROP TABLE StorageJXCListK1;\n");
    // BEGIN and END leave no text behind: the two deletes are simply two indented lines under
    // ELSE. The ELSE has to be recognised right after the UPDATE, with no semicolon to end that
    // statement.
    EXPECT_EQ(
        tsql::translate("if exists(select 1 from t) update t set a=1 else begin delete u; delete v end").toStdString(),
        "IF (SELECT CASE WHEN EXISTS (SELECT 1 FROM t) THEN 1 ELSE 0 END)\n  UPDATE t SET a = 1;\nELSE\n"
        "  DELETE FROM u;\n  DELETE FROM v;\n");
}

// Block comments nest: only the outermost close ends one.
TEST(TsqlTranslateScript, BlockCommentsNest)
{
    struct CommentCase {
        const char* tsql;
        const char* sqlite; // nullptr: refused as an unterminated comment
    };
    // In the fourth row the depth goes 1, 2, 1 before DROP TABLE, then 2 and 1 again, so the
    // statement stays inside a comment that never closes. If comments did not nest, the DROP would
    // come out as a live statement. The last row shows the two kinds of quoting apart: an opening
    // mark inside a string is text, and a quote inside a comment starts no string.
    const CommentCase cases[] = {
        {"select 1 /* a */", "SELECT 1;\n"},
        {"select 1 /* a /* b */ c */ select 2", "SELECT 1;\nSELECT 2;\n"},
        {"/**/select 1/*/**/*/", "SELECT 1;\n"},
        {"/* /* */ DROP TABLE T /* */", nullptr},
        {"select 1 /* /* */", nullptr},
        {"select 1 /* a", nullptr},
        {"select '/*' /* ' */", "SELECT '/*';\n"},
    };
    for (const CommentCase& c : cases) {
        // All rows share the same assertion lines, so a failure needs this to tell which text it
        // belongs to.
        SCOPED_TRACE(c.tsql);
        if (c.sqlite) {
            EXPECT_EQ(tsql::translate(c.tsql).toStdString(), c.sqlite);
        } else {
            // EXPECT_THROW would check the type alone, and the message matters here too.
            // ADD_FAILURE records the failure without returning, so the remaining rows still run.
            try {
                tsql::translate(c.tsql);
                ADD_FAILURE() << "translated";
            } catch (const tsql::TranslateError& e) {
                EXPECT_TRUE(e.message().contains(QStringLiteral("unterminated comment"))) << e.message().toStdString();
            }
        }
    }
}

// Owns its text, unlike Case, because the nesting rows are built at run time and a pointer into
// such a temporary would dangle by the time the test runs.
struct Refused {
    std::string tsql;
    // Any part of the message will do, but its case counts: soundex is reported as SOUNDEX, while
    // @a and week appear as they were written.
    const char* construct; // the message names it
};

// Cut to 60 characters because the row of 5,000 parentheses on each side is 10,008 characters long
// and would flood the test listing.
void PrintTo(const Refused& r, std::ostream* os) { *os << r.tsql.substr(0, 60); }

class TsqlRefuse : public testing::TestWithParam<Refused> {};

TEST_P(TsqlRefuse, NamesTheConstruct)
{
    // FAIL returns from the test at once when the text translates. Only TranslateError is caught,
    // so an exception of another type also fails the row.
    try {
        tsql::translate(GetParam().tsql);
        FAIL() << "translated: " << GetParam().tsql;
    } catch (const tsql::TranslateError& e) {
        EXPECT_TRUE(e.message().contains(QString::fromUtf8(GetParam().construct))) << e.message().toStdString();
    }
}

// A construct without a translation must end in an error that names it, rather than in SQLite text
// with another meaning. In "select a b c from t" the b is read as an alias, so c can only begin a
// new statement, and that is what the message names. The rows expecting "nesting deeper" ask for
// an error at a bounded depth, for parentheses, signs and IFs alike; without a bound, recursive
// parsing of such input could run out of stack.
INSTANTIATE_TEST_SUITE_P(
    Constructs, TsqlRefuse,
    testing::Values(
        Refused{"select soundex(a) from t", "function SOUNDEX"}, Refused{"select dbo.fn_x(a) from t", "function FN_X"},
        Refused{"declare @a int", "statement DECLARE"}, Refused{"select @a", "variable @a"},
        Refused{"select top 10 percent a from t", "TOP ... PERCENT"},
        Refused{"select datediff(week, a, b)", "DATEDIFF(week)"},
        Refused{"select convert(varchar(10), d, 105)", "CONVERT style 105"},
        Refused{"select convert(xml, a)", "conversion to XML"},
        Refused{"select convert(int, a, 120)", "CONVERT to INT with a style"},
        Refused{"select convert(varchar(8), d, 1)", "CONVERT style 1"},
        Refused{"select a from t cross apply f(a)", "APPLY"}, Refused{"insert into t exec st_x", "INSERT ... EXEC"},
        Refused{"exec('select 1')", "EXEC of a text"}, Refused{"exec st_x @a='1'", "named argument"},
        Refused{"select a from t where a = any (select b from u)", "comparison with ANY"},
        Refused{"update a set x=1 from T1 a left join T2 b on a.k=b.k", "outer join on the target"},
        Refused{"create table x (a int)", "statement CREATE"}, Refused{"select 'abc", "unterminated string literal"},
        Refused{"select a from", "expected a name"}, Refused{"select a b c from t", "statement C"},
        Refused{"select convert(varchar(99999999999), a)", "type size 99999999999"},
        Refused{"select " + std::string(5000, '(') + "1" + std::string(5000, ')'), "nesting deeper"},
        Refused{"select " +
                    [] {
                        std::string s;
                        // The blank after each minus is needed: two minus signs side by side begin
                        // a line comment, which would hide the rest of the text and leave nothing
                        // to nest.
                        for (int i = 0; i < 3000; ++i)
                            s += "- ";
                        return s;
                    }()
                    + "1",
                "nesting deeper"},
        Refused{"if 1=1 " +
                    [] {
                        std::string s;
                        // With the one written in front this makes 301 IFs, each the body of the
                        // one before, so the bound on statements has to lie below that.
                        for (int i = 0; i < 300; ++i)
                            s += "if 1=1 ";
                        return s;
                    }()
                    + "select 1",
                "nesting deeper"}));

} // namespace

namespace {

// The time of the translation of a chain of n terms joined by + and -.
double chainSeconds(int n)
{
    std::string text = "SELECT a";
    // Odd steps add a column and even ones subtract 1, so n = 4 gives "SELECT a + a - 1 + a".
    // Mixing the two makes calls and plain operators nest in each other, which a chain of one
    // operator would not do.
    for (int i = 1; i < n; ++i)
        text += i % 2 ? " + a" : " - 1";
    text += " AS n FROM T";
    // Started after the text is built, so only the translation is timed. A steady clock cannot be
    // set back, which keeps the difference from being negative.
    const auto start = std::chrono::steady_clock::now();
    const tsql::Script script = tsql::translateScript(text);
    EXPECT_EQ(script.steps.size(), 1U);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

// A long chain of + and - costs in proportion to its length: ten times the terms, not a hundred
// times the time.
TEST(TsqlTranslateScript, ChainsOfPlusAndMinusTranslateInLinearTime)
{
    // The grouping is pinned before the speed: a and b are added first, then 1 is taken away, then
    // c is added. A faster translation that regrouped the terms would fail here.
    EXPECT_EQ(tsql::translate("SELECT a + b - 1 + c AS n FROM T").toStdString(),
              "SELECT tsql_add(tsql_add(a, b) - 1, c) AS n FROM T;\n");
    // The same left-to-right rule for the tighter operators, where only the division becomes a
    // call and takes everything to its left as its first argument.
    EXPECT_EQ(tsql::translate("SELECT a * b / c % 2 / d AS n FROM T").toStdString(),
              "SELECT tsql_div(tsql_div(a * b, c) % 2, d) AS n FROM T;\n");
    // The result is dropped. One-time costs such as cold caches would otherwise fall on the small
    // run and make the limit below too generous.
    chainSeconds(10'000); // warms up
    const double small = chainSeconds(10'000);
    const double large = chainSeconds(100'000);
    // Linear growth gives a ratio near 10 and quadratic growth one near 100, so 30 tells them
    // apart with room for noise. The floor guards against a tiny first measure: 0.0004 s would
    // allow only 0.012 s, with the floor it is 0.03 s.
    EXPECT_LT(large, std::max(small, 0.001) * 30) << small << " s for 10,000 terms, " << large << " s for 100,000";
}

// A call's stop reaches its translation: a scope whose stop answers true ends it with an error.
TEST(TsqlTranslateScript, TranslationAsksTheCallsStop)
{
    std::string text = "SELECT a";
    // The chain has to be long enough for the translator to ask at least three times before it is
    // done.
    for (int i = 0; i < 20'000; ++i)
        text += " + a";
    text += " AS n FROM T";
    int asked = 0;
    {
        // Answers false twice and then true, so the translation must carry on after the first
        // questions and end at the third. The counter is held by reference and declared outside
        // the block, so it can still be read once the scope has gone.
        const tsql::CallStopScope stop([&] { return ++asked >= 3; });
        EXPECT_THROW(tsql::translateScript(text), kv::Exception);
    }
    // Exactly three: once the answer was true, nothing asks again on the way out.
    EXPECT_EQ(asked, 3);
    // The same text translates here, so the error came from the stop and not from the length. The
    // count staying at 3 shows that leaving the block took the stop away.
    EXPECT_NO_THROW(tsql::translateScript(text));
    EXPECT_EQ(asked, 3);
}
