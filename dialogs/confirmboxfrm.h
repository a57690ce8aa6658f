// The yes/no box: a title, a text and two picture buttons, modal, optionally
// with a time limit after which it closes by itself with mrCancel (which its
// callers take as a no). TConfirmBoxImage is the same box with a picture
// between the title and the text.
#pragma once

#include "dialogs/CaixaBase.h"

class QLabel;
class TImage;
class TClock;
class TTimerRelogio;

class Tconfirmbox : public TCaixaBase {
    Q_OBJECT
public:
    explicit Tconfirmbox(TClock& relogio, QWidget* parent = nullptr);
    ~Tconfirmbox() override;

    QLabel* TextTitulo = nullptr;
    QLabel* TextMSG = nullptr;
    TImage* ButtonSim = nullptr;
    TImage* ButtonNao = nullptr;
    TTimerRelogio* TimerConfirmBox = nullptr;

    // Awaited value: mrYes (6), mrNo (7) or mrCancel (2: closed unanswered).
    QCoro::Task<int> ShowForm(const QString& Texto, const QString& Titulo);
    QCoro::Task<int> ShowFormModal();
    QCoro::Task<int> ShowFormTimed(const QString& Texto, const QString& Titulo, int Tempo);
    void ButtonSimClick();
    void ButtonNaoClick();
    // Stops the time limit and closes (a modal showing ends with mrCancel).
    void CloseForm();
    void TimerConfirmBoxTimer();

protected:
    TClock& FRelogio;
    Tconfirmbox(TClock& relogio, QWidget* parent, int width, int height);
    void cancelar() override;
    // Title, text (at msgTop, msgHeight high), the two buttons, the timer.
    void montar(int msgTop, int msgHeight);
};

class TConfirmBoxImage : public Tconfirmbox {
    Q_OBJECT
public:
    explicit TConfirmBoxImage(TClock& relogio, QWidget* parent = nullptr);
    ~TConfirmBoxImage() override;

    TImage* ImageConfirm = nullptr;

    QCoro::Task<int> ShowForm(const QString& Texto, const QString& Titulo, const QPixmap& Imagem);
    using Tconfirmbox::ShowForm;
};

// The boxes created at start-up (created here on first use when nobody did).
Tconfirmbox* confirmbox();
TConfirmBoxImage* ConfirmBoxImage();
