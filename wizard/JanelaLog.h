// The link's diagnostic window ("Gateway Orvik"): the log lines, live, the
// address of the last discovery answer and the last learned IR code, all
// shown from the link's diagnostic model.
#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class TLogLink;
class TMainOrvik;

class TJanelaLog : public QWidget {
    Q_OBJECT
public:
    // Shows link's diagnostic model (nothing when link is null).
    explicit TJanelaLog(TMainOrvik* link, QWidget* parent = nullptr);
    QPlainTextEdit* MemoLog = nullptr;
    QLabel* EditIP = nullptr;
    QPlainTextEdit* MemoLearning = nullptr;

private:
    QPointer<TLogLink> diagnostico_;
};
