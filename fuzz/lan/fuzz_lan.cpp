// Any received datagram, from the selected central or from another address,
// through the link's dispatch (text messages, discovery answers, learned
// signals, store status). Nothing is sent.
#include "lan/Main_Form.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>

namespace {

struct Ambiente {
    Ambiente()
    {
        static int argc = 1;
        static char nome[] = "fuzz_lan";
        static char* argv[] = {nome, nullptr};
        app = new QCoreApplication(argc, argv);
        TConfiguracao cfg;
        cfg.discoveryAddress = QStringLiteral("127.255.255.255");
        cfg.bindAddress = QStringLiteral("127.0.0.254"); // an address nothing sends to
        link = new TMainOrvik(cfg, relogio);
        central = std::make_shared<Tcentral>();
        central->IP = QStringLiteral("127.0.0.2");
        link->setCentralAtual(central);
        // The analysis has its own fuzzer; here only its input is checked.
        link->setAnalisadorIR([](const QByteArray& d) {
            if (d.size() < 4 || d.size() > 400)
                __builtin_trap();
            return QString::number(d.size());
        });
        QObject::connect(link, &TMainOrvik::addNewCentral, [](const TRespostaCentral& r) {
            if (r.mac.size() != 17 || r.nome.size() > 26 || r.versao.size() > 8)
                __builtin_trap();
        });
        QObject::connect(link, &TMainOrvik::respostaSalvarIR, [](int codigo, const QString& texto) {
            if (codigo < 0 || codigo > 255 || texto.isEmpty())
                __builtin_trap();
        });
    }
    QCoreApplication* app;
    RealClock relogio;
    TMainOrvik* link;
    std::shared_ptr<Tcentral> central;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Ambiente amb;
    if (size == 0)
        return 0;
    const QString ip = (data[0] & 1) ? QStringLiteral("127.0.0.2") : QStringLiteral("127.0.0.3");
    const QByteArray d(reinterpret_cast<const char*>(data + 1), int(size - 1));
    amb.link->UDPServerUDPRead(d, ip);
    return 0;
}
