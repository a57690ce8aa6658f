// The program's message box for errors, warnings and notices: the look of the
// wait box (white frame line, panel colour, white Tahoma text, no title bar),
// a title, the text and an "OK" picture button. It is shown window-modal
// without blocking the caller; OK, Enter, Space or Esc close it. The box
// grows with its text.
#pragma once

#include "dialogs/CaixaBase.h"

class QLabel;
class TImage;

class TfrmMensagem : public TCaixaBase {
    Q_OBJECT
public:
    explicit TfrmMensagem(QWidget* parent = nullptr);

    QLabel* TextTitulo = nullptr;
    QLabel* TextMSG = nullptr;
    TImage* ButtonOk = nullptr;

    static constexpr int Largura = 360;

    // Sets the texts and the size for them.
    void setMensagem(const QString& texto, const QString& titulo = QStringLiteral("Orvik"));
    QString text() const;
    QString titulo() const;
    // Shows the box over the parent's window (window-modal) and returns at once.
    void abrir();

protected:
    void cancelar() override;
    void keyPressEvent(QKeyEvent* e) override;
};
