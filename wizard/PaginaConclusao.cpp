#include "wizard/PaginaConclusao.h"

#include "dialogs/confirmboxfrm.h"
#include "model/Clock.h"
#include "push/EnvioConfiguracao.h"
#include "push/LinkPushOrvik.h"

#include <QDebug>
#include <QGridLayout>
#include <QPointer>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

const QString TPaginaConclusao::textoPergunta =
    QStringLiteral("Deseja iniciar o processo de envio das configurações?");
const QString TPaginaConclusao::textoInterromper =
    QStringLiteral("O envio das configurações está em andamento. Deseja interromper?");

namespace {
const QString kComunicando = QStringLiteral("Comunicando com o servidor. Aguarde.");
const QString kSemCentral = QStringLiteral("Selecione uma central antes de enviar as configurações.");
} // namespace

TPaginaConclusao::TPaginaConclusao(TMainEstrutura& w) : TPagina(w)
{
    ligar(QStringLiteral("Image41"), [this] { EnviarConfiguracoesClick(); });
    ligar(QStringLiteral("Image42"), [this] { w_.PreviousPageButtonClick(); });
    ligar(QStringLiteral("Image43"), [this] { w_.goCentrais(); });

    linkPush_ = new TLinkPushOrvik(w_.link(), this);
    envio_ = new TEnvioConfiguracao(*linkPush_, TClock::instance(), this);
    // A central that missed the request is asked again while the push waits.
    envio_->setReenvioSolicitacaoMs(5000);
    connect(envio_, &TEnvioConfiguracao::TextoGeral, this, [this](const QString& t) { w_.TextoGeral(t); });
    connect(envio_, &TEnvioConfiguracao::progresso, this, &TPaginaConclusao::mostrarProgresso);
    connect(envio_, &TEnvioConfiguracao::aguardandoConexao, this, [this] {
        if (TextTempoEnvio)
            TextTempoEnvio->setText(QStringLiteral("Aguardando a central se conectar ao computador."));
    });
    connect(envio_, &TEnvioConfiguracao::concluido, this, &TPaginaConclusao::mostrarConcluido);
    connect(envio_, &TEnvioConfiguracao::terminou, this, [this](const TResultadoPush& r) {
        if (r.estado == TResultadoPush::Estado::Falhou)
            mostrarFalha(r);
    });

    // Under the picture: the bar of the stages and the time line.
    TFramePagina& f = w_.frame(PaginaConclusao);
    auto* bloco = new QWidget(f.central);
    bloco->setObjectName(QStringLiteral("PanelProgressoConclusao"));
    bloco->setFixedWidth(551);
    auto* v = new QVBoxLayout(bloco);
    v->setContentsMargins(0, 12, 0, 0);
    v->setSpacing(8);
    ProgressEnvio = new QProgressBar(bloco);
    ProgressEnvio->setObjectName(QStringLiteral("ProgressEnvio"));
    ProgressEnvio->setAccessibleName(QStringLiteral("Etapas do envio"));
    ProgressEnvio->setRange(0, 10);
    ProgressEnvio->setValue(0);
    ProgressEnvio->setFormat(QStringLiteral("Etapa %v de %m"));
    ProgressEnvio->setFixedHeight(24);
    ProgressEnvio->setStyleSheet(QStringLiteral(
        "QProgressBar { border: 1px solid white; border-radius: 4px; background: rgb(0,29,51); color: white;"
        " text-align: center; font: bold 12px; }"
        "QProgressBar::chunk { background: rgb(6,91,121); border-radius: 3px; }"));
    ProgressEnvio->hide();
    v->addWidget(ProgressEnvio);
    TextTempoEnvio = new QLabel(bloco);
    TextTempoEnvio->setObjectName(QStringLiteral("TextTempoEnvio"));
    TextTempoEnvio->setAlignment(Qt::AlignCenter);
    TextTempoEnvio->setWordWrap(true);
    QFont fonte = TextTempoEnvio->font();
    fonte.setPixelSize(14);
    TextTempoEnvio->setFont(fonte);
    QPalette pal = TextTempoEnvio->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    TextTempoEnvio->setPalette(pal);
    v->addWidget(TextTempoEnvio);
    TextAvisosEnvio = new QLabel(bloco);
    TextAvisosEnvio->setObjectName(QStringLiteral("TextAvisosEnvio"));
    TextAvisosEnvio->setWordWrap(true);
    TextAvisosEnvio->setTextFormat(Qt::PlainText);
    TextAvisosEnvio->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    TextAvisosEnvio->setFont(fonte);
    TextAvisosEnvio->setPalette(pal);
    auto* rolagem = new QScrollArea(bloco);
    rolagem->setObjectName(QStringLiteral("ScrollAvisosEnvio"));
    rolagem->setWidget(TextAvisosEnvio);
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setMaximumHeight(160);
    rolagem->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    rolagem->hide();
    rolagemAvisos_ = rolagem;
    v->addWidget(rolagem);
    v->addStretch(1);
    if (auto* grade = qobject_cast<QGridLayout*>(f.central->layout()))
        grade->addWidget(bloco, 2, 1, Qt::AlignTop | Qt::AlignHCenter);
}

TPaginaConclusao::~TPaginaConclusao() = default;

void TPaginaConclusao::EnviarConfiguracoesClick()
{
    if (w_.ocupado())
        return; // no second action while one runs
    if (!w_.sel().current_central) {
        w_.mostrarMensagem(kSemCentral);
        return;
    }
    // The question is modal by itself; the reload and the start run as one
    // guarded action once it is answered yes.
    [](QPointer<TPaginaConclusao> p) -> QCoro::Task<> {
        int resposta = mrNo;
        {
            auto tarefa = confirmbox()->ShowFormTimed(textoPergunta, QStringLiteral("Orvik"), tempoPerguntaMs);
            resposta = co_await tarefa;
        }
        if (!p || resposta != mrYes)
            co_return;
        p->w_.executar(QStringLiteral("EnviarConfiguracoesClick"),
                       [p]() -> QCoro::Task<> {
                           if (p) {
                               auto tarefa = p->enviarConfiguracoes();
                               co_await tarefa;
                           }
                       });
    }(QPointer<TPaginaConclusao>(this));
}

QCoro::Task<> TPaginaConclusao::enviarConfiguracoes()
{
    auto central = w_.sel().current_central;
    if (!central)
        co_return;
    w_.mostrarEspera(kComunicando);
    TMainEstrutura* janela = &w_;
    TEnvioConfiguracao::Recarga recarga = [janela](std::shared_ptr<Tcentral> c) -> QCoro::Task<> {
        auto tarefa = janela->sessao().carregarCentral(std::move(c), true);
        co_await tarefa;
        janela->fecharEspera();
    };
    try {
        auto tarefa = envio_->iniciar(central, recarga);
        inicioMs_ = TClock::instance().nowMs();
        co_await tarefa;
    } catch (...) {
        inicioMs_ = -1;
        w_.fecharEspera(); // the general report shows the error
        throw;
    }
}

QString TPaginaConclusao::duracao(qint64 ms)
{
    const qint64 s = (ms + 999) / 1000;
    if (s < 60)
        return QStringLiteral("%1 s").arg(s);
    return QStringLiteral("%1 min %2 s").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

void TPaginaConclusao::mostrarProgresso(int step, int objetivo, qint64 restanteMs)
{
    if (objetivo != objetivo_) {
        objetivo_ = objetivo;
        ProgressEnvio->setRange(0, std::max(1, objetivo));
    }
    if (inicioMs_ < 0)
        inicioMs_ = TClock::instance().nowMs();
    ProgressEnvio->setValue(std::clamp(step - 1, 0, ProgressEnvio->maximum()));
    ProgressEnvio->setFormat(QStringLiteral("Etapa %1 de %2").arg(std::max(step, 1)).arg(objetivo));
    ProgressEnvio->show();
    rolagemAvisos_->hide();
    TextTempoEnvio->setText(QStringLiteral("Tempo restante: cerca de %1, mais o tempo de conexão da central.")
                                .arg(duracao(restanteMs)));
}

void TPaginaConclusao::mostrarConcluido()
{
    const auto r = envio_->resultado();
    const bool comAvisos = r && r->estado == TResultadoPush::Estado::ConcluidoComAvisos;
    const QString resumo = comAvisos ? r->resumo() : QStringLiteral("Concluído");
    ProgressEnvio->setValue(ProgressEnvio->maximum());
    ProgressEnvio->setFormat(resumo);
    ProgressEnvio->show();
    const qint64 gasto = inicioMs_ >= 0 ? TClock::instance().nowMs() - inicioMs_ : 0;
    TextTempoEnvio->setText(QStringLiteral("Envio concluído em %1.").arg(duracao(gasto)));
    inicioMs_ = -1;
    if (!comAvisos) {
        rolagemAvisos_->hide();
        return;
    }
    // "Concluído" of the push becomes the outcome, the items left out listed below.
    w_.TextoGeral(resumo);
    QStringList linhas{resumo + QLatin1Char(':')};
    for (const QString& a : r->avisos)
        linhas << QStringLiteral("• ") + a;
    TextAvisosEnvio->setText(linhas.join(QLatin1Char('\n')));
    rolagemAvisos_->show();
}

void TPaginaConclusao::mostrarFalha(const TResultadoPush& r)
{
    inicioMs_ = -1;
    ProgressEnvio->setFormat(QStringLiteral("Não concluído"));
    TextTempoEnvio->setText(r.erro);
    if (r.motivo == TResultadoPush::Motivo::Interrompido)
        return; // asked for: the window is closing
    w_.TextoGeral(QStringLiteral("O envio não foi concluído."));
    if (!r.detalhe.isEmpty())
        qWarning().noquote() << "Envio:" << r.erro << "-" << r.detalhe;
    w_.mostrarMensagem(r.erro);
}

bool TPaginaConclusao::podeFechar()
{
    if (fecharLiberado_ || !envio_->emAndamento())
        return true;
    if (perguntandoFechar_)
        return false;
    perguntandoFechar_ = true;
    [](QPointer<TPaginaConclusao> p) -> QCoro::Task<> {
        int resposta = mrNo;
        {
            auto tarefa = confirmbox()->ShowForm(textoInterromper, QStringLiteral("Orvik"));
            resposta = co_await tarefa;
        }
        if (!p)
            co_return;
        p->perguntandoFechar_ = false;
        if (resposta != mrYes)
            co_return;
        // "EXITCONFIG" to the central and its connection closed, then the window.
        if (p->envio_->emAndamento()) {
            auto tarefa = p->envio_->interromper();
            co_await tarefa;
        }
        if (!p)
            co_return;
        p->fecharLiberado_ = true;
        p->w_.close();
    }(QPointer<TPaginaConclusao>(this));
    return false;
}
