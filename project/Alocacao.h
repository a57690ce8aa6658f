// Free numbers a new record takes: the RTS address of a curtain on its
// module and the key an IR blaster stores a new button's code under.
#pragma once

class Tdispositivos;
class Tiavs;

struct TAlocacao {
    static constexpr int EnderecoCortinaMaximo = 15;
    // Keys a blaster stores codes under; a full blaster gives TeclaCheia.
    static constexpr int TeclaMaxima = 48;
    static constexpr int TeclaCheia = 49;

    // Lowest RTS address 1..15 that no load of the module uses; 0 when all are
    // taken; 1 without a module.
    static int enderecoCortina(const Tdispositivos* modulo);
    // Lowest key 1..48 that no button of the blaster uses, over all its
    // channels; 49 when full; 1 without a blaster.
    static int teclaIR(const Tiavs* blaster);
};
