// The command line over the core: discovery, the project as JSON, the
// configuration push and the IR texts, for installers who script their work.
#pragma once

#include "model/Configuracao.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <functional>
#include <memory>

#include <qcoro/qcorotask.h>

class TBancoDados;
class TClock;
class TMainOrvik;
class TSessao;
class Tcentral;
struct TContexto;
struct TRespostaCentral;

class TOrvikCli : public QObject {
    Q_OBJECT
public:
    // Exit codes.
    enum Saida {
        Ok = 0,
        ErroDeUso = 1,            // bad command line, no credentials, bad input
        LoginRecusado = 2,
        CentralNaoEncontrada = 3, // no discovery answer from the central
        ErroNaNuvem = 4,          // the cloud service failed
        SemConexao = 5,           // the central did not connect in time
        CentralForaDoProjeto = 6, // the MAC is not one of the user's centrals
        RedeIndisponivel = 7,     // the LAN ports could not be opened
        CodigoInvalido = 8,       // ir check: the code is refused; ir analyse: the analysis failed

        // push (interrupted by a signal: 128 + the signal)
        ConcluidoComAvisos = 20,  // done, with items left out or sent degraded
        EnvioFalhou = 21,         // a send failed, or a fault inside a stage
        TentativasEsgotadas = 22, // the central kept dropping the connection in one stage
        AlgumaCentralFalhou = 23, // several centrals: not every push was done
        CentralAmbigua = 24,      // the central answered from several addresses (choose with --address)
    };

    // relogio: the program's clock (every pause and time limit of the commands).
    TOrvikCli(QTextStream& out, QTextStream& err, TClock& relogio, QObject* parent = nullptr);

    // Runs one command line (without the program name); answers the exit code.
    // The settings are read from it once (options over the environment) and
    // given to the session and the link each command builds.
    QCoro::Task<int> executar(QStringList args);

    static QString ajuda();
    static QString ajudaPush();        // the push command's part of the help
    static QString ajudaCodigosPush(); // its exit codes

    // Where the user name and password come from: ORVIK_USER and
    // ORVIK_PASSWORD, else asked on the terminal (the password not echoed).
    // Replaceable for tests. false: none available.
    std::function<bool(QString& usuario, QString& senha)> lerCredenciais;
    // Where "ir analyse" reads the signal (default: all of stdin).
    std::function<QByteArray()> lerEntrada;

private:
    friend class TComandosProjeto;
    QCoro::Task<int> discover(QStringList args);
    QCoro::Task<int> show(QStringList args);
    QCoro::Task<int> push(QStringList args);
    int ir(QStringList args);

    int erro(int codigo, const QString& mensagem, const QString& detalhe = {});
    // Reads the credentials and logs in; Ok, or the exit code with the error written.
    QCoro::Task<int> entrar(TSessao& sessao, QString& usuario);
    // The project's central of that MAC; Ok, or the exit code with the error written.
    int centralDoProjeto(const TBancoDados* banco, const QString& mac, const QString& usuario,
                         std::shared_ptr<Tcentral>& central);
    // The LAN ports could not be opened.
    int redeIndisponivel(const TMainOrvik& link);
    // Discovery over the session's project for up to segundos (a request
    // each second); every answer goes to aoResponder, and the search ends
    // early once it answers true. true when it did.
    QCoro::Task<bool> procurarNoProjeto(const TContexto& ctx, int segundos,
                                        std::function<bool(const TRespostaCentral&)> aoResponder);

    QTextStream& out_;
    QTextStream& err_;
    TClock& relogio_;
    TConfiguracao cfg_; // of the running command line
};

// Credentials from the environment or the terminal.
bool credenciaisPadrao(QString& usuario, QString& senha);
// A MAC text as the centrals report it: upper case, octets joined by "-".
QString normalizarMac(const QString& mac);
