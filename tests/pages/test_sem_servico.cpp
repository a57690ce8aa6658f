// Page behaviour that needs no service: a discovery answer before the login,
// the address of a new curtain, the send question without a central.
#include "Bancada.h"
#include "common/JanelaDeTeste.h"
#include "model/Temporizador.h"
#include "widgets/Image.h"
#include "wizard/ExecutorAcoes.h"
#include "wizard/Paginas.h"
#include "wizard/RelatorErros.h"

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
    auto w = std::unique_ptr<TMainEstrutura>(testes::novaJanelaPrincipal());
    w->show();
    esperar([&] { return !w->findChild<TTemporizador*>(QStringLiteral("TimerInicioLogin"))->isActive(); });
    return w;
}

TEST(SemServico, RespostaDeCentralAntesDoLoginEIgnorada)
{
    RelogioRapido relogio;
    ScopedClock escopo(&relogio);
    auto w = janela();
    QByteArray resposta = QByteArray::fromHex("6F00001A2B3C4D89"); // a discovery answer, as the listener hands it on
    resposta += QByteArray("Central").leftJustified(26, '\0') + QByteArray("1.0").leftJustified(8, '\0') + '\0';
    w->contexto().link.UDPServerUDPRead(resposta, QStringLiteral("127.0.0.89"));
    QCoreApplication::processEvents(); // the answer is handled at once, and ignored
    EXPECT_FALSE(w->contexto().sessao.sel.current_bancodados);
    EXPECT_EQ(w->pagina<TPaginaCentrais>().respostasPendentes(), 0);
    EXPECT_TRUE(w->navegacao().paineis(PaginaCentrais).isEmpty());
    EXPECT_EQ(w->erros().ultimaMensagem(), QString());
    EXPECT_FALSE(w->acoes().ocupado());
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
        w->contexto().sessao.sel.current_dispositivo = d;
        EXPECT_EQ(w->pagina<TPaginaCortinas>().GetCortinaMACID(), c.esperado);
    }
}

TEST(SemServico, EnviarSemCentralSelecionadaAvisaENaoPergunta)
{
    RelogioRapido relogio;
    ScopedClock escopo(&relogio);
    auto w = janela();
    w->navegacao().irPara(PaginaConclusao);
    clicar(w->navegacao().botao(QStringLiteral("Image41")));
    ASSERT_TRUE(esperar([&] { return !w->erros().ultimaMensagem().isEmpty() && !w->acoes().ocupado(); }));
    EXPECT_FALSE(w->acoes().ocupado());
    EXPECT_FALSE(w->contexto().link.MemoLog().contains(QStringLiteral("Solicitando Conexão")));
}

TEST(SemServico, CamerasMostraSoOTituloEVoltaAosDispositivos)
{
    auto w = janela();
    for (const char* botao : {"ImageToolCameraInicio", "ImageToolCameraVoltar"}) {
        SCOPED_TRACE(botao);
        w->navegacao().irPara(PaginaCameras);
        EXPECT_EQ(w->navegacao().frame(PaginaCameras).titulo->text(), QStringLiteral("CÂMERAS"));
        EXPECT_EQ(w->navegacao().frame(PaginaCameras).carrossel, nullptr);
        salvarTela(w.get(), QStringLiteral("cameras"));
        clicar(w->navegacao().botao(QString::fromLatin1(botao)));
        EXPECT_EQ(w->navegacao().paginaAtual(), PaginaDispositivos);
    }
}

} // namespace
