// main() for GoogleTest programs with widgets: a kv::Application, each test's own temporary folder,
// and a strict dialog script around every test, so a message box or modal that the test does not
// script fails it.
#include <memory>

#include <gtest/gtest.h>

#include "kv/rtl/Application.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/TempFolders.h"

namespace {

class StrictDialogs : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { script = std::make_unique<kv::DialogScript>(); }
    void OnTestEnd(const ::testing::TestInfo&) override { script.reset(); }
    std::unique_ptr<kv::DialogScript> script;
};

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Tests never need a screen (also test discovery, which runs without the tests' environment).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("KV_NO_DESKTOP_OPEN", "1"); // tests never hand a file to the desktop
    kv::Application app(argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new kvtest::TestTempFolders);
    ::testing::UnitTest::GetInstance()->listeners().Append(new StrictDialogs);
    return RUN_ALL_TESTS();
}
