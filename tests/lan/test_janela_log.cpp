// The link's diagnostic window shows the link's diagnostic model: what was
// logged before it opened, each new line, the last answering address and the
// last learned code; clearing the window leaves the model as it is.
#include "LanTestUtil.h"

#include "lan/Main_Form.h"
#include "common/TestClock.h"
#include "wizard/JanelaLog.h"

#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace lantest;

TEST(JanelaLog, MostraOModeloDeDiagnosticoDoLink)
{
    TestClock relogio(TestClock::Mode::Manual);
    TMainOrvik link(config(QStringLiteral("127.0.0.81")), relogio);
    auto central = std::make_shared<Tcentral>();
    central->IP = QStringLiteral("127.0.0.82");
    link.setCentralAtual(central);
    link.setAnalisadorIR([](const QByteArray&) { return QStringLiteral("0000 006D 0000 0022"); });
    link.log(QStringLiteral("linha antiga"));

    TJanelaLog janela(&link);
    auto* memo = janela.findChild<QPlainTextEdit*>(QStringLiteral("MemoLog"));
    auto* ip = janela.findChild<QLabel*>(QStringLiteral("EditIP"));
    auto* aprendido = janela.findChild<QPlainTextEdit*>(QStringLiteral("MemoLearning"));
    auto* limpar = janela.findChild<QPushButton*>(QStringLiteral("ButtonLimparLog"));
    ASSERT_TRUE(memo && ip && aprendido && limpar);
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Gateway Orvik"));
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("linha antiga"));
    EXPECT_EQ(memo->maximumBlockCount(), TLogLink::maxLinhas);

    // A discovery answer and a learned code, as the listener hands them on.
    QByteArray resposta = QByteArray::fromHex("6F00001A2B3C4D82");
    resposta += QByteArray("Central Sala").leftJustified(26, '\0') + QByteArray("1.4").leftJustified(8, '\0') + '\0';
    link.UDPServerUDPRead(resposta, central->IP);
    link.DirectUDPIPMessage(ComandoOrvik::CaptureIr, central->IP);
    link.UDPServerUDPRead(QByteArray("\x6F\x00\xC7\x00\x10\x00", 6), central->IP);
    EXPECT_EQ(ip->text(), QStringLiteral("IP: 127.0.0.82"));
    EXPECT_EQ(aprendido->toPlainText(), QStringLiteral("0000 006D 0000 0022"));
    const QStringList linhas = memo->toPlainText().split(QLatin1Char('\n'));
    EXPECT_EQ(linhas, link.MemoLog());
    EXPECT_TRUE(linhas.contains(QString::fromUtf8("Orvik Respondido: IP: 127.0.0.82 MAC: 00-1A-2B-3C-4D-82 "
                                                  "Nome: Central Sala Versão: 1.4")));

    janela.resize(720, 480);
    janela.show();
    QDir().mkpath(binDir() + QStringLiteral("/screenshots"));
    EXPECT_TRUE(janela.grab().save(binDir() + QStringLiteral("/screenshots/janela_log.png")));

    // Clearing the window does not clear the link's log; new lines keep coming.
    const int antes = int(link.MemoLog().size());
    limpar->click();
    EXPECT_TRUE(memo->toPlainText().isEmpty());
    EXPECT_EQ(link.MemoLog().size(), antes);
    link.log(QStringLiteral("linha nova"));
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("linha nova"));
}

// The window may outlive the link: it keeps what it shows and follows nothing.
TEST(JanelaLog, SobreviveAoLink)
{
    TestClock relogio(TestClock::Mode::Manual);
    auto link = std::make_unique<TMainOrvik>(config(QStringLiteral("127.0.0.81")), relogio);
    link->log(QStringLiteral("antes do fim"));
    TJanelaLog janela(link.get());
    link.reset();
    auto* memo = janela.findChild<QPlainTextEdit*>(QStringLiteral("MemoLog"));
    ASSERT_TRUE(memo);
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("antes do fim"));
    janela.show();
    QCoreApplication::processEvents();
}
