// Carousel rebuilds and the deferred deletion family of the main window.
#include "wizard/MainEstrutura.h"

#include "wizard/Paginas.h"

#include "lan/Main_Form.h"
#include "model/Configuracao.h"
#include "widgets/GatewayPanels.h"
#include "widgets/Imagens.h"
#include "widgets/PanelCarrossel.h"
#include "widgets/VelAdvScrollBox.h"

#include <QDebug>
#include <QLabel>
#include <QTimer>

#include <vector>

namespace {

const QString kSalvando = QStringLiteral("Salvando no servidor. Aguarde.");
const QString kFalhaExcluir = QStringLiteral("Não foi possível excluir no servidor. O item foi mantido; tente novamente.");

// Clears the record's reference to its tile, whatever the record class.
void soltarPainel(TIdObject* rec)
{
    if (!rec)
        return;
    if (auto* c = dynamic_cast<Tcentral*>(rec))
        c->carousel_item = nullptr;
    else if (auto* d = dynamic_cast<Tdispositivos*>(rec))
        d->carousel_item = nullptr;
    else if (auto* v = dynamic_cast<Tiavs*>(rec))
        v->carousel_item = nullptr;
    else if (auto* k = dynamic_cast<Tiavscanais*>(rec))
        k->carousel_item = nullptr;
    else if (auto* i = dynamic_cast<Tiavsirs*>(rec))
        i->carousel_item = nullptr;
    else if (auto* g = dynamic_cast<TCargaBase*>(rec))
        g->carousel_item = nullptr;
}

// Takes every tile out of the carousel and destroys it (deferred: the tile
// may be the one whose event is running).
void destruirPaineis(TPanelCarrossel* car)
{
    if (!car)
        return;
    TVelAdvScrollBox* sb = car->ScrollBoxCarrossel;
    const QList<QWidget*> comps = sb->components();
    for (QWidget* p : comps) {
        if (auto* item = qobject_cast<TPanelItem*>(p))
            soltarPainel(item->Data().get());
        sb->FreeComponent(p);
    }
}

template <class Rec, class Lista>
void soltarLista(Lista& lista)
{
    for (const auto& rec : lista)
        if (rec && rec->carousel_item) {
            if (auto* w = qobject_cast<QWidget*>(rec->carousel_item.data()))
                w->deleteLater();
            rec->carousel_item = nullptr;
        }
}

// The common rebuild: teardown, scroll reset, removal of the record being
// deleted, one tile per record side by side, repaint.
template <class Rec, class Painel, class Pai, class Lista, class Configura>
void reconstruir(TMainEstrutura& w, int pagina, const std::shared_ptr<Pai>& atual, const std::shared_ptr<Pai>& antigo,
                 Lista lista, int top, Configura configura)
{
    TPanelCarrossel* car = w.carrossel(pagina);
    // Every tile of the carousel goes, also when no old parent was given
    // (a refresh of the same parent must not leave stale tiles behind).
    if (antigo)
        soltarLista<Rec>(lista(*antigo));
    destruirPaineis(car);
    car->ResetScroll();
    if (auto* alvo = dynamic_cast<Rec*>(w.sel().ptodelete.get())) {
        if (antigo)
            lista(*antigo).removeRecord(alvo);
        if (atual)
            lista(*atual).removeRecord(alvo);
    }
    if (atual) {
        int x = 0;
        const auto registros = lista(*atual); // handlers may change the table
        for (const std::shared_ptr<Rec>& rec : registros) {
            if (!rec)
                continue;
            auto* p = new Painel(car->ScrollBoxCarrossel);
            p->setData(rec);
            p->move(x, top);
            x += p->width();
            p->setCaption(QString());
            configura(p, rec);
            rec->carousel_item = p;
            p->setCreated(true);
            p->show();
        }
        car->ScrollBoxCarrossel->updateRange();
    }
    w.AtualizaTela();
}

QString arquivoIcone(const TSelecao& sel, int icones_id)
{
    const TabelaIcones* icones = sel.current_listaicones;
    if (!icones && sel.current_bancodados)
        icones = &sel.current_bancodados->licones;
    if (!icones)
        return {};
    auto ic = icones->findById(icones_id);
    return ic ? ic->arquivo : QString();
}

void figuraDecoracao(TPanelIcon* p, const QString& nome)
{
    p->setImageName(nome);
    if (p->ImagemIcone().isNull())
        p->setImagemIcone(TImagens::decoracao(nome));
}

} // namespace

// ---------------------------------------------------------------------------
// Link, wait box

void TMainEstrutura::criarLink()
{
    link_ = new TMainOrvik(TConfiguracao::current(), TClock::instance(), this);
    link_->setObjectName(QStringLiteral("MainOrvik"));
    TGatewayContexto::setRio(&sessao_->rio());
    connect(link_, &TMainOrvik::erroEnvio, this, [this](const QString& m) { reportarErro(m); });
}

// ---------------------------------------------------------------------------
// Rebuilds

QList<QWidget*> TMainEstrutura::paineis(int pagina) const
{
    TPanelCarrossel* car = frames_[size_t(pagina)].carrossel;
    return car ? car->ScrollBoxCarrossel->components() : QList<QWidget*>();
}

void TMainEstrutura::deletAllOldItens()
{
    for (int pagina : {PaginaIRs, PaginaControles, PaginaIAVs, PaginaDispositivos, PaginaCortinas, PaginaCentrais}) {
        destruirPaineis(carrossel(pagina));
        carrossel(pagina)->ResetScroll();
    }
    if (TextNameControle)
        TextNameControle->clear();
    if (TextNameCortinas)
        TextNameCortinas->clear();
}

void TMainEstrutura::makeScrollBoxCentrais()
{
    auto& s = sel();
    TGatewayContexto::setIcones(s.current_bancodados ? &s.current_bancodados->licones : nullptr);
    reconstruir<Tcentral, TCentralGatewayIconPanel>(
        *this, PaginaCentrais, s.current_bancodados, s.old_bancodados,
        [](TBancoDados& b) -> TabelaCentral& { return b.lcentrais; }, 57,
        [this](TCentralGatewayIconPanel* p, const std::shared_ptr<Tcentral>& c) {
            figuraDecoracao(p, QStringLiteral("central.png"));
            p->OnClick = [this](QObject* sender, const std::shared_ptr<TIdObject>& data) {
                auto central = std::dynamic_pointer_cast<Tcentral>(data);
                executarJa(QStringLiteral("ScrollBoxCentraisItensOnClick"),
                           [this, sender, central] { paginaCentrais().ScrollBoxCentraisItensOnClick(sender, central); });
            };
            p->excluirClick = [this](QObject*, const std::shared_ptr<TIdObject>& data) {
                auto central = std::dynamic_pointer_cast<Tcentral>(data);
                executar(QStringLiteral("ApagaItemCentral"), [this, central] { return ApagaItemCentral(central); });
            };
            if (c->ativo)
                p->ShowVerify();
            paginaCentrais().anexarPainel(p, c);
        });
}

void TMainEstrutura::makeScrollBoxDispositivos()
{
    auto& s = sel();
    reconstruir<Tdispositivos, TDispositivoGatewayIconPanel>(
        *this, PaginaDispositivos, s.current_central, s.old_central,
        [](Tcentral& c) -> TabelaDispositivos& { return c.ldispositivos; }, 57,
        [this](TDispositivoGatewayIconPanel* p, const std::shared_ptr<Tdispositivos>& d) {
            const QString arq = arquivoIcone(sel(), d->icones_id);
            if (!arq.isEmpty())
                p->setImageName(arq);
            p->OnClick = [this](QObject* sender, const std::shared_ptr<TIdObject>& data) {
                auto disp = std::dynamic_pointer_cast<Tdispositivos>(data);
                executarJa(QStringLiteral("ScrollBoxDispositivosItensOnClick"),
                           [this, sender, disp] { paginaDispositivos().ScrollBoxDispositivosItensOnClick(sender, disp); });
            };
            p->excluirClick = [this](QObject*, const std::shared_ptr<TIdObject>& data) {
                auto disp = std::dynamic_pointer_cast<Tdispositivos>(data);
                executar(QStringLiteral("ApagaItemDispositivo"), [this, disp] { return ApagaItemDispositivo(disp); });
            };
            paginaDispositivos().anexarPainel(p, d);
        });
}

void TMainEstrutura::makeScrollBoxIAVs()
{
    auto& s = sel();
    reconstruir<Tiavs, TIAVsGatewayIconPanel>(
        *this, PaginaIAVs, s.current_central, s.old_central,
        [](Tcentral& c) -> TabelaIAVs& { return c.liavs; }, 57,
        [this](TIAVsGatewayIconPanel* p, const std::shared_ptr<Tiavs>& v) {
            figuraDecoracao(p, QStringLiteral("blaster.png"));
            p->OnClick = [this](QObject* sender, const std::shared_ptr<TIdObject>& data) {
                auto iav = std::dynamic_pointer_cast<Tiavs>(data);
                executarJa(QStringLiteral("ScrollBoxIAVsOnClick"),
                           [this, sender, iav] { paginaIAVs().ScrollBoxIAVsOnClick(sender, iav); });
            };
            p->excluirClick = [this](QObject*, const std::shared_ptr<TIdObject>& data) {
                auto iav = std::dynamic_pointer_cast<Tiavs>(data);
                executar(QStringLiteral("ApagaItemControle"), [this, iav] { return ApagaItemControle(iav); });
            };
            paginaIAVs().anexarPainel(p, v);
        });
}

void TMainEstrutura::makeScrollBoxIAVsCanais()
{
    auto& s = sel();
    reconstruir<Tiavscanais, TIAVsCanaisGatewayIconPanel>(
        *this, PaginaControles, s.current_iav, s.old_iav,
        [](Tiavs& v) -> TabelaIAVsCanais& { return v.liavscanais; }, 57,
        [this](TIAVsCanaisGatewayIconPanel* p, const std::shared_ptr<Tiavscanais>& c) {
            const QString arq = arquivoIcone(sel(), c->icones_id);
            if (!arq.isEmpty())
                p->setImageName(arq);
            p->OnClick = [this](QObject* sender, const std::shared_ptr<TIdObject>& data) {
                auto canal = std::dynamic_pointer_cast<Tiavscanais>(data);
                executarJa(QStringLiteral("ScrollBoxIAVsCanaisOnClick"),
                           [this, sender, canal] { paginaIAVs().ScrollBoxIAVsCanaisOnClick(sender, canal); });
            };
            p->excluirClick = [this](QObject*, const std::shared_ptr<TIdObject>& data) {
                auto canal = std::dynamic_pointer_cast<Tiavscanais>(data);
                executar(QStringLiteral("ApagaItemCanal"), [this, canal] { return ApagaItemCanal(canal); });
            };
            paginaIAVs().anexarPainel(p, c);
        });
}

void TMainEstrutura::makeScrollBoxIAVsCanaisIRs()
{
    auto& s = sel();
    reconstruir<Tiavsirs, TIAVsCanaisIRsGatewayIRPanel>(
        *this, PaginaIRs, s.current_canal, s.old_canal,
        [](Tiavscanais& c) -> TabelaIAVsIRs& { return c.liavsirs; }, 18,
        [this](TIAVsCanaisIRsGatewayIRPanel* p, const std::shared_ptr<Tiavsirs>& ir) {
            p->setImageListIcon(&sessao_->imageList);
            p->setImageIndex(sessao_->imageList.getIndexById(ir->icones_id));
            p->loadImage();
            p->excluirClick = [this](QObject*, const std::shared_ptr<TIdObject>& data) {
                auto botao = std::dynamic_pointer_cast<Tiavsirs>(data);
                executar(QStringLiteral("ApagaItemIR"), [this, botao] { return ApagaItemIR(botao); });
            };
            paginaIAVs().anexarPainel(p, ir);
        });
}

void TMainEstrutura::makeScrollBoxCortinas()
{
    auto& s = sel();
    reconstruir<Tcargas, TCortinaPanel>(
        *this, PaginaCortinas, s.current_dispositivo, s.old_dispositivo,
        [](Tdispositivos& d) -> TabelaCargas& { return d.lcargas; }, 18,
        [this](TCortinaPanel* p, const std::shared_ptr<Tcargas>& c) {
            p->setImageListIcon(&sessao_->imageListCortina);
            p->setImageIndex(sessao_->imageListCortina.getIndexById(c->icones_id));
            p->loadImage();
            p->excluirClick = [this](QObject*, const std::shared_ptr<TIdObject>& data) {
                auto carga = std::dynamic_pointer_cast<Tcargas>(data);
                executar(QStringLiteral("ApagaItemCortina"), [this, carga] { return ApagaItemCortina(carga); });
            };
            paginaCortinas().anexarPainel(p, c);
        });
}

// ---------------------------------------------------------------------------
// Deferred deletion

// Marks the record and deletes it on the service. A record never stored (id
// 0) has nothing to delete there (negating 0 would insert it): it is only
// taken out of its table. On failure the record keeps its place (its
// id restored, not the one the next rebuild removes) and the error text is
// answered for the caller to show once the wait box is closed.
QCoro::Task<QString> TMainEstrutura::sincronizarExclusao(const std::shared_ptr<TIdObject>& rec,
                                                         const std::function<QCoro::Task<int>()>& sync,
                                                         const std::function<void()>& remover)
{
    if (!rec)
        co_return QString();
    if (rec->id == 0) {
        if (remover)
            remover(); // what the confirmed delete would have removed
        co_return QString();
    }
    if (rec->id > 0)
        rec->id = -rec->id;
    QString erro;
    QString detalhe;
    int resposta = 0;
    try {
        auto tarefa = sync(); // named: no temporary inside the awaited expression
        resposta = co_await tarefa;
    } catch (const CloudError& e) {
        erro = e.mensagem;
        detalhe = e.detalhe;
    } catch (const std::exception& e) {
        erro = QString::fromLocal8Bit(e.what());
    }
    if (erro.isEmpty() && resposta != 0)
        co_return QString();
    rec->id = std::abs(rec->id);
    if (sel().ptodelete == rec)
        sel().ptodelete = nullptr;
    if (!detalhe.isEmpty())
        qWarning().noquote() << "exclusão:" << detalhe;
    co_return erro.isEmpty() ? kFalhaExcluir : erro;
}

template <class Rec, class Sync>
QCoro::Task<QString> TMainEstrutura::excluir(std::shared_ptr<Rec> rec, Sync sync, std::function<void()> remover)
{
    const std::shared_ptr<TIdObject> registro = rec;
    const std::function<QCoro::Task<int>()> operacao = std::move(sync);
    auto tarefa = sincronizarExclusao(registro, operacao, remover);
    QString erro = co_await tarefa;
    co_return erro;
}

void TMainEstrutura::reportarErros(const QStringList& erros)
{
    QStringList unicos;
    for (const QString& e : erros)
        if (!e.isEmpty() && !unicos.contains(e))
            unicos << e;
    if (!unicos.isEmpty())
        reportarErro(unicos.join(QLatin1Char('\n')));
}

QCoro::Task<> TMainEstrutura::ApagaItemCentral(std::shared_ptr<Tcentral> c)
{
    if (!c)
        co_return;
    auto& s = sel();
    s.ptodelete = c;
    s.old_bancodados = s.current_bancodados;
    mostrarEspera(kSalvando);
    destruirPaineis(carrossel(PaginaCentrais));
    s.current_bancodados = c->bancodados_pai.lock();
    auto tarefa = excluir(c, [this, c] { return c->sync(rio()); });
    const QString erro = co_await tarefa;
    TimerCentralProcess->start();
    fecharEspera();
    reportarErros({erro});
}

QCoro::Task<> TMainEstrutura::ApagaItemDispositivo(std::shared_ptr<Tdispositivos> d)
{
    if (!d)
        co_return;
    auto& s = sel();
    s.ptodelete = d;
    s.old_central = s.current_central;
    mostrarEspera(kSalvando);
    destruirPaineis(carrossel(PaginaDispositivos));
    destruirPaineis(carrossel(PaginaIAVs));
    s.current_central = d->central_pai.lock();
    // The device, its blaster and its keypads are independent records: their
    // deletions go out together and are awaited in order.
    std::vector<QCoro::Task<QString>> exclusoes;
    exclusoes.push_back(excluir(d, [this, d] { return d->sync(rio()); }));
    std::shared_ptr<Tiavs> blaster = d->iav_filho.lock();
    if (!blaster && d->tipo == 4 && s.old_central) {
        // A device loaded from the cloud is not linked to its blaster: it is the
        // central's blaster of the same address, as when the device is opened.
        const int i = s.old_central->liavs.getIndexByMac(d->mac);
        if (i >= 0)
            blaster = s.old_central->liavs.at(i);
    }
    if (auto v = blaster)
        exclusoes.push_back(excluir(v, [this, v] { return v->sync(rio()); }, [v] {
            if (auto c = v->central_pai.lock())
                c->liavs.removeRecord(v.get());
        }));
    if (auto antiga = s.old_central) {
        const auto keypads = antiga->lkeypads; // the syncs remove the deleted ones
        for (const auto& k : keypads)
            if (k && k->mac == d->mac)
                exclusoes.push_back(excluir(k, [this, k] { return k->sync(rio()); },
                                            [antiga, k] { antiga->lkeypads.removeRecord(k.get()); }));
    }
    QStringList erros;
    for (auto& tarefa : exclusoes)
        erros << co_await tarefa;
    makeScrollBoxDispositivos();
    TimerDispositivoProcess->start();
    fecharEspera();
    reportarErros(erros);
}

QCoro::Task<> TMainEstrutura::ApagaItemControle(std::shared_ptr<Tiavs> v)
{
    if (!v)
        co_return;
    auto& s = sel();
    s.ptodelete = v;
    s.old_central = s.current_central;
    mostrarEspera(kSalvando);
    destruirPaineis(carrossel(PaginaIAVs));
    s.current_central = v->central_pai.lock();
    auto tarefa = excluir(v, [this, v] { return v->sync(rio()); });
    const QString erro = co_await tarefa;
    if (erro.isEmpty()) {
        if (auto d = v->dispositivo_pai.lock())
            d->iav_filho = nullptr;
        if (s.current_central)
            for (const auto& d : s.current_central->ldispositivos)
                if (d && d->iav_filho.get() == v.get())
                    d->iav_filho = nullptr;
    }
    TimerControleProcess->start();
    fecharEspera();
    reportarErros({erro});
}

QCoro::Task<> TMainEstrutura::ApagaItemCanal(std::shared_ptr<Tiavscanais> c)
{
    if (!c)
        co_return;
    auto& s = sel();
    s.ptodelete = c;
    s.old_iav = s.current_iav;
    mostrarEspera(kSalvando);
    destruirPaineis(carrossel(PaginaControles));
    s.current_iav = c->iav_pai.lock();
    auto tarefa = excluir(c, [this, c] { return c->sync(rio()); });
    const QString erro = co_await tarefa;
    makeScrollBoxIAVsCanais();
    TimerCanaisProcess->start();
    fecharEspera();
    reportarErros({erro});
}

QCoro::Task<> TMainEstrutura::ApagaItemIR(std::shared_ptr<Tiavsirs> ir)
{
    if (!ir)
        co_return;
    auto& s = sel();
    s.ptodelete = ir;
    s.old_canal = s.current_canal;
    mostrarEspera(kSalvando);
    destruirPaineis(carrossel(PaginaIRs));
    s.current_canal = ir->iav_canal_pai.lock();
    auto tarefa = excluir(ir, [this, ir] { return ir->sync(rio()); });
    const QString erro = co_await tarefa;
    makeScrollBoxIAVsCanaisIRs();
    fecharEspera();
    reportarErros({erro});
}

QCoro::Task<> TMainEstrutura::ApagaItemCortina(std::shared_ptr<Tcargas> c)
{
    if (!c)
        co_return;
    auto& s = sel();
    s.ptodelete = c;
    s.old_dispositivo = s.current_dispositivo;
    mostrarEspera(kSalvando);
    destruirPaineis(carrossel(PaginaCortinas));
    auto tarefa = excluir(c, [this, c] { return c->sync(rio()); });
    const QString erro = co_await tarefa;
    makeScrollBoxCortinas();
    fecharEspera();
    reportarErros({erro});
}
