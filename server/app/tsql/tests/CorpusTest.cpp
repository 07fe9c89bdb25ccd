#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QString>

#include "kv/testsupport/TestDatabase.h"
#include "kv/tsql/Session.h"
#include "kv/tsql/Translator.h"

namespace {

// corpus.sql: one client text per entry; entries are separated by a line holding only "GO" and may
// span lines; lines starting with "--" before an entry say where it comes from. A line
// "-- translate-only" marks an entry over tables the server's schema does not hold yet: it must
// translate, and prepare once stand-ins are made for the tables and columns it names that the schema
// lacks.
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

// A name SQLite's message ends with ("no such table: X", "no such column: A.c").
std::string namedIn(const std::string& error, const char* start) { return error.substr(std::strlen(start)); }

// Stand-in tables for the tables and columns a translate-only entry names that the schema lacks, made
// until the statement prepares or fails otherwise, so SQLite resolves its functions and collations.
class StandIns {
public:
    explicit StandIns(sqlite3* db) : m_db(db) { exec("SAVEPOINT standins"); }
    ~StandIns()
    {
        exec("ROLLBACK TO standins");
        exec("RELEASE standins");
    }
    StandIns(const StandIns&) = delete;
    StandIns& operator=(const StandIns&) = delete;

    // Whether it made what the error names, so the statement may be prepared again.
    bool supply(const std::string& error, const std::string& sql)
    {
        if (error.starts_with("no such table: ")) {
            const std::string table = namedIn(error, "no such table: ");
            m_tables.push_back(table);
            return exec("CREATE TABLE " + quoted(table) + " (standin_key)");
        }
        static const QRegularExpression insertColumn(QStringLiteral("^table (.+) has no column named (.+)$"));
        if (const auto m = insertColumn.match(QString::fromStdString(error)); m.hasMatch()) {
            const std::string table = tableOf(m.captured(1).toStdString(), sql);
            return !table.empty()
                   && exec("ALTER TABLE " + quoted(table) + " ADD COLUMN " + quoted(m.captured(2).toStdString()));
        }
        if (!error.starts_with("no such column: ") || m_tables.empty())
            return false;
        std::string column = namedIn(error, "no such column: ");
        std::string table = m_tables.front();
        if (const auto dot = column.rfind('.'); dot != std::string::npos) {
            const std::string qualifier = column.substr(0, dot);
            column = column.substr(dot + 1);
            table = tableOf(qualifier, sql);
            if (table.empty())
                return false; // a column a table of the schema lacks
        }
        return exec("ALTER TABLE " + quoted(table) + " ADD COLUMN " + quoted(column));
    }

private:
    sqlite3* m_db;
    std::vector<std::string> m_tables;

    bool exec(const std::string& sql)
    {
        return sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    static std::string quoted(const std::string& name) { return "\"" + name + "\""; }
    static bool sameName(const std::string& a, const std::string& b)
    {
        return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) == 0;
    }

    // The stand-in a qualifier names, itself or by an alias ("T AS A"); empty for any other.
    std::string tableOf(const std::string& qualifier, const std::string& sql) const
    {
        for (const auto& t : m_tables) {
            if (sameName(t, qualifier))
                return t;
            for (const std::string& form : {t, quoted(t)}) {
                const QRegularExpression alias(QStringLiteral("(^|[ ,(])%1 AS \"?%2\"?([ ,)]|$)")
                                                   .arg(QRegularExpression::escape(QString::fromStdString(form)),
                                                        QRegularExpression::escape(QString::fromStdString(qualifier))),
                                               QRegularExpression::CaseInsensitiveOption);
                if (alias.match(QString::fromStdString(sql)).hasMatch())
                    return t;
            }
        }
        return {};
    }
};

// SQLite must accept what the adapter writes over the server's schema. A translate-only entry gets
// stand-ins for what the schema lacks; an unknown function, collation or a syntax error is the
// adapter's fault either way, and only a column the schema's own tables lack may stay missing.
void expectSqliteAccepts(sqlite3* db, const std::vector<tsql::Step>& steps, const Entry& entry)
{
    for (const auto& step : steps) {
        if (step.kind != tsql::Step::Kind::Exec) {
            std::optional<StandIns> standIns;
            for (int tries = 0;; ++tries) {
                sqlite3_stmt* stmt = nullptr;
                const int rc = sqlite3_prepare_v2(db, step.sql.c_str(), -1, &stmt, nullptr);
                sqlite3_finalize(stmt);
                if (rc == SQLITE_OK)
                    break;
                const std::string error = sqlite3_errmsg(db);
                if (entry.translateOnly && tries < 200) {
                    if (!standIns)
                        standIns.emplace(db);
                    if (standIns->supply(error, step.sql))
                        continue;
                }
                EXPECT_TRUE(entry.translateOnly && error.starts_with("no such column"))
                    << error << "\n  sql: " << step.sql << "\n  in: " << entry.text.toStdString();
                break;
            }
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
