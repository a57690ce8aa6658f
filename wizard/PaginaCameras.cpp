#include "wizard/PaginaCameras.h"

#include "widgets/Image.h"

#include <QHBoxLayout>

TPaginaCameras::TPaginaCameras(const TServicosPagina& s, QObject* parent) : TPagina(s, parent)
{
    auto& f = criarFrame(PaginaCameras, QStringLiteral("Cameras"), QStringLiteral("TabCameras"));
    construcao::criarBloco(f, QStringLiteral("CÂMERAS"), QSize(), QSize(576, 168));
    auto* t = static_cast<QHBoxLayout*>(f.toolbar->layout());
    t->addWidget(criarBotao(f, QStringLiteral("ImageToolCameraInicio"), QStringLiteral("tool_inicio.png"), QStringLiteral("Início")));
    t->addWidget(criarBotao(f, QStringLiteral("ImageToolCameraVoltar"), QStringLiteral("tool_voltar.png"), QStringLiteral("Voltar")));
    t->addStretch(1);
    t->addWidget(criarBotao(f, QStringLiteral("ImageToolCameraAvancar"), QStringLiteral("tool_avancar.png"), QStringLiteral("Avançar")));

    ligar(QStringLiteral("ImageToolCameraInicio"), [this] { nav().irPara(PaginaDispositivos); });
    ligar(QStringLiteral("ImageToolCameraVoltar"), [this] { nav().voltar(); });
    ligar(QStringLiteral("ImageToolCameraAvancar"), [this] { nav().avancar(); });
}
