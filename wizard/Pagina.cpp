#include "wizard/Pagina.h"

#include "widgets/Image.h"

#include <QDebug>

void TPagina::ligar(const QString& botao, std::function<void()> fn)
{
    TImage* b = w_.botao(botao);
    if (!b) {
        qWarning() << "botão inexistente:" << botao;
        return;
    }
    connect(b, &TImage::OnClick, this, [this, botao, fn = std::move(fn)] { w_.executarJa(botao, fn); });
}

void TPagina::ligarAcao(const QString& botao, std::function<QCoro::Task<>()> fn)
{
    TImage* b = w_.botao(botao);
    if (!b) {
        qWarning() << "botão inexistente:" << botao;
        return;
    }
    connect(b, &TImage::OnClick, this, [this, botao, fn = std::move(fn)] { w_.executar(botao, fn); });
}
