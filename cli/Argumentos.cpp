#include "cli/Argumentos.h"

bool tomarValor(QStringList& args, const QString& nome, QString& valor)
{
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == nome && i + 1 < args.size()) {
            valor = args[i + 1];
            args.remove(i, 2);
            return true;
        }
        if (args[i].startsWith(nome + QLatin1Char('='))) {
            valor = args[i].mid(nome.size() + 1);
            args.removeAt(i);
            return true;
        }
    }
    return false;
}

QStringList tomarValores(QStringList& args, const QString& nome)
{
    QStringList r;
    QString v;
    while (tomarValor(args, nome, v))
        r << v;
    return r;
}

bool tomarChave(QStringList& args, const QString& nome)
{
    const int i = int(args.indexOf(nome));
    if (i < 0)
        return false;
    args.removeAt(i);
    return true;
}

namespace {
std::optional<TValorInvalido> tomarInteiro(QStringList& args, const QString& nome, int min, int max, int& valor,
                                           const QString& unidade)
{
    QString v;
    if (!tomarValor(args, nome, v))
        return std::nullopt;
    bool ok = false;
    valor = v.toInt(&ok);
    if (ok && valor >= min && valor <= max)
        return std::nullopt;
    return TValorInvalido{QStringLiteral("Valor inválido para %1: %2").arg(nome, v),
                          QStringLiteral("use um número inteiro%1, de %2 a %3").arg(unidade).arg(min).arg(max)};
}
} // namespace

std::optional<TValorInvalido> tomarSegundos(QStringList& args, const QString& nome, int min, int max, int& valor)
{
    return tomarInteiro(args, nome, min, max, valor, QStringLiteral(" de segundos"));
}

std::optional<TValorInvalido> tomarNumero(QStringList& args, const QString& nome, int min, int max, int& valor)
{
    return tomarInteiro(args, nome, min, max, valor, QString());
}
