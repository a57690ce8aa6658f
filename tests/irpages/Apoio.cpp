#include "Apoio.h"
#include "common/JanelaDeTeste.h"
#include "model/Temporizador.h"
#include "widgets/Image.h"
#include "wizard/ExecutorAcoes.h"
#include "wizard/Paginas.h"
#include "wizard/RelatorErros.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QPixmap>
#include <QWidget>

namespace apoio {

QString buildDir()
{
    const QString b = qEnvironmentVariable("ORVIK_BUILD_DIR");
    return b.isEmpty() ? QDir::currentPath() : b;
}

QString salvarTela(QWidget* w, const QString& nome)
{
    const QString dir = buildDir() + QStringLiteral("/screenshots");
    QDir().mkpath(dir);
    const QString caminho = dir + QLatin1Char('/') + nome + QStringLiteral(".png");
    w->grab().save(caminho);
    return caminho;
}

} // namespace apoio

#include "wizard/MainEstrutura.h"

#include <QTimer>

namespace apoio {
TMainEstrutura* novaJanela()
{
    auto* w = testes::novaJanelaPrincipal();
    w->resize(TMainEstrutura::LarguraProjeto, TMainEstrutura::AlturaProjeto);
    w->show();
    esperar([w] { return !w->findChild<TTemporizador*>(QStringLiteral("TimerInicioLogin"))->isActive(); });
    return w;
}
} // namespace apoio
