#pragma once

#include <memory>

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "kv/rtltest/DialogScript.h"
#include "kv/shell/kvMain.h"
#include "kv/testsupport/ClientHarness.h"

namespace kvshelltest {

// A test with the shell's main window shown in a program folder of one operator (OperatorCache),
// so its local database LocalBase/LocalData.mdb is open; message boxes are answered and kept.
class LocalDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs SQL on the local database; a failure fails the test.
    void exec(const QString& sql);
    // The message texts shown since the last call.
    QStringList newTexts();

    kv::DialogScript dialogs;
    kvtest::ClientFolder folder;
    std::unique_ptr<Tmain> main;

private:
    int m_seen = 0;
};

} // namespace kvshelltest
