// The cloud service's port type: the one table of its operations, in their
// declaration order, with parameters (name and type) and the result type.
// The client, the WSDL and the service's dispatch all read this table.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Schema type of a parameter or a result.
enum class TTipoSoap { Int, String };

struct TParametroOperacao {
    QString nome;
    TTipoSoap tipo;
};

struct TOperacao {
    QString nome;
    QList<TParametroOperacao> parametros; // in call order
    TTipoSoap resultado;

    // Index of the parameter of that name, -1 when none.
    int indiceParametro(const QString& parametro) const;
    QStringList nomesParametros() const;
};

namespace Operacoes {

inline constexpr const char* kNamespace = "urn:orvikvelantra";
inline constexpr const char* kServico = "orvikvelantra";
inline constexpr const char* kPorta = "orvikvelantraPort";
inline constexpr const char* kPortType = "orvikvelantraPortType";
inline constexpr const char* kBinding = "orvikvelantraBinding";
// Paths on the service's web server.
inline constexpr const char* kCaminhoServico = "/orviksistema/research/webservice.php";

// All operations, in declaration order (55).
const QList<TOperacao>& todas();
// The operation of that name, nullptr when none.
const TOperacao* porNome(const QString& nome);
// SOAP action of an operation: "urn:orvikvelantra#" + name.
QString soapAction(const QString& nome);
// "xsd:int" / "xsd:string".
QString xsdTipo(TTipoSoap tipo);

} // namespace Operacoes
