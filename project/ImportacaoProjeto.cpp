#include "project/ImportacaoProjeto.h"

#include "project/Gravacao.h"

#include <QHash>
#include <cstdlib>
#include <type_traits>
#include <QVariantList>

namespace {

// Scenes and their steps have no save of their own in the records: the
// schedule form of the scene operation carries every field.
QCoro::Task<int> salvarCena(TRio& rio, std::shared_ptr<Tcenas> s)
{
    const int opc = s->synctype();
    QVariantList args{s->id,          s->user_central_local_id, s->icones_id, s->nome,    s->descricao,
                      s->protegido,   s->key,                   s->agendamento, s->minuto, s->hora,
                      s->dia,         s->semana,                s->mes,        opc};
    const int r = co_await rio.callInt(QStringLiteral("sync_scene_task"), std::move(args));
    if (r > 0 && opc == 1)
        s->id = r;
    if (r != 0 && opc == 3)
        if (auto c = s->central_pai.lock())
            c->lcenas.removeRecord(s.get());
    co_return r;
}

QCoro::Task<int> salvarPasso(TRio& rio, std::shared_ptr<Tcenascargasblocos> b)
{
    const int opc = b->synctype();
    QVariantList args{b->id,    b->cenas_id,     b->carga_ou_canal_id, b->blocos_id, b->valor,
                      b->subvalor, b->valor_string, b->ordem,           opc};
    const int r = co_await rio.callInt(QStringLiteral("sync_scene_charge_block"), std::move(args));
    if (r > 0 && opc == 1)
        b->id = r;
    if (r != 0 && opc == 3)
        if (auto s = b->cena_pai.lock())
            s->lcenascargasblocos.removeRecord(b.get());
    co_return r;
}

QString nomeDe(const QString& tipo, const QString& nome) { return QStringLiteral("%1 \"%2\"").arg(tipo, nome); }

constexpr int kPausa = 101;
constexpr int kPassoIR = 4;

} // namespace

int TImportacaoProjeto::registros(const Tcentral& o)
{
    int n = 0;
    for (const auto& d : o.ldispositivos)
        n += 1 + d->lcargas.Count() + d->lcargasMonitoramento.Count();
    for (const auto& v : o.liavs) {
        n += 1 + v->liavscanais.Count();
        for (const auto& ch : v->liavscanais)
            n += ch->liavsirs.Count();
    }
    for (const auto& s : o.lcenas)
        n += 1 + s->lcenascargasblocos.Count();
    for (const auto& k : o.lkeypads)
        n += 1 + k->lkeypadkeys.Count() + k->lsenhakeys.Count();
    return n;
}

QStringList TImportacaoProjeto::plano(const Tcentral& o)
{
    QStringList l;
    for (const auto& d : o.ldispositivos)
        l << QStringLiteral("dispositivo \"%1\" (MAC %2): %3 cargas, %4 canais de medição")
                 .arg(d->nome)
                 .arg(d->mac)
                 .arg(d->lcargas.Count())
                 .arg(d->lcargasMonitoramento.Count());
    for (const auto& v : o.liavs) {
        int irs = 0;
        for (const auto& ch : v->liavscanais)
            irs += ch->liavsirs.Count();
        l << QStringLiteral("IR Blaster \"%1\" (MAC %2): %3 controles, %4 botões IR")
                 .arg(v->nome)
                 .arg(v->mac)
                 .arg(v->liavscanais.Count())
                 .arg(irs);
    }
    for (const auto& s : o.lcenas)
        l << QStringLiteral("cena \"%1\": %2 passos").arg(s->nome).arg(s->lcenascargasblocos.Count());
    for (const auto& k : o.lkeypads)
        l << QStringLiteral("keypad \"%1\" (MAC %2): %3 teclas, %4 senhas")
                 .arg(k->nome)
                 .arg(k->mac)
                 .arg(k->lkeypadkeys.Count())
                 .arg(k->lsenhakeys.Count());
    return l;
}

bool TImportacaoProjeto::temRegistros(const Tcentral& c)
{
    return !c.ldispositivos.isEmpty() || !c.liavs.isEmpty() || !c.lcenas.isEmpty() || !c.lkeypads.isEmpty();
}

QCoro::Task<TResultado> TImportacaoProjeto::apagarRegistros(std::shared_ptr<Tcentral> c)
{
    // The children first, so that nothing stays behind whatever the service
    // does with a deleted parent's rows.
    auto apagar = [this](std::shared_ptr<TIdObject> rec, std::function<QCoro::Task<int>()> sync,
                         QString oque) -> QCoro::Task<TResultado> {
        if (rec->id <= 0)
            co_return TResultado::feito();
        rec->id = -rec->id;
        int r = 0;
        try {
            auto tarefa = sync();
            r = co_await tarefa;
        } catch (const CloudError& e) {
            rec->id = std::abs(rec->id);
            co_return TResultado::falhou(e);
        }
        if (r == 0) {
            rec->id = std::abs(rec->id);
            co_return TResultado::falhou(CloudError(CloudError::Kind::BadAnswer,
                                                    QStringLiteral("O serviço não apagou %1.").arg(oque),
                                                    QStringLiteral("a operação de gravação respondeu 0")));
        }
        co_return TResultado::feito();
    };
    TRio* rio = &rio_;
#define ORVIK_APAGAR(rec, oque, chamada)                                                                       \
    {                                                                                                          \
        auto alvo = rec;                                                                                       \
        auto tarefa_ = apagar(alvo, [alvo, rio] { return chamada; }, oque);                                    \
        TResultado r_ = co_await tarefa_;                                                                      \
        if (!r_)                                                                                               \
            co_return r_;                                                                                      \
    }
    for (const auto& k : TabelaKeypads(c->lkeypads)) {
        for (const auto& t : TabelaKeypadKeys(k->lkeypadkeys))
            ORVIK_APAGAR(t, QStringLiteral("a tecla %1").arg(t->key), alvo->sync(*rio));
        for (const auto& s : TabelaSenhaKeys(k->lsenhakeys))
            ORVIK_APAGAR(s, QStringLiteral("a senha %1").arg(s->ordem), alvo->sync(*rio));
        ORVIK_APAGAR(k, nomeDe(QStringLiteral("o keypad"), k->nome), alvo->sync(*rio));
    }
    for (const auto& s : TabelaCenas(c->lcenas)) {
        for (const auto& b : TabelaCenasCargasBlocos(s->lcenascargasblocos))
            ORVIK_APAGAR(b, QStringLiteral("um passo da cena \"%1\"").arg(s->nome), salvarPasso(*rio, alvo));
        ORVIK_APAGAR(s, nomeDe(QStringLiteral("a cena"), s->nome), salvarCena(*rio, alvo));
    }
    for (const auto& v : TabelaIAVs(c->liavs)) {
        for (const auto& ch : TabelaIAVsCanais(v->liavscanais)) {
            for (const auto& ir : TabelaIAVsIRs(ch->liavsirs))
                ORVIK_APAGAR(ir, nomeDe(QStringLiteral("o botão IR"), ir->nome), alvo->sync(*rio));
            ORVIK_APAGAR(ch, nomeDe(QStringLiteral("o controle"), ch->nome), alvo->sync(*rio));
        }
        ORVIK_APAGAR(v, nomeDe(QStringLiteral("o IR Blaster"), v->nome), alvo->sync(*rio));
    }
    for (const auto& d : TabelaDispositivos(c->ldispositivos)) {
        for (const auto& x : TabelaCargas(d->lcargas))
            ORVIK_APAGAR(x, nomeDe(QStringLiteral("a carga"), x->nome), alvo->sync(*rio));
        for (const auto& x : TabelaCargasMonitor(d->lcargasMonitoramento))
            ORVIK_APAGAR(x, nomeDe(QStringLiteral("o canal de medição"), x->nome), alvo->sync(*rio));
        ORVIK_APAGAR(d, nomeDe(QStringLiteral("o dispositivo"), d->nome), alvo->sync(*rio));
    }
#undef ORVIK_APAGAR
    co_return TResultado::feito();
}

QCoro::Task<TResultado> TImportacaoProjeto::importar(const Tcentral& origem, std::shared_ptr<Tcentral> destino,
                                                     int uclId)
{
    avisos_.clear();
    naoDesfeitos_.clear();
    TGravacao g(rio_);
    TRio* rio = &rio_;
    const int total = registros(origem);
    int feitos = 0;
    // The file's ids to the new records.
    QHash<int, int> cargas, canais, irs, cenas;
    TResultado ok = TResultado::feito();

    auto passo = [&](TResultado r) {
        ok = std::move(r);
        if (ok) {
            ++feitos;
            if (progresso)
                progresso(feitos, total);
        }
        return ok.ok();
    };
    auto contar = [&](int n) {
        feitos += n;
        if (progresso && n > 0)
            progresso(feitos, total);
    };
    auto novoId = [this](const QHash<int, int>& mapa, int antigo, const QString& oque) {
        if (antigo == 0)
            return 0;
        const auto it = mapa.constFind(antigo);
        if (it != mapa.constEnd())
            return it.value();
        avisos_ << QStringLiteral("%1 aponta para o registro %2, que não está no arquivo").arg(oque).arg(antigo);
        return 0;
    };

    // Devices, their loads and measurement channels.
    for (const auto& od : origem.ldispositivos) {
        auto d = std::make_shared<Tdispositivos>(*od);
        d->id = 0;
        d->user_central_local_id = uclId;
        d->lcargas.clear();
        d->lcargasMonitoramento.clear();
        d->central_pai = destino;
        d->iav_filho = nullptr;
        d->carousel_item = nullptr;
        auto t = g.inserir(d, nomeDe(QStringLiteral("o dispositivo"), d->nome));
        TResultado r_t = co_await t;
        if (!passo(std::move(r_t)))
            break;
        destino->ldispositivos.append(d);
        // The loads, then the measurement channels, as batches.
        QList<std::shared_ptr<Tcargas>> novas;
        for (const auto& oc : od->lcargas) {
            auto c = std::make_shared<Tcargas>(*oc);
            c->id = 0;
            c->dispositivos_id = d->id;
            c->dispositivo_pai = d;
            c->carousel_item = nullptr;
            novas << c;
        }
        auto tc = g.inserirLote<Tcargas>(novas, &d->lcargas, [](const Tcargas& c) {
            return nomeDe(QStringLiteral("a carga"), c.nome);
        });
        ok = co_await tc;
        for (int j = 0; j < novas.size(); ++j)
            if (novas[j]->id > 0)
                cargas.insert(od->lcargas[j]->id, novas[j]->id);
        contar(d->lcargas.Count());
        if (!ok)
            break;
        QList<std::shared_ptr<TcargasMonitoramento>> medicoes;
        for (const auto& om : od->lcargasMonitoramento) {
            auto m = std::make_shared<TcargasMonitoramento>(*om);
            m->id = 0;
            m->dispositivos_id = d->id;
            m->dispositivo_pai = d;
            m->carousel_item = nullptr;
            medicoes << m;
        }
        auto tm = g.inserirLote<TcargasMonitoramento>(medicoes, &d->lcargasMonitoramento,
                                                       [](const TcargasMonitoramento& m) {
                                                           return nomeDe(QStringLiteral("o canal de medição"), m.nome);
                                                       });
        ok = co_await tm;
        contar(d->lcargasMonitoramento.Count());
        if (!ok)
            break;
    }
    // IR blasters, their remote controls and IR buttons.
    for (const auto& ov : origem.liavs) {
        if (!ok)
            break;
        auto v = std::make_shared<Tiavs>(*ov);
        v->id = 0;
        v->user_central_local_id = uclId;
        v->liavscanais.clear();
        v->central_pai = destino;
        v->carousel_item = nullptr;
        v->dispositivo_pai = nullptr;
        auto t = g.inserir(v, nomeDe(QStringLiteral("o IR Blaster"), v->nome));
        TResultado r_t = co_await t;
        if (!passo(std::move(r_t)))
            break;
        destino->liavs.append(v);
        const int i = destino->ldispositivos.getIndexByMac(v->mac);
        if (i >= 0) {
            v->dispositivo_pai = destino->ldispositivos.at(i);
            destino->ldispositivos.at(i)->iav_filho = v;
        }
        for (const auto& och : ov->liavscanais) {
            auto ch = std::make_shared<Tiavscanais>(*och);
            ch->id = 0;
            ch->iavs_id = v->id;
            ch->liavsirs.clear();
            ch->iav_pai = v;
            ch->carousel_item = nullptr;
            auto tc = g.inserir(ch, nomeDe(QStringLiteral("o controle"), ch->nome));
            TResultado r_tc = co_await tc;
            if (!passo(std::move(r_tc)))
                break;
            v->liavscanais.append(ch);
            canais.insert(och->id, ch->id);
            // The channel's IR buttons as one batch.
            QList<std::shared_ptr<Tiavsirs>> botoes;
            for (const auto& oir : och->liavsirs) {
                auto ir = std::make_shared<Tiavsirs>(*oir);
                ir->id = 0;
                ir->iavs_canais_id = ch->id;
                ir->iav_canal_pai = ch;
                ir->carousel_item = nullptr;
                botoes << ir;
            }
            auto ti = g.inserirLote<Tiavsirs>(botoes, &ch->liavsirs, [](const Tiavsirs& ir) {
                return nomeDe(QStringLiteral("o botão IR"), ir.nome);
            });
            ok = co_await ti;
            for (int j = 0; j < botoes.size(); ++j)
                if (botoes[j]->id > 0)
                    irs.insert(och->liavsirs[j]->id, botoes[j]->id);
            contar(ch->liavsirs.Count());
            if (!ok)
                break;
        }
    }
    // Scenes and their steps (loads, IR channels and buttons are in place).
    for (const auto& os : origem.lcenas) {
        if (!ok)
            break;
        auto s = std::make_shared<Tcenas>(*os);
        s->id = 0;
        s->user_central_local_id = uclId;
        s->lcenascargasblocos.clear();
        s->central_pai = destino;
        s->carousel_item = nullptr;
        auto t = g.inserir(s, [s, rio] { return salvarCena(*rio, s); }, nomeDe(QStringLiteral("a cena"), s->nome));
        TResultado r_t = co_await t;
        if (!passo(std::move(r_t)))
            break;
        destino->lcenas.append(s);
        cenas.insert(os->id, s->id);
        for (const auto& ob : os->lcenascargasblocos) {
            auto b = std::make_shared<Tcenascargasblocos>(*ob);
            b->id = 0;
            b->cenas_id = s->id;
            b->cena_pai = s;
            b->carga_ou_canal_pai.reset();
            b->bloco_pai.reset();
            b->carousel_item = nullptr;
            const QString oque = QStringLiteral("o passo %1 da cena \"%2\"").arg(ob->ordem).arg(s->nome);
            if (b->blocos_id == kPassoIR) {
                b->carga_ou_canal_id = novoId(canais, ob->carga_ou_canal_id, oque);
                b->valor = novoId(irs, ob->valor, oque);
            } else if (b->blocos_id != kPausa) {
                b->carga_ou_canal_id = novoId(cargas, ob->carga_ou_canal_id, oque);
            }
            auto tb = g.inserir(b, [b, rio] { return salvarPasso(*rio, b); }, oque);
            TResultado r_tb = co_await tb;
            if (!passo(std::move(r_tb)))
                break;
            s->lcenascargasblocos.append(b);
        }
    }
    // Keypads, their keys and access passwords (the scenes are in place).
    for (const auto& origemKeypad : origem.lkeypads) {
        if (!ok)
            break;
        auto k = std::make_shared<Tkeypad>(*origemKeypad);
        k->id = 0;
        k->user_central_local_id = uclId;
        k->lkeypadkeys.clear();
        k->lsenhakeys.clear();
        k->central_pai = destino;
        k->carousel_item = nullptr;
        auto t = g.inserir(k, nomeDe(QStringLiteral("o keypad"), k->nome));
        TResultado r_t = co_await t;
        if (!passo(std::move(r_t)))
            break;
        destino->lkeypads.append(k);
        // The keys, then the passwords, as batches.
        const QString nomeKeypad = k->nome;
        QList<std::shared_ptr<Tkeypadkey>> teclas;
        for (const auto& ot : origemKeypad->lkeypadkeys) {
            auto kk = std::make_shared<Tkeypadkey>(*ot);
            kk->id = 0;
            kk->keypad_id = k->id;
            kk->keypad_pai = k;
            kk->carousel_item = nullptr;
            kk->funcao = novoId(cenas, ot->funcao,
                                QStringLiteral("a tecla %1 do keypad \"%2\"").arg(ot->key).arg(nomeKeypad));
            teclas << kk;
        }
        auto tk = g.inserirLote<Tkeypadkey>(teclas, &k->lkeypadkeys, [nomeKeypad](const Tkeypadkey& t) {
            return QStringLiteral("a tecla %1 do keypad \"%2\"").arg(t.key).arg(nomeKeypad);
        });
        ok = co_await tk;
        contar(k->lkeypadkeys.Count());
        if (!ok)
            break;
        QList<std::shared_ptr<Tsenhakey>> senhas;
        for (const auto& osk : origemKeypad->lsenhakeys) {
            auto sk = std::make_shared<Tsenhakey>(*osk);
            sk->id = 0;
            sk->keypad_id = k->id;
            sk->keypad_pai = k;
            sk->carousel_item = nullptr;
            sk->funcao = novoId(cenas, osk->funcao,
                                QStringLiteral("a senha %1 do keypad \"%2\"").arg(osk->ordem).arg(nomeKeypad));
            senhas << sk;
        }
        auto ts = g.inserirLote<Tsenhakey>(senhas, &k->lsenhakeys, [nomeKeypad](const Tsenhakey& x) {
            return QStringLiteral("a senha %1 do keypad \"%2\"").arg(x.ordem).arg(nomeKeypad);
        });
        ok = co_await ts;
        contar(k->lsenhakeys.Count());
    }
    if (ok)
        co_return ok;

    // Take back what was stored, the newest first; the lists in memory keep
    // only what could not be deleted.
    {
        auto tarefa = g.desfazer();
        co_await tarefa;
    }
    naoDesfeitos_ = g.naoDesfeitos();
    auto limpar = [](auto& lista) {
        const std::remove_reference_t<decltype(lista)> copia = lista;
        for (const auto& r : copia)
            if (r->id <= 0)
                lista.removeRecord(r.get());
    };
    for (const auto& k : destino->lkeypads) {
        limpar(k->lkeypadkeys);
        limpar(k->lsenhakeys);
    }
    for (const auto& s : destino->lcenas)
        limpar(s->lcenascargasblocos);
    for (const auto& v : destino->liavs)
        for (const auto& ch : v->liavscanais)
            limpar(ch->liavsirs);
    for (const auto& v : destino->liavs)
        limpar(v->liavscanais);
    for (const auto& d : destino->ldispositivos) {
        limpar(d->lcargas);
        limpar(d->lcargasMonitoramento);
    }
    limpar(destino->lkeypads);
    limpar(destino->lcenas);
    limpar(destino->liavs);
    limpar(destino->ldispositivos);
    co_return ok;
}
