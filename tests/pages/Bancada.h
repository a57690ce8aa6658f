// The bench of the page tests: a real orvik-cloud with a seeded project,
// simulated centrals (orvik-central-sim processes on 127.a.b.8x), the main
// window logged in, and a fast clock (pauses run 20 times quicker; the long
// time limits of the boxes are held until a test lets them expire).
#pragma once

#include "common/CloudServerFixture.h"
#include "common/Espera.h"
#include "common/TestClock.h"
#include "model/EstruturaDeDados.h"


#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QPointer>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <ostream>

class TMainEstrutura;
class TPanelItem;
class TSessao;

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace paginas {

class RelogioRapido : public TClock {
    Q_OBJECT
public:
    static constexpr int divisor = 20;
    static constexpr int longo = 10000; // this long or longer: held

    qint64 nowMs() const override { return t_.elapsed() * divisor; }
    void after(int ms, QObject* ctx, std::function<void()> fn) override;
    // Lets every held time limit expire now.
    void dispararLongos();
    int longosPendentes() const { return int(longos_.size()); }
    // Every wait of a second or more that was asked for, in order.
    QList<int> esperasLongas;

    RelogioRapido() { t_.start(); }

private:
    struct Longo {
        QPointer<QObject> ctx;
        bool temCtx;
        std::function<void()> fn;
    };
    QElapsedTimer t_;
    QList<Longo> longos_;
};

// Loopback addresses and MAC texts of this test process: 127.a.b.<ultimo> and
// 00-1A-2B-aa-bb-<ultimo>, with a.b taken from the process id, so that two
// runs of the same test (another build directory) never answer each other.
QString enderecoTeste(int ultimo);
QString macTeste(int ultimo);

using testes::esperar;

// One orvik-central-sim process with its transcript; it ends with the test
// process, also when that one crashes.
class SimProcess {
public:
    SimProcess(const QStringList& args, const QString& transcript);
    ~SimProcess();
    bool pronto(int ms = 5000);
    QByteArray saida();
    void parar();
    QList<QJsonObject> registros() const;
    QStringList linhasTCP() const;  // every TCP line received
    QStringList textosUDP() const;  // the text of every datagram received

private:
    QProcess p_;
    QString transcript_;
    QByteArray out_;
};
void clicar(QWidget* w);
QString salvarTela(QWidget* w, const QString& nome);

// Small JSON builders for the seed projects.
QJsonObject obj(std::initializer_list<QPair<QString, QJsonValue>> kv);

struct Bancada {
    QTemporaryDir dir;
    CloudServerFixture cloud;
    RelogioRapido relogio;
    ScopedClock escopo{&relogio};
    std::unique_ptr<TMainEstrutura> w;
    QList<std::shared_ptr<SimProcess>> sims;
    // MAC and address of every central iniciarSim started.
    QList<QPair<QString, QString>> centraisSimuladas;

    Bancada();
    ~Bancada();

    // orvik-cloud with this project (the user's "centrais" array); "" when running.
    QString iniciarNuvem(const QJsonArray& centrais);
    // One simulated central; nullptr (with a test failure) when it did not start.
    std::shared_ptr<SimProcess> iniciarSim(const QString& endereco, const QString& mac, const QString& nome,
                                           const QStringList& extras = {});
    // The window, logged in; the first discovery has run and its answers are matched.
    bool entrar();
    // Waits until every simulated central's discovery answer is matched and the window is idle.
    bool ocioso(int ms = 10000);

    std::shared_ptr<Tcentral> central(const QString& mac) const;
    // Waits until the central answered the discovery from this address.
    bool descoberta(const QString& mac, const QString& ip);
    // The link's log and the simulators' transcripts, for a failure message.
    std::string diagnostico() const;
    // Clicks the picture of the record's tile.
    bool abrir(const std::shared_ptr<TIdObject>& rec, QPointer<QObject> tile);
    // Selects the central (tile click) and waits for the devices page.
    bool selecionar(const QString& mac);

    // A second session on the same service: the project as stored.
    std::unique_ptr<TSessao> sessaoNova(bool carregarTudo = true);
};

// Records of a project as stored on the service, found by field.
std::shared_ptr<Tcentral> centralPorMac(TSessao& s, const QString& mac);

} // namespace paginas
