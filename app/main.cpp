#include "app/Inicio.h"

int main(int argc, char** argv)
{
    return Inicio::executar(argc, argv);
}
