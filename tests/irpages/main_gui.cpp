#include "ir/ui/Som.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never talk to anything outside the loopback network.
    if (qEnvironmentVariableIsEmpty("ORVIK_SERVER"))
        qputenv("ORVIK_SERVER", "http://127.0.0.1:9");
    if (qEnvironmentVariableIsEmpty("ORVIK_DISCOVERY_ADDRESS"))
        qputenv("ORVIK_DISCOVERY_ADDRESS", "127.255.255.255");
    if (qEnvironmentVariableIsEmpty("ORVIK_BIND_ADDRESS"))
        qputenv("ORVIK_BIND_ADDRESS", "127.0.0.81");
    if (qEnvironmentVariableIsEmpty("ORVIK_DATA_DIR") && !qEnvironmentVariableIsEmpty("ORVIK_BUILD_DIR"))
        qputenv("ORVIK_DATA_DIR", qgetenv("ORVIK_BUILD_DIR") + "/bin");
    QApplication app(argc, argv);
    // Tests record the tones instead of playing them.
    TSom::setSaida([](const QList<TTom>&, const QByteArray&) {});
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
