#include "Projetos.h"
#include "PushTestUtil.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace pushtest;

TEST(Rascunho, Imprime)
{
    Bancada b(true, true);
    b.pushCompleto(projetos::exemploCenas());
    std::printf("%s", qPrintable(juntar(b.link.transcricao)));
}
