// Pictures of the program: decorations from the "images" folder and record
// pictures from the "icons" folder. Each file is decoded once and shared.
#pragma once

#include <QPixmap>
#include <QString>

class TImagens {
public:
    // Folders (orvikDataDir("images") / orvikDataDir("icons")).
    static QString pastaImagens();
    static QString pastaIcones();

    // Decoration picture by file name ("setaEsquerda.png"); empty when missing.
    static QPixmap decoracao(const QString& nome);
    // Record picture by the icon catalogue's file name; empty when missing or
    // when the name is not a plain file name (no folders, no "..").
    static QPixmap icone(const QString& arquivo);
    static bool existeIcone(const QString& arquivo);
    static bool existeDecoracao(const QString& nome);

    // Any PNG by path, decoded once and cached; empty when missing/unreadable.
    static QPixmap carregar(const QString& caminho);

    // A plain file name that stays inside its folder.
    static bool nomeSeguro(const QString& arquivo);

    // Cache control and counters (tests, benchmarks).
    static void limpar();
    static int leituras(); // files decoded since start (or since limpar)
};
