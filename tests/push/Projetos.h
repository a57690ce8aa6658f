// Small projects built in memory for the push tests and measurements.
#pragma once

#include "model/EstruturaDeDados.h"

#include <memory>

namespace projetos {

inline std::shared_ptr<Tcentral> central(const QString& ip = QStringLiteral("127.0.0.2"))
{
    auto c = std::make_shared<Tcentral>();
    c->id = 1;
    c->mac = QStringLiteral("00-1A-2B-3C-4D-5E");
    c->nome = QStringLiteral("Central Teste");
    c->IP = ip;
    return c;
}

inline std::shared_ptr<Tdispositivos> dispositivo(Tcentral& c, int id, int tipo, int mac, const QString& nome)
{
    auto d = std::make_shared<Tdispositivos>();
    d->id = id;
    d->tipo = tipo;
    d->mac = mac;
    d->nome = nome;
    c.ldispositivos.append(d);
    return d;
}

inline std::shared_ptr<Tcargas> carga(const std::shared_ptr<Tdispositivos>& d, int id, int canal, int tipo = 1)
{
    auto l = std::make_shared<Tcargas>();
    l->id = id;
    l->canal = canal;
    l->tipo = tipo;
    l->mac = d->mac;
    l->dispositivos_id = d->id;
    l->dispositivo_pai = d;
    d->lcargas.append(l);
    return l;
}

inline void medicao(const std::shared_ptr<Tdispositivos>& d, int id, int canal)
{
    auto m = std::make_shared<TcargasMonitoramento>();
    m->id = id;
    m->canal = canal;
    m->dispositivo_pai = d;
    d->lcargasMonitoramento.append(m);
}

inline std::shared_ptr<Tiavs> iav(Tcentral& c, int id, int mac, int modelo)
{
    auto v = std::make_shared<Tiavs>();
    v->id = id;
    v->mac = mac;
    v->modelo = modelo;
    c.liavs.append(v);
    return v;
}

inline std::shared_ptr<Tiavscanais> canal(const std::shared_ptr<Tiavs>& v, int id)
{
    auto ch = std::make_shared<Tiavscanais>();
    ch->id = id;
    ch->iavs_id = v->id;
    ch->iav_pai = v;
    v->liavscanais.append(ch);
    return ch;
}

inline void botaoIR(const std::shared_ptr<Tiavscanais>& ch, int id, int key)
{
    auto ir = std::make_shared<Tiavsirs>();
    ir->id = id;
    ir->key = key;
    ir->iavs_canais_id = ch->id;
    ir->iav_canal_pai = ch;
    ch->liavsirs.append(ir);
}

inline std::shared_ptr<Tkeypad> keypad(Tcentral& c, int id, int tipo, int mac, const QString& nome)
{
    auto k = std::make_shared<Tkeypad>();
    k->id = id;
    k->tipo = tipo;
    k->mac = mac;
    k->nome = nome;
    c.lkeypads.append(k);
    return k;
}

inline void tecla(const std::shared_ptr<Tkeypad>& k, int id, int key, int cena)
{
    auto t = std::make_shared<Tkeypadkey>();
    t->id = id;
    t->key = key;
    t->funcao = cena;
    t->keypad_id = k->id;
    t->keypad_pai = k;
    k->lkeypadkeys.append(t);
}

inline void senha(const std::shared_ptr<Tkeypad>& k, int id, int ordem, int cena, const QString& texto)
{
    auto s = std::make_shared<Tsenhakey>();
    s->id = id;
    s->ordem = ordem;
    s->funcao = cena;
    s->senha = texto;
    s->tamanho = int(texto.size());
    s->keypad_id = k->id;
    s->keypad_pai = k;
    k->lsenhakeys.append(s);
}

inline std::shared_ptr<Tcenas> cena(Tcentral& c, int id, int key, const QString& nome)
{
    auto s = std::make_shared<Tcenas>();
    s->id = id;
    s->key = key;
    s->nome = nome;
    c.lcenas.append(s);
    return s;
}

inline void passo(const std::shared_ptr<Tcenas>& s, int blocos, int cargaOuCanal, int valor)
{
    auto b = std::make_shared<Tcenascargasblocos>();
    b->id = int(s->lcenascargasblocos.size()) + 1;
    b->cenas_id = s->id;
    b->blocos_id = blocos;
    b->carga_ou_canal_id = cargaOuCanal;
    b->valor = valor;
    b->cena_pai = s;
    s->lcenascargasblocos.append(b);
}

constexpr int carregar = 1; // a load step (any kind but 4 and 101)
constexpr int ir = 4;
constexpr int pausa = 101;

// The scenes, inputs and outputs example.
inline std::shared_ptr<Tcentral> exemploCenas(const QString& senha1 = {}, const QString& senha2 = {})
{
    auto c = central();
    auto a = dispositivo(*c, 11, 3, 1201, QStringLiteral("Dimmer Sala"));
    carga(a, 501, 1);
    carga(a, 502, 2);
    dispositivo(*c, 12, 4, 1300, QStringLiteral("IAV Sala"));
    auto v = iav(*c, 21, 1300, 2);
    auto ch = canal(v, 61);
    botaoIR(ch, 901, 1);
    botaoIR(ch, 902, 2);
    auto k1 = keypad(*c, 31, 5, 2001, QStringLiteral("Keypad Entrada"));
    tecla(k1, 41, 22, 71);
    tecla(k1, 42, 32, 72);
    tecla(k1, 43, 42, 999);
    auto k2 = keypad(*c, 32, 12, 2100, QStringLiteral("Portão"));
    senha(k2, 51, 2, 71, senha1);
    senha(k2, 52, 1, 72, senha2);
    auto s71 = cena(*c, 71, 1, QStringLiteral("Chegada"));
    passo(s71, carregar, 501, 100);
    passo(s71, pausa, 0, 500);
    passo(s71, ir, 61, 901);
    auto s72 = cena(*c, 72, 2, QStringLiteral("Saída"));
    passo(s72, carregar, 501, 0);
    passo(s72, carregar, 502, 0);
    return c;
}

// The measurements, finder, access interface and schedules example.
inline std::shared_ptr<Tcentral> exemploMedicoes()
{
    auto c = central();
    auto d1 = dispositivo(*c, 11, 3, 1201, QStringLiteral("Dimmer Sala"));
    medicao(d1, 601, 1);
    medicao(d1, 602, 2);
    auto d2 = dispositivo(*c, 12, 9, 4001, QStringLiteral("Localizador"));
    carga(d2, 701, 1, 9);
    carga(d2, 702, 2, 3);
    carga(d2, 703, 3, 9);
    dispositivo(*c, 13, 5, 1500, QStringLiteral("Keypad Cozinha"));
    auto k = keypad(*c, 32, 12, 2100, QStringLiteral("Portão"));
    senha(k, 51, 1, 0, QStringLiteral("482915"));
    senha(k, 52, 2, 0, QStringLiteral("4829"));
    auto s = cena(*c, 72, 2, QStringLiteral("Manhã"));
    s->agendamento = 1;
    s->hora = 7;
    s->minuto = 30;
    s->semana = 62;
    return c;
}

// A large installation: devices with 4 loads each (every fifth with 2
// measurement channels), keypads of 6 keys bound to scenes, scenes of 5 steps.
inline std::shared_ptr<Tcentral> projetoGrande(int nDispositivos, int nKeypads, int nCenas)
{
    auto c = central();
    int id = 1000;
    QList<int> cargas;
    for (int i = 0; i < nDispositivos; ++i) {
        auto d = dispositivo(*c, ++id, 3, 2000 + i, QStringLiteral("Dispositivo %1").arg(i + 1));
        for (int ch = 1; ch <= 4; ++ch) {
            carga(d, ++id, ch);
            cargas << id;
        }
        if (i % 5 == 0) {
            medicao(d, ++id, 1);
            medicao(d, ++id, 2);
        }
    }
    QList<int> cenas;
    for (int i = 0; i < nCenas; ++i) {
        auto s = cena(*c, ++id, i + 1, QStringLiteral("Cena %1").arg(i + 1));
        cenas << id;
        for (int p = 0; p < 5; ++p)
            passo(s, carregar, cargas[(i * 5 + p) % cargas.size()], (p * 25) % 101);
        if (i % 10 == 0) {
            s->agendamento = 1;
            s->hora = 6 + i % 12;
            s->minuto = 0;
            s->semana = 62;
        }
    }
    for (int i = 0; i < nKeypads; ++i) {
        auto k = keypad(*c, ++id, 5, 5000 + i, QStringLiteral("Keypad %1").arg(i + 1));
        for (int t = 0; t < 6; ++t)
            tecla(k, ++id, 22 + 10 * t, cenas.isEmpty() ? 0 : cenas[(i * 6 + t) % cenas.size()]);
    }
    return c;
}

} // namespace projetos
