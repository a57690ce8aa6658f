// Keyboard order of a page: Tab and Shift+Tab go through the page's controls
// in reading order (rows top to bottom, left to right within a row, each
// container's controls together, e.g. one tile after the other) and wrap
// around at the page's ends. A control that would keep Tab for itself (an
// embedded web view, a name box) is left by it like any other.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

class TOrdemTabulacao : public QObject {
    Q_OBJECT
public:
    // janela: the window whose keys are handled; pagina: the page shown now.
    TOrdemTabulacao(QWidget* janela, std::function<QWidget*()> pagina, QObject* parent = nullptr);

    // The controls Tab reaches inside raiz, in reading order.
    static QList<QWidget*> controles(QWidget* raiz);
    // Moves the focus to the next (or previous) control of the page; true when it moved.
    bool avancar(bool paraTras);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QPointer<QWidget> FJanela;
    std::function<QWidget*()> FPagina;
};
