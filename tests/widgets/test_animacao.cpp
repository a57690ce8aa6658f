#include <gtest/gtest.h>

#include "fixtures.h"
#include "common/TestClock.h"
#include "widgets/AniImg.h"

namespace {

QPixmap quadro(int w, int h, QColor c)
{
    QPixmap p(w, h);
    p.fill(c);
    return p;
}

class Animacao : public ::testing::Test {
protected:
    TestClock relogio{TestClock::Mode::Manual};
    TImageList lista{16, 16};
    TAnimateImage anim{relogio};
    std::vector<int> quadros;

    void encher(int n)
    {
        for (int i = 0; i < n; ++i)
            lista.Add(quadro(16, 16, QColor::fromHsv(i * 40, 200, 200)));
        anim.SetImages(&lista);
        anim.OnFrame = [this](QObject*) { quadros.push_back(anim.FrameIndex()); };
    }
    void avancar(int ticks)
    {
        for (int i = 0; i < ticks; ++i)
            relogio.advance(anim.GetInterval());
    }
};

TEST_F(Animacao, Padroes)
{
    EXPECT_FALSE(anim.Active());
    EXPECT_TRUE(anim.Center());
    EXPECT_TRUE(anim.Transparent());
    EXPECT_EQ(anim.FrameIndex(), 0);
    EXPECT_EQ(anim.NumLoops(), 0);
    EXPECT_EQ(anim.GetInterval(), 250);
    EXPECT_EQ(anim.size(), QSize(100, 100));
}

TEST_F(Animacao, InicioIgualAoFimNuncaInicia)
{
    encher(1);
    EXPECT_EQ(anim.StopFrame(), 0); // one image: StopFrame 0
    anim.SetActive(true);
    EXPECT_FALSE(anim.timerAtivo());
    EXPECT_EQ(relogio.pendingCount(), 0);
    avancar(5);
    EXPECT_TRUE(quadros.empty());
}

TEST_F(Animacao, DuasVoltasParamNoUltimoQuadro)
{
    encher(3);
    anim.SetNumLoops(2);
    anim.SetActive(true);
    EXPECT_TRUE(anim.timerAtivo());
    EXPECT_EQ(anim.FrameIndex(), 0);
    avancar(10);
    EXPECT_EQ(quadros, (std::vector<int>{1, 2, 0, 1, 2}));
    EXPECT_FALSE(anim.Active());
    EXPECT_FALSE(anim.timerAtivo());
    EXPECT_EQ(anim.FrameIndex(), 2);
    EXPECT_EQ(anim.LoopCount(), 2);
    // Every wait went through the injected clock with the control's interval.
    for (int ms : relogio.pauses())
        EXPECT_EQ(ms, 250);
}

TEST_F(Animacao, ReversoComeçaNoFim)
{
    encher(3);
    anim.SetReverse(true);
    int voltas = 0;
    anim.OnWrap = [&](QObject*) { ++voltas; };
    anim.SetActive(true);
    EXPECT_EQ(anim.FrameIndex(), 2);
    avancar(4);
    EXPECT_EQ(quadros, (std::vector<int>{1, 0, 2, 1}));
    EXPECT_EQ(voltas, 1);
    EXPECT_TRUE(anim.timerAtivo()); // endless
    anim.SetActive(false);
    EXPECT_FALSE(anim.timerAtivo());
    avancar(3);
    EXPECT_EQ(quadros.size(), 4u);
}

TEST_F(Animacao, IntervaloNovoReiniciaOTimer)
{
    encher(4);
    anim.SetActive(true);
    anim.SetInterval(100);
    relogio.advance(100);
    EXPECT_EQ(quadros, std::vector<int>{1});
    relogio.advance(150); // one tick at 200; the old 250 ms wait is void
    EXPECT_EQ(quadros, (std::vector<int>{1, 2}));
}

struct CasoFrame {
    const char* nome;
    int inicio, fim, valor, esperado;
};

class SetFrameIndex : public Animacao, public ::testing::WithParamInterface<CasoFrame> {};

TEST_P(SetFrameIndex, SoDentroDaFaixa)
{
    encher(6);
    anim.SetStopFrame(GetParam().fim);
    anim.SetStartFrame(GetParam().inicio);
    anim.SetFrameIndex(GetParam().valor);
    EXPECT_EQ(anim.FrameIndex(), GetParam().esperado) << GetParam().nome;
}

INSTANTIATE_TEST_SUITE_P(Casos, SetFrameIndex,
                         ::testing::Values(CasoFrame{"dentro", 1, 4, 3, 3},
                                           CasoFrame{"acima_ignorado", 1, 4, 5, 1},
                                           CasoFrame{"abaixo_ignorado", 2, 4, 1, 2},
                                           CasoFrame{"menos_um_aceito", 1, 4, -1, -1},
                                           CasoFrame{"muito_negativo_vira_menos_um", 1, 4, -9, -1}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Animacao, RegrasDeStartEStop)
{
    encher(5); // range 0..4
    EXPECT_EQ(anim.StopFrame(), 4);
    anim.SetFrameIndex(4);
    anim.SetStopFrame(2); // moves the frame down
    EXPECT_EQ(anim.StopFrame(), 2);
    EXPECT_EQ(anim.FrameIndex(), 2);
    anim.SetStopFrame(9); // beyond the list: ignored
    EXPECT_EQ(anim.StopFrame(), 2);
    anim.SetStartFrame(3); // above StopFrame: ignored
    EXPECT_EQ(anim.StartFrame(), 0);
    anim.SetFrameIndex(0);
    anim.SetStartFrame(1); // moves the frame up
    EXPECT_EQ(anim.FrameIndex(), 1);
    anim.SetStartFrame(-4); // negative becomes 0
    EXPECT_EQ(anim.StartFrame(), 0);
    anim.SetStopFrame(0);
    anim.SetActive(true);
    EXPECT_FALSE(anim.timerAtivo()); // one frame in range
    anim.SetStopFrame(1);
    EXPECT_TRUE(anim.timerAtivo());
}

TEST_F(Animacao, CarregandoSoGuardaEAtivaNoFim)
{
    encher(3);
    anim.BeginLoading();
    anim.SetActive(true);
    anim.SetFrameIndex(7);
    EXPECT_FALSE(anim.timerAtivo());
    EXPECT_EQ(anim.FrameIndex(), 7);
    anim.SetFrameIndex(1);
    anim.Loaded();
    EXPECT_TRUE(anim.timerAtivo());
    EXPECT_EQ(anim.FrameIndex(), 0);
}

TEST_F(Animacao, ListaDestruidaSoltaAsImagens)
{
    auto* outra = new TImageList(8, 8);
    outra->Add(quadro(8, 8, Qt::red));
    outra->Add(quadro(8, 8, Qt::blue));
    anim.SetImages(outra);
    anim.SetActive(true);
    EXPECT_TRUE(anim.timerAtivo());
    delete outra;
    EXPECT_EQ(anim.Images(), nullptr);
    EXPECT_FALSE(anim.timerAtivo());
    avancar(2); // no crash, nothing to draw
}

TEST_F(Animacao, CentroTruncaParaZero)
{
    TImageList grande(256, 256);
    grande.Add(quadro(256, 256, Qt::green));
    anim.resize(289, 185);
    anim.SetImages(&grande);
    EXPECT_EQ(anim.framePos(), QPoint(16, -35));
    anim.SetCenter(false);
    EXPECT_EQ(anim.framePos(), QPoint(0, 0));
}

TEST_F(Animacao, PintaOQuadroAtual)
{
    encher(3);
    anim.resize(16, 16);
    anim.SetTransparent(false);
    anim.SetFrameIndex(2);
    const QImage img = anim.grab().toImage();
    EXPECT_EQ(img.pixelColor(8, 8).rgb(), QColor::fromHsv(80, 200, 200).rgb());
}

} // namespace
