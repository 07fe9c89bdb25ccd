/*
 * Rebuilds tables under new names from the definitions SQLite keeps in sqlite_master, rewriting
 * the text with two patterns before executing it.
 */
#include "PlainTables.h"

#include <QRegularExpression>
#include <QStringList>

#include "kv/appbase/SqlHelpers.h"

namespace kvbench {

QString plainName(const char* table) { return QStringLiteral("Plain") + QLatin1String(table); }

void createPlainCopies(sqlite3* db, std::initializer_list<const char*> tables, bool withRows)
{
    for (const char* table : tables) {
        // Triggers are left out by the type filter, and indexes SQLite makes itself for
        // constraints by their null sql. The sort key is 0 for a table and 1 for an index, so the
        // table exists before its indexes are created.
        appbase::Statement definitions(db, QStringLiteral("SELECT sql FROM sqlite_master WHERE tbl_name = '%1' AND "
                                                          "type IN ('table', 'index') AND sql IS NOT NULL ORDER BY "
                                                          "type = 'index'")
                                               .arg(QLatin1String(table))
                                               .toUtf8()
                                               .toStdString());
        QStringList sql;
        // The texts are all read before the first create changes the schema being read.
        while (definitions.step())
            sql << definitions.textColumn(0);
        // Whole words only: for a table Stock, "ON Stock" becomes "ON PlainStock", while IX_Stock
        // stays and is renamed by the index pattern to PlainIX_Stock.
        const QRegularExpression tableName(QStringLiteral("\\b%1\\b").arg(QLatin1String(table)),
                                           QRegularExpression::CaseInsensitiveOption);
        const QRegularExpression indexName(QStringLiteral("INDEX\\s+(IF\\s+NOT\\s+EXISTS\\s+)?(\\w+)"),
                                           QRegularExpression::CaseInsensitiveOption);
        for (QString s : sql)
            appbase::executeSql(db, s.replace(tableName, plainName(table))
                                        .replace(indexName, QStringLiteral("INDEX \\1Plain\\2"))
                                        .toUtf8()
                                        .toStdString());
        if (withRows)
            appbase::executeSql(db, QStringLiteral("INSERT INTO %1 SELECT * FROM %2")
                                        .arg(plainName(table), QLatin1String(table))
                                        .toUtf8()
                                        .toStdString());
    }
}

} // namespace kvbench
