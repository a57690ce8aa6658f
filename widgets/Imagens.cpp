#include "widgets/Imagens.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>

#include "model/Configuracao.h"

namespace {
QHash<QString, QPixmap>& cache()
{
    static QHash<QString, QPixmap> c;
    return c;
}
int g_leituras = 0;
} // namespace

QString TImagens::pastaImagens() { return orvikDataDir(QStringLiteral("images")); }
QString TImagens::pastaIcones() { return orvikDataDir(QStringLiteral("icons")); }

bool TImagens::nomeSeguro(const QString& arquivo)
{
    if (arquivo.isEmpty() || arquivo == QLatin1String(".") || arquivo == QLatin1String(".."))
        return false;
    return !arquivo.contains(QLatin1Char('/')) && !arquivo.contains(QLatin1Char('\\'))
        && !arquivo.contains(QChar(0)) && !arquivo.contains(QLatin1Char(':'));
}

QPixmap TImagens::carregar(const QString& caminho)
{
    const QString chave = QFileInfo(caminho).absoluteFilePath();
    auto& c = cache();
    const auto it = c.constFind(chave);
    if (it != c.constEnd())
        return it.value();
    if (!QFileInfo(chave).isFile())
        return QPixmap(); // not cached: the file may appear later
    QImageReader reader(chave);
    const QImage img = reader.read();
    ++g_leituras;
    QPixmap p = img.isNull() ? QPixmap() : QPixmap::fromImage(img);
    c.insert(chave, p);
    return p;
}

QPixmap TImagens::decoracao(const QString& nome)
{
    if (!nomeSeguro(nome))
        return QPixmap();
    return carregar(QDir(pastaImagens()).filePath(nome));
}

QPixmap TImagens::icone(const QString& arquivo)
{
    if (!nomeSeguro(arquivo))
        return QPixmap();
    return carregar(QDir(pastaIcones()).filePath(arquivo));
}

bool TImagens::existeIcone(const QString& arquivo)
{
    return nomeSeguro(arquivo) && QFileInfo(QDir(pastaIcones()).filePath(arquivo)).isFile();
}

bool TImagens::existeDecoracao(const QString& nome)
{
    return nomeSeguro(nome) && QFileInfo(QDir(pastaImagens()).filePath(nome)).isFile();
}

void TImagens::limpar()
{
    cache().clear();
    g_leituras = 0;
}

int TImagens::leituras() { return g_leituras; }
