#include "project/Alocacao.h"

#include "model/EstruturaDeDados.h"

#include <array>
#include <cstddef>

int TAlocacao::enderecoCortina(const Tdispositivos* modulo)
{
    std::array<bool, EnderecoCortinaMaximo + 1> usado{};
    if (modulo)
        for (const auto& c : modulo->lcargas)
            if (c && c->mac >= 1 && c->mac <= EnderecoCortinaMaximo)
                usado[std::size_t(c->mac)] = true;
    for (int a = 1; a <= EnderecoCortinaMaximo; ++a)
        if (!usado[std::size_t(a)])
            return a;
    return 0;
}

int TAlocacao::teclaIR(const Tiavs* blaster)
{
    std::array<bool, TeclaMaxima + 1> usada{};
    if (blaster)
        for (const auto& canal : blaster->liavscanais)
            if (canal)
                for (const auto& ir : canal->liavsirs)
                    if (ir && ir->key >= 1 && ir->key <= TeclaMaxima)
                        usada[std::size_t(ir->key)] = true;
    for (int k = 1; k <= TeclaMaxima; ++k)
        if (!usada[std::size_t(k)])
            return k;
    return TeclaCheia;
}
