#include "webview/NavegadorConfiguracao.h"

#include "webview/MotorNavegador.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

TNavegadorConfiguracao::TNavegadorConfiguracao(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PanelNavegadorConfiguracoes"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    LabelAvisoConfiguracoes = new QLabel(this);
    LabelAvisoConfiguracoes->setObjectName(QStringLiteral("LabelAvisoConfiguracoes"));
    LabelAvisoConfiguracoes->setAlignment(Qt::AlignCenter);
    LabelAvisoConfiguracoes->setWordWrap(true);
    LabelAvisoConfiguracoes->setStyleSheet(
        QStringLiteral("color: white; font-family: Tahoma; font-size: 18px; background: transparent;"));
    LabelAvisoConfiguracoes->hide();
    l->addWidget(LabelAvisoConfiguracoes, 1);
}

TNavegadorConfiguracao::~TNavegadorConfiguracao()
{
    // The page must go before its profile.
    delete crm_.data();
    delete perfil_;
}

void TNavegadorConfiguracao::criar()
{
    if (crm_)
        return;
    MotorNavegador::preparar(); // before the engine starts (root needs it)
    // No storage name: off the record, everything stays in memory.
    perfil_ = new QWebEngineProfile(this);
    perfil_->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    perfil_->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    perfil_->setSpellCheckEnabled(false);

    crm_ = new QWebEngineView(this);
    crm_->setObjectName(QStringLiteral("crm"));
    crm_->setAccessibleName(QStringLiteral("Site de configuração"));
    crm_->setContextMenuPolicy(Qt::NoContextMenu);
    auto* pagina = new QWebEnginePage(perfil_, crm_);
    pagina->settings()->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    pagina->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    crm_->setPage(pagina);
    crm_->setVisible(false);
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, crm_, 1);
    connect(pagina, &QWebEnginePage::loadingChanged, this, &TNavegadorConfiguracao::carregamentoMudou);
}

void TNavegadorConfiguracao::carregar(const QUrl& url)
{
    criar();
    pedido_ = url;
    crm_->page()->load(url);
}

void TNavegadorConfiguracao::mostrarAviso(const QString& texto)
{
    if (crm_)
        crm_->setVisible(false);
    LabelAvisoConfiguracoes->setText(texto);
    LabelAvisoConfiguracoes->show();
}

void TNavegadorConfiguracao::esconderAviso()
{
    LabelAvisoConfiguracoes->hide();
}

void TNavegadorConfiguracao::carregamentoMudou(const QWebEngineLoadingInfo& info)
{
    switch (info.status()) {
    case QWebEngineLoadingInfo::LoadSucceededStatus:
        emit OnLoadEnd();
        break;
    case QWebEngineLoadingInfo::LoadFailedStatus:
        // A page the server sent with an error status is still a page to show.
        if (info.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain)
            emit OnLoadEnd();
        else
            emit falhaCarregamento(info.errorString());
        break;
    default: // started, or stopped by a newer load
        break;
    }
}
