#include "app/Inicio.h"

#include "app/Splash.h"

#include "dialogs/aboutboxfrm.h"
#include "dialogs/confirmboxfrm.h"
#include "dialogs/waitdevicesfrm.h"
#include "ir/ui/ConfirmIRDiscreto.h"
#include "ir/ui/confirmirlearng.h"
#include "ir/ui/waitirlearning.h"
#include "lan/Main_Form.h"
#include "webview/MotorNavegador.h"
#include "model/Configuracao.h"
#include "widgets/PanelIR.h"
#include "widgets/formImageSelect.h"
#include "wizard/MainEstrutura.h"

#include <QApplication>
#include <QIcon>
#include <QDir>

namespace Inicio {

void carregarConfiguracao(QStringList& args)
{
    TConfiguracao::current() = TConfiguracao::load(args);
}

TMainEstrutura* criarJanelas(QStringList* ordem)
{
    auto anotar = [ordem](QObject* o) {
        if (ordem && o)
            ordem->append(o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className())
                                                    : o->objectName());
    };
    auto* w = new TMainEstrutura;
    w->setAttribute(Qt::WA_DeleteOnClose);
    anotar(w);
    anotar(&w->link());
    anotar(frmAbout());
    anotar(confirmbox());
    anotar(ConfirmBoxImage());
    anotar(confirmirlearng());
    anotar(waitdevices());
    anotar(waitirlearning());
    anotar(ConfirmIRDiscretoFrm());
    return w;
}

int executar(int argc, char** argv)
{
    MotorNavegador::preparar(); // browser engine settings, before the application object
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("orvik-config"));
    QApplication::setApplicationDisplayName(QStringLiteral("Orvik - Software de Configuração"));
    const QString icone = QDir(orvikDataDir(QStringLiteral("images"))).filePath(QStringLiteral("orvik.png"));
    if (QFile::exists(icone))
        QApplication::setWindowIcon(QIcon(icone));
    QStringList args = QApplication::arguments();
    carregarConfiguracao(args);

    auto* splash = new TSplashScreen;
    splash->show();
    splash->repaint();
    QApplication::processEvents();

    // The IR analysis is linked into the program: no library file to write.
    TMainEstrutura* w = criarJanelas();
    splash->hide();
    delete splash;
    w->showMaximized();
    return app.exec();
}

} // namespace Inicio
