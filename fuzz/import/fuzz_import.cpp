// Any table text gives records or a CloudError: never a crash or a leak.
#include "cloud/ProcessamentoDoXML.h"

#include <cstddef>
#include <cstdint>

namespace {

template <class Table, class Parent, class Fn>
void run(Fn fn, const std::shared_ptr<Parent>& pai, TXMLDocument& doc, const QString& xml)
{
    Table t;
    try {
        fn(t, pai, doc, xml);
    } catch (const CloudError& e) {
        if (e.mensagem.isEmpty())
            __builtin_trap(); // every error must carry a message for the user
    }
    for (const auto& r : t)
        if (!r)
            __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const int which = data[0] % 16;
    const QString xml = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    static TXMLDocument doc;
    auto db = std::make_shared<TBancoDados>();
    auto central = std::make_shared<Tcentral>();
    auto disp = std::make_shared<Tdispositivos>();
    auto cena = std::make_shared<Tcenas>();
    auto iav = std::make_shared<Tiavs>();
    auto canal = std::make_shared<Tiavscanais>();
    auto keypad = std::make_shared<Tkeypad>();

    switch (which) {
    case 0: run<TabelaUsuarios>(getXmlUsuarios, db, doc, xml); break;
    case 1: run<TabelaUserCentralLocal>(getXmlUserCentralLocal, db, doc, xml); break;
    case 2: run<TabelaGerador>(getXmlGerador, db, doc, xml); break;
    case 3: run<TabelaIcones>(getXmlIcones, db, doc, xml); break;
    case 4: run<TabelaCentral>(getXmlCentral, db, doc, xml); break;
    case 5: run<TabelaDispositivos>(getXmlDispositivos, central, doc, xml); break;
    case 6: run<TabelaCargas>(getXmlCargas, disp, doc, xml); break;
    case 7: run<TabelaCargasMonitor>(getXmlCargasMonitoramento, disp, doc, xml); break;
    case 8: run<TabelaCenas>(getXmlCenas, central, doc, xml); break;
    case 9: run<TabelaCenasCargasBlocos>(getXmlCenasCargasBlocos, cena, doc, xml); break;
    case 10: run<TabelaIAVs>(getXmlIAVs, central, doc, xml); break;
    case 11: run<TabelaIAVsCanais>(getXmlIAVsCanais, iav, doc, xml); break;
    case 12: run<TabelaIAVsIRs>(getXmlIAVsIRs, canal, doc, xml); break;
    case 13: run<TabelaKeypads>(getXmlKeypads, central, doc, xml); break;
    case 14: run<TabelaKeypadKeys>(getXmlKeypadKeys, keypad, doc, xml); break;
    default: run<TabelaSenhaKeys>(getXmlKeypadSenhas, keypad, doc, xml); break;
    }
    return 0;
}
