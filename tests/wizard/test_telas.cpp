// Screenshots of every page at the design size and at 1280 x 800, with a
// small project in the carousels; the layout keeps the blocks centred.
#include "Ajuda.h"
#include "common/JanelaDeTeste.h"
#include "model/Temporizador.h"
#include "widgets/Image.h"
#include "wizard/ExecutorAcoes.h"
#include "wizard/Paginas.h"
#include "wizard/RelatorErros.h"

#include "widgets/PanelCarrossel.h"
#include "wizard/MainEstrutura.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

std::shared_ptr<TBancoDados> projeto()
{
    auto banco = std::make_shared<TBancoDados>();
    const char* icones[][2] = {{"1", "dev_reles.png"}, {"2", "dev_ir_blaster.png"}, {"9", "ctl_tv.png"}, {"10", "dev_cortinas.png"}};
    for (auto& ic : icones) {
        auto i = std::make_shared<Ticone>();
        i->id = QString::fromLatin1(ic[0]).toInt();
        i->arquivo = QString::fromLatin1(ic[1]);
        banco->licones.append(i);
    }
    for (int i = 0; i < 2; ++i) {
        auto c = std::make_shared<Tcentral>();
        c->id = 10 + i;
        c->nome = i == 0 ? QStringLiteral("Casa da praia") : QStringLiteral("Escritório");
        c->ativo = (i == 0);
        c->bancodados_pai = banco;
        banco->lcentrais.append(c);
    }
    auto central = banco->lcentrais[0];
    const char* nomes[] = {"Sala de estar", "Cozinha", "IR Blaster", "Cortinas"};
    int tipos[] = {1, 1, 4, 10};
    for (int i = 0; i < 4; ++i) {
        auto d = std::make_shared<Tdispositivos>();
        d->id = 100 + i;
        d->nome = QString::fromLatin1(nomes[i]);
        d->tipo = tipos[i];
        d->icones_id = i == 3 ? 10 : (i == 2 ? 2 : 1);
        d->central_pai = central;
        central->ldispositivos.append(d);
    }
    auto v = std::make_shared<Tiavs>();
    v->nome = QStringLiteral("IR Blaster");
    v->central_pai = central;
    central->liavs.append(v);
    for (int i = 0; i < 2; ++i) {
        auto c = std::make_shared<Tiavscanais>();
        c->nome = i == 0 ? QStringLiteral("TV da sala") : QStringLiteral("Ar-condicionado");
        c->icones_id = 9;
        c->iav_pai = v;
        v->liavscanais.append(c);
        for (int k = 0; k < 3; ++k) {
            auto b = std::make_shared<Tiavsirs>();
            b->nome = QStringLiteral("Botão %1").arg(k + 1);
            b->key = k + 1;
            b->iav_canal_pai = c;
            c->liavsirs.append(b);
        }
    }
    auto cortinas = central->ldispositivos[3];
    for (int k = 1; k <= 3; ++k) {
        auto l = std::make_shared<Tcargas>();
        l->nome = QStringLiteral("Cortinas %1").arg(k);
        l->mac = k;
        l->icones_id = 10;
        l->dispositivo_pai = cortinas;
        cortinas->lcargas.append(l);
    }
    return banco;
}

TEST(Telas, CadaPaginaEmDoisTamanhos)
{
    std::unique_ptr<TMainEstrutura> w(ajuda::novaJanela());
    auto banco = projeto();
    auto& s = w->contexto().sessao.sel;
    s.current_bancodados = banco;
    s.current_listaicones = &banco->licones;
    s.current_central = banco->lcentrais[0];
    s.current_iav = s.current_central->liavs[0];
    s.current_canal = s.current_iav->liavscanais[0];
    s.current_dispositivo = s.current_central->ldispositivos[3];
    const char* botoes[] = {"btn_power.png", "btn_vol_mais.png", "btn_canal_mais.png"};
    for (int k = 0; k < 3; ++k) {
        auto item = std::make_shared<TImageItem>();
        item->ID = 30 + k;
        item->ImageIndex = k;
        item->Name = item->Arquivo = QString::fromLatin1(botoes[k]);
        w->contexto().sessao.imageList.append(item);
        s.current_canal->liavsirs[k]->icones_id = 30 + k;
    }
    auto cortina = std::make_shared<TImageItem>();
    cortina->ID = 10;
    cortina->Name = cortina->Arquivo = QStringLiteral("cortina_sala.png");
    w->contexto().sessao.imageListCortina.append(cortina);
    w->pagina<TPaginaCentrais>().makeScrollBoxCentrais();
    w->pagina<TPaginaDispositivos>().makeScrollBoxDispositivos();
    w->pagina<TPaginaIAVs>().makeScrollBoxIAVs();
    w->pagina<TPaginaIAVs>().makeScrollBoxIAVsCanais();
    w->pagina<TPaginaIAVs>().makeScrollBoxIAVsCanaisIRs();
    w->pagina<TPaginaCortinas>().makeScrollBoxCortinas();
    w->findChild<QLabel*>(QStringLiteral("TextNameControle"))->setText(QStringLiteral("TV da sala"));
    w->findChild<QLabel*>(QStringLiteral("TextNameCortinas"))->setText(QStringLiteral("Cortinas"));
    w->findChild<QLabel*>(QStringLiteral("TextEnvioGeral"))->setText(QStringLiteral("Configurando Dispositivos"));
    w->findChild<QLineEdit*>(QStringLiteral("EditUsuario"))->setText(QStringLiteral("instalador"));
    w->findChild<QLabel*>(QStringLiteral("lblValidaLogin"))->setText(QStringLiteral("Usuário ou Senha Inválido"));
    w->findChild<QLabel*>(QStringLiteral("LabelError"))->setText(QStringLiteral("A senha do usuário não pode ser nula"));
    const char* nomes[] = {"login", "centrais", "dispositivos", "cortinas", "iavs", "controles",
                           "irs", "cameras", "configuracoes", "conclusao", "cadastro"};
    for (QSize tam : {QSize(TMainEstrutura::LarguraProjeto, TMainEstrutura::AlturaProjeto), QSize(1280, 800)}) {
        w->resize(tam);
        for (int p = 0; p < NumPaginas; ++p) {
            w->navegacao().irPara(p);
            QCoreApplication::sendPostedEvents(); // layout of the page shown and resized
            QCoreApplication::processEvents();
            const QString arq = ajuda::salvarTela(
                w.get(), QStringLiteral("pagina_%1_%2_%3x%4").arg(p, 2, 10, QLatin1Char('0')).arg(QString::fromLatin1(nomes[p])).arg(tam.width()).arg(tam.height()));
            EXPECT_GT(QFileInfo(arq).size(), 0);
            // The central block stays inside the page and centred horizontally.
            TFramePagina& f = w->navegacao().frame(p);
            if (f.bloco) {
                const QRect r(f.bloco->mapTo(f.tab, QPoint(0, 0)), f.bloco->size());
                EXPECT_TRUE(f.tab->rect().contains(r)) << nomes[p];
                EXPECT_LE(std::abs(r.center().x() - f.tab->rect().center().x()), 2) << nomes[p];
            }
        }
    }
}

} // namespace
