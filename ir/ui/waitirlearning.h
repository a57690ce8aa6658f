// Learning wait box: shown modally while the IR blaster waits for a key of
// the user's remote control; two pictures take turns every 2 s. It ends
// with CloseForm (a signal arrived or the capture failed, result Yes) or by
// its time limit (12 s from display, result Cancel).
#pragma once

#include "dialogs/CaixaBase.h"

class QLabel;
class TImage;
class TClock;
class TTimerRelogio;

class Twaitirlearning : public TCaixaBase {
    Q_OBJECT
public:
    static constexpr int TempoEspera = 12000;   // time limit, from display
    static constexpr int TempoAnimacao = 2000;  // picture change

    explicit Twaitirlearning(TClock& relogio, QWidget* parent = nullptr);
    ~Twaitirlearning() override;

    QLabel* TextTitulo = nullptr;
    QLabel* TextMSG = nullptr; // "Aperte o botão ..."
    TImage* ImageBegin = nullptr;
    TImage* ImageEnd = nullptr;
    TTimerRelogio* TimerAnimacao = nullptr;
    TTimerRelogio* TimerWaitDevices = nullptr;
    // 2: ImageBegin was shown last, 1: ImageEnd.
    int AnimacaoContagem = 0;

    // Modal; Texto and Titulo are not shown, Tempo is replaced by TempoEspera
    // once the box is displayed. Awaited value: mrYes or mrCancel.
    QCoro::Task<int> ShowFormTimed(const QString& Texto, const QString& Titulo, int Tempo);
    // Ends the wait (result Yes); nothing when the box is not shown.
    void CloseForm();
    void TimerAnimacaoTimer();
    void TimerWaitDevicesTimer();
    bool aguardando() const { return isVisible(); }
    // The last showing ended by its time limit (not by CloseForm or Esc).
    bool tempoEsgotado() const { return FTempoEsgotado; }

protected:
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;
    void cancelar() override;

private:
    bool FTempoEsgotado = false;
};

// The box created at start-up (created here on first use when nobody did).
Twaitirlearning* waitirlearning();
