#include "wizard/RelatorErros.h"

#include "dialogs/mensagemfrm.h"

#include <QDebug>

TRelatorErros::TRelatorErros(QWidget& janela, QObject* parent) : QObject(parent), janela_(janela) {}

TRelatorErros::~TRelatorErros()
{
    delete caixa_;
}

void TRelatorErros::reportarErro(const QString& mensagem, const QString& detalhe)
{
    qWarning().noquote() << "Erro:" << mensagem << (detalhe.isEmpty() ? QString() : QStringLiteral("|") + detalhe);
    mostrarMensagem(mensagem, QStringLiteral("Orvik"));
}

void TRelatorErros::reportarErros(const QStringList& erros)
{
    QStringList unicos;
    for (const QString& e : erros)
        if (!e.isEmpty() && !unicos.contains(e))
            unicos << e;
    if (!unicos.isEmpty())
        reportarErro(unicos.join(QLatin1Char('\n')));
}

void TRelatorErros::mostrarMensagem(const QString& texto, const QString& titulo)
{
    ultimaMensagem_ = texto;
    if (!caixa_) {
        caixa_ = new TfrmMensagem(&janela_);
        caixa_->setAttribute(Qt::WA_DeleteOnClose);
    }
    caixa_->setMensagem(texto, titulo.isEmpty() ? QStringLiteral("Orvik") : titulo);
    caixa_->abrir();
}
