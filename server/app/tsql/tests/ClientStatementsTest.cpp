/*
 * Runs a table of client SQL texts against a test database and compares the rows that come back
 * with rows written out by hand. A query is judged by its own answer; a text that changes data
 * must answer nothing, and a second query on the same database then shows the result. The expected
 * cells are text, and those that depend on today's date are worked out from the system clock
 * instead of being fixed. Two texts are built outside the table, one because of its length and one
 * because several cases extend it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QDate>

#include "TestDb.h"

namespace {

using tsqltest::Rows;

// A statement of the client as it sends it, and the rows it must answer on the fixture. When check
// is set the statement answers nothing and check (run afterwards) shows what it changed.
struct Statement {
    // Names the language feature the case is there for. It serves failure output only and plays no
    // part in the comparison.
    const char* construct;
    // Spacing, letter case and missing separators are part of what is tested, so they are not to
    // be tidied. One case puts two deletes in a row with nothing between them, and another looks
    // for 'u01 ', in lower case and with a trailing space, and must still find the user that other
    // cases write as U01.
    std::string tsql;
    // Cells are written as text whatever the column's type: a count is "0", and a stored date
    // without a time carries its midnight, as in 2026-05-01 00:00:00. A null is written NULL and
    // differs from the empty string, which is a value of its own, as in the empty Up of department
    // 01.
    std::vector<std::vector<std::string>> expected;
    // Empty by default, so a plain query can leave it out. A case that only changes data needs it:
    // without it the empty answer of the statement itself would be compared with expected.
    std::string check = {};
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Statement. Without it a failing case would be described by a dump of the struct's bytes, as
// Statement has no stream operator.
void PrintTo(const Statement& s, std::ostream* os) { *os << s.construct; }

// Gives the expected cell for DATEDIFF(day, date, GetDate()), which grows by one every day and so
// cannot be a constant. It counts calendar days and ignores the time: yesterday's date gives "1"
// at any hour, today's "0" and a later date a negative number. The date must be in ISO form, since
// Qt answers 0 days for one it cannot parse.
std::string daysSince(const char* date)
{
    return std::to_string(QDate::fromString(QString::fromLatin1(date), Qt::ISODate).daysTo(QDate::currentDate()));
}

class TsqlClientStatements : public testing::TestWithParam<Statement> {};

TEST_P(TsqlClientStatements, AnswerTheFixtureRows)
{
    const Statement& s = GetParam();
    // Each case builds its own database object, because the expected rows assume that no other
    // case has changed the data. One case finds PH2 by spare8='2' while another raises that same
    // counter to 3; if the change carried over, the outcome would depend on the order in which the
    // cases run.
    tsqltest::TestDb db;
    Rows got = db.run(s.tsql);
    if (!s.check.empty()) {
        // An EXPECT rather than an ASSERT, so the check query still runs after a failure here and
        // the report also shows what the statement did to the data.
        EXPECT_TRUE(got.empty());
        // Uses the same db object as the statement, so it reads the changed tables. Its rows
        // replace the empty answer, which lets one comparison below serve both kinds of case.
        got = db.run(s.check);
    }
    EXPECT_EQ(got, tsqltest::rowsOf(s.expected)) << s.tsql;
}

// Finds the latest delivery of P01 to C01 up to a day, with its average prices. The expected PH2
// is stored at 2026-05-01 00:00:00, so the bound '2026-05-01' has to mean that midnight: compared
// as plain text the shorter bound would sort before the stored value and PH2 would be lost. PH3,
// stored at 09:30 on that day, lies after the bound. The order by date and then number, both
// descending, decides which group TOP 1 keeps, and HAVING drops groups whose quantity is zero
// before the division matters to the answer.
const std::string kLastDelivery =
    "select top 1 B.djbh,B.djrq,DATEDIFF(day, B.djrq,GetDate()) as TimeInterval,CONVERT(NUMERIC(18,2),avg(A.dj)) as dj,"
    "CONVERT(NUMERIC(18,2),avg(A.BZJ)) as BZJ,CONVERT(NUMERIC(18,2),Sum(A.BZJE)/Sum(A.sl)) as BZJE "
    "from RoutePeihuoListMX A,RoutePeihuoList B where A.djbh=B.djbh and A.ProductID='P01'"
    " and isnull(B.stop,0)<>1 and B.djrq<='2026-05-01' and B.DM1='C01' Group by A.ProductID,B.djbh,B.djrq "
    "HAVING SUM(A.SL) <>0 order by B.djrq desc, B.djbh desc";

// The shop supply requests the operator may see: those of his warehouses, or all when he has none.
std::string supplyRequests(const char* user)
{
    // Callers append further conditions starting with "and", so the outer parentheses around the
    // two EXISTS tests are needed: AND binds tighter than OR, and without them the additions would
    // restrict only the second test. U01 has lines in UserListMX and gets requests whose DM1 is
    // among his CKDM values; U02 has none, so NOT EXISTS holds for every request. The join repeats
    // a request for each of its lines, which Distinct folds back into one. The user is pasted into
    // both literals as it is, so it must not contain a single quote.
    return std::string(
               " select Distinct\tA.* from PeihuoAPPList A left join  PeihuoAPPListMX B ON A.DJBH=B.DJBH  WHERE ( "
               "EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM ='")
           + user
           + "' AND CKDM=DM1) "
             " OR NOT EXISTS(SELECT CKDM FROM UserListMX  WHERE ULDM ='"
           + user + "' )) ";
}

// GoogleTest numbers the cases by position, so one inserted in the middle renames those after it.
// Some answers need working out. SUBSTRING from 0 spends one character of its length before the
// text begins: for '101-01' CHARINDEX gives 4, leaving '101', while '101' has no dash, gives 0 and
// an empty text, and so becomes '000'. For the next department number, '0102' is read from
// 4-2+1=3, giving '02', and 2+1 answers 3. Date minus days turns 2026-05-02 into midnight of
// 2026-05-01, which lets in both PH2 and PH3.
INSTANTIATE_TEST_SUITE_P(
    Constructs, TsqlClientStatements,
    testing::Values(
        Statement{"TOP and the collation",
                  "SELECT Top 1 PWD FROM UserList WHERE ULDM='u01 '",
                  {{"d41d8cd98f00b204e9800998ecf8427e"}}},
        Statement{
            "text flag compared with a number",
            " select UserList.ULDM,UserList.ULMC,UserList.SSBM,UserList.QDDM,UserList.CustomerID,UserList.jxsdm,"
            "UserList.GroupID, UserList.SYZT,UserList.URLB,UserList.Dept,UserList.scope,Route.SJQD from UserList,Route "
            "where UserList.ULDM='U01' and UserList.QDDM=Route.qddm and UserList.SYZT<>0 ",
            {{"U01", "张三", "S1", "Q01", "C01", "J1", "'000'", "1", "1", "D1", "1", "Q00"}}},
        Statement{"stop<>1 on a text flag",
                  "select ProductID,ProductName,SpProperty1,CostPrice from SpList where stop<>1 ",
                  {{"P01", "衬衫", "A", "80"}}},
        Statement{"IsNull(Stop,'1')<>'0' keeps \"1\" and NULL",
                  "select storageID,storageName,QDDM FROM  storageList where IsNull(Stop,'1')<>'0' and xz='1' ",
                  {{"CK2", "二号仓", "Q01"}, {"CK3", "三号仓", "Q01"}}},
        Statement{"isnull(stop,0)<>1 keeps \"0\" and NULL with UNION ALL",
                  "select djbh from RoutePeihuoNotList where isnull(stop,0)<>1 and djbh<>'N1' and djgl='WM1' union all "
                  "select djbh from PeihuoStoNotList where isnull(stop,0)<>1 and djgl='WM1'",
                  {{"N2"}, {"S1"}}},
        Statement{"Top 1 ... order by ... DESC",
                  "Select Top 1 * from AccountMonthEnd where IsAccountMonEnd=1 order by year DESC,month DESC",
                  {{"2026", "2", "1"}}},
        Statement{"MAX of a date with isnull(stop,'')<>1 skips \"1\", keeps NULL",
                  "Select Max(djrq) as djrq from StoragePALList where isnull(stop,'')<>1 and dm2='CK1 '",
                  {{"2026-04-05 00:00:00"}}},
        Statement{
            "LEN and REPLACE", "SELECT MAX(LEN(UpCode)-LEN(REPLACE(UpCode,';',''))) AS MAXNum from VW_Area1", {{"2"}}},
        Statement{"literal columns with MAX",
                  "SELECT 'A' AS GGDM,'B' AS GGMC, MAX(GGWZ1) AS GGWZ1,MAX(GGWZ2) AS GGWZ2 FROM GUIGE2",
                  {{"A", "B", "2", "2"}}},
        Statement{"DATEDIFF, CONVERT(NUMERIC), date-only compared as midnight",
                  kLastDelivery,
                  {{"PH2", "2026-05-01 00:00:00", daysSince("2026-05-01"), "57.5", "80.0", "80.0"}}},
        Statement{
            "string + inside CONVERT(varchar)",
            "Select DeptCode,DeptName,Up,UpCode,convert(varchar(200),'['+DeptCode+']'+DeptName) CodeName from Department "
            "where DeptCode like '01%' order by DeptCode",
            {{"01", "总经办", "", "01", "[01]总经办"},
             {"0101", "财务", "01", "01;0101", "[0101]财务"},
             {"0102", "仓储", "01", "01;0102", "[0102]仓储"}}},
        Statement{"number + from ISNULL(MAX(CONVERT(INT,SUBSTRING())))",
                  "SELECT (ISNULL(MAX(CONVERT(INT,SUBSTRING(Deptcode,LEN(Deptcode)-2+1,2))),0) + 1 ) AS MaxNumb"
                  " FROM Department WHERE UpID=1",
                  {{"3"}}},
        Statement{
            "CASE, SUBSTRING from 0, CHARINDEX, [Name], UNION",
            "SELECT mg.ModuleID, mg.[Name], mg.Mop, mg.MKLB,  CASE WHEN SUBSTRING(mg.Mop,0,CHARINDEX('-',mg.Mop))='' "
            "THEN '000' ELSE SUBSTRING(mg.Mop,0,CHARINDEX('-',mg.Mop)) END  AS TopID  FROM ModuleGroup mg  WHERE MKLB=1"
            " UNION  SELECT '000' AS ModuleID, '全部' as [Name], '000' as Mop, 1 as MKLB,'' as TopID ",
            {{"000", "全部", "000", "1", ""},
             {"101", "基础资料", "101", "1", "000"},
             {"10101", "品牌", "101-01", "1", "101"}}},
        Statement{"text + text in a UNION with ORDER BY",
                  "SELECT SchemeID,'' AS TMBH,SchemeID+'_'+SchemeName AS SchemeName FROM SDTMScheme UNION "
                  "SELECT SchemeID,TMBH,TMBH as SchemeID FROM SDTMSPList ORDER BY SchemeID,TMBH ",
                  {{"T1", "", "T1_春季"}, {"T1", "B1", "B1"}, {"T1", "B2", "B2"}}},
        Statement{
            "IN subquery in a customer scope",
            "Select CustomerID,CustomerName FROM CustomerList where IsNull(Stop,'1')<>'0' or CustomerID IN ( SELECT "
            "DISTINCT CustomerID AS ITEM FROM CustomerList sl WHERE sl.DefStock IN (SELECT ckdm FROM UserListMX  WHERE "
            "ULDM='U01')) order by CustomerID",
            {{"C01", "甲店"}, {"C03", "丙店"}}},
        Statement{
            "UPDATE ... FROM a derived table",
            "UPDATE CustomerList SET ULDM=C.ULDM FROM(SELECT * FROM UserListMX WHERE uldm='U01') C WHERE DefStock=C.CKDM",
            {{"C01", "U01"}, {"C02", "U02"}, {"C03", "U01"}},
            "select CustomerID, ULDM from CustomerList order by 1"},
        Statement{"number + on a counter column",
                  "UPDATE RoutePeihuoList SET spare8=spare8+1 where djbh='PH2'",
                  {{"3"}},
                  "select spare8 from RoutePeihuoList where djbh='PH2'"},
        Statement{"CONVERT(VARCHAR(10),GETDATE()) stores today's date",
                  "UPDATE RoutePeihuoList SET Checked='1', CheckTime=CONVERT(VARCHAR(10),GETDATE()) where djbh='PH3'",
                  {{QDate::currentDate().toString(Qt::ISODate).toStdString()}},
                  "select CheckTime from RoutePeihuoList where djbh='PH3'"},
        Statement{"DELETE without FROM",
                  " Delete CouponsScrapList Where DJBH='CS1'",
                  {{"CS2"}},
                  "select DJBH from CouponsScrapList"},
        Statement{"two deletes in one text, no separator",
                  " delete from List_view where clistname='grid1' delete from List_view where clistname='Grid2'",
                  {{"0"}},
                  "select count(*) from List_view"},
        Statement{"date-only text equals a stored midnight",
                  "select DJBH from PriceAdjustList where DJRQ='2026-03-02' or CheckRQ>='2026-03-06'",
                  {{"JG1"}, {"JG2"}}},
        Statement{"CONVERT styles on a stored date-time",
                  "select convert(varchar(10),djrq,120), convert(varchar(8),djrq,112), convert(varchar(10),djrq,102), "
                  "convert(varchar(10),djrq,111), convert(varchar(8),djrq,108), convert(varchar(10),djrq,23) "
                  "from RoutePeihuoList where djbh='PH3'",
                  {{"2026-05-01", "20260501", "2026.05.01", "2026/05/01", "09:30:00", "2026-05-01"}}},
        Statement{
            "DATEADD, DATEPART, YEAR/MONTH/DAY, LEFT, RIGHT",
            "select dateadd(day,30,djrq), DATEPART(month,djrq), YEAR(djrq), MONTH(djrq), DAY(djrq), left(djbh,1), "
            "right(djbh,1) from RoutePeihuoList where djbh='PH3'",
            {{"2026-05-31 09:30:00", "5", "2026", "5", "1", "P", "3"}}},
        Statement{
            "SELECT ... INTO #temp then a query of it",
            "select ProductID, CostPrice into #cheap from SpList where CostPrice<200 select * from #cheap order by 1",
            {{"P01", "80"}, {"P02", "120"}}},
        Statement{
            "IF object_id(...) is not null drop table",
            "select 1 as a into StorageJXCListK1 IF object_id('StorageJXCListK1') is not null drop TABLE StorageJXCListK1"
            " IF object_id('StorageJXCListK1') is not null select 'kept' else select 'dropped'",
            {{"dropped"}}},
        Statement{"isnull(x,'')=4 compares as a number",
                  "select storageID from storageList where isnull(xz,'')=1 and isnull(Stop,'')=0",
                  {{"CK1"}, {"CK3"}}},
        Statement{
            "text literal meets an integer column", "select djbh from RoutePeihuoList where spare8='2'", {{"PH2"}}},
        Statement{"amount / quantity keeps its fraction",
                  "select djbh, Sum(BZJE)/Sum(sl) from RoutePeihuoListMX where djbh='PH2' group by djbh",
                  {{"PH2", "80"}}},
        Statement{"a fraction of decimals through CONVERT(NUMERIC(18,2))",
                  "select convert(numeric(18,2), Sum(dj)/Sum(sl)) from RoutePeihuoListMX where djbh='PH2'",
                  {{"28.75"}}},
        Statement{"date-time minus days",
                  "select count(*) from RoutePeihuoList where djrq>=convert(datetime,'2026-05-02')-1",
                  {{"2"}}},
        Statement{
            "dbo.table.* and dbo.table.column names, NOT EXISTS",
            "SELECT dbo.SPGuige1.*,dbo.Guige1.GGMC FROM dbo.SPGuige1 INNER JOIN dbo.Guige1  ON dbo.SPGuige1.GGDM = "
            "dbo.Guige1.GGDM  WHERE NOT EXISTS(SELECT 1 FROM dbo.OrderClassGLGG1  WHERE "
            "dbo.OrderClassGLGG1.GGDM=dbo.SPGuige1.GGDM  AND dbo.OrderClassGLGG1.ProductID=DBO.SPGuige1.SPDM  AND "
            "dbo.OrderClassGLGG1.LBDM='DH01')  AND dbo.SPGuige1.SPDM='P01' order by dbo.SPGuige1.GGDM",
            {{"P01", "K", "黑"}, {"P01", "R", "红"}}},
        Statement{
            "UPDATE ... FROM a grouped derived table, the target named in WHERE",
            "UPdate POSSellList SET Acception='1',Accepter='张三', AccTime=CONVERT(VARCHAR(10),GETDATE()) ,"
            "SL=ISNULL(A.SL,0),JE=ISNULL(A.JE,0),BZJE=ISNULL(A.BZJE,0)  FROM ( SELECT DJBH,SUM(sl) AS sl ,SUM(je)AS je ,"
            "SUM(bzje) AS bzje FROM dbo.POSSellListMX  WHERE djbh='LS1' GROUP BY djbh   ) A WHERE POSSellList.DJBH=A.DJBH ",
            {{"LS1", "1", "张三", QDate::currentDate().toString(Qt::ISODate).toStdString(), "3", "230.5", "240"},
             {"LS2", "0", "NULL", "NULL", "0", "0", "0"}},
            "select * from POSSellList order by DJBH"},
        Statement{"text literals of an IN list compare under the collation, also after a function",
                  "select QYDM from VW_Area1 where 1=1 and rtrim(qydm) in ('a1','A3 ') order by QYDM",
                  {{"A1"}, {"A3"}}},
        Statement{"date-only texts of an IN list meet stored midnights",
                  "select DJBH from PriceAdjustList where DJRQ in ('2026-03-05','2026-03-09')",
                  {{"JG2"}}},
        Statement{"scope by EXISTS on an outer column, not executed: HAVING IsNull(SUM(),0)=0",
                  supplyRequests("U01")
                      + " and A.DJBH in (SELECT djbh FROM PeihuoAPPListMX  GROUP BY djbh HAVING "
                        "IsNull(SUM(sl1),0)=0) and A.Stop ='1'",
                  {{"PA3", "2026-04-09 00:00:00", "CK2", "1", "0", "2", "1"}}},
        Statement{"scope by OR NOT EXISTS for an operator without warehouses, partly executed",
                  supplyRequests("U02")
                      + " and A.DJBH in (SELECT djbh FROM PeihuoAPPListMX  GROUP BY djbh HAVING "
                        "SUM(sl)>SUM(sl1) AND SUM(sl1)>0)",
                  {{"PA2", "2026-04-05 00:00:00", "CK3", "0", "NULL", "0", "0"}}},
        Statement{"DISTINCT over the lines, date-only bounds, a text flag >= '1'",
                  supplyRequests("U01") + " and A.djrq>='2026-04-02' and A.djrq<='2026-04-02' and A.spare8 >='1'",
                  {{"PA1", "2026-04-02 00:00:00", "CK1", "1", "1", "1", "0"}}},
        Statement{"EXISTS subquery",
                  "select ULDM from UserList u where exists(select 1 from UserListMX m where m.ULDM=u.ULDM)",
                  {{"U01"}}}));

} // namespace
