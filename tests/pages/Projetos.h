// Seed projects of the page tests.
#pragma once

#include "Bancada.h"

namespace paginas {

inline const QString macSala = macTeste(0x81);
inline const QString macNova = macTeste(0x82);
inline const QString ipSala = enderecoTeste(81);
inline const QString ipNova = enderecoTeste(82);

// One central with a dimmer, an IR blaster with its device, an IR device
// whose blaster is missing, a relay and an empty curtain module.
inline QJsonArray projetoSala()
{
    using A = QJsonArray;
    return A{obj({
        {"nome", "Central Sala"}, {"mac", macSala}, {"versao_firmware", "2.1"}, {"icones_id", 1}, {"indice", 1},
        {"dispositivos",
         A{obj({{"nome", "Dimmer"}, {"tipo", 3}, {"versao", "2"}, {"mac", 1200}, {"icones_id", 7}, {"reconhecido", 1},
                {"cargas", A{obj({{"nome", "Lustre"}, {"canal", 1}, {"tipo", 2}, {"icones_id", 15}}),
                             obj({{"nome", "Arandela"}, {"canal", 2}, {"tipo", 2}, {"icones_id", 15}})}}}),
           obj({{"nome", "IR Blaster"}, {"tipo", 4}, {"versao", "1"}, {"mac", 1300}, {"icones_id", 3}}),
           obj({{"nome", "IR sem blaster"}, {"tipo", 4}, {"versao", "1"}, {"mac", 1310}, {"icones_id", 3}}),
           obj({{"nome", "Relé"}, {"tipo", 2}, {"versao", "1"}, {"mac", 1400}, {"icones_id", 6},
                {"cargas", A{obj({{"nome", "Tomada"}, {"canal", 1}, {"tipo", 1}, {"icones_id", 16}})}}}),
           obj({{"nome", "Cortinas"}, {"tipo", 10}, {"versao", "1"}, {"mac", 1600}, {"icones_id", 4}})}},
        {"iavs", A{obj({{"nome", "IR Blaster"}, {"mac", 1300}, {"modelo", 4},
                        {"canais", A{obj({{"nome", "Televisão"}, {"numero", 0}, {"icones_id", 11}})}}})}},
    })};
}

// The smallest project that a push can send: one dimmer with two loads.
inline QJsonArray projetoEnvio()
{
    using A = QJsonArray;
    return A{obj({
        {"nome", "Central Sala"}, {"mac", macSala}, {"versao_firmware", "2.1"}, {"icones_id", 1}, {"indice", 1},
        {"dispositivos",
         A{obj({{"nome", "Dimmer"}, {"tipo", 3}, {"versao", "2"}, {"mac", 1201}, {"icones_id", 7}, {"reconhecido", 1},
                {"cargas", A{obj({{"nome", "Lustre"}, {"canal", 1}, {"tipo", 2}, {"icones_id", 15}}),
                             obj({{"nome", "Arandela"}, {"canal", 2}, {"tipo", 2}, {"icones_id", 15}})}}})}},
    })};
}

} // namespace paginas
