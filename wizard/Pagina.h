// Base of the wizard's pages. A page builds its own frame (or frames: the IR
// page shows three) and controls, connects its toolbar buttons, is told when
// it is shown and left, names the targets of its Avançar / Voltar buttons,
// rebuilds the carousel it shows, and may hold back the window's close.
// It is built with the program's context and the window's three services:
// navigation (the only way to another page), the action runner and the
// error report.
#pragma once

#include "project/Contexto.h"
#include "wizard/ExecutorAcoes.h"
#include "wizard/FramePagina.h"
#include "wizard/Navegacao.h"
#include "wizard/RelatorErros.h"

#include "cloud/Sessao.h"
#include "model/EstruturaDeDados.h"
#include "model/Selecao.h"

#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <deque>
#include <functional>
#include <memory>

class TClock;
class TEdicaoProjeto;
class TMainOrvik;

// What every page is built with.
struct TServicosPagina {
    TContexto& contexto;
    TNavegacao& navegacao;
    TExecutorAcoes& acoes;
    TRelatorErros& erros;
    TEdicaoProjeto& edicao; // the window's project editing service
};

class TPagina : public QObject {
    Q_OBJECT
public:
    TPagina(const TServicosPagina& servicos, QObject* parent);

    // The page is shown (default: the focus goes to its first tile or control).
    virtual void entrar(int pagina);
    // Another page is shown instead.
    virtual void sair(int pagina) { Q_UNUSED(pagina); }
    // The targets of the page's Avançar and Voltar (default: Next and Previous).
    virtual int paginaSeguinte(int pagina) const { return (pagina + 1) % NumPaginas; }
    virtual int paginaAnterior(int pagina) const { return (pagina + NumPaginas - 1) % NumPaginas; }
    // The window may close now (a page may ask first or hold it back).
    virtual bool podeFechar() { return true; }
    // A new login: the page's tiles and titles go.
    virtual void limpar() {}

    TFramePagina& frame(int pagina) { return nav().frame(pagina); }

signals:
    // Asks the window for one more full repaint (after a carousel rebuild).
    void repintar();

protected:
    // Builds one of this page's frames and puts it on the page control.
    TFramePagina& criarFrame(int pagina, const QString& palavra, const QString& legenda);
    // A toolbar picture button of a frame of this page (not yet placed).
    TImage* criarBotao(TFramePagina& f, const QString& nome, const QString& arquivo, const QString& texto);

    // Connects a toolbar picture button (by objectName) to a handler.
    void ligar(const QString& botao, std::function<void()> fn);
    // The same for an action that waits (cloud calls): guarded and exclusive.
    void ligarAcao(const QString& botao, std::function<QCoro::Task<>()> fn);

    // The program's pieces.
    TContexto& contexto() const { return servicos_.contexto; }
    TSessao& sessao() const { return servicos_.contexto.sessao; }
    TSelecao& sel() const { return servicos_.contexto.sessao.sel; }
    TRio& rio() const { return servicos_.contexto.sessao.rio(); }
    TMainOrvik& link() const { return servicos_.contexto.link; }
    TClock& relogio() const { return servicos_.contexto.relogio; }
    // The window's services.
    TNavegacao& nav() const { return servicos_.navegacao; }
    TExecutorAcoes& acoes() const { return servicos_.acoes; }
    TRelatorErros& erros() const { return servicos_.erros; }
    // Every edit of the project saved on the service goes through here.
    TEdicaoProjeto& edicao() const { return servicos_.edicao; }
    QWidget* janela() const;

    bool executar(const QString& nome, std::function<QCoro::Task<>()> acao) { return acoes().executar(nome, std::move(acao)); }
    void executarJa(const QString& nome, const std::function<void()>& acao) { acoes().executarJa(nome, acao); }
    bool ocupado() const { return acoes().ocupado(); }
    void mostrarEspera(const QString& texto) { acoes().mostrarEspera(texto); }
    void fecharEspera() { acoes().fecharEspera(); }
    void reportarErro(const QString& mensagem, const QString& detalhe = {}) { erros().reportarErro(mensagem, detalhe); }
    void reportarErros(const QStringList& lista) { erros().reportarErros(lista); }
    void mostrarMensagem(const QString& texto, const QString& titulo = {}) { erros().mostrarMensagem(texto, titulo); }
    TPanelCarrossel* carrossel(int pagina) const { return nav().carrossel(pagina); }
    QList<QWidget*> paineis(int pagina) const { return nav().paineis(pagina); }
    TImage* botao(const QString& nome) const { return nav().botao(nome); }

    static const QString textoSalvando; // "Salvando no servidor. Aguarde."

private:
    TServicosPagina servicos_;
    std::deque<TFramePagina> frames_; // stable addresses
};
