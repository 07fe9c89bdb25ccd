/*
 * Supplies the database that the T-SQL tests run on: tables with a few fixed rows, a session over
 * them and a sink that turns an answer into rows of text. TestDb passes the script to its base
 * class and opens its session on the base's connection. TestDb::run sends a text through that
 * session with a new RowSink and hands back the rows. RowSink accepts a SQLite statement, which it
 * has to step, or a finished record set, and fills names and rows from either. Tests compare
 * against these exact values, so a changed fixture row changes expected results.
 */
#include "TestDb.h"

#include <stdexcept>

#include <sqlite3.h>

namespace tsqltest {

namespace {

// Client tables the statements under test name; text columns use the collation KV, date-time columns
// none, as the schema declares them.
const char* const kFixture = R"SQL(
CREATE TABLE UserList (ULDM VARCHAR(6) COLLATE KV PRIMARY KEY, ULMC VARCHAR(20) COLLATE KV, PWD VARCHAR(100) COLLATE KV,
  SSBM VARCHAR(20) COLLATE KV, QDDM VARCHAR(6) COLLATE KV, CustomerID VARCHAR(6) COLLATE KV, jxsdm VARCHAR(20) COLLATE KV,
  GroupID VARCHAR(100) COLLATE KV, SYZT CHAR(1) COLLATE KV, URLB CHAR(1) COLLATE KV, Dept VARCHAR(30) COLLATE KV,
  scope CHAR(1) COLLATE KV);
INSERT INTO UserList VALUES ('U01', '张三', 'd41d8cd98f00b204e9800998ecf8427e', 'S1', 'Q01', 'C01', 'J1', '''000''', '1', '1', 'D1', '1'),
  ('U02', '李四', 'x', 'S1', 'Q02', 'C02', 'J2', '''001''', '0', '1', 'D1', '0');
CREATE TABLE Route (QDDM VARCHAR(6) COLLATE KV PRIMARY KEY, QDMC VARCHAR(40) COLLATE KV, LBDM VARCHAR(6) COLLATE KV,
  QYDM VARCHAR(6) COLLATE KV, SJQD VARCHAR(6) COLLATE KV);
INSERT INTO Route VALUES ('Q01', '总部', 'L1', 'A1', 'Q00'), ('Q02', '华东', 'L1', 'A2', 'Q01');
CREATE TABLE UserListMX (ULDM VARCHAR(6) COLLATE KV, CKDM VARCHAR(6) COLLATE KV);
INSERT INTO UserListMX VALUES ('U01', 'CK1'), ('U01', 'CK2');
CREATE TABLE SpList (ProductID VARCHAR(20) COLLATE KV PRIMARY KEY, ProductName VARCHAR(40) COLLATE KV,
  ProductDW VARCHAR(6) COLLATE KV, SpProperty1 VARCHAR(6) COLLATE KV, CostPrice NUMERIC, stop CHAR(1) COLLATE KV);
INSERT INTO SpList VALUES ('P01', '衬衫', '件', 'A', 80, '0'), ('P02', '长裤', '条', 'B', 120, '1'),
  ('P03', '外套', '件', 'A', 300, NULL);
CREATE TABLE storageList (storageID VARCHAR(6) COLLATE KV, storageName VARCHAR(40) COLLATE KV, QDDM VARCHAR(6) COLLATE KV,
  xz CHAR(1) COLLATE KV, Stop CHAR(1) COLLATE KV);
INSERT INTO storageList VALUES ('CK1', '一号仓', 'Q01', '1', '0'), ('CK2', '二号仓', 'Q01', '1', '1'),
  ('CK3', '三号仓', 'Q01', '1', NULL), ('CK4', '四号仓', 'Q01', '0', '0');
CREATE TABLE CustomerList (CustomerID VARCHAR(6) COLLATE KV PRIMARY KEY, CustomerName VARCHAR(40) COLLATE KV,
  DefStock VARCHAR(6) COLLATE KV, ULDM VARCHAR(6) COLLATE KV, Stop CHAR(1) COLLATE KV);
INSERT INTO CustomerList VALUES ('C01', '甲店', 'CK1', '', '0'), ('C02', '乙店', 'CK3', 'U02', '0'), ('C03', '丙店', 'CK2', '', '1');
CREATE TABLE AccountMonthEnd (Year INTEGER, Month INTEGER, IsAccountMonEnd CHAR(1) COLLATE KV);
INSERT INTO AccountMonthEnd VALUES (2025, 12, '1'), (2026, 2, '1'), (2026, 3, '0'), (2025, 11, '1');
CREATE TABLE StoragePALList (djbh VARCHAR(20) COLLATE KV PRIMARY KEY, djrq DATETIME, dm2 VARCHAR(6) COLLATE KV,
  stop CHAR(1) COLLATE KV);
INSERT INTO StoragePALList VALUES ('YK1', '2026-03-10 00:00:00', 'CK1', '0'), ('YK2', '2026-04-20 00:00:00', 'CK1', '1'),
  ('YK3', '2026-04-05 00:00:00', 'CK1', NULL), ('YK4', '2026-05-01 00:00:00', 'CK2', '0');
CREATE TABLE Area1 (QYDM VARCHAR(6) COLLATE KV, UpCode VARCHAR(100) COLLATE KV);
INSERT INTO Area1 VALUES ('A1', 'A1'), ('A2', 'A1;A2'), ('A3', 'A1;A2;A3');
CREATE VIEW VW_Area1 AS SELECT * FROM Area1;
CREATE TABLE GUIGE2 (GGDM VARCHAR(6) COLLATE KV, GGMC VARCHAR(20) COLLATE KV, GGWZ1 INTEGER, GGWZ2 INTEGER);
INSERT INTO GUIGE2 VALUES ('S', '小', 1, 1), ('M', '中', 1, 2), ('L', '大', 2, 1);
CREATE TABLE Department (ID INTEGER, DeptCode VARCHAR(20) COLLATE KV, DeptName VARCHAR(40) COLLATE KV,
  Up VARCHAR(20) COLLATE KV, UpCode VARCHAR(100) COLLATE KV, UpID INTEGER);
INSERT INTO Department VALUES (1, '01', '总经办', '', '01', 0), (2, '0101', '财务', '01', '01;0101', 1),
  (3, '0102', '仓储', '01', '01;0102', 1);
CREATE TABLE ModuleGroup (ModuleID VARCHAR(10) COLLATE KV, Name VARCHAR(40) COLLATE KV, Mop VARCHAR(40) COLLATE KV,
  MKLB CHAR(1) COLLATE KV);
INSERT INTO ModuleGroup VALUES ('101', '基础资料', '101', '1'), ('10101', '品牌', '101-01', '1'), ('201', '渠道', '201', '2');
CREATE TABLE RoutePeihuoList (djbh VARCHAR(20) COLLATE KV PRIMARY KEY, djrq DATETIME, DM1 VARCHAR(6) COLLATE KV,
  stop CHAR(1) COLLATE KV, Checked CHAR(1) COLLATE KV, spare8 INTEGER, CheckTime VARCHAR(10) COLLATE KV);
INSERT INTO RoutePeihuoList VALUES ('PH1', '2026-04-01 00:00:00', 'C01', '0', '1', NULL, NULL),
  ('PH2', '2026-05-01 00:00:00', 'C01', NULL, '1', 2, NULL), ('PH3', '2026-05-01 09:30:00', 'C01', '0', '0', NULL, NULL),
  ('PH4', '2026-04-20 00:00:00', 'C01', '1', '1', NULL, NULL);
CREATE TABLE RoutePeihuoListMX (djbh VARCHAR(20) COLLATE KV, ProductID VARCHAR(20) COLLATE KV, sl NUMERIC, dj NUMERIC,
  BZJ NUMERIC, BZJE NUMERIC);
INSERT INTO RoutePeihuoListMX VALUES ('PH1', 'P01', 10, 50, 80, 800), ('PH2', 'P01', 3, 55, 80, 240),
  ('PH2', 'P01', 1, 60, 80, 80), ('PH3', 'P01', 5, 50, 80, 400), ('PH4', 'P01', 2, 50, 80, 160);
CREATE TABLE RoutePeihuoNotList (djbh VARCHAR(20) COLLATE KV, stop CHAR(1) COLLATE KV, djgl VARCHAR(20) COLLATE KV);
INSERT INTO RoutePeihuoNotList VALUES ('N1', '0', 'WM1'), ('N2', NULL, 'WM1'), ('N3', '1', 'WM1'), ('N4', '0', 'WM2');
CREATE TABLE PeihuoStoNotList (djbh VARCHAR(20) COLLATE KV, stop CHAR(1) COLLATE KV, djgl VARCHAR(20) COLLATE KV);
INSERT INTO PeihuoStoNotList VALUES ('S1', '0', 'WM1'), ('S2', '1', 'WM1');
CREATE TABLE WholeMixNotList (djbh VARCHAR(20) COLLATE KV, Executed CHAR(1) COLLATE KV);
INSERT INTO WholeMixNotList VALUES ('WM1', '1'), ('WM2', '1');
CREATE TABLE List_view (iNo INTEGER, cFieldName VARCHAR(40) COLLATE KV, iWidth INTEGER, cShowName VARCHAR(40) COLLATE KV,
  bShow INTEGER, cListName VARCHAR(40) COLLATE KV);
INSERT INTO List_view VALUES (0, 'djbh', 80, '单据编号', 1, 'Grid1'), (1, 'djrq', 90, '日期', 1, 'Grid1'),
  (0, 'sl', 60, '数量', 1, 'Grid2');
CREATE TABLE CouponsScrapList (DJBH VARCHAR(20) COLLATE KV, Executed CHAR(1) COLLATE KV, Executer VARCHAR(20) COLLATE KV);
INSERT INTO CouponsScrapList VALUES ('CS1', '0', NULL), ('CS2', '0', NULL);
CREATE TABLE PriceAdjustList (DJBH VARCHAR(20) COLLATE KV, DJRQ DATETIME, Checked CHAR(1) COLLATE KV,
  Checker VARCHAR(20) COLLATE KV, CheckRQ DATETIME);
INSERT INTO PriceAdjustList VALUES ('JG1', '2026-03-02 00:00:00', '0', NULL, NULL), ('JG2', '2026-03-05 00:00:00', '1', 'x', '2026-03-06');
CREATE TABLE SDTMScheme (SchemeID VARCHAR(20) COLLATE KV, SchemeName VARCHAR(40) COLLATE KV);
INSERT INTO SDTMScheme VALUES ('T1', '春季');
CREATE TABLE SDTMSPList (SchemeID VARCHAR(20) COLLATE KV, TMBH VARCHAR(20) COLLATE KV);
INSERT INTO SDTMSPList VALUES ('T1', 'B2'), ('T1', 'B1');
CREATE TABLE SPGuige1 (SPDM VARCHAR(20) COLLATE KV, GGDM VARCHAR(6) COLLATE KV);
INSERT INTO SPGuige1 VALUES ('P01', 'R'), ('P01', 'W'), ('P01', 'K'), ('P02', 'R');
CREATE TABLE Guige1 (GGDM VARCHAR(6) COLLATE KV, GGMC VARCHAR(20) COLLATE KV);
INSERT INTO Guige1 VALUES ('R', '红'), ('W', '白'), ('K', '黑');
CREATE TABLE OrderClassGLGG1 (LBDM VARCHAR(20) COLLATE KV, ProductID VARCHAR(20) COLLATE KV, GGDM VARCHAR(6) COLLATE KV);
INSERT INTO OrderClassGLGG1 VALUES ('DH01', 'P01', 'W'), ('DH02', 'P01', 'R');
CREATE TABLE POSSellList (DJBH VARCHAR(20) COLLATE KV, Acception CHAR(1) COLLATE KV, Accepter VARCHAR(20) COLLATE KV,
    AccTime DATETIME, SL NUMERIC, JE NUMERIC, BZJE NUMERIC);
INSERT INTO POSSellList VALUES ('LS1', '0', NULL, NULL, 0, 0, 0), ('LS2', '0', NULL, NULL, 0, 0, 0);
CREATE TABLE POSSellListMX (DJBH VARCHAR(20) COLLATE KV, sl NUMERIC, je NUMERIC, bzje NUMERIC);
INSERT INTO POSSellListMX VALUES ('LS1', 2, 150.5, 160), ('LS1', 1, 80, 80), ('LS2', 5, 500, 500);
CREATE TABLE PeihuoAPPList (DJBH VARCHAR(20) COLLATE KV, DJRQ DATETIME, DM1 VARCHAR(6) COLLATE KV,
  Checked CHAR(1) COLLATE KV, Executed CHAR(1) COLLATE KV, spare8 CHAR(1) COLLATE KV, Stop CHAR(1) COLLATE KV);
INSERT INTO PeihuoAPPList VALUES ('PA1', '2026-04-02 00:00:00', 'CK1', '1', '1', '1', '0'),
  ('PA2', '2026-04-05 00:00:00', 'CK3', '0', NULL, '0', '0'), ('PA3', '2026-04-09 00:00:00', 'CK2', '1', '0', '2', '1'),
  ('PA4', '2026-04-09 00:00:00', 'ck1', '0', NULL, '0', '0');
CREATE TABLE PeihuoAPPListMX (DJBH VARCHAR(20) COLLATE KV, ProductID VARCHAR(20) COLLATE KV, sl NUMERIC, sl1 NUMERIC);
INSERT INTO PeihuoAPPListMX VALUES ('PA1', 'P01', 5, 5), ('PA1', 'P02', 1, 1), ('PA2', 'P01', 4, 2), ('PA3', 'P01', 3, NULL),
  ('PA3', 'P02', 2, NULL), ('PA4', 'P01', 1, 0);
)SQL";

} // namespace

// The base is constructed before the member, so db() already returns the connection when the
// session is made from it. The order cannot be turned round: the session works on that connection
// and does not open one.
TestDb::TestDb() : kvtest::TestDatabase({{}, kFixture}), m_session(std::make_unique<tsql::Session>(db())) {}

// Members go before the base class, so the session ends while the base still exists.
TestDb::~TestDb() = default;

// Returns the rows of the statement that answered, or an empty list if none did. Failures come out
// as exceptions. Calls share one session and connection, so a temporary table made by one text can
// be read by the next.
Rows TestDb::run(const std::string& tsql)
{
    // New for each call, because RowSink appends to its names and rows and never clears them; a
    // reused one would mix two answers.
    RowSink sink;
    m_session->run(tsql, &sink);
    return sink.rows;
}

// Turns UTF-8 strings into the form a sink collects, for expected values held as std::string. The
// shape is kept: {{"a", "b"}, {"c"}} gives a row of two cells and a row of one. An empty list
// gives empty Rows, equal to an answer without rows.
Rows rowsOf(const std::vector<std::vector<std::string>>& texts)
{
    Rows rows;
    for (const auto& r : texts) {
        std::vector<QString> row;
        for (const auto& v : r)
            row.push_back(QString::fromStdString(v));
        rows.push_back(std::move(row));
    }
    return rows;
}

// Reads the whole answer and leaves the statement to its owner: it is stepped to the end here but
// neither reset nor finalized.
void RowSink::statementRows(sqlite3_stmt* stmt, const std::vector<std::optional<kv::FieldType>>& h)
{
    // Counted before stepping, so an answer with no rows, or one that fails halfway, still counts
    // as a call.
    ++calls;
    // Replaced on each call, while names and rows grow. After two calls the hints would therefore
    // cover only the later answer; tests check calls to be sure there was one.
    hints = h;
    // The column names are known once the statement is prepared, so they are recorded even if no
    // row follows.
    for (int c = 0; c < sqlite3_column_count(stmt); ++c)
        names.push_back(QString::fromUtf8(sqlite3_column_name(stmt, c)));
    // Rows are added to the member as they come, and the code that ended the stepping is returned.
    const int rc = kvtest::stepRows(stmt, rows);
    // SQLITE_DONE is the one good ending. If a function fails on the third row, two rows may
    // already be stored, so the error has to be thrown or a partial answer would pass for a
    // complete one. The exception also makes the session undo the text. The message is read at
    // once, since a later call on the connection can replace it.
    if (rc != SQLITE_DONE)
        throw kv::Exception(QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(stmt))));
}

// Notes the detailed hints and otherwise leaves the work to the base class, so a test can look at
// them without changing how the answer is delivered.
void RowSink::statementRowsTyped(sqlite3_stmt* stmt, const tsql::TypeHints& h)
{
    // Stored first, so the hints can still be examined if the base call throws.
    typed = h;
    // The class name in front is needed: the method is virtual, and an unqualified call would come
    // straight back here without end.
    tsql::ResultSink::statementRowsTyped(stmt, h);
}

// The counterpart for procedures that answer with a prepared record set. Nothing is stepped and no
// error can surface from SQLite at this point. The hints keep their earlier value, as a record set
// brings none.
void RowSink::recordSetRows(const kv::RecordSet& rs)
{
    ++calls;
    // Taken from the column descriptions, so a record set without rows still leaves its names.
    for (int c = 0; c < rs.columnCount(); ++c)
        names.push_back(rs.column(c).name);
    for (int r = 0; r < rs.rowCount(); ++r) {
        // NULL is asked about before the text is read and is written as the word NULL, which keeps
        // it apart from an empty string. A cell that holds the text NULL looks the same as a
        // missing value, so expected rows should not rely on telling those two apart.
        std::vector<QString> row;
        for (int c = 0; c < rs.columnCount(); ++c)
            row.push_back(rs.isNull(r, c) ? QStringLiteral("NULL") : rs.textAt(r, c));
        rows.push_back(std::move(row));
    }
}

} // namespace tsqltest
