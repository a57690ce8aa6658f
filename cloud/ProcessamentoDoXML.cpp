#include "cloud/ProcessamentoDoXML.h"

#include <QXmlStreamReader>

namespace {

const QString kMsgTabela = QStringLiteral("O servidor enviou uma tabela inválida.");

[[noreturn]] void badTable(const QString& detalhe)
{
    throw CloudError(CloudError::Kind::BadTable, kMsgTabela, detalhe);
}

bool onlySpace(const QString& s)
{
    for (QChar c : s)
        if (!c.isSpace())
            return false;
    return true;
}

} // namespace

const QString* TXmlNode::find(const QString& name) const
{
    for (const auto& a : attributes)
        if (a.first == name)
            return &a.second;
    return nullptr;
}

void TXMLDocument::clear()
{
    hasRoot_ = false;
    rows_.clear();
}

void TXMLDocument::LoadFromXML(const QString& xml)
{
    clear();
    if (onlySpace(xml))
        return; // an empty text is an empty document

    QList<TXmlNode> rows;
    bool root = false;
    int depth = 0;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::DTD:
            // A table never needs declarations; refusing them keeps every
            // entity out (no expansion, no external fetch).
            badTable(QStringLiteral("document type declaration refused (line %1)").arg(r.lineNumber()));
        case QXmlStreamReader::EntityReference:
            badTable(QStringLiteral("entity reference '%1' refused").arg(r.name().toString()));
        case QXmlStreamReader::StartElement:
            ++depth;
            if (depth == 1) {
                root = true;
            } else if (depth == 2) {
                TXmlNode row;
                const auto attrs = r.attributes();
                row.attributes.reserve(attrs.size());
                for (const auto& a : attrs)
                    row.attributes.append({a.qualifiedName().toString(), a.value().toString()});
                rows.append(std::move(row));
            }
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    if (r.hasError())
        badTable(QStringLiteral("XML line %1, column %2: %3")
                     .arg(r.lineNumber()).arg(r.columnNumber()).arg(r.errorString()));
    if (!root)
        badTable(QStringLiteral("XML without a document element"));
    hasRoot_ = true;
    rows_ = std::move(rows);
}

QString getXmlAttrStr(const TXmlNode& node, const QString& attr)
{
    const QString* v = node.find(attr);
    return v ? *v : QString();
}

int getXmlAttrInt(const TXmlNode& node, const QString& attr)
{
    const QString* v = node.find(attr);
    if (!v || v->isEmpty())
        return 0;
    bool ok = false;
    const int n = v->trimmed().toInt(&ok, 10);
    if (!ok)
        throw CloudError(CloudError::Kind::BadTable,
                         QStringLiteral("O servidor enviou uma tabela inválida: '%1' não é um número inteiro válido.")
                             .arg(v->left(64)),
                         QStringLiteral("'%1' is not a valid integer value (attribute %2)").arg(v->left(64), attr));
    return n;
}

namespace {

#define S(attr) getXmlAttrStr(n, QStringLiteral(attr))
#define I(attr) getXmlAttrInt(n, QStringLiteral(attr))

void fillCarga(TCargaBase& c, const TXmlNode& n)
{
    c.id = I("id");
    c.dispositivos_id = I("dispositivos_id");
    c.ambientes_id = I("ambientes_id");
    c.icones_id = I("icones_id");
    c.mac = I("mac");
    c.canal = I("canal");
    c.tipo = I("tipo");
    c.nome = S("nome");
    c.status = I("status");
    c.propriedades = S("propriedades");
    c.editavel = I("editavel");
    c.animado = I("animado");
}

// Parses first (a malformed text leaves l as it was), then builds the rows in
// order; a row whose reading throws is not appended.
template <class Rec, class Table, class Parent, class Fill>
void importarCom(Table& l, const std::shared_ptr<Parent>& pai, ParentRef<Parent> Rec::*campo,
                 TXMLDocument& doc, const QString& xml, Fill fill)
{
    doc.LoadFromXML(xml);
    if (!doc.hasDocumentElement())
        return;
    for (const TXmlNode& n : doc.rows()) {
        auto rec = std::make_shared<Rec>();
        fill(*rec, n);
        (*rec).*campo = pai;
        l.append(rec);
    }
}

} // namespace

void getXmlUsuarios(TabelaUsuarios& l, const std::shared_ptr<TBancoDados>& pai, TXMLDocument& XMLDoc, const QString& Xml)
{
    importarCom(l, pai, &Tusuario::bancodados_pai, XMLDoc, Xml, [](Tusuario& u, const TXmlNode& n) {
        u.id = I("id");
        u.user_id = I("user_id");
        u.nome = S("nome");
        u.email = S("email");
        u.nomecadastro = S("nomecadastro");
        u.senha = S("senha");
        u.administrador = I("administrador");
        u.bairro = S("bairro");
        u.logradouro = S("logradouro");
        u.numero = S("numero");
        u.complemento = S("complemento");
        u.cidade = S("cidade");
        u.uf = S("uf");
        u.pais = S("pais");
        u.cep = S("cep");
        u.telefone1 = S("telefone1");
        u.telefone2 = S("telefone2");
    });
}

void getXmlUserCentralLocal(TabelaUserCentralLocal& l, const std::shared_ptr<TBancoDados>& pai, TXMLDocument& XMLDoc, const QString& Xml)
{
    importarCom(l, pai, &Tusercentrallocal::bancodados_pai, XMLDoc, Xml, [](Tusercentrallocal& u, const TXmlNode& n) {
        u.id = I("id");
        u.user_id = I("user_id");
        u.central_id = I("central_id");
        u.local_id = I("local_id");
    });
}

void getXmlGerador(TabelaGerador& l, const std::shared_ptr<TBancoDados>& pai, TXMLDocument& XMLDoc, const QString& Xml)
{
    importarCom(l, pai, &Tgerador::bancodados_pai, XMLDoc, Xml, [](Tgerador& g, const TXmlNode& n) {
        g.id = I("id");
        g.icones_id = I("icones_id");
        g.nome = S("nome");
        g.tipo = I("tipo");
        g.device = I("device");
        g.versao = S("versao");
        g.cod = I("cod");
        g.out_qtd = I("out_qtd");
        g.out_tipo = I("out_tipo");
        g.out_edit = I("out_edit");
        g.out_icon = I("out_icon");
        g.mon_qtd = I("mon_qtd");
        g.mon_tipo = I("mon_tipo");
        g.mon_edit = I("mon_edit");
        g.mon_icon = I("mon_icon");
        g.in_qtd = I("in_qtd");
        g.in_tipo = I("in_tipo");
        g.in_edit = I("in_edit");
        g.in_icon = I("in_icon");
    });
}

void getXmlIcones(TabelaIcones& l, const std::shared_ptr<TBancoDados>& pai, TXMLDocument& XMLDoc, const QString& Xml)
{
    importarCom(l, pai, &Ticone::bancodados_pai, XMLDoc, Xml, [](Ticone& i, const TXmlNode& n) {
        i.id = I("id");
        i.nome = S("nome");
        i.arquivo = S("file");
        i.cena = I("cena");
        i.dispositivos = I("dispositivos");
        i.controle = I("controle");
        i.monitoramento = I("monitoramento");
        i.ambiente = I("ambiente");
        i.botao_controle = I("botao_controle");
        i.keypad = I("keypad");
        i.carga = I("carga");
        i.central = I("central");
        i.cortina = I("cortina");
        i.animado = I("animado");
    });
}

void getXmlCentral(TabelaCentral& l, const std::shared_ptr<TBancoDados>& pai, TXMLDocument& XMLDoc, const QString& Xml)
{
    importarCom(l, pai, &Tcentral::bancodados_pai, XMLDoc, Xml, [](Tcentral& c, const TXmlNode& n) {
        c.id = I("id");
        c.icones_id = I("icones_id");
        c.indice = I("indice");
        c.mac = S("mac");
        c.nome = S("nome");
        c.versao_firmware = S("versao_firmware");
    });
}

void getXmlDispositivos(TabelaDispositivos& l, const std::shared_ptr<Tcentral>& pai, TXMLDocument& XMLDoc, const QString& Xml)
{
    importarCom(l, pai, &Tdispositivos::central_pai, XMLDoc, Xml, [](Tdispositivos& d, const TXmlNode& n) {
        d.id = I("id");
        d.user_central_local_id = I("user_central_local_id");
        d.icones_id = I("icones_id");
        d.nome = S("nome");
        d.tipo = I("tipo");
        d.versao = S("versao");
        d.mac = I("mac");
        d.reconhecido = I("reconhecido");
        d.monitoramento = I("monitoramento");
        d.animado = I("animado");
    });
}

void getXmlCargas(TabelaCargas& l, const std::shared_ptr<Tdispositivos>& pai, TXMLDocument& XMLDoc, const QString& Xml)
{
    importarCom(l, pai, static_cast<ParentRef<Tdispositivos> Tcargas::*>(&Tcargas::dispositivo_pai), XMLDoc, Xml,
                [](Tcargas& c, const TXmlNode& n) { fillCarga(c, n); });
}

void getXmlCargasMonitoramento(TabelaCargasMonitor& l, const std::shared_ptr<Tdispositivos>& pai, TXMLDocument& XMLDoc, const QString& Xml)
{
    importarCom(l, pai, static_cast<ParentRef<Tdispositivos> TcargasMonitoramento::*>(&TcargasMonitoramento::dispositivo_pai),
                XMLDoc, Xml, [](TcargasMonitoramento& c, const TXmlNode& n) { fillCarga(c, n); });
}

void getXmlCenas(TabelaCenas& l, const std::shared_ptr<Tcentral>& pai, TXMLDocument& XMLDoc, const QString& Xml)
{
    importarCom(l, pai, &Tcenas::central_pai, XMLDoc, Xml, [](Tcenas& c, const TXmlNode& n) {
        c.id = I("id");
        c.user_central_local_id = I("user_central_local_id");
        c.icones_id = I("icones_id");
        c.nome = S("nome");
        c.descricao = S("descricao");
        c.protegido = I("protegido");
        c.key = I("key");
        c.agendamento = I("agendamento");
        c.minuto = I("minuto");
        c.hora = I("hora");
        c.semana = I("semana");
        c.dia = I("dia");
        c.mes = I("mes");
    });
}

void getXmlCenasCargasBlocos(TabelaCenasCargasBlocos& l, const std::shared_ptr<Tcenas>& pai, TXMLDocument& XMLDoc, const QString& Xml)
{
    importarCom(l, pai, &Tcenascargasblocos::cena_pai, XMLDoc, Xml, [](Tcenascargasblocos& b, const TXmlNode& n) {
        b.id = I("id");
        b.cenas_id = I("cenas_id");
        b.carga_ou_canal_id = I("cargas_id");
        b.blocos_id = I("blocos_id");
        b.valor = I("valor");
        b.subvalor = I("subvalor");
        b.valor_string = S("valor_string");
        b.ordem = I("ordem");
    });
}

void getXmlIAVs(TabelaIAVs& l, const std::shared_ptr<Tcentral>& pai, TXMLDocument& XMLDoc, const QString& Xml)
{
    importarCom(l, pai, &Tiavs::central_pai, XMLDoc, Xml, [](Tiavs& v, const TXmlNode& n) {
        v.id = I("id");
        v.user_central_local_id = I("user_central_local_id");
        v.mac = I("mac");
        v.modelo = I("modelo");
        v.nome = S("nome");
    });
}

void getXmlIAVsCanais(TabelaIAVsCanais& l, const std::shared_ptr<Tiavs>& pai, TXMLDocument& XMLDoc, const QString& Xml)
{
    importarCom(l, pai, &Tiavscanais::iav_pai, XMLDoc, Xml, [](Tiavscanais& c, const TXmlNode& n) {
        c.id = I("id");
        c.iavs_id = I("iav_id");
        c.icones_id = I("icones_id");
        c.nome = S("nome");
        c.numero = I("numero");
        c.quantidade = I("quantidade");
    });
}

void getXmlIAVsIRs(TabelaIAVsIRs& l, const std::shared_ptr<Tiavscanais>& pai, TXMLDocument& XMLDoc, const QString& Xml)
{
    importarCom(l, pai, &Tiavsirs::iav_canal_pai, XMLDoc, Xml, [](Tiavsirs& r, const TXmlNode& n) {
        r.id = I("id");
        r.iavs_canais_id = I("iavs_canais_id");
        r.icones_id = I("icones_id");
        r.nome = S("nome");
        r.codigo = S("codigo");
        r.learning = I("learning");
        r.key = I("key");
    });
}

void getXmlKeypads(TabelaKeypads& l, const std::shared_ptr<Tcentral>& pai, TXMLDocument& XMLDoc, const QString& Xml)
{
    importarCom(l, pai, &Tkeypad::central_pai, XMLDoc, Xml, [](Tkeypad& k, const TXmlNode& n) {
        k.id = I("id");
        k.user_central_local_id = I("user_central_local_id");
        k.icones_id = I("icones_id");
        k.nome = S("nome");
        k.mac = I("mac");
        k.tipo = I("tipo");
        k.entradas = I("entradas");
    });
}

void getXmlKeypadKeys(TabelaKeypadKeys& l, const std::shared_ptr<Tkeypad>& pai, TXMLDocument& XMLDoc, const QString& Xml)
{
    importarCom(l, pai, &Tkeypadkey::keypad_pai, XMLDoc, Xml, [](Tkeypadkey& k, const TXmlNode& n) {
        k.id = I("id");
        k.keypad_id = I("keypad_id");
        k.key = I("key");
        k.tipo = I("tipo");
        k.funcao = I("funcao");
        k.subfuncao = I("subfuncao");
    });
}

void getXmlKeypadSenhas(TabelaSenhaKeys& l, const std::shared_ptr<Tkeypad>& pai, TXMLDocument& XMLDoc, const QString& Xml)
{
    importarCom(l, pai, &Tsenhakey::keypad_pai, XMLDoc, Xml, [](Tsenhakey& s, const TXmlNode& n) {
        s.id = I("id");
        s.keypad_id = I("dispositivos_id");
        s.funcao = I("cena_id");
        s.subfuncao = I("subfuncao");
        s.tamanho = I("tamanho");
        s.senha = S("senha");
        s.usuario = S("usuario");
        s.ordem = I("ordem");
    });
}
