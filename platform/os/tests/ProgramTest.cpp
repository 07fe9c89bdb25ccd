#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "kv/os/Program.h"
#include "kv/testsupport/Wait.h"

namespace {

void writeFile(const QString& path, const QByteArray& content, QFile::Permissions permissions)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
    f.close();
    ASSERT_TRUE(QFile::setPermissions(path, permissions));
}

QString readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Records where it was started and its arguments in "started" of its working folder.
const QByteArray Recorder = "#!/bin/sh\nprintf '%s\\n' \"$(pwd -P)\" \"$@\" > started.tmp && mv started.tmp started\n";

constexpr auto Executable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

} // namespace

TEST(Program, StartsTheProgramInItsOwnFolderWithTheArguments)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = QDir(dir.path()).canonicalPath();
    const QString sub = QDir(folder).filePath("program folder");
    ASSERT_TRUE(QDir().mkpath(sub));
    const QString script = QDir(sub).filePath("recorder.sh");
    writeFile(script, Recorder, Executable);

    EXPECT_TRUE(kv::startProgram(script, {"one", "two words"}));
    const QString started = QDir(sub).filePath("started");
    ASSERT_TRUE(kvtest::waitUntil([&] { return QFile::exists(started); }, 10'000));
    EXPECT_EQ(readFile(started), sub + "\none\ntwo words\n");
}

TEST(Program, AProgramThatCannotBeStartedAnswersFalse)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString plain = dir.filePath("plain.sh");
    writeFile(plain, Recorder, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_FALSE(kv::startProgram(plain));
    EXPECT_FALSE(kv::startProgram(dir.filePath("missing")));
    EXPECT_FALSE(kv::startProgram(dir.path()));
    EXPECT_FALSE(kv::startProgram(QString()));
    EXPECT_FALSE(QFile::exists(dir.filePath("started")));
}
