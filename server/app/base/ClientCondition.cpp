/*
 * Checks that a client's condition can be appended to a WHERE clause as one more AND term, and
 * collects a statement's result as rows of trimmed text. The check is one scan over the text that
 * tracks quotes and parenthesis depth.
 */
#include "kv/appbase/ClientCondition.h"

#include <sqlite3.h>

namespace appbase {

bool staysInWhere(const QString& condition)
{
    if (!condition.trimmed().startsWith(QLatin1String("and"), Qt::CaseInsensitive))
        return false;
    bool quoted = false;
    int depth = 0;
    for (qsizetype i = 0; i < condition.size(); ++i) {
        const QChar c = condition.at(i);
        if (c == QLatin1Char('\'')) {
            // A doubled quote toggles twice, so in 'a''b' the scan is back inside the literal at
            // b.
            quoted = !quoted;
            continue;
        }
        if (quoted)
            continue;
        const QChar next = i + 1 < condition.size() ? condition.at(i + 1) : QChar();
        if (c == QLatin1Char(';') || (c == QLatin1Char('-') && next == QLatin1Char('-'))
            || (c == QLatin1Char('/') && next == QLatin1Char('*')))
            return false;
        // "and 1=1) or (2=2" balances overall but reaches -1 at its first ")", which would close
        // the caller's own parenthesis, so it is refused there.
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')') && --depth < 0)
            return false;
    }
    return !quoted && depth == 0;
}

void TextRows::statementRows(sqlite3_stmt* stmt, const std::vector<std::optional<kv::FieldType>>&)
{
    const int columns = sqlite3_column_count(stmt);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        QStringList row;
        for (int c = 0; c < columns; ++c)
            row << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c))).trimmed();
        rows.push_back(row);
    }
}

void TextRows::recordSetRows(const kv::RecordSet&) {}

} // namespace appbase
