#include "wizard/PaginaConfiguracoes.h"

#include "wizard/PaginaLogin.h"

#include "dialogs/aboutboxfrm.h"
#include "webview/EnderecosWeb.h"
#include "widgets/Image.h"
#include "webview/NavegadorConfiguracao.h"

#include <QDebug>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QVBoxLayout>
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

TPaginaConfiguracoes::TPaginaConfiguracoes(const TServicosPagina& s, QObject* parent) : TPagina(s, parent)
{
    auto& f = criarFrame(PaginaConfiguracoes, QStringLiteral("Configuracoes"), QStringLiteral("Configurações"));
    auto* v = new QVBoxLayout(f.central);
    v->setContentsMargins(4, 0, 4, 4);
    PanelCrmConfiguracoes = new QWidget(f.central);
    PanelCrmConfiguracoes->setObjectName(QStringLiteral("PanelCrmConfiguracoes"));
    auto* l = new QVBoxLayout(PanelCrmConfiguracoes);
    l->setContentsMargins(0, 0, 0, 0);
    v->addWidget(PanelCrmConfiguracoes);
    auto* t = static_cast<QHBoxLayout*>(f.toolbar->layout());
    t->addWidget(criarBotao(f, QStringLiteral("ImageToolConfiguracaoVoltar"), QStringLiteral("tool_voltar.png"), QStringLiteral("Voltar")));
    t->addStretch(1);
    t->addWidget(criarBotao(f, QStringLiteral("ImageToolConfiguracaoInicio"), QStringLiteral("tool_acessar_site.png"), QStringLiteral("Acessar site")));
    t->addStretch(1);
    t->addWidget(criarBotao(f, QStringLiteral("ImageToolConfiguracaoAvancar"), QStringLiteral("tool_avancar.png"), QStringLiteral("Avançar")));

    navegador_ = new TNavegadorConfiguracao(PanelCrmConfiguracoes);
    l->addWidget(navegador_);
    connect(navegador_, &TNavegadorConfiguracao::OnLoadEnd, this, [this] {
        executarJa(QStringLiteral("crmLoadEnd"), [this] { crmLoadEnd(); });
    });
    connect(navegador_, &TNavegadorConfiguracao::falhaCarregamento, this, &TPaginaConfiguracoes::falhaCarregamento);
    ligar(QStringLiteral("ImageToolConfiguracaoVoltar"), [this] { nav().voltar(); });
    ligar(QStringLiteral("ImageToolConfiguracaoInicio"), [this] { AcessarSiteClick(); });
    ligar(QStringLiteral("ImageToolConfiguracaoAvancar"), [this] { nav().avancar(); });
    GetProxy();
}

void TPaginaConfiguracoes::entrar(int pagina)
{
    TPagina::entrar(pagina);
    executarJa(QStringLiteral("TabSheetConfiguracoesShow"), [this] { TabSheetConfiguracoesShow(); });
}

void TPaginaConfiguracoes::sair(int)
{
    if (esperandoSite_) {
        // Leaving the page ends its wait: the box must not cover another page.
        esperandoSite_ = false;
        frmAbout()->CloseFormNotModal();
    }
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
    const auto central = sel().current_central;
    if (!central || central->id <= 0) {
        navegador_->mostrarAviso(msgSemCentral);
        return;
    }
    esperandoSite_ = true;
    frmAbout()->ShowFormTimedNotModal(msgAcessando, TempoEsperaMs);
    const TLoginState& login = sessao().login;
    const QUrl url = EnderecosWeb::urlConfiguracao(sessao().rio().server(), login.Nome_Usuario,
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
    const QString usuario = nav().pagina<TPaginaLogin>().usuario();
    const QUrl url = EnderecosWeb::urlLoginSite(sessao().rio().server(), usuario);
    if (!QDesktopServices::openUrl(url))
        mostrarMensagem(QStringLiteral("Não foi possível abrir o navegador do sistema."));
}

void TPaginaConfiguracoes::GetProxy()
{
    resultadoProxy_ = GetProxyInfo(EnderecosWeb::raiz(sessao().rio().server()), ProxyInfo);
    // A failure leaves ProxyInfo empty; no connection depends on it.
}
