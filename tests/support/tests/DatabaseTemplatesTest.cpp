#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "kv/remote/RemoteConnection.h"
#include "kv/testsupport/DatabaseTemplates.h"
#include "kv/testsupport/TestServer.h"

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// A template is named by everything it is made of: a byte of a schema file, a file more in a
// subfolder, the texts; the same content names the same template.
TEST(DatabaseTemplates, TheDigestFollowsEveryFileAndText)
{
    QTemporaryDir dir;
    const QString program = QDir(kvtest::TestServer::binFolder()).filePath(QStringLiteral("appserver"));
    const QStringList folders{dir.filePath(QStringLiteral("schema"))};
    writeFile(dir.filePath(QStringLiteral("schema/a.sql")), "CREATE TABLE A (x INT);");
    const QString first = kvtest::templateDigest(program, folders, {QStringLiteral("fixture")});
    EXPECT_EQ(kvtest::templateDigest(program, folders, {QStringLiteral("fixture")}), first);
    EXPECT_NE(kvtest::templateDigest(program, folders, {QStringLiteral("fixture 2")}), first);
    writeFile(dir.filePath(QStringLiteral("schema/a.sql")), "CREATE TABLE A (y INT);");
    const QString edited = kvtest::templateDigest(program, folders, {QStringLiteral("fixture")});
    EXPECT_NE(edited, first);
    writeFile(dir.filePath(QStringLiteral("schema/more/b.sql")), "");
    EXPECT_NE(kvtest::templateDigest(program, folders, {QStringLiteral("fixture")}), edited);
}

// Two servers of one content start on the build's template, each on its own copy: what one test
// writes is never in the next one's database.
TEST(DatabaseTemplates, ServersOfOneContentStartOnFreshCopies)
{
    kvtest::TestServerOptions options;
    options.fixtureSql = {QStringLiteral("CREATE TABLE TemplateProbe (n INT); INSERT INTO TemplateProbe VALUES (1);")};
    kvtest::TestServer first;
    first.start(options);
    auto c1 = first.connect();
    c1->invoke(QStringLiteral("UpDateTableSTR"),
               {kv::RemoteValue::fromText(QStringLiteral("INSERT INTO TemplateProbe VALUES (2)")),
                kv::RemoteValue::fromText(QStringLiteral("0"))});
    EXPECT_EQ(kvtest::queryRows(*c1, QStringLiteral("SELECT COUNT(*) AS n FROM TemplateProbe")), QStringList{"2"});

    kvtest::TestServer second;
    second.start(options);
    auto c2 = second.connect();
    EXPECT_EQ(kvtest::queryRows(*c2, QStringLiteral("SELECT COUNT(*) AS n FROM TemplateProbe")), QStringList{"1"});
    // Only this program's writes: other test programs may be writing their templates meanwhile.
    const QStringList left =
        QDir(kvtest::TestServer::binFolder() + QStringLiteral("/../test-templates"))
            .entryList({QStringLiteral("*.%1.part").arg(QCoreApplication::applicationPid())}, QDir::Files);
    EXPECT_TRUE(left.isEmpty()) << left.join(u' ').toStdString();
}

} // namespace
