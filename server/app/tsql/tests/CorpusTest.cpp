#include <string>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QList>
#include <QString>

#include "kv/testsupport/TestDatabase.h"
#include "kv/tsql/Session.h"
#include "kv/tsql/Translator.h"

namespace {

// corpus.sql: one client text per entry; entries are separated by a line holding only "GO" and may
// span lines; lines starting with "--" before an entry say where it comes from. A line
// "-- translate-only" marks an entry over tables the server's schema does not hold yet: it must
// translate, and SQLite may refuse it only for a missing table or column.
struct Entry {
    QString text;
    bool translateOnly = false;
};

QList<Entry> corpusEntries()
{
    QFile file(QStringLiteral(TSQL_CORPUS));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Entry> entries;
    Entry current;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.trimmed().compare(QLatin1String("GO"), Qt::CaseInsensitive) == 0) {
            if (!current.text.trimmed().isEmpty())
                entries << current;
            current = {};
        } else if (line.trimmed() == QLatin1String("-- translate-only")) {
            current.translateOnly = true;
        } else if (!line.startsWith(QLatin1String("--"))) {
            current.text += line + QLatin1Char('\n');
        }
    }
    if (!current.text.trimmed().isEmpty())
        entries << current;
    return entries;
}

// SQLite must accept what the adapter writes over the server's schema. For a translate-only entry
// tables and columns may be missing; an unknown function, collation or a syntax error is the
// adapter's fault either way.
void expectSqliteAccepts(sqlite3* db, const std::vector<tsql::Step>& steps, const Entry& entry)
{
    for (const auto& step : steps) {
        if (step.kind != tsql::Step::Kind::Exec) {
            sqlite3_stmt* stmt = nullptr;
            if (sqlite3_prepare_v2(db, step.sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
                const std::string error = sqlite3_errmsg(db);
                EXPECT_TRUE(entry.translateOnly
                            && (error.starts_with("no such table") || error.starts_with("no such column")))
                    << error << "\n  sql: " << step.sql << "\n  in: " << entry.text.toStdString();
            }
            sqlite3_finalize(stmt);
        }
        expectSqliteAccepts(db, step.thenSteps, entry);
        expectSqliteAccepts(db, step.elseSteps, entry);
    }
}

TEST(TsqlCorpus, EveryClientTextTranslates)
{
    const QList<Entry> entries = corpusEntries();
    ASSERT_GE(entries.size(), 50) << "corpus missing or short: " << TSQL_CORPUS;
    // The server's tables, so statements over them are checked down to their columns.
    const kvtest::TestDatabase schema(kvtest::DatabaseContent::schema());
    sqlite3* db = schema.db();
    for (const Entry& entry : entries) {
        const QByteArray utf8 = entry.text.toUtf8();
        try {
            const tsql::Script script =
                tsql::translateScript(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
            EXPECT_FALSE(script.steps.empty()) << entry.text.toStdString();
            expectSqliteAccepts(db, script.steps, entry);
        } catch (const tsql::TranslateError& e) {
            ADD_FAILURE() << e.message().toStdString() << "\n  in: " << entry.text.toStdString();
        }
    }
}

} // namespace
