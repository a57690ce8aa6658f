#include "wizard/PaginaConfiguracoes.h"

TPaginaConfiguracoes::TPaginaConfiguracoes(TMainEstrutura& w) : TPagina(w)
{
    ligar(QStringLiteral("ImageToolConfiguracaoVoltar"), [this] { w_.PreviousPageButtonClick(); });
    ligar(QStringLiteral("ImageToolConfiguracaoInicio"), [this] { AcessarSiteClick(); });
    ligar(QStringLiteral("ImageToolConfiguracaoAvancar"), [this] { w_.NextPageButtonClick(); });
    connect(&w_, &TMainEstrutura::paginaMostrada, this, [this](int i) {
        if (i == PaginaConfiguracoes)
            w_.executarJa(QStringLiteral("TabSheetConfiguracoesShow"), [this] { TabSheetConfiguracoesShow(); });
    });
}

void TPaginaConfiguracoes::TabSheetConfiguracoesShow()
{
    // TODO: open the web configuration in the browser of PanelCrmConfiguracoes.
}

void TPaginaConfiguracoes::AcessarSiteClick()
{
    // TODO: the maker's site in the default browser.
}
