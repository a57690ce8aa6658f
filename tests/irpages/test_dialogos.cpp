// The IR dialogs on their own: the IR code database (files, reader, cascade,
// layout, accept, manual entry), the learning wait box and its time limit,
// the confirmation box, the tones.
#include "Apoio.h"
#include "common/JanelaDeTeste.h"

#include "dialogs/TimerRelogio.h"
#include "ir/FuncoesIR.h"
#include "ir/GeradorSinalIR.h"
#include "ir/ProtocolosIR.h"
#include "ir/ui/BancoIR.h"
#include "ir/ui/ConfirmIRDiscreto.h"
#include "ir/ui/FluxoIR.h"
#include "ir/ui/Som.h"
#include "ir/ui/confirmirdb.h"
#include "ir/ui/confirmirlearng.h"
#include "ir/ui/waitirlearning.h"
#include "common/TestClock.h"
#include "widgets/Image.h"
#include "widgets/Imagens.h"

#include <QAbstractItemView>
#include <QAudioSink>
#include <QCheckBox>
#include <QCollator>
#include <QElapsedTimer>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>

namespace {

// Starts a modal showing; the result lands in the returned slot.
template <class F>
std::shared_ptr<std::optional<int>> lancar(F f)
{
    auto r = std::make_shared<std::optional<int>>();
    [](std::shared_ptr<std::optional<int>> r, F f) -> QCoro::Task<> {
        auto t = f();
        *r = co_await t;
    }(r, f);
    return r;
}

void escrever(const QString& caminho, const QByteArray& conteudo)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
}

int indiceDe(QComboBox* c, const QString& texto)
{
    const int i = c->findText(texto);
    EXPECT_GE(i, 0) << texto.toStdString();
    return i;
}

} // namespace

// ---------------------------------------------------------------------------
// The shipped database

TEST(BancoIRFornecido, QuatroTabelasLigadasECodigosValidos)
{
    const TBancoIR b = TBancoIR::carregar(TBancoIR::pastaPadrao());
    EXPECT_TRUE(b.avisos.isEmpty()) << b.avisos.join('\n').toStdString();
    ASSERT_GE(b.marcas.size(), 5);
    ASSERT_FALSE(b.funcoes.isEmpty());

    QSet<int> marcas, equipamentos, modelos, funcoes;
    QSet<QString> tipos;
    for (const auto& m : b.marcas) {
        EXPECT_FALSE(marcas.contains(m.id_marca));
        marcas.insert(m.id_marca);
        EXPECT_FALSE(m.marca_nome.isEmpty());
        EXPECT_LE(m.marca_nome.size(), 20);
    }
    for (const auto& e : b.equipamentos) {
        EXPECT_TRUE(marcas.contains(e.index_marcas)) << e.nome_equipamentos.toStdString();
        equipamentos.insert(e.id_equipamentos);
        tipos.insert(e.nome_equipamentos);
    }
    for (const auto& m : b.modelos) {
        EXPECT_TRUE(equipamentos.contains(m.index_equipamento)) << m.nome_modelo.toStdString();
        modelos.insert(m.id_modelo);
    }
    for (const auto& f : b.funcoes) {
        EXPECT_TRUE(modelos.contains(f.index_modelo));
        EXPECT_FALSE(funcoes.contains(f.id_funcao));
        funcoes.insert(f.id_funcao);
        EXPECT_LE(f.nome_funcao.size(), 40);
        EXPECT_EQ(VerificaCodigoIR(f.funcao_funcao), TVerificacaoIR::Valido) << f.funcao_funcao.toStdString();
        EXPECT_FALSE(GeraFramesIR(f.funcao_funcao).isEmpty());
    }
    for (const char* t : {"TV", "Ar-condicionado", "Projetor", "Soundbar", "Receiver", "TV por assinatura",
                          "Streaming", "Ventilador", "Iluminação"})
        EXPECT_TRUE(tipos.contains(QString::fromUtf8(t))) << t;
    // The TVs an installer finds on the wall, each with a power button.
    for (const char* marca : {"Samsung", "LG", "Philips", "Sony", "Panasonic", "TCL"}) {
        int comLiga = 0;
        for (const auto& m : b.marcas)
            if (m.marca_nome == QString::fromUtf8(marca))
                for (const auto& e : b.equipamentosDa(m.id_marca))
                    if (e.nome_equipamentos == QStringLiteral("TV"))
                        for (const auto& mo : b.modelosDo(e.id_equipamentos))
                            for (const auto& f : b.funcoesDo(mo.id_modelo))
                                comLiga += f.nome_funcao == QStringLiteral("Liga/Desliga");
        EXPECT_GT(comLiga, 0) << marca;
    }
    EXPECT_GT(b.marcas.size(), 400);
    EXPECT_GT(b.modelos.size(), 800);
}

// ---------------------------------------------------------------------------
// The client-dataset reader

TEST(TabelaCds, CasosDeLeitura)
{
    const QByteArray cabeca = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    const QByteArray campos = "<METADATA><FIELDS><FIELD attrname=\"id_marca\" fieldtype=\"i2\"/>"
                              "<FIELD attrname=\"marca_nome\" fieldtype=\"string\" WIDTH=\"20\"/></FIELDS></METADATA>";
    struct Caso {
        const char* nome;
        QByteArray xml;
        int linhas;
        bool erro;
    } casos[] = {
        {"two rows", cabeca + "<DATAPACKET Version=\"2.0\">" + campos
                         + "<ROWDATA><ROW id_marca=\"1\" marca_nome=\"Aurora\"/><ROW id_marca=\"2\" marca_nome=\"Ipê &amp; Cia\"/></ROWDATA></DATAPACKET>",
         2, false},
        {"no rows", cabeca + "<DATAPACKET>" + campos + "<ROWDATA/></DATAPACKET>", 0, false},
        {"doctype with entity", cabeca + "<!DOCTYPE DATAPACKET [<!ENTITY x \"Aurora\">]><DATAPACKET>" + campos
                                    + "<ROWDATA><ROW id_marca=\"1\" marca_nome=\"&x;\"/></ROWDATA></DATAPACKET>",
         0, true},
        {"external entity", cabeca + "<!DOCTYPE d SYSTEM \"file:///etc/passwd\"><DATAPACKET/>", 0, true},
        {"other root", cabeca + "<TABLE><ROW id_marca=\"1\"/></TABLE>", 0, true},
        {"broken xml", cabeca + "<DATAPACKET><ROWDATA><ROW id_marca=\"1\"></DATAPACKET>", 0, true},
        {"empty", "", 0, true},
    };
    for (const Caso& c : casos) {
        QString erro;
        const TTabelaCds t = TTabelaCds::lerTexto(c.xml, &erro);
        EXPECT_EQ(t.linhas.size(), c.linhas) << c.nome;
        EXPECT_EQ(!erro.isEmpty(), c.erro) << c.nome << ": " << erro.toStdString();
    }
    QString erro;
    const TTabelaCds t = TTabelaCds::lerTexto(casos[0].xml, &erro);
    ASSERT_EQ(t.campos.size(), 2);
    EXPECT_EQ(t.tipoDe(QStringLiteral("id_marca")), QStringLiteral("i2"));
    EXPECT_EQ(t.linhas[1].value(QStringLiteral("marca_nome")), QString::fromUtf8("Ipê & Cia"));
}

TEST(TabelaCds, ArquivoAusenteLinhasInvalidasECascata)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    escrever(dir.filePath("marcas.cds"),
             "<DATAPACKET><METADATA><FIELDS><FIELD attrname=\"id_marca\" fieldtype=\"i2\"/>"
             "<FIELD attrname=\"marca_nome\" fieldtype=\"string\"/></FIELDS></METADATA><ROWDATA>"
             "<ROW id_marca=\"1\" marca_nome=\"Um\"/><ROW id_marca=\"40000\" marca_nome=\"Fora do i2\"/>"
             "<ROW id_marca=\"x\" marca_nome=\"Sem número\"/><ROW id_marca=\"2\" marca_nome=\"Dois\"/></ROWDATA></DATAPACKET>");
    escrever(dir.filePath("equipamentos.cds"),
             "<DATAPACKET><METADATA><FIELDS><FIELD attrname=\"id_equipamentos\" fieldtype=\"i2\"/>"
             "<FIELD attrname=\"nome_equipamentos\" fieldtype=\"string\"/><FIELD attrname=\"index_marcas\" fieldtype=\"i2\"/>"
             "</FIELDS></METADATA><ROWDATA><ROW id_equipamentos=\"7\" nome_equipamentos=\"TV\" index_marcas=\"2\"/>"
             "<ROW id_equipamentos=\"8\" nome_equipamentos=\"Som\" index_marcas=\"2\"/>"
             "<ROW id_equipamentos=\"9\" nome_equipamentos=\"Ar\" index_marcas=\"1\"/></ROWDATA></DATAPACKET>");
    const TBancoIR b = TBancoIR::carregar(dir.path());
    ASSERT_EQ(b.marcas.size(), 2);
    EXPECT_EQ(b.marcas[1].marca_nome, QStringLiteral("Dois"));
    EXPECT_EQ(b.equipamentosDa(2).size(), 2);
    EXPECT_EQ(b.equipamentosDa(1).size(), 1);
    EXPECT_TRUE(b.modelos.isEmpty());
    EXPECT_TRUE(b.funcoes.isEmpty());
    // Two missing files and the two skipped brand rows are reported.
    EXPECT_EQ(b.avisos.size(), 3) << b.avisos.join('\n').toStdString();

    // The box over this database: lists below the missing table stay empty; accept gives "".
    Tconfirmirdb dlg(testes::relogioInstalado(), nullptr, dir.path());
    auto ir = std::make_shared<Tiavsirs>();
    ir->nome = QStringLiteral("Power");
    dlg.setBotao(ir);
    QString confirmado = QStringLiteral("(nada)");
    dlg.aoConfirmar = [&](const QString& c) { confirmado = c; };
    auto r = lancar([&] { return dlg.ShowForm(QStringLiteral("m"), QStringLiteral("t")); });
    ASSERT_EQ(dlg.ComboMarca->count(), 2);
    dlg.ComboMarca->setCurrentIndex(indiceDe(dlg.ComboMarca, QStringLiteral("Dois")));
    EXPECT_EQ(dlg.ComboEquipamento->count(), 2);
    dlg.ComboEquipamento->setCurrentIndex(0);
    EXPECT_EQ(dlg.ComboModelo->count(), 0);
    EXPECT_EQ(dlg.ComboBotao->count(), 0);
    dlg.Image1->click();
    ASSERT_TRUE(apoio::esperar([&] { return r->has_value(); }));
    EXPECT_EQ(**r, mrOk);
    EXPECT_EQ(confirmado, QString());
    EXPECT_EQ(ir->codigo, QString());
}

// ---------------------------------------------------------------------------
// The database box

class CaixaBanco : public ::testing::Test {
protected:
    void SetUp() override
    {
        ir = std::make_shared<Tiavsirs>();
        ir->nome = QStringLiteral("Liga TV");
        dlg.setBotao(ir);
        dlg.aoConfirmar = [this](const QString& c) { confirmados << c; };
    }
    void abrir()
    {
        r = lancar([this] {
            return dlg.ShowForm(QStringLiteral("Selecione a função para o botão Liga TV."),
                                QStringLiteral("Adicionar Botão do Banco de Dados"));
        });
        ASSERT_TRUE(dlg.isVisible());
    }
    // Brand -> equipment -> model -> button by their names.
    void escolher(const char* marca, const char* equip, const char* modelo, const char* botao)
    {
        dlg.ComboMarca->setCurrentIndex(indiceDe(dlg.ComboMarca, QString::fromUtf8(marca)));
        dlg.ComboEquipamento->setCurrentIndex(indiceDe(dlg.ComboEquipamento, QString::fromUtf8(equip)));
        dlg.ComboModelo->setCurrentIndex(indiceDe(dlg.ComboModelo, QString::fromUtf8(modelo)));
        dlg.ComboBotao->setCurrentIndex(indiceDe(dlg.ComboBotao, QString::fromUtf8(botao)));
    }
    QString codigoDe(const char* modelo, const char* botao)
    {
        for (const auto& m : dlg.banco().modelos)
            if (m.nome_modelo == QString::fromUtf8(modelo))
                for (const auto& f : dlg.banco().funcoesDo(m.id_modelo))
                    if (f.nome_funcao == QString::fromUtf8(botao))
                        return f.funcao_funcao;
        return {};
    }
    bool fechou() { return apoio::esperar([this] { return r && r->has_value(); }); }

    Tconfirmirdb dlg{testes::relogioInstalado()};
    std::shared_ptr<Tiavsirs> ir;
    std::shared_ptr<std::optional<int>> r;
    QStringList confirmados;
};

TEST_F(CaixaBanco, AlturaEVisibilidadePeloCodigoDoBotao)
{
    struct Caso {
        QString codigo;
        int altura;
        bool painel, caixa, marcada;
    } casos[] = {
        {QString(), Tconfirmirdb::AlturaCompleta, true, false, false},
        {QStringLiteral("0000 006D 0000 0001 0010 0020"), Tconfirmirdb::AlturaReduzida, false, true, true},
    };
    for (const Caso& c : casos) {
        ir->codigo = c.codigo;
        abrir();
        EXPECT_EQ(dlg.height(), c.altura);
        EXPECT_EQ(dlg.Panel1->isVisible(), c.painel);
        EXPECT_EQ(dlg.CheckBox1->isVisible(), c.caixa);
        EXPECT_EQ(dlg.CheckBox1->isChecked(), c.marcada);
        EXPECT_EQ(dlg.TextTitulo->text(), QStringLiteral("Adicionar Botão do Banco de Dados"));
        apoio::salvarTela(&dlg, c.codigo.isEmpty() ? QStringLiteral("irdb_completo") : QStringLiteral("irdb_reduzido"));
        dlg.botaonao->click();
        ASSERT_TRUE(fechou());
        EXPECT_EQ(**r, mrNo);
    }
    EXPECT_TRUE(confirmados.isEmpty()); // cancel confirms nothing
}

TEST_F(CaixaBanco, DesmarcarMostraOsSeletoresPeloRestoDaExibicao)
{
    ir->codigo = QStringLiteral("0000 006D 0000 0001 0010 0020");
    abrir();
    dlg.CheckBox1->setChecked(false);
    EXPECT_EQ(dlg.height(), Tconfirmirdb::AlturaCompleta);
    EXPECT_FALSE(dlg.CheckBox1->isVisible());
    EXPECT_TRUE(dlg.Panel1->isVisible());
    escolher("Samsung", "TV", "Samsung AA59-00484A", "Volume +");
    dlg.Image1->click();
    ASSERT_TRUE(fechou());
    EXPECT_EQ(**r, mrOk);
    EXPECT_EQ(ir->codigo, codigoDe("Samsung AA59-00484A", "Volume +")); // the stored code was replaced
    EXPECT_EQ(confirmados, QStringList{ir->codigo});
}

TEST_F(CaixaBanco, CascataFiltraEOutraMarcaLimpaOEquipamento)
{
    abrir();
    dlg.ComboMarca->setCurrentIndex(indiceDe(dlg.ComboMarca, QStringLiteral("LG")));
    QStringList equipamentos;
    for (int i = 0; i < dlg.ComboEquipamento->count(); ++i)
        equipamentos << dlg.ComboEquipamento->itemText(i);
    EXPECT_EQ(equipamentos, (QStringList{QStringLiteral("Ar-condicionado"), QStringLiteral("Blu-ray"), QStringLiteral("DVD"),
                                         QStringLiteral("Monitor"), QStringLiteral("Projetor"), QStringLiteral("Soundbar"),
                                         QStringLiteral("TV"), QStringLiteral("Videocassete")}));
    EXPECT_EQ(dlg.ComboEquipamento->currentIndex(), -1);
    EXPECT_EQ(dlg.ComboModelo->count(), 0);

    escolher("LG", "TV", "LG 32LF650V", "Mudo");
    EXPECT_EQ(dlg.codigoEscolhido(), codigoDe("LG 32LF650V", "Mudo"));
    EXPECT_EQ(descricaoCodigoIR(dlg.codigoEscolhido()), QStringLiteral("NEC · endereço 0x04 · comando 0x09"));
    EXPECT_GT(dlg.ComboBotao->count(), 20); // numbers included

    dlg.ComboMarca->setCurrentIndex(indiceDe(dlg.ComboMarca, QStringLiteral("Sony")));
    EXPECT_EQ(dlg.ComboEquipamento->currentIndex(), -1);
    EXPECT_EQ(dlg.ComboModelo->count(), 0);
    EXPECT_EQ(dlg.ComboBotao->count(), 0);
    EXPECT_EQ(dlg.codigoEscolhido(), QString());
    dlg.botaonao->click();
    ASSERT_TRUE(fechou());
}

TEST_F(CaixaBanco, ListasOrdenadas)
{
    abrir();
    QCollator ordem(QLocale(QLocale::Portuguese, QLocale::Brazil));
    ordem.setCaseSensitivity(Qt::CaseInsensitive);
    ordem.setNumericMode(true);
    auto itens = [](QComboBox* c) {
        QStringList l;
        for (int i = 0; i < c->count(); ++i)
            l << c->itemText(i);
        return l;
    };
    auto ordenada = [&](QStringList l) {
        std::stable_sort(l.begin(), l.end(), [&](const QString& a, const QString& b) { return ordem.compare(a, b) < 0; });
        return l;
    };
    const QStringList marcas = itens(dlg.ComboMarca);
    EXPECT_GT(marcas.size(), 400);
    EXPECT_EQ(marcas, ordenada(marcas));
    dlg.ComboMarca->setCurrentIndex(indiceDe(dlg.ComboMarca, QStringLiteral("Samsung")));
    dlg.ComboMarca->showPopup();
    ASSERT_TRUE(apoio::esperar([&] { return dlg.ComboMarca->view()->isVisible(); }));
    apoio::salvarTela(dlg.ComboMarca->view()->window(), QStringLiteral("irdb_lista_marcas"));
    dlg.ComboMarca->hidePopup();
    dlg.ComboMarca->setCurrentIndex(indiceDe(dlg.ComboMarca, QStringLiteral("Samsung")));
    dlg.ComboEquipamento->setCurrentIndex(indiceDe(dlg.ComboEquipamento, QStringLiteral("TV")));
    const QStringList modelos = itens(dlg.ComboModelo);
    EXPECT_GT(modelos.size(), 3);
    EXPECT_EQ(modelos, ordenada(modelos));
    dlg.ComboModelo->setCurrentIndex(indiceDe(dlg.ComboModelo, QStringLiteral("Samsung AA59-00484A")));
    const QStringList botoes = itens(dlg.ComboBotao);
    EXPECT_EQ(botoes, ordenada(botoes));
    dlg.botaonao->click();
    ASSERT_TRUE(fechou());
}

TEST_F(CaixaBanco, DigitarPulaParaOPrimeiroQueComeca)
{
    TestClock relogio(TestClock::Mode::Manual);
    ScopedClock sc(&relogio);
    abrir();
    auto primeiro = [](QComboBox* c, const QString& prefixo) {
        for (int i = 0; i < c->count(); ++i)
            if (c->itemText(i).startsWith(prefixo, Qt::CaseInsensitive))
                return i;
        return -1;
    };
    dlg.ComboMarca->setFocus();
    const struct {
        const char* teclas;
        qint64 depois; // ms before the next keys
        const char* prefixo; // of the first item expected
    } casos[] = {
        {"sam", 2000, "Sam"},       // first of the brands starting with "sam"
        {"samsung", 2000, "Samsung"},
        {"l", 200, "L"},            // a new search after the pause
        {"g", 2000, "LG"},          // within the interval: "lg"
        {"PHI", 2000, "Phi"},       // case aside
        {"@@", 2000, nullptr},      // no match: the choice stays
    };
    int anterior = dlg.ComboMarca->currentIndex();
    for (const auto& c : casos) {
        QTest::keyClicks(dlg.ComboMarca, QString::fromUtf8(c.teclas));
        if (c.prefixo) {
            const int esperado = primeiro(dlg.ComboMarca, QString::fromUtf8(c.prefixo));
            ASSERT_GE(esperado, 0) << c.prefixo;
            EXPECT_EQ(dlg.ComboMarca->currentIndex(), esperado) << c.teclas << " -> " << dlg.ComboMarca->currentText().toStdString();
        } else {
            EXPECT_EQ(dlg.ComboMarca->currentIndex(), anterior) << c.teclas;
        }
        anterior = dlg.ComboMarca->currentIndex();
        relogio.advance(c.depois);
    }
    EXPECT_EQ(dlg.ComboMarca->currentText(), QStringLiteral("Philips"));
    // The cascade follows the jump; the equipment list jumps too.
    dlg.ComboEquipamento->setFocus();
    QTest::keyClicks(dlg.ComboEquipamento, QStringLiteral("tv"));
    EXPECT_EQ(dlg.ComboEquipamento->currentText(), QStringLiteral("TV"));
    EXPECT_GT(dlg.ComboModelo->count(), 0);
    // An accent typed or not finds the same item.
    relogio.advance(2000);
    dlg.ComboModelo->setFocus();
    QTest::keyClicks(dlg.ComboModelo, QStringLiteral("philips 4"));
    EXPECT_TRUE(dlg.ComboModelo->currentText().startsWith(QStringLiteral("Philips 4"))) << dlg.ComboModelo->currentText().toStdString();
    apoio::salvarTela(&dlg, QStringLiteral("irdb_digitado"));

    // With the list open the highlight jumps; Enter takes it.
    relogio.advance(2000);
    dlg.ComboMarca->showPopup();
    ASSERT_TRUE(apoio::esperar([&] { return dlg.ComboMarca->view()->isVisible(); }));
    QTest::keyClicks(dlg.ComboMarca->view(), QStringLiteral("sony"));
    const int sony = primeiro(dlg.ComboMarca, QStringLiteral("Sony"));
    EXPECT_EQ(dlg.ComboMarca->view()->currentIndex().row(), sony);
    QTest::keyClick(dlg.ComboMarca->view(), Qt::Key_Return);
    ASSERT_TRUE(apoio::esperar([&] { return !dlg.ComboMarca->view()->isVisible(); }));
    EXPECT_EQ(dlg.ComboMarca->currentText(), QStringLiteral("Sony"));
    dlg.botaonao->click();
    ASSERT_TRUE(fechou());
}

TEST_F(CaixaBanco, AceitarDeImediatoMantemOCodigoEConfirma)
{
    const QString guardado = QStringLiteral("0000 006D 0000 0001 0010 0020");
    ir->codigo = guardado;
    abrir();
    dlg.Image1->click();
    ASSERT_TRUE(fechou());
    EXPECT_EQ(**r, mrOk);
    EXPECT_EQ(ir->codigo, guardado);
    EXPECT_EQ(confirmados, QStringList{guardado});
}

TEST_F(CaixaBanco, EntradaManualPorF10OuDuploCliqueSubstituiMesmoCancelando)
{
    testes::criarDialogos();
    TConfirmIRDiscretoFrm* manual = ConfirmIRDiscretoFrm();
    struct Caso {
        const char* como;
        bool ok;
    } casos[] = {{"F10", true}, {"duplo clique", true}, {"F10", false}};
    for (const Caso& c : casos) {
        ir->codigo.clear();
        abrir();
        if (QByteArray(c.como) == "F10")
            QTest::keyClick(&dlg, Qt::Key_F10);
        else
            QTest::mouseDClick(dlg.TextMSG, Qt::LeftButton);
        ASSERT_TRUE(apoio::esperar([&] { return manual->isVisible(); })) << c.como;
        EXPECT_EQ(manual->TextTitulo->text(), QStringLiteral("Insira o código IR em hexadecimal"));
        EXPECT_EQ(manual->Memo1->toPlainText(), QString());
        manual->Memo1->setPlainText(QStringLiteral("0000 006D 0000 0001\n0010  0020"));
        if (std::string(c.como) == "duplo clique")
            apoio::salvarTela(manual, QStringLiteral("irdb_manual"));
        (c.ok ? manual->Image1 : manual->botaonao)->click();
        ASSERT_TRUE(apoio::esperar([&] { return !manual->isVisible(); }));
        if (c.ok) {
            ASSERT_TRUE(apoio::esperar([&] { return !ir->codigo.isEmpty(); })) << c.como;
            EXPECT_EQ(ir->codigo, QStringLiteral("0000 006D 0000 0001 0010 0020")) << c.como;
            EXPECT_TRUE(dlg.CheckBox1->isChecked());
            EXPECT_TRUE(dlg.CheckBox1->isVisible());
            EXPECT_EQ(dlg.height(), Tconfirmirdb::AlturaReduzida);
        } else {
            // The box opens again only once the refusal has been handled.
            ASSERT_TRUE(apoio::esperar([&] {
                if (!manual->isVisible())
                    QTest::keyClick(&dlg, Qt::Key_F10);
                return manual->isVisible();
            })) << c.como;
            EXPECT_EQ(ir->codigo, QString());
            EXPECT_TRUE(dlg.Panel1->isVisible());
            manual->botaonao->click();
            ASSERT_TRUE(apoio::esperar([&] { return !manual->isVisible(); }));
        }
        // Cancelling the database box keeps a confirmed manual entry.
        dlg.botaonao->click();
        ASSERT_TRUE(fechou());
        EXPECT_EQ(ir->codigo.isEmpty(), !c.ok);
    }
    EXPECT_TRUE(confirmados.isEmpty());
}

// ---------------------------------------------------------------------------
// Learning wait box

TEST(EsperaAprender, TempoLimiteDe12sAPartirDaExibicaoEAnimacao)
{
    TestClock relogio(TestClock::Mode::Manual);
    ScopedClock sc(&relogio);
    Twaitirlearning w(relogio);
    auto r = lancar([&] { return w.ShowFormTimed(QStringLiteral("a"), QStringLiteral("b"), 10000); });
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.TextMSG->text(), QStringLiteral("Aperte o botão para que o botão do controle remoto seja reconhecido."));
    EXPECT_TRUE(w.ImageBegin->isVisible());
    EXPECT_FALSE(w.ImageEnd->isVisible());
    apoio::salvarTela(&w, QStringLiteral("ir_espera_aprender"));

    // Animation: every 2 s the other picture.
    const bool fim[] = {false, true, false, true, false};
    for (int i = 0; i < 5; ++i) {
        relogio.advance(2000);
        EXPECT_EQ(w.ImageBegin->isVisible(), !fim[i]) << i;
        EXPECT_EQ(w.ImageEnd->isVisible(), fim[i]) << i;
    }
    relogio.advance(1999); // 11.999 s: the 10 s asked for are long gone
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(r->has_value());
    relogio.advance(1);
    ASSERT_TRUE(apoio::esperar([&] { return r->has_value(); }));
    EXPECT_EQ(**r, mrCancel);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(w.tempoEsgotado());

    // Esc is not a time-out.
    auto r2 = lancar([&] { return w.ShowFormTimed(QString(), QString(), 10000); });
    EXPECT_FALSE(w.tempoEsgotado());
    QTest::keyClick(&w, Qt::Key_Escape);
    ASSERT_TRUE(apoio::esperar([&] { return r2->has_value(); }));
    EXPECT_EQ(**r2, mrCancel);
    EXPECT_FALSE(w.tempoEsgotado());
}

TEST(EsperaAprender, CloseFormTerminaComSim)
{
    TestClock relogio(TestClock::Mode::Manual);
    ScopedClock sc(&relogio);
    Twaitirlearning w(relogio);
    auto r = lancar([&] { return w.ShowFormTimed(QString(), QString(), 10000); });
    relogio.advance(5000);
    w.CloseForm();
    ASSERT_TRUE(apoio::esperar([&] { return r->has_value(); }));
    EXPECT_EQ(**r, mrYes);
    relogio.advance(20000); // the stopped time limit does nothing later
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.TimerAnimacao->Enabled());
}

// ---------------------------------------------------------------------------
// Confirmation box

TEST(ConfirmacaoAprender, TextosIconeELinhaDeStatus)
{
    TImageListIcon lista;
    const char* arquivos[] = {"btn_generico.png", "btn_power.png", "nao_existe.png"};
    for (int i = 0; i < 3; ++i) {
        auto it = std::make_shared<TImageItem>();
        it->ID = 10 + i;
        it->Name = it->Arquivo = QString::fromLatin1(arquivos[i]);
        lista.append(it);
    }
    Tconfirmirlearng c(testes::relogioInstalado());
    c.setListaIcones(&lista);
    int salvar = 0, testar = 0;
    c.aoSalvar = [&] { ++salvar; };
    c.aoTestar = [&] { ++testar; };

    c.ShowForm(QStringLiteral("Deseja utilizar a função para o botão Power configurado?"), QStringLiteral("Confirmação"), 11);
    ASSERT_TRUE(c.isVisible()); // not modal: returned at once
    EXPECT_EQ(c.TextTitulo->text(), QStringLiteral("Confirmação"));
    const QImage power = c.ImageIcon->Picture().toImage();
    EXPECT_FALSE(power.isNull());
    EXPECT_EQ(power, TImagens::icone(QStringLiteral("btn_power.png")).toImage());

    c.ButtonSim->click();
    c.Image1->click();
    EXPECT_EQ(salvar, 1);
    EXPECT_EQ(testar, 1);
    EXPECT_TRUE(c.isVisible()); // stays open after save and test
    c.RespostaSalvarIR(QStringLiteral("OK"));
    EXPECT_EQ(c.TextResposta->text(), QStringLiteral("OK"));
    apoio::salvarTela(&c, QStringLiteral("ir_confirmacao"));

    // Shown again: the status line is cleared; a missing icon file keeps the picture.
    c.ShowForm(QStringLiteral("x"), QStringLiteral("y"), 12);
    EXPECT_EQ(c.TextResposta->text(), QString());
    EXPECT_EQ(c.ImageIcon->Picture().toImage(), power);
    c.ButtonNao->click();
    EXPECT_FALSE(c.isVisible());
    EXPECT_EQ(c.ultimoResultado(), mrNo);
}

// ---------------------------------------------------------------------------
// Tones

TEST(ConfirmacaoAprender, LinhaDoProtocoloDecodificado)
{
    Tconfirmirlearng c(testes::relogioInstalado());
    const struct {
        QString codigo;
        QString semCodigo;
        QString linha;
    } casos[] = {
        {codigoNECIdeal(0x04, 0xFB, 0x08, 0xF7), Tconfirmirlearng::TextoSemCodigo,
         QStringLiteral("NEC · endereço 0x04 · comando 0x08")},
        {codigoDeComandoIR({TProtocoloIR::RC6, 0x00, 0x0C}), Tconfirmirlearng::TextoSemCodigo,
         QStringLiteral("RC6 · endereço 0x00 · comando 0x0C")},
        {QStringLiteral("0000 006D 0000 0001 0010 0020"), Tconfirmirlearng::TextoSemCodigo,
         QStringLiteral("protocolo não reconhecido")},
        {QString(), Tconfirmirlearng::TextoSemCodigo, Tconfirmirlearng::TextoSemCodigo},
        {QString(), TFluxoIR::MsgFalhaAnalise, TFluxoIR::MsgFalhaAnalise},
    };
    for (const auto& k : casos) {
        c.setCodigo(k.codigo, k.semCodigo);
        EXPECT_EQ(c.TextProtocolo->text(), k.linha) << k.codigo.toStdString();
    }
    c.setCodigo(codigoNECIdeal(0x04, 0xFB, 0x08, 0xF7));
    c.ShowForm(QStringLiteral("Deseja utilizar a função para o botão Power configurado?"), QStringLiteral("Confirmação"), 0);
    c.RespostaSalvarIR(QStringLiteral("OK"));
    // The line sits between the question and the status line, clear of both.
    EXPECT_GE(c.TextProtocolo->y(), c.TextMSG->geometry().bottom());
    EXPECT_LE(c.TextProtocolo->geometry().bottom(), c.TextResposta->y());
    EXPECT_LE(c.TextResposta->geometry().bottom(), c.ButtonSim->y());
    apoio::salvarTela(&c, QStringLiteral("ir_confirmacao_protocolo"));
    c.ButtonNao->click();
}

TEST(Som, DoisBipesComPausa)
{
    const auto tons = TSom::tonsAprendido();
    ASSERT_EQ(tons.size(), 3);
    const QByteArray pcm = TSom::gerarPCM(tons);
    const int n = TSom::TaxaAmostras * 150 / 1000;
    ASSERT_EQ(pcm.size(), 3 * n * 2);
    const auto* s = reinterpret_cast<const qint16*>(pcm.constData());
    // Frequency of each segment from its zero crossings; the pause is silent.
    auto frequencia = [&](int inicio) {
        int cruzamentos = 0;
        for (int i = inicio + 1; i < inicio + n; ++i)
            if ((s[i - 1] < 0) != (s[i] < 0))
                ++cruzamentos;
        return cruzamentos / 2.0 / 0.150;
    };
    EXPECT_NEAR(frequencia(0), 800, 15);
    EXPECT_NEAR(frequencia(2 * n), 1200, 15);
    int maxPausa = 0;
    for (int i = n; i < 2 * n; ++i)
        maxPausa = std::max(maxPausa, std::abs(int(s[i])));
    EXPECT_EQ(maxPausa, 0);

    QList<TTom> tocados;
    TSom::setSaida([&](const QList<TTom>& t, const QByteArray&) { tocados = t; });
    TSom::Som();
    EXPECT_EQ(tocados.size(), 3);
    EXPECT_EQ(tocados[2].frequenciaHz, 1200);
    TSom::setSaida([](const QList<TTom>&, const QByteArray&) {});
}

// The device path: whatever the machine has (often no sound device here),
// playing returns at once and nothing fails.
TEST(Som, DispositivoRealNaoBloqueiaNemFalha)
{
    TSom::setSaida({});
    QElapsedTimer t;
    t.start();
    TSom::Som();
    EXPECT_LT(t.elapsed(), 400); // the tones last 450 ms: not waited for
    // Once played (or refused by the device), the output goes.
    EXPECT_TRUE(apoio::esperar([] { return QCoreApplication::instance()->findChildren<QAudioSink*>().isEmpty(); }));
    TSom::setSaida([](const QList<TTom>&, const QByteArray&) {});
}
