#include "cloud/Carregamento.h"

#include "cloud/Aviso.h"
#include "cloud/HTTPRIO.h"

#include <qcoro/qcorosignal.h>

#include <algorithm>
#include <exception>
#include <set>

struct TCarregamento::No {
    Pedido p;
    std::vector<int> caminho; // position in the pre-order
    No* pai = nullptr;
    size_t indice = 0; // among its siblings
    std::vector<std::unique_ptr<No>> filhos;
    enum class Fase { Espera, EmVoo, Lido, Falhou, Aplicado } fase = Fase::Espera;
    bool lido = false; // the failure came from reading the table: its staged rows are applied
    std::exception_ptr erro;
    QString xml;
    TCancelamento cancel;
};

namespace {

struct PorCaminho {
    template <class N>
    bool operator()(const N* a, const N* b) const { return a->caminho < b->caminho; }
};

} // namespace

struct TCarregamento::Estado : std::enable_shared_from_this<TCarregamento::Estado> {
    Estado(THTTPRIO& r, int m) : rio(r), maxEmVoo(std::max(1, m)) {}

    THTTPRIO& rio;
    int maxEmVoo;
    std::vector<std::unique_ptr<No>> raizes;
    std::set<No*, PorCaminho> prontos; // known, not sent yet
    std::set<No*> emVoo;
    No* cursor = nullptr;   // the next node to apply
    No* limite = nullptr;   // the earliest failure known so far
    bool terminado = false; // applied to the end, or stopped at the error
    bool avisado = false;
    std::exception_ptr erroFinal;
    std::optional<QString> ultimoXml;
    bool ocupado = false, denovo = false;
    TAviso aviso;

    static bool depois(const No* n, const No* ref) { return ref->caminho < n->caminho; }

    No* proximo(No* n) const
    {
        if (!n->filhos.empty())
            return n->filhos.front().get();
        while (n) {
            const auto& irmaos = n->pai ? n->pai->filhos : raizes;
            if (n->indice + 1 < irmaos.size())
                return irmaos[n->indice + 1].get();
            n = n->pai;
        }
        return nullptr;
    }

    void cancelarDepoisDe(const No* ref)
    {
        std::vector<No*> alvo;
        for (No* n : emVoo)
            if (!ref || depois(n, ref))
                alvo.push_back(n);
        for (No* n : alvo)
            n->cancel.cancelar(); // may answer at once: emVoo is not walked here
    }

    void falhou(No* n)
    {
        if (limite && !depois(limite, n))
            return;
        limite = n;
        for (auto it = prontos.begin(); it != prontos.end();)
            it = depois(*it, n) ? prontos.erase(it) : std::next(it);
        cancelarDepoisDe(n);
    }

    void avancar()
    {
        while (cursor && !terminado) {
            No* n = cursor;
            if (n->fase == No::Fase::Lido) {
                try {
                    n->p.aplicar(true);
                } catch (...) {
                    n->fase = No::Fase::Falhou;
                    n->erro = std::current_exception();
                    continue;
                }
                ultimoXml = n->xml;
                n->fase = No::Fase::Aplicado;
                cursor = proximo(n);
            } else if (n->fase == No::Fase::Falhou) {
                if (n->lido) {
                    ultimoXml = n->xml;
                    try {
                        n->p.aplicar(false);
                    } catch (...) {
                    }
                }
                erroFinal = n->erro;
                terminado = true;
                prontos.clear();
                cancelarDepoisDe(nullptr);
            } else {
                break;
            }
        }
        if (!cursor)
            terminado = true;
    }

    void enviar(No* n);
    static QCoro::Task<> pedir(std::shared_ptr<Estado> e, No* n);

    void bombear()
    {
        while (!terminado && int(emVoo.size()) < maxEmVoo && !prontos.empty()) {
            No* n = *prontos.begin();
            prontos.erase(prontos.begin());
            enviar(n);
        }
    }

    // Applies what can be applied and sends what may be sent; re-entered
    // (an answer at once, a cancelled call) it runs again from the outer call.
    void processar()
    {
        if (ocupado) {
            denovo = true;
            return;
        }
        ocupado = true;
        do {
            denovo = false;
            avancar();
            bombear();
        } while (denovo);
        ocupado = false;
        if (terminado && emVoo.empty() && !avisado) {
            avisado = true;
            emit aviso.pronto();
        }
    }

    void chegou(No* n, const QString& xml, std::exception_ptr erro)
    {
        emVoo.erase(n);
        const bool ignorar = terminado || (limite && depois(n, limite));
        if (!ignorar) {
            if (erro) {
                n->fase = No::Fase::Falhou;
                n->erro = erro;
                falhou(n);
            } else {
                n->xml = xml;
                try {
                    n->p.ler(xml);
                    n->fase = No::Fase::Lido;
                } catch (...) {
                    n->fase = No::Fase::Falhou;
                    n->erro = std::current_exception();
                    n->lido = true;
                    falhou(n);
                }
                if (n->fase == No::Fase::Lido && n->p.seguintes) {
                    std::vector<Pedido> filhos;
                    try {
                        filhos = n->p.seguintes();
                    } catch (...) {
                        n->fase = No::Fase::Falhou;
                        n->erro = std::current_exception();
                        n->lido = true;
                        falhou(n);
                    }
                    for (size_t i = 0; i < filhos.size(); ++i) {
                        auto f = std::make_unique<No>();
                        f->p = std::move(filhos[i]);
                        f->pai = n;
                        f->indice = i;
                        f->caminho = n->caminho;
                        f->caminho.push_back(int(i));
                        prontos.insert(f.get());
                        n->filhos.push_back(std::move(f));
                    }
                }
            }
        }
        processar();
    }
};

// One request on the wire; the state stays alive until its answer is taken.
QCoro::Task<> TCarregamento::Estado::pedir(std::shared_ptr<Estado> e, No* n)
{
    QString xml;
    std::exception_ptr erro;
    try {
        auto chamada = e->rio.callString(n->p.operacao, n->p.args, QPointer<TCancelamento>(&n->cancel));
        xml = co_await chamada;
    } catch (...) {
        erro = std::current_exception();
    }
    e->chegou(n, xml, erro);
}

void TCarregamento::Estado::enviar(No* n)
{
    n->fase = No::Fase::EmVoo;
    emVoo.insert(n);
    pedir(shared_from_this(), n); // runs on by itself; chegou() takes its end
}

TCarregamento::TCarregamento(THTTPRIO& rio, int maxEmVoo) : e_(std::make_shared<Estado>(rio, maxEmVoo)) {}

TCarregamento::~TCarregamento()
{
    // Left before its end (the caller went away): nothing more is applied.
    if (!e_->terminado) {
        e_->terminado = true;
        e_->prontos.clear();
        e_->cancelarDepoisDe(nullptr);
    }
}

QCoro::Task<> TCarregamento::executar(std::vector<Pedido> raizes)
{
    std::shared_ptr<Estado> e = e_;
    for (size_t i = 0; i < raizes.size(); ++i) {
        auto n = std::make_unique<No>();
        n->p = std::move(raizes[i]);
        n->indice = i;
        n->caminho = {int(i)};
        e->prontos.insert(n.get());
        e->raizes.push_back(std::move(n));
    }
    e->cursor = e->raizes.empty() ? nullptr : e->raizes.front().get();
    e->processar();
    if (!e->avisado) {
        auto fim = qCoro(&e->aviso, &TAviso::pronto);
        co_await fim;
    }
    ultimoXml_ = e->ultimoXml;
    if (e->erroFinal)
        std::rethrow_exception(e->erroFinal);
}
