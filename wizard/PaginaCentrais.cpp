#include "wizard/PaginaCentrais.h"

#include "dialogs/aboutboxfrm.h"
#include "lan/Main_Form.h"
#include "project/EdicaoProjeto.h"
#include "project/Gravacao.h"
#include "widgets/GatewayPanels.h"

#include <QDebug>
#include <QLineEdit>
#include <QPointer>

const QString TPaginaCentrais::textoProcurando = QStringLiteral("Procurando Centrais");

namespace {
const QString kComunicando = QStringLiteral("Comunicando com o servidor. Aguarde.");
const QString kFalhaSalvarCentral = QStringLiteral(
    "Não foi possível salvar no servidor a central %1. Ela fica na lista e será salva na próxima resposta "
    "da central ou ao clicar nela.");
} // namespace

TPaginaCentrais::TPaginaCentrais(TMainEstrutura& w) : TPagina(w)
{
    ligar(QStringLiteral("ImageToolCentraisInicio"), [this] {
        // Back at the login nobody can enter again with the password left in its box.
        w_.EditSenha->clear();
        w_.ToLoginOnClick();
    });
    ligar(QStringLiteral("ImageToolCentraisApagar"), [this] { ApagarCentralsClick(); });
    ligar(QStringLiteral("ImageToolCentraisReconhecer"), [this] { ReconhecerCentrais(); });
    // ImageToolCentraisAvancar / ImageToolCentraisVoltar stay hidden and disabled.
    w_.aoReconhecerCentrais = [this] { TimerReconhecerCentraisTimer(); };
    connect(&w_.link(), &TMainOrvik::addNewCentral, this, &TPaginaCentrais::addNewCentral);
}

void TPaginaCentrais::ScrollBoxCentraisItensOnClick(QObject*, std::shared_ptr<Tcentral> Data)
{
    if (!Data)
        return;
    w_.executar(QStringLiteral("ScrollBoxCentraisItensOnClick"),
                [this, Data]() -> QCoro::Task<> {
                    auto tarefa = selecionarCentral(Data);
                    co_await tarefa;
                });
}

QCoro::Task<> TPaginaCentrais::selecionarCentral(std::shared_ptr<Tcentral> central)
{
    auto& s = w_.sel();
    s.old_central = s.current_central;
    s.current_central = central;
    // Replies (registrations, RTS) are taken from the selected central only.
    w_.link().setCentralAtual(central);
    w_.mostrarEspera(kComunicando);
    {
        auto tarefa = w_.sessao().carregarCentral(central, false);
        co_await tarefa; // an error leaves here: the general report closes the box and shows it
    }
    w_.makeScrollBoxDispositivos();
    s.old_central = nullptr;
    w_.goToDispositivo();
    w_.fecharEspera();
}

void TPaginaCentrais::ApagarCentralsClick()
{
    removeSelectedCentral();
}

void TPaginaCentrais::removeSelectedCentral()
{
    for (QWidget* p : w_.paineis(PaginaCentrais))
        if (auto* t = qobject_cast<TPanelItem*>(p))
            t->ShowExclude();
}

void TPaginaCentrais::ReconhecerCentrais()
{
    w_.link().reconhecer_central(w_.sel().current_bancodados.get());
    w_.makeScrollBoxCentrais();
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
    w_.link().reconhecer_central(w_.sel().current_bancodados.get());
    auto tarefa = frmAbout()->ShowFormTimed(textoProcurando, tempoProcurandoMs);
    co_await tarefa;
}

void TPaginaCentrais::addNewCentral(const TRespostaCentral& resposta)
{
    // Before a login there is no project to put the central into.
    if (!w_.sel().current_bancodados || w_.sessao().login.Id_Usuario == 0) {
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
                w_.reportarErro(e.mensagem, QStringLiteral("add_New_Central: ") + e.detalhe);
        } catch (const std::exception& e) {
            if (self)
                w_.reportarErro(QString::fromLocal8Bit(e.what()), QStringLiteral("add_New_Central"));
        }
    }
    if (self)
        processando_ = false;
}

QCoro::Task<> TPaginaCentrais::add_New_Central(TRespostaCentral resposta)
{
    auto& s = w_.sel();
    auto banco = s.current_bancodados;
    if (!banco)
        co_return;
    TMainEstrutura::Ocupado ocupado(&w_);
    s.old_bancodados = banco;
    TCasamentoCentral r = w_.edicao().casarCentral(banco, resposta);
    if (!r.central)
        co_return;
    // The tiles go at once; the carousel comes back after the save.
    w_.makeScrollBoxCentrais();
    auto tarefa = w_.edicao().salvar(r.central, QStringLiteral("a central ") + r.central->nome);
    const TResultado salva = co_await tarefa;
    if (s.current_bancodados == banco)
        w_.makeScrollBoxCentrais();
    emit centralCasada(r.central, r.nova, salva.ok());
    if (!salva) {
        QString texto = kFalhaSalvarCentral.arg(r.central->nome);
        if (!TGravacao::ehRecusa(salva.erro()) && !salva.erro().mensagem.isEmpty())
            texto += QLatin1Char('\n') + salva.erro().mensagem;
        w_.reportarErro(texto);
    }
}

void TPaginaCentrais::anexarPainel(TCentralGatewayIconPanel*, const std::shared_ptr<Tcentral>&)
{
}
