// Shared fixtures of the widget tests: a picture folder of known pictures and
// a scripted cloud client.
#pragma once

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>

#include <deque>
#include <functional>
#include <stdexcept>

#include <qcoro/qcorosignal.h>
#include <qcoro/qcorotask.h>

#include "cloud/CloudError.h"
#include "common/Espera.h"
#include "model/Rio.h"
#include "widgets/Imagens.h"

namespace testes {

// A data folder with every decoration the tiles and carousels load (plain
// coloured rectangles of the sizes the pages use) and five icons ic0..ic4.
class PastaDeImagens {
public:
    PastaDeImagens()
    {
        QDir d(dir_.path());
        d.mkpath(QStringLiteral("images"));
        d.mkpath(QStringLiteral("icons"));
        png(QStringLiteral("images/setaEsquerda.png"), 23, 41, QColor(200, 200, 200));
        png(QStringLiteral("images/setaDireita.png"), 23, 38, QColor(200, 200, 200));
        for (const char* n : {"icone_fundo_textura.png", "ir_panel_back.png"})
            png(QStringLiteral("images/") + QLatin1String(n), 60, 60, QColor(30, 60, 90));
        for (const char* n : {"icon_verify.png", "icon_exclude.png", "save.png", "arrows.png"})
            png(QStringLiteral("images/") + QLatin1String(n), 33, 33, QColor(0, 160, 0));
        for (const char* n : {"imgaprender.png", "imgbanco_de_dados.png"})
            png(QStringLiteral("images/") + QLatin1String(n), 140, 29, QColor(0, 90, 160));
        for (const char* n : {"curtain_left_off.png", "curtain_right_off.png"})
            png(QStringLiteral("images/") + QLatin1String(n), 40, 60, QColor(160, 90, 0));
        png(QStringLiteral("images/curtain_stop_off.png"), 76, 60, QColor(160, 0, 0));
        for (int i = 0; i < 5; ++i)
            png(QStringLiteral("icons/ic%1.png").arg(i), 64, 64, cor(i));
        qputenv("ORVIK_DATA_DIR", dir_.path().toUtf8());
        TImagens::limpar();
    }
    ~PastaDeImagens()
    {
        qunsetenv("ORVIK_DATA_DIR");
        TImagens::limpar();
    }
    static QColor cor(int i) { return QColor::fromHsv((i * 67) % 360, 220, 230).toRgb(); }
    QString path() const { return dir_.path(); }
    void png(const QString& rel, int w, int h, const QColor& c)
    {
        QImage img(w, h, QImage::Format_ARGB32);
        img.fill(c);
        img.save(QDir(dir_.path()).filePath(rel));
    }
    void remove(const QString& rel) { QFile::remove(QDir(dir_.path()).filePath(rel)); }

private:
    QTemporaryDir dir_;
};

// Cloud client whose answers are scripted: a number, an error, or a wait
// until release() is called.
class RioFalso : public QObject, public TRio {
    Q_OBJECT
public:
    struct Resposta {
        int valor = 1;
        bool erro = false;
        bool espera = false;
        QString detalhe; // not empty: a CloudError with this detail
    };
    std::deque<Resposta> respostas;
    QStringList operacoes;
    int emCurso = 0;
    int maxEmCurso = 0;

    QCoro::Task<int> callInt(const QString& operation, QVariantList) override
    {
        operacoes << operation;
        Resposta r;
        if (!respostas.empty()) {
            r = respostas.front();
            respostas.pop_front();
        }
        ++emCurso;
        maxEmCurso = std::max(maxEmCurso, emCurso);
        if (r.espera) {
            auto liberacao = qCoro(this, &RioFalso::liberado);
            co_await liberacao;
        }
        --emCurso;
        if (!r.detalhe.isEmpty())
            throw CloudError(CloudError::Kind::Http, QStringLiteral("O servidor não respondeu."), r.detalhe);
        if (r.erro)
            throw std::runtime_error("falha de rede");
        co_return r.valor;
    }
    const TLoginState& loginState() const override { return login_; }
    void release() { emit liberado(); }

signals:
    void liberado();

private:
    TLoginState login_{QStringLiteral("u"), QStringLiteral("p"), 7};
};

// Runs the event loop until cond holds (bounded).
inline bool ate(const std::function<bool()>& cond, int ms = 2000) { return testes::esperar(cond, ms); }

inline QString pastaScreenshots()
{
    const QString build = qEnvironmentVariable("ORVIK_BUILD_DIR", QDir::currentPath());
    const QString p = QDir(build).filePath(QStringLiteral("screenshots"));
    QDir().mkpath(p);
    return p;
}

} // namespace testes
