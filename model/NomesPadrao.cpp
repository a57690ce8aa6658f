#include "model/NomesPadrao.h"

#include "model/EstruturaDeDados.h"

namespace {

bool usado(const QString& nome, const QStringList& usados)
{
    const QString n = nome.trimmed();
    for (const QString& u : usados)
        if (u.trimmed().compare(n, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

template <class Lista>
void juntarNomes(const Lista& lista, QStringList& out)
{
    for (const auto& rec : lista)
        if (rec)
            out << rec->nome;
}

} // namespace

QString nomeDistinto(const QString& base, const QStringList& usados)
{
    const QString b = base.trimmed();
    if (!usado(b, usados))
        return b;
    for (int n = 2;; ++n) {
        const QString candidato = QStringLiteral("%1 %2").arg(b).arg(n);
        if (!usado(candidato, usados))
            return candidato;
    }
}

QString nomeNovoBotaoIR(const Tiavscanais& controle)
{
    QStringList usados;
    juntarNomes(controle.liavsirs, usados);
    const QString base = controle.nome.trimmed();
    for (int n = int(controle.liavsirs.size()) + 1;; ++n) {
        const QString candidato = QStringLiteral("%1 %2").arg(base).arg(n);
        if (!usado(candidato, usados))
            return candidato;
    }
}

QString nomeNovoDispositivo(const Tcentral& central, const QString& modelo)
{
    QStringList usados;
    juntarNomes(central.ldispositivos, usados);
    juntarNomes(central.liavs, usados);
    juntarNomes(central.lkeypads, usados);
    return nomeDistinto(modelo, usados);
}
