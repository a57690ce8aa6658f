#include "server/Semente.h"

#include "server/BancoServidor.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QSqlError>

#include <cmath>

namespace {

class Carregador {
public:
    Carregador(TBancoServidor& banco) : banco_(banco) {}

    [[noreturn]] void erro(const QString& onde, const QString& texto) const
    {
        throw TErroServidor(QStringLiteral("Projeto inválido em %1: %2").arg(onde, texto));
    }

    QJsonArray lista(const QJsonObject& o, const char* chave, const QString& onde) const
    {
        const QJsonValue v = o.value(QLatin1String(chave));
        if (v.isUndefined() || v.isNull())
            return {};
        if (!v.isArray())
            erro(onde + QLatin1Char('.') + QLatin1String(chave), QStringLiteral("esperava uma lista"));
        return v.toArray();
    }

    QJsonObject objeto(const QJsonValue& v, const QString& onde) const
    {
        if (!v.isObject())
            erro(onde, QStringLiteral("esperava um objeto"));
        return v.toObject();
    }

    // f(item, where, index) for every element of the list o[chave], each an object.
    template <class F>
    void paraCada(const QJsonObject& o, const char* chave, const QString& onde, F&& f) const
    {
        const QJsonArray a = lista(o, chave, onde);
        for (int i = 0; i < a.size(); ++i) {
            const QString w = onde + QStringLiteral(".%1[%2]").arg(QLatin1String(chave)).arg(i);
            f(objeto(a[i], w), w, i);
        }
    }

    // The value of a field the project left out.
    static void padrao(QHash<QString, QVariant>& c, const QString& campo, const QVariant& valor)
    {
        if (!c.contains(campo))
            c.insert(campo, valor);
    }

    QString texto(const QJsonObject& o, const char* chave, const QString& onde, bool obrigatorio = true) const
    {
        const QJsonValue v = o.value(QLatin1String(chave));
        if (v.isUndefined() && !obrigatorio)
            return {};
        if (!v.isString())
            erro(onde + QLatin1Char('.') + QLatin1String(chave), QStringLiteral("esperava um texto"));
        return v.toString();
    }

    static bool inteiro(const QJsonValue& v, int* out)
    {
        if (!v.isDouble())
            return false;
        const double d = v.toDouble();
        if (d != std::floor(d) || d < -2147483648.0 || d > 2147483647.0)
            return false;
        *out = int(d);
        return true;
    }

    // The fields of o that are columns of the table; every other key must be in
    // `filhos` (handled by the caller).
    QHash<QString, QVariant> campos(const QString& tabela, const QJsonObject& o, const QString& onde,
                                    const QSet<QString>& filhos) const
    {
        const TTabelaServ& t = Tabelas::porNome(tabela);
        QHash<QString, QVariant> r;
        for (auto it = o.constBegin(); it != o.constEnd(); ++it) {
            if (filhos.contains(it.key()))
                continue;
            const TColunaServ* c = t.coluna(it.key());
            if (!c || c->interna || c->nome == t.colunaPai)
                erro(onde, QStringLiteral("campo desconhecido \"%1\"").arg(it.key()));
            if (c->tipo == TTipoSoap::Int) {
                int n = 0;
                if (!inteiro(it.value(), &n))
                    erro(onde + QLatin1Char('.') + it.key(), QStringLiteral("esperava um número inteiro"));
                r.insert(c->nome, n);
            } else {
                if (!it.value().isString())
                    erro(onde + QLatin1Char('.') + it.key(), QStringLiteral("esperava um texto"));
                r.insert(c->nome, it.value().toString());
            }
        }
        return r;
    }

    int inserir(const QString& tabela, QHash<QString, QVariant> c)
    {
        ++linhas;
        return banco_.inserir(tabela, c);
    }

    void central(const QJsonObject& o, const QString& onde, int userId)
    {
        auto c = campos(QStringLiteral("centrais"), o, onde,
                        {QStringLiteral("dispositivos"), QStringLiteral("iavs"), QStringLiteral("cenas"),
                         QStringLiteral("keypads")});
        c.insert(QStringLiteral("owner_id"), userId);
        const int centralId = inserir(QStringLiteral("centrais"), c);
        const int ucl = inserir(QStringLiteral("user_central_local"),
                                {{QStringLiteral("user_id"), userId},
                                 {QStringLiteral("central_id"), centralId},
                                 {QStringLiteral("local_id"), 1}});

        // name → id, for the references of steps, keys and passwords
        QHash<QString, QHash<QString, int>> cargas;             // device → load → id
        QHash<QString, QPair<int, QHash<QString, QPair<int, QHash<QString, int>>>>> iavs; // iav → (id, channel → (id, button → id))
        QHash<QString, int> cenas;

        paraCada(o, "dispositivos", onde, [&](const QJsonObject& d, const QString& w, int) {
            auto cd = campos(QStringLiteral("dispositivos"), d, w,
                             {QStringLiteral("cargas"), QStringLiteral("monitoramento")});
            cd.insert(QStringLiteral("user_central_local_id"), ucl);
            const int devId = inserir(QStringLiteral("dispositivos"), cd);
            const int mac = cd.value(QStringLiteral("mac")).toInt();
            const QString nomeDev = cd.value(QStringLiteral("nome")).toString();
            for (const char* sub : {"cargas", "monitoramento"}) {
                const QString tabela = qstrcmp(sub, "cargas") == 0 ? QStringLiteral("cargas")
                                                                   : QStringLiteral("cargas_monitoramento");
                paraCada(d, sub, w, [&](const QJsonObject& l, const QString& wl, int j) {
                    auto cl = campos(tabela, l, wl, {});
                    cl.insert(QStringLiteral("dispositivos_id"), devId);
                    padrao(cl, QStringLiteral("mac"), mac);
                    padrao(cl, QStringLiteral("canal"), j + 1);
                    const int id = inserir(tabela, cl);
                    if (tabela == QLatin1String("cargas"))
                        cargas[nomeDev].insert(cl.value(QStringLiteral("nome")).toString(), id);
                });
            }
        });

        paraCada(o, "iavs", onde, [&](const QJsonObject& v, const QString& w, int) {
            auto cv = campos(QStringLiteral("iavs"), v, w, {QStringLiteral("canais")});
            cv.insert(QStringLiteral("user_central_local_id"), ucl);
            const int iavId = inserir(QStringLiteral("iavs"), cv);
            auto& entrada = iavs[cv.value(QStringLiteral("nome")).toString()];
            entrada.first = iavId;
            paraCada(v, "canais", w, [&](const QJsonObject& k, const QString& wc, int j) {
                auto ck = campos(QStringLiteral("iavs_canais"), k, wc, {QStringLiteral("botoes")});
                ck.insert(QStringLiteral("iav_id"), iavId);
                const QJsonArray bs = lista(k, "botoes", wc);
                padrao(ck, QStringLiteral("numero"), j + 1);
                padrao(ck, QStringLiteral("quantidade"), int(bs.size()));
                const int canalId = inserir(QStringLiteral("iavs_canais"), ck);
                auto& canal = entrada.second[ck.value(QStringLiteral("nome")).toString()];
                canal.first = canalId;
                for (int b = 0; b < bs.size(); ++b) {
                    const QString wb = wc + QStringLiteral(".botoes[%1]").arg(b);
                    auto cb = campos(QStringLiteral("iavs_irs"), objeto(bs[b], wb), wb, {});
                    cb.insert(QStringLiteral("iavs_canais_id"), canalId);
                    padrao(cb, QStringLiteral("key"), b + 1);
                    canal.second.insert(cb.value(QStringLiteral("nome")).toString(), inserir(QStringLiteral("iavs_irs"), cb));
                }
            });
        });

        paraCada(o, "cenas", onde, [&](const QJsonObject& s, const QString& w, int i) {
            auto cs = campos(QStringLiteral("cenas"), s, w, {QStringLiteral("passos")});
            cs.insert(QStringLiteral("user_central_local_id"), ucl);
            padrao(cs, QStringLiteral("key"), i + 1);
            const int cenaId = inserir(QStringLiteral("cenas"), cs);
            cenas.insert(cs.value(QStringLiteral("nome")).toString(), cenaId);
            paraCada(s, "passos", w, [&](const QJsonObject& p, const QString& wp, int j) {
                QHash<QString, QVariant> cp{{QStringLiteral("cenas_id"), cenaId}, {QStringLiteral("ordem"), j + 1}};
                int n = 0;
                if (p.contains(QLatin1String("pausa_ms"))) {
                    if (!inteiro(p.value(QLatin1String("pausa_ms")), &n))
                        erro(wp + QStringLiteral(".pausa_ms"), QStringLiteral("esperava um número inteiro"));
                    cp.insert(QStringLiteral("blocos_id"), 101);
                    cp.insert(QStringLiteral("valor"), n);
                } else if (p.contains(QLatin1String("iav"))) {
                    const QString iav = texto(p, "iav", wp), canal = texto(p, "canal", wp), botao = texto(p, "botao", wp);
                    const auto itV = iavs.constFind(iav);
                    if (itV == iavs.constEnd())
                        erro(wp, QStringLiteral("IR Blaster \"%1\" não existe nesta central").arg(iav));
                    const auto itC = itV->second.constFind(canal);
                    if (itC == itV->second.constEnd())
                        erro(wp, QStringLiteral("canal \"%1\" não existe em \"%2\"").arg(canal, iav));
                    const auto itB = itC->second.constFind(botao);
                    if (itB == itC->second.constEnd())
                        erro(wp, QStringLiteral("botão \"%1\" não existe em \"%2\"").arg(botao, canal));
                    cp.insert(QStringLiteral("blocos_id"), 4);
                    cp.insert(QStringLiteral("cargas_id"), itC->first);
                    cp.insert(QStringLiteral("valor"), itB.value());
                } else {
                    const QString dev = texto(p, "dispositivo", wp), carga = texto(p, "carga", wp);
                    const int id = cargas.value(dev).value(carga, 0);
                    if (id == 0)
                        erro(wp, QStringLiteral("carga \"%1\" do dispositivo \"%2\" não existe nesta central").arg(carga, dev));
                    if (!inteiro(p.value(QLatin1String("valor")), &n))
                        erro(wp + QStringLiteral(".valor"), QStringLiteral("esperava um número inteiro"));
                    cp.insert(QStringLiteral("blocos_id"), p.contains(QLatin1String("blocos_id"))
                                                               ? p.value(QLatin1String("blocos_id")).toInt()
                                                               : 1);
                    cp.insert(QStringLiteral("cargas_id"), id);
                    cp.insert(QStringLiteral("valor"), n);
                }
                for (const char* k : {"subvalor", "valor_string"})
                    if (p.contains(QLatin1String(k)))
                        cp.insert(QLatin1String(k), p.value(QLatin1String(k)).toVariant());
                inserir(QStringLiteral("cenas_cargas_blocos"), cp);
            });
        });

        auto cenaDe = [&](const QJsonObject& x, const QString& w) {
            if (!x.contains(QLatin1String("cena")))
                return -1;
            const QString nome = texto(x, "cena", w);
            const auto it = cenas.constFind(nome);
            if (it == cenas.constEnd())
                erro(w, QStringLiteral("cena \"%1\" não existe nesta central").arg(nome));
            return it.value();
        };

        paraCada(o, "keypads", onde, [&](const QJsonObject& k, const QString& w, int) {
            auto ck = campos(QStringLiteral("keypads"), k, w, {QStringLiteral("teclas"), QStringLiteral("senhas")});
            ck.insert(QStringLiteral("user_central_local_id"), ucl);
            const int kpId = inserir(QStringLiteral("keypads"), ck);
            paraCada(k, "teclas", w, [&](const QJsonObject& t, const QString& wt, int j) {
                auto ct = campos(QStringLiteral("keypads_keys"), t, wt, {QStringLiteral("cena")});
                ct.insert(QStringLiteral("keypad_id"), kpId);
                const int cena = cenaDe(t, wt);
                if (cena >= 0)
                    ct.insert(QStringLiteral("funcao"), cena);
                padrao(ct, QStringLiteral("key"), 10 * (j + 1) + 12);
                padrao(ct, QStringLiteral("tipo"), ck.value(QStringLiteral("tipo")));
                inserir(QStringLiteral("keypads_keys"), ct);
            });
            paraCada(k, "senhas", w, [&](const QJsonObject& p, const QString& wp, int j) {
                auto cp = campos(QStringLiteral("iat_senhas"), p, wp, {QStringLiteral("cena")});
                cp.insert(QStringLiteral("dispositivos_id"), kpId);
                const int cena = cenaDe(p, wp);
                if (cena >= 0)
                    cp.insert(QStringLiteral("cena_id"), cena);
                padrao(cp, QStringLiteral("ordem"), j + 1);
                padrao(cp, QStringLiteral("tamanho"), int(cp.value(QStringLiteral("senha")).toString().size()));
                inserir(QStringLiteral("iat_senhas"), cp);
            });
        });
    }

    TResultadoSemente carregar(const QJsonObject& projeto, const QString& nomeDado, const QString& senha,
                               bool somenteNovo)
    {
        for (auto it = projeto.constBegin(); it != projeto.constEnd(); ++it)
            if (it.key() != QLatin1String("usuario") && it.key() != QLatin1String("centrais"))
                erro(QStringLiteral("raiz"), QStringLiteral("campo desconhecido \"%1\"").arg(it.key()));
        const QJsonObject u = projeto.value(QLatin1String("usuario")).toObject();
        auto cu = campos(QStringLiteral("usuarios"), u, QStringLiteral("usuario"), {});
        if (!nomeDado.isEmpty())
            cu.insert(QStringLiteral("nome"), nomeDado);
        const QString nome = cu.value(QStringLiteral("nome")).toString();
        if (nome.trimmed().isEmpty())
            erro(QStringLiteral("usuario.nome"), QStringLiteral("o nome do usuário é obrigatório"));
        if (senha.isEmpty())
            throw TErroServidor(QStringLiteral("A senha do usuário não foi informada"));

        TResultadoSemente r;
        if (const int existente = banco_.idDoUsuario(nome)) {
            if (somenteNovo) {
                r.userId = existente;
                return r;
            }
            if (banco_.autenticar(nome, senha, 0) != existente)
                throw TErroServidor(QStringLiteral("O usuário %1 já existe e a senha não confere").arg(nome));
            r.userId = existente;
        } else {
            r.userId = banco_.criarUsuario(cu, senha);
            ++linhas;
        }
        const QJsonArray cs = lista(projeto, "centrais", QStringLiteral("raiz"));
        for (int i = 0; i < cs.size(); ++i) {
            const QString w = QStringLiteral("centrais[%1]").arg(i);
            central(objeto(cs[i], w), w, r.userId);
            ++r.centrais;
        }
        r.linhas = linhas;
        return r;
    }

    int linhas = 0;

private:
    TBancoServidor& banco_;
};

} // namespace

namespace Semente {

TResultadoSemente carregar(TBancoServidor& banco, const QJsonObject& projeto, const QString& nome,
                           const QString& senha, bool somenteUsuarioNovo)
{
    // One transaction, holding the write lock from its start (SQLite): a
    // read-then-write transaction could not take it while another process writes.
    return banco.emTransacao([&] {
        Carregador c(banco);
        return c.carregar(projeto, nome, senha, somenteUsuarioNovo);
    });
}

TResultadoSemente carregarArquivo(TBancoServidor& banco, const QString& arquivo, const QString& nome,
                                  const QString& senha, bool somenteUsuarioNovo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw TErroServidor(QStringLiteral("Não foi possível ler %1").arg(arquivo));
    QJsonParseError pe;
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &pe);
    if (pe.error != QJsonParseError::NoError || !doc.isObject())
        throw TErroServidor(QStringLiteral("%1 não é um JSON válido (posição %2: %3)")
                                .arg(arquivo)
                                .arg(pe.offset)
                                .arg(pe.errorString()));
    return carregar(banco, doc.object(), nome, senha, somenteUsuarioNovo);
}

} // namespace Semente
