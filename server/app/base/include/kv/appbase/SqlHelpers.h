#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <QString>

#include "kv/tsql/WriteQueue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace appbase {

// A prepared statement owned for one scope; every failure throws kv::Exception with SQLite's text.
class Statement {
public:
    Statement(sqlite3* db, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    sqlite3_stmt* get() const { return m_stmt; }
    void bindText(int index, std::string_view utf8);
    void bindText(int index, const QString& text);
    void bindInt64(int index, qint64 v);
    void bindNull(int index);
    bool step();    // true while a row is ready
    void execute(); // steps to the end
    void reset();
    QString textColumn(int col) const;
    qint64 intColumn(int col) const;
    bool nullColumn(int col) const;

private:
    sqlite3* m_db;
    sqlite3_stmt* m_stmt = nullptr;
};

void executeSql(sqlite3* db, std::string_view sql);

// A text as the UTF-8 bytes SQLite reads.
inline std::string utf8(const QString& text) { return text.toUtf8().toStdString(); }

// One write transaction: BEGIN IMMEDIATE when none is open, a savepoint inside an open one.
// Rolled back unless commit() is called. The outermost one takes its write turn (tsql::WriteTurn).
class WriteTransaction {
public:
    explicit WriteTransaction(sqlite3* db);
    ~WriteTransaction();
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;
    void commit();

private:
    sqlite3* m_db;
    bool m_nested;
    bool m_done = false;
    tsql::WriteTurn m_turn; // the write lock in the order writers came
};

// Names as the schema spells them, found without regard to case; empty when missing.
QString tableName(sqlite3* db, const QString& name, bool viewsToo = false);
struct SchemaColumn {
    QString name;
    int keyPosition = 0; // 1-based place in the primary key, 0 when not part of it
};
std::vector<SchemaColumn> tableColumns(sqlite3* db, const QString& table);
QString findColumn(const std::vector<SchemaColumn>& columns, const QString& name);

// "name" with inner quotes doubled, for names already checked against the schema.
QString quoteName(const QString& name);

// 'text' with inner single quotes doubled: a value written into a statement's text.
QString sqlLiteral(const QString& text);

// "(SELECT * FROM view WHERE 1=1 and (condition)) alias" in the database's SQL: the rows of a view
// that a T-SQL condition over its columns lets through, sent with or without its leading "and".
QString filteredRows(const QString& view, const QString& condition, const QString& alias = QStringLiteral("v"));

// The day of a date text, "yyyy-mm-dd", read as T-SQL reads it: a text that is no date fails with
// the conversion error, and the refusal names the procedure when no day comes back.
QString dayOf(sqlite3* db, const QString& procedure, const QString& text);

// The size positions a size-column answer carries (WZ1..WZ25).
inline constexpr int SizePositions = 25;

// The quantity of the sizes at one size position (GGWZ2 of Guige2), an aggregate for the column WZ<at>:
// "SUM(CASE WHEN <position> = <at> THEN <quantity> ELSE 0 END)".
QString sizePositionSum(const QString& position, const QString& quantity, int at);

// A summed row's price, an aggregate: the summed amount over the summed quantity, rounded to 2 places;
// where the quantity sums to 0, the average of the lines' price. Its discount is the summed amount over
// the summed standard amount in the same way.
QString summedPrice(const QString& amount, const QString& quantity, const QString& price);
// The prices of a summed row of document lines (alias v): BZJ from BZJE and SL, DJ from JE and SL, ZK
// from JE and BZJE.
struct SummedPriceColumn {
    QString name;
    QString amount;
    QString quantity;
};
std::vector<SummedPriceColumn> summedPrices();

// The area names of each warehouse, QYMC1..QYMCn (n, set in deepest, the deepest level of VW_Area1):
// the names of the codes along its area's upper-level path, as a query by StorageID; empty when no level.
QString areaLevels(sqlite3* db, int& deepest);
// Those names for the rows of a warehouse column ("v.DM1"): the select columns (", ar.QYMC1, ...") and
// the join that gives them; both empty when there is no level.
struct AreaLevelJoin {
    QString columns;
    QString join;
};
AreaLevelJoin areaLevelJoin(sqlite3* db, const QString& warehouseColumn);

} // namespace appbase
