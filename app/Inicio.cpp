#include "app/Inicio.h"

#include "app/Ambiente.h"
#include "app/Splash.h"

#include "dialogs/aboutboxfrm.h"
#include "dialogs/confirmboxfrm.h"
#include "dialogs/waitdevicesfrm.h"
#include "ir/ui/ConfirmIRDiscreto.h"
#include "ir/ui/confirmirlearng.h"
#include "ir/ui/waitirlearning.h"
#include "lan/Main_Form.h"
#include "webview/MotorNavegador.h"
#include "model/Clock.h"
#include "model/Configuracao.h"
#include "widgets/PanelIR.h"
#include "widgets/formImageSelect.h"
#include "wizard/MainEstrutura.h"

#include <QApplication>
#include <QIcon>
#include <QDir>

namespace Inicio {

TConfiguracao carregarConfiguracao(QStringList& args)
{
    return TConfiguracao::load(args);
}

void criarDialogos(TClock& relogio, QStringList* ordem)
{
    auto anotar = [ordem](QObject* o) {
        if (ordem && o)
            ordem->append(o->objectName());
    };
    anotar(frmAbout() ? frmAbout() : new TfrmAbout(relogio));
    anotar(confirmbox() ? confirmbox() : new Tconfirmbox(relogio));
    anotar(ConfirmBoxImage() ? ConfirmBoxImage() : new TConfirmBoxImage(relogio));
    anotar(confirmirlearng() ? confirmirlearng() : new Tconfirmirlearng(relogio));
    anotar(waitdevices() ? waitdevices() : new Twaitdevices(relogio));
    anotar(waitirlearning() ? waitirlearning() : new Twaitirlearning(relogio));
    anotar(ConfirmIRDiscretoFrm() ? ConfirmIRDiscretoFrm() : new TConfirmIRDiscretoFrm());
}

TMainEstrutura* criarJanelas(TContexto& contexto, QStringList* ordem)
{
    auto* w = new TMainEstrutura(contexto);
    w->setAttribute(Qt::WA_DeleteOnClose);
    if (ordem) {
        ordem->append(w->objectName());
        ordem->append(contexto.link.objectName());
    }
    criarDialogos(contexto.relogio, ordem);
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
    const TConfiguracao configuracao = carregarConfiguracao(args);
    RealClock relogio;
    TAmbiente ambiente(configuracao, relogio);

    auto* splash = new TSplashScreen;
    splash->show();
    splash->repaint();
    QApplication::processEvents();

    // The IR analysis is linked into the program: no library file to write.
    TMainEstrutura* w = criarJanelas(ambiente.contexto());
    splash->hide();
    delete splash;
    w->showMaximized();
    return app.exec();
}

} // namespace Inicio
