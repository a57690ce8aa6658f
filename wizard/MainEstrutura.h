// The main window: the wizard's eleven pages, their frames and controls, the
// navigation between them, the carousel rebuilds and the deferred deletions.
// The behaviour of each page lives in its own controller (Pagina*.h), built
// with a reference to this window.
#pragma once

#include "cloud/Sessao.h"
#include "dialogs/mensagemfrm.h"
#include "model/EstruturaDeDados.h"
#include "model/Selecao.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <array>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;

class QTabWidget;
class QTimer;
class TImage;
class TEdicaoProjeto;
class TMainOrvik;
class TPanelCarrossel;
class TPanelTransparent;
class TJanelaLog;

class TPaginaLogin;
class TPaginaCentrais;
class TPaginaDispositivos;
class TPaginaCortinas;
class TPaginaIAVs;
class TPaginaCameras;
class TPaginaConfiguracoes;
class TPaginaConclusao;
class TPaginaCadastro;

// Page indices of PageControl1, in page order (Previous and Next follow it).
enum TIndicePagina : int {
    PaginaLogin = 0,
    PaginaCentrais,
    PaginaDispositivos,
    PaginaCortinas,
    PaginaIAVs,
    PaginaControles,
    PaginaIRs,
    PaginaCameras,
    PaginaConfiguracoes,
    PaginaConclusao,
    PaginaCadastro,
    NumPaginas
};

// The common frame of one page; the controls are named after the page word
// (PanelGeralCentrais, PanelNavCentrais, ...).
struct TFramePagina {
    QString palavra;                      // "Login", "Centrais", ...
    QWidget* tab = nullptr;               // TabSheetCentrais
    TImage* fundo = nullptr;              // ImageFundoCentrais (ImageBackground on the login page)
    TPanelTransparent* geral = nullptr;   // PanelGeralCentrais
    QWidget* nav = nullptr;               // PanelNavCentrais, 130 px
    TImage* imagemNav = nullptr;          // ImageNavCentrais, the step header
    QWidget* body = nullptr;              // PanelBodyCentrais
    QWidget* toolbar = nullptr;           // PanelToolbarCentrais, 56 px
    QWidget* central = nullptr;           // PanelCentralCentrais
    // Carousel pages (and the title of the cameras page):
    QWidget* bloco = nullptr;             // PanelBlocoCentrais: title + frame + carousel, kept centred
    TImage* moldura = nullptr;            // ImageCarrosselCentrais
    QWidget* painelTitulo = nullptr;      // PanelTituloCentrais
    QLabel* titulo = nullptr;             // LabelTituloCentrais
    TPanelCarrossel* carrossel = nullptr; // PanelCarrosselCentrais
};

class TMainEstrutura : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int LarguraProjeto = 929; // design client size
    static constexpr int AlturaProjeto = 750;

    // Builds the window, its pages and the controllers (FormCreate), then the
    // link to the centrals. The window owns the session and the link.
    explicit TMainEstrutura(QWidget* parent = nullptr);
    ~TMainEstrutura() override;

    // ---- shared objects -------------------------------------------------
    TSessao& sessao() { return *sessao_; }
    TSelecao& sel() { return sessao_->sel; }
    TMainOrvik& link() { return *link_; }
    TRio& rio();
    TEdicaoProjeto& edicao() { return *edicao_; }

    // ---- frames and controls --------------------------------------------
    QTabWidget* PageControl1 = nullptr;
    QWidget* PanelTop = nullptr;
    TImage* ImageTop = nullptr;
    TImage* ImageLogoOrvik = nullptr;
    TImage* ImageLogoVelantra = nullptr;

    TFramePagina& frame(int pagina) { return frames_[size_t(pagina)]; }
    TPanelCarrossel* carrossel(int pagina) { return frames_[size_t(pagina)].carrossel; }
    // A toolbar picture button by its objectName (ImageToolCentraisApagar, Image41, ...).
    TImage* botao(const QString& nome) const;
    QStringList nomesBotoes() const { return botoes_.keys(); }

    // Login page
    QLineEdit* EditUsuario = nullptr;
    QLineEdit* EditSenha = nullptr;
    TImage* BotaoLoginPanel = nullptr;
    QLabel* lblValidaLogin = nullptr;
    // Registration page (tab order as listed)
    QLineEdit* EditCadastroUsuario = nullptr;
    QLineEdit* EditCadastroEndEndereco = nullptr;
    QLineEdit* EditCadastroEndNumero = nullptr;
    QLineEdit* EditCadastroNome = nullptr;
    QLineEdit* EditCadastroEndComplemento = nullptr;
    QLineEdit* EditCadastroEndBairro = nullptr;
    QLineEdit* EditCadastroEndCep = nullptr;
    QLineEdit* EditCadastroSenha = nullptr;
    QLineEdit* EditCadastroSenhaConfirma = nullptr;
    QLineEdit* EditCadastroEndCidade = nullptr;
    QLineEdit* EditCadastroEndUF = nullptr;
    QLineEdit* EditCadastroEmail = nullptr;
    QLabel* LabelError = nullptr;
    // Curtains and IR buttons titles
    QLabel* TextNameCortinas = nullptr;
    QLabel* TextNameControle = nullptr;
    // Web configuration page: the browser goes into this panel
    QWidget* PanelCrmConfiguracoes = nullptr;
    // Conclusion page
    TImage* ImageEnvioConclusao = nullptr;
    QLabel* TextEnvioGeral = nullptr;

    // ---- timers (QTimer objects named as below) ---------------------------
    QTimer* TimerInicioLogin = nullptr;          // 1 ms, enabled at creation
    QTimer* TimerCentralProcess = nullptr;       // 50 ms
    QTimer* TimerDispositivoProcess = nullptr;   // 50 ms
    QTimer* TimerControleProcess = nullptr;      // 50 ms
    QTimer* TimerCanaisProcess = nullptr;        // 50 ms
    QTimer* TimerReconhecerCentrais = nullptr;   // 1000 ms
    QTimer* TimerReconhecerDispositivos = nullptr; // 1000 ms

    // ---- page controllers -----------------------------------------------
    TPaginaLogin& paginaLogin() { return *paginaLogin_; }
    TPaginaCentrais& paginaCentrais() { return *paginaCentrais_; }
    TPaginaDispositivos& paginaDispositivos() { return *paginaDispositivos_; }
    TPaginaCortinas& paginaCortinas() { return *paginaCortinas_; }
    TPaginaIAVs& paginaIAVs() { return *paginaIAVs_; }
    TPaginaCameras& paginaCameras() { return *paginaCameras_; }
    TPaginaConfiguracoes& paginaConfiguracoes() { return *paginaConfiguracoes_; }
    TPaginaConclusao& paginaConclusao() { return *paginaConclusao_; }
    TPaginaCadastro& paginaCadastro() { return *paginaCadastro_; }

    // ---- navigation -----------------------------------------------------
    int paginaAtual() const;
    void GoToPage(int indice);
    void goToLogin();
    void goToCentral();
    void goToDispositivo();
    void goToCortina();
    void goToIAV();
    void goToCanal();
    void goToIR();
    void goToCamera();
    void goToConfiguracao();
    void goToConcluir();
    void ShowCadastro();
    void NextPageButtonClick();     // after the last page comes page 0
    void PreviousPageButtonClick(); // before page 0 comes the last page
    void goDispositivos() { goToDispositivo(); }
    void goCentrais() { goToCentral(); }
    void goCameras() { goToCamera(); }
    void ToLoginOnClick() { goToLogin(); }
    void ImageToolIRsAvancarClick(); // saves the IR buttons, then Next
    void Image69Click() { close(); }
    void HideTabs();
    void TabSheetLoginShow();
    // Focus into the page shown (its first tile, else its first control).
    void focarPagina(int pagina);
    // Aliases other pages use.
    void Home() { goToLogin(); }
    void tav_home() { goToLogin(); }
    void select_tab(int indice) { GoToPage(indice); }
    void tabs_hide() { HideTabs(); }
    void tab_next() { NextPageButtonClick(); }
    void Proximo() { NextPageButtonClick(); }
    void tab_prev();
    void Voltar() { tab_prev(); }
    void DispositivosClick() { goToDispositivo(); }
    void ToDispositivosOnClick() { goToDispositivo(); }
    void CentralOnClick() { goToCentral(); }
    void ToControlesOnClick() { goToCanal(); }
    void IRInicioClick() { goToCanal(); }
    void CameraClick() { goToCamera(); }
    void ConcluirCLick() { goToConcluir(); }
    void ConfiguracaoClick();
    void goConfiguracaoClick() { ConfiguracaoClick(); }
    void CloseClick() { close(); }
    void SairProgramaClick(); // ends the program
    void ShowMainClick();     // the link's diagnostic log window (Ctrl+Shift+L)
    void Som();               // two short beeps
    void TextoGeral(const QString& texto); // progress text of the conclusion page

    // Asks for one more full repaint once the current event has returned.
    void AtualizaTela();
    int repinturasPendentes() const { return atualizaPendente_ ? 1 : 0; }
    int repinturas() const { return repinturas_; }

    // ---- carousels ------------------------------------------------------
    void makeScrollBoxCentrais();
    void makeScrollBoxDispositivos();
    void makeScrollBoxIAVs();
    void makeScrollBoxIAVsCanais();
    void makeScrollBoxIAVsCanaisIRs();
    void makeScrollBoxCortinas();
    // Every item panel of the carousel of this page (in component order).
    QList<QWidget*> paineis(int pagina) const;
    // Destroys every item panel of the six carousels (a new login).
    void deletAllOldItens();

    // Deferred deletion family (item panels' delete controls).
    QCoro::Task<> ApagaItemCentral(std::shared_ptr<Tcentral> c);
    QCoro::Task<> ApagaItemDispositivo(std::shared_ptr<Tdispositivos> d);
    QCoro::Task<> ApagaItemControle(std::shared_ptr<Tiavs> v);
    QCoro::Task<> ApagaItemCanal(std::shared_ptr<Tiavscanais> c);
    QCoro::Task<> ApagaItemIR(std::shared_ptr<Tiavsirs> ir);
    QCoro::Task<> ApagaItemCortina(std::shared_ptr<Tcargas> c);

    // ---- waiting, busy state and the general error report -----------------
    // Runs one user action: refused while another action or a cloud call runs;
    // input to the window is blocked while it runs; any error that leaves it
    // is shown in a message box and logged. Answers false when refused.
    bool executar(const QString& nome, std::function<QCoro::Task<>()> acao);
    // The same for an action that never waits (no blocking, errors reported).
    void executarJa(const QString& nome, const std::function<void()>& acao);
    bool ocupado() const { return ocupado_ > 0; }
    // Blocks input to the window for its lifetime (nested scopes count).
    class Ocupado {
    public:
        explicit Ocupado(TMainEstrutura* w);
        ~Ocupado();
        Ocupado(const Ocupado&) = delete;
        Ocupado& operator=(const Ocupado&) = delete;
    private:
        QPointer<TMainEstrutura> w_;
    };

    // The non-modal wait box (TfrmAbout) with a text.
    void mostrarEspera(const QString& texto);
    void fecharEspera();
    bool esperaVisivel() const { return esperaVisivel_; }
    QString textoEspera() const { return textoEspera_; }

    // The general error report: a message box with the text, and the log.
    void reportarErro(const QString& mensagem, const QString& detalhe = {});
    // A plain message box (information) without blocking the event loop.
    void mostrarMensagem(const QString& texto, const QString& titulo = {});
    QString ultimaMensagem() const { return ultimaMensagem_; }
    TfrmMensagem* caixaMensagem() const { return caixa_; }

    // Hook for the centrals page: the first discovery after a login.
    std::function<void()> aoReconhecerCentrais;

signals:
    void paginaMostrada(int indice);
    void ocupadoMudou(bool ocupado);

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;
    void showEvent(QShowEvent* ev) override;
    void resizeEvent(QResizeEvent* ev) override;
    // Closing while a cloud call runs waits for its end (a save is never cut off).
    void closeEvent(QCloseEvent* ev) override;

private:
    void FormCreate();
    void criarTopo();
    void criarPaginas();
    void criarTimers();
    void criarControladores();
    TFramePagina& criarFrame(int pagina, const QString& palavra, const QString& caption);
    void criarBloco(TFramePagina& f, const QString& tituloTexto, QSize carrosselTam, QSize molduraTam);
    TImage* criarBotao(TFramePagina& f, const QString& nome, const QString& arquivo, const QString& texto);
    void criarPaginaLogin();
    void criarPaginaCadastro();
    void criarPaginaConfiguracoes();
    void criarPaginaConclusao();
    void TimerInicioLoginTimer();
    void TimerProcessTimer(QTimer* t, void (TMainEstrutura::*rebuild)());
    void TimerReconhecerCentraisTimer();
    void TimerReconhecerDispositivosTimer();
    void AtualizaTelaExterno();
    void mudarOcupado(int delta);
    void reportarErros(const QStringList& erros);
    void criarLink();
    void mostrarCaixaEspera(const QString& texto);
    void fecharCaixaEspera();

    std::unique_ptr<TSessao> sessao_;
    std::unique_ptr<TEdicaoProjeto> edicao_; // edits of the session's project (before the session goes)
    TMainOrvik* link_ = nullptr;
    std::array<TFramePagina, NumPaginas> frames_;
    QHash<QString, TImage*> botoes_;

    std::unique_ptr<TPaginaLogin> paginaLogin_;
    std::unique_ptr<TPaginaCentrais> paginaCentrais_;
    std::unique_ptr<TPaginaDispositivos> paginaDispositivos_;
    std::unique_ptr<TPaginaCortinas> paginaCortinas_;
    std::unique_ptr<TPaginaIAVs> paginaIAVs_;
    std::unique_ptr<TPaginaCameras> paginaCameras_;
    std::unique_ptr<TPaginaConfiguracoes> paginaConfiguracoes_;
    std::unique_ptr<TPaginaConclusao> paginaConclusao_;
    std::unique_ptr<TPaginaCadastro> paginaCadastro_;

    QPointer<TJanelaLog> janelaLog_;
    QPointer<TfrmMensagem> caixa_;
    QString ultimaMensagem_;
    int ocupado_ = 0;
    bool esperaVisivel_ = false;
    QString textoEspera_;
    bool atualizaPendente_ = false;
    bool fecharPendente_ = false;
    int repinturas_ = 0;
};
