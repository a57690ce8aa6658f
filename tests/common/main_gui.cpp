// GTest main with a QApplication, offscreen unless told otherwise, for widget
// tests (orvik_gtest MAIN GUI).
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never a real broadcast from a test run unless a test names it itself.
    qputenv("ORVIK_DISCOVERY_ADDRESS", "127.255.255.255");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
