#include "project/RegistroDispositivo.h"

#include "project/Gravacao.h"

#include "model/NomesPadrao.h"

std::shared_ptr<Tgerador> TRegistroModulo::modelo(const TBancoDados& banco, int tipo, const QString& versao)
{
    for (const auto& g : banco.lgeradores)
        if (g && g->tipo == tipo && g->versao == versao)
            return g;
    return nullptr;
}

QCoro::Task<TDispositivoRegistrado> TRegistroModulo::cadastrar(const TBancoDados& banco,
                                                                    std::shared_ptr<Tcentral> central, int tipo,
                                                                    QString versao, int mac)
{
    using Ignorado = TDispositivoRegistrado::Ignorado;
    TDispositivoRegistrado res;
    if (!central) {
        res.ignorado = Ignorado::CentralSemVinculo;
        co_return res;
    }
    if (tipo < 0 || versao.isEmpty() || mac < 0) {
        res.ignorado = Ignorado::RelatoInvalido;
        co_return res;
    }
    if (central->ldispositivos.getIndexByMac(mac) >= 0) {
        res.ignorado = Ignorado::JaNaCentral;
        co_return res;
    }
    const auto modelo = TRegistroModulo::modelo(banco, tipo, versao);
    if (!modelo) {
        res.ignorado = Ignorado::ModeloDesconhecido;
        co_return res;
    }
    std::shared_ptr<Tusercentrallocal> link;
    for (const auto& l : banco.lusercentrallocals)
        if (l && l->central_id == central->id) {
            link = l;
            break;
        }
    if (!link) {
        res.ignorado = Ignorado::CentralSemVinculo;
        co_return res;
    }

    // One name for the records of this device, distinct from the central's others.
    const QString nome = nomeNovoDispositivo(*central, modelo->nome);
    TGravacao gravacao(rio_);
    TResultado ok = TResultado::feito();

    // IR blaster
    if (tipo == 4 && modelo->out_qtd > 0) {
        auto v = std::make_shared<Tiavs>();
        v->user_central_local_id = link->id;
        v->mac = mac;
        v->modelo = modelo->device;
        v->nome = nome;
        v->central_pai = central;
        auto t = gravacao.inserir(v, QStringLiteral("o IR Blaster \"%1\"").arg(v->nome));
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
        auto t = gravacao.inserir(d, QStringLiteral("o dispositivo \"%1\"").arg(d->nome));
        ok = co_await t;
        if (ok) {
            res.dispositivo = d;
            if (res.iav) {
                res.iav->dispositivo_pai = d;
                d->iav_filho = res.iav;
            } else {
                QList<std::shared_ptr<Tcargas>> cargas;
                for (int p = 1; p <= modelo->out_qtd; ++p) {
                    auto c = std::make_shared<Tcargas>();
                    c->dispositivos_id = d->id;
                    c->ambientes_id = 0;
                    c->icones_id = modelo->out_icon;
                    c->mac = d->mac;
                    c->canal = p;
                    c->tipo = modelo->out_tipo;
                    c->nome = QStringLiteral("Carga %1").arg(p);
                    c->dispositivo_pai = d;
                    cargas << c;
                }
                auto tc = gravacao.inserirLote<Tcargas>(cargas, &d->lcargas, [](const Tcargas& c) {
                    return QStringLiteral("a carga \"%1\"").arg(c.nome);
                });
                ok = co_await tc;
            }
            // Measurement channels
            if (ok) {
                QList<std::shared_ptr<TcargasMonitoramento>> canais;
                for (int p = 1; p <= modelo->mon_qtd; ++p) {
                    auto m = std::make_shared<TcargasMonitoramento>();
                    m->dispositivos_id = d->id;
                    m->ambientes_id = 0;
                    m->icones_id = modelo->mon_icon;
                    m->mac = d->mac;
                    m->canal = p;
                    m->tipo = modelo->mon_tipo;
                    m->nome = QStringLiteral("Carga %1").arg(p);
                    m->dispositivo_pai = d;
                    canais << m;
                }
                auto tm = gravacao.inserirLote<TcargasMonitoramento>(
                    canais, &d->lcargasMonitoramento, [](const TcargasMonitoramento& m) {
                        return QStringLiteral("o canal de medição \"%1\"").arg(m.nome);
                    });
                ok = co_await tm;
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
        auto t = gravacao.inserir(k, QStringLiteral("o keypad \"%1\"").arg(k->nome));
        ok = co_await t;
        if (ok) {
            res.keypad = k;
            if (modelo->in_tipo == 12) {
                QList<std::shared_ptr<Tsenhakey>> senhas;
                for (int p = 1; p <= modelo->in_qtd; ++p) {
                    auto sk = std::make_shared<Tsenhakey>();
                    sk->keypad_id = k->id;
                    sk->ordem = p;
                    sk->tipo = 12;
                    sk->keypad_pai = k;
                    senhas << sk;
                }
                auto ts = gravacao.inserirLote<Tsenhakey>(senhas, &k->lsenhakeys, [](const Tsenhakey& s) {
                    return QStringLiteral("a senha %1").arg(s.ordem);
                });
                ok = co_await ts;
            } else {
                QList<std::shared_ptr<Tkeypadkey>> teclas;
                for (int p = 1; p <= modelo->in_qtd; ++p) {
                    auto kk = std::make_shared<Tkeypadkey>();
                    kk->keypad_id = k->id;
                    kk->key = 10 * p + 12;
                    kk->tipo = modelo->in_tipo;
                    kk->keypad_pai = k;
                    teclas << kk;
                }
                auto tk = gravacao.inserirLote<Tkeypadkey>(teclas, &k->lkeypadkeys, [](const Tkeypadkey& t) {
                    return QStringLiteral("a tecla %1").arg(t.key);
                });
                ok = co_await tk;
            }
            if (ok)
                central->lkeypads.append(k);
        }
    }
    if (ok)
        co_return res;

    // A save failed: take back what was stored, so that nothing half-made
    // stays and the next report of the device starts again.
    res.resultado = ok;
    {
        auto tarefa = gravacao.desfazer();
        co_await tarefa;
    }
    if (res.iav && res.iav->id <= 0) {
        central->liavs.removeRecord(res.iav.get());
        if (res.dispositivo)
            res.dispositivo->iav_filho = nullptr;
    }
    auto acertar = [](auto& lista, const auto& rec) {
        if (!rec)
            return;
        if (rec->id > 0 && !lista.containsRecord(rec.get()))
            lista.append(rec); // could not be taken back: it is stored
        if (rec->id <= 0)
            lista.removeRecord(rec.get());
    };
    acertar(central->ldispositivos, res.dispositivo);
    acertar(central->lkeypads, res.keypad);
    co_return res;
}
