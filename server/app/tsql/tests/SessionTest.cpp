/*
 * Runs T-SQL texts through tsql::Session on real SQLite databases and checks which statement
 * answers, which type hints come with it, how procedures take part and what the tables hold after
 * a failure. Most cases build a TestDb, run a text with a RowSink to catch the answer, then read
 * the tables back with db.query. The locking, temporary-table and rerun cases need two connections
 * to one file, so they open their own database. Procedures are registered by name through a free
 * function, not on a session, so the tests use distinct names.
 */
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDir>
#include <QTemporaryDir>

#include "TestDb.h"

namespace {

using tsqltest::Rows;
using tsqltest::RowSink;
using tsqltest::TestDb;

// Builds the expected answer from UTF-8 literals, one inner list per row. Cells are compared as
// text, so a count of two is written "2". A null pointer is no way to say NULL here; give the text
// the sink writes for it.
Rows rows(std::initializer_list<std::vector<const char*>> list)
{
    Rows out;
    for (const auto& r : list) {
        std::vector<QString> row;
        for (const char* c : r)
            row.push_back(QString::fromUtf8(c));
        out.push_back(std::move(row));
    }
    return out;
}

TEST(TsqlSession, RunsStatementsInOrderAndAnswersTheFirstRowYieldingOne)
{
    TestDb db;
    RowSink sink;
    // The literals join into one text of four statements, with a single semicolon among them; the
    // other boundaries must be found from the grammar alone.
    db.session().run("update WholeMixNotList set Executed=0 where djbh='WM1' "
                     "select djbh, Executed from WholeMixNotList order by djbh; "
                     "update WholeMixNotList set Executed='9' where djbh='WM2' select 1",
                     &sink);
    // Two selects yield rows, yet the sink is called once: the closing "select 1" runs without
    // reaching it.
    EXPECT_EQ(sink.calls, 1);
    // WM2 still shows 1 because this select ran before the update that sets it to 9; the query
    // below sees the 9.
    EXPECT_EQ(sink.rows, rows({{"WM1", "0"}, {"WM2", "1"}}));
    EXPECT_EQ(db.query("select Executed from WholeMixNotList order by djbh"), rows({{"0"}, {"9"}}));
    // SQLite reports autocommit as nonzero when no BEGIN is pending, so a transaction left open by
    // run would show here as 0.
    EXPECT_TRUE(sqlite3_get_autocommit(db.db())) << "the transaction is closed";
}

TEST(TsqlSession, RollsBackEveryStatementWhenOneFails)
{
    TestDb db;
    // The update is valid and has already changed both rows when the insert meets the missing
    // table, so there is real work to undo.
    EXPECT_THROW(db.session().run("update WholeMixNotList set Executed='0' "
                                  "insert into NoSuchTable values (1)"),
                 kv::Exception);
    EXPECT_EQ(db.query("select Executed from WholeMixNotList order by djbh"), rows({{"1"}, {"1"}}));
    EXPECT_TRUE(sqlite3_get_autocommit(db.db()));
    // A run-time function failure rolls back too.
    EXPECT_THROW(db.session().run("update WholeMixNotList set Executed='0' select tsql_int('x') "), kv::Exception);
    // Here the failure comes while rows are being updated: the fixture's product names are not
    // numbers, so the conversion fails at run time and not at translation.
    EXPECT_THROW(
        db.session().run("update WholeMixNotList set Executed='0' update SpList set stop=convert(int, ProductName)"),
        kv::Exception);
    // One look serves both failures above, as each text first sets Executed to '0' and either one
    // left in place would show.
    EXPECT_EQ(db.query("select Executed from WholeMixNotList order by djbh"), rows({{"1"}, {"1"}}));
}

TEST(TsqlSession, RunsNothingOfATextWithAnUntranslatableStatement)
{
    TestDb db;
    // The update in front would run by itself. Expecting TranslateError, not a run-time error,
    // pins down that the whole text is translated before its first statement starts.
    EXPECT_THROW(db.session().run("update WholeMixNotList set Executed='0' select soundex(djbh) from WholeMixNotList"),
                 tsql::TranslateError);
    EXPECT_EQ(db.query("select Executed from WholeMixNotList order by djbh"), rows({{"1"}, {"1"}}));
}

TEST(TsqlSession, ARefusedSinkRollsBack)
{
    // A sink that gives up before it steps the statement. The record-set method stays empty
    // because the text below calls no procedure.
    struct Throwing : tsql::ResultSink {
        void statementRows(sqlite3_stmt*, const std::vector<std::optional<kv::FieldType>>&) override
        {
            throw kv::Exception(QStringLiteral("sink"));
        }
        void recordSetRows(const kv::RecordSet&) override {}
    } sink;
    TestDb db;
    EXPECT_THROW(db.session().run("update WholeMixNotList set Executed='0' select * from WholeMixNotList", &sink),
                 kv::Exception);
    EXPECT_EQ(db.query("select Executed from WholeMixNotList order by djbh"), rows({{"1"}, {"1"}}));
}

TEST(TsqlSession, HintsTheTypesOfTranslatedFunctions)
{
    TestDb db;
    RowSink sink;
    // Apart from djbh these are expressions, for which SQLite has no declared type, so their hints
    // have to come from the translation.
    db.session().run("select djbh, len(djbh), convert(varchar(10), djrq, 120), DATEDIFF(day, djrq, GetDate()), "
                     "convert(numeric(18,2), spare8), getdate() from RoutePeihuoList",
                     &sink);
    // Stops the test on a wrong count, since the lines below index up to 5.
    ASSERT_EQ(sink.hints.size(), 6u);
    EXPECT_EQ(sink.hints[0], kv::FieldType::String); // declared
    EXPECT_EQ(sink.hints[1], kv::FieldType::Int32);
    EXPECT_EQ(sink.hints[2], kv::FieldType::String);
    EXPECT_EQ(sink.hints[3], kv::FieldType::Int32);
    EXPECT_EQ(sink.hints[4], kv::FieldType::Decimal);
    EXPECT_EQ(sink.hints[5], kv::FieldType::DateTime);

    RowSink star;
    db.session().run("select *, len(djbh) from RoutePeihuoList", &star);
    // Hints go by result column, not by select item: the star stands for the seven columns of
    // RoutePeihuoList, and len(djbh) makes eight, though the text lists two items.
    ASSERT_EQ(star.hints.size(), star.names.size());
    EXPECT_EQ(star.hints.back(), kv::FieldType::Int32) << "the star expands to the declared columns";
}

TEST(TsqlSession, ExecCallsTheRegisteredProcedureWithItsArguments)
{
    // The procedure below holds this vector by reference, so it may be called only while this test
    // is running.
    std::vector<std::optional<QString>> seen;
    tsql::registerProcedure(QStringLiteral("st_TsqlTestArgs"), tsql::ProcedureAccess::Writes,
                            [&](tsql::ProcedureCall& call) {
                                // Kept for the checks after the run. The nested texts below
                                // dereference args[0], so a call must pass a first argument that
                                // is not NULL.
                                seen = call.args;
                                // A procedure answers through a nested text in the caller's transaction.
                                call.session.run("update WholeMixNotList set Executed='P' where djbh='"
                                                 + call.args[0]->toStdString() + "'");
                                // Passing call.sink on makes this nested select the answer of the
                                // outer text, which is why the outer "select 1" goes unanswered.
                                call.session.run("select djbh, Executed from WholeMixNotList where djbh='"
                                                     + call.args[0]->toStdString() + "'",
                                                 call.sink);
                            });
    TestDb db;
    RowSink sink;
    // The name differs in case from the registered one and touches its first literal without a
    // space; both must still resolve. The doubled quote arrives as one, numbers and the bare word
    // abc arrive as text, and NULL as an empty optional.
    db.session().run("Exec st_tsqltestargs'WM1', 'a''b', 12, -3, abc, NULL select 1", &sink);
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(*seen[0], "WM1");
    EXPECT_EQ(*seen[1], "a'b");
    EXPECT_EQ(*seen[2], "12");
    EXPECT_EQ(*seen[3], "-3");
    EXPECT_EQ(*seen[4], "abc");
    EXPECT_FALSE(seen[5]);
    EXPECT_EQ(sink.calls, 1);
    EXPECT_EQ(sink.rows, rows({{"WM1", "P"}}));

    // dbo. prefix and EXECUTE; no sink after the first answer.
    RowSink second;
    db.session().run("select 'first' EXECUTE dbo.ST_TSQLTESTARGS 'WM2'", &second);
    EXPECT_EQ(second.rows, rows({{"first"}}));
    // The procedure had no sink to answer to, but its update still ran, so WM2 holds P.
    EXPECT_EQ(db.query("select Executed from WholeMixNotList where djbh='WM2'"), rows({{"P"}}));
}

TEST(TsqlSession, AProcedureAnswersWithARecordSet)
{
    tsql::registerProcedure(QStringLiteral("st_TsqlTestRecordSet"), tsql::ProcedureAccess::Reads,
                            [](tsql::ProcedureCall& call) {
                                kv::ColumnInfo col;
                                col.name = QStringLiteral("GroupID");
                                kv::RecordSet rs({col});
                                // appendRow gives the index of the new row, which setText then
                                // fills. A NULL argument becomes "none", while a call with no
                                // argument at all makes at(0) throw.
                                rs.setText(rs.appendRow(), 0, call.args.at(0).value_or(QStringLiteral("none")));
                                // The sink is null once the text has been answered. The second
                                // exec below gets there, so the pointer must be tested before use.
                                if (call.sink)
                                    call.sink->recordSetRows(rs);
                            });
    TestDb db;
    RowSink sink;
    db.session().run("exec st_TsqlTestRecordSet '甲' select 1 exec st_TsqlTestRecordSet 'again'", &sink);
    // Three statements could answer; the first exec does, so "again" and 1 never show up in the
    // rows.
    EXPECT_EQ(sink.calls, 1);
    EXPECT_EQ(sink.names, std::vector<QString>{QStringLiteral("GroupID")});
    EXPECT_EQ(sink.rows, rows({{"甲"}}));
}

TEST(TsqlSession, AFailingProcedureRollsBackTheCallersText)
{
    tsql::registerProcedure(QStringLiteral("st_TsqlTestFails"), tsql::ProcedureAccess::Writes,
                            [](tsql::ProcedureCall& call) {
                                // This nested run succeeds. It must not commit by itself, or the
                                // exception on the next line could no longer undo it.
                                call.session.run("update WholeMixNotList set Executed='P'");
                                throw kv::Exception(QStringLiteral("refused"));
                            });
    TestDb db;
    EXPECT_THROW(db.session().run("update SpList set stop='9' exec st_TsqlTestFails"), kv::Exception);
    // No fixture row has stop '9', so a count of 0 shows that the caller's own update was undone
    // along with the procedure's.
    EXPECT_EQ(db.query("select count(*) from SpList where stop='9'"), rows({{"0"}}));
    EXPECT_EQ(db.query("select Executed from WholeMixNotList order by djbh"), rows({{"1"}, {"1"}}));
    EXPECT_TRUE(sqlite3_get_autocommit(db.db()));
    // A name nobody registered is an error, not a statement that is skipped.
    EXPECT_THROW(db.session().run("exec st_TsqlTestNoSuchProcedure 'x'"), kv::Exception);
}

TEST(TsqlSession, ANestedFailureLeavesTheCallersTransactionOpen)
{
    TestDb db;
    // The test opens the transaction, so run finds one already pending and may undo its own
    // statements but not end what it did not begin.
    db.exec("BEGIN");
    db.exec("update WholeMixNotList set Executed='0' where djbh='WM1'");
    EXPECT_THROW(db.session().run("update WholeMixNotList set Executed='0' where djbh='WM2' select tsql_int('x')"),
                 kv::Exception);
    // Zero means the BEGIN above is still pending; had the failure rolled everything back, the
    // COMMIT below would have nothing to commit.
    EXPECT_FALSE(sqlite3_get_autocommit(db.db()));
    db.exec("COMMIT");
    // WM1 keeps the caller's 0, written before the failing text. WM2 is back at 1, because the
    // undo reaches no further than the start of that text.
    EXPECT_EQ(db.query("select Executed from WholeMixNotList order by djbh"), rows({{"0"}, {"1"}}));
}

TEST(TsqlSession, AWritingTextTakesTheWriteLockFirstAReadingOneDoesNot)
{
    QTemporaryDir dir;
    const std::string path = QDir(dir.path()).filePath(QStringLiteral("lock.db")).toStdString();
    sqlite3* a = nullptr;
    sqlite3* b = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &a), SQLITE_OK);
    ASSERT_EQ(sqlite3_open(path.c_str(), &b), SQLITE_OK);
    // Has to precede CREATE TABLE, since SQLite refuses a column whose collation it does not know.
    // Connection b merely holds a lock and needs no functions.
    tsql::registerFunctions(a);
    ASSERT_EQ(
        sqlite3_exec(a, "CREATE TABLE T (k TEXT COLLATE KV); INSERT INTO T VALUES ('x')", nullptr, nullptr, nullptr),
        SQLITE_OK);
    // Connection b now holds the write lock until its ROLLBACK at the end. Others can still read,
    // but a second writer is turned away.
    ASSERT_EQ(sqlite3_exec(b, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        // The inner scope ends the session before its connection is closed; SQLite will not close
        // a connection that still has unfinalized statements.
        tsql::Session sa(a);
        RowSink read;
        sa.run("select k from T", &read);
        EXPECT_EQ(read.rows, rows({{"x"}}));
        // Refused at BEGIN, before its first statement ran.
        EXPECT_THROW(sa.run("select k from T update T set k='y'"), kv::Exception);
        EXPECT_TRUE(sqlite3_get_autocommit(a));

        // An EXEC takes the write lock only when its procedure says it writes.
        const tsql::Procedure answer = [](tsql::ProcedureCall& call) {
            call.session.run("select k from T", call.sink);
        };
        // Both names share one body that does nothing but select, so a difference in locking can
        // come only from the declared access.
        tsql::registerProcedure(QStringLiteral("st_TsqlTestLockReads"), tsql::ProcedureAccess::Reads, answer);
        tsql::registerProcedure(QStringLiteral("st_TsqlTestLockWrites"), tsql::ProcedureAccess::Writes, answer);
        struct Case {
            const char* text;
            // Whether the text gets through while b holds the write lock.
            bool runs;
        };
        // One writing procedure is enough to have the whole text refused, even behind a reading
        // one, as the lock is taken for the text and not per statement. The unknown name fails as
        // well.
        const Case cases[] = {
            {"exec st_TsqlTestLockReads", true},
            {"exec st_tsqltestlockreads if 1=1 exec st_TsqlTestLockReads", true},
            {"exec st_TsqlTestLockWrites", false},
            {"exec st_TsqlTestLockReads exec st_TsqlTestLockWrites", false},
            {"if 1=0 exec st_TsqlTestLockReads else exec st_TsqlTestLockWrites", false},
            {"exec st_TsqlTestLockUnknown", false},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.text);
            RowSink sink;
            if (c.runs) {
                EXPECT_NO_THROW(sa.run(c.text, &sink));
                // The second case calls the procedure twice but still gives one row, because the
                // later call has no sink.
                EXPECT_EQ(sink.rows, rows({{"x"}}));
            } else {
                EXPECT_THROW(sa.run(c.text, &sink), kv::Exception);
            }
            // Checked after each case, as a transaction left open by one would carry over into the
            // next on this connection.
            EXPECT_TRUE(sqlite3_get_autocommit(a));
        }
    }
    sqlite3_exec(b, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(a);
    sqlite3_close(b);
}

// The failing statement is named, but only its first 2,000 characters: a long text does not go
// back to the client and into the log whole.
TEST(TsqlSession, AFailureQuotesTheStartOfItsStatement)
{
    TestDb db;
    struct Case {
        qsizetype literal;
        bool cut;
    };
    // The text is 47 characters plus the literal. With 1900 it has 1947 and fits under 2,000; with
    // 5000 it has 5047 and must be cut.
    for (const Case c : {Case{10, false}, Case{1900, false}, Case{5000, true}, Case{200'000, true}}) {
        SCOPED_TRACE(c.literal);
        const std::string text =
            "select nosuchcolumn from SpList where spdm = '" + std::string(size_t(c.literal), 'x') + "'";
        try {
            db.session().run(text);
            // Reached only if run returns without throwing, which would otherwise pass unnoticed.
            ADD_FAILURE() << "ran";
        } catch (const kv::Exception& e) {
            const QString m = e.message();
            // SELECT is in capitals although the text says select: what is quoted is the
            // translated statement.
            EXPECT_TRUE(m.contains("no such column: nosuchcolumn (in: SELECT")) << m.left(200).toStdString();
            EXPECT_EQ(m.endsWith("...)"), c.cut);
            // Allows 2,000 quoted characters and 100 more for the error text and the closing dots,
            // even when the literal has 200,000.
            EXPECT_LE(m.size(), 2'100);
        }
    }
}

// Two connections to one database file, with the adapter's functions.
struct TwoConnections {
    // Destroyed after the destructor body has closed both connections, so the directory is removed
    // once nothing has the database open.
    QTemporaryDir dir;
    sqlite3* a = nullptr;
    sqlite3* b = nullptr;
    TwoConnections()
    {
        const std::string path = QDir(dir.path()).filePath(QStringLiteral("t.db")).toStdString();
        // SQLite can hand back a handle even when opening fails, so both are closed here. Closing
        // a null one does nothing, which covers b when a failed first. The destructor will not run
        // after a throw from the constructor.
        if (sqlite3_open(path.c_str(), &a) != SQLITE_OK || sqlite3_open(path.c_str(), &b) != SQLITE_OK) {
            sqlite3_close(a);
            sqlite3_close(b);
            throw std::runtime_error("cannot open " + path);
        }
        // Functions and collations belong to a connection, not to the file, so each one needs its
        // own registration.
        tsql::registerFunctions(a);
        tsql::registerFunctions(b);
    }
    // A null handle is accepted here, which lets a test close a connection itself and then clear
    // the pointer.
    ~TwoConnections()
    {
        sqlite3_close(a);
        sqlite3_close(b);
    }
    // A copy would close the same two handles a second time.
    TwoConnections(const TwoConnections&) = delete;
    TwoConnections& operator=(const TwoConnections&) = delete;
};

TEST(TsqlSession, TemporaryTablesBelongToTheirConnection)
{
    TwoConnections db;
    sqlite3* a = db.a;
    sqlite3* b = db.b;
    ASSERT_EQ(
        sqlite3_exec(a, "CREATE TABLE Base (k TEXT COLLATE KV, v INTEGER); INSERT INTO Base VALUES ('x', 1), ('y', 2)",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    {
        tsql::Session sa(a);
        tsql::Session sb(b);
        // Of the two rows only y has v above 1, so #t holds a single row.
        sa.run("select k, v into #t from Base where v>1");
        RowSink mine;
        sa.run("select k from #t", &mine);
        EXPECT_EQ(mine.rows, rows({{"y"}}));
        // The same name through the other connection is an unknown table, though both have the
        // same file open.
        EXPECT_THROW(sb.run("select k from #t"), kv::Exception);
        RowSink after;
        // The drop yields no rows, so the count is the answer: 2, as Base is untouched by losing
        // #t.
        sa.run("IF object_id('tempdb..#t') is not null drop table #t select count(*) from Base", &after);
        EXPECT_EQ(after.rows, rows({{"2"}}));
        EXPECT_THROW(sa.run("select k from #t"), kv::Exception);
        // IF EXISTS with ELSE, both ways.
        sa.run("if exists (select 1 from Base where k='X') update Base set v=10 where k='x' else update Base set v=20");
        sa.run(
            "if not exists (select 1 from Base where k='z') update Base set v=v+1 where k='y' else update Base set v=0");
        RowSink values;
        sa.run("select v from Base order by k", &values);
        // 'X' finds x because KV ignores case, so x goes from 1 to 10. There is no z, so y goes
        // from 2 to 3. A wrong branch would have written 20 or 0 to both rows.
        EXPECT_EQ(values.rows, rows({{"10"}, {"3"}}));
    }
}

// A text run again on the same session answers as it would on a fresh one, whatever changed between
// the two runs: the columns a "*" stands for, their declared types, and the rows.
TEST(TsqlSession, ATextRunAgainAnswersAfterWhatChangedSinceItsLastRun)
{
    // Records what a statement looks like as well as its rows, so that an outdated column list or
    // type is noticed.
    struct Shape : tsql::ResultSink {
        std::vector<std::string> columns; // name and declared type
        Rows rows;
        void statementRows(sqlite3_stmt* stmt, const std::vector<std::optional<kv::FieldType>>&) override
        {
            // Read before the first step on purpose. SQLite prepares a statement anew after a
            // schema change only when it is stepped, so a stale one would still show its old
            // columns here.
            const int n = sqlite3_column_count(stmt);
            for (int i = 0; i < n; ++i) {
                // Null for an expression, which is recorded as "-".
                const char* decl = sqlite3_column_decltype(stmt, i);
                columns.push_back(std::string(sqlite3_column_name(stmt, i)) + " " + (decl ? decl : "-"));
            }
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                // A NULL cell comes back as a null pointer and ends up as a null QString, which
                // compares equal to "". The added DATETIME column is expected that way.
                std::vector<QString> row;
                for (int i = 0; i < n; ++i)
                    row.push_back(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i))));
                rows.push_back(std::move(row));
            }
        }
        void recordSetRows(const kv::RecordSet&) override {}
    };
    // A failed assertion leaves this lambda and not the test, so the case goes on and may report
    // further mismatches.
    const auto exec = [](sqlite3* db, const char* sql) {
        char* error = nullptr;
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    };
    using Change = std::function<void(tsql::Session & mine, sqlite3 * other)>;
    struct Case {
        const char* what;
        const char* text;
        // Runs before the first run of the text, for what the text needs to exist; change then
        // runs between the first run and the checked ones.
        Change setUp;
        Change change;
        // What the text must give after the change, each column as its name, a space and its
        // declared type.
        std::vector<std::string> columns;
        Rows rows;
    };
    const Change none = [](tsql::Session&, sqlite3*) {};
    const std::vector<Case> cases{
        {"another connection adds a column",
         "select * from T",
         none,
         [&](tsql::Session&, sqlite3* other) { exec(other, "ALTER TABLE T ADD COLUMN w VARCHAR(8) DEFAULT 'n'"); },
         {"k TEXT", "v INTEGER", "w VARCHAR(8)"},
         rows({{"x", "1", "n"}})},
        {"another connection makes the table anew with other types",
         "select * from T",
         none,
         [&](tsql::Session&, sqlite3* other) {
             // The column names stay k and v; the types and the row are what differ, so a check by
             // name or count would miss this change.
             exec(other, "DROP TABLE T; CREATE TABLE T (k INTEGER, v VARCHAR(3)); INSERT INTO T VALUES (7, 'a')");
         },
         {"k INTEGER", "v VARCHAR(3)"},
         rows({{"7", "a"}})},
        {"another connection's schema change rolled back",
         "select * from T",
         none,
         [&](tsql::Session&, sqlite3* other) { exec(other, "BEGIN; ALTER TABLE T ADD COLUMN w INTEGER; ROLLBACK"); },
         {"k TEXT", "v INTEGER"},
         rows({{"x", "1"}})},
        {"this connection adds a column",
         "select * from T",
         none,
         [&](tsql::Session& mine, sqlite3*) { exec(mine.db(), "ALTER TABLE T ADD COLUMN w DATETIME"); },
         {"k TEXT", "v INTEGER", "w DATETIME"},
         rows({{"x", "1", ""}})},
        {"a work table made anew with other columns",
         "select * from #t",
         [](tsql::Session& mine, sqlite3*) { mine.run("select k, v into #t from T"); },
         [](tsql::Session& mine, sqlite3*) { mine.run("drop table #t select v into #t from T"); },
         {"v INT"},
         rows({{"1"}})},
        {"another connection's committed row",
         "select k from T order by k",
         none,
         [&](tsql::Session&, sqlite3* other) { exec(other, "INSERT INTO T VALUES ('y', 2)"); },
         {"k TEXT"},
         rows({{"x"}, {"y"}})},
        {"this connection's write rolled back",
         "select v from T",
         none,
         [](tsql::Session& mine, sqlite3*) {
             // The update to 5 takes effect before the insert fails, so the expected 1 shows that
             // the rerun does not see the undone value.
             EXPECT_THROW(mine.run("update T set v=5 insert into NoSuchTable values (1)"), kv::Exception);
         },
         {"v INTEGER"},
         rows({{"1"}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new file for each case, as the changes alter the schema of T.
        TwoConnections db;
        sqlite3* a = db.a;
        sqlite3* b = db.b;
        exec(a, "CREATE TABLE T (k TEXT, v INTEGER); INSERT INTO T VALUES ('x', 1)");
        {
            tsql::Session mine(a);
            c.setUp(mine, b);
            Shape before;
            // Its result is not compared. It makes sure the session has already run this very text
            // before the change.
            mine.run(c.text, &before);
            c.change(mine, b);
            // The first pass follows the change directly; the second repeats the text with nothing
            // changed in between and must give the same.
            for (int run = 0; run < 2; ++run) {
                Shape after;
                mine.run(c.text, &after);
                EXPECT_EQ(after.columns, c.columns) << "run " << run;
                EXPECT_EQ(after.rows, c.rows) << "run " << run;
            }
        }
        // SQLite answers SQLITE_BUSY while a statement is still unfinalized, so the session has to
        // be gone by now, which the inner scope sees to.
        EXPECT_EQ(sqlite3_close(a), SQLITE_OK) << "every statement of the session is finalized";
        // Keeps the destructor of TwoConnections from closing the same handle again.
        db.a = nullptr;
    }
}

} // namespace
