#include "wizard/Pagina.h"

#include "widgets/Image.h"

#include <QDebug>
#include <QTimer>
#include <QWidget>

const QString TPagina::textoSalvando = QStringLiteral("Salvando no servidor. Aguarde.");

TPagina::TPagina(const TServicosPagina& servicos, QObject* parent) : QObject(parent), servicos_(servicos) {}

TFramePagina& TPagina::criarFrame(int pagina, const QString& palavra, const QString& legenda)
{
    frames_.emplace_back();
    TFramePagina& f = frames_.back();
    construcao::criarFrame(f, pagina, palavra, legenda);
    nav().adicionar(*this, f);
    return f;
}

TImage* TPagina::criarBotao(TFramePagina& f, const QString& nome, const QString& arquivo, const QString& texto)
{
    TImage* b = construcao::criarBotao(f, nome, arquivo, texto);
    nav().registrarBotao(nome, b);
    return b;
}

QWidget* TPagina::janela() const
{
    return frames_.empty() ? nullptr : frames_.front().tab->window();
}

void TPagina::entrar(int pagina)
{
    QTimer::singleShot(0, &nav(), [n = &nav(), pagina] { n->focarPagina(pagina); });
}

void TPagina::ligar(const QString& botao, std::function<void()> fn)
{
    TImage* b = nav().botao(botao);
    if (!b) {
        qWarning() << "botão inexistente:" << botao;
        return;
    }
    connect(b, &TImage::OnClick, this, [this, botao, fn = std::move(fn)] { executarJa(botao, fn); });
}

void TPagina::ligarAcao(const QString& botao, std::function<QCoro::Task<>()> fn)
{
    TImage* b = nav().botao(botao);
    if (!b) {
        qWarning() << "botão inexistente:" << botao;
        return;
    }
    connect(b, &TImage::OnClick, this, [this, botao, fn = std::move(fn)] { executar(botao, fn); });
}

