#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include "Session.h"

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

TEST(TsqlCorpus, EveryClientTextTranslates)
{
    const QStringList entries = corpusEntries();
    ASSERT_GE(entries.size(), 50) << "corpus missing or short: " << TSQL_CORPUS;
    for (const QString& text : entries) {
        const QByteArray utf8 = text.toUtf8();
        try {
            const QString sql = tsql::translate(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
            EXPECT_FALSE(sql.isEmpty()) << text.toStdString();
        } catch (const tsql::TranslateError& e) {
            ADD_FAILURE() << e.message().toStdString() << "\n  in: " << text.toStdString();
        }
    }
}

} // namespace
