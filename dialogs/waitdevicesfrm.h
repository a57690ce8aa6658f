// The box shown while a new device is put into registration mode: it cycles
// three device pictures every 2 s and gives up after 12 s. The cycle goes on
// across showings, where the previous showing left it.
#pragma once

#include "dialogs/CaixaBase.h"

class QLabel;
class TImage;
class TTimerRelogio;

class Twaitdevices : public TCaixaBase {
    Q_OBJECT
public:
    explicit Twaitdevices(QWidget* parent = nullptr);
    ~Twaitdevices() override;

    QLabel* titulo = nullptr;
    QWidget* Panel1 = nullptr;
    TImage* ImageIRBlaster = nullptr;
    TImage* ImageKeypad = nullptr;
    TImage* ImagePlug = nullptr;
    QLabel* Text1 = nullptr;
    TTimerRelogio* TimerWaitDevices = nullptr;
    TTimerRelogio* TimerAnimacao = nullptr;

    // Shows the box modally. Awaited value: mrYes (6) when CloseForm ended it
    // (a device reported), mrCancel (2) after the time limit or Esc.
    QCoro::Task<int> ShowModal();

    void FormActivate();
    void TimerAnimacaoTimer();
    void TimerWaitDevicesTimer();
    // Both timers off; a shown box closes with mrYes.
    void CloseForm();

    // The picture counter shared by all showings (0 before the first tick).
    static int contagem() { return FContagem; }
    static void reiniciarContagem() { FContagem = 0; }

protected:
    void cancelar() override;

private:
    static int FContagem;
};

// The box created at start-up (created here on first use when nobody did).
Twaitdevices* waitdevices();
