// Confirmation of a learned or chosen IR code: non-modal, reused. SALVAR
// sends the code to the central and stores it under the button's key,
// TESTAR plays what the central holds under that key, FECHAR closes. The
// status line shows the central's answer to the last store.
#pragma once

#include "dialogs/CaixaBase.h"
#include "model/EstruturaDeDados.h"

#include <functional>

class QLabel;
class TImage;
class TClock;
class TTimerRelogio;

class Tconfirmirlearng : public TCaixaBase {
    Q_OBJECT
public:
    explicit Tconfirmirlearng(TClock& relogio, QWidget* parent = nullptr);
    ~Tconfirmirlearng() override;

    QLabel* TextTitulo = nullptr;
    QLabel* TextMSG = nullptr;
    TImage* ImageIcon = nullptr;
    QLabel* TextProtocolo = nullptr; // the decoded protocol of the code
    QLabel* TextResposta = nullptr;
    TImage* ButtonSim = nullptr; // save
    TImage* Image1 = nullptr;    // test
    TImage* ButtonNao = nullptr; // close
    TTimerRelogio* TimerConfirmLearning = nullptr;

    // What the buttons run (set by the owner of the flow).
    std::function<void()> aoSalvar;
    std::function<void()> aoTestar;

    // The icon list that IndiceImage is looked up in (the button icons).
    void setListaIcones(const TImageListIcon* lista) { FLista = lista; }

    // Shows without waiting: message, title, the picture of icon id IndiceImage.
    void ShowForm(const QString& Texto, const QString& Titulo, int IndiceImage);
    // Stops the timer and closes with the result No.
    void CloseForm();
    // The code being confirmed: TextProtocolo shows its protocol, address
    // and command ("protocolo não reconhecido", or TextoSemCodigo when empty).
    void setCodigo(const QString& codigo, const QString& textoSemCodigo = TextoSemCodigo);
    static const QString TextoSemCodigo;
    // Shows a status text of the central in TextResposta.
    void RespostaSalvarIR(const QString& resposta);

    void ButtonSimClick();
    void Image1Click();
    void ButtonNaoClick() { CloseForm(); }

protected:
    void showEvent(QShowEvent*) override;
    void cancelar() override { CloseForm(); }

private:
    const TImageListIcon* FLista = nullptr;
};

// The box created at start-up (created here on first use when nobody did).
Tconfirmirlearng* confirmirlearng();
