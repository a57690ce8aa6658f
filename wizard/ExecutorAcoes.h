// The window's action runner: one user action at a time (refused while
// another action or a cloud call runs), input to the window blocked while it
// runs (the window keeps repainting), errors that leave it reported, the
// non-modal wait box, and the close guard (a close asked while busy waits
// for the end, so a save is never cut off).
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>

class QWidget;
class TRelatorErros;
class TSessao;

class TExecutorAcoes : public QObject {
    Q_OBJECT
public:
    TExecutorAcoes(QWidget& janela, TSessao& sessao, TRelatorErros& erros, QObject* parent = nullptr);
    ~TExecutorAcoes() override;

    // Runs one user action that waits; answers false when refused.
    bool executar(const QString& nome, std::function<QCoro::Task<>()> acao);
    // The same for an action that never waits (no blocking, errors reported).
    void executarJa(const QString& nome, const std::function<void()>& acao);
    bool ocupado() const { return ocupado_ > 0; }

    // Blocks input to the window for its lifetime (nested scopes count).
    class Ocupado {
    public:
        explicit Ocupado(TExecutorAcoes& e);
        ~Ocupado();
        Ocupado(const Ocupado&) = delete;
        Ocupado& operator=(const Ocupado&) = delete;

    private:
        QPointer<TExecutorAcoes> e_;
    };

    // The non-modal wait box (TfrmAbout) with a text.
    void mostrarEspera(const QString& texto);
    void fecharEspera();
    bool esperaVisivel() const { return esperaVisivel_; }
    QString textoEspera() const { return textoEspera_; }

    // The window may close now; when busy, it closes at the end of the work.
    bool podeFechar();

signals:
    void ocupadoMudou(bool ocupado);

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    void mudarOcupado(int delta);

    QWidget& janela_;
    TRelatorErros& erros_;
    int ocupado_ = 0;
    bool esperaVisivel_ = false;
    QString textoEspera_;
    bool fecharPendente_ = false;
};
