#include "wizard/PaginaConfiguracoes.h"

#include "dialogs/aboutboxfrm.h"
#include "webview/EnderecosWeb.h"
#include "webview/NavegadorConfiguracao.h"

#include <QDebug>
#include <QDesktopServices>
#include <QLayout>
#include <QLineEdit>
#include <QWebEngineView>

const QString TPaginaConfiguracoes::msgAcessando = QStringLiteral("Acessando o site de configuração.");
const QString TPaginaConfiguracoes::msgSemCentral =
    QStringLiteral("Nenhuma central selecionada. Escolha uma central na página Centrais para ver o site de "
                   "configuração.");
const QString TPaginaConfiguracoes::msgSemAcesso =
    QStringLiteral("Não foi possível acessar o site de configuração. Verifique a conexão com a internet e "
                   "tente novamente.");

TPaginaConfiguracoes::TPaginaConfiguracoes(TMainEstrutura& w) : TPagina(w)
{
    if (w_.PanelCrmConfiguracoes) {
        navegador_ = new TNavegadorConfiguracao(w_.PanelCrmConfiguracoes);
        if (QLayout* l = w_.PanelCrmConfiguracoes->layout())
            l->addWidget(navegador_);
        connect(navegador_, &TNavegadorConfiguracao::OnLoadEnd, this, [this] {
            w_.executarJa(QStringLiteral("crmLoadEnd"), [this] { crmLoadEnd(); });
        });
        connect(navegador_, &TNavegadorConfiguracao::falhaCarregamento, this,
                &TPaginaConfiguracoes::falhaCarregamento);
    }
    ligar(QStringLiteral("ImageToolConfiguracaoVoltar"), [this] { w_.PreviousPageButtonClick(); });
    ligar(QStringLiteral("ImageToolConfiguracaoInicio"), [this] { AcessarSiteClick(); });
    ligar(QStringLiteral("ImageToolConfiguracaoAvancar"), [this] { w_.NextPageButtonClick(); });
    connect(&w_, &TMainEstrutura::paginaMostrada, this, [this](int i) {
        if (i == PaginaConfiguracoes) {
            w_.executarJa(QStringLiteral("TabSheetConfiguracoesShow"), [this] { TabSheetConfiguracoesShow(); });
        } else if (esperandoSite_) {
            // Leaving the page ends its wait: the box must not cover another page.
            esperandoSite_ = false;
            frmAbout()->CloseFormNotModal();
        }
    });
    GetProxy();
}

TPaginaConfiguracoes::~TPaginaConfiguracoes()
{
    // The browser goes with this controller, before the window's widgets.
    delete navegador_.data();
}

TNavegadorConfiguracao* TPaginaConfiguracoes::navegador() const
{
    return navegador_.data();
}

QWebEngineView* TPaginaConfiguracoes::crm() const
{
    return navegador_ ? navegador_->crm() : nullptr;
}

void TPaginaConfiguracoes::TabSheetConfiguracoesShow()
{
    AcessaConfiguracao();
}

void TPaginaConfiguracoes::AcessaConfiguracao()
{
    if (!navegador_)
        return;
    const auto central = w_.sel().current_central;
    if (!central || central->id <= 0) {
        navegador_->mostrarAviso(msgSemCentral);
        return;
    }
    esperandoSite_ = true;
    frmAbout()->ShowFormTimedNotModal(msgAcessando, TempoEsperaMs);
    const TLoginState& login = w_.sessao().login;
    const QUrl url = EnderecosWeb::urlConfiguracao(w_.sessao().rio().server(), login.Nome_Usuario,
                                                   login.Senha_Usuario, central->id);
    navegador_->carregar(url);
}

void TPaginaConfiguracoes::crmLoadEnd()
{
    if (!navegador_ || !navegador_->crm())
        return;
    navegador_->esconderAviso();
    navegador_->crm()->setVisible(true);
    // A plain close: the box's time limit stays on.
    esperandoSite_ = false;
    frmAbout()->CloseFormNotModal();
}

void TPaginaConfiguracoes::falhaCarregamento(const QString& detalhe)
{
    qInfo().noquote() << "site de configuração inacessível:" << detalhe;
    navegador_->mostrarAviso(msgSemAcesso);
    esperandoSite_ = false;
    frmAbout()->CloseFormNotModal();
}

void TPaginaConfiguracoes::AcessarSiteClick()
{
    const QString usuario = w_.EditUsuario ? w_.EditUsuario->text() : QString();
    const QUrl url = EnderecosWeb::urlLoginSite(w_.sessao().rio().server(), usuario);
    if (!QDesktopServices::openUrl(url))
        w_.mostrarMensagem(QStringLiteral("Não foi possível abrir o navegador do sistema."));
}

void TPaginaConfiguracoes::GetProxy()
{
    resultadoProxy_ = GetProxyInfo(EnderecosWeb::raiz(w_.sessao().rio().server()), ProxyInfo);
    // A failure leaves ProxyInfo empty; no connection depends on it.
}
