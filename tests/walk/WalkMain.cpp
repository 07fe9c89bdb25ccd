// main() of the walk: a kv::Application on an offscreen screen of 1280 x 1024 (the screen xvfb-run
// gives ./kv run), and each test's own temporary folder. The walk scripts its dialogs itself.
#include <gtest/gtest.h>

#include "kv/rtl/Application.h"
#include "kv/testsupport/TempFolders.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" KV_WALK_SCREEN);
    qputenv("KV_NO_DESKTOP_OPEN", "1"); // the walk never hands a file to the desktop
    kv::Application app(argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new kvtest::TestTempFolders);
    return RUN_ALL_TESTS();
}
