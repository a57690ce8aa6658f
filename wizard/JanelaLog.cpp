#include "wizard/JanelaLog.h"

#include "lan/Main_Form.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

TJanelaLog::TJanelaLog(TMainOrvik* link, QWidget* parent)
    : QWidget(parent, Qt::Window), diagnostico_(link ? &link->diagnostico() : nullptr)
{
    setObjectName(QStringLiteral("MainOrvik"));
    setWindowTitle(QStringLiteral("Gateway Orvik"));
    resize(720, 480);
    auto* v = new QVBoxLayout(this);
    EditIP = new QLabel(this);
    EditIP->setObjectName(QStringLiteral("EditIP"));
    EditIP->setTextInteractionFlags(Qt::TextSelectableByMouse);
    v->addWidget(EditIP);
    MemoLog = new QPlainTextEdit(this);
    MemoLog->setObjectName(QStringLiteral("MemoLog"));
    MemoLog->setReadOnly(true);
    MemoLog->setMaximumBlockCount(TLogLink::maxLinhas);
    QFont mono(QStringLiteral("DejaVu Sans Mono"));
    mono.setPixelSize(12);
    MemoLog->setFont(mono);
    v->addWidget(MemoLog, 3);
    MemoLearning = new QPlainTextEdit(this);
    MemoLearning->setObjectName(QStringLiteral("MemoLearning"));
    MemoLearning->setReadOnly(true);
    MemoLearning->setFont(mono);
    MemoLearning->setMaximumHeight(90);
    v->addWidget(MemoLearning, 1);
    auto* limpar = new QPushButton(QStringLiteral("Limpar a janela"), this);
    limpar->setObjectName(QStringLiteral("ButtonLimparLog"));
    connect(limpar, &QPushButton::clicked, MemoLog, &QPlainTextEdit::clear);
    v->addWidget(limpar, 0, Qt::AlignRight);
    TLogLink* diagnostico = diagnostico_;
    if (!diagnostico)
        return;
    MemoLog->setPlainText(diagnostico->linhas().join(QLatin1Char('\n')));
    MemoLog->verticalScrollBar()->setValue(MemoLog->verticalScrollBar()->maximum());
    EditIP->setText(QStringLiteral("IP: ") + diagnostico->editIP());
    MemoLearning->setPlainText(diagnostico->memoLearning());
    connect(diagnostico, &TLogLink::linhaAcrescentada, MemoLog, &QPlainTextEdit::appendPlainText);
    connect(diagnostico, &TLogLink::editIPAlterado, EditIP,
            [this](const QString& ip) { EditIP->setText(QStringLiteral("IP: ") + ip); });
    connect(diagnostico, &TLogLink::memoLearningAlterado, MemoLearning, &QPlainTextEdit::setPlainText);
}
