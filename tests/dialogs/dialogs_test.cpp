// The wait, yes/no and device wait boxes: results, time limits on the test
// clock, texts, the picture cycle, names, and a screenshot of each box.
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "dialogs/aboutboxfrm.h"
#include "dialogs/confirmboxfrm.h"
#include "dialogs/mensagemfrm.h"
#include "dialogs/TimerRelogio.h"
#include "dialogs/waitdevicesfrm.h"
#include "common/TestClock.h"
#include "widgets/AniImg.h"
#include "widgets/Image.h"

namespace {

// Records when (on the test clock) and with what a showing ended.
struct Resultado {
    std::optional<int> valor;
    qint64 quando = -1;
};

QCoro::Task<> aguardar(QCoro::Task<int> t, Resultado* r)
{
    const int v = co_await std::move(t);
    r->valor = v;
    r->quando = testes::relogioAtual().nowMs();
}

// Lets the awaiting callers of a box that just closed resume.
void girar() { QCoreApplication::processEvents(); }

void tecla(QWidget* w, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

void teclaEsc(QWidget* w) { tecla(w, Qt::Key_Escape); }

QString pastaScreenshots()
{
    const QString dir = qEnvironmentVariable("ORVIK_BUILD_DIR", QDir::currentPath()) + QStringLiteral("/screenshots");
    QDir().mkpath(dir);
    return dir;
}

class Caixas : public ::testing::Test {
public:
    TestClock clock{TestClock::Mode::Manual};
    ScopedClock scoped{&clock};
    TfrmAbout about{clock};
    Tconfirmbox confirm{clock};
    TConfirmBoxImage confirmImage{clock};
    Twaitdevices wait{clock};

    void avancar(qint64 ms)
    {
        clock.advance(ms);
        girar();
    }

protected:
    void SetUp() override { Twaitdevices::reiniciarContagem(); }
    void TearDown() override { QCoreApplication::processEvents(); }
};

// ---------------------------------------------------------------- results

struct CasoResultado {
    const char* nome;
    std::function<QCoro::Task<int>(Caixas&)> mostrar;
    qint64 antes;                        // advance before the action
    std::function<void(Caixas&)> acao;   // may be empty
    qint64 depois;                       // advance after the action
    int esperado;
    qint64 quando;                       // clock time the result arrives
};

class Resultados : public Caixas, public ::testing::WithParamInterface<CasoResultado> {};

TEST_P(Resultados, ShowingEndsWithTheExpectedResultAtTheExpectedTime)
{
    const CasoResultado& c = GetParam();
    Resultado r;
    auto task = aguardar(c.mostrar(*this), &r);
    avancar(c.antes);
    EXPECT_FALSE(r.valor.has_value()) << "ended before its time";
    if (c.acao) {
        c.acao(*this);
        girar();
    }
    avancar(c.depois);
    ASSERT_TRUE(r.valor.has_value());
    EXPECT_EQ(*r.valor, c.esperado);
    EXPECT_EQ(r.quando, c.quando);
    EXPECT_FALSE(about.isVisible());
    EXPECT_FALSE(confirm.isVisible());
    EXPECT_FALSE(wait.isVisible());
}

const char* kPergunta = "Deseja iniciar o processo de envio das configurações?";

INSTANTIATE_TEST_SUITE_P(
    Tabela, Resultados,
    ::testing::Values(
        CasoResultado{"confirm_timed_yes", [](Caixas& f) { return f.confirm.ShowFormTimed(kPergunta, "Orvik", 20000); },
                      5000, [](Caixas& f) { f.confirm.ButtonSim->click(); }, 0, mrYes, 5000},
        CasoResultado{"confirm_timed_no", [](Caixas& f) { return f.confirm.ShowFormTimed(kPergunta, "Orvik", 20000); },
                      100, [](Caixas& f) { f.confirm.ButtonNao->click(); }, 0, mrNo, 100},
        CasoResultado{"confirm_timed_unanswered", [](Caixas& f) { return f.confirm.ShowFormTimed(kPergunta, "Orvik", 20000); },
                      19999, {}, 1, mrCancel, 20000},
        CasoResultado{"confirm_closeform", [](Caixas& f) { return f.confirm.ShowForm("Texto", "Titulo"); },
                      60000, [](Caixas& f) { f.confirm.CloseForm(); }, 0, mrCancel, 60000},
        CasoResultado{"confirm_escape", [](Caixas& f) { return f.confirm.ShowForm("Texto", "Titulo"); },
                      10, [](Caixas& f) { teclaEsc(&f.confirm); }, 0, mrCancel, 10},
        CasoResultado{"confirm_keyboard_no", [](Caixas& f) { return f.confirm.ShowForm("Texto", "Titulo"); },
                      10, [](Caixas& f) { tecla(f.confirm.ButtonNao, Qt::Key_Return); }, 0, mrNo, 10},
        CasoResultado{"confirm_image_yes", [](Caixas& f) { return f.confirmImage.ShowForm("Texto", "Titulo", QPixmap()); },
                      10, [](Caixas& f) { f.confirmImage.ButtonSim->click(); }, 0, mrYes, 10},
        CasoResultado{"about_timed_3000", [](Caixas& f) { return f.about.ShowFormTimed("Procurando Centrais", 3000); },
                      2999, {}, 1, mrCancel, 3000},
        CasoResultado{"about_timed_4000", [](Caixas& f) { return f.about.ShowFormTimed("Procurando Dispositivos", 4000); },
                      3999, {}, 1, mrCancel, 4000},
        CasoResultado{"about_closeform", [](Caixas& f) { return f.about.ShowForm("Aguarde"); },
                      700, [](Caixas& f) { f.about.CloseForm(); }, 0, mrCancel, 700},
        CasoResultado{"about_closeform_not_modal", [](Caixas& f) { return f.about.ShowFormModal(); },
                      50, [](Caixas& f) { f.about.CloseFormNotModal(); }, 0, mrCancel, 50},
        CasoResultado{"about_timed_closed_early", [](Caixas& f) { return f.about.ShowFormTimed("x", 3000); },
                      1000, [](Caixas& f) { f.about.CloseForm(); }, 5000, mrCancel, 1000},
        CasoResultado{"waitdevices_device_reported", [](Caixas& f) { return f.wait.ShowModal(); },
                      4000, [](Caixas& f) { f.wait.CloseForm(); }, 0, mrYes, 4000},
        CasoResultado{"waitdevices_gives_up_after_12s", [](Caixas& f) { return f.wait.ShowModal(); },
                      11999, {}, 1, mrCancel, 12000},
        CasoResultado{"waitdevices_escape", [](Caixas& f) { return f.wait.ShowModal(); },
                      300, [](Caixas& f) { teclaEsc(&f.wait); }, 0, mrCancel, 300},
        CasoResultado{"waitdevices_cancelar", [](Caixas& f) { return f.wait.ShowModal(); },
                      5000, [](Caixas& f) { f.wait.ButtonCancelar->click(); }, 0, mrCancel, 5000},
        CasoResultado{"waitdevices_cancelar_keyboard", [](Caixas& f) { return f.wait.ShowModal(); },
                      700, [](Caixas& f) { tecla(f.wait.ButtonCancelar, Qt::Key_Space); }, 0, mrCancel, 700}),
    [](const ::testing::TestParamInfo<CasoResultado>& i) { return std::string(i.param.nome); });

// ---------------------------------------------------------------- TfrmAbout

TEST_F(Caixas, WaitBoxTexts)
{
    EXPECT_EQ(about.texto(), QStringLiteral("Comunicando com o servidor."));
    about.ShowFormNotModal(QStringLiteral("Salvando no servidor. Aguarde."));
    EXPECT_TRUE(about.isVisible());
    EXPECT_FALSE(about.emEsperaModal());
    EXPECT_EQ(about.Text1->text(), QStringLiteral("Salvando no servidor. Aguarde."));
    about.CloseFormNotModal();
    EXPECT_FALSE(about.isVisible());
    // A plain showing keeps the last text.
    Resultado r;
    auto t = aguardar(about.ShowFormModal(), &r);
    EXPECT_TRUE(about.emEsperaModal());
    EXPECT_EQ(about.Text1->text(), QStringLiteral("Salvando no servidor. Aguarde."));
    about.CloseForm();
    girar();
    EXPECT_EQ(r.valor, mrCancel);
}

TEST_F(Caixas, WaitBoxLimitOutlivesTheShowingThatStartedIt)
{
    about.ShowFormTimedNotModal(QStringLiteral("Aguarde. Enviando código."), 5000);
    avancar(1000);
    about.CloseFormNotModal(); // the limit stays on
    EXPECT_FALSE(about.isVisible());
    avancar(1000);
    about.ShowFormNotModal(QStringLiteral("Salvando no servidor. Aguarde."));
    avancar(2999);
    EXPECT_TRUE(about.isVisible());
    EXPECT_EQ(about.texto(), QStringLiteral("Salvando no servidor. Aguarde."));
    avancar(1); // 5000 ms after the first showing
    EXPECT_FALSE(about.isVisible());
    EXPECT_FALSE(about.TimerFrmAbout->Enabled());
}

TEST_F(Caixas, WaitBoxCloseFormStopsTheLimit)
{
    about.ShowFormTimedNotModal(QStringLiteral("Acessando o site de configuração."), 20000);
    avancar(3000);
    about.CloseForm(); // the page loaded early
    about.ShowFormNotModal(QStringLiteral("Comunicando com o servidor. Aguarde."));
    avancar(60000);
    EXPECT_TRUE(about.isVisible());
    about.CloseForm();
}

TEST_F(Caixas, WaitBoxModalShowingKeepsTheEventLoopRunning)
{
    // While a caller awaits the modal box, timers and queued work still run.
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (++ticks == 3)
            about.CloseForm();
    });
    timer.start(1);
    const int r = QCoro::waitFor(about.ShowForm(QStringLiteral("Comunicando com o servidor. Aguarde.")));
    EXPECT_EQ(r, mrCancel);
    EXPECT_EQ(ticks, 3);
}

TEST_F(Caixas, WaitBoxAnimatesOnlyWhileShown)
{
    EXPECT_EQ(about.ImageList1->Count(), 3);
    EXPECT_EQ(about.AnimateImage1->StopFrame(), 2);
    EXPECT_EQ(about.AnimateImage1->GetInterval(), 250);
    EXPECT_FALSE(about.AnimateImage1->timerAtivo());
    about.ShowFormNM();
    EXPECT_TRUE(about.AnimateImage1->timerAtivo());
    const int f0 = about.AnimateImage1->FrameIndex();
    avancar(250);
    EXPECT_EQ(about.AnimateImage1->FrameIndex(), (f0 + 1) % 3);
    about.CloseFormNotModal();
    EXPECT_FALSE(about.AnimateImage1->timerAtivo());
}

TEST(CaixasRelogioInstantaneo, TimedWaitReturnsAtOnceAndRecordsItsLimit)
{
    TestClock clock(TestClock::Mode::Instant);
    ScopedClock scoped(&clock);
    TfrmAbout about(clock);
    const int r = QCoro::waitFor(about.ShowFormTimed(QStringLiteral("Procurando Centrais"), 3000));
    EXPECT_EQ(r, mrCancel);
    EXPECT_EQ(clock.pauses(), QList<int>{3000}); // no animation frames recorded

    // A non-modal box left open does not keep the loop busy.
    about.ShowFormNotModal(QStringLiteral("Salvando no servidor. Aguarde."));
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(clock.pauses(), QList<int>{3000});
    about.CloseFormNotModal();
}

// ---------------------------------------------------------------- Twaitdevices

TEST_F(Caixas, DevicePicturesCycleAndContinueAcrossShowings)
{
    auto visivel = [&] {
        QStringList v;
        for (TImage* i : {wait.ImageIRBlaster, wait.ImageKeypad, wait.ImagePlug})
            if (i->isVisibleTo(wait.Panel1))
                v << i->objectName();
        return v;
    };
    EXPECT_EQ(visivel(), QStringList{QStringLiteral("ImageIRBlaster")});

    Resultado r1;
    auto t1 = aguardar(wait.ShowModal(), &r1);
    const QStringList esperado1[] = {{"ImageIRBlaster"}, {"ImageKeypad"}, {"ImagePlug"}, {"ImageIRBlaster"}, {"ImageKeypad"}};
    for (const QStringList& e : esperado1) {
        avancar(2000);
        EXPECT_EQ(visivel(), e);
    }
    EXPECT_EQ(Twaitdevices::contagem(), 3);
    wait.CloseForm();
    girar();
    EXPECT_EQ(r1.valor, mrYes);

    // Hidden: nothing moves.
    avancar(10000);
    EXPECT_EQ(visivel(), QStringList{QStringLiteral("ImageKeypad")});

    Resultado r2;
    auto t2 = aguardar(wait.ShowModal(), &r2);
    EXPECT_EQ(visivel(), QStringList{QStringLiteral("ImageKeypad")});
    avancar(2000);
    EXPECT_EQ(visivel(), QStringList{QStringLiteral("ImagePlug")});
    avancar(2000);
    EXPECT_EQ(visivel(), QStringList{QStringLiteral("ImageIRBlaster")});
    avancar(8000); // 12 s of this showing
    EXPECT_EQ(r2.valor, mrCancel);
    EXPECT_FALSE(wait.TimerAnimacao->Enabled());
    EXPECT_FALSE(wait.TimerWaitDevices->Enabled());
}

TEST_F(Caixas, DeviceBoxCloseFormWhileHiddenLeavesNextShowingFresh)
{
    int fechados = 0;
    QObject::connect(&wait, &TCaixaBase::fechado, [&](int) { ++fechados; });
    wait.CloseForm(); // a late device report
    EXPECT_EQ(fechados, 0);
    EXPECT_FALSE(wait.isVisible());

    Resultado r;
    auto t = aguardar(wait.ShowModal(), &r);
    EXPECT_TRUE(wait.isVisible());
    EXPECT_EQ(wait.Text1->text(), QStringLiteral("Execute o procedimento para o reconhecimento do dispositivo"));
    avancar(12000);
    EXPECT_EQ(r.valor, mrCancel);
    EXPECT_EQ(fechados, 1);
}

TEST_F(Caixas, DeviceBoxTimeLimitCountsFromEachShowing)
{
    Resultado r1;
    auto t1 = aguardar(wait.ShowModal(), &r1);
    avancar(5000);
    wait.CloseForm();
    Resultado r2;
    auto t2 = aguardar(wait.ShowModal(), &r2);
    avancar(11999);
    EXPECT_FALSE(r2.valor.has_value());
    avancar(1);
    EXPECT_EQ(r2.valor, mrCancel);
    EXPECT_EQ(r2.quando, 5000 + 12000);
}

// ---------------------------------------------------------------- timer

TEST(TimerRelogio, RepeatsRestartsOnNewIntervalAndStops)
{
    TestClock clock(TestClock::Mode::Manual);
    ScopedClock scoped(&clock);
    TTimerRelogio t(clock, nullptr, 1000);
    QList<qint64> disparos;
    t.OnTimer = [&] { disparos << clock.nowMs(); };
    t.setEnabled(true);
    clock.advance(2500);
    t.setInterval(1000);  // same interval: keeps running in phase
    t.setInterval(400);   // new interval: restarts now
    clock.advance(900);
    t.setEnabled(true);   // already on: no change
    clock.advance(300);
    t.setEnabled(false);
    clock.advance(5000);
    EXPECT_EQ(disparos, (QList<qint64>{1000, 2000, 2900, 3300, 3700}));
}

// ---------------------------------------------------------------- names

TEST_F(Caixas, ControlsCarryTheirNamesAndButtonsTheirWords)
{
    const struct { QWidget* caixa; QStringList nomes; } tabela[] = {
        {&about, {"fundo", "PanelControls", "titulo", "AnimateImage1", "Text1"}},
        {&confirm, {"fundo", "PanelControls", "TextTitulo", "TextMSG", "ButtonSim", "ButtonNao"}},
        {&confirmImage, {"fundo", "PanelControls", "TextTitulo", "TextMSG", "ButtonSim", "ButtonNao", "ImageConfirm"}},
        {&wait, {"fundo", "PanelControls", "titulo", "Panel1", "ImageIRBlaster", "ImageKeypad", "ImagePlug", "Text1"}},
    };
    for (const auto& l : tabela)
        for (const QString& n : l.nomes)
            EXPECT_NE(l.caixa->findChild<QWidget*>(n), nullptr) << qPrintable(l.caixa->objectName()) << " " << qPrintable(n);
    EXPECT_NE(about.findChild<QObject*>(QStringLiteral("TimerFrmAbout")), nullptr);
    EXPECT_NE(confirm.findChild<QObject*>(QStringLiteral("TimerConfirmBox")), nullptr);
    EXPECT_NE(wait.findChild<QObject*>(QStringLiteral("TimerWaitDevices")), nullptr);
    EXPECT_NE(wait.findChild<QObject*>(QStringLiteral("TimerAnimacao")), nullptr);

    for (Tconfirmbox* c : {&confirm, static_cast<Tconfirmbox*>(&confirmImage)}) {
        EXPECT_EQ(c->ButtonSim->accessibleName(), QStringLiteral("Sim"));
        EXPECT_EQ(c->ButtonNao->accessibleName(), QStringLiteral("Não"));
        EXPECT_FALSE(c->ButtonSim->Picture().isNull());
        EXPECT_FALSE(c->ButtonNao->Picture().isNull());
        QAccessibleInterface* ai = QAccessible::queryAccessibleInterface(c->ButtonSim);
        ASSERT_NE(ai, nullptr);
        EXPECT_EQ(ai->role(), QAccessible::Button);
    }
    for (TImage* i : {wait.ImageIRBlaster, wait.ImageKeypad, wait.ImagePlug})
        EXPECT_FALSE(i->Picture().isNull()) << qPrintable(i->objectName());
}

TEST(CaixasGlobais, OneBoxEachReusedAcrossCalls)
{
    TestClock clock(TestClock::Mode::Manual);
    auto* a = new TfrmAbout(clock);
    EXPECT_EQ(frmAbout(), a);
    EXPECT_EQ(frmAbout(), frmAbout());
    auto* segunda = new TfrmAbout(clock); // the first one made stays the shared one
    EXPECT_EQ(frmAbout(), a);
    delete segunda;
    delete a;
    EXPECT_EQ(frmAbout(), nullptr); // gone with the box
    auto* c = new Tconfirmbox(clock);
    EXPECT_EQ(confirmbox(), c);
    delete c;
    auto* w = new Twaitdevices(clock);
    EXPECT_EQ(waitdevices(), w);
    delete w;
}

TEST_F(Caixas, DeviceWaitCountsTheSecondsDownAndCancelarIsTheUsersOwn)
{
    QSignalSpy cancelado(&wait, &Twaitdevices::cancelado);
    Resultado r;
    auto t = aguardar(wait.ShowModal(), &r);
    EXPECT_EQ(wait.TextTempo->text(), QStringLiteral("Tempo restante: 12 s"));
    EXPECT_TRUE(wait.ButtonCancelar->isVisible());
    EXPECT_EQ(wait.focusWidget(), wait.ButtonCancelar); // the box's first control
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(wait.ButtonCancelar);
    EXPECT_EQ(a->role(), QAccessible::Button);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Cancelar"));
    const std::pair<qint64, int> passos[] = {{1000, 11}, {4000, 7}, {6999, 1}};
    for (const auto& [ms, restam] : passos) {
        avancar(ms);
        EXPECT_EQ(wait.TextTempo->text(), Twaitdevices::textoTempo(restam));
    }
    EXPECT_FALSE(r.valor.has_value());
    // The time limit is not the user's cancel.
    avancar(1);
    ASSERT_TRUE(r.valor.has_value());
    EXPECT_EQ(*r.valor, mrCancel);
    EXPECT_EQ(cancelado.count(), 0);
    EXPECT_EQ(wait.TextTempo->text(), QStringLiteral("Tempo restante: 0 s"));

    // A fresh showing starts again from 12 s; "Cancelar" ends it at once.
    Resultado r2;
    auto t2 = aguardar(wait.ShowModal(), &r2);
    EXPECT_EQ(wait.TextTempo->text(), QStringLiteral("Tempo restante: 12 s"));
    avancar(3000);
    EXPECT_EQ(wait.TextTempo->text(), QStringLiteral("Tempo restante: 9 s"));
    wait.ButtonCancelar->click();
    girar();
    EXPECT_EQ(r2.valor, mrCancel);
    EXPECT_EQ(cancelado.count(), 1);
    EXPECT_FALSE(wait.isVisible());
    // Nothing runs on after it.
    avancar(20000);
    EXPECT_EQ(wait.TextTempo->text(), QStringLiteral("Tempo restante: 9 s"));
}

// ---------------------------------------------------------------- TfrmMensagem

TEST(Mensagem, CaixaDoProgramaComTituloTextoEOk)
{
    QWidget janela;
    janela.resize(600, 400);
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    QPointer<TfrmMensagem> m = new TfrmMensagem(&janela);
    m->setAttribute(Qt::WA_DeleteOnClose);
    m->setMensagem(QStringLiteral("Não foi possível salvar no servidor."));
    m->abrir();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m));
    // The wait box's look: frameless, panel colour, white frame line.
    EXPECT_TRUE(m->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(m->windowModality(), Qt::WindowModal);
    EXPECT_EQ(m->palette().color(QPalette::Window), TCaixaBase::corPainel());
    EXPECT_EQ(m->fundo->PenColor(), QColor(Qt::white));
    EXPECT_EQ(m->text(), QStringLiteral("Não foi possível salvar no servidor."));
    EXPECT_EQ(m->titulo(), QStringLiteral("Orvik"));
    QAccessibleInterface* caixa = QAccessible::queryAccessibleInterface(m.data());
    EXPECT_EQ(caixa->role(), QAccessible::AlertMessage);
    EXPECT_EQ(caixa->text(QAccessible::Name), QStringLiteral("Orvik"));
    EXPECT_EQ(caixa->text(QAccessible::Description), QStringLiteral("Não foi possível salvar no servidor."));
    QAccessibleInterface* ok = QAccessible::queryAccessibleInterface(m->ButtonOk);
    EXPECT_EQ(ok->role(), QAccessible::Button);
    EXPECT_EQ(ok->text(QAccessible::Name), QStringLiteral("OK"));
    EXPECT_EQ(m->focusWidget(), m->ButtonOk);
    QTest::keyClick(m->ButtonOk, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m.isNull(); }, 2000));
}

struct CasoFechar {
    const char* nome;
    std::function<void(TfrmMensagem*)> fechar;
};

class FecharMensagem : public ::testing::TestWithParam<CasoFechar> {};

TEST_P(FecharMensagem, FechaESeDesfaz)
{
    QPointer<TfrmMensagem> m = new TfrmMensagem();
    m->setAttribute(Qt::WA_DeleteOnClose);
    m->setMensagem(QStringLiteral("Texto"));
    m->abrir();
    GetParam().fechar(m);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m.isNull(); }, 2000)) << GetParam().nome;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FecharMensagem,
    ::testing::Values(CasoFechar{"ok_clicado", [](TfrmMensagem* m) { m->ButtonOk->click(); }},
                      CasoFechar{"espaco", [](TfrmMensagem* m) { QTest::keyClick(m->ButtonOk, Qt::Key_Space); }},
                      CasoFechar{"esc", [](TfrmMensagem* m) { QTest::keyClick(m, Qt::Key_Escape); }},
                      CasoFechar{"enter_na_caixa", [](TfrmMensagem* m) { QTest::keyClick(m, Qt::Key_Enter); }},
                      CasoFechar{"close", [](TfrmMensagem* m) { m->close(); }}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST(Mensagem, ATextoLongoACaixaCresceEOTextoCabeInteiro)
{
    TfrmMensagem curta;
    curta.setMensagem(QStringLiteral("Curta."));
    TfrmMensagem longa;
    const QString texto = QStringLiteral(
        "Não foi possível salvar no servidor a central Central Sala. Ela fica na lista e será salva na próxima "
        "resposta da central ou ao clicar nela.\nO servidor não respondeu dentro do tempo.");
    longa.setMensagem(texto);
    EXPECT_GT(longa.height(), curta.height());
    const QRect precisa = longa.TextMSG->fontMetrics().boundingRect(
        QRect(0, 0, longa.TextMSG->width(), 10000), Qt::TextWordWrap, texto);
    EXPECT_GE(longa.TextMSG->height(), precisa.height());
    EXPECT_GE(longa.ButtonOk->y(), longa.TextMSG->geometry().bottom());
}

// ---------------------------------------------------------------- screenshots

TEST_F(Caixas, Screenshots)
{
    const QString dir = pastaScreenshots();
    about.ShowFormNotModal(QStringLiteral("Comunicando com o servidor. Aguarde."));
    avancar(250);
    EXPECT_TRUE(about.grab().save(dir + QStringLiteral("/dialog_frmAbout.png")));
    about.CloseForm();

    auto t1 = confirm.ShowForm(QString::fromUtf8(kPergunta), QStringLiteral("Orvik"));
    EXPECT_TRUE(confirm.grab().save(dir + QStringLiteral("/dialog_confirmbox.png")));
    confirm.CloseForm();

    auto t2 = confirmImage.ShowForm(QStringLiteral("Deseja utilizar a função para o botão Volume + configurado?"),
                                    QStringLiteral("Confirmação"), QPixmap(QDir(qEnvironmentVariable("ORVIK_DATA_DIR")).filePath(QStringLiteral("icons/btn_vol_mais.png"))));
    EXPECT_TRUE(confirmImage.grab().save(dir + QStringLiteral("/dialog_confirmboximage.png")));
    confirmImage.CloseForm();

    TfrmMensagem mensagem;
    mensagem.setMensagem(QStringLiteral("Não foi possível salvar no servidor. O dispositivo não foi cadastrado; "
                                        "repita o reconhecimento."));
    mensagem.abrir();
    EXPECT_TRUE(mensagem.grab().save(dir + QStringLiteral("/dialog_mensagem.png")));
    mensagem.hide();

    auto t3 = wait.ShowModal();
    for (const char* nome : {"iav", "keypad", "plug"}) {
        avancar(2000);
        EXPECT_TRUE(wait.grab().save(dir + QStringLiteral("/dialog_waitdevices_%1.png").arg(QLatin1String(nome))));
    }
    wait.CloseForm();
}

} // namespace
