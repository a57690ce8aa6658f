#include "wizard/PaginaCortinas.h"

#include "widgets/GatewayPanels.h"

TPaginaCortinas::TPaginaCortinas(TMainEstrutura& w) : TPagina(w)
{
    ligar(QStringLiteral("ButtonCortinaInicio"), [this] { w_.goDispositivos(); });
    ligar(QStringLiteral("ButtonCortinaVoltar"), [this] { w_.goDispositivos(); });
    ligar(QStringLiteral("ButtonCortinaApagar"), [this] { RemoveSelectedCortinasClick(); });
    ligar(QStringLiteral("ButtonCortinaAdicionar"), [this] { AdicionarCortinaClick(); });
    ligar(QStringLiteral("ButtonCortinaAvancar"), [this] { w_.goCameras(); });
}

void TPaginaCortinas::AdicionarCortinaClick()
{
    // TODO: new curtain.
}

void TPaginaCortinas::RemoveSelectedCortinasClick()
{
    removeSelectedCortina();
}

void TPaginaCortinas::removeSelectedCortina()
{
    for (QWidget* p : w_.paineis(PaginaCortinas))
        if (auto* t = qobject_cast<TPanelItem*>(p))
            t->ShowExclude();
}

void TPaginaCortinas::anexarPainel(TCortinaPanel*, const std::shared_ptr<Tcargas>&)
{
    // TODO: open / stop / close tests, verify, verify later, icon chooser.
}
