#include "webview/MotorNavegador.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never talk to anything outside the loopback network.
    if (qEnvironmentVariableIsEmpty("ORVIK_SERVER"))
        qputenv("ORVIK_SERVER", "http://127.0.0.1:9");
    qputenv("ORVIK_DISCOVERY_ADDRESS", "127.255.255.255");
    // The LAN link listens on one loopback address of its own, away from the
    // broadcasts of other tests' simulated centrals.
    if (qEnvironmentVariableIsEmpty("ORVIK_BIND_ADDRESS"))
        qputenv("ORVIK_BIND_ADDRESS", "127.0.0.97");
    MotorNavegador::preparar();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
