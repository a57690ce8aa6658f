// Fixed values of the LAN link: ports, command words, status texts.
#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

// Every datagram to and from a central uses this UDP port.
inline constexpr quint16 ORVIK_PORTA_UDP = 8760;
// The central opens its command connection to this TCP port of the PC.
inline constexpr quint16 ORVIK_PORTA_TCP = 8762;

// Datagrams longer than this are dropped unread (receive buffer of the link).
inline constexpr int ORVIK_MAX_DATAGRAMA = 400;
// Length of a central's discovery answer.
inline constexpr int ORVIK_TAM_RESPOSTA_DESCOBERTA = 43;

// Device type of the access interface (frames 14 01 / 14 02).
inline constexpr int ORVIK_TIPO_IAT = 12;

// RTS curtain command codes.
inline constexpr int RTS_ABRE = 250;
inline constexpr int RTS_FECHA = 251;
inline constexpr int RTS_PARA = 252;

// Texts of a central's status code (index = code).
inline const std::array<QString, 8> IR_EXP_STATOS_STR = {
    QStringLiteral("LAST OK"),
    QStringLiteral("OK"),
    QStringLiteral("Memória sem espaço"),
    QStringLiteral("Mensagem perdida"),
    QStringLiteral("Timeout"),
    QStringLiteral("Erro de Memória"),
    QStringLiteral("Erro no pacote UDP"),
    QStringLiteral("Erro lógico"),
};

// The status text of a code; a code outside 0-7 gives "Status desconhecido <code>".
QString textoStatusCentral(int codigo);

// Command words sent to a central.
namespace ComandoOrvik {
inline const QString GetConfigDataTcp = QStringLiteral("GET CONFIG DATA TCP");
inline const QString ExitConfig = QStringLiteral("EXITCONFIG");
inline const QString SaveConfig2Flash = QStringLiteral("SAVECONFIG2FLASH");
inline const QString RegisterDevice = QStringLiteral("REGISTER DEVICE");
inline const QString UnregisterDevice = QStringLiteral("UNREGISTER DEVICE");
inline const QString RegisterRts = QStringLiteral("REGISTER RTS");
inline const QString CaptureIr = QStringLiteral("CAPTURE IR");
} // namespace ComandoOrvik

// Message prefixes a central sends back (UDP text).
namespace RespostaOrvik {
inline const QString Registered = QStringLiteral("REGISTERED: MAC%");
inline const QString RegisterRts = QStringLiteral("REGISTER RTS");
inline const QString RegisterRtsOk = QStringLiteral("REGISTER RTS OK");
inline const QString CaptureIrError = QStringLiteral("CAPTURE IR ERROR");
} // namespace RespostaOrvik
