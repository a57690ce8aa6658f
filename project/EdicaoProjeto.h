// The project editing service: every edit of the in-memory project that is
// saved on the cloud service goes through here, for the desktop's pages and
// tiles and for the command line alike. Built once by the program's owner of
// the session (the main window, a command) and passed down.
//   - deletions with their cascades (TExclusao);
//   - new curtains, remote-control channels and IR buttons, with their free
//     address or key (TAlocacao);
//   - the registration of a reported module (TRegistroModulo);
//   - the discovery merge of a central's answer and its save;
//   - the tiles' saves, the registry of what is not saved yet, and the one
//     announcement of every failed tile save (saveFailed).
#pragma once

#include "lan/Descoberta.h"
#include "model/EstruturaDeDados.h"
#include "project/AlteracoesPendentes.h"
#include "project/Exclusao.h"
#include "project/RegistroDispositivo.h"
#include "project/Resultado.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

#include <qcoro/qcorotask.h>

class TClock;
class TRio;
class TSelecao;
class TSessao;

// The text shown when a record could not be saved to the cloud service.
inline constexpr const char* kTextoFalhaSalvar = "Não foi possível salvar no servidor.";

// A new record and whether the service stored it. Not stored, it stays in its
// table with id 0, marked unsaved, for a later save.
template <class Rec>
struct TInclusao {
    std::shared_ptr<Rec> registro;
    TResultado resultado;
};

class TEdicaoProjeto : public QObject {
    Q_OBJECT
public:
    TEdicaoProjeto(TSessao& sessao, TClock& relogio, QObject* parent = nullptr);
    // On a service client and a selection of the caller's (no session).
    TEdicaoProjeto(TRio& rio, TSelecao& sel, TClock& relogio, QObject* parent = nullptr);
    ~TEdicaoProjeto() override;

    TRio& rio() { return rio_; }
    TSelecao& sel() { return sel_; }
    TClock& relogio() { return relogio_; }
    TAlteracoesPendentes& pendentes() { return pendentes_; }

    // --- deletions (see TExclusao) -------------------------------------------
    QCoro::Task<TResultado> apagarCentral(std::shared_ptr<Tcentral> c);
    QCoro::Task<TResultado> apagarDispositivo(std::shared_ptr<Tdispositivos> d, std::shared_ptr<Tcentral> central);
    QCoro::Task<TResultado> apagarIAV(std::shared_ptr<Tiavs> v);
    QCoro::Task<TResultado> apagarCanal(std::shared_ptr<Tiavscanais> c);
    QCoro::Task<TResultado> apagarIR(std::shared_ptr<Tiavsirs> ir);
    QCoro::Task<TResultado> apagarCortina(std::shared_ptr<Tcargas> c);

    // --- new records ------------------------------------------------------------
    // A curtain (type 8, channel 1, icon 10) of the curtain module at its
    // first free RTS address, named "<module> <address>". Failed, the error's
    // message is the one to show.
    QCoro::Task<TInclusao<Tcargas>> incluirCortina(std::shared_ptr<Tdispositivos> modulo);
    // A channel of the blaster ("Canal de <blaster>", icon 9, numbered by
    // the count of its channels).
    QCoro::Task<TInclusao<Tiavscanais>> incluirCanal(std::shared_ptr<Tiavs> blaster);
    // An IR button of the channel (icon 1, no code) under the first key that
    // no button of blaster uses.
    QCoro::Task<TInclusao<Tiavsirs>> incluirIR(std::shared_ptr<Tiavscanais> canal, std::shared_ptr<Tiavs> blaster);

    // --- registration and discovery ------------------------------------------------
    QCoro::Task<TDispositivoRegistrado> registrar(const TBancoDados& banco, std::shared_ptr<Tcentral> central,
                                                  int tipo, QString versao, int mac);
    // The central an answer belongs to, a new one appended when none (see
    // add_New_Central); the caller redraws, then saves it with salvar.
    TCasamentoCentral casarCentral(const std::shared_ptr<TBancoDados>& banco, const TRespostaCentral& resposta);

    // --- saves ------------------------------------------------------------------------
    // Saves a record (insert when new, update when stored). Failed: the
    // service's error, or a refusal when it answered 0; oque names the record.
    template <class Rec>
    QCoro::Task<TResultado> salvar(std::shared_ptr<Rec> rec, QString oque)
    {
        auto tarefa = salvarComo(std::static_pointer_cast<TIdObject>(rec), syncDe(rec), std::move(oque));
        co_return co_await tarefa;
    }

    // A save asked for by a tile: done clears the record's unsaved mark unless
    // it changed again meanwhile; a failure (an error or the answer 0) is
    // logged with its detail and leaves it marked. Answers whether it was stored.
    template <class Rec>
    QCoro::Task<bool> salvarDoPainel(std::shared_ptr<Rec> rec)
    {
        auto tarefa = salvarDoPainelComo(std::static_pointer_cast<TIdObject>(rec), syncDe(rec));
        co_return co_await tarefa;
    }
    // A tile's save failed (also when the tile is gone by then): announced once.
    void avisarFalhaAoSalvar(const QString& texto) { emit saveFailed(texto); }

signals:
    // Every failed tile save, also when the tile is gone by then; the window
    // reports it. Connect either this or a tile's own saveFailed, not both.
    void saveFailed(const QString& texto);

private:
    using Sync = std::function<QCoro::Task<int>()>;
    template <class Rec>
    Sync syncDe(const std::shared_ptr<Rec>& rec)
    {
        TRio* rio = &rio_;
        return [rec, rio] { return rec->sync(*rio); };
    }
    QCoro::Task<TResultado> salvarComo(std::shared_ptr<TIdObject> rec, Sync sync, QString oque);
    QCoro::Task<bool> salvarDoPainelComo(std::shared_ptr<TIdObject> rec, Sync sync);
    // Saves a new record; not stored, it is marked unsaved.
    QCoro::Task<TResultado> salvarNovo(std::shared_ptr<TIdObject> rec, Sync sync);

    TRio& rio_;
    TSelecao& sel_;
    TClock& relogio_;
    TAlteracoesPendentes pendentes_;
    TExclusao exclusao_;
};
