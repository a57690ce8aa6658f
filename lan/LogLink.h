// The link's diagnostic data: the log lines (the newest 20000), the address
// of the last discovery answer (EditIP) and the last learned IR code
// (MemoLearning). A plain model: the link writes it, the log window shows it.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class TLogLink : public QObject {
    Q_OBJECT
public:
    // Lines kept; the oldest go first.
    static constexpr int maxLinhas = 20000;

    using QObject::QObject;

    const QStringList& linhas() const { return linhas_; }
    // Appends one line (and emits linhaAcrescentada).
    void acrescentar(const QString& linha);

    QString editIP() const { return editIP_; }
    void setEditIP(const QString& ip); // editIPAlterado when it changes
    QString memoLearning() const { return memoLearning_; }
    void setMemoLearning(const QString& codigo); // memoLearningAlterado on every code

signals:
    void linhaAcrescentada(const QString& linha);
    void editIPAlterado(const QString& ip);
    void memoLearningAlterado(const QString& codigo);

private:
    QStringList linhas_;
    QString editIP_;
    QString memoLearning_;
};
