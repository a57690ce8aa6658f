// The link's diagnostic window ("Gateway Orvik"): the MemoLog lines, live,
// the last discovered address and the last learned IR code.
#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class TMainOrvik;

class TJanelaLog : public QWidget {
    Q_OBJECT
public:
    explicit TJanelaLog(TMainOrvik* link, QWidget* parent = nullptr);
    QPlainTextEdit* MemoLog = nullptr;
    QLabel* EditIP = nullptr;
    QPlainTextEdit* MemoLearning = nullptr;

private:
    QPointer<TMainOrvik> link_;
};
