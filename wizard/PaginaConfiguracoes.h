// Web configuration page (page 8): the maker's configuration site of the
// selected central in the embedded browser, and the web login in the
// system's default browser.
#pragma once

#include "wizard/Pagina.h"

#include "webview/ProxySettings.h"

#include <QPointer>
#include <QUrl>

class QWebEngineView;
class TNavegadorConfiguracao;

class TPaginaConfiguracoes : public TPagina {
    Q_OBJECT
public:
    static constexpr int TempoEsperaMs = 20000;

    TPaginaConfiguracoes(const TServicosPagina& s, QObject* parent);
    ~TPaginaConfiguracoes() override;

    void entrar(int pagina) override; // TabSheetConfiguracoesShow
    void sair(int pagina) override;
    void TabSheetConfiguracoesShow(); // the page's OnShow
    void AcessaConfiguracao();        // the site of the selected central
    void crmLoadEnd();                // a page has loaded: the browser shows
    void AcessarSiteClick();          // the web login in the default browser
    void GetProxy();                  // ProxyInfo for the maker's web server

    TProxyInfo ProxyInfo;             // filled once at creation
    int resultadoProxy() const { return resultadoProxy_; }

    TNavegadorConfiguracao* navegador() const;
    QWebEngineView* crm() const; // null until the page is first shown

    static const QString msgAcessando;    // "Acessando o site de configuração."
    static const QString msgSemCentral;
    static const QString msgSemAcesso;

private:
    void falhaCarregamento(const QString& detalhe);

    QWidget* PanelCrmConfiguracoes = nullptr; // the browser goes into this panel

    QPointer<TNavegadorConfiguracao> navegador_;
    int resultadoProxy_ = 0;
    bool esperandoSite_ = false; // the wait box is open for a load of this page
};
