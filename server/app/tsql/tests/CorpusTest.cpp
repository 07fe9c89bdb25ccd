#include <string>

#include <QDir>
#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "Session.h"
#include "Translator.h"

namespace {

// corpus.sql: one client text per entry; entries are separated by a line holding only "GO" and may
// span lines; lines starting with "--" before an entry say where it comes from.
QStringList corpusEntries()
{
    QFile file(QStringLiteral(TSQL_CORPUS));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList entries;
    QString current;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.trimmed().compare(QLatin1String("GO"), Qt::CaseInsensitive) == 0) {
            if (!current.trimmed().isEmpty())
                entries << current;
            current.clear();
        } else if (!line.startsWith(QLatin1String("--"))) {
            current += line + QLatin1Char('\n');
        }
    }
    if (!current.trimmed().isEmpty())
        entries << current;
    return entries;
}

// SQLite must accept what the adapter writes. Tables and columns may not exist yet; an unknown
// function, collation or a syntax error is the adapter's fault.
void expectSqliteAccepts(sqlite3* db, const std::vector<tsql::Step>& steps, const QString& text)
{
    for (const auto& step : steps) {
        if (step.kind != tsql::Step::Kind::Exec) {
            sqlite3_stmt* stmt = nullptr;
            if (sqlite3_prepare_v2(db, step.sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
                const std::string error = sqlite3_errmsg(db);
                EXPECT_TRUE(error.starts_with("no such table") || error.starts_with("no such column"))
                    << error << "\n  sql: " << step.sql << "\n  in: " << text.toStdString();
            }
            sqlite3_finalize(stmt);
        }
        expectSqliteAccepts(db, step.thenSteps, text);
        expectSqliteAccepts(db, step.elseSteps, text);
    }
}

// The server's tables where they exist, so statements over them are checked down to their columns.
void loadSchema(sqlite3* db)
{
    const QDir dir(QStringLiteral(TSQL_SCHEMA));
    for (const QString& name : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            sqlite3_exec(db, file.readAll().constData(), nullptr, nullptr, nullptr); // best effort
    }
}

TEST(TsqlCorpus, EveryClientTextTranslates)
{
    const QStringList entries = corpusEntries();
    ASSERT_GE(entries.size(), 50) << "corpus missing or short: " << TSQL_CORPUS;
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
    tsql::registerFunctions(db);
    loadSchema(db);
    for (const QString& text : entries) {
        const QByteArray utf8 = text.toUtf8();
        try {
            const tsql::Script script =
                tsql::translateScript(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
            EXPECT_FALSE(script.steps.empty()) << text.toStdString();
            expectSqliteAccepts(db, script.steps, text);
        } catch (const tsql::TranslateError& e) {
            ADD_FAILURE() << e.message().toStdString() << "\n  in: " << text.toStdString();
        }
    }
    sqlite3_close(db);
}

} // namespace
