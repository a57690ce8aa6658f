// Reading the options of a command line (the arguments after the command).
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// "--name value" or "--name=value"; removed from args when found.
bool tomarValor(QStringList& args, const QString& nome, QString& valor);
// Every "--name value" / "--name=value", in order; all removed from args.
QStringList tomarValores(QStringList& args, const QString& nome);
// "--name" alone; removed when found.
bool tomarChave(QStringList& args, const QString& nome);

// "--name N" with N whole seconds from min to max; absent leaves valor as it
// is. The error texts when the value is not such a number.
struct TValorInvalido {
    QString mensagem, detalhe;
};
std::optional<TValorInvalido> tomarSegundos(QStringList& args, const QString& nome, int min, int max, int& valor);
// The same for a count ("use um número inteiro, de min a max").
std::optional<TValorInvalido> tomarNumero(QStringList& args, const QString& nome, int min, int max, int& valor);
