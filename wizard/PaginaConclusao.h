// Conclusion page (page 9): sending the whole configuration to the central,
// with the stage texts, a bar of the ten stages, the time still to wait and,
// at the end, how long it took and the push's warnings or its error.
#pragma once

#include "wizard/Pagina.h"

class QLabel;
class QProgressBar;
class TEnvioConfiguracao;
class TLinkPushOrvik;
struct TResultadoPush;

class TPaginaConclusao : public TPagina {
    Q_OBJECT
public:
    static const QString textoPergunta; // "Deseja iniciar o processo de envio das configurações?"
    static constexpr int tempoPerguntaMs = 20000;
    static const QString textoInterromper; // "O envio das configurações está em andamento. Deseja interromper?"

    TPaginaConclusao(const TServicosPagina& s, QObject* parent);
    ~TPaginaConclusao() override;

    // The push's progress text in the middle of the page.
    void TextoGeral(const QString& texto);

    void EnviarConfiguracoesClick();
    // After a yes: the reload with its wait box, then the start of the push.
    QCoro::Task<> enviarConfiguracoes();

    // The push of the selected central (also the devices page's outputs push).
    TEnvioConfiguracao& envio() { return *envio_; }

    // The window may close now; while a push is under way this asks first
    // and, on yes, ends the central's link before closing the window itself.
    bool podeFechar() override;

    QProgressBar* ProgressEnvio = nullptr;
    QLabel* TextTempoEnvio = nullptr;
    QLabel* TextAvisosEnvio = nullptr; // the warnings of a push done with warnings

private:
    void criarControles();
    TImage* ImageEnvioConclusao = nullptr;
    QLabel* TextEnvioGeral = nullptr;
    void mostrarProgresso(int step, int objetivo, qint64 restanteMs);
    void mostrarConcluido();
    void mostrarFalha(const TResultadoPush& r);
    static QString duracao(qint64 ms);

    TLinkPushOrvik* linkPush_ = nullptr;
    TEnvioConfiguracao* envio_ = nullptr;
    qint64 inicioMs_ = -1;
    int objetivo_ = 0;
    QWidget* rolagemAvisos_ = nullptr;
    bool perguntandoFechar_ = false;
    bool fecharLiberado_ = false;
};
