#include "server/PoolSenhas.h"

TPoolSenhas::TPoolSenhas(Limites l) : l_(l)
{
    for (int i = 0; i < qMax(1, l_.threads); ++i)
        threads_.emplace_back([this] { trabalhar(); });
}

TPoolSenhas::~TPoolSenhas()
{
    {
        std::lock_guard g(m_);
        parar_ = true;
        fila_.clear();
    }
    cv_.notify_all();
    for (auto& t : threads_)
        t.join();
}

bool TPoolSenhas::enviar(const QString& endereco, std::function<void()> job)
{
    {
        std::lock_guard g(m_);
        if (parar_ || total_ >= l_.fila || porEndereco_.value(endereco) >= l_.porEndereco)
            return false;
        ++total_;
        ++porEndereco_[endereco];
        fila_.push_back({endereco, std::move(job)});
    }
    cv_.notify_one();
    return true;
}

int TPoolSenhas::pendentes() const
{
    std::lock_guard g(m_);
    return total_;
}

void TPoolSenhas::trabalhar()
{
    for (;;) {
        Job j;
        {
            std::unique_lock l(m_);
            cv_.wait(l, [this] { return parar_ || !fila_.empty(); });
            if (parar_)
                return;
            j = std::move(fila_.front());
            fila_.pop_front();
        }
        j.fn();
        std::lock_guard g(m_);
        --total_;
        if (--porEndereco_[j.endereco] <= 0)
            porEndereco_.remove(j.endereco);
    }
}
