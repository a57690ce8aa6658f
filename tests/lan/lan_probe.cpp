// PC side of a discovery, for tests run in network namespaces: sends the
// request, prints one line per answer ("RESPOSTA mac ip nome versao", tab
// separated); with --connect it asks the first central that answers to
// connect and prints "CONECTADA ip". Ends after --seconds (default 3).
#include "lan/Main_Form.h"

#include <QCoreApplication>
#include <QTextStream>
#include <QTimer>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    args.removeFirst();
    const TConfiguracao cfg = TConfiguracao::load(args);
    int segundos = 3;
    bool conectar = false;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--seconds") && i + 1 < args.size())
            segundos = qBound(1, args[++i].toInt(), 30);
        else if (args[i] == QLatin1String("--connect"))
            conectar = true;
    }
    QTextStream out(stdout);
    RealClock relogio;
    TMainOrvik link(cfg, relogio);
    if (!link.udpAtivo()) {
        out << "ERRO " << link.erroUdp() << Qt::endl;
        return 1;
    }
    std::shared_ptr<Tcentral> central;
    QObject::connect(&link, &TMainOrvik::erroEnvio, [&](const QString& m) { out << "ERRO " << m << Qt::endl; });
    QObject::connect(&link, &TMainOrvik::addNewCentral, [&](const TRespostaCentral& r) {
        out << "RESPOSTA\t" << r.mac << '\t' << r.ip << '\t' << r.nome << '\t' << r.versao << Qt::endl;
        if (conectar && !central) {
            central = std::make_shared<Tcentral>();
            central->mac = r.mac;
            central->IP = r.ip;
            link.setCentralAtual(central);
            link.HabilitaServidorTCP();
            link.DirectUDPIPMessage(ComandoOrvik::GetConfigDataTcp, r.ip);
        }
    });
    QObject::connect(&link, &TMainOrvik::centralConectada,
                     [&](const QString& ip) { out << "CONECTADA\t" << ip << Qt::endl; });
    link.FindUDPMessage();
    QTimer::singleShot(segundos * 1000, &app, &QCoreApplication::quit);
    return app.exec();
}
