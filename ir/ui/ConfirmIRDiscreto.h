// Manual entry of an IR code: a multi-line box for the hexadecimal text,
// OK (result 1) and cancel (result 2). The text is checked when it is sent.
#pragma once

#include "dialogs/CaixaBase.h"

class QLabel;
class QPlainTextEdit;
class TImage;

class TConfirmIRDiscretoFrm : public TCaixaBase {
    Q_OBJECT
public:
    explicit TConfirmIRDiscretoFrm(QWidget* parent = nullptr);
    ~TConfirmIRDiscretoFrm() override;

    QLabel* TextTitulo = nullptr; // "Insira o código IR em hexadecimal"
    QPlainTextEdit* Memo1 = nullptr;
    TImage* Image1 = nullptr;   // OK
    TImage* botaonao = nullptr; // cancel

    // Shows the box modally with the text in Memo1; mrOk or mrCancel.
    QCoro::Task<int> ShowForm(const QString& codigo);
    // Memo1's text with line breaks and runs of blanks made single blanks.
    QString codigo() const;

    void Image1Click() { fechar(mrOk); }
    void botaonaoClick() { fechar(mrCancel); }
};

TConfirmIRDiscretoFrm* ConfirmIRDiscretoFrm();
