// SOAP 1.1 rpc/encoded messages of the cloud service, both sides: requests,
// responses, faults and the WSDL, all driven by the operation table
// (cloud/Operacoes.h). No network here.
//
// Every reader refuses a document with a DOCTYPE (so no entity declaration is
// ever expanded), a document over its size limit and a nesting deeper than
// kProfundidadeMaxima, with a TSoapError.
#pragma once

#include "cloud/Operacoes.h"

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QVariantList>

#include <stdexcept>

class TSoapError : public std::runtime_error {
public:
    enum class Kind {
        Malformed,        // not a well-formed SOAP 1.1 envelope of the expected shape
        TooLarge,         // over the size limit
        Forbidden,        // DOCTYPE / entity declaration
        VersionMismatch,  // an envelope of another SOAP version
        UnknownOperation, // request for an operation that is not in the table
        BadParameter,     // missing parameter or a value of the wrong type
        Fault,            // the peer answered with a SOAP fault (faultCode, mensagem)
    };

    TSoapError(Kind kind, QString mensagem, QString faultCode = {});

    Kind kind;
    QString mensagem;  // Portuguese text; for Fault the peer's faultstring
    QString faultCode; // for Fault: the peer's faultcode (e.g. "SOAP-ENV:Client")

    // The fault code a service answers with for this error: "Client" for a
    // bad request, "VersionMismatch" for the wrong envelope.
    QString codigoParaFalha() const;
};

// A request read by the service: the operation and its arguments in the
// table's order, typed (int or QString).
struct TSoapRequest {
    const TOperacao* operacao = nullptr;
    QVariantList argumentos;
};

namespace Soap {

inline constexpr const char* kEnvelopeNs = "http://schemas.xmlsoap.org/soap/envelope/";
inline constexpr const char* kEncodingNs = "http://schemas.xmlsoap.org/soap/encoding/";
inline constexpr const char* kXsdNs = "http://www.w3.org/2001/XMLSchema";
inline constexpr const char* kXsiNs = "http://www.w3.org/2001/XMLSchema-instance";
inline constexpr const char* kWsdlNs = "http://schemas.xmlsoap.org/wsdl/";
inline constexpr const char* kWsdlSoapNs = "http://schemas.xmlsoap.org/wsdl/soap/";

inline constexpr qsizetype kLimiteRequisicao = 1 << 20;  // 1 MiB: a request body
inline constexpr qsizetype kLimiteResposta = 64 << 20;   // a response (tables can be large)
inline constexpr qsizetype kLimiteWsdl = 1 << 20;
inline constexpr int kProfundidadeMaxima = 32;

// HTTP headers of a request.
QByteArray contentType();                         // text/xml; charset=utf-8
QByteArray soapActionHeader(const QString& nome); // "\"urn:orvikvelantra#<nome>\""

// Client side. args in the operation's parameter order; an int parameter takes
// any integer QVariant (or a decimal text), a string parameter any QVariant
// convertible to text. Throws TSoapError(UnknownOperation / BadParameter).
QByteArray montarRequisicao(const TOperacao& op, const QVariantList& args);
QByteArray montarRequisicao(const QString& operacao, const QVariantList& args);
// The return value (int or QString) of a response to op; throws
// TSoapError(Fault) for a SOAP fault and the other kinds for a bad document.
QVariant lerResposta(const TOperacao& op, const QByteArray& corpo, qsizetype limite = kLimiteResposta);
// The endpoint of port "orvikvelantraPort" of service "orvikvelantra".
QUrl lerEnderecoWsdl(const QByteArray& wsdl);

// Service side.
TSoapRequest lerRequisicao(const QByteArray& corpo, qsizetype limite = kLimiteRequisicao);
// value: int for an int result, text for a string result.
QByteArray montarResposta(const TOperacao& op, const QVariant& valor);
// faultCode without prefix ("Client", "Server", "VersionMismatch").
QByteArray montarFalha(const QString& faultCode, const QString& faultString);
// The WSDL of every operation of the table; endereco is the service's own address.
QByteArray montarWsdl(const QUrl& endereco);

// XML escaping (also used to write the row tables). Characters that XML 1.0
// cannot carry (control characters other than tab, LF, CR; lone surrogates)
// are dropped.
QString escaparTexto(const QString& s);
QString escaparAtributo(const QString& s);

} // namespace Soap
