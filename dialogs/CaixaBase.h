// Common frame of the small borderless boxes: a white frame line (`fundo`)
// around a panel of the panel colour (`PanelControls`), centred on the screen.
// A box is shown modal (the caller awaits its result; the event loop keeps
// running for sockets and timers) or non-modal (the call returns at once).
#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QWidget>

#include <coroutine>
#include <memory>
#include <optional>
#include <vector>

#include <qcoro/qcorotask.h>

class QLabel;

// Dialog results.
enum TModalResult : int { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

// A rectangle outline over the whole box.
class TShape : public QWidget {
    Q_OBJECT
public:
    TShape(QWidget* parent, const QColor& pen, int penWidth);
    int PenWidth() const { return FPenWidth; }
    QColor PenColor() const { return FPen; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor FPen;
    int FPenWidth;
};

class TCaixaBase : public QDialog {
    Q_OBJECT
public:
    // RGB 6, 91, 121 (7953158).
    static QColor corPainel();
    // White text font of the given pixel size.
    static QFont fonte(int px, bool bold = false);
    static QLabel* novoTexto(QWidget* parent, const QString& objectName, int px, bool wrap);

    TShape* fundo = nullptr;
    QWidget* PanelControls = nullptr;

    // True while a modal showing waits for its result.
    bool emEsperaModal() const { return FModal; }
    // Result of the last showing that ended (mrNone before the first).
    int ultimoResultado() const { return FUltimo; }

signals:
    // A showing ended with this result (modal and non-modal alike).
    void fechado(int resultado);

protected:
    TCaixaBase(QWidget* parent, int width, int height, int penWidth);
    ~TCaixaBase() override;

    // Shows modally and gives the result that ends this showing.
    QCoro::Task<int> mostrarModal();
    // Shows without waiting.
    void mostrarNaoModal();
    // Ends the current showing with this result; nothing when hidden.
    void fechar(int resultado);

    void showEvent(QShowEvent*) override;
    void reject() override; // Esc and the window manager's close
    // What Esc does; by default the box closes with mrCancel.
    virtual void cancelar();

private:
    // One modal showing: the callers awaiting it and, once ended, its result.
    struct Espera {
        std::optional<int> resultado;
        std::vector<std::coroutine_handle<>> aguardando;
    };
    struct Aguardar {
        std::shared_ptr<Espera> e;
        bool await_ready() const noexcept { return e->resultado.has_value(); }
        void await_suspend(std::coroutine_handle<> h) { e->aguardando.push_back(h); }
        int await_resume() const { return *e->resultado; }
    };
    // Ends a modal showing: its callers resume on the next turn of the event
    // loop, as a modal loop returns once the closing handler has finished.
    static void concluir(std::shared_ptr<Espera> e, int resultado);

    void centralizar();
    std::shared_ptr<Espera> FEspera;
    bool FModal = false;
    int FUltimo = mrNone;
};
