// Conclusion page (page 9): sending the whole configuration to the central,
// with the stage texts, a bar of the ten stages, the time still to wait and,
// at the end, how long it took.
#pragma once

#include "wizard/Pagina.h"

class QLabel;
class QProgressBar;
class TEnvioConfiguracao;
class TLinkPushOrvik;

class TPaginaConclusao : public TPagina {
    Q_OBJECT
public:
    static const QString textoPergunta; // "Deseja iniciar o processo de envio das configurações?"
    static constexpr int tempoPerguntaMs = 20000;

    explicit TPaginaConclusao(TMainEstrutura& w);
    ~TPaginaConclusao() override;

    void EnviarConfiguracoesClick();
    // After a yes: the reload with its wait box, then the start of the push.
    QCoro::Task<> enviarConfiguracoes();

    // The push of the selected central (also the devices page's outputs push).
    TEnvioConfiguracao& envio() { return *envio_; }

    QProgressBar* ProgressEnvio = nullptr;
    QLabel* TextTempoEnvio = nullptr;

private:
    void mostrarProgresso(int step, int objetivo, qint64 restanteMs);
    void mostrarConcluido();
    static QString duracao(qint64 ms);

    TLinkPushOrvik* linkPush_ = nullptr;
    TEnvioConfiguracao* envio_ = nullptr;
    qint64 inicioMs_ = -1;
    int objetivo_ = 0;
};
