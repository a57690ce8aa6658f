#include "ir/ui/Som.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QtEndian>

#include <cmath>
#include <numbers>

namespace {
TSom::Saida& saidaAtual()
{
    static TSom::Saida s;
    return s;
}
} // namespace

QList<TTom> TSom::tonsAprendido() { return {{800, 150}, {0, 150}, {1200, 150}}; }

QByteArray TSom::gerarPCM(const QList<TTom>& tons)
{
    QByteArray pcm;
    const int rampa = TaxaAmostras / 200; // 5 ms
    for (const TTom& t : tons) {
        const int n = int(qint64(TaxaAmostras) * qMax(0, t.duracaoMs) / 1000);
        const qsizetype base = pcm.size();
        pcm.resize(base + qsizetype(n) * 2);
        auto* out = reinterpret_cast<qint16*>(pcm.data() + base);
        for (int i = 0; i < n; ++i) {
            double v = 0.0;
            if (t.frequenciaHz > 0) {
                const double env = qMin(1.0, qMin(double(i) / rampa, double(n - 1 - i) / rampa));
                v = 0.4 * env * std::sin(2.0 * std::numbers::pi * t.frequenciaHz * i / TaxaAmostras);
            }
            out[i] = qToLittleEndian(qint16(std::lround(v * 32767.0)));
        }
    }
    return pcm;
}

void TSom::setSaida(Saida saida) { saidaAtual() = std::move(saida); }

void TSom::tocar(const QList<TTom>& tons)
{
    const QByteArray pcm = gerarPCM(tons);
    if (saidaAtual()) {
        saidaAtual()(tons, pcm);
        return;
    }
    tocarNoDispositivo(pcm);
}

void TSom::tocarNoDispositivo(const QByteArray& pcm)
{
    if (!QCoreApplication::instance())
        return;
    const QAudioDevice dispositivo = QMediaDevices::defaultAudioOutput();
    if (dispositivo.isNull())
        return;
    QAudioFormat formato;
    formato.setSampleRate(TaxaAmostras);
    formato.setChannelCount(1);
    formato.setSampleFormat(QAudioFormat::Int16);
    if (!dispositivo.isFormatSupported(formato))
        return;

    // Sink and buffer live until the sound has played (or failed), then go.
    auto* sink = new QAudioSink(dispositivo, formato, QCoreApplication::instance());
    auto* buffer = new QBuffer(sink);
    buffer->setData(pcm);
    buffer->open(QIODevice::ReadOnly);
    QObject::connect(sink, &QAudioSink::stateChanged, sink, [sink](QAudio::State estado) {
        if (estado == QAudio::IdleState || (estado == QAudio::StoppedState && sink->error() != QAudio::NoError)) {
            sink->stop();
            sink->deleteLater();
        }
    });
    sink->start(buffer);
    if (sink->error() != QAudio::NoError)
        sink->deleteLater();
}
