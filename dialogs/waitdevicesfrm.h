// The box shown while a new device is put into registration mode: it cycles
// three device pictures every 2 s and gives up after 12 s, showing the
// seconds left; "Cancelar" (or Esc) ends the wait at once. The cycle goes on
// across showings, where the previous showing left it.
#pragma once

#include "dialogs/CaixaBase.h"

class QLabel;
class TImage;
class TClock;
class TTimerRelogio;

class Twaitdevices : public TCaixaBase {
    Q_OBJECT
public:
    explicit Twaitdevices(TClock& relogio, QWidget* parent = nullptr);
    ~Twaitdevices() override;

    QLabel* titulo = nullptr;
    QWidget* Panel1 = nullptr;
    TImage* ImageIRBlaster = nullptr;
    TImage* ImageKeypad = nullptr;
    TImage* ImagePlug = nullptr;
    QLabel* Text1 = nullptr;
    QLabel* TextTempo = nullptr;  // "Tempo restante: 12 s"
    TImage* ButtonCancelar = nullptr;
    TTimerRelogio* TimerWaitDevices = nullptr;
    TTimerRelogio* TimerAnimacao = nullptr;
    TTimerRelogio* TimerContagem = nullptr; // 1 s, the seconds left

    static constexpr int TempoLimiteMs = 12000;
    static QString textoTempo(int segundos);
    int segundosRestantes() const { return FRestante; }

    // Shows the box modally. Awaited value: mrYes (6) when CloseForm ended it
    // (a device reported), mrCancel (2) after the time limit, Esc or "Cancelar".
    QCoro::Task<int> ShowModal();

    void FormActivate();
    void TimerAnimacaoTimer();
    void TimerWaitDevicesTimer();
    void TimerContagemTimer();
    // "Cancelar" and Esc: the user gives up the registration.
    void ButtonCancelarClick();
    // Both timers off; a shown box closes with mrYes.
    void CloseForm();

    // The picture counter shared by all showings (0 before the first tick).
    static int contagem() { return FContagem; }
    static void reiniciarContagem() { FContagem = 0; }

signals:
    // The user ended the wait (not the time limit, not a device).
    void cancelado();

protected:
    void cancelar() override;

private:
    void pararTimers();
    static int FContagem;
    int FRestante = 0;
};

// The box created at start-up (created here on first use when nobody did).
Twaitdevices* waitdevices();
