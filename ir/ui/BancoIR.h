// The IR code database tables live in the core (ir/BancoIR.h).
#pragma once

#include "ir/BancoIR.h"
