// The project commands of orvik: module registration, and the backup the
// installer owns (export and import of a central's whole project).
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

class TOrvikCli;

class TComandosProjeto {
public:
    // Exit codes of these commands, besides the common ones.
    enum Saida {
        ArquivoInvalido = 30,     // the file cannot be read or written, or it is refused
        CentralComRegistros = 31, // import: the central has records (no --replace --yes)
        NenhumRelato = 32,        // register: no module reported in time
        RelatoIgnorado = 33,      // register: the module is in the central already, or of an unknown model
    };

    explicit TComandosProjeto(TOrvikCli& cli) : cli_(cli) {}

    // The command's exit code, or nothing when the command is not one of these.
    QCoro::Task<std::optional<int>> executar(QString comando, QStringList args);

    // The usage and exit codes of these commands, for the program's help.
    static QString ajuda();

    // The export time (replaceable for tests).
    std::function<QDateTime()> agora = [] { return QDateTime::currentDateTimeUtc(); };

private:
    QCoro::Task<int> registrar(QStringList args);
    QCoro::Task<int> exportar(QStringList args);
    QCoro::Task<int> importar(QStringList args);

    TOrvikCli& cli_;
};
