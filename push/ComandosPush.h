// The commands of a configuration push, built from a central's project.
//
// Every operation answers a plan: the ordered steps it performs (progress
// texts, lines, datagrams, frames, pauses). Building sends nothing, so the
// same plans drive the push itself, its dry run, its golden tests and the
// sum of the pauses a progress display needs.
#pragma once

#include "model/EstruturaDeDados.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class TPasso {
public:
    enum class Tipo {
        TextoGeral,         // progress text (texto; "" clears it)
        TextoEspecifico,    // detail text of one item (texto)
        Debug,              // debug output only (texto)
        Aviso,              // an item left out or sent degraded (texto); nothing is sent
        LinhaTCP,           // command line (texto)
        TextoUDP,           // text datagram (texto), sent as it stands
        Quadro,             // binary datagram (dados; texto describes it; secreto: carries a password)
        Relogio,            // clock frame with the PC's time at the moment of sending
        Pausa,              // pause of ms milliseconds
        SolicitaConexao,    // UDP "GET CONFIG DATA TCP"
        SolicitaSeAguardando, // the same, only while the central has not connected
        SolicitaDesConexao, // TCP "EXITCONFIG"
        HabilitaServidor,   // TCP listener on
        DesabilitaServidor, // TCP listener released
        Reconexao,          // forced reconnection before the scenes (includes a 1000 ms pause)
    };

    Tipo tipo = Tipo::Debug;
    QString texto;
    QByteArray dados;
    int ms = 0;
    bool secreto = false;

    static TPasso textoGeral(const QString& t) { return {Tipo::TextoGeral, t}; }
    static TPasso detalhe(const QString& t) { return {Tipo::TextoEspecifico, t}; }
    static TPasso debug(const QString& t) { return {Tipo::Debug, t}; }
    static TPasso aviso(const QString& t) { return {Tipo::Aviso, t}; }
    static TPasso linha(const QString& t) { return {Tipo::LinhaTCP, t}; }
    static TPasso textoUdp(const QString& t) { return {Tipo::TextoUDP, t}; }
    static TPasso quadro(const QByteArray& d, const QString& descricao, bool secreto = false);
    static TPasso relogio() { return {Tipo::Relogio}; }
    static TPasso pausa(int ms);
    static TPasso de(Tipo t) { return {t}; }

    // Pause time this step costs (a pause, or the reconnection's 1000 ms).
    int custoMs() const;
    // One readable line ("tcp: DELETE OUTPUTCONFIG", "pausa: 200", ...);
    // the digits of a password frame are never shown.
    QString descrever() const;

    TPasso() = default;
    TPasso(Tipo t, QString s = {}) : tipo(t), texto(std::move(s)) {}
};

using TPlano = QList<TPasso>;

// Pauses of the link protocol, in milliseconds.
namespace PausasPush {
constexpr int porItem = 200;          // after each line or datagram of an item
constexpr int aposDelete = 1000;      // after each stage's delete
constexpr int aposEtapa = 2000;       // at the end of a configuration stage
constexpr int antesReconexao = 5000;  // before the forced reconnection
constexpr int reconexao = 1000;       // between "EXITCONFIG" and the new request
constexpr int salvar = 1000;          // after "SAVECONFIG2FLASH"
constexpr int relogio = 1000;         // after the clock frame
constexpr int iatConfig = 1500;       // after an access-interface configuration frame
constexpr int iatLimpar = 2000;       // after its clear-passwords frame
constexpr int iatSenha = 1200;        // after each password frame
constexpr int inicioServidor = 200;   // request -> listener
constexpr int inicioPush = 1000;      // listener -> waiting (full push)
constexpr int inicioSaidas = 200;     // listener -> second request (outputs only)
} // namespace PausasPush

constexpr int ultimaEtapa = 10;
constexpr int tipoFinder = 9;          // device type of the finder
constexpr int tipoCargaFinder = 9;     // finder loads flagged 1
constexpr int tipoInterfaceAcesso = 12; // keypad type of the access interface
constexpr int blocoPausa = 101;        // scene step: pause of valor ms
constexpr int blocoIR = 4;             // scene step: IR button of a channel

class TComandosPush {
public:
    // ---- Stage operations ----
    static TPlano delete_outputs();
    static TPlano send_output(const Tcentral& c);
    static TPlano delete_monitoramento();
    static TPlano send_monitoramento(const Tcentral& c);
    static TPlano send_solvane(const Tcentral& c);
    static TPlano delete_interface_acesso();
    static TPlano send_interface_acesso(const Tcentral& c);
    static TPlano delete_task_cenas();
    static TPlano send_task_cenas(const Tcentral& c);
    static TPlano delete_inputs();
    static TPlano send_input(const Tcentral& c);
    // aplicar: leave each keypad's button list sorted (the push does; a
    // preview or an estimate does not touch the project).
    static TPlano send_input_cenas(Tcentral& c, bool aplicar);
    static TPlano delete_cenas();
    // aplicar: store each resolved load or channel in carga_ou_canal_pai.
    static TPlano send_cenas(Tcentral& c, bool aplicar);

    // ---- The sequence ----
    // Stage n (1..10): its texts, operations and pauses, in order.
    static TPlano etapa(int n, Tcentral& c, bool aplicar);
    // Full push start, after the reload: "Aguardando Conexão", request,
    // listener, and the request again when the central has not connected (the
    // first request may have found no listener).
    static TPlano inicioCompleto();
    // Outputs-only start (devices page): request, listener, request again.
    static TPlano inicioSaidas();
    // End block: "Concluindo", "EXITCONFIG", listener released, "Concluído".
    static TPlano fim();

    // Sum of the pauses of a plan, and of stages de..ate of a central.
    static qint64 somaPausas(const TPlano& plano);
    static qint64 pausasDasEtapas(const Tcentral& c, int de, int ate);

    // ---- Pieces ----
    // Button number of a keypad key: Trunc((key - 2) / 10 - 1), in floating point.
    static int numeroDoBotao(int key);
    // A password is sent when it has more than 5 characters, only digits, and a slot 1..255.
    static bool senhaEnviavel(const Tsenhakey& s);
    // "1" for a finder load of type 9, else "0".
    static QString GetFinderValor(const Tcargas& carga);
};
