// orvik push: the configuration push of one central or of several at the
// same time (each central connects to port 8762 from its own address, so one
// link serves them side by side), its dry run, and the JSON progress.
#include "cli/Argumentos.h"
#include "cli/Espera.h"
#include "cli/OrvikCli.h"
#include "cli/SinaisParada.h"
#include "cli/TextoTerminal.h"
#include "cloud/CloudError.h"
#include "cloud/Sessao.h"
#include "lan/Descoberta.h"
#include "lan/Main_Form.h"
#include "model/Clock.h"
#include "project/Contexto.h"
#include "push/EnvioConfiguracao.h"
#include "push/LinkPushOrvik.h"
#include "push/LinkPushSimulado.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <qcoro/qcorosignal.h>

#include <list>
#include <memory>
#include <optional>
#include <vector>

namespace {

QString centralTexto(int step, int objetivo) { return QStringLiteral("etapa %1 de %2").arg(step).arg(objetivo); }

QString nomeDoEstado(const TResultadoPush& r)
{
    switch (r.estado) {
    case TResultadoPush::Estado::Concluido:
        return QStringLiteral("concluido");
    case TResultadoPush::Estado::ConcluidoComAvisos:
        return QStringLiteral("concluido_com_avisos");
    case TResultadoPush::Estado::Falhou:
        break;
    }
    return QStringLiteral("falhou");
}

// One central's push and what the command reports of it.
struct TEnvioDaCentral {
    std::shared_ptr<Tcentral> central;
    QString mac;
    QString prefixo; // "" with a single central
    std::unique_ptr<TLinkPushOrvik> link;
    std::unique_ptr<TEnvioConfiguracao> envio;
    // The outcome, and the exit code it gives (-1: still running).
    TResultadoPush resultado;
    int codigo = -1;
    QString motivo; // the reason's name in JSON
    quint64 esperaId = 0;
    std::function<void()> armarPrazo; // the time limit for the central's connection, from now
    bool semConexao = false; // ended because the central did not connect in time
    int sinal = 0;           // ended by this signal
    bool fechando = false;   // waiting for its connection to close
};

} // namespace

QString TOrvikCli::ajudaPush()
{
    return QStringLiteral(
        "  orvik [opções globais] push --central MAC [--central MAC ...] | --all\n"
        "                              [--outputs-only] [--dry-run] [--json]\n"
        "                              [--connect-timeout S] [--seconds N] [--attempts N]\n"
        "                              [--address ENDEREÇO ...]\n"
        "      Entra no serviço, procura as centrais na rede, recarrega o projeto de\n"
        "      cada uma e envia as configurações, mostrando cada etapa numa linha. Com\n"
        "      várias centrais, os envios correm ao mesmo tempo, cada linha começa pelo\n"
        "      nome da central e no fim vem o resultado de cada uma.\n"
        "      --central MAC   a central (repita para várias)\n"
        "      --all           todas as centrais do projeto que responderem na rede\n"
        "      --outputs-only  envia só os dispositivos (saídas)\n"
        "      --dry-run       mostra o que seria enviado, sem enviar, e avisa o que o\n"
        "                      envio deixaria de fora\n"
        "      --json          um objeto JSON por linha para cada evento (etapa, texto,\n"
        "                      detalhe, aviso, resultado)\n"
        "      --connect-timeout S  espera até S segundos pela conexão da central\n"
        "                      (padrão 30)\n"
        "      --seconds N     tempo da procura na rede (padrão 5); todo ele é ouvido\n"
        "      --address END   o endereço certo de uma central que respondeu de mais de\n"
        "                      um endereço (sem ele, essa central não recebe o envio)\n"
        "      --attempts N    vezes que uma etapa pode começar quando a central\n"
        "                      derruba a conexão (padrão 5)\n"
        "      Ctrl-C ou SIGTERM durante o envio encerra a configuração da central\n"
        "      (EXITCONFIG) e a conexão antes de sair.\n");
}

QString TOrvikCli::ajudaCodigosPush()
{
    return QStringLiteral(
        "  push: 20 concluído com avisos (itens não enviados); 21 o envio falhou\n"
        "  (erro ao enviar, falha numa etapa); 22 a central derrubou a conexão vezes\n"
        "  demais numa etapa; 23 com várias centrais, o envio não foi concluído em\n"
        "  alguma delas; 24 a central respondeu de mais de um endereço (use --address);\n"
        "  130 / 143 interrompido por Ctrl-C / SIGTERM.\n");
}

QCoro::Task<int> TOrvikCli::push(QStringList args)
{
    const QStringList macsArg = tomarValores(args, QStringLiteral("--central"));
    const bool todas = tomarChave(args, QStringLiteral("--all"));
    if (macsArg.isEmpty() && !todas)
        co_return erro(ErroDeUso, QStringLiteral("Informe a central: --central MAC"),
                       QStringLiteral("ou --all para todas as centrais do projeto que responderem na rede"));
    if (!macsArg.isEmpty() && todas)
        co_return erro(ErroDeUso, QStringLiteral("Use --central ou --all, não os dois."));
    const bool saidas = tomarChave(args, QStringLiteral("--outputs-only"));
    const bool ensaio = tomarChave(args, QStringLiteral("--dry-run"));
    const bool json = tomarChave(args, QStringLiteral("--json"));
    const QStringList enderecosArg = tomarValores(args, QStringLiteral("--address"));
    int prazoConexao = 30, segundos = 5, tentativas = TEnvioConfiguracao::limiteTentativasPadrao;
    if (const auto e = tomarSegundos(args, QStringLiteral("--connect-timeout"), 1, 86400, prazoConexao))
        co_return erro(ErroDeUso, e->mensagem, e->detalhe);
    if (const auto e = tomarSegundos(args, QStringLiteral("--seconds"), 1, 600, segundos))
        co_return erro(ErroDeUso, e->mensagem, e->detalhe);
    if (const auto e = tomarNumero(args, QStringLiteral("--attempts"), 1, 100, tentativas))
        co_return erro(ErroDeUso, e->mensagem, e->detalhe);
    if (!args.isEmpty())
        co_return erro(ErroDeUso, QStringLiteral("Opção desconhecida: %1").arg(args.first()));
    TSessao sessao(cfg_);
    QString usuario;
    auto login = entrar(sessao, usuario);
    if (const int r = co_await login; r != Ok)
        co_return r;
    auto banco = sessao.sel.current_bancodados;

    // The centrals asked for, each once, in the order given.
    QList<std::shared_ptr<Tcentral>> pedidas;
    for (const QString& m : macsArg) {
        std::shared_ptr<Tcentral> central;
        if (const int r = centralDoProjeto(banco.get(), normalizarMac(m), usuario, central); r != Ok)
            co_return r;
        if (!pedidas.contains(central))
            pedidas << central;
    }
    if (todas && banco)
        for (const auto& c : banco->lcentrais)
            if (c)
                pedidas << c;
    if (pedidas.isEmpty())
        co_return erro(CentralNaoEncontrada, QStringLiteral("O projeto não tem centrais."),
                       QStringLiteral("usuário: %1").arg(usuario));
    const bool varias = todas || pedidas.size() > 1;
    if (pedidas.size() == 1)
        sessao.sel.current_central = pedidas.first();

    // What is printed: plain lines (progress on stdout, warnings on stderr)
    // or one JSON object per line on stdout.
    auto prefixoDe = [&](const std::shared_ptr<Tcentral>& c) -> QString {
        if (!varias)
            return QString();
        int mesmoNome = 0;
        for (const auto& o : pedidas)
            if (o->nome == c->nome)
                ++mesmoNome;
        return QStringLiteral("[%1] ").arg(escaparControles(mesmoNome > 1 ? c->nome + QStringLiteral(" ") + c->mac : c->nome));
    };
    auto evento = [&](const std::shared_ptr<Tcentral>& c, const QString& tipo, QJsonObject o) {
        o.insert(QStringLiteral("evento"), tipo);
        o.insert(QStringLiteral("central"), c->mac);
        o.insert(QStringLiteral("nome"), c->nome);
        out_ << QJsonDocument(o).toJson(QJsonDocument::Compact) << '\n';
        out_.flush();
    };
    auto mostrarTexto = [&](const std::shared_ptr<Tcentral>& c, const QString& t) {
        if (json) {
            evento(c, QStringLiteral("texto"), {{"texto", t}});
        } else if (!t.isEmpty()) {
            out_ << prefixoDe(c) << t << '\n';
            out_.flush();
        }
    };
    auto mostrarAviso = [&](const std::shared_ptr<Tcentral>& c, const QString& t) {
        if (json) {
            evento(c, QStringLiteral("aviso"), {{"aviso", t}});
            return;
        }
        err_ << prefixoDe(c) << "Aviso: " << t << '\n';
        err_.flush();
    };
    auto acompanhar = [&](const std::shared_ptr<Tcentral>& c, TEnvioConfiguracao& envio) {
        connect(&envio, &TEnvioConfiguracao::TextoGeral, this, [=](const QString& t) { mostrarTexto(c, t); });
        connect(&envio, &TEnvioConfiguracao::aviso, this, [=](const QString& t) { mostrarAviso(c, t); });
        if (!json)
            return;
        connect(&envio, &TEnvioConfiguracao::TextoEspecifico, this,
                [=](const QString& t) { evento(c, QStringLiteral("detalhe"), {{"detalhe", t}}); });
        connect(&envio, &TEnvioConfiguracao::etapaIniciada, this, [=, &envio](int n, int objetivo) {
            evento(c, QStringLiteral("etapa"),
                   {{"etapa", n}, {"objetivo", objetivo}, {"restante_ms", double(envio.pausasRestantesMs())}});
        });
        connect(&envio, &TEnvioConfiguracao::aguardandoConexao, this,
                [=, &envio] { evento(c, QStringLiteral("aguardando"), {{"etapa", envio.step()}}); });
    };
    auto jsonDoResultado = [&](const TEnvioDaCentral& e) {
        QJsonObject o{{"estado", nomeDoEstado(e.resultado)},
                      {"avisos", QJsonArray::fromStringList(e.resultado.avisos)},
                      {"etapa", e.resultado.etapa},
                      {"objetivo", e.resultado.objetivo},
                      {"codigo", e.codigo}};
        if (!e.resultado.concluido()) {
            o.insert(QStringLiteral("motivo"), e.motivo);
            o.insert(QStringLiteral("erro"), e.resultado.erro);
            o.insert(QStringLiteral("detalhe"), e.resultado.detalhe);
        }
        return o;
    };

    // ---- Dry run: nothing is sent, one central after the other ----
    if (ensaio) {
        for (const auto& central : pedidas) {
            auto carga = sessao.carregarCentral(central, !saidas);
            co_await carga;
            TLinkPushSimulado simulado;
            // The simulation's pauses are recorded, not taken.
            TRelogioGravador relogio(
                [&simulado](int ms) { simulado.gravar(QStringLiteral("pausa: %1").arg(ms)); });
            TEnvioConfiguracao envio(simulado, relogio);
            simulado.acompanhar(envio, false, true);
            int avisos = 0;
            qint64 pausas = 0;
            const QString prefixo = prefixoDe(central);
            simulado.aoGravar = [&](const QString& l) {
                if (l.startsWith(QLatin1String("aviso: "))) {
                    ++avisos;
                    mostrarAviso(central, l.mid(7));
                }
                if (l.startsWith(QLatin1String("pausa: ")))
                    pausas += l.mid(7).toLongLong();
                if (json) {
                    evento(central, QStringLiteral("ensaio"), {{"linha", l}});
                } else {
                    out_ << prefixo << l << '\n';
                    out_.flush();
                }
            };
            TEspera espera(relogio);
            connect(&envio, &TEnvioConfiguracao::terminou, &espera, [&espera] { espera.terminar(Ok); });
            const QString cabecalho = QStringLiteral("Ensaio: nada é enviado à central %1 (%2); \"conexão\" e "
                                                     "\"desconexão\" são da central simulada.")
                                          .arg(central->mac, central->nome);
            if (!json)
                out_ << prefixo << cabecalho << '\n';
            if (saidas) {
                auto tarefa = envio.iniciarSaidas(central);
                co_await tarefa;
            } else {
                auto tarefa = envio.iniciar(central, TEnvioConfiguracao::Recarga{});
                co_await tarefa;
            }
            if (!espera.terminada()) {
                auto fim = qCoro(&espera, &TEspera::fim);
                co_await fim;
            }
            const QString total = QStringLiteral("Total das pausas: %1 s; avisos: %2")
                                      .arg(double(pausas) / 1000.0, 0, 'f', 1)
                                      .arg(avisos);
            if (json)
                evento(central, QStringLiteral("ensaio_fim"), {{"pausas_ms", double(pausas)}, {"avisos", avisos}});
            else
                out_ << prefixo << total << '\n';
            out_.flush();
        }
        co_return Ok;
    }

    TMainOrvik link(cfg_, relogio_);
    if (!link.udpAtivo())
        co_return redeIndisponivel(link);
    const TContexto ctx{cfg_, relogio_, sessao, link};

    // ---- Discovery: each central's answer gives its address ----
    // The whole window is listened to: a second address answering for the
    // same MAC must be seen, whichever answered first.
    QHash<Tcentral*, QStringList> enderecos; // each central's answering addresses, in order
    {
        std::function<bool(const TRespostaCentral&)> anotar = [&](const TRespostaCentral& r) {
            const auto m = add_New_Central(banco, r);
            if (!m.central || m.nova || !pedidas.contains(m.central))
                return false;
            QStringList& ips = enderecos[m.central.get()];
            if (!ips.contains(r.ip))
                ips << r.ip;
            return false;
        };
        auto procurar = procurarNoProjeto(ctx, segundos, anotar);
        co_await procurar;
    }
    // Each central's address: its only one, or the one --address names among several.
    QList<std::shared_ptr<Tcentral>> presentes;
    QHash<Tcentral*, QString> ambiguas; // the error text of a central that answered from several addresses
    for (const auto& c : pedidas) {
        const QStringList ips = enderecos.value(c.get());
        if (ips.isEmpty())
            continue;
        QStringList escolhidos;
        for (const QString& ip : ips)
            if (enderecosArg.contains(ip))
                escolhidos << ip;
        if (ips.size() == 1 && (enderecosArg.isEmpty() || escolhidos.size() == 1)) {
            c->IP = ips.first();
        } else if (escolhidos.size() == 1) {
            c->IP = escolhidos.first();
        } else {
            ambiguas.insert(c.get(), QStringLiteral("A central %1 respondeu de mais de um endereço: %2.")
                                         .arg(c->mac, ips.join(QStringLiteral(", "))));
            c->IP.clear();
            continue;
        }
        presentes << c;
    }
    if (!varias && !ambiguas.isEmpty())
        co_return erro(CentralAmbigua, ambiguas.begin().value(),
                       QStringLiteral("um dos endereços não é a central; escolha o certo com --address ENDEREÇO"));
    const QString semResposta = QStringLiteral("nenhuma resposta à procura em %1 s (endereço de procura %2)")
                                    .arg(segundos)
                                    .arg(link.discoveryAddress());
    if (!varias && presentes.isEmpty())
        co_return erro(CentralNaoEncontrada,
                       QStringLiteral("A central %1 não respondeu na rede local.").arg(pedidas.first()->mac),
                       semResposta);
    if (todas && presentes.isEmpty())
        co_return erro(CentralNaoEncontrada, QStringLiteral("Nenhuma central do projeto respondeu na rede local."),
                       semResposta);
    if (todas)
        pedidas = presentes; // --all: those that answered

    std::vector<std::unique_ptr<TEnvioDaCentral>> envios;
    // Interruptions under way: awaited before the outcome, so none is left suspended at exit.
    std::list<QCoro::Task<>> interrupcoes; // a list: one may be added while others are awaited
    TEspera todasTerminaram(ctx.relogio);
    auto verificarFim = [&] {
        for (const auto& e : envios)
            if (e->codigo < 0)
                return;
        todasTerminaram.terminar(0);
    };
    auto encerrar = [&](TEnvioDaCentral& e, int codigo, QString motivo) {
        if (e.codigo >= 0)
            return;
        e.codigo = codigo;
        e.motivo = std::move(motivo);
        if (json)
            evento(e.central, QStringLiteral("resultado"), jsonDoResultado(e));
        verificarFim();
    };
    for (const auto& c : pedidas) {
        auto e = std::make_unique<TEnvioDaCentral>();
        e->central = c;
        e->mac = c->mac;
        e->prefixo = prefixoDe(c);
        envios.push_back(std::move(e));
    }
    for (const auto& e : envios) {
        const auto& c = e->central;
        if (ambiguas.contains(c.get())) {
            e->resultado = TResultadoPush::falha(
                TResultadoPush::Motivo::Erro, ambiguas.value(c.get()),
                QStringLiteral("um dos endereços não é a central; escolha o certo com --address ENDEREÇO"), 0, 0);
            encerrar(*e, CentralAmbigua, QStringLiteral("endereco_ambiguo"));
            continue;
        }
        if (!presentes.contains(c)) {
            e->resultado = TResultadoPush::falha(TResultadoPush::Motivo::Erro,
                                                 QStringLiteral("A central %1 não respondeu na rede local.").arg(c->mac),
                                                 semResposta, 0, 0);
            encerrar(*e, CentralNaoEncontrada, QStringLiteral("nao_encontrada"));
            continue;
        }
        if (json)
            evento(c, QStringLiteral("encontrada"), {{"ip", c->IP}});
        else
            err_ << e->prefixo
                 << QStringLiteral("Central %1 (%2) encontrada em %3").arg(c->mac, escaparControles(c->nome), c->IP)
                 << '\n';
        err_.flush();
    }

    // ---- The reloads, one after the other; a central whose reload fails is left out ----
    for (const auto& e : envios) {
        if (e->codigo >= 0)
            continue;
        try {
            auto carga = sessao.carregarCentral(e->central, !saidas);
            co_await carga;
        } catch (const CloudError& erroNuvem) {
            if (!varias)
                throw;
            e->resultado =
                TResultadoPush::falha(TResultadoPush::Motivo::Erro, erroNuvem.mensagem, erroNuvem.detalhe, 0, 0);
            encerrar(*e, ErroNaNuvem, QStringLiteral("servico"));
        }
    }

    // ---- The pushes, side by side ----
    // From here Ctrl-C and SIGTERM end every push cleanly, then the program.
    TSinaisParada sinais;
    int sinal = 0;
    for (const auto& ep : envios) {
        TEnvioDaCentral& e = *ep;
        if (e.codigo >= 0)
            continue;
        e.link = std::make_unique<TLinkPushOrvik>(link, nullptr, false);
        e.envio = std::make_unique<TEnvioConfiguracao>(*e.link, ctx.relogio);
        e.envio->setReenvioSolicitacaoMs(5000);
        e.envio->setLimiteTentativas(tentativas);
        acompanhar(e.central, *e.envio);
        e.armarPrazo = [&e, &prazoConexao, &interrupcoes, &ctx] {
            const quint64 id = ++e.esperaId;
            ctx.relogio.after(prazoConexao * 1000, e.envio.get(), [&e, id, &interrupcoes] {
                if (id != e.esperaId || e.central->conectado || e.envio->executando() || !e.envio->emAndamento())
                    return;
                e.semConexao = true;
                interrupcoes.push_back(e.envio->interromper()); // nothing is connected: nothing more is sent
            });
        };
        connect(e.envio.get(), &TEnvioConfiguracao::aguardandoConexao, e.envio.get(), [&e] { e.armarPrazo(); });
        connect(e.link.get(), &TLinkPush::conectou, e.envio.get(), [&e](const QString&) { ++e.esperaId; });
        connect(e.envio.get(), &TEnvioConfiguracao::terminou, e.envio.get(),
                [&, pe = &e](const TResultadoPush& r) {
                    TEnvioDaCentral& e = *pe;
                    if (e.codigo >= 0 || e.fechando)
                        return;
                    e.resultado = r;
                    int codigo = Ok;
                    QString motivo;
                    if (e.semConexao) {
                        codigo = SemConexao;
                        motivo = QStringLiteral("sem_conexao");
                        e.resultado.erro = QStringLiteral("A central %1 não se conectou em %2 s.")
                                               .arg(e.mac)
                                               .arg(prazoConexao);
                        e.resultado.detalhe = QStringLiteral("aguardando a conexão TCP da central %1 na porta 8762 (%2)")
                                                  .arg(e.central->IP, centralTexto(r.etapa, r.objetivo));
                    } else if (r.estado == TResultadoPush::Estado::ConcluidoComAvisos) {
                        codigo = ConcluidoComAvisos;
                    } else if (r.estado == TResultadoPush::Estado::Falhou) {
                        switch (r.motivo) {
                        case TResultadoPush::Motivo::TentativasEsgotadas:
                            codigo = TentativasEsgotadas;
                            motivo = QStringLiteral("tentativas_esgotadas");
                            break;
                        case TResultadoPush::Motivo::Interrompido:
                            codigo = 128 + e.sinal;
                            motivo = QStringLiteral("interrompido");
                            break;
                        default:
                            codigo = EnvioFalhou;
                            motivo = QStringLiteral("erro");
                            break;
                        }
                    }
                    // Let "EXITCONFIG" leave and the connection close before the program ends.
                    if (e.link->conexao() == 0) {
                        encerrar(e, codigo, motivo);
                        return;
                    }
                    e.fechando = true;
                    auto fechou = [&, pe, codigo, motivo] {
                        if (pe->link->conexao() == 0 || !pe->fechando) {
                            pe->fechando = false;
                            encerrar(*pe, codigo, motivo);
                        }
                    };
                    connect(e.link.get(), &TLinkPush::desconectou, e.envio.get(), fechou);
                    ctx.relogio.after(2000, e.envio.get(), [&, pe, codigo, motivo] {
                        pe->fechando = false;
                        encerrar(*pe, codigo, motivo);
                    });
                });
    }
    connect(&sinais, &TSinaisParada::parar, this, [&](int s) {
        if (sinal != 0)
            return;
        sinal = s;
        for (const auto& e : envios)
            if (e->envio && e->codigo < 0 && e->envio->emAndamento()) {
                e->sinal = s;
                interrupcoes.push_back(e->envio->interromper());
            }
        verificarFim();
    });

    std::vector<QCoro::Task<>> inicios;
    for (const auto& e : envios) {
        if (e->codigo >= 0 || !e->envio)
            continue;
        if (saidas)
            inicios.push_back(e->envio->iniciarSaidas(e->central));
        else
            inicios.push_back(e->envio->iniciar(e->central, TEnvioConfiguracao::Recarga{}));
    }
    for (auto& t : inicios)
        co_await t;
    for (const auto& e : envios)
        if (e->envio && e->codigo < 0 && e->envio->emAndamento() && !e->central->conectado
            && !e->envio->executando())
            e->armarPrazo();
    verificarFim();
    if (!todasTerminaram.terminada()) {
        auto fim = qCoro(&todasTerminaram, &TEspera::fim);
        co_await fim;
    }
    for (auto& t : interrupcoes)
        co_await t;
    // An interrupted stage ends with its current pause: let it, so nothing is
    // left suspended when the program exits (bounded).
    if (!interrupcoes.empty()) {
        auto executando = [&] {
            for (const auto& e : envios)
                if (e->envio && e->envio->executando())
                    return true;
            return false;
        };
        constexpr int passo = 20;
        for (int esperado = 0; executando() && esperado < 15000; esperado += passo) {
            auto espera = ctx.relogio.pause(passo);
            co_await espera;
        }
    }

    // ---- The outcome ----
    if (!varias) {
        const TEnvioDaCentral& e = *envios.front();
        if (e.resultado.concluido()) {
            if (e.codigo == ConcluidoComAvisos && !json) {
                err_ << e.resultado.resumo() << ":\n";
                for (const QString& a : e.resultado.avisos)
                    err_ << "  " << a << '\n';
                err_.flush();
            }
            co_return e.codigo;
        }
        if (json)
            co_return e.codigo;
        co_return erro(e.codigo, e.resultado.erro, e.resultado.detalhe);
    }
    bool todasConcluidas = true, comAvisos = false;
    for (const auto& e : envios) {
        todasConcluidas = todasConcluidas && e->resultado.concluido() && e->codigo >= 0;
        comAvisos = comAvisos || e->codigo == ConcluidoComAvisos;
        if (json)
            continue;
        out_ << e->prefixo << e->resultado.resumo() << '\n';
        if (e->resultado.concluido()) {
            for (const QString& a : e->resultado.avisos)
                out_ << "  " << a << '\n';
        } else if (!e->resultado.detalhe.isEmpty()) {
            out_ << "  " << e->resultado.detalhe << '\n';
        }
    }
    out_.flush();
    if (sinal != 0)
        co_return 128 + sinal;
    if (!todasConcluidas)
        co_return AlgumaCentralFalhou;
    co_return comAvisos ? ConcluidoComAvisos : Ok;
}
