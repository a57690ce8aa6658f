#include "lan/DespachoLink.h"

#include "ir/FuncoesIR.h"
#include "lan/ConstantesOrvik.h"
#include "lan/FuncoesOrvik.h"

TDespachoLink::TDespachoLink(TClock& relogio, TLogLink& log, std::function<QString()> ipCentralAtual, QObject* parent)
    : QObject(parent), relogio_(relogio), log_(log), ipCentralAtual_(std::move(ipCentralAtual))
{
}

void TDespachoLink::capturaPedida(const QString& ip) { capturaAte_.insert(ip, relogio_.nowMs() + janelaCapturaMs); }

bool TDespachoLink::capturaAberta(const QString& ip) const
{
    const auto it = capturaAte_.constFind(ip);
    return it != capturaAte_.constEnd() && relogio_.nowMs() <= it.value();
}

void TDespachoLink::datagrama(const QByteArray& dados, const QString& ip)
{
    if (dados.size() > ORVIK_MAX_DATAGRAMA)
        return;
    const TDespachoDatagrama tipo = classificarDatagrama(dados);
    if (tipo.texto)
        mensagem(ip, deBytes(dados));
    if (tipo.descoberta)
        respostaDescoberta(ip, dados);
    if (tipo.irAprendido && deCentralAtual(ip, QStringLiteral("sinal IR aprendido")))
        sinalAprendido(ip, dados);
    if (tipo.statusIR && deCentralAtual(ip, QStringLiteral("status de gravação IR"))) {
        const int codigo = quint8(dados.at(3));
        emit respostaSalvarIR(codigo, textoStatusCentral(codigo));
    }
}

void TDespachoLink::respostaDescoberta(const QString& ip, const QByteArray& dados)
{
    const TRespostaCentral r{GetMAC(dados), ip, GetName(dados), GetVersion(dados)};
    log_.setEditIP(ip);
    log_.acrescentar(QStringLiteral("Orvik Respondido: IP: ") + ip + QStringLiteral(" MAC: ") + r.mac
                     + QStringLiteral(" Nome: ") + r.nome + QStringLiteral(" Versão: ") + r.versao);
    emit addNewCentral(r);
}

void TDespachoLink::sinalAprendido(const QString& ip, const QByteArray& dados)
{
    if (!capturaAberta(ip)) {
        // Not asked for: no analysis (it also writes files).
        log_.acrescentar(QStringLiteral("Ignorado (sinal IR aprendido) de ") + ip
                         + QStringLiteral(": nenhuma captura IR foi pedida"));
        return;
    }
    QString codigo;
    try {
        codigo = analisador_ ? analisador_(dados) : GetIRfromSignal(dados);
    } catch (const std::exception& e) {
        codigo.clear();
        log_.acrescentar(QStringLiteral("IR: falha na análise: ") + QString::fromUtf8(e.what()));
        emit erroAnaliseIR(QStringLiteral("M_AV_MSG_BIBLIOTECANAOENCONTRADA"));
    }
    log_.setMemoLearning(codigo);
    emit learningCompleto(codigo);
}

bool TDespachoLink::deCentralAtual(const QString& ip, const QString& oque)
{
    const QString atual = ipCentralAtual_();
    if (!atual.isEmpty() && atual == ip)
        return true;
    log_.acrescentar(QStringLiteral("Ignorado (") + oque + QStringLiteral(") de ") + ip
                     + (atual.isEmpty() ? QStringLiteral(": nenhuma central selecionada")
                                        : QStringLiteral(": a central selecionada é ") + atual));
    return false;
}

void TDespachoLink::mensagem(const QString& ip, const QString& msg)
{
    if (msg.startsWith(RespostaOrvik::Registered)) {
        if (!deCentralAtual(ip, QStringLiteral("registro de dispositivo")))
            return;
        const auto r = lerRegistroDispositivo(msg);
        if (!r) {
            log_.acrescentar(QStringLiteral("Registro de dispositivo ignorado (valor ausente ou inválido): ")
                             + trimControle(msg));
            return;
        }
        log_.acrescentar(
            QStringLiteral("Dispositivo registrado: MAC: %1 Versão: %2 Tipo: %3").arg(r->mac).arg(r->versao).arg(r->tipo));
        emit addNewDispositivo(r->tipo, QString::number(r->versao), r->mac);
    } else if (msg.startsWith(RespostaOrvik::RegisterRts)) {
        if (!deCentralAtual(ip, QStringLiteral("resposta RTS")))
            return;
        emit respostaRTS(msg.startsWith(RespostaOrvik::RegisterRtsOk));
    } else if (msg.startsWith(RespostaOrvik::CaptureIrError)) {
        if (!deCentralAtual(ip, QStringLiteral("erro de captura IR")))
            return;
        capturaAte_.remove(ip);
        emit capturaIRErro();
    }
}
