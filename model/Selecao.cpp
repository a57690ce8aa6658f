#include "model/Selecao.h"

void TSelecao::clear()
{
    *this = TSelecao();
}
