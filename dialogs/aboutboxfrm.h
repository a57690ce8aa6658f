// The wait and message box: one line of text under an animation, shown around
// every slow operation, modal or not, with or without a time limit. Its time
// limit belongs to the box, not to one showing: a limit left running by
// CloseFormNotModal closes whatever the box shows when it expires.
#pragma once

#include "dialogs/CaixaBase.h"

class QLabel;
class TAnimateImage;
class TImageList;
class TClock;
class TTimerRelogio;

class TfrmAbout : public TCaixaBase {
    Q_OBJECT
public:
    explicit TfrmAbout(TClock& relogio, QWidget* parent = nullptr);
    ~TfrmAbout() override;

    QLabel* titulo = nullptr;
    TAnimateImage* AnimateImage1 = nullptr;
    QLabel* Text1 = nullptr;
    TTimerRelogio* TimerFrmAbout = nullptr;
    TImageList* ImageList1 = nullptr;

    // Modal showings: the awaited value is the result (mrCancel when a close
    // operation or the time limit ended the showing).
    QCoro::Task<int> ShowForm(const QString& Texto);
    QCoro::Task<int> ShowFormModal();
    QCoro::Task<int> ShowFormTimed(const QString& Texto, int Tempo);
    // Non-modal showings: return at once.
    void ShowFormNM();
    void ShowFormNotModal(const QString& Texto);
    void ShowFormTimedNotModal(const QString& Texto, int Tempo);
    // Stops the time limit and closes.
    void CloseForm();
    // Closes only; a running time limit stays on.
    void CloseFormNotModal();
    void TimerFrmAboutTimer();

    QString texto() const;

protected:
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;
    void cancelar() override;

private:
    void setTexto(const QString& Texto);
};

// The box created at start-up (null before).
TfrmAbout* frmAbout();
