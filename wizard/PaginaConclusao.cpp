#include "wizard/PaginaConclusao.h"

#include "dialogs/confirmboxfrm.h"
#include "model/Clock.h"
#include "push/EnvioConfiguracao.h"
#include "push/LinkPushOrvik.h"
#include "widgets/Image.h"

#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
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

TPaginaConclusao::TPaginaConclusao(const TServicosPagina& s, QObject* parent) : TPagina(s, parent)
{
    criarControles();
    ligar(QStringLiteral("Image41"), [this] { EnviarConfiguracoesClick(); });
    ligar(QStringLiteral("Image42"), [this] { nav().voltar(); });
    ligar(QStringLiteral("Image43"), [this] { nav().irPara(PaginaCentrais); });

    linkPush_ = new TLinkPushOrvik(link(), this);
    envio_ = new TEnvioConfiguracao(*linkPush_, relogio(), this);
    // A central that missed the request is asked again while the push waits.
    envio_->setReenvioSolicitacaoMs(5000);
    connect(envio_, &TEnvioConfiguracao::TextoGeral, this, [this](const QString& t) { TextoGeral(t); });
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
    TFramePagina& f = frame(PaginaConclusao);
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

void TPaginaConclusao::criarControles()
{
    auto& f = criarFrame(PaginaConclusao, QStringLiteral("Conclusao"), QStringLiteral("Conclusão"));
    construcao::criarBlocoSimples(f, QStringLiteral("PanelBlocoConclusao"), QSize(551, 153));
    ImageEnvioConclusao = new TImage(f.bloco);
    ImageEnvioConclusao->setObjectName(QStringLiteral("ImageEnvioConclusao"));
    ImageEnvioConclusao->setStretch(true);
    ImageEnvioConclusao->loadDecoracao(QStringLiteral("envio_conclusao.png"));
    ImageEnvioConclusao->setGeometry(0, 0, 551, 153);
    TextEnvioGeral = construcao::rotuloBranco(f.bloco, QStringLiteral("TextEnvioGeral"), 19, true);
    TextEnvioGeral->setAlignment(Qt::AlignCenter);
    TextEnvioGeral->setWordWrap(true);
    TextEnvioGeral->setGeometry(20, 20, 511, 113);
    auto* t = static_cast<QHBoxLayout*>(f.toolbar->layout());
    t->addWidget(criarBotao(f, QStringLiteral("Image43"), QStringLiteral("tool_inicio.png"), QStringLiteral("Início")));
    t->addWidget(criarBotao(f, QStringLiteral("Image42"), QStringLiteral("tool_voltar.png"), QStringLiteral("Voltar")));
    t->addStretch(1);
    auto* enviar = criarBotao(f, QStringLiteral("Image41"), QStringLiteral("tool_enviar.png"), QStringLiteral("Enviar configurações"));
    enviar->setFixedSize(220, 56);
    t->addWidget(enviar);
}

void TPaginaConclusao::TextoGeral(const QString& texto)
{
    TextEnvioGeral->setText(texto);
    TextEnvioGeral->repaint();
}

void TPaginaConclusao::EnviarConfiguracoesClick()
{
    if (ocupado())
        return; // no second action while one runs
    if (!sel().current_central) {
        mostrarMensagem(kSemCentral);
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
        p->executar(QStringLiteral("EnviarConfiguracoesClick"),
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
    auto central = sel().current_central;
    if (!central)
        co_return;
    mostrarEspera(kComunicando);
    TSessao* sessao = &this->sessao();
    TExecutorAcoes* acoes = &this->acoes();
    TEnvioConfiguracao::Recarga recarga = [sessao, acoes](std::shared_ptr<Tcentral> c) -> QCoro::Task<> {
        auto tarefa = sessao->carregarCentral(std::move(c), true);
        co_await tarefa;
        acoes->fecharEspera();
    };
    try {
        auto tarefa = envio_->iniciar(central, recarga);
        inicioMs_ = relogio().nowMs();
        co_await tarefa;
    } catch (...) {
        inicioMs_ = -1;
        fecharEspera(); // the general report shows the error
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
        inicioMs_ = relogio().nowMs();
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
    const qint64 gasto = inicioMs_ >= 0 ? relogio().nowMs() - inicioMs_ : 0;
    TextTempoEnvio->setText(QStringLiteral("Envio concluído em %1.").arg(duracao(gasto)));
    inicioMs_ = -1;
    if (!comAvisos) {
        rolagemAvisos_->hide();
        return;
    }
    // "Concluído" of the push becomes the outcome, the items left out listed below.
    TextoGeral(resumo);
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
    TextoGeral(QStringLiteral("O envio não foi concluído."));
    if (!r.detalhe.isEmpty())
        qWarning().noquote() << "Envio:" << r.erro << "-" << r.detalhe;
    mostrarMensagem(r.erro);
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
        if (QWidget* w = p->janela())
            w->close();
    }(QPointer<TPaginaConclusao>(this));
    return false;
}
