// The wizard's page graph: the pages in their order on the page control, the
// toolbar buttons by name, going to a page, Next / Previous, and the targets
// of each page's Avançar / Voltar (asked of the page shown). A page reaches
// another page only through here.
#pragma once

#include "wizard/FramePagina.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <array>
#include <stdexcept>

class QTabWidget;
class TImage;
class TPagina;
class TPanelCarrossel;

class TNavegacao : public QObject {
    Q_OBJECT
public:
    explicit TNavegacao(QTabWidget& abas, QObject* parent = nullptr);

    // A page's frame, in page order (the page control gets its tab).
    void adicionar(TPagina& pagina, TFramePagina& frame);
    void registrarBotao(const QString& nome, TImage* botao);
    // Once every page is built: shows this page and from then on tells the
    // pages when they are shown and left.
    void iniciar(int indice);

    int paginaAtual() const;
    void irPara(int indice);
    void proxima();  // Next: after the last page comes page 0
    void anterior(); // Previous: before page 0 comes the last page
    void umaAntes(); // the page index one less (none before page 0)
    // The targets the page shown names for its Avançar and Voltar buttons.
    void avancar();
    void voltar();

    // Focus into the page shown (its first tile, else its first control).
    void focarPagina(int pagina);

    TFramePagina& frame(int pagina) { return *frames_[size_t(pagina)]; }
    TPanelCarrossel* carrossel(int pagina) const;
    // Every item panel of the carousel of this page (in component order).
    QList<QWidget*> paineis(int pagina) const;
    // A toolbar picture button by its objectName (ImageToolCentraisApagar, Image41, ...).
    TImage* botao(const QString& nome) const { return botoes_.value(nome, nullptr); }
    QStringList nomesBotoes() const { return botoes_.keys(); }

    TPagina* paginaDe(int indice) const { return paginas_[size_t(indice)]; }
    const QList<TPagina*>& paginas() const { return ordem_; }
    template <class P>
    P& pagina() const
    {
        for (TPagina* p : ordem_)
            if (auto* q = dynamic_cast<P*>(p))
                return *q;
        throw std::logic_error("página inexistente");
    }

signals:
    // The page shown changed (after the page's entrar()).
    void paginaMostrada(int indice);

private:
    void mudou(int indice);

    QTabWidget& abas_;
    std::array<TFramePagina*, NumPaginas> frames_{};
    std::array<TPagina*, NumPaginas> paginas_{};
    QList<TPagina*> ordem_;
    QHash<QString, TImage*> botoes_;
    int anteriorMostrada_ = -1;
};
