#pragma once

#include <memory>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

class QTemporaryDir;

namespace kvtest {

// The test program's own temporary folder, for what its tests share (the database templates): made in
// the system's temporary folder when first asked for, removed when the program ends.
QString programTempFolder();

// Each test's own temporary folder, in the program's: TMPDIR names it while the test runs, so the
// temporary files and local sockets (the window titles' announcements) of one test are never another's.
// The test mains install it.
class TestTempFolders : public ::testing::EmptyTestEventListener {
public:
    TestTempFolders(); // makes the program's folder while TMPDIR is still the system's
    ~TestTempFolders() override;

    void OnTestStart(const ::testing::TestInfo& test) override;
    void OnTestEnd(const ::testing::TestInfo& test) override;

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QByteArray m_oldTmp;
    bool m_hadTmp = false;
};

} // namespace kvtest
