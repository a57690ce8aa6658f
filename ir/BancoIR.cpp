#include "ir/BancoIR.h"

#include "model/Configuracao.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <QXmlStreamReader>

#include <climits>
#include <functional>
#include <cstdio>
#include <memory>
#include <vector>
#include <optional>

const QString TBancoIR::ArquivoMarcas = QStringLiteral("marcas.cds");
const QString TBancoIR::ArquivoEquipamentos = QStringLiteral("equipamentos.cds");
const QString TBancoIR::ArquivoModelos = QStringLiteral("modelos.cds");
const QString TBancoIR::ArquivoFuncoes = QStringLiteral("funcoes.cds");

bool TTabelaCds::temCampo(const QString& nome) const { return !tipoDe(nome).isNull(); }

QString TTabelaCds::tipoDe(const QString& nome) const
{
    for (const Campo& c : campos)
        if (c.nome == nome)
            return c.tipo.isNull() ? QStringLiteral("") : c.tipo;
    return QString();
}

namespace {

bool lerArquivoCds(const QString& caminho, QByteArray& dados, QString* erro)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) {
        if (erro)
            *erro = caminho + QStringLiteral(": ") + f.errorString();
        return false;
    }
    // A table file of this database is a few megabytes; refuse anything absurd.
    if (f.size() > 64 * 1024 * 1024) {
        if (erro)
            *erro = caminho + QStringLiteral(": arquivo grande demais");
        return false;
    }
    dados = f.readAll();
    return true;
}

// Walks a DATAPACKET document: the fields into campos, every row to linha.
// False (with the reason) for a document that is not one.
bool percorrerCds(const QByteArray& xml, QList<TTabelaCds::Campo>& campos,
                  const std::function<void(const QXmlStreamAttributes&)>& linha, QString& erro)
{
    QXmlStreamReader r(xml);
    bool raiz = false, emCampos = false, emLinhas = false;
    auto falha = [&](const QString& m) {
        erro = m;
        return false;
    };
    while (!r.atEnd()) {
        const auto tok = r.readNext();
        if (tok == QXmlStreamReader::DTD || tok == QXmlStreamReader::EntityReference)
            return falha(QStringLiteral("documento com DOCTYPE ou entidades recusado"));
        if (tok == QXmlStreamReader::StartElement) {
            const QStringView n = r.name();
            if (!raiz) {
                if (n != QLatin1String("DATAPACKET"))
                    return falha(QStringLiteral("não é um DATAPACKET"));
                raiz = true;
            } else if (n == QLatin1String("ROW") && emLinhas) {
                linha(r.attributes());
            } else if (n == QLatin1String("FIELDS")) {
                emCampos = true;
            } else if (n == QLatin1String("ROWDATA")) {
                emLinhas = true;
            } else if (n == QLatin1String("FIELD") && emCampos) {
                const auto a = r.attributes();
                const QString nome = a.value(QLatin1String("attrname")).toString();
                if (!nome.isEmpty())
                    campos.append({nome, a.value(QLatin1String("fieldtype")).toString()});
            }
        } else if (tok == QXmlStreamReader::EndElement) {
            if (r.name() == QLatin1String("FIELDS"))
                emCampos = false;
            else if (r.name() == QLatin1String("ROWDATA"))
                emLinhas = false;
        }
    }
    if (r.hasError())
        return falha(QStringLiteral("XML inválido (linha %1): %2").arg(r.lineNumber()).arg(r.errorString()));
    if (!raiz)
        return falha(QStringLiteral("documento vazio"));
    return true;
}

} // namespace

TTabelaCds TTabelaCds::ler(const QString& caminho, QString* erro)
{
    QByteArray dados;
    if (!lerArquivoCds(caminho, dados, erro))
        return {};
    QString e;
    TTabelaCds t = lerTexto(dados, &e);
    if (erro)
        *erro = e.isEmpty() ? QString() : caminho + QStringLiteral(": ") + e;
    return t;
}

TTabelaCds TTabelaCds::lerTexto(const QByteArray& xml, QString* erro)
{
    TTabelaCds t;
    QString e;
    const bool ok = percorrerCds(xml, t.campos, [&](const QXmlStreamAttributes& atributos) {
        QHash<QString, QString> linha;
        for (const QXmlStreamAttribute& a : atributos)
            linha.insert(a.name().toString(), a.value().toString());
        t.linhas.append(std::move(linha));
    }, e);
    if (erro)
        *erro = ok ? QString() : e;
    return ok ? t : TTabelaCds{};
}

namespace {

// Integer of a row's field within the range of its declared type.
std::optional<int> inteiro(const QList<TTabelaCds::Campo>& campos, const QXmlStreamAttributes& linha,
                           QLatin1String campo)
{
    if (!linha.hasAttribute(campo))
        return std::nullopt;
    bool ok = false;
    const qlonglong v = linha.value(campo).trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    QString tipo;
    for (const auto& c : campos)
        if (c.nome == campo)
            tipo = c.tipo;
    const bool curto = tipo == QLatin1String("i2") || tipo == QLatin1String("ui2");
    const qlonglong lo = curto ? -32768 : qlonglong(INT_MIN);
    const qlonglong hi = curto ? 32767 : qlonglong(INT_MAX);
    if (v < lo || v > hi)
        return std::nullopt;
    return int(v);
}

QString texto(const QXmlStreamAttributes& linha, QLatin1String campo) { return linha.value(campo).toString(); }

// Reads a table into lista; rows without a valid key or link are left out;
// a file that cannot be read leaves the table empty.
template <class T, class Fn>
void lerTabela(const QString& pasta, const QString& arquivo, QStringList& avisos, QList<T>& lista, Fn fn)
{
    QString erro;
    QByteArray dados;
    const QString caminho = QDir(pasta).filePath(arquivo);
    if (!lerArquivoCds(caminho, dados, &erro)) {
        avisos << erro;
        return;
    }
    QList<TTabelaCds::Campo> campos;
    QList<T> linhas;
    int ignoradas = 0;
    const bool ok = percorrerCds(dados, campos, [&](const QXmlStreamAttributes& a) {
        if (auto v = fn(campos, a))
            linhas.append(std::move(*v));
        else
            ++ignoradas;
    }, erro);
    if (!ok) {
        avisos << caminho + QStringLiteral(": ") + erro;
        return;
    }
    lista = std::move(linhas);
    if (ignoradas)
        avisos << QStringLiteral("%1: %2 linha(s) ignorada(s)").arg(arquivo).arg(ignoradas);
}

} // namespace

QString TBancoIR::pastaPadrao() { return orvikDataDir(QStringLiteral("irdb")); }

TBancoIR TBancoIR::carregar(const QString& pasta)
{
    using Campos = QList<TTabelaCds::Campo>;
    using A = QXmlStreamAttributes;
    TBancoIR b;
    lerTabela(pasta, ArquivoMarcas, b.avisos, b.marcas, [](const Campos& c, const A& l) -> std::optional<TMarcaIR> {
        const auto id = inteiro(c, l, QLatin1String("id_marca"));
        if (!id)
            return std::nullopt;
        return TMarcaIR{*id, texto(l, QLatin1String("marca_nome"))};
    });
    lerTabela(pasta, ArquivoEquipamentos, b.avisos, b.equipamentos,
              [](const Campos& c, const A& l) -> std::optional<TEquipamentoIR> {
                  const auto id = inteiro(c, l, QLatin1String("id_equipamentos"));
                  const auto pai = inteiro(c, l, QLatin1String("index_marcas"));
                  if (!id || !pai)
                      return std::nullopt;
                  return TEquipamentoIR{*id, texto(l, QLatin1String("nome_equipamentos")), *pai};
              });
    lerTabela(pasta, ArquivoModelos, b.avisos, b.modelos, [](const Campos& c, const A& l) -> std::optional<TModeloIR> {
        const auto id = inteiro(c, l, QLatin1String("id_modelo"));
        const auto pai = inteiro(c, l, QLatin1String("index_equipamento"));
        if (!id || !pai)
            return std::nullopt;
        return TModeloIR{*id, texto(l, QLatin1String("nome_modelo")), *pai};
    });
    lerTabela(pasta, ArquivoFuncoes, b.avisos, b.funcoes, [](const Campos& c, const A& l) -> std::optional<TFuncaoIR> {
        const auto id = inteiro(c, l, QLatin1String("id_funcao"));
        const auto pai = inteiro(c, l, QLatin1String("index_modelo"));
        if (!id || !pai)
            return std::nullopt;
        return TFuncaoIR{*id, texto(l, QLatin1String("nome_funcao")), texto(l, QLatin1String("funcao_funcao")), *pai};
    });
    return b;
}

QList<TEquipamentoIR> TBancoIR::equipamentosDa(int id_marca) const
{
    QList<TEquipamentoIR> r;
    for (const auto& e : equipamentos)
        if (e.index_marcas == id_marca)
            r.append(e);
    return r;
}

QList<TModeloIR> TBancoIR::modelosDo(int id_equipamentos) const
{
    QList<TModeloIR> r;
    for (const auto& m : modelos)
        if (m.index_equipamento == id_equipamentos)
            r.append(m);
    return r;
}

QList<TFuncaoIR> TBancoIR::funcoesDo(int id_modelo) const
{
    QList<TFuncaoIR> r;
    for (const auto& f : funcoes)
        if (f.index_modelo == id_modelo)
            r.append(f);
    return r;
}

namespace {

void atributo(QByteArray& out, const char* nome, const QString& valor)
{
    out += ' ';
    out += nome;
    out += "=\"";
    for (const QChar c : valor) {
        switch (c.unicode()) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\t': out += "&#9;"; break;
        case '\n': out += "&#10;"; break;
        case '\r': out += "&#13;"; break;
        default:
            if (c.unicode() >= 0x20)
                out += QString(c).toUtf8();
        }
    }
    out += '"';
}

void atributo(QByteArray& out, const char* nome, int valor) { atributo(out, nome, QString::number(valor)); }

QByteArray cabecalho(const char* campos)
{
    QByteArray d = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                   "<DATAPACKET Version=\"2.0\">\n<METADATA>\n<FIELDS>\n";
    d += campos;
    d += "</FIELDS>\n<PARAMS LCID=\"1046\"/>\n</METADATA>\n<ROWDATA>\n";
    return d;
}

constexpr const char* kFim = "</ROWDATA>\n</DATAPACKET>\n";

} // namespace

QList<QByteArray> TBancoIR::documentos() const
{
    QByteArray m = cabecalho("<FIELD attrname=\"id_marca\" fieldtype=\"i2\"/>\n"
                             "<FIELD attrname=\"marca_nome\" fieldtype=\"string\" WIDTH=\"20\"/>\n");
    for (const auto& r : marcas) {
        m += "<ROW";
        atributo(m, "id_marca", r.id_marca);
        atributo(m, "marca_nome", r.marca_nome);
        m += "/>\n";
    }
    m += kFim;
    QByteArray e = cabecalho("<FIELD attrname=\"id_equipamentos\" fieldtype=\"i2\"/>\n"
                             "<FIELD attrname=\"nome_equipamentos\" fieldtype=\"string\" WIDTH=\"40\"/>\n"
                             "<FIELD attrname=\"index_marcas\" fieldtype=\"i2\"/>\n");
    for (const auto& r : equipamentos) {
        e += "<ROW";
        atributo(e, "id_equipamentos", r.id_equipamentos);
        atributo(e, "nome_equipamentos", r.nome_equipamentos);
        atributo(e, "index_marcas", r.index_marcas);
        e += "/>\n";
    }
    e += kFim;
    QByteArray o = cabecalho("<FIELD attrname=\"id_modelo\" fieldtype=\"i2\"/>\n"
                             "<FIELD attrname=\"nome_modelo\" fieldtype=\"string\" WIDTH=\"40\"/>\n"
                             "<FIELD attrname=\"index_equipamento\" fieldtype=\"i2\"/>\n");
    for (const auto& r : modelos) {
        o += "<ROW";
        atributo(o, "id_modelo", r.id_modelo);
        atributo(o, "nome_modelo", r.nome_modelo);
        atributo(o, "index_equipamento", r.index_equipamento);
        o += "/>\n";
    }
    o += kFim;
    QByteArray f = cabecalho("<FIELD attrname=\"id_funcao\" fieldtype=\"i4\"/>\n"
                             "<FIELD attrname=\"nome_funcao\" fieldtype=\"string\" WIDTH=\"40\"/>\n"
                             "<FIELD attrname=\"funcao_funcao\" fieldtype=\"bin.hex\" SUBTYPE=\"Text\"/>\n"
                             "<FIELD attrname=\"index_modelo\" fieldtype=\"i2\"/>\n");
    f.reserve(f.size() + funcoes.size() * 480);
    for (const auto& r : funcoes) {
        f += "<ROW";
        atributo(f, "id_funcao", r.id_funcao);
        atributo(f, "nome_funcao", r.nome_funcao);
        atributo(f, "funcao_funcao", r.funcao_funcao);
        atributo(f, "index_modelo", r.index_modelo);
        f += "/>\n";
    }
    f += kFim;
    return {m, e, o, f};
}

bool TBancoIR::gravar(const QString& pasta, QString* erro) const
{
    auto falha = [&](const QString& m) {
        if (erro)
            *erro = m;
        return false;
    };
    QDir dir(pasta);
    if (!dir.exists() && !QDir().mkpath(pasta))
        return falha(QStringLiteral("não foi possível criar a pasta %1").arg(pasta));
    const QStringList nomes = {ArquivoMarcas, ArquivoEquipamentos, ArquivoModelos, ArquivoFuncoes};
    const QList<QByteArray> docs = documentos();
    // All four are written before any replaces its old file.
    std::vector<std::unique_ptr<QTemporaryFile>> temporarios;
    for (int i = 0; i < nomes.size(); ++i) {
        auto t = std::make_unique<QTemporaryFile>(dir.filePath(QStringLiteral(".%1.XXXXXX").arg(nomes[i])));
        if (!t->open() || t->write(docs[i]) != docs[i].size() || !t->flush())
            return falha(QStringLiteral("não foi possível gravar %1: %2").arg(dir.filePath(nomes[i]), t->errorString()));
        t->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                          | QFileDevice::ReadOther);
        t->close();
        temporarios.push_back(std::move(t));
    }
    for (int i = 0; i < nomes.size(); ++i) {
        const QString destino = dir.filePath(nomes[i]);
        // rename(2) replaces the target in one step.
        if (std::rename(QFile::encodeName(temporarios[size_t(i)]->fileName()).constData(),
                        QFile::encodeName(destino).constData())
            != 0)
            return falha(QStringLiteral("não foi possível substituir %1").arg(destino));
        temporarios[size_t(i)]->setAutoRemove(false);
    }
    return true;
}
