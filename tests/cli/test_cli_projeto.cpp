// The project commands against orvik-cloud (and a simulated central):
// export, import into another user's central and export again; a failing
// save at every tenth record leaves the target as it was; the refusals
// before anything is sent; the whole database; module registration.
#include "CliTestUtil.h"

#include "cloud/Sessao.h"
#include "model/Configuracao.h"
#include "model/Rio.h"
#include "project/DocumentoProjeto.h"
#include "project/ImportacaoProjeto.h"

#include <QHash>
#include <QHostAddress>
#include <QNetworkDatagram>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace clitest;

namespace {

const QString kMac = QString::fromLatin1(kMacExemplo);

// A project of one empty central (the same MAC) for another user.
QString semearUsuario(CloudServerFixture& nuvem, const QTemporaryDir& dir, const QString& nome, const QString& senha)
{
    const QString arquivo = dir.filePath(nome + QStringLiteral(".json"));
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly))
        return QStringLiteral("não abriu %1").arg(arquivo);
    const QJsonObject doc{
        {"usuario", QJsonObject{{"nome", nome}, {"email", nome + "@exemplo.com.br"}, {"nomecadastro", nome}}},
        {"centrais", QJsonArray{QJsonObject{{"nome", "Central Exemplo"},
                                            {"mac", kMac},
                                            {"versao_firmware", "2.1"},
                                            {"icones_id", 1},
                                            {"indice", 1}}}}};
    f.write(QJsonDocument(doc).toJson());
    f.close();
    QString saida;
    if (nuvem.executar({QStringLiteral("seed"), QStringLiteral("--demo"), arquivo}, senha, &saida) != 0)
        return saida;
    return {};
}

// The document with every id replaced by the record's place in it, so that
// two documents of the same project compare equal whatever ids they got.
QJsonObject semIds(QJsonObject doc)
{
    doc.remove(QStringLiteral("exportado_em"));
    QJsonObject c = doc.value(QStringLiteral("central")).toObject();
    QHash<int, QString> cargas, canais, irs, cenas;
    auto arr = [](const QJsonObject& o, const char* k) { return o.value(QLatin1String(k)).toArray(); };
    auto id = [](const QJsonValue& v) { return v.toObject().value(QStringLiteral("id")).toInt(); };
    for (int i = 0; i < arr(c, "ldispositivos").size(); ++i) {
        const QJsonObject d = arr(c, "ldispositivos")[i].toObject();
        for (int j = 0; j < arr(d, "lcargas").size(); ++j)
            cargas[id(arr(d, "lcargas")[j])] = QStringLiteral("carga %1.%2").arg(i).arg(j);
    }
    for (int i = 0; i < arr(c, "liavs").size(); ++i) {
        const QJsonObject v = arr(c, "liavs")[i].toObject();
        for (int j = 0; j < arr(v, "liavscanais").size(); ++j) {
            const QJsonObject ch = arr(v, "liavscanais")[j].toObject();
            canais[id(ch)] = QStringLiteral("canal %1.%2").arg(i).arg(j);
            for (int k = 0; k < arr(ch, "liavsirs").size(); ++k)
                irs[id(arr(ch, "liavsirs")[k])] = QStringLiteral("ir %1.%2.%3").arg(i).arg(j).arg(k);
        }
    }
    for (int i = 0; i < arr(c, "lcenas").size(); ++i)
        cenas[id(arr(c, "lcenas")[i])] = QStringLiteral("cena %1").arg(i);
    auto ref = [](const QHash<int, QString>& m, const QJsonValue& v) -> QJsonValue {
        const int n = v.toInt();
        return n == 0 ? QJsonValue(QStringLiteral("nenhum")) : QJsonValue(m.value(n, QStringLiteral("fora: %1").arg(n)));
    };
    // Ids and parent ids go; the references become places.
    std::function<QJsonValue(const QJsonValue&, const QString&)> limpar = [&](const QJsonValue& v,
                                                                             const QString& lista) -> QJsonValue {
        if (v.isArray()) {
            QJsonArray a;
            for (const auto& e : v.toArray())
                a.append(limpar(e, lista));
            return a;
        }
        if (!v.isObject())
            return v;
        QJsonObject o = v.toObject();
        for (const char* k : {"id", "dispositivos_id", "user_central_local_id", "iavs_id", "iavs_canais_id",
                              "cenas_id", "keypad_id"})
            o.remove(QLatin1String(k));
        if (lista == QLatin1String("lcenascargasblocos")) {
            const int bloco = o.value(QStringLiteral("blocos_id")).toInt();
            if (bloco == 4) {
                o[QStringLiteral("carga_ou_canal_id")] = ref(canais, o.value(QStringLiteral("carga_ou_canal_id")));
                o[QStringLiteral("valor")] = ref(irs, o.value(QStringLiteral("valor")));
            } else if (bloco != 101) {
                o[QStringLiteral("carga_ou_canal_id")] = ref(cargas, o.value(QStringLiteral("carga_ou_canal_id")));
            }
        }
        if (lista == QLatin1String("lkeypadkeys") || lista == QLatin1String("lsenhakeys"))
            o[QStringLiteral("funcao")] = ref(cenas, o.value(QStringLiteral("funcao")));
        for (auto it = o.begin(); it != o.end(); ++it)
            if (it.value().isArray())
                it.value() = limpar(it.value(), it.key());
        return o;
    };
    doc[QStringLiteral("central")] = limpar(c, QString());
    return doc;
}

QJsonObject lerJson(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}

void gravarJson(const QString& arquivo, const QJsonObject& o)
{
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QJsonDocument(o).toJson());
}

// The cloud client with one failing save: the n-th insert raises the
// service's error; every other call (the rollback's deletes too) goes through.
class TRioComFalha : public TRio {
public:
    TRioComFalha(TRio& base, int falharNa) : base_(base), falharNa_(falharNa) {}
    QCoro::Task<int> callInt(const QString& operation, QVariantList args) override
    {
        const QString op = operation;
        if (op.startsWith(QLatin1String("sync_")) && !args.isEmpty() && args.last().toInt() == 1
            && ++insercoes_ == falharNa_)
            throw CloudError(CloudError::Kind::Timeout, QStringLiteral("O servidor não respondeu a tempo."),
                             QStringLiteral("falha de teste na gravação %1 (%2)").arg(insercoes_).arg(op));
        auto t = base_.callInt(op, std::move(args));
        co_return co_await t;
    }
    const TLoginState& loginState() const override { return base_.loginState(); }
    int insercoes() const { return insercoes_; }

private:
    TRio& base_;
    int falharNa_;
    int insercoes_ = 0;
};

// Answers discovery like a central and nothing else: no module ever reports.
class SoDescoberta : public QObject {
public:
    SoDescoberta(const QString& endereco, const QByteArray& mac)
    {
        for (auto* s : {&proprio_, &difusao_})
            connect(s, &QUdpSocket::readyRead, this, [this, s] { ler(s); });
        proprio_.bind(QHostAddress(endereco), 8760, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint);
        difusao_.bind(QHostAddress(QStringLiteral("127.255.255.255")), 8760,
                      QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint);
        resposta_ = QByteArray("\x6F\x00", 2) + mac + QByteArray("Calada").leftJustified(26, '\0')
                    + QByteArray("2.1").leftJustified(8, '\0') + QByteArray(1, '\0');
    }
    int pedidos = 0;

private:
    void ler(QUdpSocket* s)
    {
        while (s->hasPendingDatagrams()) {
            const auto dg = s->receiveDatagram();
            if (dg.data() == QByteArray("\x0B\x00\xFF", 3))
                proprio_.writeDatagram(resposta_, dg.senderAddress(), 8760);
            else if (dg.data().startsWith("REGISTER DEVICE"))
                ++pedidos;
        }
    }
    QUdpSocket proprio_, difusao_;
    QByteArray resposta_;
};

class CliProjeto : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        nuvem = new CloudServerFixture;
        CloudServerFixture::Opcoes o;
        o.projetoJson = projetoExemplo();
        ASSERT_TRUE(nuvem->iniciar(o)) << qPrintable(nuvem->erro());
        dir = new QTemporaryDir;
    }
    static void TearDownTestSuite()
    {
        delete nuvem;
        nuvem = nullptr;
        delete dir;
        dir = nullptr;
    }
    static QStringList com(QStringList args)
    {
        return QStringList{QStringLiteral("--server"), nuvem->base().toString()} + args;
    }
    // The example central's export (made once).
    static QString exportado()
    {
        static QString arquivo;
        if (arquivo.isEmpty()) {
            const QString a = dir->filePath(QStringLiteral("origem.json"));
            const auto r = orvik(com({"export", "--central", kMac, "--output", a}), nuvem->usuario(), nuvem->senha());
            EXPECT_EQ(r.codigo, 0) << qPrintable(r.err);
            if (r.codigo == 0)
                arquivo = a;
        }
        return arquivo;
    }
    static CloudServerFixture* nuvem;
    static QTemporaryDir* dir;
};
CloudServerFixture* CliProjeto::nuvem = nullptr;
QTemporaryDir* CliProjeto::dir = nullptr;

} // namespace

TEST_F(CliProjeto, ExportarImportarEmOutroUsuarioEExportarDaOMesmoDocumento)
{
    const QString origem = exportado();
    ASSERT_FALSE(origem.isEmpty());
    struct stat st{};
    ASSERT_EQ(::stat(QFile::encodeName(origem).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    const QJsonObject doc = lerJson(origem);
    EXPECT_EQ(doc.value(QStringLiteral("versao_formato")).toInt(), 1);
    EXPECT_FALSE(doc.value(QStringLiteral("exportado_em")).toString().isEmpty());
    EXPECT_FALSE(doc.value(QStringLiteral("versao_programa")).toString().isEmpty());
    // The access passwords are in the backup.
    EXPECT_TRUE(QJsonDocument(doc).toJson().contains("482915"));

    ASSERT_EQ(semearUsuario(*nuvem, *dir, QStringLiteral("outro"), QStringLiteral("senha-do-outro")), QString());
    const auto ensaio = orvik(com({"import", origem, "--central", kMac, "--dry-run"}), "outro", "senha-do-outro");
    ASSERT_EQ(ensaio.codigo, 0) << qPrintable(ensaio.err);
    EXPECT_TRUE(ensaio.out.contains(QStringLiteral("Total: 28 registros."))) << qPrintable(ensaio.out);
    EXPECT_TRUE(ensaio.out.contains(QStringLiteral("cena \"Chegada\": 3 passos")));

    const auto imp = orvik(com({"import", origem, "--central", kMac}), "outro", "senha-do-outro");
    ASSERT_EQ(imp.codigo, 0) << qPrintable(imp.err);
    // A file that was there, readable by everyone, is replaced by an owner-only one.
    const QString copia = dir->filePath(QStringLiteral("copia.json"));
    {
        QFile antigo(copia);
        ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
        antigo.write("{}");
        antigo.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                              | QFileDevice::ReadOther);
    }
    const auto exp = orvik(com({"export", "--central", kMac, "--output", copia}), "outro", "senha-do-outro");
    ASSERT_EQ(exp.codigo, 0) << qPrintable(exp.err);
    EXPECT_TRUE(exp.err.contains(QStringLiteral("0600")));
    ASSERT_EQ(::stat(QFile::encodeName(copia).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    const QJsonObject de = lerJson(copia);
    EXPECT_NE(de.value(QStringLiteral("central")).toObject().value(QStringLiteral("id")),
              doc.value(QStringLiteral("central")).toObject().value(QStringLiteral("id")));
    EXPECT_EQ(QJsonDocument(semIds(de)).toJson().toStdString(), QJsonDocument(semIds(doc)).toJson().toStdString());

    // The original owner's project is untouched, and a second import is refused.
    const auto outra = orvik(com({"import", origem, "--central", kMac}), "outro", "senha-do-outro");
    EXPECT_EQ(outra.codigo, 31) << qPrintable(outra.err);
    const auto outroEnsaio = orvik(com({"import", origem, "--central", kMac, "--dry-run"}), "outro", "senha-do-outro");
    EXPECT_EQ(outroEnsaio.codigo, 31);
    EXPECT_TRUE(outroEnsaio.out.contains(QStringLiteral("Total: 28 registros.")));
    const auto semYes = orvik(com({"import", origem, "--central", kMac, "--replace"}), "outro", "senha-do-outro");
    EXPECT_EQ(semYes.codigo, 31);
    EXPECT_TRUE(semYes.err.contains(QStringLiteral("--yes")));
    const auto subst =
        orvik(com({"import", origem, "--central", kMac, "--replace", "--yes"}), "outro", "senha-do-outro");
    ASSERT_EQ(subst.codigo, 0) << qPrintable(subst.err);
    const auto exp2 = orvik(com({"export", "--central", kMac, "--output", copia}), "outro", "senha-do-outro");
    ASSERT_EQ(exp2.codigo, 0);
    EXPECT_EQ(QJsonDocument(semIds(lerJson(copia))).toJson().toStdString(),
              QJsonDocument(semIds(doc)).toJson().toStdString());
}

TEST_F(CliProjeto, FalhaACadaDezGravacoesDeixaODestinoComoEstava)
{
    const QString origem = exportado();
    ASSERT_FALSE(origem.isEmpty());
    const auto lido = DocumentoProjeto::ler(lerJson(origem));
    ASSERT_TRUE(lido.ok()) << qPrintable(lido.erros.join('\n'));
    const int total = TImportacaoProjeto::registros(*lido.central);
    ASSERT_EQ(total, 28);
    ASSERT_EQ(semearUsuario(*nuvem, *dir, QStringLiteral("terceiro"), QStringLiteral("senha-do-terceiro")), QString());
    TConfiguracao cfg = TConfiguracao::fromEnvironment();
    cfg.server = nuvem->base();

    auto carregar = [](TSessao& s) -> std::shared_ptr<Tcentral> {
        if (!QCoro::waitFor(s.send_login(QStringLiteral("terceiro"), QStringLiteral("senha-do-terceiro"))))
            return nullptr;
        auto banco = s.sel.current_bancodados;
        const int i = banco->lcentrais.getIndexByMac(kMac);
        if (i < 0)
            return nullptr;
        auto c = banco->lcentrais.at(i);
        QCoro::waitFor(s.carregarCentral(c, true));
        return c;
    };
    for (int n = 10; n <= total; n += 10) {
        SCOPED_TRACE(n);
        TSessao sessao{cfg};
        auto central = carregar(sessao);
        ASSERT_TRUE(central);
        ASSERT_FALSE(TImportacaoProjeto::temRegistros(*central));
        TRioComFalha rio(sessao.rio(), n);
        TImportacaoProjeto imp(rio);
        const TResultado r =
            QCoro::waitFor(imp.importar(*lido.central, central, sessao.linksDaCentral(*central).first()->id));
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.erro().mensagem, QStringLiteral("O servidor não respondeu a tempo."));
        EXPECT_TRUE(imp.naoDesfeitos().isEmpty()) << qPrintable(imp.naoDesfeitos().join(", "));
        // Nothing stays, in memory or on the service.
        EXPECT_FALSE(TImportacaoProjeto::temRegistros(*central));
        TSessao outra{cfg};
        auto guardada = carregar(outra);
        ASSERT_TRUE(guardada);
        EXPECT_FALSE(TImportacaoProjeto::temRegistros(*guardada));
        EXPECT_EQ(TImportacaoProjeto::registros(*guardada), 0);
    }
}

TEST_F(CliProjeto, ArquivoRecusadoAntesDeQualquerGravacao)
{
    const QString origem = exportado();
    ASSERT_FALSE(origem.isEmpty());
    const QJsonObject doc = lerJson(origem);
    struct Caso {
        const char* nome;
        std::function<void(QJsonObject&)> mudar;
        QStringList esperado; // lines of the detail
    };
    auto central = [](QJsonObject& d, const std::function<void(QJsonObject&)>& f) {
        QJsonObject c = d.value(QStringLiteral("central")).toObject();
        f(c);
        d[QStringLiteral("central")] = c;
    };
    const QList<Caso> casos{
        {"outra versão do formato", [](QJsonObject& d) { d[QStringLiteral("versao_formato")] = 2; },
         {"Versão do formato não suportada: 2 (este programa lê a versão 1)."}},
        {"sem versão", [](QJsonObject& d) { d.remove(QStringLiteral("versao_formato")); },
         {"$.versao_formato: campo obrigatório ausente"}},
        {"campo ausente e campo de tipo errado",
         [&](QJsonObject& d) {
             central(d, [](QJsonObject& c) {
                 QJsonArray ds = c.value(QStringLiteral("ldispositivos")).toArray();
                 QJsonObject d0 = ds[0].toObject();
                 d0.remove(QStringLiteral("nome"));
                 QJsonArray cargas = d0.value(QStringLiteral("lcargas")).toArray();
                 QJsonObject c1 = cargas[1].toObject();
                 c1[QStringLiteral("canal")] = QStringLiteral("2");
                 cargas[1] = c1;
                 d0[QStringLiteral("lcargas")] = cargas;
                 ds[0] = d0;
                 c[QStringLiteral("ldispositivos")] = ds;
             });
         },
         {"$.central.ldispositivos[0].nome: campo obrigatório ausente",
          "$.central.ldispositivos[0].lcargas[1].canal: deve ser um número inteiro"}},
        {"lista que não é lista",
         [&](QJsonObject& d) { central(d, [](QJsonObject& c) { c[QStringLiteral("lkeypads")] = 3; }); },
         {"$.central.lkeypads: deve ser uma lista"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QJsonObject d = doc;
        c.mudar(d);
        const QString arquivo = dir->filePath(QStringLiteral("recusado.json"));
        gravarJson(arquivo, d);
        // Refused before the login: no credentials are even asked for.
        const auto r = orvik(com({"import", arquivo, "--central", kMac}), QString(), QString());
        EXPECT_EQ(r.codigo, 30) << qPrintable(r.err);
        QStringList linhas = r.err.split('\n', Qt::SkipEmptyParts);
        ASSERT_FALSE(linhas.isEmpty());
        EXPECT_TRUE(linhas.takeFirst().contains(QStringLiteral("foi recusado; nada foi gravado")));
        EXPECT_EQ(linhas, c.esperado);
    }
    // Unknown fields are ignored.
    QJsonObject d = doc;
    d[QStringLiteral("comentario")] = QStringLiteral("cópia de segurança");
    central(d, [](QJsonObject& c) { c[QStringLiteral("observacao")] = 1; });
    const auto lido = DocumentoProjeto::ler(d);
    EXPECT_TRUE(lido.ok()) << qPrintable(lido.erros.join('\n'));
}

TEST_F(CliProjeto, ShowAllMostraOBancoInteiro)
{
    const auto r = orvik(com({"show", "--all", "--central", kMac, "--full"}), nuvem->usuario(), nuvem->senha());
    ASSERT_EQ(r.codigo, 0) << qPrintable(r.err);
    const QJsonObject b = QJsonDocument::fromJson(r.out.toUtf8()).object();
    EXPECT_EQ(b.keys(), (QStringList{"lcentrais", "lgeradores", "licones", "lusercentrallocals", "lusuarios"}));
    for (const auto& k : b.keys())
        EXPECT_FALSE(b.value(k).toArray().isEmpty()) << qPrintable(k);
    const QJsonObject c = b.value(QStringLiteral("lcentrais")).toArray().first().toObject();
    EXPECT_EQ(c.value(QStringLiteral("ldispositivos")).toArray().size(), 3);
    EXPECT_EQ(c.value(QStringLiteral("lcenas")).toArray().size(), 2);
    EXPECT_TRUE(b.value(QStringLiteral("lgeradores")).toArray().first().toObject().contains(QStringLiteral("out_qtd")));
    EXPECT_FALSE(r.out.contains(QStringLiteral("482915")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("******")));
    // Without --central only what the login loaded.
    const auto so = orvik(com({"show", "--all"}), nuvem->usuario(), nuvem->senha());
    ASSERT_EQ(so.codigo, 0);
    const QJsonObject s = QJsonDocument::fromJson(so.out.toUtf8()).object();
    EXPECT_TRUE(
        s.value(QStringLiteral("lcentrais")).toArray().first().toObject().value(QStringLiteral("ldispositivos")).toArray().isEmpty());
}

TEST_F(CliProjeto, RegistrarUmModuloCriaOsRegistrosEMostraEmJson)
{
    // A user of its own, so that the other tests' central stays as it is.
    ASSERT_EQ(semearUsuario(*nuvem, *dir, QStringLiteral("registro"), QStringLiteral("senha-do-registro")), QString());
    {
        Central sim(QStringLiteral("127.0.0.71"), kMac,
                    {QStringLiteral("--register-model"), QStringLiteral("23"), QStringLiteral("--register-version"),
                     QStringLiteral("2"), QStringLiteral("--register-mac"), QStringLiteral("1777")});
        const auto r = orvik(com({"register", "--central", kMac, "--seconds", "10"}), "registro", "senha-do-registro");
        ASSERT_EQ(r.codigo, 0) << qPrintable(r.err);
        const QJsonObject d = QJsonDocument::fromJson(r.out.toUtf8()).object().value(QStringLiteral("dispositivo")).toObject();
        EXPECT_EQ(d.value(QStringLiteral("mac")).toInt(), 1777);
        EXPECT_GT(d.value(QStringLiteral("id")).toInt(), 0);
        EXPECT_EQ(d.value(QStringLiteral("lcargas")).toArray().size(), 4);
        bool pedido = false;
        for (const auto& o : sim.registros())
            pedido = pedido || o.value(QStringLiteral("text")).toString() == QLatin1String("REGISTER DEVICE");
        EXPECT_TRUE(pedido);
        // The same module again: nothing new.
        const auto de = orvik(com({"register", "--central", kMac, "--seconds", "10"}), "registro", "senha-do-registro");
        EXPECT_EQ(de.codigo, 33) << qPrintable(de.err);
    }
    const auto show = orvik(com({"show", "--central", kMac}), "registro", "senha-do-registro");
    const QJsonObject c = QJsonDocument::fromJson(show.out.toUtf8()).object();
    EXPECT_EQ(c.value(QStringLiteral("ldispositivos")).toArray().size(), 1);

    // A central whose module never reports.
    SoDescoberta calada(QStringLiteral("127.0.0.72"), QByteArray::fromHex("001A2B3C4D61"));
    const auto nada = orvik(com({"register", "--central", kMac, "--seconds", "1"}), "registro", "senha-do-registro");
    EXPECT_EQ(nada.codigo, 32) << qPrintable(nada.err);
    EXPECT_TRUE(nada.err.contains(QStringLiteral("Nenhum dispositivo se registrou em 1 s."))) << qPrintable(nada.err);
    EXPECT_GE(calada.pedidos, 1);
}
