#include <gtest/gtest.h>
#include <sqlite3.h>

#include "kv/appcore/Database.h"
#include "kv/appcore/RecordSetAnswer.h"
#include "kv/data/RecordSetStream.h"

using kv::FieldType;

namespace {

class RecordSetAnswerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
        tsql::registerFunctions(db);
        appsrv::execScript(db, R"(
            CREATE TABLE Goods (
                ProductID VARCHAR(20) COLLATE KV NOT NULL,
                SizeID    VARCHAR(6)  COLLATE KV NOT NULL,
                Name      NVARCHAR(50),
                Qty       INT,
                Price     DECIMAL(18,4),
                Cost      MONEY,
                Ratio     FLOAT,
                Made      DATETIME,
                Stop      CHAR(1),
                Memo      TEXT,
                Pic       IMAGE,
                Flag      BIT,
                PRIMARY KEY (ProductID, SizeID)
            );
            INSERT INTO Goods VALUES ('P1','S','衬衫',3,12.5,1.25,0.5,'2026-05-13 08:30:15','1','m',X'0001',1);
            INSERT INTO Goods VALUES ('P2','M',NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL);
        )",
                           "fixture");
    }
    void TearDown() override { sqlite3_close(db); }

    // The statement straight from SQLite, as the SQL session hands it to its sink.
    kv::RecordSet answer(const char* sql, const std::vector<std::optional<FieldType>>& hints = {})
    {
        sqlite3_stmt* st = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &st, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        appsrv::RecordSetAnswer a;
        a.statementRows(st, hints);
        a.statementRows(st, hints); // only the first result counts
        sqlite3_finalize(st);
        EXPECT_TRUE(a.hasAnswer());
        return kv::decodeRecordSet(a.stream());
    }

    sqlite3* db = nullptr;
};

TEST_F(RecordSetAnswerTest, ColumnsCarryTypesBaseAndKey)
{
    const kv::RecordSet rs =
        answer("SELECT ProductID, SizeID, Name, Qty, Price, Cost, Ratio, Made, Stop, Memo, Pic, Flag, "
               "Qty * 2 AS Twice FROM Goods ORDER BY ProductID");
    struct Col {
        const char* name;
        FieldType type;
        int size;
        bool key;
        const char* base;
    } expected[] = {
        {"ProductID", FieldType::String, 20, true, "ProductID"},
        {"SizeID", FieldType::String, 6, true, "SizeID"},
        {"Name", FieldType::WideString, 50, false, "Name"},
        {"Qty", FieldType::Int32, 0, false, "Qty"},
        {"Price", FieldType::Decimal, 0, false, "Price"},
        {"Cost", FieldType::Currency, 0, false, "Cost"},
        {"Ratio", FieldType::Float, 0, false, "Ratio"},
        {"Made", FieldType::DateTime, 0, false, "Made"},
        {"Stop", FieldType::String, 1, false, "Stop"},
        {"Memo", FieldType::Memo, 0, false, "Memo"},
        {"Pic", FieldType::Blob, 0, false, "Pic"},
        {"Flag", FieldType::Boolean, 0, false, "Flag"},
        {"Twice", FieldType::Int64, 0, false, ""},
    };
    ASSERT_EQ(rs.columnCount(), int(std::size(expected)));
    for (int i = 0; i < rs.columnCount(); ++i) {
        const auto& c = rs.column(i);
        const auto& e = expected[i];
        EXPECT_EQ(c.name, QLatin1String(e.name));
        EXPECT_EQ(c.type, e.type) << e.name;
        EXPECT_EQ(c.size, e.size) << e.name;
        EXPECT_EQ(c.key, e.key) << e.name;
        EXPECT_EQ(c.baseColumn, QLatin1String(e.base)) << e.name;
        EXPECT_EQ(c.baseTable, *e.base ? QStringLiteral("Goods") : QString()) << e.name;
    }
    EXPECT_FALSE(rs.column(0).nullable);
    EXPECT_TRUE(rs.column(2).nullable);
    EXPECT_EQ(rs.column(4).precision, 18);
    EXPECT_EQ(rs.column(4).scale, 4);

    ASSERT_EQ(rs.rowCount(), 2);
    EXPECT_EQ(rs.textAt(0, 0), "P1");
    EXPECT_EQ(rs.textAt(0, 2), QStringLiteral("衬衫"));
    EXPECT_EQ(rs.int64At(0, 3), 3);
    EXPECT_DOUBLE_EQ(rs.doubleAt(0, 4), 12.5);
    EXPECT_DOUBLE_EQ(rs.doubleAt(0, 5), 1.25);
    EXPECT_DOUBLE_EQ(rs.doubleAt(0, 6), 0.5);
    EXPECT_EQ(rs.dateTimeAt(0, 7), QDateTime(QDate(2026, 5, 13), QTime(8, 30, 15)));
    EXPECT_EQ(rs.textAt(0, 8), "1");
    EXPECT_EQ(rs.bytesAt(0, 10), QByteArray("\0\1", 2));
    EXPECT_TRUE(rs.boolAt(0, 11));
    EXPECT_EQ(rs.int64At(0, 12), 6);
    for (int c = 2; c < rs.columnCount(); ++c)
        EXPECT_TRUE(rs.isNull(1, c)) << c;
}

TEST_F(RecordSetAnswerTest, NoRowsKeepsColumns)
{
    const kv::RecordSet rs = answer("SELECT ProductID, Qty, Qty + 1 AS Next, NULL AS Nix FROM Goods WHERE 1 = 0");
    EXPECT_EQ(rs.rowCount(), 0);
    ASSERT_EQ(rs.columnCount(), 4);
    EXPECT_EQ(rs.column(0).name, "ProductID");
    EXPECT_EQ(rs.column(0).type, FieldType::String);
    EXPECT_TRUE(rs.column(0).key);
    EXPECT_EQ(rs.column(1).type, FieldType::Int32);
    EXPECT_EQ(rs.column(2).name, "Next");
    EXPECT_EQ(rs.column(3).name, "Nix");
}

TEST_F(RecordSetAnswerTest, RowKeyOfATableWithoutNaturalKeyTravelsHidden)
{
    appsrv::execScript(db, R"(
        CREATE TABLE Notes (RowKey INTEGER PRIMARY KEY, Text VARCHAR(20) COLLATE KV);
        INSERT INTO Notes (Text) VALUES ('a');
    )",
                       "fixture");
    const kv::RecordSet rs = answer("SELECT * FROM Notes");
    ASSERT_EQ(rs.columnCount(), 2);
    EXPECT_EQ(rs.column(0).name, "RowKey");
    EXPECT_TRUE(rs.column(0).key);
    EXPECT_FALSE(rs.column(0).visible);
    EXPECT_TRUE(rs.column(1).visible);
    EXPECT_EQ(rs.int64At(0, 0), 1);
}

TEST_F(RecordSetAnswerTest, StoredFractionsScaleAsTheRecordSetDoes)
{
    appsrv::execScript(db, R"(
        CREATE TABLE Prices (ID INTEGER PRIMARY KEY, Price DECIMAL(18,2), Cost MONEY);
        INSERT INTO Prices VALUES (1, 2.675, 1.00005), (2, -2.675, 12), (3, 3, NULL);
    )",
                       "fixture");
    const kv::RecordSet rs = answer("SELECT Price, Cost FROM Prices ORDER BY ID");
    kv::RecordSet expect(rs.columns());
    for (int r = 0; r < 3; ++r)
        expect.appendRow();
    expect.setDouble(0, 0, 2.675);
    expect.setDouble(0, 1, 1.00005);
    expect.setDouble(1, 0, -2.675);
    expect.setDouble(1, 1, 12);
    expect.setDouble(2, 0, 3);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c)
            EXPECT_EQ(rs.isNull(r, c) ? -1 : rs.int64At(r, c), expect.isNull(r, c) ? -1 : expect.int64At(r, c))
                << r << "," << c;
    EXPECT_EQ(rs.int64At(0, 0), 268);
    EXPECT_EQ(rs.int64At(1, 0), -268);
    EXPECT_EQ(rs.int64At(2, 0), 300);
}

TEST_F(RecordSetAnswerTest, UndeclaredColumnsTakeTheTypeOfTheirFirstValue)
{
    const kv::RecordSet rs = answer("SELECT NULL AS a, 1.5 AS b, 'x' AS c, X'FF' AS d, 7 AS e "
                                    "UNION ALL SELECT 42, NULL, NULL, NULL, NULL "
                                    "UNION ALL SELECT NULL, 2.5, 'y', X'00', 8");
    ASSERT_EQ(rs.columnCount(), 5);
    EXPECT_EQ(rs.column(0).type, FieldType::Int64);
    EXPECT_EQ(rs.column(1).type, FieldType::Float);
    EXPECT_EQ(rs.column(2).type, FieldType::String);
    EXPECT_EQ(rs.column(3).type, FieldType::Blob);
    EXPECT_EQ(rs.column(4).type, FieldType::Int64);
    ASSERT_EQ(rs.rowCount(), 3); // rows held back while typing are all kept, in order
    EXPECT_TRUE(rs.isNull(0, 0));
    EXPECT_EQ(rs.int64At(1, 0), 42);
    EXPECT_DOUBLE_EQ(rs.doubleAt(2, 1), 2.5);
    EXPECT_EQ(rs.textAt(2, 2), "y");
    EXPECT_EQ(rs.int64At(2, 4), 8);
}

TEST_F(RecordSetAnswerTest, HintsTypeExpressionsButNotDeclaredColumns)
{
    const kv::RecordSet rs = answer("SELECT Qty, '2026-05-13' AS Day, 'x' AS Plain FROM Goods WHERE ProductID = 'P1'",
                                    {FieldType::String, FieldType::DateTime, std::nullopt});
    ASSERT_EQ(rs.columnCount(), 3);
    EXPECT_EQ(rs.column(0).type, FieldType::Int32);
    EXPECT_EQ(rs.column(1).type, FieldType::DateTime);
    EXPECT_EQ(rs.dateTimeAt(0, 1), QDateTime(QDate(2026, 5, 13), QTime(0, 0)));
    EXPECT_EQ(rs.column(2).type, FieldType::String);
}

// Through the adapter: the declared types reach the columns of expressions, of views and of a star,
// whatever the first row holds.
TEST_F(RecordSetAnswerTest, DeclaredTypesTypeExpressionsViewsAndStars)
{
    appsrv::execScript(db, R"(
        CREATE TABLE Bills (DJBH VARCHAR(10) COLLATE KV, JE DECIMAL(10,2), SL INT);
        INSERT INTO Bills VALUES ('B1', 900, 3), ('B2', 356.4, NULL);
        CREATE VIEW vwBills AS SELECT 0 AS sel, DJBH, je, SL FROM (
            SELECT A.DJBH, IFNULL(A.JE, 0) AS je, IFNULL(A.SL, 0) + 1 AS SL FROM Bills A
            UNION ALL SELECT A.DJBH, -IFNULL(A.JE, 0) AS je, 0 AS SL FROM Bills A WHERE 1 = 0);
    )",
                       "fixture");
    tsql::Session session(db);
    auto run = [&session](const char* text) {
        appsrv::RecordSetAnswer a;
        session.run(text, &a);
        return kv::decodeRecordSet(a.stream());
    };
    for (const char* text :
         {"select * from vwBills order by DJBH", "select sel, DJBH, je, SL from vwBills order by 2",
          "select 0 as sel, DJBH, isnull(JE, 0) as je, isnull(SL, 0) + 1 as SL from Bills order by 2"}) {
        const kv::RecordSet rs = run(text);
        ASSERT_EQ(rs.columnCount(), 4) << text;
        ASSERT_EQ(rs.rowCount(), 2) << text;
        EXPECT_EQ(rs.column(0).type, FieldType::Int32) << text;
        EXPECT_EQ(rs.column(2).type, FieldType::Decimal) << text;
        EXPECT_EQ(rs.column(2).scale, 2) << text;
        EXPECT_EQ(rs.column(3).type, FieldType::Int32) << text;
        EXPECT_DOUBLE_EQ(rs.doubleAt(0, 2), 900) << text;
        EXPECT_DOUBLE_EQ(rs.doubleAt(1, 2), 356.4) << text;
        EXPECT_EQ(rs.int64At(0, 3), 4) << text;
    }
    // Sums and averages of decimals keep them too.
    const kv::RecordSet sums = run("select sum(JE) as je, avg(JE) as mean, sum(SL) as sl from Bills");
    EXPECT_EQ(sums.column(0).type, FieldType::Decimal);
    EXPECT_DOUBLE_EQ(sums.doubleAt(0, 0), 1256.4);
    EXPECT_DOUBLE_EQ(sums.doubleAt(0, 1), 628.2);
    EXPECT_EQ(sums.column(2).type, FieldType::Int64);
}

TEST_F(RecordSetAnswerTest, StoredValuesOfAnotherClassConvert)
{
    appsrv::execScript(db,
                       "CREATE TABLE Odd (n INT, f BIT, d DATETIME, s VARCHAR(5));"
                       "INSERT INTO Odd VALUES ('12', 'True', 2461173.5, 7);"
                       "INSERT INTO Odd VALUES ('abc', '0', 'not a date', 1.5);",
                       "odd");
    const kv::RecordSet rs = answer("SELECT n, f, d, s FROM Odd ORDER BY rowid");
    ASSERT_EQ(rs.rowCount(), 2);
    EXPECT_EQ(rs.int64At(0, 0), 12);
    EXPECT_TRUE(rs.boolAt(0, 1));
    EXPECT_EQ(rs.dateTimeAt(0, 2), QDateTime(QDate(2026, 5, 13), QTime(0, 0)));
    EXPECT_EQ(rs.textAt(0, 3), "7");
    EXPECT_TRUE(rs.isNull(1, 0));
    EXPECT_FALSE(rs.boolAt(1, 1));
    EXPECT_TRUE(rs.isNull(1, 2));
    EXPECT_EQ(rs.textAt(1, 3), "1.5");
}

TEST_F(RecordSetAnswerTest, AllNullColumnIsText)
{
    const kv::RecordSet rs = answer("SELECT NULL AS a UNION ALL SELECT NULL");
    ASSERT_EQ(rs.columnCount(), 1);
    EXPECT_EQ(rs.column(0).type, FieldType::String);
    EXPECT_EQ(rs.rowCount(), 2);
}

TEST_F(RecordSetAnswerTest, NoRowYieldingStatementAnswersEmptySet)
{
    appsrv::RecordSetAnswer a;
    EXPECT_FALSE(a.hasAnswer());
    const kv::RecordSet rs = kv::decodeRecordSet(a.stream());
    EXPECT_EQ(rs.columnCount(), 0);
    EXPECT_EQ(rs.rowCount(), 0);
}

} // namespace
