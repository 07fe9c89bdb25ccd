#include "kv/testsupport/TempFolders.h"

#include <stdexcept>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace kvtest {

namespace {

// Other users may pass through the folder, not list it: a test opens a folder of its own inside to
// the server it runs as another user.
bool letOthersThrough(const QTemporaryDir& dir)
{
    return dir.isValid()
           && QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeGroup
                                                    | QFile::ExeOther);
}

} // namespace

QString programTempFolder()
{
    // <temp>/<program>-XXXXXX
    static const QTemporaryDir dir;
    static const bool made = letOthersThrough(dir);
    if (!made)
        throw std::runtime_error("cannot make the test program's temporary folder");
    return dir.path();
}

TestTempFolders::TestTempFolders() { programTempFolder(); }

TestTempFolders::~TestTempFolders() = default;

void TestTempFolders::OnTestStart(const ::testing::TestInfo&)
{
    m_dir = std::make_unique<QTemporaryDir>(QDir(programTempFolder()).filePath(QStringLiteral("test-XXXXXX")));
    if (!letOthersThrough(*m_dir))
        qFatal("cannot make the test's temporary folder in %s", qPrintable(programTempFolder()));
    m_hadTmp = qEnvironmentVariableIsSet("TMPDIR");
    m_oldTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(m_dir->path()));
}

void TestTempFolders::OnTestEnd(const ::testing::TestInfo&)
{
    if (m_hadTmp)
        qputenv("TMPDIR", m_oldTmp);
    else
        qunsetenv("TMPDIR");
    m_dir.reset();
}

} // namespace kvtest
