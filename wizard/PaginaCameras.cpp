#include "wizard/PaginaCameras.h"

TPaginaCameras::TPaginaCameras(TMainEstrutura& w) : TPagina(w)
{
    ligar(QStringLiteral("ImageToolCameraInicio"), [this] { w_.goDispositivos(); });
    ligar(QStringLiteral("ImageToolCameraVoltar"), [this] { w_.goDispositivos(); });
    ligar(QStringLiteral("ImageToolCameraAvancar"), [this] { w_.NextPageButtonClick(); });
}
