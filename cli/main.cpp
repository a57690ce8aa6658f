// orvik: the command line.
#include "cli/OrvikCli.h"
#include "model/Clock.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("orvik"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    RealClock relogio;
    TOrvikCli cli(out, err, relogio);
    int codigo = 0;
    QTimer::singleShot(0, &app, [&] {
        QCoro::connect(cli.executar(app.arguments().mid(1)), &app, [&](int c) {
            codigo = c;
            QCoreApplication::exit(c);
        });
    });
    app.exec();
    out.flush();
    err.flush();
    return codigo;
}
