#include "cloud/Sessao.h"

#include "cloud/webservice.h"
#include "model/Configuracao.h"

#include <algorithm>
#include <exception>
#include <type_traits>

const QString TSessao::msgLoginInvalido = QStringLiteral("Usuário ou Senha Inválido");
const QString TSessao::msgNomeVazio = QStringLiteral("O nome do usuário não pode ser núlo");
const QString TSessao::msgSenhaVazia = QStringLiteral("A senha do usuário não pode ser nula");
const QString TSessao::msgEmailVazio = QStringLiteral("O email do usuário não pode ser nulo");
const QString TSessao::msgNomeCadastroVazio = QStringLiteral("O nome de cadastro não pode ser nulo");
const QString TSessao::msgUsuarioRecusado =
    QStringLiteral("Este usuário já existe no sistema, ou não pode ser registrado");

namespace {
const QString kTextoCarga = QStringLiteral("Comunicando com o servidor. Aguarde.");
const QString kTextoSalva = QStringLiteral("Salvando no servidor. Aguarde.");

// One table request: its rows are read into a staged table (parent set),
// then moved into (*pai).*campo, cleared first when limpar. conferir checks
// the rows read (its error ends the loading after they are applied); depois
// runs once a table read to its end has been applied.
template <class Table, class Parent, class Import>
TCarregamento::Pedido tabela(QString operacao, QVariantList args, std::shared_ptr<Parent> pai, Table Parent::*campo,
                             Import importar, bool limpar,
                             std::type_identity_t<std::function<void(const Table&)>> conferir = {},
                             std::function<void()> depois = {},
                             std::type_identity_t<std::function<std::vector<TCarregamento::Pedido>(const Table&)>> seguintes = {})
{
    auto lidos = std::make_shared<Table>();
    TCarregamento::Pedido p;
    p.operacao = std::move(operacao);
    p.args = std::move(args);
    p.ler = [lidos, pai, importar, conferir](const QString& xml) {
        TXMLDocument doc;
        importar(*lidos, pai, doc, xml);
        if (conferir)
            conferir(*lidos);
    };
    p.aplicar = [lidos, pai, campo, limpar, depois](bool completo) {
        Table& t = (*pai).*campo;
        if (limpar)
            t.clear();
        t.append(*lidos);
        if (completo && depois)
            depois();
    };
    if (seguintes)
        p.seguintes = [lidos, seguintes] { return seguintes(*lidos); };
    return p;
}

} // namespace

// Marks a service call for the window: started on the outermost entry,
// finished when it leaves, also by an exception.
class TSessao::Busy {
public:
    Busy(TSessao& s, const QString& texto) : s_(s)
    {
        if (s_.busy_++ == 0) {
            s_.texto_ = texto;
            emit s_.serviceCallStarted();
        }
    }
    ~Busy()
    {
        if (--s_.busy_ == 0)
            emit s_.serviceCallFinished();
    }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    TSessao& s_;
};

TSessao::TSessao(const TConfiguracao& cfg, QObject* parent) : QObject(parent)
{
    rio_ = std::make_unique<THTTPRIO>(cfg.server);
    rio_->setCaFile(cfg.caFile);
    rio_->setLoginState(&login);
    setMaxEmVoo(kMaxEmVooPadrao);
}

TSessao::~TSessao() = default;

THTTPRIO& TSessao::rio() { return *rio_; }

void TSessao::limparlistas()
{
    if (auto db = sel.current_bancodados) {
        db->licones.clear();
        db->lgeradores.clear();
        db->lusercentrallocals.clear();
        db->lcentrais.clear();
    }
}

QCoro::Task<bool> TSessao::send_login(QString nome, QString senha)
{
    Busy busy(*this, kTextoCarga);
    auto old = sel.current_bancodados;
    auto keepCentral = sel.current_central;

    emit limparWizard();
    sel.clear();
    sel.current_central = keepCentral;
    sel.old_bancodados = old;
    auto db = std::make_shared<TBancoDados>();
    sel.current_bancodados = db;
    imageList.clear();
    imageListCortina.clear();

    login.Nome_Usuario = nome;
    login.Senha_Usuario = senha;
    // Not logged in while the attempt runs: a failed call must not leave the
    // previous user's id beside the new name.
    login.Id_Usuario = 0;
    limparlistas();

    THTTPRIO& r = rio();
    r.resetEndpoint(); // the WSDL is read once per login
    orvikvelantraPortType port(&r);

    // Alone: nothing else is asked before the password is known to be right.
    auto pedidoId = port.get_usuario_id(login.Nome_Usuario, login.Senha_Usuario);
    login.Id_Usuario = co_await pedidoId;
    if (login.Id_Usuario == 0)
        co_return false;
    const int idUsuario = login.Id_Usuario;

    // The project's top level, applied in this order.
    std::vector<TCarregamento::Pedido> raizes;
    raizes.push_back(tabela(
        QStringLiteral("get_tabela_usuarios"), {0}, db, &TBancoDados::lusuarios, getXmlUsuarios, false,
        [idUsuario](const TabelaUsuarios& lidos) {
            if (lidos.getIndexById(idUsuario) < 0)
                throw CloudError(CloudError::Kind::BadTable, QStringLiteral("O servidor não enviou os dados do usuário."),
                                 QStringLiteral("user %1 missing from the users table").arg(idUsuario));
        },
        [this, db, idUsuario] { sel.current_usuario = db->lusuarios.value(db->lusuarios.getIndexById(idUsuario)); }));
    raizes.push_back(tabela(QStringLiteral("get_user_central_local"), {login.Nome_Usuario, login.Senha_Usuario}, db,
                            &TBancoDados::lusercentrallocals, getXmlUserCentralLocal, false));
    raizes.push_back(tabela(QStringLiteral("get_tabela_icones"), {0}, db, &TBancoDados::licones, getXmlIcones, false, {},
                            [this, db] { montarListasDeImagens(*db); }));
    raizes.push_back(tabela(QStringLiteral("get_tabela_gerador"), {0}, db, &TBancoDados::lgeradores, getXmlGerador, false,
                            {}, [this, db] { sel.current_listaicones = &db->licones; }));
    raizes.push_back(tabela(QStringLiteral("get_tabela_centrais"), {idUsuario, login.Nome_Usuario, login.Senha_Usuario},
                            db, &TBancoDados::lcentrais, getXmlCentral, false, {}, [this, db] {
                                auto usuario = sel.current_usuario;
                                for (const auto& link : db->lusercentrallocals) {
                                    usuario->user_central_local_ref.append(link);
                                    for (const auto& c : db->lcentrais)
                                        if (c->id == link->central_id) {
                                            c->user_central_local_ref.append(link);
                                            link->usuario_ref = usuario;
                                        }
                                }
                            }));
    auto carga = carregar(std::move(raizes));
    co_await carga;
    co_return true;
}

void TSessao::montarListasDeImagens(const TBancoDados& db)
{
    for (int i = 0; i < db.licones.Count(); ++i) {
        const auto& icone = db.licones.at(i);
        auto item = [&] {
            auto it = std::make_shared<TImageItem>();
            it->ID = icone->id;
            it->ImageIndex = i;
            it->Name = icone->arquivo;
            it->Arquivo = icone->arquivo;
            it->Animated = icone->animado;
            return it;
        };
        if (icone->botao_controle == 1)
            imageList.append(item());
        if (icone->cortina == 1)
            imageListCortina.append(item());
    }
}

namespace {

using Pedidos = std::vector<TCarregamento::Pedido>;

// The requests of one link's central, in the sequential order: devices and
// their loads (and measurement channels), scenes and their steps, IR
// blasters, their channels and buttons, keypads with keys and passwords.
// The short loading asks devices, loads and the IR tables only.
Pedidos pedidosDaCentral(int ucl_id, const std::shared_ptr<Tcentral>& central, bool completo)
{
    Pedidos r;
    r.push_back(tabela(QStringLiteral("get_tabela_dispositivos"), {ucl_id}, central, &Tcentral::ldispositivos,
                       getXmlDispositivos, true, {}, {}, [completo](const TabelaDispositivos& lidos) {
                           Pedidos f;
                           for (const auto& d : lidos) {
                               f.push_back(tabela(QStringLiteral("get_tabela_cargas"), {d->id}, d, &Tdispositivos::lcargas,
                                                  getXmlCargas, true));
                               if (completo)
                                   f.push_back(tabela(QStringLiteral("get_tabela_cargas_monitoramento"), {d->id}, d,
                                                      &Tdispositivos::lcargasMonitoramento, getXmlCargasMonitoramento,
                                                      true));
                           }
                           return f;
                       }));
    if (completo)
        r.push_back(tabela(QStringLiteral("get_tabela_cenas_agendamento"), {ucl_id}, central, &Tcentral::lcenas,
                           getXmlCenas, true, {}, {}, [](const TabelaCenas& lidos) {
                               Pedidos f;
                               for (const auto& s : lidos)
                                   f.push_back(tabela(QStringLiteral("get_tabela_cenas_cargas_blocos"), {s->id}, s,
                                                      &Tcenas::lcenascargasblocos, getXmlCenasCargasBlocos, true));
                               return f;
                           }));
    r.push_back(tabela(QStringLiteral("get_tabela_iavs"), {ucl_id}, central, &Tcentral::liavs, getXmlIAVs, true, {}, {},
                       [](const TabelaIAVs& lidos) {
                           Pedidos f;
                           for (const auto& v : lidos)
                               f.push_back(tabela(QStringLiteral("get_tabela_iavs_canais"), {v->id}, v,
                                                  &Tiavs::liavscanais, getXmlIAVsCanais, true, {}, {},
                                                  [](const TabelaIAVsCanais& canais) {
                                                      Pedidos g;
                                                      for (const auto& c : canais)
                                                          g.push_back(tabela(QStringLiteral("get_tabela_iavs_irs"),
                                                                             {c->id}, c, &Tiavscanais::liavsirs,
                                                                             getXmlIAVsIRs, true));
                                                      return g;
                                                  }));
                           return f;
                       }));
    if (completo)
        r.push_back(tabela(QStringLiteral("get_tabela_keypads"), {ucl_id}, central, &Tcentral::lkeypads, getXmlKeypads,
                           true, {}, {}, [](const TabelaKeypads& lidos) {
                               Pedidos f;
                               for (const auto& k : lidos) {
                                   f.push_back(tabela(QStringLiteral("get_tabela_keypads_keys"), {k->id}, k,
                                                      &Tkeypad::lkeypadkeys, getXmlKeypadKeys, true));
                                   if (k->tipo == 12)
                                       f.push_back(tabela(QStringLiteral("get_tabela_iat_senhas"), {k->id}, k,
                                                          &Tkeypad::lsenhakeys, getXmlKeypadSenhas, true));
                               }
                               return f;
                           }));
    return r;
}

} // namespace

void TSessao::setMaxEmVoo(int n)
{
    maxEmVoo_ = std::max(1, n);
    rio_->setParalelismo(maxEmVoo_);
}

QCoro::Task<> TSessao::carregar(std::vector<TCarregamento::Pedido> raizes)
{
    TCarregamento carga(rio(), maxEmVoo_);
    std::exception_ptr erro;
    try {
        auto execucao = carga.executar(std::move(raizes));
        co_await execucao;
    } catch (...) {
        erro = std::current_exception();
    }
    // The shared document ends as after importing the tables one by one.
    if (const auto xml = carga.ultimoXml()) {
        try {
            XMLDocument1.LoadFromXML(*xml);
        } catch (const CloudError&) {
        }
    }
    if (erro)
        std::rethrow_exception(erro);
}

QCoro::Task<> TSessao::makeCentralLogin(int ucl_id, std::shared_ptr<Tcentral> central)
{
    Busy busy(*this, kTextoCarga);
    auto carga = carregar(pedidosDaCentral(ucl_id, central, false));
    co_await carga;
}

QCoro::Task<> TSessao::makeCentral(int ucl_id, std::shared_ptr<Tcentral> central)
{
    Busy busy(*this, kTextoCarga);
    auto carga = carregar(pedidosDaCentral(ucl_id, central, true));
    co_await carga;
}

QList<std::shared_ptr<Tusercentrallocal>> TSessao::linksDaCentral(const Tcentral& c) const
{
    QList<std::shared_ptr<Tusercentrallocal>> r;
    for (const auto& link : c.user_central_local_ref)
        if (link && link->user_id == login.Id_Usuario && link->central_id == c.id && link->local_id == 1)
            r.append(link);
    return r;
}

QCoro::Task<> TSessao::carregarCentral(std::shared_ptr<Tcentral> c, bool completo)
{
    Busy busy(*this, kTextoCarga);
    // Link after link, as one tree: a later link's tables replace an earlier one's.
    Pedidos raizes;
    for (const auto& link : linksDaCentral(*c))
        for (auto& p : pedidosDaCentral(link->id, c, completo))
            raizes.push_back(std::move(p));
    auto carga = carregar(std::move(raizes));
    co_await carga;
}

bool TSessao::isEmpty(const QString& s)
{
    for (QChar ch : s)
        if (ch != QLatin1Char(' '))
            return false;
    return true;
}

QString TSessao::validarCadastro(const Tusuario& u, const QString& confirmacao)
{
    if (isEmpty(u.nome))
        return msgNomeVazio;
    if (isEmpty(u.senha) || isEmpty(confirmacao) || u.senha != confirmacao)
        return msgSenhaVazia;
    if (isEmpty(u.email))
        return msgEmailVazio;
    if (isEmpty(u.nomecadastro))
        return msgNomeCadastroVazio;
    return {};
}

QCoro::Task<int> TSessao::cadastrarUsuario(std::shared_ptr<Tusuario> u)
{
    Busy busy(*this, kTextoSalva);
    auto salvar = u->sync(rio());
    co_await salvar;
    co_return u->id > 0 ? u->id : 0;
}

QUrl TSessao::urlRecuperarSenha() const
{
    QUrl u = rio_->server();
    QString p = u.path();
    while (p.endsWith(QLatin1Char('/')))
        p.chop(1);
    u.setPath(p + QStringLiteral("/orvik/web/tela_recuperar_senha.php"));
    u.setQuery(QString());
    return u;
}
