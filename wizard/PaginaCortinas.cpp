#include "wizard/PaginaCortinas.h"

#include "lan/Main_Form.h"
#include "widgets/GatewayPanels.h"
#include "widgets/Image.h"

#include <QDebug>

namespace {
const QString kSalvando = QStringLiteral("Salvando no servidor. Aguarde.");
const QString kFalhaCortina = QStringLiteral(
    "Não foi possível salvar no servidor a cortina %1. Clique no disquete da cortina para tentar de novo.");
} // namespace

TPaginaCortinas::TPaginaCortinas(TMainEstrutura& w) : TPagina(w)
{
    ligar(QStringLiteral("ButtonCortinaInicio"), [this] { w_.goDispositivos(); });
    ligar(QStringLiteral("ButtonCortinaVoltar"), [this] { w_.goDispositivos(); });
    ligar(QStringLiteral("ButtonCortinaApagar"), [this] { RemoveSelectedCortinasClick(); });
    ligar(QStringLiteral("ButtonCortinaAdicionar"), [this] { AdicionarCortinaClick(); });
    ligar(QStringLiteral("ButtonCortinaAvancar"), [this] { w_.goCameras(); });
    // The central's answer to "REGISTER RTS" shows or hides the add button.
    connect(&w_.link(), &TMainOrvik::respostaRTS, this, [this](bool ok) {
        if (TImage* b = w_.botao(QStringLiteral("ButtonCortinaAdicionar")))
            b->setVisible(ok);
    });
}

void TPaginaCortinas::AdicionarCortinaClick()
{
    w_.executar(QStringLiteral("AdicionarCortinaClick"), [this]() -> QCoro::Task<> {
        auto tarefa = addNewCortina();
        co_await tarefa;
    });
}

int TPaginaCortinas::GetCortinaMACID() const
{
    const auto d = w_.sel().current_dispositivo;
    bool usado[16] = {};
    if (d)
        for (const auto& c : d->lcargas)
            if (c && c->mac >= 1 && c->mac <= 15)
                usado[c->mac] = true;
    for (int a = 1; a <= 15; ++a)
        if (!usado[a])
            return a;
    return 0;
}

QCoro::Task<> TPaginaCortinas::addNewCortina()
{
    auto& s = w_.sel();
    const auto d = s.current_dispositivo;
    if (!d)
        co_return;
    w_.mostrarEspera(kSalvando);
    s.old_dispositivo = d;
    const int endereco = GetCortinaMACID();
    auto c = std::make_shared<Tcargas>();
    c->dispositivos_id = d->id;
    c->icones_id = 10;
    c->mac = endereco;
    c->canal = 1;
    c->tipo = 8;
    c->nome = d->nome + QLatin1Char(' ') + QString::number(endereco);
    c->dispositivo_pai = d;
    d->lcargas.append(c);
    int r = 0;
    QString erro;
    try {
        auto tarefa = c->sync(w_.rio());
        r = co_await tarefa;
    } catch (const CloudError& e) {
        erro = e.mensagem;
        qWarning().noquote() << "addNewCortina:" << e.detalhe;
    }
    w_.makeScrollBoxCortinas();
    w_.fecharEspera();
    if (r == 0) {
        // Kept with id 0 and its tile modified: the save image stores it.
        if (auto* p = qobject_cast<TCortinaPanel*>(c->carousel_item.data()))
            p->modificaIR();
        w_.reportarErro(erro.isEmpty() ? kFalhaCortina.arg(c->nome) : kFalhaCortina.arg(c->nome) + QLatin1Char('\n') + erro);
    }
}

void TPaginaCortinas::RemoveSelectedCortinasClick()
{
    removeSelectedCortina();
}

void TPaginaCortinas::removeSelectedCortina()
{
    for (QWidget* p : w_.paineis(PaginaCortinas))
        if (auto* t = qobject_cast<TPanelItem*>(p))
            t->ShowExclude();
}

void TPaginaCortinas::testar(const std::shared_ptr<TIdObject>& Data, int comando)
{
    if (auto c = std::dynamic_pointer_cast<Tcargas>(Data))
        w_.link().SomfyCortinaTest(c->mac, comando);
}

void TPaginaCortinas::CortinaAbre(QObject*, const std::shared_ptr<TIdObject>& Data) { testar(Data, ComandoAbre); }
void TPaginaCortinas::CortinaPara(QObject*, const std::shared_ptr<TIdObject>& Data) { testar(Data, ComandoPara); }
void TPaginaCortinas::CortinaFecha(QObject*, const std::shared_ptr<TIdObject>& Data) { testar(Data, ComandoFecha); }

void TPaginaCortinas::anexarPainel(TCortinaPanel* painel, const std::shared_ptr<Tcargas>&)
{
    painel->OnAbrirButtonClick = [this](QObject* s, const std::shared_ptr<TIdObject>& d) { CortinaAbre(s, d); };
    painel->OnPararButtonClick = [this](QObject* s, const std::shared_ptr<TIdObject>& d) { CortinaPara(s, d); };
    painel->OnFecharButtonClick = [this](QObject* s, const std::shared_ptr<TIdObject>& d) { CortinaFecha(s, d); };
    // The save image: the wait box while the tile saves its curtain.
    painel->verificarClick = [this](QObject*, const std::shared_ptr<TIdObject>&) { w_.mostrarEspera(kSalvando); };
    QPointer<TCortinaPanel> p(painel);
    painel->verificarDepoisClick = [this, p](QObject*, const std::shared_ptr<TIdObject>&) {
        if (!p || !p->isSaving())
            w_.fecharEspera();
    };
    connect(painel, &TPanelItem::saveFinished, this, [this](bool) { w_.fecharEspera(); });
}
