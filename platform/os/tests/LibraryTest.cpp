#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "kv/os/Library.h"

namespace {

QString binFile(const QString& name) { return QDir(QCoreApplication::applicationDirPath()).filePath(name); }

TEST(Library, LoadsALibraryAndResolvesItsExportsByExactName)
{
    QString error;
    void* module = kv::loadLibrary(binFile(QStringLiteral("TestModule.so")), &error);
    ASSERT_NE(module, nullptr) << error.toStdString();
    EXPECT_EQ(error, QString());
    EXPECT_NE(kv::resolveSymbol(module, "GetForm"), nullptr);
    EXPECT_NE(kv::resolveSymbol(module, "InitDLL"), nullptr);
    EXPECT_EQ(kv::resolveSymbol(module, "getform"), nullptr);
    EXPECT_EQ(kv::resolveSymbol(module, "initdll"), nullptr);
    EXPECT_EQ(kv::resolveSymbol(nullptr, "GetForm"), nullptr);

    // The same file under another name is the library already loaded.
    QTemporaryDir dir;
    const QString link = dir.filePath(QStringLiteral("Other.so"));
    ASSERT_TRUE(QFile::link(binFile(QStringLiteral("TestModule.so")), link));
    EXPECT_EQ(kv::loadLibrary(link), module);
}

TEST(Library, AFileThatIsNoLibraryIsRefusedWithTheReason)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("Missing.so"));
    QString error;
    EXPECT_EQ(kv::loadLibrary(missing, &error), nullptr);
    EXPECT_TRUE(error.contains(QStringLiteral("Missing.so"))) << error.toStdString();

    const QString text = dir.filePath(QStringLiteral("Text.so"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a library");
    file.close();
    error.clear();
    EXPECT_EQ(kv::loadLibrary(text), nullptr);
    EXPECT_EQ(kv::loadLibrary(text, &error), nullptr);
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
