#include "wizard/PaginaDispositivos.h"

#include "wizard/Carrosseis.h"
#include "wizard/PaginaConclusao.h"
#include "wizard/PaginaCortinas.h"
#include "wizard/PaginaIAVs.h"

#include "dialogs/waitdevicesfrm.h"
#include "lan/Main_Form.h"
#include "model/Clock.h"
#include "model/Temporizador.h"
#include "project/EdicaoProjeto.h"
#include "project/Gravacao.h"
#include "push/EnvioConfiguracao.h"
#include "widgets/GatewayPanels.h"
#include "widgets/Image.h"

#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <utility>
#include <vector>

const QString TPaginaDispositivos::textoFalhaCadastro = QStringLiteral(
    "Não foi possível salvar no servidor. O dispositivo não foi cadastrado; repita o reconhecimento.");
const QString TPaginaDispositivos::textoSemIAV = QStringLiteral(
    "O IR Blaster deste dispositivo não está no projeto. Apague o dispositivo e cadastre-o novamente.");

const QString TPaginaDispositivos::textoEnvioConcluido = QStringLiteral("Saídas enviadas à central.");
const QString TPaginaDispositivos::textoEnvioComAvisos = QStringLiteral("Saídas enviadas à central, com avisos:");
const QString TPaginaDispositivos::textoEnvioFalhou =
    QStringLiteral("Não foi possível enviar as saídas à central. Tente novamente.");

namespace {

const QString kSemCentral = QStringLiteral("Selecione uma central na página de centrais.");

} // namespace

TPaginaDispositivos::TPaginaDispositivos(const TServicosPagina& s, QObject* parent) : TPagina(s, parent)
{
    criarControles();
    ligar(QStringLiteral("ImageToolDispositivosVoltar"), [this] { nav().anterior(); });
    ligar(QStringLiteral("ImageToolDispositivosSalvar"), [this] { SalvarDispositivosClick(); });
    ligar(QStringLiteral("ImageToolDispositivosApagar"), [this] { ApagarDispositivoClick(); });
    ligar(QStringLiteral("ImageToolDispositivosAdicionar"), [this] { AdicionarDispositivosClick(); });
    ligar(QStringLiteral("ImageToolDispositivosAvancar"), [this] { nav().avancar(); });
    connect(&link(), &TMainOrvik::addNewDispositivo, this, &TPaginaDispositivos::addNewDispositivo);

    TimerDispositivoProcess = new TTemporizador(relogio(), QStringLiteral("TimerDispositivoProcess"), 50, true, this);
    connect(TimerDispositivoProcess, &TTemporizador::timeout, this, [this] {
        TimerDispositivoProcess->stop();
        makeScrollBoxDispositivos();
        sel().ptodelete = nullptr;
    });
    TimerReconhecerDispositivos =
        new TTemporizador(relogio(), QStringLiteral("TimerReconhecerDispositivos"), 1000, true, this);
    connect(TimerReconhecerDispositivos, &TTemporizador::timeout, this, [this] {
        TimerReconhecerDispositivos->stop();
        makeScrollBoxDispositivos();
    });
}

void TPaginaDispositivos::criarControles()
{
    auto& f = criarFrame(PaginaDispositivos, QStringLiteral("Dispositivos"), QStringLiteral("Dispositivos"));
    construcao::criarBloco(f, QStringLiteral("DISPOSITIVOS DISPONÍVEIS"), QSize(549, 153), QSize(576, 168));
    auto* t = static_cast<QHBoxLayout*>(f.toolbar->layout());
    t->addWidget(criarBotao(f, QStringLiteral("ImageToolDispositivosVoltar"), QStringLiteral("tool_voltar.png"), QStringLiteral("Voltar")));
    t->addStretch(1);
    t->addWidget(criarBotao(f, QStringLiteral("ImageToolDispositivosSalvar"), QStringLiteral("tool_salvar.png"), QStringLiteral("Salvar")));
    t->addWidget(criarBotao(f, QStringLiteral("ImageToolDispositivosApagar"), QStringLiteral("tool_apagar.png"), QStringLiteral("Apagar")));
    t->addWidget(criarBotao(f, QStringLiteral("ImageToolDispositivosAdicionar"), QStringLiteral("tool_adicionar.png"), QStringLiteral("Adicionar")));
    t->addStretch(1);
    t->addWidget(criarBotao(f, QStringLiteral("ImageToolDispositivosAvancar"), QStringLiteral("tool_avancar.png"), QStringLiteral("Avançar")));

    // Under the carousel: the outputs push's stage texts and its outcome.
    TextEnvioDispositivos = new QLabel(f.central);
    TextEnvioDispositivos->setObjectName(QStringLiteral("TextEnvioDispositivos"));
    TextEnvioDispositivos->setAccessibleName(QStringLiteral("Envio das saídas"));
    TextEnvioDispositivos->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    TextEnvioDispositivos->setWordWrap(true);
    TextEnvioDispositivos->setFixedWidth(576);
    TextEnvioDispositivos->setContentsMargins(0, 12, 0, 0);
    QFont fonte;
    fonte.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")});
    fonte.setPixelSize(16);
    fonte.setBold(true);
    TextEnvioDispositivos->setFont(fonte);
    QPalette pal = TextEnvioDispositivos->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    TextEnvioDispositivos->setPalette(pal);
    if (auto* grade = qobject_cast<QGridLayout*>(f.central->layout()))
        grade->addWidget(TextEnvioDispositivos, 2, 1, Qt::AlignTop | Qt::AlignHCenter);
}

void TPaginaDispositivos::limpar()
{
    carrosseis::destruirPaineis(carrossel(PaginaDispositivos));
    carrossel(PaginaDispositivos)->ResetScroll();
}

void TPaginaDispositivos::makeScrollBoxDispositivos()
{
    auto& s = sel();
    carrosseis::reconstruir<Tdispositivos, TDispositivoGatewayIconPanel>(
        carrossel(PaginaDispositivos), s, edicao(), s.current_central, s.old_central,
        [](Tcentral& c) -> TabelaDispositivos& { return c.ldispositivos; }, 57,
        [this](TDispositivoGatewayIconPanel* p, const std::shared_ptr<Tdispositivos>& d) {
            const QString arq = carrosseis::arquivoIcone(sel(), d->icones_id);
            if (!arq.isEmpty())
                p->setImageName(arq);
            p->OnClick = [this](QObject* sender, const std::shared_ptr<TIdObject>& data) {
                auto disp = std::dynamic_pointer_cast<Tdispositivos>(data);
                executarJa(QStringLiteral("ScrollBoxDispositivosItensOnClick"),
                           [this, sender, disp] { ScrollBoxDispositivosItensOnClick(sender, disp); });
            };
            p->excluirClick = [this](QObject*, const std::shared_ptr<TIdObject>& data) {
                auto disp = std::dynamic_pointer_cast<Tdispositivos>(data);
                executar(QStringLiteral("ApagaItemDispositivo"), [this, disp] { return ApagaItemDispositivo(disp); });
            };
        });
    emit repintar();
}

QCoro::Task<> TPaginaDispositivos::ApagaItemDispositivo(std::shared_ptr<Tdispositivos> d)
{
    if (!d)
        co_return;
    auto& s = sel();
    s.old_central = s.current_central;
    mostrarEspera(textoSalvando);
    carrosseis::destruirPaineis(carrossel(PaginaDispositivos));
    carrosseis::destruirPaineis(carrossel(PaginaIAVs));
    s.current_central = d->central_pai.lock();
    auto tarefa = edicao().apagarDispositivo(d, s.old_central);
    const TResultado r = co_await tarefa;
    makeScrollBoxDispositivos();
    TimerDispositivoProcess->start();
    fecharEspera();
    reportarErros({r.mensagem()});
}

void TPaginaDispositivos::acompanharEnvio()
{
    if (acompanhando_)
        return;
    acompanhando_ = true;
    TEnvioConfiguracao& envio = nav().pagina<TPaginaConclusao>().envio();
    // Only the outputs push (one stage) speaks here; the full push has its own page.
    auto daqui = [&envio] { return envio.objetivo() == 1; };
    connect(&envio, &TEnvioConfiguracao::TextoGeral, this, [this, daqui](const QString& t) {
        if (daqui() && !t.isEmpty())
            TextEnvioDispositivos->setText(t);
    });
    connect(&envio, &TEnvioConfiguracao::aguardandoConexao, this, [this, daqui] {
        if (daqui())
            TextEnvioDispositivos->setText(QStringLiteral("Aguardando a central se conectar ao computador."));
    });
    connect(&envio, &TEnvioConfiguracao::aviso, this, [this, daqui](const QString& t) {
        if (daqui())
            avisosEnvio_ << t;
    });
    connect(&envio, &TEnvioConfiguracao::concluido, this, [this, daqui] {
        if (!daqui())
            return;
        if (avisosEnvio_.isEmpty()) {
            TextEnvioDispositivos->setText(textoEnvioConcluido);
            TextEnvioDispositivos->setToolTip(QString());
            return;
        }
        // With warnings: the first ones here, all of them in the tooltip.
        QStringList primeiros = avisosEnvio_.mid(0, 2);
        if (avisosEnvio_.size() > 2)
            primeiros << QStringLiteral("… e mais %1.").arg(avisosEnvio_.size() - 2);
        TextEnvioDispositivos->setText(textoEnvioComAvisos + QLatin1Char('\n') + primeiros.join(QLatin1Char('\n')));
        TextEnvioDispositivos->setToolTip(avisosEnvio_.join(QLatin1Char('\n')));
    });
}

void TPaginaDispositivos::ScrollBoxDispositivosItensOnClick(QObject*, std::shared_ptr<Tdispositivos> Data)
{
    if (!Data)
        return;
    auto& s = sel();
    s.old_dispositivo = s.current_dispositivo;
    s.current_dispositivo = Data;
    if (Data->tipo == 4) {
        auto central = Data->central_pai.lock();
        if (!central)
            central = s.current_central;
        const int i = central ? central->liavs.getIndexByMac(Data->mac) : -1;
        if (i < 0) {
            // Nothing to show on the channels page: say so and stay here.
            mostrarMensagem(textoSemIAV);
        } else {
            s.old_iav = s.current_iav;
            s.current_iav = central->liavs.at(i);
            nav().pagina<TPaginaIAVs>().makeScrollBoxIAVsCanais();
            s.old_iav = nullptr;
            nav().irPara(PaginaControles);
        }
    } else if (Data->tipo == 10) {
        link().RegistrarRTS();
        auto& cortinas = nav().pagina<TPaginaCortinas>();
        cortinas.mostrarNome(Data->nome);
        cortinas.makeScrollBoxCortinas();
        nav().irPara(PaginaCortinas);
    }
    s.old_dispositivo = nullptr;
}

void TPaginaDispositivos::ApagarDispositivoClick()
{
    removeSelectedDispositivo();
}

void TPaginaDispositivos::removeSelectedDispositivo()
{
    for (QWidget* p : paineis(PaginaDispositivos))
        if (auto* t = qobject_cast<TPanelItem*>(p))
            t->ShowExclude();
}

void TPaginaDispositivos::AdicionarDispositivosClick()
{
    if (ocupado())
        return; // no second action while one runs
    // The modal wait box blocks the window by itself; no busy cursor over it.
    [](QPointer<TPaginaDispositivos> p) -> QCoro::Task<> {
        if (p)
            co_await p->registrarDispositivo();
    }(QPointer<TPaginaDispositivos>(this));
}

QCoro::Task<> TPaginaDispositivos::registrarDispositivo()
{
    if (!sel().current_central) {
        mostrarMensagem(kSemCentral);
        co_return;
    }
    link().setCentralAtual(sel().current_central);
    cadastroCancelado_ = false;
    link().RegistrarDispositivo();
    Twaitdevices* caixa = waitdevices();
    // "Cancelar": a device that reports after it is not registered.
    const auto conexao = connect(caixa, &Twaitdevices::cancelado, this, [this] { cadastroCancelado_ = true; });
    auto tarefa = caixa->ShowModal();
    const int r = co_await tarefa;
    QObject::disconnect(conexao);
    if (r == mrYes)
        TimerReconhecerDispositivos->start();
}

void TPaginaDispositivos::SalvarDispositivosClick()
{
    auto central = sel().current_central;
    if (!central) {
        mostrarMensagem(kSemCentral);
        return;
    }
    acompanharEnvio();
    executar(QStringLiteral("SalvarDispositivosClick"), [this, central]() -> QCoro::Task<> {
        avisosEnvio_.clear();
        TextEnvioDispositivos->setText(QString());
        QPointer<QLabel> texto(TextEnvioDispositivos);
        try {
            auto tarefa = nav().pagina<TPaginaConclusao>().envio().iniciarSaidas(central);
            co_await tarefa;
        } catch (...) {
            if (texto)
                texto->setText(textoEnvioFalhou);
            throw; // the general report shows the reason
        }
    });
}

void TPaginaDispositivos::addNewDispositivo(int tipo, const QString& versao, int mac)
{
    if (cadastroCancelado_) {
        qInfo().noquote() << "dispositivo ignorado (cadastro cancelado):" << mac;
        return;
    }
    fila_.append(Registro{tipo, versao, mac});
    if (!processando_)
        processarFila();
}

QCoro::Task<> TPaginaDispositivos::processarFila()
{
    processando_ = true;
    QPointer<TPaginaDispositivos> self(this);
    while (self && !fila_.isEmpty()) {
        const Registro r = fila_.takeFirst();
        TCadastroDispositivo res;
        {
            auto tarefa = add_new_dispositivo(r.tipo, r.versao, r.mac);
            res = co_await tarefa;
        }
        if (!self)
            co_return;
        // The refresh rebuilds the current central's carousels (no old parent set).
        makeScrollBoxDispositivos();
        nav().pagina<TPaginaIAVs>().makeScrollBoxIAVs();
        emit dispositivoProcessado(res);
        if (!res.salvo)
            reportarErro(res.erro.isEmpty() ? textoFalhaCadastro : textoFalhaCadastro + QLatin1Char('\n') + res.erro);
    }
    if (self)
        processando_ = false;
}

QCoro::Task<TCadastroDispositivo> TPaginaDispositivos::add_new_dispositivo(int tipo, QString versao, int mac)
{
    TExecutorAcoes::Ocupado ocupado(acoes());
    waitdevices()->CloseForm();
    {
        auto pausa = relogio().pause(100);
        co_await pausa;
    }
    mostrarEspera(textoSalvando);
    TCadastroDispositivo res;
    {
        auto tarefa = criarRegistros(tipo, versao, mac);
        res = co_await tarefa;
    }
    fecharEspera();
    co_return res;
}

QCoro::Task<TCadastroDispositivo> TPaginaDispositivos::criarRegistros(int tipo, QString versao, int mac)
{
    TCadastroDispositivo res;
    auto central = sel().current_central;
    auto banco = sel().current_bancodados;
    if (!central || !banco)
        co_return res;
    auto tarefa = edicao().registrar(*banco, central, tipo, versao, mac);
    const TDispositivoRegistrado r = co_await tarefa;
    res.iav = r.iav;
    res.dispositivo = r.dispositivo;
    res.keypad = r.keypad;
    res.salvo = r.resultado.ok();
    if (!res.salvo && !TGravacao::ehRecusa(r.resultado.erro()))
        res.erro = r.resultado.erro().mensagem; // a refusal adds nothing to the page's text
    co_return res;
}
