#include "wizard/Pagina.h"

#include "cloud/CloudError.h"
#include "widgets/Image.h"

#include <QDebug>
#include <QTimer>
#include <QWidget>

const QString TPagina::textoSalvando = QStringLiteral("Salvando no servidor. Aguarde.");

namespace {
const QString kFalhaExcluir = QStringLiteral("Não foi possível excluir no servidor. O item foi mantido; tente novamente.");
} // namespace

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

// Marks the record and deletes it on the service. A record never stored (id
// 0) has nothing to delete there (negating 0 would insert it): it is only
// taken out of its table. On failure the record keeps its place (its
// id restored, not the one the next rebuild removes) and the error text is
// answered for the caller to show once the wait box is closed.
QCoro::Task<QString> TPagina::sincronizarExclusao(const std::shared_ptr<TIdObject>& rec,
                                                  const std::function<QCoro::Task<int>()>& sync,
                                                  const std::function<void()>& remover)
{
    if (!rec)
        co_return QString();
    if (rec->id == 0) {
        if (remover)
            remover(); // what the confirmed delete would have removed
        co_return QString();
    }
    if (rec->id > 0)
        rec->id = -rec->id;
    QString erro;
    QString detalhe;
    int resposta = 0;
    try {
        auto tarefa = sync(); // named: no temporary inside the awaited expression
        resposta = co_await tarefa;
    } catch (const CloudError& e) {
        erro = e.mensagem;
        detalhe = e.detalhe;
    } catch (const std::exception& e) {
        erro = QString::fromLocal8Bit(e.what());
    }
    if (erro.isEmpty() && resposta != 0)
        co_return QString();
    rec->id = std::abs(rec->id);
    if (sel().ptodelete == rec)
        sel().ptodelete = nullptr;
    if (!detalhe.isEmpty())
        qWarning().noquote() << "exclusão:" << detalhe;
    co_return erro.isEmpty() ? kFalhaExcluir : erro;
}
