#include "push/ComandosPush.h"

#include "lan/FuncoesOrvik.h"

#include <algorithm>
#include <cmath>

namespace {

QString num(int v) { return QString::number(v); }

QString hex(const QByteArray& d, int mascararDe = -1)
{
    QStringList partes;
    partes.reserve(d.size());
    for (int i = 0; i < d.size(); ++i) {
        if (mascararDe >= 0 && i >= mascararDe)
            partes << QStringLiteral("**");
        else
            partes << QStringLiteral("%1").arg(quint8(d[i]), 2, 16, QLatin1Char('0')).toUpper();
    }
    return partes.join(QLatin1Char(' '));
}

QString nomeCena(const Tcenas& s)
{
    return QStringLiteral("Cena \"%1\" (número %2)").arg(s.nome).arg(s.key);
}

// Load of the central with this id: the first over the devices in order.
std::shared_ptr<Tcargas> achaCarga(const Tcentral& c, int id)
{
    for (const auto& d : c.ldispositivos) {
        if (!d)
            continue;
        for (const auto& carga : d->lcargas)
            if (carga && carga->id == id)
                return carga;
    }
    return nullptr;
}

// IR channel of the central with this id: the first over the blasters in order.
std::shared_ptr<Tiavscanais> achaCanal(const Tcentral& c, int id)
{
    for (const auto& v : c.liavs) {
        if (!v)
            continue;
        for (const auto& canal : v->liavscanais)
            if (canal && canal->id == id)
                return canal;
    }
    return nullptr;
}

// Blaster that holds the channel (its iav_pai, else the one listing it).
std::shared_ptr<Tiavs> blasterDoCanal(const Tcentral& c, const std::shared_ptr<Tiavscanais>& canal)
{
    if (auto v = canal->iav_pai.lock())
        return v;
    for (const auto& v : c.liavs)
        if (v && v->liavscanais.containsRecord(canal.get()))
            return v;
    return nullptr;
}

// Device that holds the load (its dispositivo_pai, else the one listing it).
std::shared_ptr<Tdispositivos> dispositivoDaCarga(const Tcentral& c, const std::shared_ptr<Tcargas>& carga)
{
    if (auto d = carga->dispositivo_pai.lock())
        return d;
    for (const auto& d : c.ldispositivos)
        if (d && d->lcargas.containsRecord(carga.get()))
            return d;
    return nullptr;
}

// Why a keypad button gets no scene.
QString semCena(int funcao)
{
    return funcao == 0 ? QStringLiteral("nenhuma cena associada")
                       : QStringLiteral("a cena %1 não está na central").arg(funcao);
}

} // namespace

// ---------------------------------------------------------------- TPasso

TPasso TPasso::quadro(const QByteArray& d, const QString& descricao, bool secreto)
{
    TPasso p(Tipo::Quadro, descricao);
    p.dados = d;
    p.secreto = secreto;
    return p;
}

TPasso TPasso::pausa(int ms)
{
    TPasso p(Tipo::Pausa);
    p.ms = ms;
    return p;
}

int TPasso::custoMs() const
{
    switch (tipo) {
    case Tipo::Pausa:
        return ms;
    case Tipo::Reconexao:
        return PausasPush::reconexao;
    default:
        return 0;
    }
}

QString TPasso::descrever() const
{
    switch (tipo) {
    case Tipo::TextoGeral:
        return QStringLiteral("texto: ") + texto;
    case Tipo::TextoEspecifico:
        return QStringLiteral("detalhe: ") + texto;
    case Tipo::Debug:
        return QStringLiteral("debug: ") + texto;
    case Tipo::Aviso:
        return QStringLiteral("aviso: ") + texto;
    case Tipo::LinhaTCP:
        return QStringLiteral("tcp: ") + texto;
    case Tipo::TextoUDP:
        return QStringLiteral("udp: \"") + texto + QLatin1Char('"');
    case Tipo::Quadro:
        return QStringLiteral("quadro: ") + hex(dados, secreto ? 6 : -1) + QStringLiteral(" (") + texto
            + QLatin1Char(')');
    case Tipo::Relogio:
        return QStringLiteral("quadro: relógio (data e hora do PC)");
    case Tipo::Pausa:
        return QStringLiteral("pausa: ") + num(ms);
    case Tipo::SolicitaConexao:
        return QStringLiteral("udp: \"GET CONFIG DATA TCP\"");
    case Tipo::SolicitaSeAguardando:
        return QStringLiteral("udp: \"GET CONFIG DATA TCP\" (se a central ainda não conectou)");
    case Tipo::SolicitaDesConexao:
        return QStringLiteral("tcp: EXITCONFIG");
    case Tipo::HabilitaServidor:
        return QStringLiteral("servidor TCP: habilitado");
    case Tipo::DesabilitaServidor:
        return QStringLiteral("servidor TCP: liberado");
    case Tipo::Reconexao:
        return QStringLiteral("reconexão: tcp: EXITCONFIG; pausa: %1; udp: \"GET CONFIG DATA TCP\"")
            .arg(PausasPush::reconexao);
    }
    return {};
}

// ---------------------------------------------------------------- pieces

int TComandosPush::numeroDoBotao(int key)
{
    return int(std::trunc((double(key) - 2.0) / 10.0 - 1.0));
}

bool TComandosPush::senhaEnviavel(const Tsenhakey& s)
{
    return s.senha.size() > 5 && senhaIATValida(s.senha) && s.ordem >= 1 && s.ordem <= 255;
}

QString TComandosPush::GetFinderValor(const Tcargas& carga)
{
    return carga.tipo == tipoCargaFinder ? QStringLiteral("1") : QStringLiteral("0");
}

// ---------------------------------------------------------------- stage 1: outputs

TPlano TComandosPush::delete_outputs() { return {TPasso::linha(QStringLiteral("DELETE OUTPUTCONFIG"))}; }

TPlano TComandosPush::send_output(const Tcentral& c)
{
    TPlano p;
    for (const auto& d : c.ldispositivos) {
        if (!d)
            continue;
        p << TPasso::linha(QStringLiteral("CONFIG OUTPUT: MAC%") + num(d->mac) + QStringLiteral(" ID%") + num(d->tipo)
                           + QStringLiteral(" QTDCHAN%") + num(d->lcargas.Count()))
          << TPasso::detalhe(QStringLiteral("Configurando dispositivo : ") + d->nome)
          << TPasso::pausa(PausasPush::porItem);
    }
    return p;
}

// ---------------------------------------------------------------- stage 2: measurements

TPlano TComandosPush::delete_monitoramento() { return {TPasso::linha(QStringLiteral("DELETE MEASURECONFIG"))}; }

TPlano TComandosPush::send_monitoramento(const Tcentral& c)
{
    TPlano p;
    for (const auto& d : c.ldispositivos) {
        if (!d || d->lcargasMonitoramento.Count() < 1)
            continue;
        p << TPasso::linha(QStringLiteral("CONFIG MEASURE: MAC%") + num(d->mac) + QStringLiteral(" ID%")
                           + num(d->tipo) + QStringLiteral(" QTDCHAN%") + num(d->lcargasMonitoramento.Count())
                           + QLatin1Char(' '))
          << TPasso::detalhe(QStringLiteral("Configurando dispositivo : ") + d->nome)
          << TPasso::pausa(PausasPush::porItem);
    }
    return p;
}

// ---------------------------------------------------------------- stage 3: finder

TPlano TComandosPush::send_solvane(const Tcentral& c)
{
    TPlano p;
    for (const auto& d : c.ldispositivos) {
        if (!d || d->tipo != tipoFinder)
            continue;
        QString t = QStringLiteral("CONFIG ZANDRILOX: ID%") + num(d->tipo) + QStringLiteral(" MAC%") + num(d->mac)
            + QLatin1Char(' ');
        for (const auto& carga : d->lcargas)
            if (carga)
                t += QLatin1Char('%') + GetFinderValor(*carga) + QLatin1Char(' ');
        p << TPasso::textoUdp(t) << TPasso::detalhe(QStringLiteral("Configurando Zandrilox : ") + d->nome)
          << TPasso::pausa(PausasPush::porItem);
    }
    return p;
}

// ---------------------------------------------------------------- stage 4: access interface

TPlano TComandosPush::delete_interface_acesso() { return {}; }

TPlano TComandosPush::send_interface_acesso(const Tcentral& c)
{
    TPlano p;
    for (const auto& k : c.lkeypads) {
        if (!k || k->tipo != tipoInterfaceAcesso)
            continue;
        const QString quem = QStringLiteral("Interface de acesso \"%1\" (MAC %2)").arg(k->nome).arg(k->mac);
        p << TPasso::quadro(quadroIATConfig(k->mac, 0),
                            QStringLiteral("configuração da interface de acesso MAC %1").arg(k->mac))
          << TPasso::pausa(PausasPush::iatConfig)
          << TPasso::quadro(quadroIATLimpaSenhas(k->mac),
                            QStringLiteral("limpeza das senhas da interface de acesso MAC %1").arg(k->mac))
          << TPasso::pausa(PausasPush::iatLimpar);
        for (const auto& s : k->lsenhakeys) {
            if (!s)
                continue;
            if (s->senha.size() <= 5) {
                p << TPasso::aviso(quem + QStringLiteral(": senha da posição %1 não enviada, tem 5 caracteres ou menos")
                                              .arg(s->ordem));
                continue;
            }
            if (!senhaIATValida(s->senha)) {
                p << TPasso::aviso(quem + QStringLiteral(": senha da posição %1 recusada, tem caracteres que não são "
                                                         "dígitos")
                                              .arg(s->ordem));
                continue;
            }
            if (s->ordem < 1 || s->ordem > 255) {
                p << TPasso::aviso(quem + QStringLiteral(": senha da posição %1 não enviada, a posição deve ser de 1 "
                                                         "a 255")
                                              .arg(s->ordem));
                continue;
            }
            const auto frame = quadroSenhaIAT(k->mac, s->ordem - 1, s->senha);
            if (!frame)
                continue;
            p << TPasso::quadro(*frame,
                                QStringLiteral("senha da interface de acesso MAC %1, posição %2")
                                    .arg(k->mac)
                                    .arg(s->ordem - 1),
                                true)
              << TPasso::pausa(PausasPush::iatSenha);
        }
    }
    return p;
}

// ---------------------------------------------------------------- stage 5: schedules

TPlano TComandosPush::delete_task_cenas() { return {TPasso::linha(QStringLiteral("DELETE TASKCONFIG"))}; }

TPlano TComandosPush::send_task_cenas(const Tcentral& c)
{
    TPlano p;
    p << TPasso::relogio() << TPasso::pausa(PausasPush::relogio);
    for (const auto& s : c.lcenas) {
        if (!s || s->agendamento != 1)
            continue;
        if (s->hora == 254 || s->minuto == 254 || s->semana == 254)
            p << TPasso::aviso(QStringLiteral("Agendamento da cena \"%1\" (número %2) enviado com horário não "
                                              "definido (254)")
                                   .arg(s->nome)
                                   .arg(s->key));
        p << TPasso::linha(QStringLiteral("CONFIG TASK: TH%") + num(s->hora) + QStringLiteral(" TM%") + num(s->minuto)
                           + QStringLiteral(" RD%") + num(s->semana) + QStringLiteral(" SCN%") + num(s->key))
          << TPasso::detalhe(QStringLiteral("Configurando Agendamento : ") + s->nome)
          << TPasso::pausa(PausasPush::porItem);
    }
    return p;
}

// ---------------------------------------------------------------- stage 6: inputs

TPlano TComandosPush::delete_inputs() { return {TPasso::linha(QStringLiteral("DELETE INPUTCONFIG"))}; }

TPlano TComandosPush::send_input(const Tcentral& c)
{
    TPlano p;
    for (const auto& k : c.lkeypads) {
        if (!k)
            continue;
        const int qtd = k->tipo == tipoInterfaceAcesso ? k->lsenhakeys.Count() : k->lkeypadkeys.Count();
        p << TPasso::linha(QStringLiteral("CONFIG INPUT: MAC%") + num(k->mac) + QStringLiteral(" ID%") + num(k->tipo)
                           + QStringLiteral(" QTDCHAN%") + num(qtd))
          << TPasso::detalhe(QStringLiteral("Configurando Keypad : ") + k->nome)
          << TPasso::pausa(PausasPush::porItem);
    }
    return p;
}

// ---------------------------------------------------------------- stage 7: keypad scenes

TPlano TComandosPush::send_input_cenas(Tcentral& c, bool aplicar)
{
    TPlano p;
    for (const auto& k : c.lkeypads) {
        if (!k)
            continue;
        const bool iat = k->tipo == tipoInterfaceAcesso;
        QString linha = QStringLiteral("INPUT CENAS: MAC%") + num(k->mac);
        const QString quem = QStringLiteral("%1 \"%2\" (MAC %3)")
                                 .arg(iat ? QStringLiteral("Interface de acesso") : QStringLiteral("Keypad"))
                                 .arg(k->nome)
                                 .arg(k->mac);
        int pares = 0;
        int ultimo = 0;
        bool visitou = false;
        auto aceita = [&](int numero, int funcao, int visitado) {
            visitou = true;
            ultimo = visitado;
            const int idx = c.lcenas.getIndexById(funcao);
            if (idx < 0)
                return false;
            linha += QStringLiteral(" BTN%") + num(numero) + QStringLiteral(" SCN%") + num(c.lcenas.at(idx)->key);
            p << TPasso::debug(num(funcao) + QLatin1Char(' ') + num(idx));
            ++pares;
            return true;
        };
        if (iat) {
            TabelaSenhaKeys copia = k->lsenhakeys;
            TabelaSenhaKeys& lista = aplicar ? k->lsenhakeys : copia;
            std::stable_sort(lista.begin(), lista.end(), [](const auto& a, const auto& b) {
                return (a ? a->ordem : 0) < (b ? b->ordem : 0);
            });
            p << TPasso::debug(linha + QStringLiteral(" QTD:") + num(lista.Count()));
            for (const auto& s : lista) {
                if (!s)
                    continue;
                if (!aceita(s->ordem, s->funcao, s->ordem))
                    p << TPasso::aviso(quem + QStringLiteral(": senha da posição %1 ignorada, ").arg(s->ordem)
                                       + semCena(s->funcao));
            }
        } else {
            TabelaKeypadKeys copia = k->lkeypadkeys;
            TabelaKeypadKeys& lista = aplicar ? k->lkeypadkeys : copia;
            std::stable_sort(lista.begin(), lista.end(), [](const auto& a, const auto& b) {
                return (a ? a->key : 0) < (b ? b->key : 0);
            });
            p << TPasso::debug(linha + QStringLiteral(" QTD:") + num(lista.Count()));
            for (const auto& t : lista) {
                if (!t)
                    continue;
                if (!aceita(numeroDoBotao(t->key), t->funcao, t->id))
                    p << TPasso::aviso(quem
                                       + QStringLiteral(": botão %1 (tecla %2) ignorado, ")
                                             .arg(numeroDoBotao(t->key))
                                             .arg(t->key)
                                       + semCena(t->funcao));
            }
        }
        if (pares > 0)
            p << TPasso::linha(linha);
        if (visitou)
            p << TPasso::detalhe(QStringLiteral("Configurando Keypad : ") + num(ultimo));
        if (pares > 0)
            p << TPasso::pausa(PausasPush::porItem);
    }
    return p;
}

// ---------------------------------------------------------------- stages 8 and 9: scenes

TPlano TComandosPush::delete_cenas() { return {TPasso::linha(QStringLiteral("DELETE ALL CENAS"))}; }

TPlano TComandosPush::send_cenas(Tcentral& c, bool aplicar)
{
    TPlano p;
    for (const auto& s : c.lcenas) {
        if (!s)
            continue;
        QString linha = QStringLiteral("CENA%") + num(s->key);
        QString sep;
        int resolvidos = 0;
        TPlano avisos;
        for (const auto& b : s->lcenascargasblocos) {
            if (!b)
                continue;
            if (b->blocos_id == blocoPausa) {
                linha += sep + QStringLiteral(" DELAY_MS%") + num(b->valor);
                sep = QStringLiteral(" ,");
            } else if (b->blocos_id == blocoIR) {
                auto canal = std::dynamic_pointer_cast<Tiavscanais>(b->carga_ou_canal_pai.lock());
                if (!canal)
                    canal = achaCanal(c, b->carga_ou_canal_id);
                auto v = canal ? blasterDoCanal(c, canal) : nullptr;
                if (!canal || !v) {
                    avisos << TPasso::aviso(nomeCena(*s)
                                            + QStringLiteral(": passo de IR ignorado, o canal %1 não está na central")
                                                  .arg(b->carga_ou_canal_id));
                    continue;
                }
                if (aplicar)
                    b->carga_ou_canal_pai = canal;
                int codigo = 0;
                bool achou = false;
                for (const auto& ch : v->liavscanais) {
                    if (!ch)
                        continue;
                    for (const auto& ir : ch->liavsirs)
                        if (ir && ir->id == b->valor) {
                            codigo = ir->key;
                            achou = true;
                            break;
                        }
                    if (achou)
                        break;
                }
                if (!achou)
                    avisos << TPasso::aviso(nomeCena(*s)
                                            + QStringLiteral(": o botão IR %1 não está no IAV MAC %2, enviado IRCODE%0")
                                                  .arg(b->valor)
                                                  .arg(v->mac));
                linha += sep + QStringLiteral(" SEND ID%") + num(v->modelo) + QStringLiteral(" MAC%") + num(v->mac)
                    + QStringLiteral(" IRCODE%") + num(codigo);
                sep = QStringLiteral(" ,");
                ++resolvidos;
            } else {
                auto carga = std::dynamic_pointer_cast<Tcargas>(b->carga_ou_canal_pai.lock());
                if (!carga)
                    carga = achaCarga(c, b->carga_ou_canal_id);
                auto d = carga ? dispositivoDaCarga(c, carga) : nullptr;
                if (!carga || !d) {
                    avisos << TPasso::aviso(nomeCena(*s)
                                            + QStringLiteral(": passo de carga ignorado, a carga %1 não está na central")
                                                  .arg(b->carga_ou_canal_id));
                    continue;
                }
                if (aplicar)
                    b->carga_ou_canal_pai = carga;
                linha += sep + QStringLiteral(" SEND ID%") + num(d->tipo) + QStringLiteral(" MAC%") + num(d->mac)
                    + QStringLiteral(" CHAN%") + num(carga->canal) + QStringLiteral(" = %") + num(b->valor);
                sep = QStringLiteral(" ,");
                ++resolvidos;
            }
        }
        linha += QStringLiteral(" END");
        p << avisos;
        if (resolvidos > 0) {
            p << TPasso::linha(linha) << TPasso::detalhe(QStringLiteral("Configurando Cenas : ") + s->nome)
              << TPasso::pausa(PausasPush::porItem);
        } else {
            p << TPasso::aviso(nomeCena(*s) + QStringLiteral(" não enviada: nenhum passo de carga ou de IR"));
        }
    }
    return p;
}

// ---------------------------------------------------------------- the sequence

TPlano TComandosPush::etapa(int n, Tcentral& c, bool aplicar)
{
    using P = TPasso;
    TPlano p;
    switch (n) {
    case 1:
        p << P::textoGeral(QStringLiteral("Preparando Dispositivos")) << delete_outputs()
          << P::pausa(PausasPush::aposDelete) << P::textoGeral(QStringLiteral("Configurando Dispositivos"))
          << send_output(c) << P::pausa(PausasPush::aposEtapa);
        break;
    case 2:
        p << P::textoGeral(QStringLiteral("Preparando Medições")) << delete_monitoramento()
          << P::pausa(PausasPush::aposDelete) << P::textoGeral(QStringLiteral("Configurando Medições"))
          << send_monitoramento(c) << P::pausa(PausasPush::aposEtapa);
        break;
    case 3:
        p << P::textoGeral(QStringLiteral("Preparando Solvane")) << P::textoGeral(QStringLiteral("Configurando Solvane"))
          << send_solvane(c) << P::pausa(PausasPush::aposEtapa);
        break;
    case 4:
        p << P::textoGeral(QStringLiteral("Preparando Interface de Acesso")) << delete_interface_acesso()
          << P::pausa(PausasPush::aposDelete) << P::textoGeral(QStringLiteral("Configurando Interface de Acesso"))
          << send_interface_acesso(c) << P::pausa(PausasPush::aposEtapa);
        break;
    case 5:
        p << P::textoGeral(QStringLiteral("Preparando Agendamento de Cenas")) << delete_task_cenas()
          << P::pausa(PausasPush::aposDelete) << P::textoGeral(QStringLiteral("Configurando Agendamento de Cenas"))
          << send_task_cenas(c) << P::pausa(PausasPush::aposEtapa);
        break;
    case 6:
        p << P::textoGeral(QStringLiteral("Preparando Keypads")) << delete_inputs() << P::pausa(PausasPush::aposDelete)
          << P::textoGeral(QStringLiteral("Definindo Keypads")) << send_input(c) << P::pausa(PausasPush::aposEtapa);
        break;
    case 7:
        p << P::textoGeral(QStringLiteral("Configurando Keypads")) << send_input_cenas(c, aplicar)
          << P::pausa(PausasPush::aposEtapa);
        break;
    case 8:
        p << P::textoGeral(QStringLiteral("Preparando Cenas")) << delete_cenas()
          << P::textoGeral(QStringLiteral("Aguardando Reconexão")) << P::pausa(PausasPush::antesReconexao)
          << P::de(P::Tipo::Reconexao);
        break;
    case 9:
        p << P::textoGeral(QStringLiteral("Definindo Cenas")) << send_cenas(c, aplicar)
          << P::pausa(PausasPush::aposEtapa) << P::de(P::Tipo::SolicitaConexao);
        break;
    case 10:
        p << P::textoGeral(QStringLiteral("Salvando Configurações")) << P::linha(QStringLiteral("SAVECONFIG2FLASH"))
          << P::pausa(PausasPush::salvar);
        break;
    default:
        break;
    }
    return p;
}

TPlano TComandosPush::inicioCompleto()
{
    using P = TPasso;
    return {P::textoGeral(QStringLiteral("Aguardando Conexão")), P::de(P::Tipo::SolicitaConexao),
            P::pausa(PausasPush::inicioServidor), P::de(P::Tipo::HabilitaServidor), P::pausa(PausasPush::inicioPush),
            P::de(P::Tipo::SolicitaSeAguardando)};
}

TPlano TComandosPush::inicioSaidas()
{
    using P = TPasso;
    return {P::de(P::Tipo::SolicitaConexao), P::pausa(PausasPush::inicioServidor), P::de(P::Tipo::HabilitaServidor),
            P::pausa(PausasPush::inicioSaidas), P::de(P::Tipo::SolicitaConexao)};
}

TPlano TComandosPush::fim()
{
    using P = TPasso;
    return {P::textoGeral(QStringLiteral("Concluindo")), P::de(P::Tipo::SolicitaDesConexao),
            P::de(P::Tipo::DesabilitaServidor), P::textoGeral(QStringLiteral("Concluído")), P::detalhe(QString())};
}

qint64 TComandosPush::somaPausas(const TPlano& plano)
{
    qint64 s = 0;
    for (const auto& p : plano)
        s += p.custoMs();
    return s;
}

qint64 TComandosPush::pausasDasEtapas(const Tcentral& c, int de, int ate)
{
    qint64 s = 0;
    auto& cc = const_cast<Tcentral&>(c); // aplicar = false: nothing is changed
    for (int n = qMax(1, de); n <= qMin(ate, ultimaEtapa); ++n)
        s += somaPausas(etapa(n, cc, false));
    return s;
}
