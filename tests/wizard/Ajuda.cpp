#include "Ajuda.h"
#include "common/JanelaDeTeste.h"
#include "model/Temporizador.h"
#include "widgets/Image.h"
#include "wizard/ExecutorAcoes.h"
#include "wizard/Paginas.h"
#include "wizard/RelatorErros.h"

#include "wizard/MainEstrutura.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

namespace ajuda {

TMainEstrutura* novaJanela()
{
    auto* w = testes::novaJanelaPrincipal();
    w->resize(TMainEstrutura::LarguraProjeto, TMainEstrutura::AlturaProjeto);
    w->show();
    esperar([w] { return !w->findChild<TTemporizador*>(QStringLiteral("TimerInicioLogin"))->isActive(); });
    return w;
}

QString salvarTela(QWidget* w, const QString& nome)
{
    const QString pasta = qEnvironmentVariable("ORVIK_BUILD_DIR", QDir::currentPath()) + QStringLiteral("/screenshots");
    QDir().mkpath(pasta);
    const QString arq = pasta + QLatin1Char('/') + nome + QStringLiteral(".png");
    w->grab().save(arq);
    return arq;
}

void clicar(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

} // namespace ajuda
