#include "dialogs/mensagemfrm.h"
#include "ir/ui/FluxoIR.h"

#include "dialogs/aboutboxfrm.h"
#include "ir/FuncoesIR.h"
#include "ir/ui/Som.h"
#include "ir/ui/confirmirdb.h"
#include "ir/ui/confirmirlearng.h"
#include "ir/ui/waitirlearning.h"
#include "lan/FuncoesOrvik.h"
#include "lan/Main_Form.h"
#include "model/Clock.h"

#include <QDebug>

const QString TFluxoIR::MsgNenhumSinal =
    QStringLiteral("Nenhum sinal recebido. Aponte o controle para o IR Blaster e tente de novo.");
const QString TFluxoIR::MsgErroCaptura = QStringLiteral("A central não conseguiu capturar o sinal.");
const QString TFluxoIR::MsgFalhaAnalise =
    QStringLiteral("O sinal recebido não pôde ser convertido em código IR. Tente de novo.");
const QString TFluxoIR::MsgCodigoGrande = QStringLiteral(
    "M_AV_MSG_CODIGOGRANDE\nO código IR é grande demais para a central (mais de 181 pares de pulsos).");
const QString TFluxoIR::MsgCodigoNaoValido = QStringLiteral(
    "M_AV_MSG_CODIGONAOVALIDO\nO código IR não é válido: a quantidade de palavras não confere com o cabeçalho.");

QString TFluxoIR::textoConfirmacao(const QString& nomeBotao)
{
    return QStringLiteral("Deseja utilizar a função para o botão ") + nomeBotao + QStringLiteral(" configurado?");
}

TFluxoIR::TFluxoIR(TMainOrvik& link, TSelecao& sel, TClock& relogio, QWidget* owner, const QString& pastaBancoIR)
    : QObject(owner), FLink(link), FSel(sel), FRelogio(relogio), FOwner(owner)
{
    FEspera = new Twaitirlearning(relogio, owner);
    FConfirmacao = new Tconfirmirlearng(relogio, owner);
    FBancoDados = new Tconfirmirdb(relogio, owner, pastaBancoIR);

    FConfirmacao->aoSalvar = [this] { ProcessaIRCentral(); };
    FConfirmacao->aoTestar = [this] { TestaIR(); };
    FBancoDados->aoConfirmar = [this](const QString&) {
        FCodigoDoAprendizado = false;
        mostrarConfirmacao();
    };

    // Signals count from a capture request until its confirmation closes.
    connect(FConfirmacao, &TCaixaBase::fechado, this, [this](int) { FAguardandoSinal = false; });
    connect(&FLink, &TMainOrvik::learningCompleto, this, &TFluxoIR::LearningCompleto);
    connect(&FLink, &TMainOrvik::capturaIRErro, this, [this] {
        const bool pedido = FAguardandoSinal;
        FAguardandoSinal = false;
        FEspera->CloseForm();
        if (pedido)
            avisar(MsgErroCaptura);
    });
    connect(&FLink, &TMainOrvik::respostaSalvarIR, this,
            [this](int, const QString& texto) { FConfirmacao->RespostaSalvarIR(texto); });
    connect(&FLink, &TMainOrvik::erroAnaliseIR, this, [this](const QString& m) { avisar(m); });
}

TFluxoIR::~TFluxoIR() = default;

void TFluxoIR::setListaIcones(const TImageListIcon* lista) { FConfirmacao->setListaIcones(lista); }

void TFluxoIR::avisar(const QString& texto)
{
    if (mensagem) {
        mensagem(texto);
        return;
    }
    auto* m = new TfrmMensagem(FOwner);
    m->setAttribute(Qt::WA_DeleteOnClose);
    m->setMensagem(texto);
    m->abrir();
}

void TFluxoIR::Som() { TSom::Som(); }

QCoro::Task<> TFluxoIR::aprenderCodigoIr(std::shared_ptr<Tiavsirs> ir)
{
    if (!ir)
        co_return;
    FSel.current_ir = ir;
    const auto central = FSel.current_central;
    if (!central || central->IP.isEmpty()) {
        avisar(QStringLiteral("Nenhuma central selecionada: escolha a central antes de aprender um código."));
        co_return;
    }
    // Replies are taken from the current central only.
    if (FLink.centralAtual() != central)
        FLink.setCentralAtual(central);
    ++FAprendizado;
    FAguardandoSinal = true;
    FLink.DirectUDPIPMessage(QStringLiteral("CAPTURE IR"), central->IP);
    const quint64 numero = FAprendizado;
    QPointer<TFluxoIR> self(this);
    auto tarefa = FEspera->ShowFormTimed(QStringLiteral("Aprendendo"), QStringLiteral("IR"), 10000);
    const int r = co_await tarefa;
    // The time ran out for this capture and no signal came.
    if (self && r == mrCancel && FEspera->tempoEsgotado() && numero == FAprendizado && FAguardandoSinal)
        avisar(MsgNenhumSinal);
}

void TFluxoIR::LearningCompleto(const QString& Codigo)
{
    if (!FSel.current_ir || !FAguardandoSinal)
        return; // nothing asked for a code
    Som();
    MostraIRLearning(Codigo);
}

QCoro::Task<> TFluxoIR::MostraIRLearning(QString codigo)
{
    auto ir = FSel.current_ir;
    if (!ir)
        co_return;
    ir->codigo = codigo;
    FEspera->CloseForm();
    FCodigoDoAprendizado = true;
    const quint64 numero = FAprendizado;
    QPointer<TFluxoIR> self(this);
    auto pausa = FRelogio.pause(PausaConfirmacao);
    co_await pausa;
    // A newer signal may have arrived meanwhile: the last one shows.
    if (!self || numero != FAprendizado || FSel.current_ir != ir)
        co_return;
    mostrarConfirmacao();
}

void TFluxoIR::mostrarConfirmacao()
{
    const auto ir = FSel.current_ir;
    if (!ir)
        return;
    FConfirmacao->setCodigo(ir->codigo, FCodigoDoAprendizado ? MsgFalhaAnalise : Tconfirmirlearng::TextoSemCodigo);
    FConfirmacao->ShowForm(textoConfirmacao(ir->nome), QStringLiteral("Confirmação"), ir->icones_id);
}

void TFluxoIR::TestaIR()
{
    const auto central = FSel.current_central;
    const auto iav = FSel.current_iav;
    const auto ir = FSel.current_ir;
    if (!central || !iav || !ir)
        return;
    FLink.DirectUDPIPMessage(comandoTestaIR(iav->mac, ir->key), central->IP);
}

QCoro::Task<> TFluxoIR::ProcessaIRCentral()
{
    const auto central = FSel.current_central;
    const auto iav = FSel.current_iav;
    const auto ir = FSel.current_ir;
    if (FEnviando || !central || !iav || !ir)
        co_return;
    FEnviando = true;
    QPointer<TFluxoIR> self(this);
    const QString IP = central->IP;
    const int key = ir->key;
    const int mac = iav->mac;
    const QString codigo = ir->codigo;
    bool ok = false;
    try {
        frmAbout()->ShowFormTimedNotModal(QStringLiteral("Aguarde. Enviando código."), TempoEnviando);
        auto envio = EnviaIRCentral(codigo, IP);
        co_await envio;
        auto pausa = FRelogio.pause(PausaAntesGravar);
        co_await pausa;
        if (!self)
            co_return;
        // Also after a refused code: the central answers with its status.
        SalvaIRCentral(key, mac, IP);
        ok = true;
    } catch (const TErroEnvioUDP& e) {
        if (self)
            avisar(QStringLiteral("Send Modulos ") + e.mensagem());
    } catch (const EHexInvalido& e) {
        if (self)
            avisar(e.mensagem());
    } catch (const std::exception& e) {
        if (self)
            avisar(QString::fromLocal8Bit(e.what()));
    }
    if (!self)
        co_return;
    FEnviando = false;
    emit envioConcluido(ok);
}

QCoro::Task<bool> TFluxoIR::EnviaIRCentral(QString Texto, QString IP)
{
    // A fault in the text (a non-hex word) propagates: the send is abandoned.
    const TVerificacaoIR v = VerificaCodigoIR(Texto);
    if (v == TVerificacaoIR::CodigoGrande) {
        avisar(MsgCodigoGrande);
        co_return false;
    }
    if (v == TVerificacaoIR::CodigoNaoValido) {
        avisar(MsgCodigoNaoValido);
        co_return false;
    }
    const QList<QByteArray> quadros = GeraFramesIR(Texto);
    QPointer<TFluxoIR> self(this);
    for (const QByteArray& q : quadros) {
        if (!self)
            co_return false;
        FLink.DoSend(q, int(q.size()), 0, IP);
        auto pausa = FRelogio.pause(PausaPedaco);
        co_await pausa;
    }
    co_return true;
}

void TFluxoIR::SalvaIRCentral(int EnderecoIR, int MACIR, const QString& IP)
{
    FLink.SalvaIRCentral(EnderecoIR, MACIR, IP);
}

QCoro::Task<> TFluxoIR::bancodadosCodigoIr(std::shared_ptr<Tiavsirs> ir)
{
    if (!ir)
        co_return;
    FSel.current_ir = ir;
    FAguardandoSinal = false; // a late signal must not replace the chosen code
    FBancoDados->setBotao(ir);
    auto tarefa = FBancoDados->ShowForm(QStringLiteral("Selecione a função para o botão ") + ir->nome + QStringLiteral("."),
                                        QStringLiteral("Adicionar Botão do Banco de Dados"));
    co_await tarefa;
}
