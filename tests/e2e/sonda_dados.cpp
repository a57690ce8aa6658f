// Prints where the programs find their data folders and whether the pictures
// in them load: "<folder> <path> <number of PNGs> <number that load>".
// Copied into an installed bin/ by the installation test.
#include "model/Configuracao.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    for (const QString& pasta : {QStringLiteral("images"), QStringLiteral("icons"), QStringLiteral("data"),
                                 QStringLiteral("irdb")}) {
        const QString caminho = orvikDataDir(pasta);
        const QStringList pngs = QDir(caminho).entryList({QStringLiteral("*.png")}, QDir::Files);
        int carregam = 0;
        for (const QString& n : pngs)
            carregam += QImage(QDir(caminho).filePath(n)).isNull() ? 0 : 1;
        out << pasta << ' ' << QDir(caminho).canonicalPath() << ' ' << pngs.size() << ' ' << carregam << '\n';
    }
    return 0;
}
