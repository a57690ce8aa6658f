// Independent saves sent together: bounded, in order, all or nothing.
#include "FakeSoapServer.h"
#include "RunTask.h"
#include "cloud/HTTPRIO.h"
#include "cloud/Salvamentos.h"

#include <gtest/gtest.h>

using testing_cloud::runTask;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// A service answering "get_usuario_id"(n, _) with n after 20 ms, a fault for
// the numbers in falhas, 0 for those in recusas.
struct Servico {
    FakeSoapServer srv;
    THTTPRIO rio{QUrl()};
    QList<int> falhas, recusas, pedidos;
    Servico()
    {
        rio.setServer(srv.base());
        rio.setParalelismo(12);
        srv.atrasoMs = [](const TSoapRequest&) { return 20; };
        srv.onCall = [this](const FakeSoapServer::Request&, const TSoapRequest& r) {
            const int n = r.argumentos.value(0).toString().toInt();
            pedidos << n;
            if (falhas.contains(n))
                return FakeSoapServer::Reply{500, Soap::montarFalha(s("Server"), s("falhou %1").arg(n))};
            return FakeSoapServer::ok(s("get_usuario_id"), recusas.contains(n) ? 0 : n);
        };
    }
    TSalvamentos::Salvar salvar(int n)
    {
        return [this, n] { return rio.callInt(s("get_usuario_id"), {QString::number(n), s("x")}, {}); };
    }
    std::vector<TSalvamentos::Salvar> salvamentos(int quantos)
    {
        std::vector<TSalvamentos::Salvar> v;
        for (int i = 1; i <= quantos; ++i)
            v.push_back(salvar(i));
        return v;
    }
};

TEST(Salvamentos, IndependentSavesGoTogetherBoundedAndAnswerInOrder)
{
    struct Caso {
        int quantos, maxEmVoo;
    };
    for (const Caso c : {Caso{10, 4}, Caso{10, 1}, Caso{3, 16}}) {
        SCOPED_TRACE(testing::Message() << c.quantos << " saves, " << c.maxEmVoo << " at a time");
        Servico sv;
        auto t = TSalvamentos::todos(sv.salvamentos(c.quantos), c.maxEmVoo);
        const auto r = runTask(std::move(t));
        ASSERT_EQ(int(r.size()), c.quantos);
        for (int i = 0; i < c.quantos; ++i) {
            EXPECT_TRUE(r[i].ok());
            EXPECT_EQ(r[i].resposta, i + 1);
        }
        EXPECT_EQ(sv.srv.maxDevendo, std::min(c.quantos, c.maxEmVoo));
    }
}

TEST(Salvamentos, AllOrNothingUndoesTheStoredOnesAndThrowsTheFirstFailure)
{
    struct Caso {
        const char* nome;
        int quantos, maxEmVoo;
        QList<int> falhas, recusas;
        QList<int> desfeitos;   // indices undone
        int pedidos;            // saves sent
        QString erro;
    };
    const Caso casos[] = {
        // All at once: every save was sent before the failures were known.
        {"fault and refusal together", 6, 6, {4}, {2}, {0, 2, 4, 5}, 6, s("O servidor recusou a gravação.")},
        // One at a time: nothing starts after the failing save.
        {"one at a time", 5, 1, {2}, {}, {0}, 2, s("O servidor recusou a operação: falhou 2")},
        {"everything stored", 4, 2, {}, {}, {}, 4, QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Servico sv;
        sv.falhas = c.falhas;
        sv.recusas = c.recusas;
        QList<int> desfeitos;
        auto desfazer = [&](size_t i) -> QCoro::Task<> {
            desfeitos << int(i);
            co_return;
        };
        QString erro;
        try {
            auto t = TSalvamentos::todosOuNada(sv.salvamentos(c.quantos), desfazer, c.maxEmVoo);
            runTask(std::move(t));
        } catch (const CloudError& e) {
            erro = e.mensagem;
        }
        std::sort(desfeitos.begin(), desfeitos.end());
        EXPECT_EQ(desfeitos, c.desfeitos);
        EXPECT_EQ(sv.pedidos.size(), c.pedidos);
        EXPECT_EQ(erro, c.erro);
    }
}

} // namespace
