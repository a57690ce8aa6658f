// The project as JSON: the records' conversion lives in the project tier.
#pragma once

#include "project/ProjetoJson.h"
