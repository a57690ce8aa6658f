#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    // Never talk to anything outside the loopback network.
    if (qEnvironmentVariableIsEmpty("ORVIK_SERVER"))
        qputenv("ORVIK_SERVER", "http://127.0.0.1:9");
    if (qEnvironmentVariableIsEmpty("ORVIK_DISCOVERY_ADDRESS"))
        qputenv("ORVIK_DISCOVERY_ADDRESS", "127.255.255.255");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
