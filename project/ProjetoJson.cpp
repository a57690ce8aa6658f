#include "project/ProjetoJson.h"

namespace ProjetoJson {
namespace {

template <class L, class F>
QJsonArray lista(const L& l, F f)
{
    QJsonArray a;
    for (const auto& r : l)
        if (r)
            a.append(f(*r));
    return a;
}

QJsonObject carga(const TCargaBase& x)
{
    return QJsonObject{{"id", x.id},
                       {"dispositivos_id", x.dispositivos_id},
                       {"ambientes_id", x.ambientes_id},
                       {"icones_id", x.icones_id},
                       {"mac", x.mac},
                       {"canal", x.canal},
                       {"tipo", x.tipo},
                       {"nome", x.nome},
                       {"status", x.status},
                       {"propriedades", x.propriedades},
                       {"editavel", x.editavel},
                       {"animado", x.animado}};
}

QJsonObject dispositivoJson(const Tdispositivos& d)
{
    return QJsonObject{{"id", d.id},
                       {"user_central_local_id", d.user_central_local_id},
                       {"icones_id", d.icones_id},
                       {"nome", d.nome},
                       {"tipo", d.tipo},
                       {"versao", d.versao},
                       {"mac", d.mac},
                       {"reconhecido", d.reconhecido},
                       {"monitoramento", d.monitoramento},
                       {"animado", d.animado},
                       {"lcargas", lista(d.lcargas, [](const Tcargas& x) { return carga(x); })},
                       {"lcargasMonitoramento",
                        lista(d.lcargasMonitoramento, [](const TcargasMonitoramento& x) { return carga(x); })}};
}

QJsonObject passo(const Tcenascargasblocos& b)
{
    return QJsonObject{{"id", b.id},
                       {"cenas_id", b.cenas_id},
                       {"carga_ou_canal_id", b.carga_ou_canal_id},
                       {"blocos_id", b.blocos_id},
                       {"valor", b.valor},
                       {"subvalor", b.subvalor},
                       {"valor_string", b.valor_string},
                       {"ordem", b.ordem}};
}

QJsonObject cena(const Tcenas& s)
{
    return QJsonObject{{"id", s.id},
                       {"user_central_local_id", s.user_central_local_id},
                       {"icones_id", s.icones_id},
                       {"nome", s.nome},
                       {"descricao", s.descricao},
                       {"protegido", s.protegido},
                       {"key", s.key},
                       {"agendamento", s.agendamento},
                       {"minuto", s.minuto},
                       {"hora", s.hora},
                       {"semana", s.semana},
                       {"dia", s.dia},
                       {"mes", s.mes},
                       {"lcenascargasblocos", lista(s.lcenascargasblocos, passo)}};
}

QJsonObject ir(const Tiavsirs& x)
{
    return QJsonObject{{"id", x.id},           {"iavs_canais_id", x.iavs_canais_id}, {"icones_id", x.icones_id},
                       {"nome", x.nome},       {"codigo", x.codigo},                 {"learning", x.learning},
                       {"key", x.key}};
}

QJsonObject canal(const Tiavscanais& ch)
{
    return QJsonObject{{"id", ch.id},         {"iavs_id", ch.iavs_id},       {"icones_id", ch.icones_id},
                       {"nome", ch.nome},     {"numero", ch.numero},         {"quantidade", ch.quantidade},
                       {"liavsirs", lista(ch.liavsirs, ir)}};
}

QJsonObject iavJson(const Tiavs& v)
{
    return QJsonObject{{"id", v.id},     {"user_central_local_id", v.user_central_local_id},
                       {"mac", v.mac},   {"modelo", v.modelo},
                       {"nome", v.nome}, {"liavscanais", lista(v.liavscanais, canal)}};
}

QJsonObject tecla(const Tkeypadkey& t)
{
    return QJsonObject{{"id", t.id},         {"keypad_id", t.keypad_id}, {"key", t.key},
                       {"tipo", t.tipo},     {"funcao", t.funcao},       {"subfuncao", t.subfuncao}};
}

QJsonObject senha(const Tsenhakey& s, Senhas senhas)
{
    return QJsonObject{{"id", s.id},
                       {"keypad_id", s.keypad_id},
                       {"tipo", s.tipo},
                       {"funcao", s.funcao},
                       {"subfuncao", s.subfuncao},
                       {"tamanho", s.tamanho},
                       {"senha", senhas == Senhas::Incluidas ? s.senha : QString::fromLatin1(kMascara)},
                       {"usuario", s.usuario},
                       {"ordem", s.ordem}};
}

QJsonObject keypadJson(const Tkeypad& k, Senhas senhas)
{
    return QJsonObject{{"id", k.id},
                       {"user_central_local_id", k.user_central_local_id},
                       {"icones_id", k.icones_id},
                       {"nome", k.nome},
                       {"mac", k.mac},
                       {"tipo", k.tipo},
                       {"entradas", k.entradas},
                       {"lkeypadkeys", lista(k.lkeypadkeys, tecla)},
                       {"lsenhakeys", lista(k.lsenhakeys, [senhas](const Tsenhakey& x) { return senha(x, senhas); })}};
}

QJsonObject link(const Tusercentrallocal& l)
{
    return QJsonObject{{"id", l.id}, {"user_id", l.user_id}, {"central_id", l.central_id}, {"local_id", l.local_id}};
}

} // namespace

QJsonObject central(const Tcentral& c, Senhas senhas)
{
    return QJsonObject{{"id", c.id},
                       {"icones_id", c.icones_id},
                       {"indice", c.indice},
                       {"mac", c.mac},
                       {"nome", c.nome},
                       {"versao_firmware", c.versao_firmware},
                       {"IP", c.IP},
                       {"ativo", c.ativo},
                       {"ldispositivos", lista(c.ldispositivos, dispositivoJson)},
                       {"lcenas", lista(c.lcenas, cena)},
                       {"liavs", lista(c.liavs, iavJson)},
                       {"lkeypads", lista(c.lkeypads, [senhas](const Tkeypad& k) { return keypadJson(k, senhas); })}};
}

QJsonObject usuario(const Tusuario& u)
{
    return QJsonObject{{"id", u.id},
                       {"user_id", u.user_id},
                       {"nome", u.nome},
                       {"email", u.email},
                       {"nomecadastro", u.nomecadastro},
                       {"administrador", u.administrador},
                       {"bairro", u.bairro},
                       {"logradouro", u.logradouro},
                       {"numero", u.numero},
                       {"complemento", u.complemento},
                       {"cidade", u.cidade},
                       {"uf", u.uf},
                       {"pais", u.pais},
                       {"cep", u.cep},
                       {"telefone1", u.telefone1},
                       {"telefone2", u.telefone2}};
}

QJsonObject banco(const TBancoDados& b, const QList<std::shared_ptr<Tcentral>>& centrais)
{
    QJsonArray lc;
    for (const auto& c : centrais)
        if (c)
            lc.append(central(*c));
    return QJsonObject{{"lusuarios", lista(b.lusuarios, usuario)},
                       {"lusercentrallocals", lista(b.lusercentrallocals, link)},
                       {"lcentrais", lc}};
}

QJsonObject dispositivo(const Tdispositivos& d) { return dispositivoJson(d); }
QJsonObject iav(const Tiavs& v) { return iavJson(v); }
QJsonObject keypad(const Tkeypad& k, Senhas senhas) { return keypadJson(k, senhas); }

QJsonObject icone(const Ticone& i)
{
    return QJsonObject{{"id", i.id},
                       {"nome", i.nome},
                       {"arquivo", i.arquivo},
                       {"cena", i.cena},
                       {"dispositivos", i.dispositivos},
                       {"controle", i.controle},
                       {"monitoramento", i.monitoramento},
                       {"ambiente", i.ambiente},
                       {"botao_controle", i.botao_controle},
                       {"keypad", i.keypad},
                       {"carga", i.carga},
                       {"cortina", i.cortina},
                       {"central", i.central},
                       {"animado", i.animado}};
}

QJsonObject gerador(const Tgerador& g)
{
    return QJsonObject{{"id", g.id},           {"icones_id", g.icones_id}, {"nome", g.nome},
                       {"tipo", g.tipo},       {"device", g.device},       {"versao", g.versao},
                       {"cod", g.cod},         {"out_qtd", g.out_qtd},     {"out_tipo", g.out_tipo},
                       {"out_edit", g.out_edit}, {"out_icon", g.out_icon}, {"mon_qtd", g.mon_qtd},
                       {"mon_tipo", g.mon_tipo}, {"mon_edit", g.mon_edit}, {"mon_icon", g.mon_icon},
                       {"in_qtd", g.in_qtd},   {"in_tipo", g.in_tipo},     {"in_edit", g.in_edit},
                       {"in_icon", g.in_icon}};
}

QJsonObject bancoInteiro(const TBancoDados& b)
{
    return QJsonObject{{"lcentrais", lista(b.lcentrais, [](const Tcentral& c) { return central(c); })},
                       {"lusercentrallocals", lista(b.lusercentrallocals, link)},
                       {"lusuarios", lista(b.lusuarios, usuario)},
                       {"licones", lista(b.licones, icone)},
                       {"lgeradores", lista(b.lgeradores, gerador)}};
}

} // namespace ProjetoJson
