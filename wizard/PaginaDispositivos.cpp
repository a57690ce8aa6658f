#include "wizard/PaginaDispositivos.h"

#include "wizard/PaginaConclusao.h"

#include "dialogs/waitdevicesfrm.h"
#include "lan/Main_Form.h"
#include "model/Clock.h"
#include "model/NomesPadrao.h"
#include "push/EnvioConfiguracao.h"
#include "widgets/GatewayPanels.h"

#include <QDebug>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <utility>
#include <vector>

const QString TPaginaDispositivos::textoFalhaCadastro = QStringLiteral(
    "Não foi possível salvar no servidor. O dispositivo não foi cadastrado; repita o reconhecimento.");
const QString TPaginaDispositivos::textoSemIAV = QStringLiteral(
    "O IR Blaster deste dispositivo não está no projeto. Apague o dispositivo e cadastre-o novamente.");

const QString TPaginaDispositivos::textoEnvioConcluido = QStringLiteral("Saídas enviadas à central.");
const QString TPaginaDispositivos::textoEnvioComAvisos = QStringLiteral("Saídas enviadas à central, com avisos:");
const QString TPaginaDispositivos::textoEnvioFalhou =
    QStringLiteral("Não foi possível enviar as saídas à central. Tente novamente.");

namespace {

const QString kSalvando = QStringLiteral("Salvando no servidor. Aguarde.");
const QString kSemCentral = QStringLiteral("Selecione uma central na página de centrais.");

// One stored record and how to save it again.
struct TCriado {
    std::shared_ptr<TIdObject> rec;
    std::function<QCoro::Task<int>()> sync;
};

// Inserts a new record; true when the service stored it.
template <class Rec>
QCoro::Task<bool> inserir(std::shared_ptr<Rec> rec, TRio* rio, std::vector<TCriado>* criados, QString* erro)
{
    int r = 0;
    try {
        auto tarefa = rec->sync(*rio);
        r = co_await tarefa;
    } catch (const CloudError& e) {
        *erro = e.mensagem;
        qWarning().noquote() << "add_new_dispositivo:" << e.detalhe;
    }
    if (r == 0)
        co_return false;
    criados->push_back({rec, [rec, rio] { return rec->sync(*rio); }});
    co_return true;
}

// Deletes the stored records again, the last created first.
QCoro::Task<> desfazer(std::vector<TCriado> criados)
{
    for (auto it = criados.rbegin(); it != criados.rend(); ++it) {
        if (!it->rec || it->rec->id <= 0)
            continue;
        it->rec->id = -it->rec->id;
        int r = 0;
        try {
            auto tarefa = it->sync();
            r = co_await tarefa;
        } catch (const CloudError& e) {
            qWarning().noquote() << "desfazer cadastro:" << e.detalhe;
        }
        if (r == 0)
            it->rec->id = std::abs(it->rec->id); // still stored
    }
}

} // namespace

TPaginaDispositivos::TPaginaDispositivos(TMainEstrutura& w) : TPagina(w)
{
    ligar(QStringLiteral("ImageToolDispositivosVoltar"), [this] { w_.PreviousPageButtonClick(); });
    ligar(QStringLiteral("ImageToolDispositivosSalvar"), [this] { SalvarDispositivosClick(); });
    ligar(QStringLiteral("ImageToolDispositivosApagar"), [this] { ApagarDispositivoClick(); });
    ligar(QStringLiteral("ImageToolDispositivosAdicionar"), [this] { AdicionarDispositivosClick(); });
    ligar(QStringLiteral("ImageToolDispositivosAvancar"), [this] { w_.goCameras(); });
    connect(&w_.link(), &TMainOrvik::addNewDispositivo, this, &TPaginaDispositivos::addNewDispositivo);

    // Under the carousel: the outputs push's stage texts and its outcome.
    TFramePagina& f = w_.frame(PaginaDispositivos);
    TextEnvioDispositivos = new QLabel(f.central);
    TextEnvioDispositivos->setObjectName(QStringLiteral("TextEnvioDispositivos"));
    TextEnvioDispositivos->setAccessibleName(QStringLiteral("Envio das saídas"));
    TextEnvioDispositivos->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    TextEnvioDispositivos->setWordWrap(true);
    TextEnvioDispositivos->setFixedWidth(576);
    TextEnvioDispositivos->setContentsMargins(0, 12, 0, 0);
    QFont fonte;
    fonte.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")});
    fonte.setPixelSize(16);
    fonte.setBold(true);
    TextEnvioDispositivos->setFont(fonte);
    QPalette pal = TextEnvioDispositivos->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    TextEnvioDispositivos->setPalette(pal);
    if (auto* grade = qobject_cast<QGridLayout*>(f.central->layout()))
        grade->addWidget(TextEnvioDispositivos, 2, 1, Qt::AlignTop | Qt::AlignHCenter);
}

void TPaginaDispositivos::acompanharEnvio()
{
    if (acompanhando_)
        return;
    acompanhando_ = true;
    TEnvioConfiguracao& envio = w_.paginaConclusao().envio();
    // Only the outputs push (one stage) speaks here; the full push has its own page.
    auto daqui = [&envio] { return envio.objetivo() == 1; };
    connect(&envio, &TEnvioConfiguracao::TextoGeral, this, [this, daqui](const QString& t) {
        if (daqui() && !t.isEmpty())
            TextEnvioDispositivos->setText(t);
    });
    connect(&envio, &TEnvioConfiguracao::aguardandoConexao, this, [this, daqui] {
        if (daqui())
            TextEnvioDispositivos->setText(QStringLiteral("Aguardando a central se conectar ao computador."));
    });
    connect(&envio, &TEnvioConfiguracao::aviso, this, [this, daqui](const QString& t) {
        if (daqui())
            avisosEnvio_ << t;
    });
    connect(&envio, &TEnvioConfiguracao::concluido, this, [this, daqui] {
        if (!daqui())
            return;
        if (avisosEnvio_.isEmpty()) {
            TextEnvioDispositivos->setText(textoEnvioConcluido);
            TextEnvioDispositivos->setToolTip(QString());
            return;
        }
        // With warnings: the first ones here, all of them in the tooltip.
        QStringList primeiros = avisosEnvio_.mid(0, 2);
        if (avisosEnvio_.size() > 2)
            primeiros << QStringLiteral("… e mais %1.").arg(avisosEnvio_.size() - 2);
        TextEnvioDispositivos->setText(textoEnvioComAvisos + QLatin1Char('\n') + primeiros.join(QLatin1Char('\n')));
        TextEnvioDispositivos->setToolTip(avisosEnvio_.join(QLatin1Char('\n')));
    });
}

void TPaginaDispositivos::ScrollBoxDispositivosItensOnClick(QObject*, std::shared_ptr<Tdispositivos> Data)
{
    if (!Data)
        return;
    auto& s = w_.sel();
    s.old_dispositivo = s.current_dispositivo;
    s.current_dispositivo = Data;
    if (Data->tipo == 4) {
        auto central = Data->central_pai.lock();
        if (!central)
            central = s.current_central;
        const int i = central ? central->liavs.getIndexByMac(Data->mac) : -1;
        if (i < 0) {
            // Nothing to show on the channels page: say so and stay here.
            w_.mostrarMensagem(textoSemIAV);
        } else {
            s.old_iav = s.current_iav;
            s.current_iav = central->liavs.at(i);
            w_.makeScrollBoxIAVsCanais();
            s.old_iav = nullptr;
            w_.goToCanal();
        }
    } else if (Data->tipo == 10) {
        w_.link().RegistrarRTS();
        if (w_.TextNameCortinas)
            w_.TextNameCortinas->setText(Data->nome);
        w_.makeScrollBoxCortinas();
        w_.goToCortina();
    }
    s.old_dispositivo = nullptr;
}

void TPaginaDispositivos::ApagarDispositivoClick()
{
    removeSelectedDispositivo();
}

void TPaginaDispositivos::removeSelectedDispositivo()
{
    for (QWidget* p : w_.paineis(PaginaDispositivos))
        if (auto* t = qobject_cast<TPanelItem*>(p))
            t->ShowExclude();
}

void TPaginaDispositivos::AdicionarDispositivosClick()
{
    if (w_.ocupado())
        return; // no second action while one runs
    // The modal wait box blocks the window by itself; no busy cursor over it.
    [](QPointer<TPaginaDispositivos> p) -> QCoro::Task<> {
        if (p)
            co_await p->registrarDispositivo();
    }(QPointer<TPaginaDispositivos>(this));
}

QCoro::Task<> TPaginaDispositivos::registrarDispositivo()
{
    if (!w_.sel().current_central) {
        w_.mostrarMensagem(kSemCentral);
        co_return;
    }
    w_.link().setCentralAtual(w_.sel().current_central);
    cadastroCancelado_ = false;
    w_.link().RegistrarDispositivo();
    Twaitdevices* caixa = waitdevices();
    // "Cancelar": a device that reports after it is not registered.
    const auto conexao = connect(caixa, &Twaitdevices::cancelado, this, [this] { cadastroCancelado_ = true; });
    auto tarefa = caixa->ShowModal();
    const int r = co_await tarefa;
    QObject::disconnect(conexao);
    if (r == mrYes)
        w_.TimerReconhecerDispositivos->start();
}

void TPaginaDispositivos::SalvarDispositivosClick()
{
    auto central = w_.sel().current_central;
    if (!central) {
        w_.mostrarMensagem(kSemCentral);
        return;
    }
    acompanharEnvio();
    w_.executar(QStringLiteral("SalvarDispositivosClick"), [this, central]() -> QCoro::Task<> {
        avisosEnvio_.clear();
        TextEnvioDispositivos->setText(QString());
        QPointer<QLabel> texto(TextEnvioDispositivos);
        try {
            auto tarefa = w_.paginaConclusao().envio().iniciarSaidas(central);
            co_await tarefa;
        } catch (...) {
            if (texto)
                texto->setText(textoEnvioFalhou);
            throw; // the general report shows the reason
        }
    });
}

void TPaginaDispositivos::addNewDispositivo(int tipo, const QString& versao, int mac)
{
    if (cadastroCancelado_) {
        qInfo().noquote() << "dispositivo ignorado (cadastro cancelado):" << mac;
        return;
    }
    fila_.append(Registro{tipo, versao, mac});
    if (!processando_)
        processarFila();
}

QCoro::Task<> TPaginaDispositivos::processarFila()
{
    processando_ = true;
    QPointer<TPaginaDispositivos> self(this);
    while (self && !fila_.isEmpty()) {
        const Registro r = fila_.takeFirst();
        TCadastroDispositivo res;
        {
            auto tarefa = add_new_dispositivo(r.tipo, r.versao, r.mac);
            res = co_await tarefa;
        }
        if (!self)
            co_return;
        // The refresh rebuilds the current central's carousels (no old parent set).
        w_.makeScrollBoxDispositivos();
        w_.makeScrollBoxIAVs();
        emit dispositivoProcessado(res);
        if (!res.salvo)
            w_.reportarErro(res.erro.isEmpty() ? textoFalhaCadastro : textoFalhaCadastro + QLatin1Char('\n') + res.erro);
    }
    if (self)
        processando_ = false;
}

QCoro::Task<TCadastroDispositivo> TPaginaDispositivos::add_new_dispositivo(int tipo, QString versao, int mac)
{
    TMainEstrutura::Ocupado ocupado(&w_);
    waitdevices()->CloseForm();
    {
        auto pausa = TClock::instance().pause(100);
        co_await pausa;
    }
    w_.mostrarEspera(kSalvando);
    TCadastroDispositivo res;
    {
        auto tarefa = criarRegistros(tipo, versao, mac);
        res = co_await tarefa;
    }
    w_.fecharEspera();
    co_return res;
}

QCoro::Task<TCadastroDispositivo> TPaginaDispositivos::criarRegistros(int tipo, QString versao, int mac)
{
    TCadastroDispositivo res;
    auto& s = w_.sel();
    auto central = s.current_central;
    auto banco = s.current_bancodados;
    if (!central || !banco)
        co_return res;
    if (central->ldispositivos.getIndexByMac(mac) >= 0 || tipo < 0 || versao.isEmpty() || mac < 0)
        co_return res;
    std::shared_ptr<Tgerador> modelo;
    for (const auto& g : banco->lgeradores)
        if (g && g->tipo == tipo && g->versao == versao) {
            modelo = g;
            break;
        }
    if (!modelo)
        co_return res;
    std::shared_ptr<Tusercentrallocal> link;
    for (const auto& l : banco->lusercentrallocals)
        if (l && l->central_id == central->id) {
            link = l;
            break;
        }
    if (!link)
        co_return res;

    // One name for the records of this device, distinct from the central's others.
    const QString nome = nomeNovoDispositivo(*central, modelo->nome);
    TRio* rio = &w_.rio();
    std::vector<TCriado> criados;
    QString erro;
    bool ok = true;

    // IR blaster
    if (tipo == 4 && modelo->out_qtd > 0) {
        auto v = std::make_shared<Tiavs>();
        v->user_central_local_id = link->id;
        v->mac = mac;
        v->modelo = modelo->device;
        v->nome = nome;
        v->central_pai = central;
        auto t = inserir(v, rio, &criados, &erro);
        ok = co_await t;
        if (ok) {
            central->liavs.append(v);
            res.iav = v;
        }
    }
    // Device with its loads (none for an IR blaster)
    if (ok && modelo->out_qtd > 0) {
        auto d = std::make_shared<Tdispositivos>();
        d->user_central_local_id = link->id;
        d->icones_id = modelo->icones_id;
        d->nome = nome;
        d->tipo = modelo->device;
        d->versao = modelo->versao;
        d->mac = mac;
        d->central_pai = central;
        auto t = inserir(d, rio, &criados, &erro);
        ok = co_await t;
        if (ok) {
            res.dispositivo = d;
            if (res.iav) {
                res.iav->dispositivo_pai = d;
                d->iav_filho = res.iav;
            } else {
                for (int p = 1; ok && p <= modelo->out_qtd; ++p) {
                    auto c = std::make_shared<Tcargas>();
                    c->dispositivos_id = d->id;
                    c->ambientes_id = 0;
                    c->icones_id = modelo->out_icon;
                    c->mac = d->mac;
                    c->canal = p;
                    c->tipo = modelo->out_tipo;
                    c->nome = QStringLiteral("Carga %1").arg(p);
                    c->dispositivo_pai = d;
                    auto tc = inserir(c, rio, &criados, &erro);
                    ok = co_await tc;
                    if (ok)
                        d->lcargas.append(c);
                }
            }
            // Measurement channels
            for (int p = 1; ok && p <= modelo->mon_qtd; ++p) {
                auto m = std::make_shared<TcargasMonitoramento>();
                m->dispositivos_id = d->id;
                m->ambientes_id = 0;
                m->icones_id = modelo->mon_icon;
                m->mac = d->mac;
                m->canal = p;
                m->tipo = modelo->mon_tipo;
                m->nome = QStringLiteral("Carga %1").arg(p);
                m->dispositivo_pai = d;
                auto tm = inserir(m, rio, &criados, &erro);
                ok = co_await tm;
                if (ok)
                    d->lcargasMonitoramento.append(m);
            }
            if (ok)
                central->ldispositivos.append(d);
        }
    }
    // Keypad with its keys or access passwords
    if (ok && modelo->in_qtd > 0) {
        auto k = std::make_shared<Tkeypad>();
        k->user_central_local_id = link->id;
        k->icones_id = modelo->icones_id;
        k->nome = nome;
        k->tipo = modelo->device;
        k->mac = mac;
        k->entradas = modelo->in_qtd;
        k->central_pai = central;
        auto t = inserir(k, rio, &criados, &erro);
        ok = co_await t;
        if (ok) {
            res.keypad = k;
            for (int p = 1; ok && p <= modelo->in_qtd; ++p) {
                if (modelo->in_tipo == 12) {
                    auto sk = std::make_shared<Tsenhakey>();
                    sk->keypad_id = k->id;
                    sk->ordem = p;
                    sk->tipo = 12;
                    sk->keypad_pai = k;
                    auto ts = inserir(sk, rio, &criados, &erro);
                    ok = co_await ts;
                    if (ok)
                        k->lsenhakeys.append(sk);
                } else {
                    auto kk = std::make_shared<Tkeypadkey>();
                    kk->keypad_id = k->id;
                    kk->key = 10 * p + 12;
                    kk->tipo = modelo->in_tipo;
                    kk->keypad_pai = k;
                    auto tk = inserir(kk, rio, &criados, &erro);
                    ok = co_await tk;
                    if (ok)
                        k->lkeypadkeys.append(kk);
                }
            }
            if (ok)
                central->lkeypads.append(k);
        }
    }
    if (ok)
        co_return res;

    // A save failed: take back what was stored, so that nothing half-made
    // stays and the next report of the device starts again.
    res.salvo = false;
    res.erro = erro;
    {
        auto tarefa = desfazer(criados);
        co_await tarefa;
    }
    auto retirar = [&](auto& lista, auto& rec) {
        if (rec && rec->id <= 0)
            lista.removeRecord(rec.get());
    };
    if (res.iav && res.iav->id <= 0) {
        central->liavs.removeRecord(res.iav.get());
        if (res.dispositivo)
            res.dispositivo->iav_filho = nullptr;
    }
    if (res.dispositivo) {
        if (res.dispositivo->id > 0 && !central->ldispositivos.containsRecord(res.dispositivo.get()))
            central->ldispositivos.append(res.dispositivo); // could not be taken back: it is stored
        retirar(central->ldispositivos, res.dispositivo);
    }
    if (res.keypad) {
        if (res.keypad->id > 0 && !central->lkeypads.containsRecord(res.keypad.get()))
            central->lkeypads.append(res.keypad);
        retirar(central->lkeypads, res.keypad);
    }
    co_return res;
}

void TPaginaDispositivos::anexarPainel(TDispositivoGatewayIconPanel*, const std::shared_ptr<Tdispositivos>&)
{
}
