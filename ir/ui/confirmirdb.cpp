#include "ir/ui/confirmirdb.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QCollator>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

#include "dialogs/TimerRelogio.h"
#include "model/Clock.h"
#include "ir/ui/ConfirmIRDiscreto.h"
#include "widgets/Image.h"

namespace {
Tconfirmirdb* g_irdb = nullptr;

// Names in the order a Brazilian reader expects: case and accents aside,
// numbers by value ("TV 2" before "TV 10").
template <class T, class Nome, class Id>
void preencher(QComboBox* c, QList<T> itens, Nome nome, Id id)
{
    static const QCollator ordem = [] {
        QCollator o(QLocale(QLocale::Portuguese, QLocale::Brazil));
        o.setCaseSensitivity(Qt::CaseInsensitive);
        o.setNumericMode(true);
        return o;
    }();
    std::stable_sort(itens.begin(), itens.end(),
                     [&](const T& a, const T& b) { return ordem.compare(nome(a), nome(b)) < 0; });
    for (const T& i : itens)
        c->addItem(nome(i), id(i));
}

QComboBox* novaLista(QWidget* pai, const QString& nome, const QString& rotulo, int top, int largura)
{
    auto* l = TCaixaBase::novoTexto(pai, QStringLiteral("Label") + nome.mid(5), 13, false);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    l->setText(rotulo);
    l->setGeometry(0, top, largura, 18);
    auto* c = new QComboBox(pai);
    c->setObjectName(nome);
    c->setGeometry(0, top + 20, largura, 28);
    c->setAccessibleName(rotulo.chopped(1));
    c->setMaxVisibleItems(16);
    // A scrolling list of 16 under the box, not a menu over the whole screen
    // (hundreds of brands).
    c->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    c->setPlaceholderText(QStringLiteral("Selecione"));
    l->setBuddy(c);
    return c;
}
} // namespace

Tconfirmirdb* confirmirdb()
{
    return g_irdb;
}

Tconfirmirdb::Tconfirmirdb(TClock& relogio, QWidget* parent, const QString& pasta)
    : TCaixaBase(parent, Largura, AlturaCompleta, 2), FRelogio(relogio)
{
    setObjectName(QStringLiteral("confirmirdb"));
    setWindowTitle(QStringLiteral("IR BLASTER"));
    if (!g_irdb)
        g_irdb = this;
    const int pw = PanelControls->width();

    TextTitulo = novoTexto(PanelControls, QStringLiteral("TextTitulo"), 13, true);
    TextTitulo->setGeometry(10, 10, pw - 20, 22);
    TextTitulo->setText(QStringLiteral("IR BLASTER"));

    TextMSG = novoTexto(PanelControls, QStringLiteral("TextMSG"), 15, true);
    TextMSG->setGeometry(10, 38, pw - 20, 52);
    TextMSG->setText(QStringLiteral("Selecione o botão de controle remoto disponível."));
    TextMSG->setToolTip(QStringLiteral("Duplo clique ou F10: digitar o código IR"));
    TextMSG->installEventFilter(this);

    Panel1 = new QWidget(PanelControls);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(20, 96, pw - 40, 4 * 56);
    ComboMarca = novaLista(Panel1, QStringLiteral("ComboMarca"), QStringLiteral("Marca:"), 0, pw - 40);
    ComboEquipamento = novaLista(Panel1, QStringLiteral("ComboEquipamento"), QStringLiteral("Equipamento:"), 56, pw - 40);
    ComboModelo = novaLista(Panel1, QStringLiteral("ComboModelo"), QStringLiteral("Modelo:"), 112, pw - 40);
    ComboBotao = novaLista(Panel1, QStringLiteral("ComboBotao"), QStringLiteral("Botão:"), 168, pw - 40);
    for (QComboBox* c : {ComboMarca, ComboEquipamento, ComboModelo, ComboBotao}) {
        c->installEventFilter(this);
        c->view()->installEventFilter(this);
    }
    connect(ComboMarca, &QComboBox::currentIndexChanged, this, &Tconfirmirdb::marcaEscolhida);
    connect(ComboEquipamento, &QComboBox::currentIndexChanged, this, &Tconfirmirdb::equipamentoEscolhido);
    connect(ComboModelo, &QComboBox::currentIndexChanged, this, &Tconfirmirdb::modeloEscolhido);

    // The check box text wraps in a label of its own; a click on it toggles the box.
    const QString textoCheck = QStringLiteral("Utilizar função do botão do controle remoto atualmente armazenada.");
    CheckBox1 = new QCheckBox(PanelControls);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setAccessibleName(textoCheck);
    CheckBox1->setGeometry(20, 100, pw - 40, 44);
    auto* rotulo = novoTexto(CheckBox1, QStringLiteral("LabelCheckBox1"), 13, true);
    rotulo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    rotulo->setText(textoCheck);
    rotulo->setGeometry(24, 0, pw - 40 - 24, 44);
    rotulo->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Under a check box some platform themes override the inherited text colour.
    rotulo->setStyleSheet(QStringLiteral("color: white;"));
    connect(CheckBox1, &QCheckBox::toggled, this, &Tconfirmirdb::Expander1CheckChange);

    auto botao = [this](const QString& nome, const QString& palavra, const QString& arquivo) {
        auto* b = new TImage(PanelControls, nome, palavra);
        b->loadDecoracao(arquivo);
        b->setCenter(true);
        b->setTransparent(true);
        b->setCursor(Qt::PointingHandCursor);
        b->setFocusPolicy(Qt::StrongFocus);
        return b;
    };
    Image1 = botao(QStringLiteral("Image1"), QStringLiteral("OK"), QStringLiteral("dlg_ok.png"));
    botaonao = botao(QStringLiteral("botaonao"), QStringLiteral("Cancelar"), QStringLiteral("dlg_cancelar.png"));
    connect(Image1, &TImage::OnClick, this, &Tconfirmirdb::ButtonSalvarClick);
    connect(botaonao, &TImage::OnClick, this, &Tconfirmirdb::ButtonCancelarClick);

    TimerConfirmBD = new TTimerRelogio(FRelogio, this, 1000);
    TimerConfirmBD->setObjectName(QStringLiteral("TimerConfirmBD"));
    TimerConfirmBD->OnTimer = [this] { TimerConfirmBDTimer(); };

    FormCreate(pasta.isEmpty() ? TBancoIR::pastaPadrao() : pasta);
    dispor(AlturaCompleta);
}

Tconfirmirdb::~Tconfirmirdb()
{
    if (g_irdb == this)
        g_irdb = nullptr;
}

void Tconfirmirdb::FormCreate(const QString& pasta)
{
    FBanco = TBancoIR::carregar(pasta);
    for (const QString& a : FBanco.avisos)
        qWarning().noquote() << "banco de códigos IR:" << a;
    preencherMarcas();
}

void Tconfirmirdb::preencherMarcas()
{
    const QSignalBlocker b(ComboMarca);
    ComboMarca->clear();
    preencher(ComboMarca, FBanco.marcas, [](const TMarcaIR& m) { return m.marca_nome; },
              [](const TMarcaIR& m) { return m.id_marca; });
    ComboMarca->setCurrentIndex(ComboMarca->count() ? 0 : -1);
    marcaEscolhida();
}

void Tconfirmirdb::marcaEscolhida()
{
    const QSignalBlocker b(ComboEquipamento);
    ComboEquipamento->clear();
    if (ComboMarca->currentIndex() >= 0)
        preencher(ComboEquipamento, FBanco.equipamentosDa(ComboMarca->currentData().toInt()),
                  [](const TEquipamentoIR& e) { return e.nome_equipamentos; },
                  [](const TEquipamentoIR& e) { return e.id_equipamentos; });
    // A new brand leaves the equipment to be chosen again.
    ComboEquipamento->setCurrentIndex(-1);
    equipamentoEscolhido();
}

void Tconfirmirdb::equipamentoEscolhido()
{
    const QSignalBlocker b(ComboModelo);
    ComboModelo->clear();
    if (ComboEquipamento->currentIndex() >= 0)
        preencher(ComboModelo, FBanco.modelosDo(ComboEquipamento->currentData().toInt()),
                  [](const TModeloIR& m) { return m.nome_modelo; }, [](const TModeloIR& m) { return m.id_modelo; });
    ComboModelo->setCurrentIndex(-1);
    modeloEscolhido();
}

void Tconfirmirdb::modeloEscolhido()
{
    const QSignalBlocker b(ComboBotao);
    ComboBotao->clear();
    if (ComboModelo->currentIndex() >= 0)
        preencher(ComboBotao, FBanco.funcoesDo(ComboModelo->currentData().toInt()),
                  [](const TFuncaoIR& f) { return f.nome_funcao; }, [](const TFuncaoIR& f) { return f.id_funcao; });
    ComboBotao->setCurrentIndex(-1);
}

QString Tconfirmirdb::codigoEscolhido() const
{
    if (ComboBotao->currentIndex() < 0)
        return QString();
    const int id = ComboBotao->currentData().toInt();
    for (const auto& f : FBanco.funcoes)
        if (f.id_funcao == id && f.index_modelo == ComboModelo->currentData().toInt())
            return f.funcao_funcao;
    return QString();
}

QCoro::Task<int> Tconfirmirdb::ShowForm(const QString& Texto, const QString& Titulo)
{
    TextMSG->setText(Texto);
    TextTitulo->setText(Titulo);
    FormActivate();
    return mostrarModal();
}

void Tconfirmirdb::FormActivate()
{
    const bool temCodigo = FBotao && !FBotao->codigo.isEmpty();
    const QSignalBlocker b(CheckBox1);
    CheckBox1->setChecked(temCodigo);
    Expander1CheckChange();
}

void Tconfirmirdb::Expander1CheckChange()
{
    if (CheckBox1->isChecked()) {
        CheckBox1->show();
        Panel1->hide();
        dispor(AlturaReduzida);
    } else {
        CheckBox1->hide();
        Panel1->show();
        dispor(AlturaCompleta);
    }
}

void Tconfirmirdb::dispor(int altura)
{
    setFixedSize(Largura, altura);
    PanelControls->setGeometry(3, 3, Largura - 6, altura - 6);
    fundo->setGeometry(0, 0, Largura, altura);
    const int pw = PanelControls->width(), ph = PanelControls->height();
    Image1->setGeometry(pw / 2 - 140, ph - 54, 130, 40);
    botaonao->setGeometry(pw / 2 + 10, ph - 54, 130, 40);
    // Centred on the owner (the screen when there is none).
    QRect area;
    if (parentWidget() && parentWidget()->isVisible())
        area = parentWidget()->window()->frameGeometry();
    else if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen())
        area = s->availableGeometry();
    if (area.isValid())
        move(area.center() - QPoint(width() / 2, height() / 2));
}

void Tconfirmirdb::ButtonSalvarClick()
{
    const bool manter = CheckBox1->isVisible() && CheckBox1->isChecked();
    const QString codigo = manter && FBotao ? FBotao->codigo : codigoEscolhido();
    TimerConfirmBD->setEnabled(false);
    fechar(mrOk);
    LearningCompleto(codigo);
}

void Tconfirmirdb::LearningCompleto(const QString& Codigo)
{
    if (FBotao)
        FBotao->codigo = Codigo;
    if (aoConfirmar)
        aoConfirmar(Codigo);
}

void Tconfirmirdb::CloseForm()
{
    TimerConfirmBD->setEnabled(false);
    fechar(mrNo);
}

QCoro::Task<> Tconfirmirdb::entradaManual()
{
    if (FManualAberta || !isVisible())
        co_return;
    FManualAberta = true;
    TConfirmIRDiscretoFrm* m = ConfirmIRDiscretoFrm();
    auto tarefa = m->ShowForm(FBotao ? FBotao->codigo : QString());
    const int r = co_await tarefa;
    FManualAberta = false;
    if (r != mrOk)
        co_return;
    if (FBotao)
        FBotao->codigo = m->codigo();
    CheckBox1->setChecked(true);
    Expander1CheckChange();
}

void Tconfirmirdb::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F10) {
        entradaManual();
        return;
    }
    TCaixaBase::keyPressEvent(e);
}

QString Tconfirmirdb::dobraBusca(const QString& s)
{
    // Case and accents aside: "sao" finds "São".
    const QString d = s.normalized(QString::NormalizationForm_D);
    QString r;
    r.reserve(d.size());
    for (QChar c : d)
        if (c.category() != QChar::Mark_NonSpacing)
            r += c;
    return r.toCaseFolded();
}

int Tconfirmirdb::buscar(QComboBox* c, const QString& texto)
{
    const qint64 agora = FRelogio.nowMs();
    if (c != FBuscaLista || agora - FBuscaMs > IntervaloBusca)
        FBusca.clear();
    FBuscaLista = c;
    FBuscaMs = agora;
    FBusca += dobraBusca(texto);
    for (int i = 0; i < c->count(); ++i)
        if (dobraBusca(c->itemText(i)).startsWith(FBusca))
            return i;
    return -1;
}

bool Tconfirmirdb::eventFilter(QObject* o, QEvent* e)
{
    // Typing in a list jumps to the first item that starts with what was typed.
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const QString t = k->text();
        const bool imprimivel = !t.isEmpty() && t.at(0).isPrint()
                                && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        if (imprimivel && !(t == QStringLiteral(" ") && FBusca.isEmpty())) {
            for (QComboBox* c : {ComboMarca, ComboEquipamento, ComboModelo, ComboBotao}) {
                if (o == c) {
                    const int i = buscar(c, t);
                    if (i >= 0 && i != c->currentIndex())
                        c->setCurrentIndex(i);
                    return true;
                }
                if (o == c->view()) {
                    const int i = buscar(c, t);
                    if (i >= 0) {
                        const QModelIndex m = c->model()->index(i, c->modelColumn(), c->rootModelIndex());
                        c->view()->setCurrentIndex(m);
                        c->view()->scrollTo(m);
                    }
                    return true;
                }
            }
        }
    }
    if (o == TextMSG && e->type() == QEvent::MouseButtonDblClick) {
        entradaManual();
        return true;
    }
    return TCaixaBase::eventFilter(o, e);
}
