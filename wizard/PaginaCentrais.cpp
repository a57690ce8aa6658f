#include "wizard/PaginaCentrais.h"

#include "wizard/Carrosseis.h"
#include "wizard/PaginaDispositivos.h"
#include "wizard/PaginaLogin.h"

#include "dialogs/aboutboxfrm.h"
#include "lan/Main_Form.h"
#include "model/Temporizador.h"
#include "project/EdicaoProjeto.h"
#include "project/Gravacao.h"
#include "widgets/GatewayPanels.h"
#include "widgets/Image.h"
#include "widgets/PanelCarrossel.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>

const QString TPaginaCentrais::textoProcurando = QStringLiteral("Procurando Centrais");

namespace {
const QString kComunicando = QStringLiteral("Comunicando com o servidor. Aguarde.");
const QString kFalhaSalvarCentral = QStringLiteral(
    "Não foi possível salvar no servidor a central %1. Ela fica na lista e será salva na próxima resposta "
    "da central ou ao clicar nela.");
} // namespace

TPaginaCentrais::TPaginaCentrais(const TServicosPagina& s, QObject* parent) : TPagina(s, parent)
{
    criarControles();
    ligar(QStringLiteral("ImageToolCentraisInicio"), [this] {
        // Back at the login nobody can enter again with the password left in its box.
        nav().pagina<TPaginaLogin>().limparSenha();
        nav().irPara(PaginaLogin);
    });
    ligar(QStringLiteral("ImageToolCentraisApagar"), [this] { ApagarCentralsClick(); });
    ligar(QStringLiteral("ImageToolCentraisReconhecer"), [this] { ReconhecerCentrais(); });
    // ImageToolCentraisAvancar / ImageToolCentraisVoltar stay hidden and disabled.
    connect(&link(), &TMainOrvik::addNewCentral, this, &TPaginaCentrais::addNewCentral);

    TimerCentralProcess = new TTemporizador(relogio(), QStringLiteral("TimerCentralProcess"), 50, true, this);
    connect(TimerCentralProcess, &TTemporizador::timeout, this, [this] {
        TimerCentralProcess->stop();
        makeScrollBoxCentrais();
        sel().ptodelete = nullptr;
    });
    TimerReconhecerCentrais = new TTemporizador(relogio(), QStringLiteral("TimerReconhecerCentrais"), 1000, true, this);
    connect(TimerReconhecerCentrais, &TTemporizador::timeout, this, [this] {
        TimerReconhecerCentrais->stop();
        executarJa(QStringLiteral("TimerReconhecerCentrais"), [this] { TimerReconhecerCentraisTimer(); });
    });
}

void TPaginaCentrais::criarControles()
{
    auto& f = criarFrame(PaginaCentrais, QStringLiteral("Centrais"), QStringLiteral("Centrais"));
    construcao::criarBloco(f, QStringLiteral("CENTRAIS DISPONÍVEIS"), QSize(549, 153), QSize(576, 168));
    auto* t = static_cast<QHBoxLayout*>(f.toolbar->layout());
    t->addWidget(criarBotao(f, QStringLiteral("ImageToolCentraisInicio"), QStringLiteral("tool_inicio.png"), QStringLiteral("Início")));
    auto* voltar = criarBotao(f, QStringLiteral("ImageToolCentraisVoltar"), QStringLiteral("tool_voltar.png"), QStringLiteral("Voltar"));
    t->addWidget(voltar);
    t->addStretch(1);
    t->addWidget(criarBotao(f, QStringLiteral("ImageToolCentraisApagar"), QStringLiteral("tool_apagar.png"), QStringLiteral("Apagar")));
    t->addWidget(criarBotao(f, QStringLiteral("ImageToolCentraisReconhecer"), QStringLiteral("tool_reconhecer.png"), QStringLiteral("Reconhecer")));
    t->addStretch(1);
    auto* avancar = criarBotao(f, QStringLiteral("ImageToolCentraisAvancar"), QStringLiteral("tool_avancar.png"), QStringLiteral("Avançar"));
    t->addWidget(avancar);
    // Both hidden and disabled: the centrals page moves on by a click on a central.
    for (auto* b : {voltar, avancar}) {
        b->setEnabled(false);
        b->hide();
    }
    // Keep the toolbar's balance while the two are hidden.
    auto* esq = new QWidget(f.toolbar);
    esq->setFixedWidth(160);
    t->insertWidget(1, esq);
    auto* dir = new QWidget(f.toolbar);
    dir->setFixedWidth(160 + 166);
    t->addWidget(dir);
}

void TPaginaCentrais::limpar()
{
    carrosseis::destruirPaineis(carrossel(PaginaCentrais));
    carrossel(PaginaCentrais)->ResetScroll();
}

void TPaginaCentrais::aposLogin()
{
    makeScrollBoxCentrais();
    TimerReconhecerCentrais->start();
}

void TPaginaCentrais::makeScrollBoxCentrais()
{
    auto& s = sel();
    carrosseis::reconstruir<Tcentral, TCentralGatewayIconPanel>(
        carrossel(PaginaCentrais), s, edicao(), s.current_bancodados, s.old_bancodados,
        [](TBancoDados& b) -> TabelaCentral& { return b.lcentrais; }, 57,
        [this](TCentralGatewayIconPanel* p, const std::shared_ptr<Tcentral>& c) {
            carrosseis::figuraDecoracao(p, QStringLiteral("central.png"));
            p->OnClick = [this](QObject* sender, const std::shared_ptr<TIdObject>& data) {
                auto central = std::dynamic_pointer_cast<Tcentral>(data);
                executarJa(QStringLiteral("ScrollBoxCentraisItensOnClick"),
                           [this, sender, central] { ScrollBoxCentraisItensOnClick(sender, central); });
            };
            p->excluirClick = [this](QObject*, const std::shared_ptr<TIdObject>& data) {
                auto central = std::dynamic_pointer_cast<Tcentral>(data);
                executar(QStringLiteral("ApagaItemCentral"), [this, central] { return ApagaItemCentral(central); });
            };
            if (c->ativo)
                p->ShowVerify();
        });
    emit repintar();
}

QCoro::Task<> TPaginaCentrais::ApagaItemCentral(std::shared_ptr<Tcentral> c)
{
    if (!c)
        co_return;
    auto& s = sel();
    s.old_bancodados = s.current_bancodados;
    mostrarEspera(textoSalvando);
    carrosseis::destruirPaineis(carrossel(PaginaCentrais));
    s.current_bancodados = c->bancodados_pai.lock();
    auto tarefa = edicao().apagarCentral(c);
    const TResultado r = co_await tarefa;
    TimerCentralProcess->start();
    fecharEspera();
    reportarErros({r.mensagem()});
}

void TPaginaCentrais::ScrollBoxCentraisItensOnClick(QObject*, std::shared_ptr<Tcentral> Data)
{
    if (!Data)
        return;
    executar(QStringLiteral("ScrollBoxCentraisItensOnClick"),
                [this, Data]() -> QCoro::Task<> {
                    auto tarefa = selecionarCentral(Data);
                    co_await tarefa;
                });
}

QCoro::Task<> TPaginaCentrais::selecionarCentral(std::shared_ptr<Tcentral> central)
{
    auto& s = sel();
    s.old_central = s.current_central;
    s.current_central = central;
    // Replies (registrations, RTS) are taken from the selected central only.
    link().setCentralAtual(central);
    mostrarEspera(kComunicando);
    {
        auto tarefa = sessao().carregarCentral(central, false);
        co_await tarefa; // an error leaves here: the general report closes the box and shows it
    }
    nav().pagina<TPaginaDispositivos>().makeScrollBoxDispositivos();
    s.old_central = nullptr;
    nav().irPara(PaginaDispositivos);
    fecharEspera();
}

void TPaginaCentrais::ApagarCentralsClick()
{
    removeSelectedCentral();
}

void TPaginaCentrais::removeSelectedCentral()
{
    for (QWidget* p : paineis(PaginaCentrais))
        if (auto* t = qobject_cast<TPanelItem*>(p))
            t->ShowExclude();
}

void TPaginaCentrais::ReconhecerCentrais()
{
    link().reconhecer_central(sel().current_bancodados.get());
    makeScrollBoxCentrais();
    // The search time shows as after the login; answers fill the carousel meanwhile.
    [](QPointer<TPaginaCentrais> p) -> QCoro::Task<> {
        if (!p)
            co_return;
        auto tarefa = frmAbout()->ShowFormTimed(textoProcurando, tempoProcurandoMs);
        co_await tarefa;
    }(QPointer<TPaginaCentrais>(this));
}

void TPaginaCentrais::TimerReconhecerCentraisTimer()
{
    // The timed box is modal: the answers are matched while it is shown.
    [](QPointer<TPaginaCentrais> p) -> QCoro::Task<> {
        if (p) {
            auto tarefa = p->reconhecerComEspera();
            co_await tarefa;
        }
    }(QPointer<TPaginaCentrais>(this));
}

QCoro::Task<> TPaginaCentrais::reconhecerComEspera()
{
    link().reconhecer_central(sel().current_bancodados.get());
    auto tarefa = frmAbout()->ShowFormTimed(textoProcurando, tempoProcurandoMs);
    co_await tarefa;
}

void TPaginaCentrais::addNewCentral(const TRespostaCentral& resposta)
{
    // Before a login there is no project to put the central into.
    if (!sel().current_bancodados || sessao().login.Id_Usuario == 0) {
        qInfo().noquote() << "resposta de central ignorada (nenhum projeto carregado):" << resposta.mac;
        return;
    }
    fila_.append(resposta);
    if (!processando_)
        processarFila();
}

QCoro::Task<> TPaginaCentrais::processarFila()
{
    processando_ = true;
    QPointer<TPaginaCentrais> self(this);
    while (self && !fila_.isEmpty()) {
        const TRespostaCentral r = fila_.takeFirst();
        try {
            auto tarefa = add_New_Central(r);
            co_await tarefa;
        } catch (const CloudError& e) {
            if (self)
                reportarErro(e.mensagem, QStringLiteral("add_New_Central: ") + e.detalhe);
        } catch (const std::exception& e) {
            if (self)
                reportarErro(QString::fromLocal8Bit(e.what()), QStringLiteral("add_New_Central"));
        }
    }
    if (self)
        processando_ = false;
}

QCoro::Task<> TPaginaCentrais::add_New_Central(TRespostaCentral resposta)
{
    auto& s = sel();
    auto banco = s.current_bancodados;
    if (!banco)
        co_return;
    TExecutorAcoes::Ocupado ocupado(acoes());
    s.old_bancodados = banco;
    TCasamentoCentral r = edicao().casarCentral(banco, resposta);
    if (!r.central)
        co_return;
    // The tiles go at once; the carousel comes back after the save.
    makeScrollBoxCentrais();
    auto tarefa = edicao().salvar(r.central, QStringLiteral("a central ") + r.central->nome);
    const TResultado salva = co_await tarefa;
    if (s.current_bancodados == banco)
        makeScrollBoxCentrais();
    emit centralCasada(r.central, r.nova, salva.ok());
    if (!salva) {
        QString texto = kFalhaSalvarCentral.arg(r.central->nome);
        if (!TGravacao::ehRecusa(salva.erro()) && !salva.erro().mensagem.isEmpty())
            texto += QLatin1Char('\n') + salva.erro().mensagem;
        reportarErro(texto);
    }
}
