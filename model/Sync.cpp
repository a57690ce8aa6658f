// Cloud saves of the records: insert, update or delete by the sign of the id.
#include "model/EstruturaDeDados.h"
#include "model/Rio.h"

#include <QVariantList>

#include <exception>
#include <vector>

namespace {

// The table's own reference to rec, kept while the save finishes: removing
// the record may drop the last owner while its sync is still running.
template <class Table, class Rec>
std::shared_ptr<Rec> removeFrom(Table* table, const Rec* rec)
{
    if (!table)
        return {};
    for (int i = 0; i < table->Count(); ++i)
        if (table->at(i).get() == rec) {
            auto keep = table->at(i);
            table->removeAt(i);
            return keep;
        }
    return {};
}

// Steps shared by every saved record. args is built after synctype, so a
// delete sends the positive id.
template <class Rec, class Table, class Build>
QCoro::Task<int> commonSave(Rec* rec, TRio& rio, QString operation, Table* (*tableOf)(Rec&), Build build)
{
    const int opc = rec->synctype();
    QVariantList args = build(*rec);
    args.append(opc);
    auto chamada = rio.callInt(operation, std::move(args));
    const int r = co_await chamada;
    std::shared_ptr<Rec> keep;
    if (r != 0) {
        if (opc == 3) {
            keep = removeFrom(tableOf(*rec), rec);
        } else if (opc == 1 && r > 0) {
            rec->id = r;
        }
    }
    co_return r;
}

// Deletes each link of a removed central or user; a refused link stays. The
// links are independent: their deletions go out together.
QCoro::Task<> deleteLinks(TabelaUserCentralLocal links, TRio& rio)
{
    std::vector<QCoro::Task<int>> exclusoes;
    for (const auto& link : links) {
        if (!link || link->id == 0)
            continue; // never stored: nothing to delete (negating 0 would insert)
        auto keep = link;
        if (keep->id > 0)
            keep->id = -keep->id;
        exclusoes.push_back(keep->sync(rio));
    }
    // Every deletion ends before the first failure is thrown: the links stay alive
    // in this frame until their calls are answered.
    std::exception_ptr falha;
    for (auto& tarefa : exclusoes) {
        try {
            co_await tarefa;
        } catch (...) {
            if (!falha)
                falha = std::current_exception();
        }
    }
    if (falha)
        std::rethrow_exception(falha);
}

} // namespace

QCoro::Task<int> Tusercentrallocal::sync(TRio& rio)
{
    return commonSave(this, rio, QStringLiteral("sync_user_central_local"),
                      +[](Tusercentrallocal& r) { return r.bancodados_pai ? &r.bancodados_pai->lusercentrallocals : nullptr; },
                      [](Tusercentrallocal& r) { return QVariantList{r.id, r.user_id, r.central_id, r.local_id}; });
}

QCoro::Task<int> Tcentral::sync(TRio& rio)
{
    std::shared_ptr<Tcentral> keep;
    const TLoginState& login = rio.loginState();
    const int opc = synctype();
    QVariantList args{id, icones_id, indice, mac, nome, versao_firmware, opc,
                      login.Nome_Usuario, login.Senha_Usuario};
    const QString operacao = QStringLiteral("sync_central");
    auto chamada = rio.callInt(operacao, std::move(args));
    const int r = co_await chamada;
    if (r == 0)
        co_return r;
    if (opc == 3) {
        keep = removeFrom(bancodados_pai ? &bancodados_pai->lcentrais : nullptr, this);
        auto links = deleteLinks(user_central_local_ref, rio);
        co_await links;
    } else if (opc == 1) {
        if (r > 0)
            id = r;
        auto link = std::make_shared<Tusercentrallocal>();
        link->user_id = rio.loginState().Id_Usuario;
        link->central_id = id;
        link->local_id = 1;
        link->bancodados_pai = bancodados_pai.lock();
        auto salvarLink = link->sync(rio);
        const int rl = co_await salvarLink;
        if (rl != 0) {
            if (auto db = bancodados_pai.lock())
                db->lusercentrallocals.append(link);
            user_central_local_ref.append(link);
        }
    }
    co_return r;
}

QCoro::Task<int> Tusuario::sync(TRio& rio)
{
    // An insert creates no link: a new user (the registration) belongs to no
    // project yet and nobody is logged in; the caller needs only the new id.
    const int opc = synctype();
    QVariantList args{id, user_id, nome, email, nomecadastro, senha, administrador, bairro, logradouro,
                      numero, complemento, cidade, uf, pais, cep, telefone1, telefone2, opc};
    const QString operacao = QStringLiteral("sync_user");
    auto chamada = rio.callInt(operacao, std::move(args));
    const int r = co_await chamada;
    if (r == 0)
        co_return r;
    if (opc == 3) {
        auto keep = removeFrom(bancodados_pai ? &bancodados_pai->lusuarios : nullptr, this);
        auto links = deleteLinks(user_central_local_ref, rio);
        co_await links;
    } else if (opc == 1 && r > 0) {
        id = r;
    }
    co_return r;
}

QCoro::Task<int> Tdispositivos::sync(TRio& rio)
{
    return commonSave(this, rio, QStringLiteral("sync_device"),
                      +[](Tdispositivos& r) { return r.central_pai ? &r.central_pai->ldispositivos : nullptr; },
                      [](Tdispositivos& r) {
                          return QVariantList{r.id, r.user_central_local_id, r.icones_id, r.nome, r.tipo,
                                              r.versao, r.mac, r.reconhecido, r.monitoramento, r.animado};
                      });
}

namespace {
QVariantList cargaArgs(const TCargaBase& r)
{
    return QVariantList{r.id, r.dispositivos_id, r.ambientes_id, r.icones_id, r.mac, r.canal,
                        r.tipo, r.nome, r.status, r.propriedades, r.editavel, r.animado};
}
} // namespace

QCoro::Task<int> Tcargas::sync(TRio& rio)
{
    return commonSave(this, rio, QStringLiteral("sync_charge"),
                      +[](Tcargas& r) { return r.dispositivo_pai ? &r.dispositivo_pai->lcargas : nullptr; },
                      [](Tcargas& r) { return cargaArgs(r); });
}

QCoro::Task<int> TcargasMonitoramento::sync(TRio& rio)
{
    return commonSave(this, rio, QStringLiteral("sync_charge_monitor"),
                      +[](TcargasMonitoramento& r) {
                          return r.dispositivo_pai ? &r.dispositivo_pai->lcargasMonitoramento : nullptr;
                      },
                      [](TcargasMonitoramento& r) { return cargaArgs(r); });
}

QCoro::Task<int> Tiavs::sync(TRio& rio)
{
    return commonSave(this, rio, QStringLiteral("sync_iav"),
                      +[](Tiavs& r) { return r.central_pai ? &r.central_pai->liavs : nullptr; },
                      [](Tiavs& r) { return QVariantList{r.id, r.user_central_local_id, r.mac, r.modelo, r.nome}; });
}

QCoro::Task<int> Tiavscanais::sync(TRio& rio)
{
    return commonSave(this, rio, QStringLiteral("sync_iav_channel"),
                      +[](Tiavscanais& r) { return r.iav_pai ? &r.iav_pai->liavscanais : nullptr; },
                      [](Tiavscanais& r) {
                          return QVariantList{r.id, r.iavs_id, r.icones_id, r.nome, r.numero, r.quantidade};
                      });
}

QCoro::Task<int> Tiavsirs::sync(TRio& rio)
{
    return commonSave(this, rio, QStringLiteral("sync_iav_ir"),
                      +[](Tiavsirs& r) { return r.iav_canal_pai ? &r.iav_canal_pai->liavsirs : nullptr; },
                      [](Tiavsirs& r) {
                          return QVariantList{r.id, r.iavs_canais_id, r.icones_id, r.nome, r.codigo, r.learning, r.key};
                      });
}

QCoro::Task<int> Tkeypad::sync(TRio& rio)
{
    return commonSave(this, rio, QStringLiteral("sync_keypad"),
                      +[](Tkeypad& r) { return r.central_pai ? &r.central_pai->lkeypads : nullptr; },
                      [](Tkeypad& r) {
                          return QVariantList{r.id, r.user_central_local_id, r.icones_id, r.nome, r.mac, r.tipo, r.entradas};
                      });
}

QCoro::Task<int> Tkeypadkey::sync(TRio& rio)
{
    return commonSave(this, rio, QStringLiteral("sync_keypad_key"),
                      +[](Tkeypadkey& r) { return r.keypad_pai ? &r.keypad_pai->lkeypadkeys : nullptr; },
                      [](Tkeypadkey& r) {
                          return QVariantList{r.id, r.keypad_id, r.key, r.tipo, r.funcao, r.subfuncao};
                      });
}

QCoro::Task<int> Tsenhakey::sync(TRio& rio)
{
    return commonSave(this, rio, QStringLiteral("sync_iat_senhas"),
                      +[](Tsenhakey& r) { return r.keypad_pai ? &r.keypad_pai->lsenhakeys : nullptr; },
                      [](Tsenhakey& r) {
                          return QVariantList{r.id, r.keypad_id, r.funcao, r.tamanho, r.senha, r.usuario, r.ordem};
                      });
}

QCoro::Task<int> Tgerador::sync(TRio&)
{
    co_return 0; // catalogue: read-only
}

QCoro::Task<int> Ticone::sync(TRio&)
{
    co_return 0; // catalogue: read-only
}
