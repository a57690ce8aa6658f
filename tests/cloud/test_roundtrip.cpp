// Client, saves, login and loadings against a real orvik-cloud on loopback.
#include "RunTask.h"
#include "SeededCloud.h"

#include "cloud/Operacoes.h"
#include "cloud/Sessao.h"
#include "cloud/webservice.h"

#include <QProcess>
#include <QUuid>

#include <gtest/gtest.h>

using testing_cloud::runTask;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

struct Seen {
    QString op;
    QVariant first;
    bool operator==(const Seen& o) const { return op == o.op && first == o.first; }
};
std::ostream& operator<<(std::ostream& os, const Seen& x)
{
    return os << x.op.toStdString() << "(" << x.first.toString().toStdString() << ")";
}

class RoundTrip : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        dir = new QTemporaryDir;
        fx = new CloudServerFixture;
        erro = testing_cloud::iniciarServidor(*fx, *dir, testing_cloud::projetoDeTeste(s("instalador")));
    }
    static void TearDownTestSuite()
    {
        delete fx;
        delete dir;
    }
    void SetUp() override
    {
        ASSERT_TRUE(erro.isEmpty()) << erro.toStdString();
        sessao = std::make_unique<TSessao>(TConfiguracao::fromEnvironment());
        sessao->rio().setServer(fx->base());
        sessao->rio().setCallObserver([this](const QString& op, const QVariantList& args) {
            seen.append({op, args.value(0)});
        });
    }
    bool login() { return runTask(sessao->send_login(fx->usuario(), fx->senha())); }
    std::shared_ptr<Tcentral> central(const QString& nome)
    {
        for (const auto& c : sessao->sel.current_bancodados->lcentrais)
            if (c->nome == nome)
                return c;
        return nullptr;
    }

    static inline QTemporaryDir* dir = nullptr;
    static inline CloudServerFixture* fx = nullptr;
    static inline QString erro;
    std::unique_ptr<TSessao> sessao;
    QList<Seen> seen;
};

} // namespace

TEST_F(RoundTrip, LoginLoadsTheTopLevelInOrder)
{
    ASSERT_TRUE(login());
    EXPECT_EQ(sessao->login.Id_Usuario, fx->userId());
    const QList<Seen> expected{{s("get_usuario_id"), fx->usuario()}, {s("get_tabela_usuarios"), 0},
                               {s("get_user_central_local"), fx->usuario()}, {s("get_tabela_icones"), 0},
                               {s("get_tabela_gerador"), 0}, {s("get_tabela_centrais"), fx->userId()}};
    EXPECT_EQ(seen, expected);

    auto db = sessao->sel.current_bancodados;
    ASSERT_TRUE(db);
    ASSERT_TRUE(sessao->sel.current_usuario);
    EXPECT_EQ(sessao->sel.current_usuario->nome, fx->usuario());
    EXPECT_EQ(sessao->sel.current_listaicones, &db->licones);
    EXPECT_GT(db->licones.Count(), 0);
    EXPECT_GT(db->lgeradores.Count(), 0);
    auto c = central(s("Central Teste"));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->mac, s("00-11-22-33-44-55"));
    EXPECT_EQ(c->bancodados_pai.get(), db.get());
    EXPECT_TRUE(c->ldispositivos.isEmpty()); // contents come with a central loading

    // Links attached to the user and to their central.
    ASSERT_GE(db->lusercentrallocals.Count(), 1);
    EXPECT_EQ(sessao->sel.current_usuario->user_central_local_ref.Count(), db->lusercentrallocals.Count());
    ASSERT_EQ(sessao->linksDaCentral(*c).size(), 1);
    EXPECT_EQ(sessao->linksDaCentral(*c).first()->usuario_ref.get(), sessao->sel.current_usuario.get());

    // Icon lists: positions in the catalogue, both flags in both lists.
    int botoes = 0, cortinas = 0;
    for (int i = 0; i < db->licones.Count(); ++i) {
        botoes += db->licones[i]->botao_controle == 1;
        cortinas += db->licones[i]->cortina == 1;
    }
    EXPECT_EQ(sessao->imageList.Count(), botoes);
    EXPECT_EQ(sessao->imageListCortina.Count(), cortinas);
    for (const auto& item : sessao->imageList) {
        const auto& icone = db->licones.at(item->ImageIndex);
        EXPECT_EQ(icone->id, item->ID);
        EXPECT_EQ(icone->arquivo, item->Arquivo);
        EXPECT_EQ(icone->botao_controle, 1);
    }

    // A second login empties the icon lists first.
    ASSERT_TRUE(login());
    EXPECT_EQ(sessao->imageList.Count(), botoes);
}

TEST_F(RoundTrip, ShortAndFullLoadingsCallInOrder)
{
    ASSERT_TRUE(login());
    sessao->setMaxEmVoo(1); // one request at a time: the sequential order itself
    auto c = central(s("Central Teste"));
    ASSERT_TRUE(c);
    const int ucl = sessao->linksDaCentral(*c).first()->id;

    seen.clear();
    runTask(sessao->carregarCentral(c, false));
    {
        QList<Seen> expected{{s("get_tabela_dispositivos"), ucl}};
        for (const auto& d : c->ldispositivos)
            expected.append({s("get_tabela_cargas"), d->id});
        expected.append({s("get_tabela_iavs"), ucl});
        for (const auto& v : c->liavs) {
            expected.append({s("get_tabela_iavs_canais"), v->id});
            for (const auto& ch : v->liavscanais)
                expected.append({s("get_tabela_iavs_irs"), ch->id});
        }
        EXPECT_EQ(seen, expected);
    }
    ASSERT_EQ(c->ldispositivos.Count(), 2);
    EXPECT_TRUE(c->lcenas.isEmpty());
    EXPECT_TRUE(c->lkeypads.isEmpty());
    EXPECT_TRUE(c->ldispositivos[0]->lcargasMonitoramento.isEmpty());

    seen.clear();
    runTask(sessao->carregarCentral(c, true));
    {
        QList<Seen> expected{{s("get_tabela_dispositivos"), ucl}};
        for (const auto& d : c->ldispositivos) {
            expected.append({s("get_tabela_cargas"), d->id});
            expected.append({s("get_tabela_cargas_monitoramento"), d->id});
        }
        expected.append({s("get_tabela_cenas_agendamento"), ucl});
        for (const auto& sc : c->lcenas)
            expected.append({s("get_tabela_cenas_cargas_blocos"), sc->id});
        expected.append({s("get_tabela_iavs"), ucl});
        for (const auto& v : c->liavs) {
            expected.append({s("get_tabela_iavs_canais"), v->id});
            for (const auto& ch : v->liavscanais)
                expected.append({s("get_tabela_iavs_irs"), ch->id});
        }
        expected.append({s("get_tabela_keypads"), ucl});
        for (const auto& k : c->lkeypads) {
            expected.append({s("get_tabela_keypads_keys"), k->id});
            if (k->tipo == 12)
                expected.append({s("get_tabela_iat_senhas"), k->id});
        }
        EXPECT_EQ(seen, expected);
    }

    // What the project holds, with its parents and renamed fields.
    ASSERT_EQ(c->ldispositivos.Count(), 2);
    auto dimmer = c->ldispositivos[0]->nome == s("Dimmer") ? c->ldispositivos[0] : c->ldispositivos[1];
    EXPECT_EQ(dimmer->lcargas.Count(), 2);
    EXPECT_EQ(dimmer->lcargasMonitoramento.Count(), 1);
    EXPECT_EQ(dimmer->central_pai.get(), c.get());
    ASSERT_EQ(c->lcenas.Count(), 2);
    std::shared_ptr<Tcenas> cinema, apagar;
    for (const auto& sc : c->lcenas)
        (sc->nome == s("Cinema") ? cinema : apagar) = sc;
    ASSERT_TRUE(cinema && apagar);
    EXPECT_EQ(std::make_tuple(cinema->agendamento, cinema->hora, cinema->minuto, cinema->semana),
              std::make_tuple(1, 20, 30, 62));
    EXPECT_GE(cinema->lcenascargasblocos.Count(), 1);
    for (const auto& b : cinema->lcenascargasblocos)
        EXPECT_EQ(b->cena_pai.get(), cinema.get());
    ASSERT_EQ(c->liavs.Count(), 1);
    ASSERT_EQ(c->liavs[0]->liavscanais.Count(), 2);
    auto tv = c->liavs[0]->liavscanais[0];
    EXPECT_EQ(tv->iavs_id, c->liavs[0]->id);
    ASSERT_EQ(tv->liavsirs.Count(), 2);
    EXPECT_EQ(tv->liavsirs[0]->codigo, s("0000 006D 0022"));
    ASSERT_EQ(c->lkeypads.Count(), 2);
    for (const auto& k : c->lkeypads) {
        if (k->tipo == 12) {
            ASSERT_EQ(k->lsenhakeys.Count(), 1);
            EXPECT_EQ(k->lsenhakeys[0]->keypad_id, k->id);
            EXPECT_EQ(k->lsenhakeys[0]->funcao, apagar->id);
            EXPECT_EQ(k->lsenhakeys[0]->senha, s("4829"));
        } else {
            EXPECT_TRUE(k->lsenhakeys.isEmpty());
            EXPECT_EQ(k->lkeypadkeys.Count(), 2);
        }
    }

    // Loading again replaces, never doubles.
    runTask(sessao->carregarCentral(c, true));
    EXPECT_EQ(c->ldispositivos.Count(), 2);
    EXPECT_EQ(c->lcenas.Count(), 2);
}

TEST_F(RoundTrip, RefusedLoginStartsFromAnEmptyDatabase)
{
    ASSERT_TRUE(login());
    auto previous = sessao->sel.current_bancodados;
    auto c = central(s("Central Teste"));
    sessao->sel.current_central = c;
    sessao->sel.current_usuario = sessao->sel.current_bancodados->lusuarios.at(0);
    int cleared = 0;
    QObject::connect(sessao.get(), &TSessao::limparWizard, [&] { ++cleared; });

    EXPECT_FALSE(runTask(sessao->send_login(fx->usuario(), s("errada"))));
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(sessao->login.Id_Usuario, 0);
    EXPECT_EQ(sessao->login.Senha_Usuario, s("errada"));
    ASSERT_TRUE(sessao->sel.current_bancodados);
    EXPECT_NE(sessao->sel.current_bancodados, previous);
    EXPECT_EQ(sessao->sel.old_bancodados, previous);
    EXPECT_TRUE(sessao->sel.current_bancodados->lcentrais.isEmpty());
    EXPECT_TRUE(sessao->sel.current_bancodados->lusuarios.isEmpty());
    EXPECT_FALSE(sessao->sel.current_usuario);
    EXPECT_EQ(sessao->sel.current_central, c); // kept by a new login
    EXPECT_TRUE(sessao->imageList.isEmpty());

    EXPECT_FALSE(runTask(sessao->send_login(QString(), QString()))); // sent unchanged, refused by the service
}

TEST_F(RoundTrip, RecordSavesRoundTrip)
{
    ASSERT_TRUE(login());
    auto c = central(s("Central Teste"));
    ASSERT_TRUE(c);
    runTask(sessao->carregarCentral(c, false));
    const int ucl = sessao->linksDaCentral(*c).first()->id;
    THTTPRIO& rio = sessao->rio();

    auto d = std::make_shared<Tdispositivos>();
    d->user_central_local_id = ucl;
    d->nome = s("Sala & Cozinha <1> \"ção\"");
    d->tipo = 3;
    d->mac = 4242;
    d->central_pai = c;
    c->ldispositivos.append(d);
    EXPECT_GT(runTask(d->sync(rio)), 0);
    const int id = d->id;
    EXPECT_GT(id, 0);

    auto findDev = [&](int id) -> std::shared_ptr<Tdispositivos> {
        for (const auto& x : c->ldispositivos)
            if (x->id == id)
                return x;
        return nullptr;
    };
    runTask(sessao->carregarCentral(c, false));
    ASSERT_TRUE(findDev(id));
    EXPECT_EQ(findDev(id)->nome, s("Sala & Cozinha <1> \"ção\""));
    EXPECT_EQ(findDev(id)->mac, 4242);

    auto again = findDev(id);
    again->nome = s("Novo nome");
    EXPECT_NE(runTask(again->sync(rio)), 0);
    EXPECT_EQ(again->id, id);
    runTask(sessao->carregarCentral(c, false));
    EXPECT_EQ(findDev(id)->nome, s("Novo nome"));

    auto gone = findDev(id);
    gone->id = -gone->id;
    EXPECT_NE(runTask(gone->sync(rio)), 0);
    EXPECT_FALSE(findDev(id));
    runTask(sessao->carregarCentral(c, false));
    EXPECT_FALSE(findDev(id));

    // A new central gets its link to the logged-in user; deleting it deletes the link.
    auto db = sessao->sel.current_bancodados;
    const int links = db->lusercentrallocals.Count();
    auto nova = std::make_shared<Tcentral>();
    nova->nome = s("Central Nova");
    nova->mac = s("00-AA-BB-CC-DD-EE");
    nova->bancodados_pai = db;
    db->lcentrais.append(nova);
    EXPECT_GT(runTask(nova->sync(rio)), 0);
    ASSERT_EQ(nova->user_central_local_ref.Count(), 1);
    EXPECT_EQ(nova->user_central_local_ref[0]->central_id, nova->id);
    EXPECT_EQ(nova->user_central_local_ref[0]->user_id, fx->userId());
    EXPECT_EQ(db->lusercentrallocals.Count(), links + 1);
    ASSERT_TRUE(login());
    ASSERT_TRUE(central(s("Central Nova")));
    EXPECT_EQ(sessao->linksDaCentral(*central(s("Central Nova"))).size(), 1);

    auto del = central(s("Central Nova"));
    del->id = -del->id;
    EXPECT_NE(runTask(del->sync(sessao->rio())), 0);
    ASSERT_TRUE(login());
    EXPECT_FALSE(central(s("Central Nova")));
    EXPECT_EQ(sessao->sel.current_bancodados->lusercentrallocals.Count(), links);
}

TEST_F(RoundTrip, RegistrationThenLogin)
{
    const QString nome = s("novo-") + QUuid::createUuid().toString(QUuid::Id128).left(8);
    auto u = std::make_shared<Tusuario>();
    u->nome = nome;
    u->senha = s("minha senha ç");
    u->email = s("novo@exemplo.com.br");
    u->nomecadastro = s("Novo Usuário");
    ASSERT_EQ(TSessao::validarCadastro(*u, u->senha), QString());
    const int id = runTask(sessao->cadastrarUsuario(u));
    EXPECT_GT(id, 0);
    EXPECT_EQ(u->id, id);

    TSessao other{TConfiguracao::fromEnvironment()};
    other.rio().setServer(fx->base());
    EXPECT_TRUE(runTask(other.send_login(nome, s("minha senha ç"))));
    EXPECT_EQ(other.login.Id_Usuario, id);

    auto dup = std::make_shared<Tusuario>(*u);
    dup->id = 0;
    EXPECT_EQ(runTask(sessao->cadastrarUsuario(dup)), 0);
}

// Every one of the operations answers its type through the client.
TEST_F(RoundTrip, EveryOperationAnswers)
{
    ASSERT_TRUE(login());
    auto c = central(s("Central Teste"));
    const int ucl = sessao->linksDaCentral(*c).first()->id;
    THTTPRIO& rio = sessao->rio();
    int n = 0;
    for (const TOperacao& op : Operacoes::todas()) {
        SCOPED_TRACE(op.nome.toStdString());
        QVariantList args;
        for (const auto& p : op.parametros) {
            if (p.tipo == TTipoSoap::String) {
                if (p.nome.startsWith(s("nome")))
                    args.append(fx->usuario());
                else if (p.nome.startsWith(s("senha")))
                    args.append(fx->senha());
                else
                    args.append(s("x"));
            } else if (p.nome == s("user_central_local_id")) {
                args.append(op.nome == s("get_tabela_centrais") ? fx->userId() : ucl);
            } else if (p.nome == s("opc")) {
                args.append(1);
            } else if (p.nome == s("id") || p.nome == s("nulo")) {
                args.append(0);
            } else if (p.nome == s("user_id")) {
                args.append(fx->userId());
            } else {
                args.append(1);
            }
        }
        if (op.nome == s("sync_user")) // a new user with a name of its own
            args[2] = s("op-") + QUuid::createUuid().toString(QUuid::Id128).left(8);
        QVariant v;
        try {
            v = runTask(rio.call(op.nome, args));
        } catch (const CloudError& e) {
            ADD_FAILURE() << e.mensagem.toStdString() << " / " << e.detalhe.toStdString();
            continue;
        }
        if (op.resultado == TTipoSoap::Int) {
            EXPECT_EQ(v.typeId(), QMetaType::Int);
        } else {
            TXMLDocument doc;
            EXPECT_NO_THROW(doc.LoadFromXML(v.toString())) << v.toString().left(200).toStdString();
        }
        ++n;
    }
    EXPECT_EQ(n, 55);
}

TEST_F(RoundTrip, WrongCredentialsOnATableCallAreAClearError)
{
    TLoginState wrong{fx->usuario(), s("errada"), fx->userId()};
    THTTPRIO rio(fx->base());
    rio.setLoginState(&wrong);
    orvikvelantraPortType port(&rio);
    try {
        runTask(port.get_tabela_centrais(fx->userId(), wrong.Nome_Usuario, wrong.Senha_Usuario));
        FAIL() << "accepted";
    } catch (const CloudError& e) {
        EXPECT_EQ(e.kind, CloudError::Kind::Http);
        EXPECT_FALSE(e.mensagem.isEmpty());
    }
}

TEST_F(RoundTrip, ServiceDownEndsTheLogin)
{
    CloudServerFixture down;
    QTemporaryDir d;
    ASSERT_EQ(testing_cloud::iniciarServidor(down, d, testing_cloud::projetoDeTeste(s("outro"))), QString());
    TSessao other{TConfiguracao::fromEnvironment()};
    other.rio().setServer(down.base());
    down.parar();
    try {
        runTask(other.send_login(s("outro"), s("s3nha-Forte!")));
        FAIL() << "logged in";
    } catch (const CloudError& e) {
        EXPECT_EQ(e.kind, CloudError::Kind::Unreachable);
        EXPECT_EQ(e.mensagem, s("Não foi possível conectar ao servidor."));
    }
    EXPECT_EQ(other.login.Id_Usuario, 0);
}

// Certificates are checked: a self-signed service is refused unless its CA is given.
TEST(RoundTripTls, CertificateIsValidatedAndTheCaFileTrusted)
{
    QTemporaryDir d;
    const QString cert = d.filePath(QStringLiteral("cert.pem")), key = d.filePath(QStringLiteral("key.pem"));
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                   QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("1"), QStringLiteral("-subj"),
                   QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1"),
                   QStringLiteral("-keyout"), key, QStringLiteral("-out"), cert});
    if (!openssl.waitForStarted(5000) || !openssl.waitForFinished(30000) || openssl.exitCode() != 0)
        GTEST_SKIP() << "openssl not available to make a test certificate";

    QFile f(d.filePath(QStringLiteral("p.json")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QJsonDocument(testing_cloud::projetoDeTeste(s("tls"))).toJson());
    f.close();
    CloudServerFixture fx;
    CloudServerFixture::Opcoes op;
    op.usuario = s("tls");
    op.senha = s("s3nha-Forte!");
    op.projetoJson = f.fileName();
    op.argumentosExtras = {QStringLiteral("--tls-cert"), cert, QStringLiteral("--tls-key"), key};
    ASSERT_TRUE(fx.iniciar(op)) << fx.erro().toStdString();
    ASSERT_EQ(fx.base().scheme(), s("https"));

    TSessao untrusting{TConfiguracao::fromEnvironment()};
    untrusting.rio().setServer(fx.base());
    untrusting.rio().setCaFile(QString());
    try {
        runTask(untrusting.send_login(s("tls"), s("s3nha-Forte!")));
        FAIL() << "self-signed certificate accepted";
    } catch (const CloudError& e) {
        EXPECT_EQ(e.kind, CloudError::Kind::Unreachable);
        EXPECT_TRUE(e.mensagem.contains(s("certificado"))) << e.mensagem.toStdString();
    }

    TSessao trusting{TConfiguracao::fromEnvironment()};
    trusting.rio().setServer(fx.base());
    trusting.rio().setCaFile(cert);
    EXPECT_TRUE(runTask(trusting.send_login(s("tls"), s("s3nha-Forte!"))));
}
