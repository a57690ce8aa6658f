// The general error report of the window: a styled message box (window-modal,
// not blocking the event loop) and the log.
#pragma once

#include "dialogs/mensagemfrm.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QWidget;

class TRelatorErros : public QObject {
    Q_OBJECT
public:
    explicit TRelatorErros(QWidget& janela, QObject* parent = nullptr);
    ~TRelatorErros() override;

    // A message box with the text; the text and the detail go to the log.
    void reportarErro(const QString& mensagem, const QString& detalhe = {});
    // Several errors in one box, each text once (empty ones left out).
    void reportarErros(const QStringList& erros);
    // A plain message box (information).
    void mostrarMensagem(const QString& texto, const QString& titulo = {});

    QString ultimaMensagem() const { return ultimaMensagem_; }
    TfrmMensagem* caixaMensagem() const { return caixa_; } // while it is open

private:
    QWidget& janela_;
    QPointer<TfrmMensagem> caixa_;
    QString ultimaMensagem_;
};
