// Every page controller of the wizard.
#pragma once

#include "wizard/PaginaCadastro.h"
#include "wizard/PaginaCameras.h"
#include "wizard/PaginaCentrais.h"
#include "wizard/PaginaConclusao.h"
#include "wizard/PaginaConfiguracoes.h"
#include "wizard/PaginaCortinas.h"
#include "wizard/PaginaDispositivos.h"
#include "wizard/PaginaIAVs.h"
#include "wizard/PaginaLogin.h"
