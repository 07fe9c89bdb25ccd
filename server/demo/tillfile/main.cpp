// demotillfile: writes the sales file a shop's front-end till exports, from the demo database: the
// lines of the first demo sales bill still open (neither accepted nor stopped), one row per line,
// in the columns and types the terminal bills import, as a record-set stream.
#include <cstdio>

#include <sqlite3.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include "kv/data/RecordSet.h"
#include "kv/data/RecordSetStream.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/tsql/Session.h"

namespace {

// size has two meanings, told apart by type; for types other than String and Decimal emptyLines
// ignores it, and the table holds 0.
struct Column {
    const char* name;
    kv::FieldType type;
    int size; // text: length; Decimal: scale
};

using T = kv::FieldType;
// The one list behind both the SELECT and the record set, so that column n of the query is column
// n of the row. Each name must also be a column of POSSellListMX, or preparing the statement
// fails.
const Column kColumns[] = {
    {"DJBH", T::String, 20},      {"MXBH", T::Int32, 0},         {"SPXH", T::Int32, 0},
    {"ProductID", T::String, 20}, {"SpProperty1", T::String, 6}, {"SpProperty2", T::String, 6},
    {"SL", T::Decimal, 2},        {"SL1", T::Decimal, 2},        {"SL2", T::Decimal, 2},
    {"SL3", T::Decimal, 2},       {"DJ", T::Decimal, 2},         {"ZK", T::Decimal, 2},
    {"JE", T::Decimal, 2},        {"BZJ", T::Decimal, 2},        {"VIP", T::String, 20},
    {"BZJE", T::Decimal, 2},      {"BCJE", T::Decimal, 2},       {"LQJE", T::Decimal, 2},
    {"Remark", T::String, 200},   {"CXCL", T::String, 200},      {"YYY1", T::String, 10},
    {"YYY2", T::String, 10},      {"YYY3", T::String, 10},       {"YYY4", T::String, 10},
    {"Spare1", T::String, 1},     {"Spare2", T::String, 20},     {"Spare3", T::String, 50},
    {"Spare4", T::String, 50},    {"Spare5", T::Decimal, 2},     {"Spare6", T::Decimal, 2},
    {"Spare7", T::Decimal, 2},    {"Spare8", T::Int32, 0},       {"Spare9", T::Int32, 0},
    {"Spare10", T::DateTime, 0},
};

kv::RecordSet emptyLines()
{
    std::vector<kv::ColumnInfo> columns;
    for (const Column& c : kColumns) {
        kv::ColumnInfo info;
        info.name = QString::fromLatin1(c.name);
        info.type = c.type;
        if (c.type == T::String)
            info.size = c.size;
        if (c.type == T::Decimal) {
            // The scale comes from the table: SL, with 2, becomes a decimal of 18 digits, 2 of
            // them after the point.
            info.precision = 18;
            info.scale = c.size;
        }
        columns.push_back(info);
    }
    return kv::RecordSet(columns);
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: demotillfile DATABASE FILE\n");
        return 2;
    }
    sqlite3* db = nullptr;
    sqlite3_stmt* st = nullptr;
    QByteArray sql = "SELECT ";
    for (const Column& c : kColumns)
        sql += QByteArray("l.") + c.name + ',';
    // Drops the comma the loop left after the last column.
    sql.chop(1);
    // IFNULL lets a bill with a null flag count as open; NULL <> '1' is NULL in SQL and would
    // leave the bill out. With no open bill MIN gives NULL, no line equals it, and the file gets
    // its columns but no rows.
    sql += " FROM POSSellListMX l WHERE l.DJBH = (SELECT MIN(h.DJBH) FROM POSSellList h WHERE h.DJBH LIKE 'ZX%' "
           "AND IFNULL(h.Acception, '0') <> '1' AND IFNULL(h.Stop, '0') <> '1') ORDER BY l.MXBH";
    int rc = sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READONLY, nullptr);
    if (rc == SQLITE_OK) {
        try {
            // Must come before the statement is prepared, because SQLite looks up the collations
            // of the compared columns at that point.
            tsql::registerFunctions(db);
        } catch (...) {
            std::fprintf(stderr, "demotillfile: cannot register the server's functions\n");
            sqlite3_close(db);
            return 1;
        }
        rc = sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr);
    }
    if (rc != SQLITE_OK) {
        // The message belongs to the connection, so it is read before the close. After a failed
        // open or prepare st is still null, which sqlite3_finalize accepts.
        std::fprintf(stderr, "demotillfile: %s: %s\n", argv[1], sqlite3_errmsg(db));
        sqlite3_finalize(st);
        sqlite3_close(db);
        return 1;
    }
    kv::RecordSet lines = emptyLines();
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const int row = lines.appendRow();
        for (int col = 0; col < lines.columnCount(); ++col) {
            // A null cell stays as appendRow made it, since sqlite3_column_text answers a null
            // pointer for it. The type is asked for before the text is read, as SQLite leaves it
            // undefined after a conversion.
            if (sqlite3_column_type(st, col) == SQLITE_NULL)
                continue;
            const QString text =
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, col))).trimmed();
            if (lines.column(col).type == T::DateTime)
                lines.setDateTime(row, col, QDateTime::fromString(text, Qt::ISODate));
            else
                lines.setText(row, col, text);
        }
    }
    // The loop ends on an error as well as after the last row; only SQLITE_DONE says that all
    // lines were read. The answer is kept so that the statement and the database are closed either
    // way.
    const bool read = rc == SQLITE_DONE;
    if (!read)
        std::fprintf(stderr, "demotillfile: %s: %s\n", argv[1], sqlite3_errmsg(db));
    sqlite3_finalize(st);
    sqlite3_close(db);
    // Leaves before the folder and file are touched, so a read that broke off halfway does not
    // replace an earlier file with part of a bill.
    if (!read)
        return 1;
    const QString file = QString::fromLocal8Bit(argv[2]);
    try {
        QDir().mkpath(QFileInfo(file).absolutePath());
        kv::saveRecordSet(lines, file);
    } catch (const kv::Exception& e) {
        std::fprintf(stderr, "demotillfile: %s\n", e.what());
        return 1;
    }
    return 0;
}
