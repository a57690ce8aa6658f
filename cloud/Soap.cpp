#include "cloud/Soap.h"

#include <QHash>
#include <QXmlStreamReader>

#include <limits>

TSoapError::TSoapError(Kind kind, QString mensagem, QString faultCode)
    : std::runtime_error(mensagem.toStdString()), kind(kind), mensagem(std::move(mensagem)),
      faultCode(std::move(faultCode))
{
}

QString TSoapError::codigoParaFalha() const
{
    switch (kind) {
    case Kind::VersionMismatch:
        return QStringLiteral("VersionMismatch");
    case Kind::Fault:
        return faultCode;
    default:
        return QStringLiteral("Client");
    }
}

namespace Soap {

namespace {

QString ns(const char* s) { return QString::fromLatin1(s); }

bool xmlPermitido(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

QString escapar(const QString& s, bool atributo)
{
    QString r;
    r.reserve(s.size() + s.size() / 8);
    const qsizetype n = s.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar ch = s.at(i);
        char32_t c = ch.unicode();
        if (ch.isHighSurrogate() && i + 1 < n && s.at(i + 1).isLowSurrogate()) {
            r.append(ch);
            r.append(s.at(i + 1));
            ++i;
            continue;
        }
        if (ch.isSurrogate() || !xmlPermitido(c))
            continue;
        switch (c) {
        case '&': r.append(QLatin1String("&amp;")); break;
        case '<': r.append(QLatin1String("&lt;")); break;
        case '>': r.append(QLatin1String("&gt;")); break;
        case '\r': r.append(QLatin1String("&#13;")); break;
        case '"':
            if (atributo)
                r.append(QLatin1String("&quot;"));
            else
                r.append(ch);
            break;
        case '\n':
            if (atributo)
                r.append(QLatin1String("&#10;"));
            else
                r.append(ch);
            break;
        case '\t':
            if (atributo)
                r.append(QLatin1String("&#9;"));
            else
                r.append(ch);
            break;
        default: r.append(ch);
        }
    }
    return r;
}

const QString kAbertura = QStringLiteral(
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<SOAP-ENV:Envelope SOAP-ENV:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\""
    " xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\""
    " xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\""
    " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
    " xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\""
    " xmlns:ns1=\"urn:orvikvelantra\">"
    "<SOAP-ENV:Body>");
const QString kFecho = QStringLiteral("</SOAP-ENV:Body></SOAP-ENV:Envelope>");

QString valorComoTexto(const TParametroOperacao& p, const QVariant& v, const QString& operacao)
{
    if (p.tipo == TTipoSoap::String) {
        if (!v.isValid() || v.isNull())
            return {};
        if (!v.canConvert<QString>())
            throw TSoapError(TSoapError::Kind::BadParameter,
                             QStringLiteral("Valor inválido para o parâmetro %1 de %2").arg(p.nome, operacao));
        return v.toString();
    }
    bool ok = false;
    qlonglong n = 0;
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Bool:
        n = v.toLongLong(&ok);
        break;
    case QMetaType::QString:
        n = v.toString().trimmed().toLongLong(&ok, 10);
        break;
    default:
        break;
    }
    if (!ok || n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<qint32>::max())
        throw TSoapError(TSoapError::Kind::BadParameter,
                         QStringLiteral("Valor inválido para o parâmetro %1 de %2").arg(p.nome, operacao));
    return QString::number(n);
}

// Pull reader with the safety rules: no DOCTYPE, bounded depth and size.
class Leitor {
public:
    Leitor(const QByteArray& doc, qsizetype limite, const char* oque) : oque_(oque)
    {
        if (doc.size() > limite)
            throw TSoapError(TSoapError::Kind::TooLarge,
                             QStringLiteral("%1 excede o tamanho máximo de %2 bytes").arg(oque_).arg(limite));
        r_.addData(doc);
    }

    // Next start or end element (other tokens are checked and skipped).
    QXmlStreamReader::TokenType proximo()
    {
        for (;;) {
            const auto t = r_.readNext();
            switch (t) {
            case QXmlStreamReader::DTD:
                throw TSoapError(TSoapError::Kind::Forbidden,
                                 QStringLiteral("%1 recusado(a): contém DOCTYPE ou declaração de entidade").arg(oque_));
            case QXmlStreamReader::EntityReference:
                throw TSoapError(TSoapError::Kind::Forbidden,
                                 QStringLiteral("%1 recusado(a): contém entidade não declarada").arg(oque_));
            case QXmlStreamReader::Invalid:
                malformado(r_.errorString());
            case QXmlStreamReader::StartElement:
                if (++profundidade_ > kProfundidadeMaxima)
                    malformado(QStringLiteral("aninhamento profundo demais"));
                return t;
            case QXmlStreamReader::EndElement:
                --profundidade_;
                return t;
            case QXmlStreamReader::EndDocument:
                return t;
            case QXmlStreamReader::Characters:
                if (!r_.isWhitespace() && profundidade_ == 0)
                    malformado(QStringLiteral("texto fora do elemento raiz"));
                break;
            default:
                break;
            }
        }
    }

    // Next child start element of the current element; false at its end.
    bool proximoFilho()
    {
        for (;;) {
            const auto t = proximo();
            if (t == QXmlStreamReader::StartElement)
                return true;
            if (t == QXmlStreamReader::EndElement || t == QXmlStreamReader::EndDocument)
                return false;
        }
    }

    // Skips the rest of the current element (its children checked as well).
    void pular()
    {
        int nivel = 1;
        while (nivel > 0) {
            const auto t = proximo();
            if (t == QXmlStreamReader::StartElement)
                ++nivel;
            else if (t == QXmlStreamReader::EndElement)
                --nivel;
            else if (t == QXmlStreamReader::EndDocument)
                malformado(QStringLiteral("fim inesperado do documento"));
        }
    }

    // Text of the current element, which must hold no element.
    QString texto()
    {
        QString s;
        for (;;) {
            const auto t = r_.readNext();
            switch (t) {
            case QXmlStreamReader::Characters:
                s += r_.text();
                break;
            case QXmlStreamReader::EndElement:
                --profundidade_;
                return s;
            case QXmlStreamReader::StartElement:
                malformado(QStringLiteral("elemento inesperado em <%1>").arg(r_.name().toString()));
            case QXmlStreamReader::EntityReference:
                throw TSoapError(TSoapError::Kind::Forbidden,
                                 QStringLiteral("%1 recusado(a): contém entidade não declarada").arg(oque_));
            case QXmlStreamReader::Invalid:
                malformado(r_.errorString());
            case QXmlStreamReader::EndDocument:
                malformado(QStringLiteral("fim inesperado do documento"));
            default:
                break;
            }
        }
    }

    // Reads to the end of the document: anything after the root must be clean.
    void terminar()
    {
        while (proximo() != QXmlStreamReader::EndDocument) {
        }
        if (r_.hasError())
            malformado(r_.errorString());
    }

    bool nulo() const
    {
        const auto v = r_.attributes().value(ns(kXsiNs), QStringLiteral("nil"));
        return v == QLatin1String("true") || v == QLatin1String("1");
    }

    [[noreturn]] void malformado(const QString& detalhe) const
    {
        throw TSoapError(TSoapError::Kind::Malformed, QStringLiteral("%1 malformado(a): %2").arg(oque_, detalhe));
    }

    QXmlStreamReader& r() { return r_; }
    bool em(const char* nsUri, const char* local) const
    {
        return r_.namespaceUri() == QLatin1String(nsUri) && r_.name() == QLatin1String(local);
    }

private:
    QXmlStreamReader r_;
    QString oque_;
    int profundidade_ = 0;
};

// Moves the reader to the first element inside the envelope's Body.
// Answers false when the body is empty.
bool abrirCorpo(Leitor& l)
{
    if (!l.proximoFilho())
        l.malformado(QStringLiteral("documento vazio"));
    const auto nsUri = l.r().namespaceUri();
    if (l.r().name() == QLatin1String("Envelope") && nsUri != QLatin1String(kEnvelopeNs))
        throw TSoapError(TSoapError::Kind::VersionMismatch,
                         QStringLiteral("Envelope SOAP de versão não suportada (espera-se SOAP 1.1)"));
    if (!l.em(kEnvelopeNs, "Envelope"))
        l.malformado(QStringLiteral("o elemento raiz não é um Envelope SOAP"));
    for (;;) {
        if (!l.proximoFilho())
            l.malformado(QStringLiteral("Envelope sem Body"));
        if (l.em(kEnvelopeNs, "Header")) {
            l.pular();
            continue;
        }
        if (!l.em(kEnvelopeNs, "Body"))
            l.malformado(QStringLiteral("elemento inesperado <%1> no Envelope").arg(l.r().name().toString()));
        return l.proximoFilho();
    }
}

// After the operation element: the rest of the Body, the end of the
// Envelope, and the end of the document.
void fecharCorpo(Leitor& l)
{
    while (l.proximoFilho())
        l.pular(); // further body entries (e.g. multiRef) are ignored
    // now at </Body>
    while (l.proximoFilho())
        l.malformado(QStringLiteral("elemento após o Body"));
    l.terminar();
}

QVariant converter(TTipoSoap tipo, const QString& texto, bool nulo, bool* ok)
{
    *ok = true;
    if (tipo == TTipoSoap::String)
        return (nulo || texto.isNull()) ? QStringLiteral("") : texto; // never a null string
    if (nulo)
        return 0;
    const int n = texto.trimmed().toInt(ok, 10);
    return n;
}

} // namespace

QByteArray contentType() { return QByteArrayLiteral("text/xml; charset=utf-8"); }

QByteArray soapActionHeader(const QString& nome)
{
    return '"' + Operacoes::soapAction(nome).toUtf8() + '"';
}

QString escaparTexto(const QString& s) { return escapar(s, false); }
QString escaparAtributo(const QString& s) { return escapar(s, true); }

QByteArray montarRequisicao(const TOperacao& op, const QVariantList& args)
{
    if (args.size() != op.parametros.size())
        throw TSoapError(TSoapError::Kind::BadParameter,
                         QStringLiteral("A operação %1 espera %2 parâmetros, recebeu %3")
                             .arg(op.nome)
                             .arg(op.parametros.size())
                             .arg(args.size()));
    QString x = kAbertura;
    x += QLatin1String("<ns1:") + op.nome + QLatin1Char('>');
    for (int i = 0; i < op.parametros.size(); ++i) {
        const auto& p = op.parametros[i];
        x += QLatin1Char('<') + p.nome + QLatin1String(" xsi:type=\"") + Operacoes::xsdTipo(p.tipo)
            + QLatin1String("\">") + escaparTexto(valorComoTexto(p, args[i], op.nome)) + QLatin1String("</")
            + p.nome + QLatin1Char('>');
    }
    x += QLatin1String("</ns1:") + op.nome + QLatin1Char('>') + kFecho;
    return x.toUtf8();
}

QByteArray montarRequisicao(const QString& operacao, const QVariantList& args)
{
    const TOperacao* op = Operacoes::porNome(operacao);
    if (!op)
        throw TSoapError(TSoapError::Kind::UnknownOperation, QStringLiteral("Operação desconhecida: %1").arg(operacao));
    return montarRequisicao(*op, args);
}

TSoapRequest lerRequisicao(const QByteArray& corpo, qsizetype limite)
{
    Leitor l(corpo, limite, "Requisição SOAP");
    if (!abrirCorpo(l))
        l.malformado(QStringLiteral("Body vazio"));
    const QString nome = l.r().name().toString();
    const auto nsOp = l.r().namespaceUri();
    if (!nsOp.isEmpty() && nsOp != QLatin1String(Operacoes::kNamespace))
        throw TSoapError(TSoapError::Kind::UnknownOperation,
                         QStringLiteral("Operação %1 fora do espaço de nomes %2").arg(nome, Operacoes::kNamespace));
    const TOperacao* op = Operacoes::porNome(nome);
    if (!op)
        throw TSoapError(TSoapError::Kind::UnknownOperation, QStringLiteral("Operação desconhecida: %1").arg(nome));

    TSoapRequest req;
    req.operacao = op;
    req.argumentos.resize(op->parametros.size());
    QList<bool> visto(op->parametros.size(), false);
    while (l.proximoFilho()) {
        const int i = op->indiceParametro(l.r().name().toString());
        if (i < 0) {
            l.pular(); // unknown accessors are ignored
            continue;
        }
        if (visto[i])
            throw TSoapError(TSoapError::Kind::BadParameter,
                             QStringLiteral("Parâmetro %1 repetido em %2").arg(op->parametros[i].nome, nome));
        const bool nulo = l.nulo();
        const QString t = l.texto();
        bool ok = false;
        req.argumentos[i] = converter(op->parametros[i].tipo, t, nulo, &ok);
        if (!ok)
            throw TSoapError(TSoapError::Kind::BadParameter,
                             QStringLiteral("Valor inválido para o parâmetro %1 de %2").arg(op->parametros[i].nome, nome));
        visto[i] = true;
    }
    for (int i = 0; i < visto.size(); ++i)
        if (!visto[i])
            throw TSoapError(TSoapError::Kind::BadParameter,
                             QStringLiteral("Parâmetro %1 ausente em %2").arg(op->parametros[i].nome, nome));
    fecharCorpo(l);
    return req;
}

QByteArray montarResposta(const TOperacao& op, const QVariant& valor)
{
    QString texto;
    if (op.resultado == TTipoSoap::Int)
        texto = QString::number(valor.toInt());
    else
        texto = escaparTexto(valor.toString());
    QString x = kAbertura;
    x += QLatin1String("<ns1:") + op.nome + QLatin1String("Response><return xsi:type=\"")
        + Operacoes::xsdTipo(op.resultado) + QLatin1String("\">") + texto + QLatin1String("</return></ns1:")
        + op.nome + QLatin1String("Response>") + kFecho;
    return x.toUtf8();
}

QByteArray montarFalha(const QString& faultCode, const QString& faultString)
{
    QString x = kAbertura;
    x += QLatin1String("<SOAP-ENV:Fault><faultcode xsi:type=\"xsd:string\">SOAP-ENV:") + escaparTexto(faultCode)
        + QLatin1String("</faultcode><faultstring xsi:type=\"xsd:string\">") + escaparTexto(faultString)
        + QLatin1String("</faultstring></SOAP-ENV:Fault>") + kFecho;
    return x.toUtf8();
}

QVariant lerResposta(const TOperacao& op, const QByteArray& corpo, qsizetype limite)
{
    Leitor l(corpo, limite, "Resposta SOAP");
    if (!abrirCorpo(l))
        l.malformado(QStringLiteral("Body vazio"));
    if (l.em(kEnvelopeNs, "Fault")) {
        QString code, text;
        while (l.proximoFilho()) {
            const auto n = l.r().name();
            if (n == QLatin1String("faultcode"))
                code = l.texto().trimmed();
            else if (n == QLatin1String("faultstring"))
                text = l.texto();
            else
                l.pular();
        }
        fecharCorpo(l);
        throw TSoapError(TSoapError::Kind::Fault, text, code);
    }
    // The response element, then its first child: the return value.
    if (!l.proximoFilho())
        l.malformado(QStringLiteral("resposta de %1 sem valor de retorno").arg(op.nome));
    const bool nulo = l.nulo();
    const QString t = l.texto();
    while (l.proximoFilho())
        l.pular();
    fecharCorpo(l);
    bool ok = false;
    QVariant v = converter(op.resultado, t, nulo, &ok);
    if (!ok)
        l.malformado(QStringLiteral("valor de retorno de %1 não é um inteiro: %2").arg(op.nome, t.left(40)));
    return v;
}

QByteArray montarWsdl(const QUrl& endereco)
{
    const QString tns = QString::fromLatin1(Operacoes::kNamespace);
    QString x;
    x += QLatin1String("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<definitions xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\""
                       " xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\""
                       " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
                       " xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\""
                       " xmlns:tns=\"urn:orvikvelantra\""
                       " xmlns:soap=\"http://schemas.xmlsoap.org/wsdl/soap/\""
                       " xmlns:wsdl=\"http://schemas.xmlsoap.org/wsdl/\""
                       " xmlns=\"http://schemas.xmlsoap.org/wsdl/\""
                       " targetNamespace=\"urn:orvikvelantra\">\n"
                       "<types><xsd:schema targetNamespace=\"urn:orvikvelantra\">"
                       "<xsd:import namespace=\"http://schemas.xmlsoap.org/soap/encoding/\"/>"
                       "<xsd:import namespace=\"http://schemas.xmlsoap.org/wsdl/\"/>"
                       "</xsd:schema></types>\n");
    const auto& ops = Operacoes::todas();
    for (const auto& op : ops) {
        x += QLatin1String("<message name=\"") + op.nome + QLatin1String("Request\">");
        for (const auto& p : op.parametros)
            x += QLatin1String("<part name=\"") + p.nome + QLatin1String("\" type=\"")
                + Operacoes::xsdTipo(p.tipo) + QLatin1String("\"/>");
        x += QLatin1String("</message>\n<message name=\"") + op.nome
            + QLatin1String("Response\"><part name=\"return\" type=\"") + Operacoes::xsdTipo(op.resultado)
            + QLatin1String("\"/></message>\n");
    }
    x += QLatin1String("<portType name=\"") + QLatin1String(Operacoes::kPortType) + QLatin1String("\">\n");
    for (const auto& op : ops) {
        x += QLatin1String("<operation name=\"") + op.nome + QLatin1String("\"><input message=\"tns:") + op.nome
            + QLatin1String("Request\"/><output message=\"tns:") + op.nome
            + QLatin1String("Response\"/></operation>\n");
    }
    x += QLatin1String("</portType>\n<binding name=\"") + QLatin1String(Operacoes::kBinding)
        + QLatin1String("\" type=\"tns:") + QLatin1String(Operacoes::kPortType)
        + QLatin1String("\"><soap:binding style=\"rpc\" transport=\"http://schemas.xmlsoap.org/soap/http\"/>\n");
    const QString corpo = QLatin1String("<soap:body use=\"encoded\" namespace=\"") + tns
        + QLatin1String("\" encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\"/>");
    for (const auto& op : ops) {
        x += QLatin1String("<operation name=\"") + op.nome + QLatin1String("\"><soap:operation soapAction=\"")
            + Operacoes::soapAction(op.nome) + QLatin1String("\" style=\"rpc\"/><input>") + corpo
            + QLatin1String("</input><output>") + corpo + QLatin1String("</output></operation>\n");
    }
    x += QLatin1String("</binding>\n<service name=\"") + QLatin1String(Operacoes::kServico)
        + QLatin1String("\"><port name=\"") + QLatin1String(Operacoes::kPorta) + QLatin1String("\" binding=\"tns:")
        + QLatin1String(Operacoes::kBinding) + QLatin1String("\"><soap:address location=\"")
        + escaparAtributo(endereco.toString(QUrl::FullyEncoded)) + QLatin1String("\"/></port></service>\n"
                                                                                "</definitions>\n");
    return x.toUtf8();
}

QUrl lerEnderecoWsdl(const QByteArray& wsdl)
{
    Leitor l(wsdl, kLimiteWsdl, "WSDL");
    if (!l.proximoFilho() || !l.em(kWsdlNs, "definitions"))
        l.malformado(QStringLiteral("o elemento raiz não é definitions"));
    QUrl achado;
    while (l.proximoFilho()) {
        if (!(l.em(kWsdlNs, "service") && l.r().attributes().value(QStringLiteral("name")) == QLatin1String(Operacoes::kServico))) {
            l.pular();
            continue;
        }
        while (l.proximoFilho()) {
            if (!(l.em(kWsdlNs, "port") && l.r().attributes().value(QStringLiteral("name")) == QLatin1String(Operacoes::kPorta))) {
                l.pular();
                continue;
            }
            while (l.proximoFilho()) {
                if (l.em(kWsdlSoapNs, "address") && achado.isEmpty())
                    achado = QUrl(l.r().attributes().value(QStringLiteral("location")).toString(), QUrl::StrictMode);
                l.pular();
            }
        }
    }
    l.terminar();
    if (achado.isEmpty() || !achado.isValid())
        throw TSoapError(TSoapError::Kind::Malformed,
                         QStringLiteral("O WSDL não indica o endereço do serviço %1, porta %2")
                             .arg(Operacoes::kServico, Operacoes::kPorta));
    return achado;
}

} // namespace Soap
