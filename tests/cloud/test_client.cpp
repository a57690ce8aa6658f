// The SOAP client against a scripted server: WSDL use, credentials, and every
// failure ending in its clear CloudError.
#include "FakeSoapServer.h"
#include "RunTask.h"

#include "cloud/Sessao.h"
#include "cloud/webservice.h"

#include <QTcpServer>

#include <algorithm>

#include <gtest/gtest.h>

using testing_cloud::runTask;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

struct Client {
    TLoginState login{s("ana"), s("sêgredo"), 0};
    THTTPRIO rio;
    explicit Client(const QUrl& server) : rio(server) { rio.setLoginState(&login); }
};

CloudError expectError(std::function<void()> f)
{
    try {
        f();
    } catch (const CloudError& e) {
        return e;
    }
    ADD_FAILURE() << "no CloudError";
    return CloudError(CloudError::Kind::BadAnswer, {});
}

} // namespace

TEST(Client, RequestShapeWsdlOnceAndCredentialsOnEveryRequest)
{
    FakeSoapServer srv;
    srv.onCall = [](const FakeSoapServer::Request&, const TSoapRequest& r) {
        return FakeSoapServer::ok(r.operacao->nome, r.operacao->resultado == TTipoSoap::Int ? QVariant(7) : QVariant(s("<t/>")));
    };
    Client c(srv.base());
    orvikvelantraPortType port(&c.rio);
    EXPECT_EQ(runTask(port.sync_device(0, 5, 1, s("Sala"), 3, s("1"), 77, 1, 0, 0, 1)), 7);
    EXPECT_EQ(runTask(port.get_tabela_icones(0)), s("<t/>"));
    EXPECT_EQ(srv.wsdlFetches(), 1);
    c.rio.resetEndpoint(); // a new login
    runTask(port.get_tabela_gerador(0));
    EXPECT_EQ(srv.wsdlFetches(), 2);

    ASSERT_EQ(srv.requests.size(), 5);
    EXPECT_EQ(srv.requests[0].path, "/orviksistema/research/webservice.php?wsdl");
    EXPECT_EQ(srv.requests[1].method, "POST");
    EXPECT_EQ(srv.requests[1].path, "/orviksistema/research/webservice.php");
    EXPECT_EQ(srv.requests[1].soapAction, "\"urn:orvikvelantra#sync_device\"");
    const QByteArray basic = "Basic " + QString(s("ana:sêgredo")).toUtf8().toBase64();
    for (const auto& r : srv.requests)
        EXPECT_EQ(r.authorization, basic) << r.path.toStdString();
    EXPECT_EQ(c.rio.callCount(), 3);
}

TEST(Client, ArgumentsArriveTyped)
{
    FakeSoapServer srv;
    TSoapRequest seen;
    srv.onCall = [&](const FakeSoapServer::Request&, const TSoapRequest& r) {
        seen = r;
        return FakeSoapServer::ok(r.operacao->nome, 1);
    };
    Client c(srv.base());
    orvikvelantraPortType port(&c.rio);
    runTask(port.sync_iav_ir(0, 4, 2, s("Liga & <Desliga> \"já\""), s("0000 006D"), 1, -12, 1));
    ASSERT_NE(seen.operacao, nullptr);
    EXPECT_EQ(seen.operacao->nome, s("sync_iav_ir"));
    EXPECT_EQ(seen.argumentos,
              (QVariantList{0, 4, 2, s("Liga & <Desliga> \"já\""), s("0000 006D"), 1, -12, 1}));
}

TEST(Client, ForeignEndpointInTheWsdlIsNotFollowed)
{
    FakeSoapServer srv;
    srv.wsdl = Soap::montarWsdl(QUrl(s("http://10.20.30.40:9/orviksistema/research/webservice.php")));
    srv.onCall = [](const FakeSoapServer::Request&, const TSoapRequest& r) { return FakeSoapServer::ok(r.operacao->nome, 3); };
    Client c(srv.base());
    EXPECT_EQ(runTask(c.rio.callInt(s("get_usuario_id"), {s("a"), s("b")})), 3);
    EXPECT_EQ(c.rio.endpoint().host(), s("127.0.0.1"));
    EXPECT_EQ(srv.requests.size(), 2);
}

TEST(Client, FailuresEndInAClearError)
{
    struct Case {
        const char* name;
        std::function<FakeSoapServer::Reply(const TSoapRequest&)> reply;
        QByteArray wsdl;
        CloudError::Kind kind;
        const char* mensagemContains;
    };
    const Case cases[] = {
        {"SOAP fault",
         [](const TSoapRequest&) { return FakeSoapServer::Reply{500, Soap::montarFalha(s("Server"), s("Banco indisponível"))}; },
         {}, CloudError::Kind::Fault, "Banco indisponível"},
        {"HTTP error", [](const TSoapRequest&) { return FakeSoapServer::Reply{404, "nada"}; }, {},
         CloudError::Kind::Http, "HTTP 404"},
        {"refused credentials",
         [](const TSoapRequest&) { return FakeSoapServer::Reply{401, Soap::montarFalha(s("Client"), s("x"))}; }, {},
         CloudError::Kind::Http, "usuário ou senha"},
        {"answer that is not SOAP", [](const TSoapRequest&) { return FakeSoapServer::Reply{200, "<html>oi</html>"}; },
         {}, CloudError::Kind::BadAnswer, "resposta inválida"},
        {"answer of the wrong type",
         [](const TSoapRequest&) { return FakeSoapServer::ok(s("get_tabela_icones"), s("<t/>")); }, {},
         CloudError::Kind::BadAnswer, "resposta inválida"},
        {"unreadable WSDL", nullptr, "isto não é um wsdl", CloudError::Kind::BadAnswer, "resposta inválida"},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.name);
        FakeSoapServer srv;
        srv.wsdl = cs.wsdl;
        srv.onCall = [&](const FakeSoapServer::Request&, const TSoapRequest& r) { return cs.reply(r); };
        Client c(srv.base());
        const CloudError e = expectError([&] { runTask(c.rio.callInt(s("get_usuario_id"), {s("a"), s("b")})); });
        EXPECT_EQ(e.kind, cs.kind);
        EXPECT_TRUE(e.mensagem.contains(s(cs.mensagemContains), Qt::CaseInsensitive)) << e.mensagem.toStdString();
        EXPECT_FALSE(e.detalhe.isEmpty());
        EXPECT_FALSE(e.detalhe.contains(s("sêgredo"))) << "the password never goes to the log";
    }
}

TEST(Client, ServiceDownIsUnreachable)
{
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 port = probe.serverPort();
    probe.close(); // nothing listens there now
    Client c(QUrl(s("http://127.0.0.1:%1").arg(port)));
    const CloudError e = expectError([&] { runTask(c.rio.callInt(s("get_usuario_id"), {s("a"), s("b")})); });
    EXPECT_EQ(e.kind, CloudError::Kind::Unreachable);
    EXPECT_EQ(e.mensagem, s("Não foi possível conectar ao servidor."));
}

TEST(Client, SilentServerTimesOut)
{
    FakeSoapServer srv;
    srv.onCall = [](const FakeSoapServer::Request&, const TSoapRequest&) { return FakeSoapServer::Reply{200, {}, true}; };
    Client c(srv.base());
    EXPECT_EQ(c.rio.timeout(), std::chrono::milliseconds(30000));
    c.rio.setTimeout(std::chrono::milliseconds(200));
    const CloudError e = expectError([&] { runTask(c.rio.callInt(s("get_usuario_id"), {s("a"), s("b")})); });
    EXPECT_EQ(e.kind, CloudError::Kind::Timeout);
    EXPECT_TRUE(e.mensagem.contains(s("não respondeu")));
}

TEST(Client, PortFromGetorvikvelantraPortType)
{
    FakeSoapServer srv;
    srv.onCall = [](const FakeSoapServer::Request&, const TSoapRequest& r) { return FakeSoapServer::ok(r.operacao->nome, 9); };
    Client c(QUrl(s("http://127.0.0.1:1"))); // the address given below wins
    auto port = GetorvikvelantraPortType(false, srv.base().toString() + s("/orviksistema/research/webservice.php"), c.rio);
    EXPECT_EQ(runTask(port->get_usuario_id(s("a"), s("b"))), 9);
    EXPECT_EQ(srv.wsdlFetches(), 0);
    auto viaWsdl = GetorvikvelantraPortType(true, srv.base().toString() + s("/orviksistema/research/webservice.php?wsdl"), c.rio);
    c.rio.resetEndpoint();
    EXPECT_EQ(runTask(viaWsdl->get_usuario_id(s("a"), s("b"))), 9);
    EXPECT_EQ(srv.wsdlFetches(), 1);
}

// Settings given to each client: two sessions and two ports in one process,
// each on its own settings' server.
TEST(Client, EachSessionAndPortUsesItsOwnSettings)
{
    FakeSoapServer a, b;
    auto responder = [](int id) {
        return [id](const FakeSoapServer::Request&, const TSoapRequest& r) {
            const QString op = r.operacao->nome;
            if (op == s("get_usuario_id"))
                return FakeSoapServer::ok(op, id);
            if (op == s("get_tabela_usuarios"))
                return FakeSoapServer::ok(op, s("<t><r id=\"%1\" nome=\"ana\"/></t>").arg(id));
            return FakeSoapServer::ok(op, s("<t></t>"));
        };
    };
    a.onCall = responder(4);
    b.onCall = responder(9);
    TConfiguracao cfgA = TConfiguracao::fromEnvironment(), cfgB = cfgA;
    cfgA.server = a.base();
    cfgB.server = b.base();

    TSessao sessaoA(cfgA), sessaoB(cfgB);
    EXPECT_TRUE(runTask(sessaoB.send_login(s("ana"), s("x"))));
    EXPECT_TRUE(runTask(sessaoA.send_login(s("ana"), s("x"))));
    EXPECT_EQ(sessaoA.login.Id_Usuario, 4);
    EXPECT_EQ(sessaoB.login.Id_Usuario, 9);
    ASSERT_TRUE(sessaoA.sel.current_usuario);
    EXPECT_EQ(sessaoA.sel.current_usuario->id, 4);

    auto portaA = GetorvikvelantraPortType(cfgA, false);
    auto portaB = GetorvikvelantraPortType(cfgB);
    EXPECT_EQ(portaA->rio().server(), a.base());
    EXPECT_EQ(runTask(portaB->get_usuario_id(s("a"), s("b"))), 9);
    EXPECT_EQ(runTask(portaA->get_usuario_id(s("a"), s("b"))), 4);
    EXPECT_EQ(a.wsdlFetches(), 1); // the session's login; the port was given the service address
    EXPECT_EQ(b.wsdlFetches(), 2);
}

// The login's own failure paths, through a scripted service.
TEST(Client, LoginEndsAtTheFailingStep)
{
    struct Case {
        const char* name;
        const char* failingOperation;
        FakeSoapServer::Reply failure;
        CloudError::Kind kind;
        int usersLoaded;
    };
    const Case cases[] = {
        {"malformed users table", "get_tabela_usuarios", FakeSoapServer::ok(s("get_tabela_usuarios"), s("<t><r id=\"4\">")),
         CloudError::Kind::BadTable, 0},
        {"bad integer in the links", "get_user_central_local",
         FakeSoapServer::ok(s("get_user_central_local"), s("<t><r id=\"1x\"/></t>")), CloudError::Kind::BadTable, 1},
        {"fault on the icons", "get_tabela_icones",
         FakeSoapServer::Reply{500, Soap::montarFalha(s("Server"), s("falhou"))}, CloudError::Kind::Fault, 1},
    };
    const QStringList ordem{s("get_tabela_usuarios"), s("get_user_central_local"), s("get_tabela_icones"),
                            s("get_tabela_gerador"), s("get_tabela_centrais")};
    for (const int emVoo : {1, TSessao::kMaxEmVooPadrao})
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.name);
        SCOPED_TRACE(emVoo);
        FakeSoapServer srv;
        QStringList ops;
        srv.onCall = [&](const FakeSoapServer::Request&, const TSoapRequest& r) {
            const QString op = r.operacao->nome;
            ops.append(op);
            if (op == s(cs.failingOperation))
                return cs.failure;
            if (op == s("get_usuario_id"))
                return FakeSoapServer::ok(op, 4);
            if (op == s("get_tabela_usuarios"))
                return FakeSoapServer::ok(op, s("<t><r id=\"4\" nome=\"ana\"/></t>"));
            if (op == s("get_user_central_local"))
                return FakeSoapServer::ok(op, s("<t><r id=\"2\" user_id=\"4\" central_id=\"8\" local_id=\"1\"/></t>"));
            return FakeSoapServer::ok(op, s("<t><r id=\"8\"/></t>"));
        };
        TSessao sessao{TConfiguracao::fromEnvironment()};
        sessao.setMaxEmVoo(emVoo);
        sessao.rio().setServer(srv.base());
        int started = 0, finished = 0;
        QObject::connect(&sessao, &TSessao::serviceCallStarted, [&] { ++started; });
        QObject::connect(&sessao, &TSessao::serviceCallFinished, [&] { ++finished; });
        const CloudError e = expectError([&] { runTask(sessao.send_login(s("ana"), s("x"))); });
        EXPECT_EQ(e.kind, cs.kind);
        EXPECT_EQ(ops.first(), s("get_usuario_id")); // alone, before any table
        if (emVoo == 1)
            EXPECT_EQ(ops.last(), s(cs.failingOperation)); // no later step ran
        EXPECT_TRUE(ops.contains(s(cs.failingOperation)));
        EXPECT_EQ(sessao.login.Id_Usuario, 4);
        ASSERT_TRUE(sessao.sel.current_bancodados);
        const auto& db = *sessao.sel.current_bancodados;
        EXPECT_EQ(db.lusuarios.Count(), cs.usersLoaded);
        // The tables after the failing one stay empty, whatever was asked.
        const int falha = int(ordem.indexOf(s(cs.failingOperation)));
        EXPECT_EQ(db.lusercentrallocals.Count(), falha > 1 ? 1 : 0);
        EXPECT_EQ(db.licones.Count(), falha > 2 ? 1 : 0);
        EXPECT_TRUE(db.lgeradores.isEmpty());
        EXPECT_TRUE(db.lcentrais.isEmpty());
        EXPECT_EQ(started, 1);
        EXPECT_EQ(finished, 1); // the wait box closes on failure too
    }
}

TEST(Client, LoginWithAUserMissingFromTheTableFails)
{
    FakeSoapServer srv;
    srv.onCall = [&](const FakeSoapServer::Request&, const TSoapRequest& r) {
        const QString op = r.operacao->nome;
        if (op == s("get_usuario_id"))
            return FakeSoapServer::ok(op, 4);
        return FakeSoapServer::ok(op, s("<t><r id=\"5\"/></t>"));
    };
    TSessao sessao{TConfiguracao::fromEnvironment()};
    sessao.rio().setServer(srv.base());
    const CloudError e = expectError([&] { runTask(sessao.send_login(s("ana"), s("x"))); });
    EXPECT_EQ(e.kind, CloudError::Kind::BadTable);
    EXPECT_FALSE(sessao.sel.current_usuario);
}

// A failed answer keeps the table's old rows; tables replaced before stay replaced.
TEST(Client, CentralLoadingAsksBeforeClearing)
{
    FakeSoapServer srv;
    srv.onCall = [&](const FakeSoapServer::Request&, const TSoapRequest& r) {
        const QString op = r.operacao->nome;
        if (op == s("get_tabela_dispositivos"))
            return FakeSoapServer::ok(op, s("<t><r id=\"70\"/></t>"));
        if (op == s("get_tabela_cargas"))
            return FakeSoapServer::ok(op, s("<t><r id=\"71\"/></t>"));
        return FakeSoapServer::Reply{500, Soap::montarFalha(s("Server"), s("falhou"))};
    };
    TSessao sessao{TConfiguracao::fromEnvironment()};
    sessao.rio().setServer(srv.base());
    auto c = std::make_shared<Tcentral>();
    auto oldDev = std::make_shared<Tdispositivos>();
    oldDev->id = 1;
    c->ldispositivos.append(oldDev);
    auto oldIav = std::make_shared<Tiavs>();
    oldIav->id = 2;
    c->liavs.append(oldIav);
    EXPECT_THROW(runTask(sessao.makeCentralLogin(5, c)), CloudError);
    ASSERT_EQ(c->ldispositivos.Count(), 1);
    EXPECT_EQ(c->ldispositivos[0]->id, 70);
    EXPECT_EQ(c->ldispositivos[0]->lcargas.Count(), 1);
    ASSERT_EQ(c->liavs.Count(), 1);
    EXPECT_EQ(c->liavs[0], oldIav);
}

// Each method of the port type sends its own operation with its arguments in order.
TEST(Client, EveryPortMethodSendsItsOperation)
{
    FakeSoapServer srv;
    TSoapRequest last;
    srv.onCall = [&](const FakeSoapServer::Request&, const TSoapRequest& r) {
        last = r;
        return FakeSoapServer::ok(r.operacao->nome, r.operacao->resultado == TTipoSoap::Int ? QVariant(1) : QVariant(s("<t/>")));
    };
    Client c(srv.base());
    orvikvelantraPortType port(&c.rio);
    int n = 0;
    auto check = [&](const char* name, auto task, int count) {
        SCOPED_TRACE(name);
        runTask(std::move(task));
        ASSERT_NE(last.operacao, nullptr);
        EXPECT_EQ(last.operacao->nome, s(name));
        ASSERT_EQ(last.argumentos.size(), count);
        for (int i = 0; i < count; ++i)
            if (last.operacao->parametros[i].tipo == TTipoSoap::Int)
                EXPECT_EQ(last.argumentos[i].toInt(), i + 1);
            else
                EXPECT_EQ(last.argumentos[i].toString(), s(name).left(3) + QString::number(i));
        ++n;
    };
    check("get_tabela_usuarios", port.get_tabela_usuarios(1), 1);
    check("get_um_usuario", port.get_um_usuario(1), 1);
    check("get_usuario_id", port.get_usuario_id(s("get0"), s("get1")), 2);
    check("get_tabela_centrais", port.get_tabela_centrais(1, s("get1"), s("get2")), 3);
    check("get_uma_central", port.get_uma_central(1, 2, s("get2"), s("get3")), 4);
    check("get_tabela_gerador", port.get_tabela_gerador(1), 1);
    check("get_tabela_icones", port.get_tabela_icones(1), 1);
    check("get_tabela_dispositivos", port.get_tabela_dispositivos(1), 1);
    check("get_um_dispositivo", port.get_um_dispositivo(1, 2), 2);
    check("get_tabela_cargas", port.get_tabela_cargas(1), 1);
    check("get_tabela_cargas_monitoramento", port.get_tabela_cargas_monitoramento(1), 1);
    check("get_uma_carga", port.get_uma_carga(1, 2), 2);
    check("get_uma_carga_monitoramento", port.get_uma_carga_monitoramento(1, 2), 2);
    check("get_tabela_iavs", port.get_tabela_iavs(1), 1);
    check("get_um_iav", port.get_um_iav(1, 2), 2);
    check("get_tabela_iavs_canais", port.get_tabela_iavs_canais(1), 1);
    check("get_um_iav_canal", port.get_um_iav_canal(1, 2), 2);
    check("get_tabela_iavs_irs", port.get_tabela_iavs_irs(1), 1);
    check("get_um_iav_ir", port.get_um_iav_ir(1, 2), 2);
    check("get_tabela_cenas", port.get_tabela_cenas(1), 1);
    check("get_uma_cena", port.get_uma_cena(1, 2), 2);
    check("get_tabela_cenas_agendamento", port.get_tabela_cenas_agendamento(1), 1);
    check("get_uma_cena_agendamento", port.get_uma_cena_agendamento(1, 2), 2);
    check("get_tabela_cenas_cargas_blocos", port.get_tabela_cenas_cargas_blocos(1), 1);
    check("get_uma_cena_carga_bloco", port.get_uma_cena_carga_bloco(1, 2), 2);
    check("get_tabela_keypads", port.get_tabela_keypads(1), 1);
    check("get_um_keypad", port.get_um_keypad(1, 2), 2);
    check("get_tabela_keypads_keys", port.get_tabela_keypads_keys(1), 1);
    check("get_um_keypad_key", port.get_um_keypad_key(1, 2), 2);
    check("get_tabela_users_centrals_locals", port.get_tabela_users_centrals_locals(1), 1);
    check("get_um_user_central_local", port.get_um_user_central_local(1), 1);
    check("sync_user", port.sync_user(1, 2, s("syn2"), s("syn3"), s("syn4"), s("syn5"), 7, s("syn7"), s("syn8"), s("syn9"), s("syn10"), s("syn11"), s("syn12"), s("syn13"), s("syn14"), s("syn15"), s("syn16"), 18), 18);
    check("sync_central", port.sync_central(1, 2, 3, s("syn3"), s("syn4"), s("syn5"), 7, s("syn7"), s("syn8")), 9);
    check("sync_device", port.sync_device(1, 2, 3, s("syn3"), 5, s("syn5"), 7, 8, 9, 10, 11), 11);
    check("sync_charge", port.sync_charge(1, 2, 3, 4, 5, 6, 7, s("syn7"), 9, s("syn9"), 11, 12, 13), 13);
    check("sync_charge_monitor", port.sync_charge_monitor(1, 2, 3, 4, 5, 6, 7, s("syn7"), 9, s("syn9"), 11, 12, 13), 13);
    check("sync_iav", port.sync_iav(1, 2, 3, 4, s("syn4"), 6), 6);
    check("sync_iav_channel", port.sync_iav_channel(1, 2, 3, s("syn3"), 5, 6, 7), 7);
    check("sync_iav_ir", port.sync_iav_ir(1, 2, 3, s("syn3"), s("syn4"), 6, 7, 8), 8);
    check("sync_keypad", port.sync_keypad(1, 2, 3, s("syn3"), 5, 6, 7, 8), 8);
    check("sync_keypad_key", port.sync_keypad_key(1, 2, 3, 4, 5, 6, 7), 7);
    check("sync_scene", port.sync_scene(1, 2, 3, s("syn3"), s("syn4"), 6, 7, 8), 8);
    check("sync_scene_task", port.sync_scene_task(1, 2, 3, s("syn3"), s("syn4"), 6, 7, 8, 9, 10, 11, 12, 13, 14), 14);
    check("sync_scene_charge_block", port.sync_scene_charge_block(1, 2, 3, 4, 5, 6, s("syn6"), 8, 9), 9);
    check("get_user_central_local", port.get_user_central_local(s("get0"), s("get1")), 2);
    check("sync_user_central_local", port.sync_user_central_local(1, 2, 3, 4, 5), 5);
    check("get_tabela_iats", port.get_tabela_iats(1), 1);
    check("get_tabela_iat_senhas", port.get_tabela_iat_senhas(1), 1);
    check("get_uma_iat_senha", port.get_uma_iat_senha(1), 1);
    check("get_tabela_seguranca", port.get_tabela_seguranca(1), 1);
    check("get_um_iat", port.get_um_iat(1, 2), 2);
    check("get_uma_seguranca", port.get_uma_seguranca(1), 1);
    check("sync_iat", port.sync_iat(1, 2, 3, s("syn3"), 5, 6, 7, 8, 9, 10), 10);
    check("sync_iat_senhas", port.sync_iat_senhas(1, 2, 3, 4, s("syn4"), s("syn5"), 7, 8), 8);
    check("sync_security", port.sync_security(1, 2, 3, 4, s("syn4"), 6, s("syn6"), 8, s("syn8"), s("syn9"), s("syn10"), 12, s("syn12"), 14, 15), 15);
    EXPECT_EQ(n, 55);
    EXPECT_EQ(n, Operacoes::todas().size());
}

// Two qualifying links: the central is loaded once per link; the last loading stays.
TEST(Client, CentralWithTwoLinksIsLoadedTwice)
{
    FakeSoapServer srv;
    QList<QPair<QString, int>> seen;
    srv.onCall = [&](const FakeSoapServer::Request&, const TSoapRequest& r) {
        const QString op = r.operacao->nome;
        seen.append({op, r.argumentos.value(0).toInt()});
        if (op == s("get_tabela_dispositivos"))
            return FakeSoapServer::ok(op, s("<t><r id=\"%1\"/></t>").arg(100 + r.argumentos.value(0).toInt()));
        return FakeSoapServer::ok(op, s("<t/>"));
    };
    TSessao sessao{TConfiguracao::fromEnvironment()};
    sessao.rio().setServer(srv.base());
    sessao.login.Id_Usuario = 4;
    auto c = std::make_shared<Tcentral>();
    c->id = 8;
    for (int id : {5, 6, 7}) {
        auto l = std::make_shared<Tusercentrallocal>();
        l->id = id;
        l->user_id = id == 7 ? 9 : 4; // link 7 belongs to someone else
        l->central_id = 8;
        l->local_id = 1;
        c->user_central_local_ref.append(l);
    }
    const QList<QPair<QString, int>> expected{{s("get_tabela_dispositivos"), 5}, {s("get_tabela_cargas"), 105},
                                              {s("get_tabela_iavs"), 5},         {s("get_tabela_dispositivos"), 6},
                                              {s("get_tabela_cargas"), 106},     {s("get_tabela_iavs"), 6}};
    for (const int emVoo : {1, TSessao::kMaxEmVooPadrao}) {
        SCOPED_TRACE(emVoo);
        seen.clear();
        sessao.setMaxEmVoo(emVoo);
        runTask(sessao.carregarCentral(c, false));
        if (emVoo == 1) {
            EXPECT_EQ(seen, expected);
        } else {
            auto a = seen, b = expected;
            std::sort(a.begin(), a.end());
            std::sort(b.begin(), b.end());
            EXPECT_EQ(a, b);
        }
        ASSERT_EQ(c->ldispositivos.Count(), 1);
        EXPECT_EQ(c->ldispositivos[0]->id, 106);
    }
}
