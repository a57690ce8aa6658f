// The main window: the top band, the page control with the wizard's pages,
// and the three services the pages share — the navigation (page graph and
// toolbar buttons), the action runner (busy state, input blocking, wait box,
// close guard) and the error report; it also owns the project editing
// service its pages and tiles save through. Each page builds and owns its frame and
// controls (Pagina*.h). The program's context (settings, clock, session,
// link) is built in main and passed in.
#pragma once

#include "project/Contexto.h"
#include "wizard/FramePagina.h"
#include "wizard/Navegacao.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>

class TEdicaoProjeto;
class TExecutorAcoes;
class TJanelaLog;
class TPagina;
class TRelatorErros;
class TTemporizador;

class TMainEstrutura : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int LarguraProjeto = 929; // design client size
    static constexpr int AlturaProjeto = 750;

    // Builds the window and its pages (FormCreate); the first tick of
    // TimerInicioLogin shows the login page.
    explicit TMainEstrutura(TContexto& contexto, QWidget* parent = nullptr);
    ~TMainEstrutura() override;

    TContexto& contexto() { return contexto_; }
    TNavegacao& navegacao() { return *navegacao_; }
    TExecutorAcoes& acoes() { return *acoes_; }
    TRelatorErros& erros() { return *erros_; }
    TEdicaoProjeto& edicao() { return *edicao_; }
    template <class P>
    P& pagina() { return navegacao_->pagina<P>(); }

    // Asks for one more full repaint once the current event has returned.
    void AtualizaTela();
    int repinturasPendentes() const { return atualizaPendente_ ? 1 : 0; }
    int repinturas() const { return repinturas_; }

    // The link's diagnostic log window (Ctrl+Shift+L).
    void ShowMainClick();

protected:
    void showEvent(QShowEvent* ev) override;
    void resizeEvent(QResizeEvent* ev) override;
    // Closing while a cloud call runs waits for its end; a page may ask first.
    void closeEvent(QCloseEvent* ev) override;

private:
    void FormCreate();
    void criarTopo(QWidget* centro);
    void criarPaginas();
    void deletAllOldItens();
    void AtualizaTelaExterno();

    TContexto& contexto_;
    QTabWidget* PageControl1 = nullptr;
    std::unique_ptr<TEdicaoProjeto> edicao_; // edits of the session's project
    std::unique_ptr<TRelatorErros> erros_;
    std::unique_ptr<TExecutorAcoes> acoes_;
    std::unique_ptr<TNavegacao> navegacao_;
    std::vector<std::unique_ptr<TPagina>> paginas_;
    TTemporizador* TimerInicioLogin = nullptr; // 1 ms, started at creation
    QPointer<TJanelaLog> janelaLog_;
    bool atualizaPendente_ = false;
    int repinturas_ = 0;
};
