// GTest main with an event loop object (QCoreApplication), for tests whose
// code runs as coroutines, sockets and timers on it (orvik_gtest MAIN QT).
#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Never a real broadcast from a test run unless a test names it itself.
    qputenv("ORVIK_DISCOVERY_ADDRESS", "127.255.255.255");
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
