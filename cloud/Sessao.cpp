#include "cloud/Sessao.h"

#include "cloud/webservice.h"
#include "model/Configuracao.h"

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

TSessao::TSessao(QObject* parent) : QObject(parent)
{
    const TConfiguracao& cfg = TConfiguracao::current();
    rio_ = std::make_unique<THTTPRIO>(cfg.server);
    rio_->setCaFile(cfg.caFile);
    rio_->setLoginState(&login);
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

    login.Id_Usuario = co_await port.get_usuario_id(login.Nome_Usuario, login.Senha_Usuario);
    if (login.Id_Usuario == 0)
        co_return false;

    getXmlUsuarios(db->lusuarios, db, XMLDocument1, co_await port.get_tabela_usuarios(0));
    const int iu = db->lusuarios.getIndexById(login.Id_Usuario);
    if (iu < 0)
        throw CloudError(CloudError::Kind::BadTable,
                         QStringLiteral("O servidor não enviou os dados do usuário."),
                         QStringLiteral("user %1 missing from the users table").arg(login.Id_Usuario));
    auto usuario = db->lusuarios.at(iu);
    sel.current_usuario = usuario;

    getXmlUserCentralLocal(db->lusercentrallocals, db, XMLDocument1,
                           co_await port.get_user_central_local(login.Nome_Usuario, login.Senha_Usuario));

    getXmlIcones(db->licones, db, XMLDocument1, co_await port.get_tabela_icones(0));
    for (int i = 0; i < db->licones.Count(); ++i) {
        const auto& icone = db->licones.at(i);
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

    getXmlGerador(db->lgeradores, db, XMLDocument1, co_await port.get_tabela_gerador(0));
    sel.current_listaicones = &db->licones;

    getXmlCentral(db->lcentrais, db, XMLDocument1,
                  co_await port.get_tabela_centrais(login.Id_Usuario, login.Nome_Usuario, login.Senha_Usuario));

    for (const auto& link : db->lusercentrallocals) {
        usuario->user_central_local_ref.append(link);
        for (const auto& c : db->lcentrais)
            if (c->id == link->central_id) {
                c->user_central_local_ref.append(link);
                link->usuario_ref = usuario;
            }
    }
    co_return true;
}

namespace {

// Ask first, then clear, then import: a failed answer keeps the old rows.
template <class Table, class Parent, class Import>
QCoro::Task<> carregar(QCoro::Task<QString> pedido, Table& tabela, const std::shared_ptr<Parent>& pai,
                       TXMLDocument& doc, Import importar)
{
    const QString xml = co_await std::move(pedido);
    tabela.clear();
    importar(tabela, pai, doc, xml);
}

} // namespace

QCoro::Task<> TSessao::makeCentralLogin(int ucl_id, std::shared_ptr<Tcentral> central)
{
    Busy busy(*this, kTextoCarga);
    orvikvelantraPortType port(&rio());
    TXMLDocument& doc = XMLDocument1;

    co_await carregar(port.get_tabela_dispositivos(ucl_id), central->ldispositivos, central, doc, getXmlDispositivos);
    for (auto d : TabelaDispositivos(central->ldispositivos))
        co_await carregar(port.get_tabela_cargas(d->id), d->lcargas, d, doc, getXmlCargas);

    co_await carregar(port.get_tabela_iavs(ucl_id), central->liavs, central, doc, getXmlIAVs);
    for (auto v : TabelaIAVs(central->liavs)) {
        co_await carregar(port.get_tabela_iavs_canais(v->id), v->liavscanais, v, doc, getXmlIAVsCanais);
        for (auto c : TabelaIAVsCanais(v->liavscanais))
            co_await carregar(port.get_tabela_iavs_irs(c->id), c->liavsirs, c, doc, getXmlIAVsIRs);
    }
}

QCoro::Task<> TSessao::makeCentral(int ucl_id, std::shared_ptr<Tcentral> central)
{
    Busy busy(*this, kTextoCarga);
    orvikvelantraPortType port(&rio());
    TXMLDocument& doc = XMLDocument1;

    co_await carregar(port.get_tabela_dispositivos(ucl_id), central->ldispositivos, central, doc, getXmlDispositivos);
    for (auto d : TabelaDispositivos(central->ldispositivos)) {
        co_await carregar(port.get_tabela_cargas(d->id), d->lcargas, d, doc, getXmlCargas);
        co_await carregar(port.get_tabela_cargas_monitoramento(d->id), d->lcargasMonitoramento, d, doc,
                          getXmlCargasMonitoramento);
    }

    co_await carregar(port.get_tabela_cenas_agendamento(ucl_id), central->lcenas, central, doc, getXmlCenas);
    for (auto s : TabelaCenas(central->lcenas))
        co_await carregar(port.get_tabela_cenas_cargas_blocos(s->id), s->lcenascargasblocos, s, doc,
                          getXmlCenasCargasBlocos);

    co_await carregar(port.get_tabela_iavs(ucl_id), central->liavs, central, doc, getXmlIAVs);
    for (auto v : TabelaIAVs(central->liavs)) {
        co_await carregar(port.get_tabela_iavs_canais(v->id), v->liavscanais, v, doc, getXmlIAVsCanais);
        for (auto c : TabelaIAVsCanais(v->liavscanais))
            co_await carregar(port.get_tabela_iavs_irs(c->id), c->liavsirs, c, doc, getXmlIAVsIRs);
    }

    co_await carregar(port.get_tabela_keypads(ucl_id), central->lkeypads, central, doc, getXmlKeypads);
    for (auto k : TabelaKeypads(central->lkeypads)) {
        co_await carregar(port.get_tabela_keypads_keys(k->id), k->lkeypadkeys, k, doc, getXmlKeypadKeys);
        if (k->tipo == 12)
            co_await carregar(port.get_tabela_iat_senhas(k->id), k->lsenhakeys, k, doc, getXmlKeypadSenhas);
    }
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
    for (const auto& link : linksDaCentral(*c)) {
        if (completo)
            co_await makeCentral(link->id, c);
        else
            co_await makeCentralLogin(link->id, c);
    }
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
    co_await u->sync(rio());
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
