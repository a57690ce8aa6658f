// Short tones for the IR flows: the learned-code beeps play through the
// default audio output without blocking the window. A machine without a
// sound device stays silent; that is not an error.
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>

#include <functional>

struct TTom {
    int frequenciaHz = 0; // 0: silence
    int duracaoMs = 0;
};

class TSom : public QObject {
    Q_OBJECT
public:
    static constexpr int TaxaAmostras = 44100;

    // The two beeps of a learned code: 800 Hz 150 ms, 150 ms pause, 1200 Hz 150 ms.
    static QList<TTom> tonsAprendido();

    // Signed 16-bit mono PCM of the tones at TaxaAmostras, each tone with a
    // short fade in and out (no clicks).
    static QByteArray gerarPCM(const QList<TTom>& tons);

    // Plays the tones and returns at once.
    static void tocar(const QList<TTom>& tons);
    // The learned-code beeps.
    static void Som() { tocar(tonsAprendido()); }

    // Replaces the audio output (tests record what would have played);
    // an empty function restores the device output.
    using Saida = std::function<void(const QList<TTom>& tons, const QByteArray& pcm)>;
    static void setSaida(Saida saida);

private:
    static void tocarNoDispositivo(const QByteArray& pcm);
};
