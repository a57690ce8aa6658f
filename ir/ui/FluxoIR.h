// The IR flows of one IR button through the link: learning (capture, wait
// box, analysed code, confirmation), choosing from the IR code database,
// testing (the central plays what it stores under the key) and sending
// (chunk frames 200 ms apart, 500 ms, the store frame, the status line).
// Every wait goes through the injected clock; nothing blocks the window.
#pragma once

#include "model/EstruturaDeDados.h"
#include "model/Selecao.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

#include <qcoro/qcorotask.h>

class TClock;
class TMainOrvik;
class Tconfirmirdb;
class Tconfirmirlearng;
class Twaitirlearning;

class TFluxoIR : public QObject {
    Q_OBJECT
public:
    static constexpr int PausaPedaco = 200;     // after every chunk frame
    static constexpr int PausaAntesGravar = 500; // before the store frame
    static constexpr int PausaConfirmacao = 200; // wait box closed -> confirmation
    static constexpr int TempoEnviando = 5000;   // "Aguarde. Enviando código."

    // The dialogs are created here, owned by owner (the main window).
    TFluxoIR(TMainOrvik& link, TSelecao& sel, TClock& relogio, QWidget* owner, const QString& pastaBancoIR = QString());
    ~TFluxoIR() override;

    Twaitirlearning* espera() const { return FEspera; }
    Tconfirmirlearng* confirmacao() const { return FConfirmacao; }
    Tconfirmirdb* bancoDados() const { return FBancoDados; }

    // The button icon list, for the confirmation's picture.
    void setListaIcones(const TImageListIcon* lista);
    // How a message is shown (default: a message box over the owner).
    std::function<void(const QString& texto)> mensagem;

    // Learning for the button: "CAPTURE IR", then the wait box (modal, 12 s).
    QCoro::Task<> aprenderCodigoIr(std::shared_ptr<Tiavsirs> ir);
    // A learned code (also ""): beeps, then MostraIRLearning. Signals count
    // from a capture request until its confirmation closes (the last one
    // wins); one that no capture asked for changes nothing.
    void LearningCompleto(const QString& Codigo);
    // Stores the code in the button, closes the wait box, 200 ms, confirmation.
    QCoro::Task<> MostraIRLearning(QString codigo);
    // The confirmation for current_ir.
    void mostrarConfirmacao();
    // Test command for current_ir to the current central.
    void TestaIR();
    // Sends the code of current_ir and stores it under its key.
    QCoro::Task<> ProcessaIRCentral();
    // Checks the code and sends its chunk frames; false (with the message)
    // when refused.
    QCoro::Task<bool> EnviaIRCentral(QString Texto, QString IP);
    void SalvaIRCentral(int EnderecoIR, int MACIR, const QString& IP);
    // The database box for the button (modal).
    QCoro::Task<> bancodadosCodigoIr(std::shared_ptr<Tiavsirs> ir);
    // The learned-code beeps (asynchronous).
    static void Som();

    bool enviando() const { return FEnviando; }
    bool aguardandoSinal() const { return FAguardandoSinal; }

    static const QString MsgNenhumSinal;     // nothing received within the time
    static const QString MsgErroCaptura;     // the central's capture error
    static const QString MsgFalhaAnalise;    // the analysis gave no code (confirmation line)
    static const QString MsgCodigoGrande;
    static const QString MsgCodigoNaoValido;
    static QString textoConfirmacao(const QString& nomeBotao);

signals:
    // A send or store ended (ok: the store frame went out).
    void envioConcluido(bool ok);

private:
    void avisar(const QString& texto);
    TMainOrvik& FLink;
    TSelecao& FSel;
    TClock& FRelogio;
    QPointer<QWidget> FOwner;
    Twaitirlearning* FEspera = nullptr;
    Tconfirmirlearng* FConfirmacao = nullptr;
    Tconfirmirdb* FBancoDados = nullptr;
    bool FEnviando = false;
    quint64 FAprendizado = 0; // number of the last capture requested
    bool FAguardandoSinal = false; // a capture was asked for and no signal came yet
    bool FCodigoDoAprendizado = false; // the confirmation shows a learned code (not a chosen one)
};
