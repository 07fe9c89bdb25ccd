#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "kv/os/FileVersion.h"

namespace {

// The mark, put together here so that this test's own file carries none.
QByteArray mark()
{
    QByteArray m("\001KVFILE");
    m += "-VERSION\002";
    return m;
}

QByteArray withNul(const char* text) { return QByteArray(text) + '\0'; }

} // namespace

TEST(FileVersion, TheFirstWellFormedMarkGivesTheVersion)
{
    struct Case {
        const char* what;
        QByteArray content;
        const char* expected;
    };
    const QByteArray junk("\x7f"
                          "ELF\0\0\1junk bytes",
                          18);
    const Case cases[] = {
        {"a mark", junk + mark() + withNul("1.2.3.4") + junk, "1.2.3.4"},
        {"the largest parts", mark() + withNul("65535.0.65535.0"), "65535.0.65535.0"},
        {"no mark", junk + withNul("1.2.3.4"), ""},
        {"an empty file", QByteArray(), ""},
        {"three parts", mark() + withNul("1.2.3"), ""},
        {"five parts", mark() + withNul("1.2.3.4.5"), ""},
        {"a part above 65535", mark() + withNul("1.2.3.65536"), ""},
        {"letters", mark() + withNul("1.2.c.4"), ""},
        {"an empty part", mark() + withNul("1..3.4"), ""},
        {"no end", junk + mark() + "1.2.3.4", ""},
        {"a valid mark after a malformed one", mark() + withNul("1.2.3") + junk + mark() + withNul("5.6.7.8"),
         "5.6.7.8"},
        {"a valid mark after a part too large", mark() + withNul("70000.1.1.1") + mark() + withNul("1.0.0.1"),
         "1.0.0.1"},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    int n = 0;
    for (const Case& c : cases) {
        const QString path = dir.filePath(QString::number(++n));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.content);
        f.close();
        EXPECT_EQ(kv::fileVersionText(path), QString::fromLatin1(c.expected)) << c.what;
    }
    EXPECT_EQ(kv::fileVersionText(dir.filePath("missing")), QString());
}

TEST(FileVersion, TheClientProgramCarriesItsVersion)
{
    const QString client = QDir(QCoreApplication::applicationDirPath()).filePath("KVClient");
    ASSERT_TRUE(QFile::exists(client)) << client.toStdString();
    EXPECT_EQ(kv::fileVersionText(client), "1.0.0.1");
}
