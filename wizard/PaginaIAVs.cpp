#include "wizard/PaginaIAVs.h"

#include "widgets/GatewayPanels.h"

TPaginaIAVs::TPaginaIAVs(TMainEstrutura& w) : TPagina(w)
{
    ligar(QStringLiteral("ImageToolIAVInicio"), [this] { w_.goDispositivos(); });
    ligar(QStringLiteral("ImageToolIAVVoltar"), [this] { w_.PreviousPageButtonClick(); });
    ligar(QStringLiteral("ImageToolIAVAvancar"), [this] { w_.goCameras(); });

    ligar(QStringLiteral("ImageToolControlesInicio"), [this] { w_.goDispositivos(); });
    ligar(QStringLiteral("ImageToolControlesVoltar"), [this] { w_.goDispositivos(); });
    ligar(QStringLiteral("ImageToolControlesApagar"), [this] { RemoveSelectedCanalClick(); });
    ligar(QStringLiteral("ImageToolControlesAdicionar"), [this] { AdicionarCanaisClick(); });
    ligar(QStringLiteral("ImageToolControlesAvancar"), [this] { w_.goCameras(); });

    ligar(QStringLiteral("ImageToolIRsInicio"), [this] { w_.goDispositivos(); });
    ligar(QStringLiteral("ImageToolIRsVoltar"), [this] { w_.PreviousPageButtonClick(); });
    ligar(QStringLiteral("ImageToolIRsApagar"), [this] { RemoveSelectedIRClick(); });
    ligar(QStringLiteral("ImageToolIRsAdicionar"), [this] { AdicionarIRClick(); });
    ligar(QStringLiteral("ImageToolIRsAvancar"), [this] { w_.ImageToolIRsAvancarClick(); });
}

void TPaginaIAVs::ScrollBoxIAVsOnClick(QObject*, std::shared_ptr<Tiavs> Data)
{
    w_.sel().old_iav = w_.sel().current_iav;
    w_.sel().current_iav = Data;
    w_.makeScrollBoxIAVsCanais();
    w_.sel().old_iav = nullptr;
    w_.goToCanal();
}

void TPaginaIAVs::ScrollBoxIAVsCanaisOnClick(QObject*, std::shared_ptr<Tiavscanais> Data)
{
    // TODO: wait box, channel name in TextNameControle.
    w_.sel().old_canal = w_.sel().current_canal;
    w_.sel().current_canal = Data;
    w_.makeScrollBoxIAVsCanaisIRs();
    w_.sel().old_canal = nullptr;
    w_.goToIR();
}

void TPaginaIAVs::AdicionarCanaisClick()
{
    // TODO: new channel.
}

void TPaginaIAVs::RemoveSelectedCanalClick()
{
    removeSelectedCanal();
}

void TPaginaIAVs::removeSelectedCanal()
{
    for (QWidget* p : w_.paineis(PaginaControles))
        if (auto* t = qobject_cast<TPanelItem*>(p))
            t->ShowExclude();
}

void TPaginaIAVs::AdicionarIRClick()
{
    // TODO: new IR button.
}

void TPaginaIAVs::RemoveSelectedIRClick()
{
    removeSelectedIR();
}

void TPaginaIAVs::removeSelectedIR()
{
    for (QWidget* p : w_.paineis(PaginaIRs))
        if (auto* t = qobject_cast<TPanelItem*>(p))
            t->ShowExclude();
}

QCoro::Task<> TPaginaIAVs::SalvarItensIR()
{
    // TODO: wait box "Salvando botões modificados no servidor. Aguarde." around the saves.
    for (QWidget* p : w_.paineis(PaginaIRs))
        if (auto* t = qobject_cast<TPanelModificavel*>(p))
            t->Salva();
    co_return;
}

void TPaginaIAVs::anexarPainel(TIAVsGatewayIconPanel*, const std::shared_ptr<Tiavs>&)
{
}

void TPaginaIAVs::anexarPainel(TIAVsCanaisGatewayIconPanel*, const std::shared_ptr<Tiavscanais>&)
{
}

void TPaginaIAVs::anexarPainel(TIAVsCanaisIRsGatewayIRPanel*, const std::shared_ptr<Tiavsirs>&)
{
    // TODO: learn, database, verify, verify later, icon chooser.
}
