#include "wizard/PaginaCortinas.h"

#include "wizard/Carrosseis.h"

#include "lan/Main_Form.h"
#include "project/Alocacao.h"
#include "project/EdicaoProjeto.h"
#include "widgets/GatewayPanels.h"
#include "widgets/Image.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>

TPaginaCortinas::TPaginaCortinas(const TServicosPagina& s, QObject* parent) : TPagina(s, parent)
{
    criarControles();
    ligar(QStringLiteral("ButtonCortinaInicio"), [this] { nav().irPara(PaginaDispositivos); });
    ligar(QStringLiteral("ButtonCortinaVoltar"), [this] { nav().voltar(); });
    ligar(QStringLiteral("ButtonCortinaApagar"), [this] { RemoveSelectedCortinasClick(); });
    ligar(QStringLiteral("ButtonCortinaAdicionar"), [this] { AdicionarCortinaClick(); });
    ligar(QStringLiteral("ButtonCortinaAvancar"), [this] { nav().avancar(); });
    // The central's answer to "REGISTER RTS" shows or hides the add button.
    connect(&link(), &TMainOrvik::respostaRTS, this, [this](bool ok) {
        if (TImage* b = botao(QStringLiteral("ButtonCortinaAdicionar")))
            b->setVisible(ok);
    });
}

void TPaginaCortinas::criarControles()
{
    auto& f = criarFrame(PaginaCortinas, QStringLiteral("Cortinas"), QStringLiteral("Cortinas"));
    construcao::criarBloco(f, QStringLiteral("CORTINAS CADASTRADAS   -"), QSize(609, 221), QSize(636, 236));
    TextNameCortinas = construcao::rotuloBranco(f.painelTitulo, QStringLiteral("TextNameCortinas"), 16, true);
    static_cast<QHBoxLayout*>(f.painelTitulo->layout())->insertSpacing(1, 8);
    static_cast<QHBoxLayout*>(f.painelTitulo->layout())->insertWidget(2, TextNameCortinas, 1, Qt::AlignTop);
    auto* t = static_cast<QHBoxLayout*>(f.toolbar->layout());
    t->addWidget(criarBotao(f, QStringLiteral("ButtonCortinaInicio"), QStringLiteral("tool_inicio.png"), QStringLiteral("Início")));
    t->addWidget(criarBotao(f, QStringLiteral("ButtonCortinaVoltar"), QStringLiteral("tool_voltar.png"), QStringLiteral("Voltar")));
    t->addStretch(1);
    t->addWidget(criarBotao(f, QStringLiteral("ButtonCortinaApagar"), QStringLiteral("tool_apagar.png"), QStringLiteral("Apagar")));
    t->addWidget(criarBotao(f, QStringLiteral("ButtonCortinaAdicionar"), QStringLiteral("tool_adicionar.png"), QStringLiteral("Adicionar")));
    t->addStretch(1);
    t->addWidget(criarBotao(f, QStringLiteral("ButtonCortinaAvancar"), QStringLiteral("tool_avancar.png"), QStringLiteral("Avançar")));
}

void TPaginaCortinas::limpar()
{
    carrosseis::destruirPaineis(carrossel(PaginaCortinas));
    carrossel(PaginaCortinas)->ResetScroll();
    TextNameCortinas->clear();
}

void TPaginaCortinas::mostrarNome(const QString& nome)
{
    TextNameCortinas->setText(nome);
}

void TPaginaCortinas::makeScrollBoxCortinas()
{
    auto& s = sel();
    carrosseis::reconstruir<Tcargas, TCortinaPanel>(
        carrossel(PaginaCortinas), s, edicao(), s.current_dispositivo, s.old_dispositivo,
        [](Tdispositivos& d) -> TabelaCargas& { return d.lcargas; }, 18,
        [this](TCortinaPanel* p, const std::shared_ptr<Tcargas>& c) {
            p->setImageListIcon(&sessao().imageListCortina);
            p->setImageIndex(sessao().imageListCortina.getIndexById(c->icones_id));
            p->loadImage();
            p->excluirClick = [this](QObject*, const std::shared_ptr<TIdObject>& data) {
                auto carga = std::dynamic_pointer_cast<Tcargas>(data);
                executar(QStringLiteral("ApagaItemCortina"), [this, carga] { return ApagaItemCortina(carga); });
            };
            ligarPainel(p);
        });
    emit repintar();
}

QCoro::Task<> TPaginaCortinas::ApagaItemCortina(std::shared_ptr<Tcargas> c)
{
    if (!c)
        co_return;
    auto& s = sel();
    s.old_dispositivo = s.current_dispositivo;
    mostrarEspera(textoSalvando);
    carrosseis::destruirPaineis(carrossel(PaginaCortinas));
    auto tarefa = edicao().apagarCortina(c);
    const TResultado r = co_await tarefa;
    makeScrollBoxCortinas();
    fecharEspera();
    reportarErros({r.mensagem()});
}

void TPaginaCortinas::AdicionarCortinaClick()
{
    executar(QStringLiteral("AdicionarCortinaClick"), [this]() -> QCoro::Task<> {
        auto tarefa = addNewCortina();
        co_await tarefa;
    });
}

int TPaginaCortinas::GetCortinaMACID() const
{
    return TAlocacao::enderecoCortina(sel().current_dispositivo.get());
}

QCoro::Task<> TPaginaCortinas::addNewCortina()
{
    auto& s = sel();
    const auto d = s.current_dispositivo;
    if (!d)
        co_return;
    mostrarEspera(textoSalvando);
    s.old_dispositivo = d;
    auto tarefa = edicao().incluirCortina(d);
    const TInclusao<Tcargas> nova = co_await tarefa;
    makeScrollBoxCortinas();
    fecharEspera();
    if (!nova.resultado) {
        // Kept with id 0 and its tile modified: the save image stores it.
        if (auto* p = qobject_cast<TCortinaPanel*>(nova.registro ? nova.registro->carousel_item.data() : nullptr))
            p->modificaIR();
        reportarErro(nova.resultado.mensagem());
    }
}

void TPaginaCortinas::RemoveSelectedCortinasClick()
{
    removeSelectedCortina();
}

void TPaginaCortinas::removeSelectedCortina()
{
    for (QWidget* p : paineis(PaginaCortinas))
        if (auto* t = qobject_cast<TPanelItem*>(p))
            t->ShowExclude();
}

void TPaginaCortinas::testar(const std::shared_ptr<TIdObject>& Data, int comando)
{
    if (auto c = std::dynamic_pointer_cast<Tcargas>(Data))
        link().SomfyCortinaTest(c->mac, comando);
}

void TPaginaCortinas::CortinaAbre(QObject*, const std::shared_ptr<TIdObject>& Data) { testar(Data, ComandoAbre); }
void TPaginaCortinas::CortinaPara(QObject*, const std::shared_ptr<TIdObject>& Data) { testar(Data, ComandoPara); }
void TPaginaCortinas::CortinaFecha(QObject*, const std::shared_ptr<TIdObject>& Data) { testar(Data, ComandoFecha); }

void TPaginaCortinas::ligarPainel(TCortinaPanel* painel)
{
    painel->OnAbrirButtonClick = [this](QObject* s, const std::shared_ptr<TIdObject>& d) { CortinaAbre(s, d); };
    painel->OnPararButtonClick = [this](QObject* s, const std::shared_ptr<TIdObject>& d) { CortinaPara(s, d); };
    painel->OnFecharButtonClick = [this](QObject* s, const std::shared_ptr<TIdObject>& d) { CortinaFecha(s, d); };
    // The save image: the wait box while the tile saves its curtain.
    painel->verificarClick = [this](QObject*, const std::shared_ptr<TIdObject>&) { mostrarEspera(textoSalvando); };
    QPointer<TCortinaPanel> p(painel);
    painel->verificarDepoisClick = [this, p](QObject*, const std::shared_ptr<TIdObject>&) {
        if (!p || !p->isSaving())
            fecharEspera();
    };
    connect(painel, &TPanelItem::saveFinished, this, [this](bool) { fecharEspera(); });
}
