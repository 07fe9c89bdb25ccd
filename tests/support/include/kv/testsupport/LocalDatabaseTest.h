#pragma once

#include <memory>

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "kv/rtl/MainWindow.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/ClientHarness.h"

namespace kvtest {

// A test with a main window as the libraries see it (kv::MainWindow, registered with the
// application) in a program folder: empty memory tables, and the local database
// LocalBase/LocalData.mdb open with its table of saved layouts List_view, as the shell's main window
// opens it; message boxes are answered and kept. Freeing main leaves no main window.
class LocalDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs SQL on the local database; a failure fails the test.
    void exec(const QString& sql);
    // The message texts shown since the last call.
    QStringList newTexts();

    kv::DialogScript dialogs;
    ClientFolder folder;
    std::unique_ptr<kv::MainWindow> main;

private:
    int m_seen = 0;
};

} // namespace kvtest
