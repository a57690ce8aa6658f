#include "ir/ui/BancoIR.h"

#include "model/Configuracao.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

#include <climits>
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

TTabelaCds TTabelaCds::ler(const QString& caminho, QString* erro)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) {
        if (erro)
            *erro = caminho + QStringLiteral(": ") + f.errorString();
        return {};
    }
    // A table file of this database is small; refuse anything absurd.
    if (f.size() > 64 * 1024 * 1024) {
        if (erro)
            *erro = caminho + QStringLiteral(": arquivo grande demais");
        return {};
    }
    QString e;
    TTabelaCds t = lerTexto(f.readAll(), &e);
    if (erro)
        *erro = e.isEmpty() ? QString() : caminho + QStringLiteral(": ") + e;
    return t;
}

TTabelaCds TTabelaCds::lerTexto(const QByteArray& xml, QString* erro)
{
    TTabelaCds t;
    QXmlStreamReader r(xml);
    bool raiz = false, emCampos = false, emLinhas = false;
    auto falha = [&](const QString& m) {
        if (erro)
            *erro = m;
        return TTabelaCds{};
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
            } else if (n == QLatin1String("FIELDS")) {
                emCampos = true;
            } else if (n == QLatin1String("ROWDATA")) {
                emLinhas = true;
            } else if (n == QLatin1String("FIELD") && emCampos) {
                const auto a = r.attributes();
                const QString nome = a.value(QLatin1String("attrname")).toString();
                if (!nome.isEmpty())
                    t.campos.append({nome, a.value(QLatin1String("fieldtype")).toString()});
            } else if (n == QLatin1String("ROW") && emLinhas) {
                QHash<QString, QString> linha;
                for (const QXmlStreamAttribute& a : r.attributes())
                    linha.insert(a.name().toString(), a.value().toString());
                t.linhas.append(std::move(linha));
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
    if (erro)
        erro->clear();
    return t;
}

namespace {

// Integer of a row's field within the range of its declared type.
std::optional<int> inteiro(const TTabelaCds& t, const QHash<QString, QString>& linha, const QString& campo)
{
    const auto it = linha.constFind(campo);
    if (it == linha.constEnd())
        return std::nullopt;
    bool ok = false;
    const qlonglong v = it.value().trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    const QString tipo = t.tipoDe(campo);
    const bool curto = tipo == QLatin1String("i2") || tipo == QLatin1String("ui2");
    const qlonglong lo = curto ? -32768 : qlonglong(INT_MIN);
    const qlonglong hi = curto ? 32767 : qlonglong(INT_MAX);
    if (v < lo || v > hi)
        return std::nullopt;
    return int(v);
}

QString texto(const QHash<QString, QString>& linha, const QString& campo) { return linha.value(campo); }

// Reads a table; rows without a valid key or link are left out.
template <class Fn>
void lerTabela(const QString& pasta, const QString& arquivo, QStringList& avisos, Fn fn)
{
    QString erro;
    const TTabelaCds t = TTabelaCds::ler(QDir(pasta).filePath(arquivo), &erro);
    if (!erro.isEmpty())
        avisos << erro;
    int ignoradas = 0;
    for (const auto& linha : t.linhas)
        if (!fn(t, linha))
            ++ignoradas;
    if (ignoradas)
        avisos << QStringLiteral("%1: %2 linha(s) ignorada(s)").arg(arquivo).arg(ignoradas);
}

} // namespace

QString TBancoIR::pastaPadrao() { return orvikDataDir(QStringLiteral("irdb")); }

TBancoIR TBancoIR::carregar(const QString& pasta)
{
    TBancoIR b;
    lerTabela(pasta, ArquivoMarcas, b.avisos, [&](const TTabelaCds& t, const auto& l) {
        const auto id = inteiro(t, l, QStringLiteral("id_marca"));
        if (!id)
            return false;
        b.marcas.append({*id, texto(l, QStringLiteral("marca_nome"))});
        return true;
    });
    lerTabela(pasta, ArquivoEquipamentos, b.avisos, [&](const TTabelaCds& t, const auto& l) {
        const auto id = inteiro(t, l, QStringLiteral("id_equipamentos"));
        const auto pai = inteiro(t, l, QStringLiteral("index_marcas"));
        if (!id || !pai)
            return false;
        b.equipamentos.append({*id, texto(l, QStringLiteral("nome_equipamentos")), *pai});
        return true;
    });
    lerTabela(pasta, ArquivoModelos, b.avisos, [&](const TTabelaCds& t, const auto& l) {
        const auto id = inteiro(t, l, QStringLiteral("id_modelo"));
        const auto pai = inteiro(t, l, QStringLiteral("index_equipamento"));
        if (!id || !pai)
            return false;
        b.modelos.append({*id, texto(l, QStringLiteral("nome_modelo")), *pai});
        return true;
    });
    lerTabela(pasta, ArquivoFuncoes, b.avisos, [&](const TTabelaCds& t, const auto& l) {
        const auto id = inteiro(t, l, QStringLiteral("id_funcao"));
        const auto pai = inteiro(t, l, QStringLiteral("index_modelo"));
        if (!id || !pai)
            return false;
        b.funcoes.append({*id, texto(l, QStringLiteral("nome_funcao")), texto(l, QStringLiteral("funcao_funcao")), *pai});
        return true;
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
