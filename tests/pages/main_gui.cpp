#include "Bancada.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never talk to anything outside the loopback network: no real broadcast,
    // no service but the test's own.
    qputenv("ORVIK_DISCOVERY_ADDRESS", "127.255.255.255");
    // The PC side on an address of its own: the simulated centrals answer
    // there, and no other test's link takes the answers.
    qputenv("ORVIK_BIND_ADDRESS", paginas::enderecoTeste(80).toLatin1());
    if (qEnvironmentVariableIsEmpty("ORVIK_SERVER"))
        qputenv("ORVIK_SERVER", "http://127.0.0.1:9");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
