#include "server/Tabelas.h"

#include "cloud/Soap.h"

#include <QHash>
#include <QSqlRecord>
#include <QSqlDriver>
#include <QSqlResult>
#include <QVarLengthArray>
#include <QVariant>

#include <sqlite3.h>

#include <algorithm>
#include <utility>
#include <array>
#include <charconv>
#include <cstring>

#include <stdexcept>

namespace {

// Column list in a compact form: "i name", "s name", with "=value" for a
// default, "@attr" for another attribute name, "!" for hidden, "#" for internal.
QList<TColunaServ> cols(const char* lista)
{
    QList<TColunaServ> r;
    for (QString c : QString::fromUtf8(lista).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        c = c.trimmed();
        TColunaServ col;
        col.tipo = c.at(0) == QLatin1Char('s') ? TTipoSoap::String : TTipoSoap::Int;
        QString rest = c.mid(2);
        if (rest.endsWith(QLatin1Char('#'))) {
            col.interna = true;
            rest.chop(1);
        }
        if (rest.endsWith(QLatin1Char('!'))) {
            col.oculta = true;
            rest.chop(1);
        }
        const int at = rest.indexOf(QLatin1Char('@'));
        if (at >= 0) {
            col.atributo = rest.mid(at + 1);
            rest = rest.left(at);
        }
        const int eq = rest.indexOf(QLatin1Char('='));
        if (eq >= 0) {
            col.padrao = rest.mid(eq + 1);
            rest = rest.left(eq);
        }
        col.nome = rest;
        if (col.atributo.isEmpty())
            col.atributo = col.nome;
        if (col.padrao.isEmpty())
            col.padrao = col.tipo == TTipoSoap::Int ? QStringLiteral("0") : QStringLiteral("''");
        r.append(col);
    }
    return r;
}

QList<TTabelaServ> construir()
{
    const char* carga = "i dispositivos_id, i ambientes_id, i icones_id, i mac, i canal, i tipo, s nome, i status, "
                        "s propriedades, i editavel, i animado";
    return {
        {"usuarios", "usuario", "", "",
         cols("i user_id, s nome, s email, s nomecadastro, s senha_hash!#, i administrador, s bairro, s logradouro, "
              "s numero, s complemento, s cidade, s uf, s pais, s cep, s telefone1, s telefone2")},
        {"centrais", "central", "owner_id", "usuarios",
         cols("i owner_id!#, i icones_id, i indice, s mac, s nome, s versao_firmware")},
        {"user_central_local", "user_central_local", "user_id", "usuarios",
         cols("i user_id, i central_id, i local_id")},
        {"dispositivos", "dispositivo", "user_central_local_id", "user_central_local",
         cols("i user_central_local_id, i icones_id, s nome, i tipo, s versao, i mac, i reconhecido, i monitoramento, "
              "i animado")},
        {"cargas", "carga", "dispositivos_id", "dispositivos", cols(carga)},
        {"cargas_monitoramento", "carga_monitoramento", "dispositivos_id", "dispositivos", cols(carga)},
        {"cenas", "cena", "user_central_local_id", "user_central_local",
         cols("i user_central_local_id, i icones_id, s nome, s descricao, i protegido, i key, i agendamento, "
              "i minuto=254, i hora=254, i semana=254, i dia=254, i mes=254")},
        {"cenas_cargas_blocos", "cena_carga_bloco", "cenas_id", "cenas",
         cols("i cenas_id, i cargas_id, i blocos_id, i valor, i subvalor, s valor_string, i ordem")},
        {"iavs", "iav", "user_central_local_id", "user_central_local",
         cols("i user_central_local_id, i mac, i modelo, s nome")},
        {"iavs_canais", "iav_canal", "iav_id", "iavs",
         cols("i iav_id, i icones_id, s nome, i numero, i quantidade")},
        {"iavs_irs", "iav_ir", "iavs_canais_id", "iavs_canais",
         cols("i iavs_canais_id, i icones_id, s nome, s codigo, i learning, i key")},
        {"keypads", "keypad", "user_central_local_id", "user_central_local",
         cols("i user_central_local_id, i icones_id, s nome, i mac, i tipo, i entradas")},
        {"keypads_keys", "keypad_key", "keypad_id", "keypads",
         cols("i keypad_id, i key, i tipo, i funcao, i subfuncao")},
        {"iat_senhas", "iat_senha", "dispositivos_id", "keypads",
         cols("i dispositivos_id, i cena_id, i subfuncao, i tamanho, s senha, s usuario, i ordem")},
        {"iats", "iat", "user_central_local_id", "user_central_local",
         cols("i user_central_local_id, i dispositivo_id, s nome, i mac, i tipo, i buzzer, i led, i tamanho_senha")},
        {"seguranca", "seguranca", "user_central_local_id", "user_central_local",
         cols("i user_central_local_id, i zonas_id, i icones_id, s nome, i tipo, s url, i protegido, s IP, s user, "
              "s pass, i alarm, s codigo, i port")},
        {"gerador", "gerador", "", "",
         cols("i icones_id, s nome, i tipo, i device, s versao, i cod, i out_qtd, i out_tipo, i out_edit, i out_icon, "
              "i mon_qtd, i mon_tipo, i mon_edit, i mon_icon, i in_qtd, i in_tipo, i in_edit, i in_icon")},
        {"icones", "icone", "", "",
         cols("s nome, s arquivo@file, i cena, i dispositivos, i controle, i monitoramento, i ambiente, "
              "i botao_controle, i keypad, i carga, i central, i cortina, i animado")},
    };
}

} // namespace

const TColunaServ* TTabelaServ::coluna(const QString& n) const
{
    for (const auto& c : colunas)
        if (c.nome == n)
            return &c;
    return nullptr;
}

QString TTabelaServ::colunasSelect() const
{
    QStringList l{Tabelas::q(QStringLiteral("id"))};
    for (const auto& c : colunas)
        if (!c.oculta)
            l.append(Tabelas::q(c.nome));
    return l.join(QLatin1String(", "));
}

QString TTabelaServ::linhasXml(QSqlQuery& query) const
{
    QByteArray x;
    linhasXml(query, x);
    return QString::fromUtf8(x);
}

void TTabelaServ::linhasXml(QSqlQuery& query, QByteArray& x, bool emTexto) const
{
    // SQLite: the cells straight from the statement, as UTF-8, without a
    // QVariant or a QString per cell. The driver has stepped onto the first
    // row already (the statement is busy when there is one).
    sqlite3_stmt* st = nullptr;
    if (const QSqlResult* r = query.result()) {
        const QVariant h = r->handle();
        if (h.isValid() && qstrcmp(h.typeName(), "sqlite3_stmt*") == 0)
            st = *static_cast<sqlite3_stmt* const*>(h.constData());
    }
    linhasXml(st, &query, x, emTexto);
}

void TTabelaServ::linhasXml(sqlite3_stmt* st, QByteArray& x, bool emTexto) const
{
    linhasXml(st, nullptr, x, emTexto);
}

void TTabelaServ::linhasXml(sqlite3_stmt* st, QSqlQuery* query, QByteArray& x, bool emTexto) const
{
    qsizetype respondidas = 0;
    for (const auto& c : colunas)
        respondidas += c.oculta ? 0 : 1;
    const bool direto = st && sqlite3_column_count(st) == respondidas + 1;
    if (!direto && !query)
        throw std::logic_error("colunas da consulta diferentes das da tabela");
    if (emTexto && !direto) { // built, then escaped as text
        QByteArray cru;
        linhasXml(nullptr, query, cru, false);
        Tabelas::escaparUtf8(x, cru.constData(), cru.size(), false);
        return;
    }
    // The fixed parts of a row, made once per answer: "<row id=\"", then per
    // answered column "\" attr=\"", and the row's end (escaped as text too
    // when the whole is).
    auto fixa = [emTexto](const QByteArray& b) {
        if (!emTexto)
            return b;
        QByteArray e;
        Tabelas::escaparUtf8(e, b.constData(), b.size(), false);
        return e;
    };
    const QByteArray inicioLinha = fixa('<' + elementoLinha.toUtf8() + " id=\"");
    const QByteArray fimLinha = fixa("\"/>");
    struct Campo {
        QByteArray prefixo;
        bool inteiro;
    };
    QVarLengthArray<Campo, 32> campos;
    for (const auto& c : colunas)
        if (!c.oculta)
            campos.append({fixa("\" " + c.atributo.toUtf8() + "=\""), c.tipo == TTipoSoap::Int});
    const QByteArray nomeUtf8 = nome.toUtf8();
    x.reserve(x.size() + 4096);
    x += fixa('<' + nomeUtf8 + '>');
    char num[24];
    auto inteiro = [&](qlonglong v) {
        const auto r = std::to_chars(num, num + sizeof num, v);
        x.append(num, r.ptr - num);
    };
    auto espaco = [&x] {
        if (x.capacity() - x.size() < 2048)
            x.reserve(x.capacity() * 2);
    };

    if (direto) {
        if (sqlite3_stmt_busy(st)) {
            // Written through a pointer into room made ahead (the array's
            // size is its capacity until the end).
            qsizetype usado = x.size();
            x.resize(x.capacity());
            char* w = x.data() + usado;
            auto garantir = [&](qsizetype n) {
                usado = w - x.constData();
                if (x.size() - usado < n) {
                    x.resize(std::max(x.size() * 2, usado + n + 4096));
                    w = x.data() + usado;
                }
            };
            auto copiar = [&w](const QByteArray& b) {
                std::memcpy(w, b.constData(), size_t(b.size()));
                w += b.size();
            };
            auto numero = [&w](qlonglong v) { w = std::to_chars(w, w + 24, v).ptr; };
            qsizetype fixo = inicioLinha.size() + 24 + fimLinha.size();
            for (const auto& c : campos)
                fixo += c.prefixo.size() + 24;
            const qsizetype porByte = emTexto ? 10 : 6; // the longest escape of one byte
            do {
                qsizetype textos = 0;
                for (int i = 0; i < campos.size(); ++i)
                    if (!campos[i].inteiro)
                        textos += sqlite3_column_bytes(st, i + 1);
                garantir(fixo + textos * porByte);
                copiar(inicioLinha);
                numero(sqlite3_column_int64(st, 0));
                for (int i = 0; i < campos.size(); ++i) {
                    copiar(campos[i].prefixo);
                    if (campos[i].inteiro) {
                        numero(sqlite3_column_int64(st, i + 1));
                    } else {
                        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, i + 1));
                        const int n = sqlite3_column_bytes(st, i + 1);
                        if (t)
                            w = emTexto ? Tabelas::escaparAtributoEmTexto(w, t, n) : Tabelas::escaparUtf8(w, t, n, true);
                    }
                }
                copiar(fimLinha);
            } while (sqlite3_step(st) == SQLITE_ROW);
            x.truncate(w - x.constData());
        }
    } else {
        while (query->next()) {
            espaco();
            x += inicioLinha;
            inteiro(query->value(0).toInt());
            for (int i = 0; i < campos.size(); ++i) {
                x += campos[i].prefixo;
                const QVariant v = query->value(i + 1);
                if (campos[i].inteiro)
                    inteiro(v.toLongLong());
                else
                    Tabelas::escaparUtf8(x, v.toString(), true);
            }
            x += fimLinha;
        }
    }
    x += fixa("</" + nomeUtf8 + '>');
}

namespace Tabelas {

QString q(const QString& ident)
{
    QString s = ident;
    s.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

const QList<TTabelaServ>& todas()
{
    static const QList<TTabelaServ> t = construir();
    return t;
}

const TTabelaServ& porNome(const QString& nome)
{
    for (const auto& t : todas())
        if (t.nome == nome)
            return t;
    throw std::out_of_range("tabela desconhecida");
}

namespace {

// Room for n bytes, growing geometrically (resize alone would reallocate to
// the exact size every time).
void reservar(QByteArray& out, qsizetype n)
{
    if (out.capacity() < n)
        out.reserve(std::max(n, out.capacity() * 2));
}

} // namespace

namespace {

// modo 0: text; 1: attribute value; 2: attribute value escaped again as text.
template <int modo>
char* escapar(char* w, const char* s, qsizetype n)
{
    // Bytes that need a look: markup, control characters, and the start of
    // every multi-byte sequence (checked, not trusted).
    static const auto especiais = [] {
        std::array<std::array<bool, 256>, 2> t{};
        for (int m = 0; m < 2; ++m)
            for (int c = 0; c < 256; ++c)
                t[m][c] = c < 0x20 || c >= 0x80 || c == '&' || c == '<' || c == '>' || (m == 1 && c == '"');
        return t;
    }();
    const auto& esp = especiais[modo == 0 ? 0 : 1];
    auto lit = [&w](const char* t, int k) {
        std::memcpy(w, t, size_t(k));
        w += k;
    };
    const auto* p = reinterpret_cast<const unsigned char*>(s);
    const auto* fim = p + n;
    auto cont = [&](int k) {
        if (fim - p <= k)
            return false;
        for (int i = 1; i <= k; ++i)
            if ((p[i] & 0xC0) != 0x80)
                return false;
        return true;
    };
    while (p < fim) {
        const auto* inicio = p;
        while (p < fim && !esp[*p])
            ++p;
        if (p != inicio) {
            std::memcpy(w, inicio, size_t(p - inicio));
            w += p - inicio;
            if (p == fim)
                break;
        }
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            switch (c) {
            case '&': modo == 2 ? lit("&amp;amp;", 9) : lit("&amp;", 5); break;
            case '<': modo == 2 ? lit("&amp;lt;", 8) : lit("&lt;", 4); break;
            case '>': modo == 2 ? lit("&amp;gt;", 8) : lit("&gt;", 4); break;
            case '\r': modo == 2 ? lit("&amp;#13;", 9) : lit("&#13;", 5); break;
            case '"': modo == 2 ? lit("&amp;quot;", 10) : lit("&quot;", 6); break;
            case '\n': modo == 2 ? lit("&amp;#10;", 9) : modo == 1 ? lit("&#10;", 5) : void(*w++ = '\n'); break;
            case '\t': modo == 2 ? lit("&amp;#9;", 8) : modo == 1 ? lit("&#9;", 4) : void(*w++ = '\t'); break;
            default: break; // other control characters cannot be carried
            }
            continue;
        }
        // a multi-byte sequence: copied when it is valid UTF-8 of a character
        // XML can carry; dropped when it is one XML cannot; U+FFFD when invalid
        int k = 0;
        bool permitido = true;
        if (c >= 0xC2 && c <= 0xDF) {
            k = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            k = 2;
            if (cont(2)) {
                const unsigned u = ((c & 0x0Fu) << 12) | ((p[1] & 0x3Fu) << 6) | (p[2] & 0x3Fu);
                if (u < 0x800)
                    k = 0;
                else if ((u >= 0xD800 && u <= 0xDFFF) || u == 0xFFFE || u == 0xFFFF)
                    permitido = false;
            }
        } else if (c >= 0xF0 && c <= 0xF4) {
            k = 3;
            if (cont(3)) {
                const unsigned u = ((c & 0x07u) << 18) | ((p[1] & 0x3Fu) << 12) | ((p[2] & 0x3Fu) << 6) | (p[3] & 0x3Fu);
                if (u < 0x10000 || u > 0x10FFFF)
                    k = 0;
            }
        }
        if (k == 0 || !cont(k)) {
            lit("\xEF\xBF\xBD", 3);
            ++p;
            continue;
        }
        if (permitido)
            lit(reinterpret_cast<const char*>(p), k + 1);
        p += k + 1;
    }
    return w;
}

} // namespace

char* escaparUtf8(char* w, const char* s, qsizetype n, bool atributo)
{
    return atributo ? escapar<1>(w, s, n) : escapar<0>(w, s, n);
}

char* escaparAtributoEmTexto(char* w, const char* s, qsizetype n) { return escapar<2>(w, s, n); }

void escaparUtf8(QByteArray& out, const char* s, qsizetype n, bool atributo)
{
    const qsizetype antes = out.size();
    reservar(out, antes + n * 6);
    out.resize(antes + n * 6);
    char* w = escaparUtf8(out.data() + antes, s, n, atributo);
    out.truncate(w - out.constData());
}

void escaparUtf8(QByteArray& out, QStringView s, bool atributo)
{
    // Worst case per UTF-16 unit: an escape of 6 bytes, or 3 bytes of UTF-8.
    const qsizetype antes = out.size();
    reservar(out, antes + s.size() * 6);
    out.resize(antes + s.size() * 6);
    char* w = out.data() + antes;
    auto lit = [&w](const char* t, int n) {
        std::memcpy(w, t, size_t(n));
        w += n;
    };
    const char16_t* p = s.utf16();
    const char16_t* fim = p + s.size();
    while (p < fim) {
        const char16_t c = *p++;
        if (c < 0x80) {
            switch (c) {
            case '&': lit("&amp;", 5); break;
            case '<': lit("&lt;", 4); break;
            case '>': lit("&gt;", 4); break;
            case '\r': lit("&#13;", 5); break;
            case '"': atributo ? lit("&quot;", 6) : void(*w++ = '"'); break;
            case '\n': atributo ? lit("&#10;", 5) : void(*w++ = '\n'); break;
            case '\t': atributo ? lit("&#9;", 4) : void(*w++ = '\t'); break;
            default:
                if (c >= 0x20)
                    *w++ = char(c); // other control characters cannot be carried
            }
        } else if (c < 0x800) {
            *w++ = char(0xC0 | (c >> 6));
            *w++ = char(0x80 | (c & 0x3F));
        } else if (QChar::isHighSurrogate(c)) {
            if (p < fim && QChar::isLowSurrogate(*p)) {
                const char32_t u = QChar::surrogateToUcs4(c, *p++);
                *w++ = char(0xF0 | (u >> 18));
                *w++ = char(0x80 | ((u >> 12) & 0x3F));
                *w++ = char(0x80 | ((u >> 6) & 0x3F));
                *w++ = char(0x80 | (u & 0x3F));
            }
        } else if (QChar::isLowSurrogate(c) || c == 0xFFFE || c == 0xFFFF) {
            // a lone surrogate, or a non-character: dropped
        } else {
            *w++ = char(0xE0 | (c >> 12));
            *w++ = char(0x80 | ((c >> 6) & 0x3F));
            *w++ = char(0x80 | (c & 0x3F));
        }
    }
    out.truncate(w - out.constData());
}

QStringList ddl(bool postgres)
{
    // Ids are never reused: AUTOINCREMENT in SQLite, an identity (a sequence) in PostgreSQL.
    const QString chave = postgres ? QStringLiteral(" BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY")
                                   : QStringLiteral(" INTEGER PRIMARY KEY AUTOINCREMENT");
    const QString chaveCatalogo = postgres ? QStringLiteral(" BIGINT PRIMARY KEY") : QStringLiteral(" INTEGER PRIMARY KEY");
    const QString inteiro = postgres ? QStringLiteral(" BIGINT NOT NULL DEFAULT ") : QStringLiteral(" INTEGER NOT NULL DEFAULT ");
    QStringList r;
    for (const auto& t : todas()) {
        const bool catalogo = t.nome == QLatin1String("gerador") || t.nome == QLatin1String("icones");
        QString s = QStringLiteral("CREATE TABLE ") + q(t.nome) + QStringLiteral(" (") + q(QStringLiteral("id"))
            + (catalogo ? chaveCatalogo : chave);
        for (const auto& c : t.colunas) {
            s += QStringLiteral(", ") + q(c.nome)
                + (c.tipo == TTipoSoap::Int ? inteiro : QStringLiteral(" TEXT NOT NULL DEFAULT "))
                + c.padrao;
            if (t.nome == QLatin1String("usuarios") && c.nome == QLatin1String("nome"))
                s += QStringLiteral(" UNIQUE");
        }
        if (!t.colunaPai.isEmpty())
            s += QStringLiteral(", FOREIGN KEY(") + q(t.colunaPai) + QStringLiteral(") REFERENCES ") + q(t.tabelaPai)
                + QStringLiteral("(\"id\") ON DELETE CASCADE");
        if (t.nome == QLatin1String("user_central_local"))
            s += QStringLiteral(", FOREIGN KEY(\"central_id\") REFERENCES \"centrais\"(\"id\") ON DELETE CASCADE");
        s += QLatin1Char(')');
        r.append(s);
        if (!t.colunaPai.isEmpty())
            r.append(QStringLiteral("CREATE INDEX ") + q(t.nome + QStringLiteral("_pai")) + QStringLiteral(" ON ")
                     + q(t.nome) + QLatin1Char('(') + q(t.colunaPai) + QLatin1Char(')'));
    }
    r.append(QStringLiteral("CREATE INDEX \"user_central_local_central\" ON \"user_central_local\"(\"central_id\")"));
    return r;
}

QStringList ddlGeracoes()
{
    QStringList r{QStringLiteral("CREATE TABLE \"geracoes\" (\"tabela\" TEXT PRIMARY KEY, \"geracao\" INTEGER NOT NULL "
                                 "DEFAULT 0) WITHOUT ROWID")};
    for (const auto& t : todas()) {
        const QString nome = t.nome; // the descriptors' own names, never outside input
        r.append(QStringLiteral("INSERT INTO \"geracoes\" (\"tabela\") VALUES ('%1')").arg(nome));
        for (const auto& [sufixo, evento] : {std::pair{"i", "INSERT"}, {"u", "UPDATE"}, {"d", "DELETE"}})
            r.append(QStringLiteral("CREATE TRIGGER %1 AFTER %2 ON %3 BEGIN UPDATE \"geracoes\" SET \"geracao\" = "
                                    "\"geracao\" + 1 WHERE \"tabela\" = '%4'; END")
                         .arg(q(QStringLiteral("geracao_%1_%2").arg(nome, QLatin1String(sufixo))),
                              QLatin1String(evento), q(nome), nome));
    }
    return r;
}

QStringList tabelasDaResposta(const TTabelaServ& t)
{
    QStringList r{t.nome};
    for (const TTabelaServ* a = &t; !a->tabelaPai.isEmpty();) {
        a = &porNome(a->tabelaPai);
        r.append(a->nome);
    }
    return r;
}

} // namespace Tabelas
