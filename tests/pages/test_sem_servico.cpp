// Page behaviour that needs no service: a discovery answer before the login,
// the address of a new curtain, the send question without a central.
#include "Bancada.h"

#include "lan/Main_Form.h"
#include "wizard/MainEstrutura.h"
#include "wizard/PaginaCentrais.h"
#include "wizard/PaginaConclusao.h"
#include "wizard/PaginaCortinas.h"

#include "widgets/Image.h"

#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

using namespace paginas;

namespace {

std::unique_ptr<TMainEstrutura> janela()
{
    auto w = std::make_unique<TMainEstrutura>();
    w->show();
    esperar([&] { return !w->TimerInicioLogin->isActive(); });
    return w;
}

TEST(SemServico, RespostaDeCentralAntesDoLoginEIgnorada)
{
    RelogioRapido relogio;
    ScopedClock escopo(&relogio);
    auto w = janela();
    QByteArray resposta = QByteArray::fromHex("6F00001A2B3C4D89"); // a discovery answer, as the listener hands it on
    resposta += QByteArray("Central").leftJustified(26, '\0') + QByteArray("1.0").leftJustified(8, '\0') + '\0';
    w->link().UDPServerUDPRead(resposta, QStringLiteral("127.0.0.89"));
    QCoreApplication::processEvents(); // the answer is handled at once, and ignored
    EXPECT_FALSE(w->sel().current_bancodados);
    EXPECT_EQ(w->paginaCentrais().respostasPendentes(), 0);
    EXPECT_TRUE(w->paineis(PaginaCentrais).isEmpty());
    EXPECT_EQ(w->ultimaMensagem(), QString());
    EXPECT_FALSE(w->ocupado());
}

TEST(SemServico, EnderecoDaNovaCortinaEOMenorLivreDe1A15)
{
    auto w = janela();
    struct Caso {
        const char* nome;
        QList<int> usados;
        int esperado;
    };
    QList<int> todos;
    for (int a = 1; a <= 15; ++a)
        todos << a;
    const QList<Caso> casos{{"vazio", {}, 1},
                            {"seguidos", {1, 2, 3}, 4},
                            {"buraco do 2", {1, 3, 4}, 2},
                            {"fora da faixa ignorados", {0, 16, 300, -1}, 1},
                            {"todos usados", todos, 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        auto d = std::make_shared<Tdispositivos>();
        for (int mac : c.usados) {
            auto carga = std::make_shared<Tcargas>();
            carga->mac = mac;
            d->lcargas.append(carga);
        }
        w->sel().current_dispositivo = d;
        EXPECT_EQ(w->paginaCortinas().GetCortinaMACID(), c.esperado);
    }
}

TEST(SemServico, EnviarSemCentralSelecionadaAvisaENaoPergunta)
{
    RelogioRapido relogio;
    ScopedClock escopo(&relogio);
    auto w = janela();
    w->goToConcluir();
    clicar(w->botao(QStringLiteral("Image41")));
    ASSERT_TRUE(esperar([&] { return !w->ultimaMensagem().isEmpty() && !w->ocupado(); }));
    EXPECT_FALSE(w->ocupado());
    EXPECT_FALSE(w->link().MemoLog().contains(QStringLiteral("Solicitando Conexão")));
}

TEST(SemServico, CamerasMostraSoOTituloEVoltaAosDispositivos)
{
    auto w = janela();
    for (const char* botao : {"ImageToolCameraInicio", "ImageToolCameraVoltar"}) {
        SCOPED_TRACE(botao);
        w->goToCamera();
        EXPECT_EQ(w->frame(PaginaCameras).titulo->text(), QStringLiteral("CÂMERAS"));
        EXPECT_EQ(w->frame(PaginaCameras).carrossel, nullptr);
        salvarTela(w.get(), QStringLiteral("cameras"));
        clicar(w->botao(QString::fromLatin1(botao)));
        EXPECT_EQ(w->paginaAtual(), PaginaDispositivos);
    }
}

} // namespace
