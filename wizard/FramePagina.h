// The page indices of the wizard, the common frame of one page and the
// builders every page uses for its frame, its title block and its toolbar
// buttons (one look for all pages).
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

class QLabel;
class QLineEdit;
class QWidget;
class TImage;
class TPanelCarrossel;
class TPanelTransparent;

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
    int indice = -1;
    QString palavra;                      // "Login", "Centrais", ...
    QString legenda;                      // the tab's caption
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

namespace construcao {

extern const QColor corJanela;

QFont fonteTahoma(int px, bool negrito = false);
QLabel* rotuloBranco(QWidget* parent, const QString& nome, int px, bool negrito = false);
QLineEdit* caixaTexto(QWidget* parent, const QString& nome, QRect geo, bool senha = false);

// The page's tab with background, transparent panel, step header, body,
// central panel and toolbar (no parent: the navigation adds it).
void criarFrame(TFramePagina& f, int pagina, const QString& palavra, const QString& legenda);
// The centred block of a carousel page: title, frame picture and (when
// carrosselTam is not empty) the carousel.
void criarBloco(TFramePagina& f, const QString& tituloTexto, QSize carrosselTam, QSize molduraTam);
// The centred block of a page without carousel (fixed size, in the central panel's grid).
QWidget* criarBlocoSimples(TFramePagina& f, const QString& nome, QSize tam);
// A toolbar picture button (160 x 56), not yet placed.
TImage* criarBotao(TFramePagina& f, const QString& nome, const QString& arquivo, const QString& texto);

} // namespace construcao
