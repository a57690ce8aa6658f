#include "cloud/Operacoes.h"
#include "cloud/Soap.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

TEST(Operacoes, TableHas55OperationsInDeclarationOrder)
{
    const auto& ops = Operacoes::todas();
    ASSERT_EQ(ops.size(), 55);
    EXPECT_EQ(ops.first().nome, "get_tabela_usuarios");
    EXPECT_EQ(ops[2].nome, "get_usuario_id");
    EXPECT_EQ(ops[31].nome, "sync_user");
    EXPECT_EQ(ops[44].nome, "get_user_central_local");
    EXPECT_EQ(ops.last().nome, "sync_security");
    QSet<QString> nomes;
    for (const auto& op : ops) {
        nomes.insert(op.nome);
        // every get_ answers a table, every sync_ an integer, except the login check
        if (op.nome.startsWith("sync_"))
            EXPECT_EQ(op.resultado, TTipoSoap::Int) << op.nome.toStdString();
        else if (op.nome != "get_usuario_id")
            EXPECT_EQ(op.resultado, TTipoSoap::String) << op.nome.toStdString();
    }
    EXPECT_EQ(nomes.size(), 55);
}

struct Assinatura {
    const char* nome;
    const char* parametros;
};

TEST(Operacoes, ParameterListsOfTheSaves)
{
    const Assinatura casos[] = {
        {"sync_central", "id,icones_id,indice,mac,nome,versao_firmware,opc,nome_usuario,senha_usuario"},
        {"sync_iav_channel", "id,iav_id,icones_id,nome,numero,quantidade,opc"},
        {"sync_iat_senhas", "id,dispositivos_id,cena_id,tamanho,senha,usuario,ordem,opc"},
        {"sync_scene_task",
         "id,user_central_local_id,icones_id,nome,descricao,protegido,key,agendamento,minuto,hora,dia,semana,mes,opc"},
        {"get_uma_central", "user_id,id,nome_usuario,senha_usuario"},
        {"get_tabela_centrais", "user_central_local_id,nome_usuario,senha_usuario"},
        {"sync_security",
         "id,user_central_local_id,zonas_id,icones_id,nome,tipo,url,protegido,IP,user,pass,alarm,codigo,port,opc"},
    };
    for (const auto& c : casos) {
        const TOperacao* op = Operacoes::porNome(c.nome);
        ASSERT_NE(op, nullptr) << c.nome;
        EXPECT_EQ(op->nomesParametros().join(','), QString::fromLatin1(c.parametros)) << c.nome;
    }
    EXPECT_EQ(Operacoes::porNome("sync_user")->parametros.size(), 18);
    EXPECT_EQ(Operacoes::porNome("sync_device")->parametros[3].tipo, TTipoSoap::String);
    EXPECT_EQ(Operacoes::porNome("nao_existe"), nullptr);
    EXPECT_EQ(Operacoes::soapAction("sync_device"), "urn:orvikvelantra#sync_device");
}

QVariantList argumentosDeExemplo(const TOperacao& op)
{
    QVariantList a;
    for (int i = 0; i < op.parametros.size(); ++i) {
        if (op.parametros[i].tipo == TTipoSoap::Int)
            a.append(i % 2 ? -(i * 1000 + 7) : i);
        else
            a.append(QString("v%1 <&>\"' ção\t\n  ").arg(i));
    }
    return a;
}

TEST(Soap, EveryOperationRequestRoundTrips)
{
    for (const auto& op : Operacoes::todas()) {
        const QVariantList args = argumentosDeExemplo(op);
        const QByteArray xml = Soap::montarRequisicao(op, args);
        const TSoapRequest req = Soap::lerRequisicao(xml);
        ASSERT_EQ(req.operacao, &op);
        ASSERT_EQ(req.argumentos.size(), args.size());
        for (int i = 0; i < args.size(); ++i) {
            if (op.parametros[i].tipo == TTipoSoap::Int)
                EXPECT_EQ(req.argumentos[i].toInt(), args[i].toInt()) << op.nome.toStdString() << i;
            else
                EXPECT_EQ(req.argumentos[i].toString(), args[i].toString()) << op.nome.toStdString() << i;
        }
    }
}

TEST(Soap, RequestShape)
{
    const QByteArray xml = Soap::montarRequisicao("get_usuario_id", {QString("ana"), QString("s3nh@")});
    const QString s = QString::fromUtf8(xml);
    EXPECT_TRUE(s.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    EXPECT_TRUE(s.contains("xmlns:ns1=\"urn:orvikvelantra\""));
    EXPECT_TRUE(s.contains("<ns1:get_usuario_id><nome xsi:type=\"xsd:string\">ana</nome>"
                           "<senha xsi:type=\"xsd:string\">s3nh@</senha></ns1:get_usuario_id>"));
    EXPECT_EQ(Soap::soapActionHeader("sync_device"), "\"urn:orvikvelantra#sync_device\"");
    const QString i = QString::fromUtf8(Soap::montarRequisicao("get_tabela_cargas", {57}));
    EXPECT_TRUE(i.contains("<dispositivos_id xsi:type=\"xsd:int\">57</dispositivos_id>"));
}

TEST(Soap, RequestBuildErrors)
{
    EXPECT_THROW(Soap::montarRequisicao("get_usuario_id", {QString("a")}), TSoapError);
    EXPECT_THROW(Soap::montarRequisicao("get_tabela_cargas", {QString("12abc")}), TSoapError);
    EXPECT_THROW(Soap::montarRequisicao("get_tabela_cargas", {qlonglong(1) << 40}), TSoapError);
    EXPECT_THROW(Soap::montarRequisicao("nao_existe", {}), TSoapError);
    // a decimal text is accepted for an int parameter
    EXPECT_NO_THROW(Soap::montarRequisicao("get_tabela_cargas", {QString("12")}));
}

TEST(Soap, ResponseRoundTripIntAndTable)
{
    const TOperacao& id = *Operacoes::porNome("get_usuario_id");
    EXPECT_EQ(Soap::lerResposta(id, Soap::montarResposta(id, 42)).toInt(), 42);
    EXPECT_EQ(Soap::lerResposta(id, Soap::montarResposta(id, -3)).toInt(), -3);
    const TOperacao& tab = *Operacoes::porNome("get_tabela_centrais");
    const QString tabela = "<centrais><central id=\"1\" nome=\"Sala &amp; &lt;b&gt;\"/></centrais>";
    EXPECT_EQ(Soap::lerResposta(tab, Soap::montarResposta(tab, tabela)).toString(), tabela);
    EXPECT_EQ(Soap::lerResposta(tab, Soap::montarResposta(tab, QString())).toString(), QString());
}

TEST(Soap, FaultIsRaisedWithCodeAndText)
{
    const TOperacao& op = *Operacoes::porNome("sync_device");
    try {
        Soap::lerResposta(op, Soap::montarFalha("Client", "Acesso negado <x>"));
        FAIL() << "no fault raised";
    } catch (const TSoapError& e) {
        EXPECT_EQ(e.kind, TSoapError::Kind::Fault);
        EXPECT_EQ(e.faultCode, "SOAP-ENV:Client");
        EXPECT_EQ(e.mensagem, "Acesso negado <x>");
    }
}

struct DocumentoRuim {
    const char* nome;
    QByteArray corpo;
    TSoapError::Kind esperado;
};

QByteArray envelope(const QByteArray& corpo)
{
    return "<?xml version=\"1.0\"?><e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\""
           " xmlns:n=\"urn:orvikvelantra\"><e:Body>"
        + corpo + "</e:Body></e:Envelope>";
}

TEST(Soap, BadRequestsAreRefused)
{
    const QByteArray grande = envelope("<n:get_usuario_id><nome>" + QByteArray(Soap::kLimiteRequisicao, 'a')
                                       + "</nome><senha/></n:get_usuario_id>");
    const DocumentoRuim casos[] = {
        {"doctype with entity",
         "<?xml version=\"1.0\"?><!DOCTYPE e [<!ENTITY x \"xxxxxxxx\">]>"
             + envelope("<n:get_usuario_id><nome>&x;</nome><senha>a</senha></n:get_usuario_id>"),
         TSoapError::Kind::Forbidden},
        {"doctype external", "<!DOCTYPE e SYSTEM \"file:///etc/passwd\">" + envelope(""), TSoapError::Kind::Forbidden},
        {"undeclared entity", envelope("<n:get_usuario_id><nome>&x;</nome><senha>a</senha></n:get_usuario_id>"),
         TSoapError::Kind::Malformed},
        {"over 1 MiB", grande, TSoapError::Kind::TooLarge},
        {"not xml", "hello", TSoapError::Kind::Malformed},
        {"empty", "", TSoapError::Kind::Malformed},
        {"truncated", envelope("<n:get_usuario_id><nome>a</nome>").left(120), TSoapError::Kind::Malformed},
        {"not an envelope", "<a/>", TSoapError::Kind::Malformed},
        {"soap 1.2", "<e:Envelope xmlns:e=\"http://www.w3.org/2003/05/soap-envelope\"><e:Body/></e:Envelope>",
         TSoapError::Kind::VersionMismatch},
        {"no body", "<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"/>", TSoapError::Kind::Malformed},
        {"empty body", envelope(""), TSoapError::Kind::Malformed},
        {"unknown operation", envelope("<n:drop_tables><x>1</x></n:drop_tables>"), TSoapError::Kind::UnknownOperation},
        {"foreign namespace", envelope("<get_usuario_id xmlns=\"urn:other\"><nome>a</nome><senha>b</senha></get_usuario_id>"),
         TSoapError::Kind::UnknownOperation},
        {"missing parameter", envelope("<n:get_usuario_id><nome>a</nome></n:get_usuario_id>"),
         TSoapError::Kind::BadParameter},
        {"repeated parameter", envelope("<n:get_tabela_cargas><dispositivos_id>1</dispositivos_id>"
                                        "<dispositivos_id>2</dispositivos_id></n:get_tabela_cargas>"),
         TSoapError::Kind::BadParameter},
        {"int with letters", envelope("<n:get_tabela_cargas><dispositivos_id>12a</dispositivos_id></n:get_tabela_cargas>"),
         TSoapError::Kind::BadParameter},
        {"int overflow", envelope("<n:get_tabela_cargas><dispositivos_id>4294967296</dispositivos_id></n:get_tabela_cargas>"),
         TSoapError::Kind::BadParameter},
        {"element in a value", envelope("<n:get_tabela_cargas><dispositivos_id><b>1</b></dispositivos_id></n:get_tabela_cargas>"),
         TSoapError::Kind::Malformed},
        {"trailing garbage", envelope("<n:get_tabela_cargas><dispositivos_id>1</dispositivos_id></n:get_tabela_cargas>") + "<x/>",
         TSoapError::Kind::Malformed},
        {"deep nesting", envelope("<n:get_tabela_cargas><dispositivos_id>1</dispositivos_id><z>" + QByteArray("<a>").repeated(40)
                                  + QByteArray("</a>").repeated(40) + "</z></n:get_tabela_cargas>"),
         TSoapError::Kind::Malformed},
    };
    for (const auto& c : casos) {
        try {
            Soap::lerRequisicao(c.corpo);
            ADD_FAILURE() << c.nome << ": accepted";
        } catch (const TSoapError& e) {
            EXPECT_EQ(int(e.kind), int(c.esperado)) << c.nome << ": " << e.what();
            EXPECT_FALSE(e.mensagem.isEmpty()) << c.nome;
        }
    }
}

TEST(Soap, LenientRequestForms)
{
    // header, nil, unknown accessor, default namespace, whitespace kept in strings
    const QByteArray x = envelope("<get_usuario_id xmlns=\"urn:orvikvelantra\"><extra>1</extra>"
                                  "<senha xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:nil=\"true\"/>"
                                  "<nome>   </nome></get_usuario_id>")
                             .replace("<e:Body>", "<e:Header><h>1</h></e:Header><e:Body>");
    const TSoapRequest r = Soap::lerRequisicao(x);
    EXPECT_EQ(r.operacao->nome, "get_usuario_id");
    EXPECT_EQ(r.argumentos[0].toString(), "   ");
    EXPECT_EQ(r.argumentos[1].toString(), "");
    // an empty or nil text is the empty text, never a null one
    EXPECT_FALSE(r.argumentos[1].toString().isNull());
    const TSoapRequest vazio = Soap::lerRequisicao(envelope("<n:get_usuario_id><nome/><senha></senha></n:get_usuario_id>"));
    EXPECT_FALSE(vazio.argumentos[0].toString().isNull());
    EXPECT_FALSE(vazio.argumentos[1].toString().isNull());
}

TEST(Soap, EscapingDropsWhatXmlCannotCarry)
{
    EXPECT_EQ(Soap::escaparAtributo("a\"b<c>&\r\n\t"), "a&quot;b&lt;c&gt;&amp;&#13;&#10;&#9;");
    EXPECT_EQ(Soap::escaparTexto(QString("a") + QChar(1) + "b\n"), "ab\n");
    EXPECT_EQ(Soap::escaparTexto(QString::fromUtf8("é😀")), QString::fromUtf8("é😀"));
    // a carriage return survives the round trip
    const TOperacao& op = *Operacoes::porNome("get_um_usuario");
    EXPECT_EQ(Soap::lerResposta(op, Soap::montarResposta(op, QString("a\r\nb"))).toString(), "a\r\nb");
}

TEST(Soap, WsdlNamesEveryOperationAndTheAddress)
{
    const QUrl addr("http://127.0.0.1:8123/orviksistema/research/webservice.php");
    const QByteArray w = Soap::montarWsdl(addr);
    EXPECT_EQ(Soap::lerEnderecoWsdl(w), addr);
    const QString s = QString::fromUtf8(w);
    for (const auto& op : Operacoes::todas()) {
        EXPECT_TRUE(s.contains("<operation name=\"" + op.nome + "\"><soap:operation soapAction=\"urn:orvikvelantra#"
                               + op.nome + "\""))
            << op.nome.toStdString();
        for (const auto& p : op.parametros)
            EXPECT_TRUE(s.contains("<part name=\"" + p.nome + "\" type=\"" + Operacoes::xsdTipo(p.tipo) + "\"/>"));
    }
    EXPECT_TRUE(s.contains("<service name=\"orvikvelantra\"><port name=\"orvikvelantraPort\""));
}

TEST(Soap, WsdlWithoutThePortIsAnError)
{
    const QByteArray w = Soap::montarWsdl(QUrl("http://h/x")).replace("orvikvelantraPort\"", "otherPort\"");
    EXPECT_THROW(Soap::lerEnderecoWsdl(w), TSoapError);
    EXPECT_THROW(Soap::lerEnderecoWsdl("<!DOCTYPE x><definitions/>"), TSoapError);
}

} // namespace
