#include "webview/MotorNavegador.h"

#include <QCoreApplication>
#include <QList>
#include <QtGlobal>

#include <unistd.h>

namespace MotorNavegador {

QByteArray flags(const QByteArray& atuais, bool root)
{
    QByteArray f = atuais.trimmed();
    if (!root)
        return f;
    const QList<QByteArray> partes = f.split(' ');
    if (partes.contains(QByteArrayLiteral("--no-sandbox")))
        return f;
    if (!f.isEmpty())
        f += ' ';
    return f + QByteArrayLiteral("--no-sandbox");
}

void preparar()
{
    const QByteArray atuais = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    const QByteArray novos = flags(atuais, ::geteuid() == 0);
    if (novos != atuais)
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", novos);
    // The engine shares its contexts with the widgets; only settable before
    // the application object exists.
    if (!QCoreApplication::instance())
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

} // namespace MotorNavegador
