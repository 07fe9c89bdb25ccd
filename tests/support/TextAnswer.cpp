/*
 * Collects the results of an SQL text as plain strings, so tests can compare columns and rows
 * without handling types. The session reports to the answer while it runs, through either a live
 * statement or a finished record set, and both add to the same columns and rows.
 */
#include "kv/testsupport/TextAnswer.h"

#include <sqlite3.h>

#include "kv/data/RecordSet.h"
#include "kv/testsupport/TestDatabase.h"

namespace kvtest {

void TextAnswer::statementRows(sqlite3_stmt* stmt, const std::vector<std::optional<kv::FieldType>>&)
{
    const int n = sqlite3_column_count(stmt);
    for (int c = 0; c < n; ++c)
        columns << QString::fromUtf8(sqlite3_column_name(stmt, c));
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        QStringList row;
        // A null cell has no text pointer and becomes a null QString, which compares equal to an
        // empty one.
        for (int c = 0; c < n; ++c)
            row << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c)));
        rows.push_back(row);
    }
}

void TextAnswer::recordSetRows(const kv::RecordSet& rs)
{
    for (int c = 0; c < rs.columnCount(); ++c)
        columns << rs.column(c).name;
    for (int r = 0; r < rs.rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < rs.columnCount(); ++c)
            row << rs.textAt(r, c);
        rows.push_back(row);
    }
}

// An unknown name gives "<missing>" once per row, so a comparison fails visibly instead of going
// out of range.
QStringList TextAnswer::column(const QString& name) const
{
    const qsizetype i = columns.indexOf(name);
    QStringList out;
    for (const auto& r : rows)
        out << (i >= 0 ? r.at(i) : QStringLiteral("<missing>"));
    return out;
}

QStringList TextAnswer::joinedRows() const
{
    QStringList out;
    for (const auto& r : rows)
        out << r.join(u'|');
    return out;
}

TextAnswer runText(TestDatabase& db, const QString& text)
{
    tsql::Session session(db.db());
    TextAnswer answer;
    // Kept in a variable because the string_view only points into it during the run.
    const QByteArray utf8 = text.toUtf8();
    session.run(std::string_view(utf8.constData(), size_t(utf8.size())), &answer);
    return answer;
}

} // namespace kvtest
