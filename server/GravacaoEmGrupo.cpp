#include "server/GravacaoEmGrupo.h"

#include <vector>

TGravacaoEmGrupo::TGravacaoEmGrupo(Conexao conexao, int maximoPorGrupo)
    : conexao_(std::move(conexao)), maximo_(qMax(1, maximoPorGrupo))
{
    thread_ = std::thread([this] { laco(); });
}

TGravacaoEmGrupo::~TGravacaoEmGrupo()
{
    {
        std::lock_guard g(m_);
        parar_ = true;
    }
    cvGrupo_.notify_all();
    thread_.join();
}

void TGravacaoEmGrupo::gravar(TBancoServidor& b, Trabalho t, Fim fim)
{
    {
        std::unique_lock l(m_);
        if (!parar_ && (ocupado_ || !fila_.empty())) {
            const bool acordar = !ocupado_;
            fila_.push_back({std::move(t), std::move(fim)});
            l.unlock();
            if (acordar)
                cvGrupo_.notify_one();
            return;
        }
        // Nothing else writes (or the group's thread has stopped): at once,
        // in the save's own transaction.
        esperarTurno(l);
    }
    QVariant r;
    QString erro;
    bool ok = false;
    try {
        r = t(b);
        ok = true;
    } catch (const std::exception& e) {
        erro = QString::fromUtf8(e.what());
    } catch (...) {
        erro = QStringLiteral("falha desconhecida");
    }
    liberar();
    ++gravacoes_;
    if (ok)
        ++commits_;
    fim(ok ? &r : nullptr, erro);
}

TGravacaoEmGrupo::Turno TGravacaoEmGrupo::turno()
{
    std::unique_lock l(m_);
    esperarTurno(l);
    return Turno(this);
}

void TGravacaoEmGrupo::esperarTurno(std::unique_lock<std::mutex>& l)
{
    ++esperandoTurno_;
    cvTurno_.wait(l, [this] { return !ocupado_; });
    --esperandoTurno_;
    ocupado_ = true;
}

TGravacaoEmGrupo::Turno::~Turno()
{
    if (g_)
        g_->liberar();
}

void TGravacaoEmGrupo::liberar()
{
    // Only who can go on is woken: a save made at once wakes nobody.
    bool turno = false, grupo = false;
    {
        std::lock_guard g(m_);
        ocupado_ = false;
        turno = esperandoTurno_ > 0;
        grupo = !fila_.empty() || parar_;
    }
    if (turno)
        cvTurno_.notify_all();
    if (grupo)
        cvGrupo_.notify_one();
}

void TGravacaoEmGrupo::laco()
{
    std::unique_ptr<TBancoServidor> b;
    QString semConexao;
    try {
        b = conexao_();
    } catch (const std::exception& e) {
        semConexao = QString::fromUtf8(e.what());
        qWarning("orvik-cloud: gravação em grupo sem conexão: %s", e.what());
    }
    std::unique_lock l(m_);
    for (;;) {
        cvGrupo_.wait(l, [this] { return (!fila_.empty() && !ocupado_) || (parar_ && fila_.empty()); });
        if (fila_.empty())
            break; // stopping, and nothing waits
        ocupado_ = true;
        std::deque<Item> grupo;
        while (!fila_.empty() && int(grupo.size()) < maximo_) {
            grupo.push_back(std::move(fila_.front()));
            fila_.pop_front();
        }
        l.unlock();
        if (b) {
            executarGrupo(*b, grupo);
        } else {
            liberar();
            for (Item& i : grupo)
                i.fim(nullptr, semConexao);
        }
        l.lock();
    }
}

void TGravacaoEmGrupo::executarGrupo(TBancoServidor& b, std::deque<Item>& grupo)
{
    const size_t n = grupo.size();
    std::vector<QVariant> respostas(n);
    std::vector<QString> erros(n);
    std::vector<char> feitas(n, 0);
    auto motivo = [](const std::exception* e) { return e ? QString::fromUtf8(e->what()) : QStringLiteral("falha desconhecida"); };
    bool commit = false;
    if (n == 1) { // alone: its own transaction
        try {
            respostas[0] = grupo[0].trabalho(b);
            feitas[0] = 1;
            commit = true;
        } catch (const std::exception& e) {
            erros[0] = motivo(&e);
        } catch (...) {
            erros[0] = motivo(nullptr);
        }
    } else {
        try {
            b.comando(QStringLiteral("BEGIN IMMEDIATE"));
            for (size_t i = 0; i < n; ++i) {
                b.comando(QStringLiteral("SAVEPOINT gravacao"));
                try {
                    respostas[i] = grupo[i].trabalho(b);
                    feitas[i] = 1;
                } catch (const std::exception& e) {
                    erros[i] = motivo(&e);
                } catch (...) {
                    erros[i] = motivo(nullptr);
                }
                if (!b.transacaoAberta()) // the database undid the whole transaction
                    throw TErroServidor(QStringLiteral("transação desfeita: %1").arg(erros[i]));
                if (!feitas[i])
                    b.comando(QStringLiteral("ROLLBACK TO gravacao"));
                b.comando(QStringLiteral("RELEASE gravacao"));
            }
            b.comando(QStringLiteral("COMMIT"));
            commit = true;
        } catch (const std::exception& e) {
            try {
                if (b.transacaoAberta())
                    b.comando(QStringLiteral("ROLLBACK"));
            } catch (const std::exception&) {
            }
            for (size_t i = 0; i < n; ++i) {
                feitas[i] = 0;
                erros[i] = QStringLiteral("o grupo de gravações não foi gravado: %1").arg(motivo(&e));
            }
        }
    }
    liberar();
    gravacoes_ += n;
    if (commit)
        ++commits_;
    for (size_t i = 0; i < n; ++i)
        grupo[i].fim(feitas[i] ? &respostas[i] : nullptr, erros[i]);
}
