// main() for GoogleTest programs without widgets: a QCoreApplication for the event loop, sockets
// and timers the code under test uses, and each test's own temporary folder.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "kv/testsupport/TempFolders.h"

int main(int argc, char** argv)
{
    qputenv("KV_NO_DESKTOP_OPEN", "1"); // tests never hand a file to the desktop
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new kvtest::TestTempFolders);
    return RUN_ALL_TESTS();
}
