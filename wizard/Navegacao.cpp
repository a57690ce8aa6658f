#include "wizard/Navegacao.h"

#include "wizard/Pagina.h"

#include "widgets/OrdemTabulacao.h"
#include "widgets/PanelCarrossel.h"
#include "widgets/VelAdvScrollBox.h"

#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

TNavegacao::TNavegacao(QTabWidget& abas, QObject* parent) : QObject(parent), abas_(abas)
{
    abas_.tabBar()->hide(); // HideTabs: the pages change by their buttons only
}

void TNavegacao::iniciar(int indice)
{
    abas_.setCurrentIndex(indice);
    anteriorMostrada_ = abas_.currentIndex();
    connect(&abas_, &QTabWidget::currentChanged, this, &TNavegacao::mudou);
}

void TNavegacao::adicionar(TPagina& pagina, TFramePagina& frame)
{
    Q_ASSERT(frame.indice == abas_.count());
    frames_[size_t(frame.indice)] = &frame;
    paginas_[size_t(frame.indice)] = &pagina;
    if (!ordem_.contains(&pagina))
        ordem_ << &pagina;
    abas_.addTab(frame.tab, frame.legenda);
}

void TNavegacao::registrarBotao(const QString& nome, TImage* botao)
{
    botoes_.insert(nome, botao);
}

void TNavegacao::mudou(int indice)
{
    if (anteriorMostrada_ >= 0 && anteriorMostrada_ < NumPaginas && paginas_[size_t(anteriorMostrada_)])
        paginas_[size_t(anteriorMostrada_)]->sair(anteriorMostrada_);
    anteriorMostrada_ = indice;
    if (indice >= 0 && indice < NumPaginas && paginas_[size_t(indice)])
        paginas_[size_t(indice)]->entrar(indice);
    emit paginaMostrada(indice);
}

int TNavegacao::paginaAtual() const
{
    return abas_.currentIndex();
}

void TNavegacao::irPara(int indice)
{
    if (indice < 0 || indice >= abas_.count())
        return;
    abas_.setCurrentIndex(indice);
}

void TNavegacao::proxima()
{
    const int n = abas_.count();
    irPara((paginaAtual() + 1) % n);
}

void TNavegacao::anterior()
{
    const int n = abas_.count();
    irPara((paginaAtual() + n - 1) % n);
}

void TNavegacao::umaAntes()
{
    irPara(paginaAtual() - 1);
}

void TNavegacao::avancar()
{
    const int i = paginaAtual();
    if (TPagina* p = paginaDe(i))
        irPara(p->paginaSeguinte(i));
}

void TNavegacao::voltar()
{
    const int i = paginaAtual();
    if (TPagina* p = paginaDe(i))
        irPara(p->paginaAnterior(i));
}

void TNavegacao::focarPagina(int pagina)
{
    // The keyboard starts on the page shown: its first tile, else its first control.
    // (Qt's own move of the focus off the page hidden lands on any control.)
    if (paginaAtual() != pagina || !frames_[size_t(pagina)])
        return;
    TFramePagina& f = frame(pagina);
    QList<QWidget*> controles;
    if (f.carrossel)
        controles = TOrdemTabulacao::controles(f.carrossel->ScrollBoxCarrossel);
    if (controles.isEmpty())
        controles = TOrdemTabulacao::controles(f.tab);
    if (!controles.isEmpty())
        controles.first()->setFocus(Qt::OtherFocusReason);
}

TPanelCarrossel* TNavegacao::carrossel(int pagina) const
{
    return frames_[size_t(pagina)] ? frames_[size_t(pagina)]->carrossel : nullptr;
}

QList<QWidget*> TNavegacao::paineis(int pagina) const
{
    TPanelCarrossel* car = carrossel(pagina);
    return car ? car->ScrollBoxCarrossel->components() : QList<QWidget*>();
}
