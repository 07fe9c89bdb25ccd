// main() for GoogleTest programs without widgets: a QCoreApplication for the event loop, sockets
// and timers the code under test uses.
#include <gtest/gtest.h>

#include <QCoreApplication>

int main(int argc, char** argv)
{
    qputenv("KV_NO_DESKTOP_OPEN", "1"); // tests never hand a file to the desktop
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
