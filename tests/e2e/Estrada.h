// The stage of the road test: a real orvik-cloud with the demo project, two
// simulated centrals on loopback (the project's and a new one), the main
// window offscreen, and the helpers a user's hands and eyes need: clicks at
// a widget's place in its window, waits on the event loop, screenshots of the
// window with its dialogs, the centrals' transcripts.
#pragma once

#include "common/CloudServerFixture.h"
#include "common/Espera.h"
#include "model/Clock.h"

#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <ostream>
#include <memory>

class QWidget;
class TMainEstrutura;

namespace estrada {

// Addresses of this run only (127.0.18.x, picked by the process id, so that
// a concurrent or left-over run never answers for this one): the PC side,
// the project's central and the new one.
QString enderecoPC();
QString enderecoCentralProjeto();
QString enderecoCentralNova();
// The centrals' MACs of this run, picked the same way.
QString macCentralProjeto();
QString macCentralNova();
// What the project's central reports when a module registers: a dimmer.
inline constexpr int kDimmerModelo = 23;
inline constexpr int kDimmerVersao = 2;
inline constexpr int kDimmerMac = 1250;

// Pauses are recorded and move this clock on by their length, but take at most
// pausaRealMs of real time: enough for a central process to handle what came
// before (a closed session before the request to reconnect), short enough for
// the whole push to take a second or two. The forms' timers, the animations
// and time limits (10 s and more) run in real time, so that a box waiting for
// the central's answer does not give up before it can arrive.
class TRelogioEstrada : public TClock {
    Q_OBJECT
public:
    static constexpr int limiteMs = 10000;
    static constexpr int pausaRealMs = 20;
    using TClock::TClock;
    qint64 nowMs() const override { return agora_; }
    void after(int ms, QObject* ctx, std::function<void()> fn) override;
    const QList<int>& pausas() const { return pausas_; }
    void limparPausas() { pausas_.clear(); }

private:
    qint64 agora_ = 0;
    QList<int> pausas_;
};

// One orvik-central-sim process with its transcript.
class CentralSimulada {
public:
    ~CentralSimulada();
    bool iniciar(const QString& endereco, const QString& mac, const QString& nome, const QStringList& extras,
                 const QString& pasta, QString* erro);
    void parar();
    QList<QJsonObject> transcricao() const;
    // TCP lines received, in order.
    QStringList linhasTcp() const;
    // UDP datagrams received, as lower-case hex ("0b 52 01 ...").
    QStringList datagramasHex() const;
    QStringList textosUdp() const;
    int eventos(const QString& evento) const;
    // One line per record (kind and what), for failure messages.
    QString resumo() const;

private:
    std::unique_ptr<QProcess> proc_;
    QString arquivo_;
};

// Sees every window being shown (dialogs that come and go between two looks).
class VigiaDeJanelas : public QObject {
    Q_OBJECT
public:
    explicit VigiaDeJanelas(std::function<void(QWidget*)> aoMostrar);
    ~VigiaDeJanelas() override;
    QStringList mostradas; // class names, in order
protected:
    bool eventFilter(QObject* o, QEvent* e) override;
private:
    std::function<void(QWidget*)> aoMostrar_;
};

// Runs the event loop until cond holds or ms pass; answers cond().
using testes::esperar;
// A left click in the middle of the widget, sent to its window at the
// widget's place (the way the pointer does it).
void clicar(QWidget* alvo);
// The visible top-level widget of class T (a dialog), or nullptr.
template <class T>
T* visivel();
// Saves the window with every visible dialog (and extra, one being shown)
// drawn over it at its place under <build>/screenshots/<nome>.png; answers the path.
QString foto(QWidget* janela, const QString& nome, QWidget* extra = nullptr);

QString programaSimulador();
QString pastaFonte();

} // namespace estrada

// QString in test messages (found by argument lookup).
void PrintTo(const QString& s, std::ostream* os);

#include <QApplication>

template <class T>
T* estrada::visivel()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<T*>(w); t && t->isVisible())
            return t;
    return nullptr;
}
