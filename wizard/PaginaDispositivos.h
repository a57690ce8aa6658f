// Devices page (page 2): the devices carousel, registration, outputs push.
#pragma once

#include "wizard/Pagina.h"

#include <QList>
#include <QStringList>
#include <QMetaType>

class QLabel;
class TDispositivoGatewayIconPanel;
class TTemporizador;

// What one registration created (the records stored on the service).
struct TCadastroDispositivo {
    std::shared_ptr<Tiavs> iav;
    std::shared_ptr<Tdispositivos> dispositivo;
    std::shared_ptr<Tkeypad> keypad;
    bool salvo = true;  // every record was stored
    QString erro;       // the service's error text, when one was raised
};
Q_DECLARE_METATYPE(TCadastroDispositivo)

class TPaginaDispositivos : public TPagina {
    Q_OBJECT
public:
    static const QString textoFalhaCadastro;
    static const QString textoSemIAV;

    TPaginaDispositivos(const TServicosPagina& s, QObject* parent);

    int paginaSeguinte(int) const override { return PaginaCameras; }
    void limpar() override;
    // The carousel of the selected central's devices.
    void makeScrollBoxDispositivos();
    // The delete control of a device's tile (with its blaster and keypads).
    QCoro::Task<> ApagaItemDispositivo(std::shared_ptr<Tdispositivos> d);

    // Click on a device: an IR blaster (type 4) opens page 5, a curtain module
    // (type 10) page 3; other types do nothing.
    void ScrollBoxDispositivosItensOnClick(QObject* Sender, std::shared_ptr<Tdispositivos> Data);
    void ApagarDispositivoClick();
    void removeSelectedDispositivo();
    // "REGISTER DEVICE" and the device wait box (12 s).
    void AdicionarDispositivosClick();
    QCoro::Task<> registrarDispositivo();
    // Outputs-only push; its stage texts and its outcome show under the carousel.
    void SalvarDispositivosClick();
    QLabel* TextEnvioDispositivos = nullptr;
    static const QString textoEnvioConcluido; // "Saídas enviadas à central."
    static const QString textoEnvioComAvisos;
    static const QString textoEnvioFalhou;

    // A registered device reported by the selected central: queued and
    // handled one at a time (a repeated report never creates a device twice).
    void addNewDispositivo(int tipo, const QString& versao, int mac);
    // Creates the records of one registered device. When a save fails,
    // what was stored is deleted again, so the registration can be repeated.
    QCoro::Task<TCadastroDispositivo> add_new_dispositivo(int tipo, QString versao, int mac);
    int registrosPendentes() const { return int(fila_.size()) + (processando_ ? 1 : 0); }

signals:
    void dispositivoProcessado(const TCadastroDispositivo& resultado);

private:
    struct Registro {
        int tipo;
        QString versao;
        int mac;
    };
    void criarControles();
    QCoro::Task<> processarFila();
    TTemporizador* TimerDispositivoProcess = nullptr;     // 50 ms: the rebuild after a deletion
    TTemporizador* TimerReconhecerDispositivos = nullptr; // 1000 ms: the rebuild after a registration
    QCoro::Task<TCadastroDispositivo> criarRegistros(int tipo, QString versao, int mac);
    // Shows the outputs push's progress on this page (connected at the first "Salvar").
    void acompanharEnvio();
    bool acompanhando_ = false;
    QStringList avisosEnvio_;
    QList<Registro> fila_;
    bool processando_ = false;
    bool cadastroCancelado_ = false; // the user cancelled the last registration wait
};
