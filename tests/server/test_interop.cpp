// SOAP stacks written elsewhere against orvik-cloud: gSOAP's wsdl2h/soapcpp2
// take the WSDL, and npm's "soap" client calls operations.
#include "common/CloudServerFixture.h"
#include "HttpTeste.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

struct Saida {
    int codigo = -1;
    QString texto;
};

Saida rodar(const QString& programa, const QStringList& args, const QString& pasta = {}, int ms = 120000)
{
    QProcess p;
    if (!pasta.isEmpty())
        p.setWorkingDirectory(pasta);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(programa, args);
    Saida s;
    if (!p.waitForStarted(10000))
        return s;
    if (!p.waitForFinished(ms)) {
        p.kill();
        p.waitForFinished();
        return s;
    }
    s.codigo = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    s.texto = QString::fromUtf8(p.readAllStandardOutput()) + QString::fromUtf8(p.readAllStandardError());
    return s;
}

class Interop : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        servidor = new CloudServerFixture;
        ASSERT_TRUE(servidor->iniciar()) << servidor->erro().toStdString();
    }
    static void TearDownTestSuite()
    {
        delete servidor;
        servidor = nullptr;
    }
    static CloudServerFixture* servidor;
};
CloudServerFixture* Interop::servidor = nullptr;

TEST_F(Interop, GsoapAcceptsTheWsdl)
{
    const QString wsdl2h = QStandardPaths::findExecutable("wsdl2h");
    const QString soapcpp2 = QStandardPaths::findExecutable("soapcpp2");
    if (wsdl2h.isEmpty() || soapcpp2.isEmpty())
        GTEST_SKIP() << "gsoap (wsdl2h, soapcpp2) is not installed";
    QTemporaryDir d;
    HttpTeste http;
    const auto r = http.get(servidor->wsdl());
    ASSERT_EQ(r.status, 200);
    QFile f(d.filePath("orvik.wsdl"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(r.corpo);
    f.close();
    const Saida w = rodar(wsdl2h, {"-o", "orvik.h", "orvik.wsdl"}, d.path());
    ASSERT_EQ(w.codigo, 0) << w.texto.toStdString();
    EXPECT_FALSE(w.texto.contains("Warning", Qt::CaseInsensitive)) << w.texto.toStdString();
    QFile h(d.filePath("orvik.h"));
    ASSERT_TRUE(h.open(QIODevice::ReadOnly));
    const QString cabecalho = QString::fromUtf8(h.readAll());
    // every operation became a service method, rpc/encoded, with its action
    for (const auto& op : Operacoes::todas()) {
        QString gs = op.nome;
        gs.replace("_", "_USCORE");
        EXPECT_TRUE(cabecalho.contains("int ns1__" + gs + "(")) << op.nome.toStdString();
        EXPECT_TRUE(cabecalho.contains("service method-input-action:\t" + gs + " " + Operacoes::soapAction(op.nome)))
            << op.nome.toStdString();
    }
    EXPECT_TRUE(cabecalho.contains("//gsoap ns1  service method-style:\tsync_USCOREdevice rpc"));
    EXPECT_TRUE(cabecalho.contains(servidor->servico().toString()));
    QDir(d.path()).mkdir("gen");
    const Saida s = rodar(soapcpp2, {"-C", "-L", "-x", "-d", "gen", "orvik.h"}, d.path());
    EXPECT_EQ(s.codigo, 0) << s.texto.toStdString();
    EXPECT_TRUE(s.texto.contains("Compilation successful")) << s.texto.toStdString();
}

TEST_F(Interop, NpmSoapClientCallsTheService)
{
    const QString node = QStandardPaths::findExecutable("node");
    if (node.isEmpty())
        GTEST_SKIP() << "node is not installed";
    // scripts/setup installs the client into <source>/test-tools (ORVIK_TEST_TOOLS elsewhere).
    QString ferramentas = qEnvironmentVariable("ORVIK_TEST_TOOLS");
    if (ferramentas.isEmpty())
        ferramentas = QDir(qEnvironmentVariable("ORVIK_SOURCE_DIR", QDir::currentPath())).filePath("test-tools");
    const QString pasta = QDir(ferramentas).absolutePath();
    ASSERT_TRUE(QFile::exists(pasta + "/node_modules/soap/package.json"))
        << "npm's soap client is not in " << pasta.toStdString() << ": run scripts/setup";
    QTemporaryDir trabalho;
    ASSERT_TRUE(trabalho.isValid());
    QFile js(trabalho.filePath("cliente.js"));
    ASSERT_TRUE(js.open(QIODevice::WriteOnly | QIODevice::Truncate));
    js.write(R"JS(
const soap = require(process.argv[2] + '/node_modules/soap');
(async () => {
  const [wsdl, user, pass] = process.argv.slice(3);
  const client = await soap.createClientAsync(wsdl);
  const v = (r) => { r = r && r.return !== undefined ? r.return : r; return (r && typeof r === 'object' && '$value' in r) ? r.$value : r; };
  const [a] = await client.get_usuario_idAsync({ nome: user, senha: pass });
  const [b] = await client.get_usuario_idAsync({ nome: user, senha: pass + 'x' });
  client.setSecurity(new soap.BasicAuthSecurity(user, pass));
  const [c] = await client.sync_centralAsync({ id: 0, icones_id: 1, indice: 0, mac: '00-0A-0B-0C-0D-0E',
      nome: 'Sala de estar ç <&>', versao_firmware: '2.1', opc: 1, nome_usuario: user, senha_usuario: pass });
  const [d] = await client.get_tabela_centraisAsync({ user_central_local_id: v(a), nome_usuario: user, senha_usuario: pass });
  let fault = '';
  client.setSecurity(new soap.BasicAuthSecurity(user, 'errada'));
  try { await client.get_tabela_iconesAsync({ nulo: 0 }); } catch (e) { fault = String(e.message); }
  console.log(JSON.stringify({ id: Number(v(a)), wrong: Number(v(b)), central: Number(v(c)), centrais: v(d), fault }));
})().catch(e => { console.error('ERRO ' + e.message); process.exit(3); });
)JS");
    js.close();
    const Saida s = rodar(node, {trabalho.filePath("cliente.js"), pasta, servidor->wsdl().toString(), servidor->usuario(),
                                 servidor->senha()});
    ASSERT_EQ(s.codigo, 0) << s.texto.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(s.texto.toUtf8().trimmed().split('\n').last()).object();
    EXPECT_EQ(o["id"].toInt(), servidor->userId());
    EXPECT_EQ(o["wrong"].toInt(), 0);
    const int central = o["central"].toInt();
    EXPECT_GT(central, 0);
    const QString centrais = o["centrais"].toString();
    EXPECT_TRUE(centrais.contains(QString("id=\"%1\"").arg(central))) << centrais.toStdString();
    EXPECT_TRUE(centrais.contains(QString::fromUtf8("nome=\"Sala de estar ç &lt;&amp;&gt;\""))) << centrais.toStdString();
    EXPECT_TRUE(o["fault"].toString().contains("401") || o["fault"].toString().contains(QString::fromUtf8("inválidos")))
        << o["fault"].toString().toStdString();
}

} // namespace
