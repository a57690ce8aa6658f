// Web configuration page (page 8): the maker's site in an embedded browser.
#pragma once

#include "wizard/Pagina.h"

class TPaginaConfiguracoes : public TPagina {
    Q_OBJECT
public:
    explicit TPaginaConfiguracoes(TMainEstrutura& w);

    void TabSheetConfiguracoesShow(); // the page's OnShow
    void AcessarSiteClick();          // the site in the default browser
};
