#include "wizard/PaginaCortinas.h"

#include "lan/Main_Form.h"
#include "project/Alocacao.h"
#include "project/EdicaoProjeto.h"
#include "widgets/GatewayPanels.h"
#include "widgets/Image.h"

namespace {
const QString kSalvando = QStringLiteral("Salvando no servidor. Aguarde.");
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
    return TAlocacao::enderecoCortina(w_.sel().current_dispositivo.get());
}

QCoro::Task<> TPaginaCortinas::addNewCortina()
{
    auto& s = w_.sel();
    const auto d = s.current_dispositivo;
    if (!d)
        co_return;
    w_.mostrarEspera(kSalvando);
    s.old_dispositivo = d;
    auto tarefa = w_.edicao().incluirCortina(d);
    const TInclusao<Tcargas> nova = co_await tarefa;
    w_.makeScrollBoxCortinas();
    w_.fecharEspera();
    if (!nova.resultado) {
        // Kept with id 0 and its tile modified: the save image stores it.
        if (auto* p = qobject_cast<TCortinaPanel*>(nova.registro ? nova.registro->carousel_item.data() : nullptr))
            p->modificaIR();
        w_.reportarErro(nova.resultado.mensagem());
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
