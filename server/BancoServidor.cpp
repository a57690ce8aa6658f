#include "server/BancoServidor.h"

#include <algorithm>

#include <QFile>
#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>
#include <QUuid>

using Tabelas::q;

struct TBancoServidor::Args {
    const TOperacao* op;
    const QVariantList* v;
    bool tem(const QString& n) const { return op->indiceParametro(n) >= 0; }
    QVariant valor(const QString& n) const
    {
        const int i = op->indiceParametro(n);
        return i < 0 ? QVariant() : v->at(i);
    }
    int i(const QString& n) const { return valor(n).toInt(); }
    QString s(const QString& n) const { return valor(n).toString(); }
    int pos(int k) const { return v->at(k).toInt(); }
};

TBancoServidor::TBancoServidor(QString caminho, QString dataDir)
    : caminho_(std::move(caminho)), dataDir_(std::move(dataDir)),
      conexao_(QStringLiteral("orvik-cloud-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    registrar();
}

TBancoServidor::~TBancoServidor()
{
    if (db_.isValid())
        db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(conexao_);
}

std::unique_ptr<TBancoServidor> TBancoServidor::novaConexao() const
{
    auto b = std::make_unique<TBancoServidor>(caminho_, dataDir_);
    b->cache_ = cache_;
    b->abrir();
    return b;
}

QSqlQuery TBancoServidor::exec(const QString& sql, const QVariantList& binds)
{
    QSqlQuery query(db_);
    if (!query.prepare(sql))
        throw TErroServidor(QStringLiteral("SQL inválido (%1): %2").arg(sql, query.lastError().text()));
    for (const auto& b : binds) {
        // text columns are NOT NULL: an absent text is the empty text
        if (b.typeId() == QMetaType::QString && b.toString().isNull())
            query.addBindValue(QStringLiteral(""));
        else
            query.addBindValue(b);
    }
    if (!query.exec())
        throw TErroServidor(QStringLiteral("Falha no banco de dados (%1): %2").arg(sql, query.lastError().text()));
    return query;
}

void TBancoServidor::abrir()
{
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conexao_);
    db_.setDatabaseName(caminho_);
    if (!db_.open())
        throw TErroServidor(QStringLiteral("Não foi possível abrir o banco de dados %1: %2")
                                .arg(caminho_, db_.lastError().text()));
    exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    exec(QStringLiteral("PRAGMA journal_mode = WAL"));
    exec(QStringLiteral("PRAGMA synchronous = FULL"));
    exec(QStringLiteral("PRAGMA busy_timeout = 5000"));
    const int versao = versaoEsquema();
    if (versao == 0) {
        auto t = exec(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table'"));
        t.next();
        if (t.value(0).toInt() > 0)
            throw TErroServidor(QStringLiteral("%1 não é um banco de dados do orvik-cloud").arg(caminho_));
        criarEsquema();
    } else if (versao > Tabelas::kVersaoEsquema) {
        throw TErroServidor(QStringLiteral("O banco de dados %1 é de uma versão mais nova (esquema %2)")
                                .arg(caminho_)
                                .arg(versao));
    }
    // Later schema versions migrate here, step by step from `versao`.
}

int TBancoServidor::versaoEsquema()
{
    auto query = exec(QStringLiteral("PRAGMA user_version"));
    return query.next() ? query.value(0).toInt() : 0;
}

void TBancoServidor::criarEsquema()
{
    if (!db_.transaction())
        throw TErroServidor(QStringLiteral("Falha ao iniciar a criação do banco: %1").arg(db_.lastError().text()));
    try {
        for (const QString& s : Tabelas::ddl())
            exec(s);
        semearCatalogo(QStringLiteral("gerador"), QDir(dataDir_).filePath(QStringLiteral("geradores.csv")));
        semearCatalogo(QStringLiteral("icones"), QDir(dataDir_).filePath(QStringLiteral("icones.csv")));
        exec(QStringLiteral("PRAGMA user_version = %1").arg(Tabelas::kVersaoEsquema));
    } catch (...) {
        db_.rollback();
        throw;
    }
    if (!db_.commit())
        throw TErroServidor(QStringLiteral("Falha ao criar o banco: %1").arg(db_.lastError().text()));
}

void TBancoServidor::semearCatalogo(const QString& tabela, const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        throw TErroServidor(QStringLiteral("Catálogo não encontrado: %1").arg(arquivo));
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    const QStringList cabecalho = in.readLine().trimmed().split(QLatin1Char(';'));
    const TTabelaServ& t = Tabelas::porNome(tabela);
    for (const QString& c : cabecalho)
        if (c != QLatin1String("id") && !t.coluna(c))
            throw TErroServidor(QStringLiteral("Coluna desconhecida %1 em %2").arg(c, arquivo));
    int linha = 1;
    while (!in.atEnd()) {
        const QString l = in.readLine();
        ++linha;
        if (l.trimmed().isEmpty())
            continue;
        const QStringList v = l.split(QLatin1Char(';'));
        if (v.size() != cabecalho.size())
            throw TErroServidor(QStringLiteral("%1, linha %2: %3 campos, esperados %4")
                                    .arg(arquivo)
                                    .arg(linha)
                                    .arg(v.size())
                                    .arg(cabecalho.size()));
        QHash<QString, QVariant> campos;
        for (int i = 0; i < v.size(); ++i) {
            const TColunaServ* c = t.coluna(cabecalho[i]);
            if (cabecalho[i] == QLatin1String("id") || (c && c->tipo == TTipoSoap::Int)) {
                bool ok = false;
                const int n = v[i].trimmed().toInt(&ok);
                if (!ok)
                    throw TErroServidor(QStringLiteral("%1, linha %2: %3 não é um número").arg(arquivo).arg(linha).arg(v[i]));
                campos.insert(cabecalho[i], n);
            } else {
                campos.insert(cabecalho[i], v[i]);
            }
        }
        inserir(tabela, campos);
    }
}

int TBancoServidor::inserir(const QString& tabela, const QHash<QString, QVariant>& campos)
{
    const TTabelaServ& t = Tabelas::porNome(tabela);
    QStringList nomes, marcas;
    QVariantList valores;
    for (auto it = campos.constBegin(); it != campos.constEnd(); ++it) {
        if (it.key() != QLatin1String("id") && !t.coluna(it.key()))
            throw TErroServidor(QStringLiteral("Coluna desconhecida %1 em %2").arg(it.key(), tabela));
        nomes.append(q(it.key()));
        marcas.append(QStringLiteral("?"));
        valores.append(it.value());
    }
    const QString sql = nomes.isEmpty()
        ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(q(tabela))
        : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(q(tabela), nomes.join(QLatin1Char(',')), marcas.join(QLatin1Char(',')));
    auto query = exec(sql, valores);
    return query.lastInsertId().toInt();
}

int TBancoServidor::contar(const QString& tabela)
{
    auto query = exec(QStringLiteral("SELECT count(*) FROM %1").arg(q(Tabelas::porNome(tabela).nome)));
    return query.next() ? query.value(0).toInt() : 0;
}

namespace {

// Rows a save may point at besides its parent ((tables, id): the id is a row
// of one of the tables); each must be the caller's, 0 standing for none. A
// scene step points at a load, or for an IR step (bloco 4) at an IR channel
// and one of its codes; an access interface's record at its module, listed as
// a device or as a keypad.
QList<QPair<QStringList, int>> referenciasOpcionais(const QString& tabela,
                                                   const std::function<int(const QString&)>& valor)
{
    if (tabela == QLatin1String("cenas_cargas_blocos")) {
        const int bloco = valor(QStringLiteral("blocos_id"));
        if (bloco == 101)
            return {};
        if (bloco == 4)
            return {{{QStringLiteral("iavs_canais")}, valor(QStringLiteral("cargas_id"))},
                    {{QStringLiteral("iavs_irs")}, valor(QStringLiteral("valor"))}};
        return {{{QStringLiteral("cargas"), QStringLiteral("cargas_monitoramento")}, valor(QStringLiteral("cargas_id"))}};
    }
    if (tabela == QLatin1String("keypads_keys"))
        return {{{QStringLiteral("cenas")}, valor(QStringLiteral("funcao"))}};
    if (tabela == QLatin1String("iat_senhas"))
        return {{{QStringLiteral("cenas")}, valor(QStringLiteral("cena_id"))}};
    if (tabela == QLatin1String("iats"))
        return {{{QStringLiteral("dispositivos"), QStringLiteral("keypads")}, valor(QStringLiteral("dispositivo_id"))}};
    return {};
}

// A login name travels in HTTP Basic authentication, where ':' ends the name.
bool nomeValido(const QString& nome) { return !nome.trimmed().isEmpty() && !nome.contains(QLatin1Char(':')); }

} // namespace

int TBancoServidor::idDoUsuario(const QString& nome)
{
    auto query = exec(QStringLiteral("SELECT id FROM usuarios WHERE nome = ?"), {nome});
    return query.next() ? query.value(0).toInt() : 0;
}

int TBancoServidor::criarUsuario(const QHash<QString, QVariant>& campos, const QString& senha)
{
    const QString nome = campos.value(QStringLiteral("nome")).toString();
    if (!nomeValido(nome) || senha.isEmpty())
        throw TErroServidor(QStringLiteral("O nome e a senha do usuário não podem ser vazios, e o nome não pode ter \":\""));
    if (idDoUsuario(nome) != 0)
        throw TErroServidor(QStringLiteral("O usuário %1 já existe").arg(nome));
    QHash<QString, QVariant> c = campos;
    c.remove(QStringLiteral("senha"));
    c.insert(QStringLiteral("senha_hash"), QString::fromLatin1(Senhas::hash(senha)));
    return inserir(QStringLiteral("usuarios"), c);
}

int TBancoServidor::autenticar(const QString& nome, const QString& senha, qint64 nowMs)
{
    if (const int id = cache_->procurar(nome, senha, nowMs))
        return id;
    auto query = exec(QStringLiteral("SELECT id, senha_hash FROM usuarios WHERE nome = ?"), {nome});
    if (!query.next()) {
        Senhas::verificarFicticio(senha); // an unknown name costs as much as a wrong password
        return 0;
    }
    const int id = query.value(0).toInt();
    if (!Senhas::verificar(query.value(1).toString().toLatin1(), senha))
        return 0;
    cache_->guardar(nome, senha, id, nowMs);
    return id;
}

int TBancoServidor::dono(const TTabelaServ& t, int id)
{
    if (id <= 0)
        return 0;
    if (t.nome == QLatin1String("usuarios")) {
        auto query = exec(QStringLiteral("SELECT id FROM usuarios WHERE id = ?"), {id});
        return query.next() ? id : 0;
    }
    if (t.colunaPai.isEmpty())
        return 0;
    auto query = exec(QStringLiteral("SELECT %1 FROM %2 WHERE id = ?").arg(q(t.colunaPai), q(t.nome)), {id});
    if (!query.next())
        return 0;
    return dono(Tabelas::porNome(t.tabelaPai), query.value(0).toInt());
}

bool TBancoServidor::exigeAutenticacao(const TSoapRequest& req)
{
    const QString& n = req.operacao->nome;
    if (n == QLatin1String("get_usuario_id"))
        return false;
    if (n == QLatin1String("sync_user")) {
        const int i = req.operacao->indiceParametro(QStringLiteral("opc"));
        return req.argumentos.at(i).toInt() != 1;
    }
    return true;
}

QVariant TBancoServidor::executar(const TSoapRequest& req, const TContextoChamada& ctx)
{
    const auto it = handlers_.constFind(req.operacao->nome);
    if (it == handlers_.constEnd())
        throw TErroServidor(QStringLiteral("Operação sem implementação: %1").arg(req.operacao->nome));
    const Args a{req.operacao, &req.argumentos};
    return (*it)(a, ctx);
}

QByteArray TBancoServidor::listar(const TTabelaServ& t, const QString& where, const QVariantList& binds)
{
    if (where.isEmpty()) {
        // An empty table, answered when the caller may not see the rows.
        return (QLatin1Char('<') + t.nome + QStringLiteral("></") + t.nome + QLatin1Char('>')).toUtf8();
    }
    auto query = exec(QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY id").arg(t.colunasSelect(), q(t.nome), where),
                      binds);
    QByteArray x;
    t.linhasXml(query, x);
    return x;
}

int TBancoServidor::sincronizar(const TTabelaServ& t, const Args& a, int me, const QHash<QString, QVariant>& fixos,
                                const QList<QPair<QString, QString>>& refs)
{
    const int opc = a.i(QStringLiteral("opc"));
    const int id = a.i(QStringLiteral("id"));
    QStringList nomes;
    QVariantList valores;
    for (const auto& c : t.colunas) {
        if (fixos.contains(c.nome)) {
            nomes.append(c.nome);
            valores.append(fixos.value(c.nome));
        } else if (!c.interna && a.tem(c.nome)) {
            nomes.append(c.nome);
            valores.append(a.valor(c.nome));
        }
    }
    auto valorDe = [&](const QString& col) {
        const int k = nomes.indexOf(col);
        return k < 0 ? 0 : valores[k].toInt();
    };
    auto referenciasProprias = [&] {
        if (!t.colunaPai.isEmpty() && nomes.contains(t.colunaPai)
            && dono(Tabelas::porNome(t.tabelaPai), valorDe(t.colunaPai)) != me)
            return false;
        for (const auto& r : refs)
            if (dono(Tabelas::porNome(r.second), valorDe(r.first)) != me)
                return false;
        for (const auto& [tabelas, ref] : referenciasOpcionais(t.nome, valorDe))
            if (ref != 0
                && std::none_of(tabelas.begin(), tabelas.end(),
                                [&](const QString& n) { return dono(Tabelas::porNome(n), ref) == me; }))
                return false;
        return true;
    };
    switch (opc) {
    case 1: {
        if (!t.colunaPai.isEmpty() && !nomes.contains(t.colunaPai))
            return 0;
        if (!referenciasProprias())
            return 0;
        QStringList cols, marcas;
        for (const auto& n : nomes) {
            cols.append(q(n));
            marcas.append(QStringLiteral("?"));
        }
        auto query = exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                              .arg(q(t.nome), cols.join(QLatin1Char(',')), marcas.join(QLatin1Char(','))),
                          valores);
        return query.lastInsertId().toInt();
    }
    case 2: {
        if (dono(t, id) != me || !referenciasProprias())
            return 0;
        QStringList sets;
        for (const auto& n : nomes)
            sets.append(q(n) + QStringLiteral(" = ?"));
        QVariantList b = valores;
        b.append(id);
        if (!sets.isEmpty())
            exec(QStringLiteral("UPDATE %1 SET %2 WHERE id = ?").arg(q(t.nome), sets.join(QLatin1Char(','))), b);
        return id;
    }
    case 3:
        if (dono(t, id) != me)
            return 0;
        exec(QStringLiteral("DELETE FROM %1 WHERE id = ?").arg(q(t.nome)), {id});
        return id;
    default:
        return 0;
    }
}

int TBancoServidor::syncUsuario(const Args& a, const TContextoChamada& ctx)
{
    const TTabelaServ& t = Tabelas::porNome(QStringLiteral("usuarios"));
    const int opc = a.i(QStringLiteral("opc"));
    const int id = a.i(QStringLiteral("id"));
    const QString nome = a.s(QStringLiteral("nome"));
    const QString senha = a.s(QStringLiteral("senha"));
    QHash<QString, QVariant> campos;
    for (const auto& c : t.colunas)
        if (!c.interna && a.tem(c.nome))
            campos.insert(c.nome, a.valor(c.nome));
    switch (opc) {
    case 1:
        if (!nomeValido(nome) || senha.isEmpty() || idDoUsuario(nome) != 0)
            return 0;
        campos.insert(QStringLiteral("senha_hash"), QString::fromLatin1(Senhas::hash(senha)));
        return inserir(t.nome, campos);
    case 2: {
        if (ctx.userId == 0 || id != ctx.userId || !nomeValido(nome))
            return 0;
        const int outro = idDoUsuario(nome);
        if (outro != 0 && outro != id)
            return 0;
        // The users table never answers the password, so a record saved back
        // carries an empty one: that keeps the stored password.
        if (!senha.isEmpty())
            campos.insert(QStringLiteral("senha_hash"), QString::fromLatin1(Senhas::hash(senha)));
        QStringList sets;
        QVariantList b;
        for (auto it = campos.constBegin(); it != campos.constEnd(); ++it) {
            sets.append(q(it.key()) + QStringLiteral(" = ?"));
            b.append(it.value());
        }
        b.append(id);
        exec(QStringLiteral("UPDATE usuarios SET %1 WHERE id = ?").arg(sets.join(QLatin1Char(','))), b);
        cache_->esquecerUsuario(id);
        return id;
    }
    case 3:
        if (ctx.userId == 0 || id != ctx.userId)
            return 0;
        exec(QStringLiteral("DELETE FROM usuarios WHERE id = ?"), {id});
        cache_->esquecerUsuario(id);
        return id;
    default:
        return 0;
    }
}

void TBancoServidor::registrar()
{
    auto T = [](const char* n) -> const TTabelaServ& { return Tabelas::porNome(QString::fromLatin1(n)); };
    auto& h = handlers_;
    auto credenciais = [](const Args& a, const TContextoChamada& ctx, const char* nome, const char* senha) {
        return a.s(QString::fromLatin1(nome)) == ctx.nome && a.s(QString::fromLatin1(senha)) == ctx.senha;
    };

    // Tables of one parent, asked for by the parent's id (first parameter).
    auto porPai = [this](const TTabelaServ& t) {
        return [this, &t](const Args& a, const TContextoChamada& ctx) -> QVariant {
            const int pai = a.pos(0);
            if (dono(Tabelas::porNome(t.tabelaPai), pai) != ctx.userId)
                return listar(t);
            return listar(t, q(t.colunaPai) + QStringLiteral(" = ?"), {pai});
        };
    };
    // One row, asked for by (parent id, id).
    auto umPorPai = [this](const TTabelaServ& t) {
        return [this, &t](const Args& a, const TContextoChamada& ctx) -> QVariant {
            const int pai = a.pos(0), id = a.pos(1);
            if (dono(t, id) != ctx.userId)
                return listar(t);
            return listar(t, q(t.colunaPai) + QStringLiteral(" = ? AND id = ?"), {pai, id});
        };
    };
    // One row, asked for by its id.
    auto umPorId = [this](const TTabelaServ& t) {
        return [this, &t](const Args& a, const TContextoChamada& ctx) -> QVariant {
            const int id = a.pos(0);
            if (dono(t, id) != ctx.userId)
                return listar(t);
            return listar(t, QStringLiteral("id = ?"), {id});
        };
    };
    auto salvar = [this](const TTabelaServ& t, QList<QPair<QString, QString>> refs = {}) {
        return [this, &t, refs](const Args& a, const TContextoChamada& ctx) -> QVariant {
            return sincronizar(t, a, ctx.userId, {}, refs);
        };
    };
    auto catalogo = [this](const TTabelaServ& t) {
        return [this, &t](const Args&, const TContextoChamada&) -> QVariant { return listar(t, QStringLiteral("1")); };
    };

    const TTabelaServ& usuarios = T("usuarios");
    const TTabelaServ& centrais = T("centrais");
    const TTabelaServ& ucl = T("user_central_local");

    h[QStringLiteral("get_tabela_usuarios")] = [this, &usuarios](const Args&, const TContextoChamada& ctx) -> QVariant {
        return listar(usuarios, QStringLiteral("id = ?"), {ctx.userId});
    };
    h[QStringLiteral("get_um_usuario")] = [this, &usuarios](const Args& a, const TContextoChamada& ctx) -> QVariant {
        if (a.pos(0) != ctx.userId)
            return listar(usuarios);
        return listar(usuarios, QStringLiteral("id = ?"), {ctx.userId});
    };
    h[QStringLiteral("get_usuario_id")] = [](const Args&, const TContextoChamada& ctx) -> QVariant {
        // The service layer checks the pair (with its slow-down of repeated
        // failures) and passes the result in ctx.
        return ctx.userId;
    };
    h[QStringLiteral("get_tabela_centrais")] = [this, &centrais, credenciais](const Args& a,
                                                                             const TContextoChamada& ctx) -> QVariant {
        if (a.pos(0) != ctx.userId || !credenciais(a, ctx, "nome_usuario", "senha_usuario"))
            return listar(centrais);
        return listar(centrais, QStringLiteral("owner_id = ?"), {ctx.userId});
    };
    h[QStringLiteral("get_uma_central")] = [this, &centrais, credenciais](const Args& a,
                                                                         const TContextoChamada& ctx) -> QVariant {
        if (a.pos(0) != ctx.userId || !credenciais(a, ctx, "nome_usuario", "senha_usuario"))
            return listar(centrais);
        return listar(centrais, QStringLiteral("owner_id = ? AND id = ?"), {ctx.userId, a.pos(1)});
    };
    h[QStringLiteral("get_tabela_gerador")] = catalogo(T("gerador"));
    h[QStringLiteral("get_tabela_icones")] = catalogo(T("icones"));
    h[QStringLiteral("get_tabela_dispositivos")] = porPai(T("dispositivos"));
    h[QStringLiteral("get_um_dispositivo")] = umPorPai(T("dispositivos"));
    h[QStringLiteral("get_tabela_cargas")] = porPai(T("cargas"));
    h[QStringLiteral("get_tabela_cargas_monitoramento")] = porPai(T("cargas_monitoramento"));
    h[QStringLiteral("get_uma_carga")] = umPorPai(T("cargas"));
    h[QStringLiteral("get_uma_carga_monitoramento")] = umPorPai(T("cargas_monitoramento"));
    h[QStringLiteral("get_tabela_iavs")] = porPai(T("iavs"));
    h[QStringLiteral("get_um_iav")] = umPorPai(T("iavs"));
    h[QStringLiteral("get_tabela_iavs_canais")] = porPai(T("iavs_canais"));
    h[QStringLiteral("get_um_iav_canal")] = umPorPai(T("iavs_canais"));
    h[QStringLiteral("get_tabela_iavs_irs")] = porPai(T("iavs_irs"));
    h[QStringLiteral("get_um_iav_ir")] = umPorPai(T("iavs_irs"));
    h[QStringLiteral("get_tabela_cenas")] = porPai(T("cenas"));
    h[QStringLiteral("get_uma_cena")] = umPorPai(T("cenas"));
    h[QStringLiteral("get_tabela_cenas_agendamento")] = porPai(T("cenas"));
    h[QStringLiteral("get_uma_cena_agendamento")] = umPorPai(T("cenas"));
    h[QStringLiteral("get_tabela_cenas_cargas_blocos")] = porPai(T("cenas_cargas_blocos"));
    h[QStringLiteral("get_uma_cena_carga_bloco")] = umPorPai(T("cenas_cargas_blocos"));
    h[QStringLiteral("get_tabela_keypads")] = porPai(T("keypads"));
    h[QStringLiteral("get_um_keypad")] = umPorPai(T("keypads"));
    h[QStringLiteral("get_tabela_keypads_keys")] = porPai(T("keypads_keys"));
    h[QStringLiteral("get_um_keypad_key")] = umPorPai(T("keypads_keys"));
    h[QStringLiteral("get_tabela_users_centrals_locals")] = [this, &ucl](const Args&,
                                                                         const TContextoChamada& ctx) -> QVariant {
        return listar(ucl, QStringLiteral("user_id = ?"), {ctx.userId});
    };
    h[QStringLiteral("get_um_user_central_local")] = umPorId(ucl);
    h[QStringLiteral("get_user_central_local")] = [this, &ucl, credenciais](const Args& a,
                                                                           const TContextoChamada& ctx) -> QVariant {
        if (!credenciais(a, ctx, "nome", "senha"))
            return listar(ucl);
        return listar(ucl, QStringLiteral("user_id = ?"), {ctx.userId});
    };
    h[QStringLiteral("sync_user")] = [this](const Args& a, const TContextoChamada& ctx) -> QVariant {
        return syncUsuario(a, ctx);
    };
    h[QStringLiteral("sync_central")] = [this, &centrais, credenciais](const Args& a,
                                                                      const TContextoChamada& ctx) -> QVariant {
        if (!credenciais(a, ctx, "nome_usuario", "senha_usuario"))
            return 0;
        return sincronizar(centrais, a, ctx.userId, {{QStringLiteral("owner_id"), ctx.userId}});
    };
    h[QStringLiteral("sync_device")] = salvar(T("dispositivos"));
    h[QStringLiteral("sync_charge")] = salvar(T("cargas"));
    h[QStringLiteral("sync_charge_monitor")] = salvar(T("cargas_monitoramento"));
    h[QStringLiteral("sync_iav")] = salvar(T("iavs"));
    h[QStringLiteral("sync_iav_channel")] = salvar(T("iavs_canais"));
    h[QStringLiteral("sync_iav_ir")] = salvar(T("iavs_irs"));
    h[QStringLiteral("sync_keypad")] = salvar(T("keypads"));
    h[QStringLiteral("sync_keypad_key")] = salvar(T("keypads_keys"));
    h[QStringLiteral("sync_scene")] = salvar(T("cenas"));
    h[QStringLiteral("sync_scene_task")] = salvar(T("cenas"));
    h[QStringLiteral("sync_scene_charge_block")] = salvar(T("cenas_cargas_blocos"));
    h[QStringLiteral("sync_user_central_local")] = salvar(ucl, {{QStringLiteral("central_id"), QStringLiteral("centrais")}});
    h[QStringLiteral("get_tabela_iats")] = porPai(T("iats"));
    h[QStringLiteral("get_tabela_iat_senhas")] = porPai(T("iat_senhas"));
    h[QStringLiteral("get_uma_iat_senha")] = umPorId(T("iat_senhas"));
    h[QStringLiteral("get_tabela_seguranca")] = porPai(T("seguranca"));
    h[QStringLiteral("get_um_iat")] = [this](const Args& a, const TContextoChamada& ctx) -> QVariant {
        const TTabelaServ& t = Tabelas::porNome(QStringLiteral("iats"));
        const int id = a.pos(1);
        if (dono(t, id) != ctx.userId)
            return listar(t);
        return listar(t, QStringLiteral("dispositivo_id = ? AND id = ?"), {a.pos(0), id});
    };
    h[QStringLiteral("get_uma_seguranca")] = umPorId(T("seguranca"));
    h[QStringLiteral("sync_iat")] = salvar(T("iats"));
    h[QStringLiteral("sync_iat_senhas")] = salvar(T("iat_senhas"));
    h[QStringLiteral("sync_security")] = salvar(T("seguranca"));

    for (const auto& op : Operacoes::todas())
        if (!h.contains(op.nome))
            throw std::logic_error(("operação sem implementação: " + op.nome).toStdString());
}
