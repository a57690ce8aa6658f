#include "Projetos.h"
#include "push/ComandosPush.h"

#include <gtest/gtest.h>
