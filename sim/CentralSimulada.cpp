#include "sim/CentralSimulada.h"

#include "ir/GeradorSinalIR.h"
#include "lan/ConstantesOrvik.h"
#include "lan/FuncoesOrvik.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QNetworkDatagram>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QUdpSocket>

namespace {

QByteArray campoFixo(const QString& texto, int largura)
{
    QByteArray b = texto.toLatin1().left(largura);
    b.append(QByteArray(largura - b.size(), '\0'));
    return b;
}

bool inteiro(const QString& v, int& out, int min, int max)
{
    bool ok = false;
    const int x = v.toInt(&ok, 10);
    if (!ok || x < min || x > max)
        return false;
    out = x;
    return true;
}

QString ipv4(const QHostAddress& a)
{
    bool ok = false;
    const quint32 v4 = a.toIPv4Address(&ok);
    return ok ? QHostAddress(v4).toString() : a.toString();
}

} // namespace

std::optional<QByteArray> macDeTexto(const QString& texto)
{
    QString h = texto;
    h.remove(QLatin1Char('-'));
    h.remove(QLatin1Char(':'));
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]{12}$"));
    if (!hex.match(h).hasMatch())
        return std::nullopt;
    return QByteArray::fromHex(h.toLatin1());
}

QByteArray respostaDescoberta(const QByteArray& mac, const QString& nome, const QString& versao)
{
    QByteArray b;
    b.append(char(0x6F));
    b.append(char(0x00));
    b.append(mac.left(6));
    b.append(QByteArray(6 - qMin<int>(6, int(mac.size())), '\0'));
    b.append(campoFixo(nome, 26));
    b.append(campoFixo(versao, 8));
    b.append(char(0x00));
    return b;
}

QString TOpcoesCentral::ajuda()
{
    return QStringLiteral(
        "Uso: orvik-central-sim [opções]\n"
        "Central simulada para demonstrações e testes (somente endereços de loopback).\n\n"
        "  --address ENDEREÇO        endereço próprio (padrão 127.0.0.2)\n"
        "  --mac MAC                 MAC da central, ex. 00-1A-2B-3C-4D-5E\n"
        "  --name NOME               nome da central (até 26 caracteres)\n"
        "  --version VERSÃO          versão do firmware (até 8 caracteres)\n"
        "  --pc ENDEREÇO             endereço TCP do PC (padrão: quem pediu a conexão)\n"
        "  --broadcast ENDEREÇO      endereço de difusão escutado (padrão 127.255.255.255; \"\" nenhum)\n"
        "  --transcript ARQUIVO      registra tudo o que recebe (linhas JSON)\n"
        "  --drop-after N            derruba a conexão após a N-ésima linha TCP\n"
        "  --multi-connect           cada pedido de conexão abre uma nova conexão\n"
        "  --queue-requests          pedido recebido durante uma conexão é atendido quando ela termina\n"
        "  --register-model N        tipo informado em REGISTERED (padrão 4)\n"
        "  --register-version N      versão informada em REGISTERED (padrão 1)\n"
        "  --register-mac N          endereço informado em REGISTERED (padrão 100)\n"
        "  --rts ok|fail             resposta a REGISTER RTS (padrão ok)\n"
        "  --capture-error           responde CAPTURE IR com CAPTURE IR ERROR\n"
        "  --capture-signal HEX      sinal bruto enviado em resposta a CAPTURE IR (padrão: quadro NEC)\n"
        "  --store-status N          código de status da gravação IR (padrão 1)\n"
        "  --help                    esta ajuda\n");
}

std::optional<TOpcoesCentral> TOpcoesCentral::deArgumentos(const QStringList& args, QString& erro)
{
    TOpcoesCentral op;
    op.captureSignal = sinalNEC(0x00, 0x12);
    for (int i = 0; i < args.size(); ++i) {
        QString nome = args[i];
        QString valor;
        bool temValor = false;
        const int eq = int(nome.indexOf(QLatin1Char('=')));
        if (nome.startsWith(QLatin1String("--")) && eq > 0) {
            valor = nome.mid(eq + 1);
            nome = nome.left(eq);
            temValor = true;
        }
        auto pega = [&]() -> bool {
            if (temValor)
                return true;
            if (i + 1 >= args.size()) {
                erro = QStringLiteral("Falta o valor de %1").arg(nome);
                return false;
            }
            valor = args[++i];
            return true;
        };
        auto invalido = [&] {
            erro = QStringLiteral("Valor inválido para %1: %2").arg(nome, valor);
            return std::nullopt;
        };
        if (nome == QLatin1String("--address")) {
            if (!pega())
                return std::nullopt;
            QHostAddress a(valor);
            if (a.protocol() != QAbstractSocket::IPv4Protocol)
                return invalido();
            op.endereco = valor;
        } else if (nome == QLatin1String("--mac")) {
            if (!pega())
                return std::nullopt;
            const auto m = macDeTexto(valor);
            if (!m)
                return invalido();
            op.mac = *m;
        } else if (nome == QLatin1String("--name")) {
            if (!pega())
                return std::nullopt;
            op.nome = valor;
        } else if (nome == QLatin1String("--version")) {
            if (!pega())
                return std::nullopt;
            op.versao = valor;
        } else if (nome == QLatin1String("--pc")) {
            if (!pega())
                return std::nullopt;
            if (QHostAddress(valor).protocol() != QAbstractSocket::IPv4Protocol)
                return invalido();
            op.pc = valor;
        } else if (nome == QLatin1String("--broadcast")) {
            if (!pega())
                return std::nullopt;
            if (!valor.isEmpty() && QHostAddress(valor).protocol() != QAbstractSocket::IPv4Protocol)
                return invalido();
            op.broadcast = valor;
        } else if (nome == QLatin1String("--transcript")) {
            if (!pega())
                return std::nullopt;
            op.transcript = valor;
        } else if (nome == QLatin1String("--drop-after")) {
            if (!pega() || !inteiro(valor, op.dropAfter, 0, 1 << 30))
                return erro.isEmpty() ? invalido() : std::nullopt;
        } else if (nome == QLatin1String("--multi-connect")) {
            op.multiConnect = true;
        } else if (nome == QLatin1String("--queue-requests")) {
            op.queueRequests = true;
        } else if (nome == QLatin1String("--register-model")) {
            if (!pega() || !inteiro(valor, op.registerModel, INT_MIN, INT_MAX))
                return erro.isEmpty() ? invalido() : std::nullopt;
        } else if (nome == QLatin1String("--register-version")) {
            if (!pega() || !inteiro(valor, op.registerVersion, INT_MIN, INT_MAX))
                return erro.isEmpty() ? invalido() : std::nullopt;
        } else if (nome == QLatin1String("--register-mac")) {
            if (!pega() || !inteiro(valor, op.registerMac, INT_MIN, INT_MAX))
                return erro.isEmpty() ? invalido() : std::nullopt;
        } else if (nome == QLatin1String("--rts")) {
            if (!pega())
                return std::nullopt;
            if (valor == QLatin1String("ok"))
                op.rtsOk = true;
            else if (valor == QLatin1String("fail"))
                op.rtsOk = false;
            else
                return invalido();
        } else if (nome == QLatin1String("--capture-error")) {
            op.captureError = true;
        } else if (nome == QLatin1String("--capture-signal")) {
            if (!pega())
                return std::nullopt;
            static const QRegularExpression hex(QStringLiteral("^([0-9A-Fa-f]{2})*$"));
            QString h = valor;
            h.remove(QLatin1Char(' '));
            if (!hex.match(h).hasMatch() || h.size() / 2 > ORVIK_MAX_DATAGRAMA - 4)
                return invalido();
            op.captureSignal = QByteArray::fromHex(h.toLatin1());
        } else if (nome == QLatin1String("--store-status")) {
            if (!pega() || !inteiro(valor, op.storeStatus, 0, 255))
                return erro.isEmpty() ? invalido() : std::nullopt;
        } else {
            erro = QStringLiteral("Opção desconhecida: %1").arg(args[i]);
            return std::nullopt;
        }
    }
    return op;
}

TCentralSimulada::TCentralSimulada(const TOpcoesCentral& opcoes, QObject* parent) : QObject(parent), op_(opcoes)
{
    relogio_.start();
}

TCentralSimulada::~TCentralSimulada()
{
    for (const auto& s : tcp_)
        if (s)
            disconnect(s, nullptr, this, nullptr);
    parar();
}

bool TCentralSimulada::iniciar()
{
    if (!op_.transcript.isEmpty()) {
        arquivo_.setFileName(op_.transcript);
        if (!arquivo_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
            erro_ = QStringLiteral("Não foi possível criar %1: %2").arg(op_.transcript, arquivo_.errorString());
            return false;
        }
    }
    const auto modo = QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint;
    proprio_ = new QUdpSocket(this);
    if (!proprio_->bind(QHostAddress(op_.endereco), ORVIK_PORTA_UDP, modo)) {
        erro_ = QStringLiteral("UDP %1:%2: %3").arg(op_.endereco).arg(ORVIK_PORTA_UDP).arg(proprio_->errorString());
        return false;
    }
    connect(proprio_, &QUdpSocket::readyRead, this, [this] { lerUdp(proprio_); });
    if (!op_.broadcast.isEmpty()) {
        difusao_ = new QUdpSocket(this);
        if (!difusao_->bind(QHostAddress(op_.broadcast), ORVIK_PORTA_UDP, modo)) {
            erro_ = QStringLiteral("UDP %1:%2: %3").arg(op_.broadcast).arg(ORVIK_PORTA_UDP).arg(difusao_->errorString());
            return false;
        }
        connect(difusao_, &QUdpSocket::readyRead, this, [this] { lerUdp(difusao_); });
    }
    registrar(QJsonObject{{QStringLiteral("kind"), QStringLiteral("event")},
                          {QStringLiteral("event"), QStringLiteral("start")},
                          {QStringLiteral("address"), op_.endereco},
                          {QStringLiteral("mac"), GetMAC(QByteArray(2, '\0') + op_.mac)}});
    return true;
}

void TCentralSimulada::parar()
{
    if (parado_)
        return;
    parado_ = true;
    for (const auto& s : tcp_)
        if (s)
            s->abort();
    if (arquivo_.isOpen()) {
        registrar(QJsonObject{{QStringLiteral("kind"), QStringLiteral("event")},
                              {QStringLiteral("event"), QStringLiteral("stop")}});
        arquivo_.flush();
        arquivo_.close();
    }
}

int TCentralSimulada::conexoesAbertas() const
{
    int n = 0;
    for (const auto& s : tcp_)
        if (s && s->state() == QAbstractSocket::ConnectedState)
            ++n;
    return n;
}

void TCentralSimulada::registrar(QJsonObject o)
{
    if (!arquivo_.isOpen())
        return;
    o.insert(QStringLiteral("t_ms"), double(relogio_.elapsed()));
    o.insert(QStringLiteral("time"), QDateTime::currentDateTime().toString(Qt::ISODateWithMs));
    arquivo_.write(QJsonDocument(o).toJson(QJsonDocument::Compact));
    arquivo_.write("\n");
    arquivo_.flush();
}

void TCentralSimulada::lerUdp(QUdpSocket* s)
{
    while (s->hasPendingDatagrams()) {
        const QNetworkDatagram dg = s->receiveDatagram();
        tratarDatagrama(dg.data(), dg.senderAddress(), quint16(dg.senderPort()));
    }
}

void TCentralSimulada::responder(const QByteArray& d, const QHostAddress& para, const QString& oque)
{
    proprio_->writeDatagram(d, para, ORVIK_PORTA_UDP);
    registrar(QJsonObject{{QStringLiteral("kind"), QStringLiteral("udp-sent")},
                          {QStringLiteral("to"), ipv4(para)},
                          {QStringLiteral("what"), oque},
                          {QStringLiteral("len"), int(d.size())},
                          {QStringLiteral("hex"), QString::fromLatin1(d.toHex(' '))}});
}

void TCentralSimulada::tratarDatagrama(const QByteArray& d, const QHostAddress& de, quint16 porta)
{
    const QString texto = deBytes(d);
    registrar(QJsonObject{{QStringLiteral("kind"), QStringLiteral("udp")},
                          {QStringLiteral("from"), ipv4(de)},
                          {QStringLiteral("port"), int(porta)},
                          {QStringLiteral("len"), int(d.size())},
                          {QStringLiteral("hex"), QString::fromLatin1(d.toHex(' '))},
                          {QStringLiteral("text"), texto}});
    emit datagramaRecebido(d);

    if (d == quadroDescoberta()) {
        responder(respostaDescoberta(op_.mac, op_.nome, op_.versao), de, QStringLiteral("discovery"));
        return;
    }
    if (d.size() == 5 && quint8(d[0]) == 0x0B && quint8(d[1]) == 0x52) {
        QByteArray status("\x0B\x00\x85", 3);
        status.append(char(op_.storeStatus));
        responder(status, de, QStringLiteral("store-status"));
        return;
    }
    if (texto == ComandoOrvik::GetConfigDataTcp) {
        conectarPC(de);
    } else if (texto == ComandoOrvik::RegisterDevice) {
        const QString r = QStringLiteral("REGISTERED: MAC%") + QString::number(op_.registerMac) + QStringLiteral(" V%")
                          + QString::number(op_.registerVersion) + QStringLiteral(" ID%")
                          + QString::number(op_.registerModel);
        responder(r.toLatin1(), de, QStringLiteral("registered"));
    } else if (texto == ComandoOrvik::RegisterRts) {
        responder(op_.rtsOk ? QByteArray("REGISTER RTS OK") : QByteArray("REGISTER RTS FAIL"), de,
                  QStringLiteral("rts"));
    } else if (texto == ComandoOrvik::CaptureIr) {
        if (op_.captureError)
            responder(QByteArray("CAPTURE IR ERROR"), de, QStringLiteral("capture-error"));
        else
            responder(QByteArray("\x6F\x00\xC7\x00", 4) + op_.captureSignal, de, QStringLiteral("capture"));
    }
}

void TCentralSimulada::conectarPC(const QHostAddress& solicitante)
{
    if (!op_.multiConnect) {
        for (const auto& s : tcp_)
            if (s && s->state() != QAbstractSocket::UnconnectedState) {
                ultimoSolicitante_ = solicitante;
                pedidoPendente_ = op_.queueRequests;
                registrar(QJsonObject{{QStringLiteral("kind"), QStringLiteral("event")},
                                      {QStringLiteral("event"), op_.queueRequests ? QStringLiteral("tcp-request-queued")
                                                                                  : QStringLiteral("tcp-request-ignored")}});
                return;
            }
    }
    const QHostAddress pc = op_.pc.isEmpty() ? solicitante : QHostAddress(op_.pc);
    auto* s = new QTcpSocket(this);
    tcp_.append(s);
    if (!s->bind(QHostAddress(op_.endereco), 0)) {
        registrar(QJsonObject{{QStringLiteral("kind"), QStringLiteral("event")},
                              {QStringLiteral("event"), QStringLiteral("tcp-bind-failed")},
                              {QStringLiteral("error"), s->errorString()}});
        tcp_.removeAll(s);
        s->deleteLater();
        return;
    }
    connect(s, &QTcpSocket::connected, this, [this, s] {
        registrar(QJsonObject{{QStringLiteral("kind"), QStringLiteral("event")},
                              {QStringLiteral("event"), QStringLiteral("tcp-connected")},
                              {QStringLiteral("to"), ipv4(s->peerAddress())}});
        emit conexaoAberta();
    });
    connect(s, &QTcpSocket::readyRead, this, [this, s] { lerTcp(s); });
    connect(s, &QTcpSocket::errorOccurred, this, [this, s](QAbstractSocket::SocketError e) {
        if (e == QAbstractSocket::RemoteHostClosedError)
            return;
        registrar(QJsonObject{{QStringLiteral("kind"), QStringLiteral("event")},
                              {QStringLiteral("event"), QStringLiteral("tcp-error")},
                              {QStringLiteral("error"), s->errorString()}});
        if (s->state() == QAbstractSocket::UnconnectedState) {
            tcp_.removeAll(s);
            s->deleteLater();
        }
    });
    connect(s, &QTcpSocket::disconnected, this, [this, s] {
        registrar(QJsonObject{{QStringLiteral("kind"), QStringLiteral("event")},
                              {QStringLiteral("event"), QStringLiteral("tcp-closed")}});
        tcp_.removeAll(s);
        s->deleteLater();
        emit conexaoFechada();
        if (pedidoPendente_ && !parado_) {
            pedidoPendente_ = false;
            conectarPC(ultimoSolicitante_);
        }
    });
    s->connectToHost(pc, ORVIK_PORTA_TCP);
}

void TCentralSimulada::lerTcp(QTcpSocket* s)
{
    while (s->canReadLine()) {
        QByteArray linha = s->readLine();
        if (linha.endsWith('\n'))
            linha.chop(1);
        if (linha.endsWith('\r'))
            linha.chop(1);
        ++linhas_;
        const QString texto = deBytes(linha);
        registrar(QJsonObject{{QStringLiteral("kind"), QStringLiteral("tcp")},
                              {QStringLiteral("n"), linhas_},
                              {QStringLiteral("line"), texto}});
        emit linhaRecebida(texto);
        if (texto == ComandoOrvik::ExitConfig) {
            s->disconnectFromHost();
            return;
        }
        if (op_.dropAfter > 0 && !derrubou_ && linhas_ >= op_.dropAfter) {
            derrubou_ = true;
            registrar(QJsonObject{{QStringLiteral("kind"), QStringLiteral("event")},
                                  {QStringLiteral("event"), QStringLiteral("tcp-drop")}});
            s->abort();
            return;
        }
    }
}
