#include "cloud/webservice.h"

#include "cloud/Operacoes.h"
#include "model/Configuracao.h"

orvikvelantraPortType::orvikvelantraPortType(THTTPRIO* rio, std::unique_ptr<THTTPRIO> owned)
    : owned_(std::move(owned)), rio_(rio ? rio : owned_.get())
{
}

QCoro::Task<QString> orvikvelantraPortType::get_tabela_usuarios(int nulo)
{
    QVariantList args{nulo};
    co_return co_await rio_->callString(QString::fromLatin1("get_tabela_usuarios"), std::move(args));
}

QCoro::Task<QString> orvikvelantraPortType::get_um_usuario(int id)
{
    QVariantList args{id};
    co_return co_await rio_->callString(QString::fromLatin1("get_um_usuario"), std::move(args));
}

QCoro::Task<int> orvikvelantraPortType::get_usuario_id(const QString& nome, const QString& senha)
{
    QVariantList args{nome, senha};
    co_return co_await rio_->callInt(QString::fromLatin1("get_usuario_id"), std::move(args));
}

QCoro::Task<QString> orvikvelantraPortType::get_tabela_centrais(int user_central_local_id, const QString& nome_usuario, const QString& senha_usuario)
{
    QVariantList args{user_central_local_id, nome_usuario, senha_usuario};
    co_return co_await rio_->callString(QString::fromLatin1("get_tabela_centrais"), std::move(args));
}

QCoro::Task<QString> orvikvelantraPortType::get_uma_central(int user_id, int id, const QString& nome_usuario, const QString& senha_usuario)
{
    QVariantList args{user_id, id, nome_usuario, senha_usuario};
    co_return co_await rio_->callString(QString::fromLatin1("get_uma_central"), std::move(args));
}

QCoro::Task<QString> orvikvelantraPortType::get_tabela_gerador(int nulo)
{
    QVariantList args{nulo};
    co_return co_await rio_->callString(QString::fromLatin1("get_tabela_gerador"), std::move(args));
}

QCoro::Task<QString> orvikvelantraPortType::get_tabela_icones(int nulo)
{
    QVariantList args{nulo};
    co_return co_await rio_->callString(QString::fromLatin1("get_tabela_icones"), std::move(args));
}

QCoro::Task<QString> orvikvelantraPortType::get_tabela_dispositivos(int user_central_local_id)
{
    QVariantList args{user_central_local_id};
    co_return co_await rio_->callString(QString::fromLatin1("get_tabela_dispositivos"), std::move(args));
}

QCoro::Task<QString> orvikvelantraPortType::get_um_dispositivo(int user_central_local_id, int id)
{
    QVariantList args{user_central_local_id, id};
    co_return co_await rio_->callString(QString::fromLatin1("get_um_dispositivo"), std::move(args));
}

QCoro::Task<QString> orvikvelantraPortType::get_tabela_cargas(int dispositivos_id)
{
    QVariantList args{dispositivos_id};
    co_return co_await rio_->callString(QString::fromLatin1("get_tabela_cargas"), std::move(args));
}

QCoro::Task<QString> orvikvelantraPortType::get_tabela_cargas_monitoramento(int dispositivos_id)
{
    QVariantList args{dispositivos_id};
    co_return co_await rio_->callString(QString::fromLatin1("get_tabela_cargas_monitoramento"), std::move(args));
}

QCoro::Task<QString> orvikvelantraPortType::get_uma_carga(int dispositivo_id, int id)
{
    QVariantList args{dispositivo_id, id};
    co_return co_await rio_->callString(QString::fromLatin1("get_uma_carga"), std::move(args));
}

QCoro::Task<QString> orvikvelantraPortType::get_uma_carga_monitoramento(int dispositivo_id, int id)
{
    QVariantList args{dispositivo_id, id};
    co_return co_await rio_->callString(QString::fromLatin1("get_uma_carga_monitoramento"), std::move(args));
}

QCoro::Task<QString> orvikvelantraPortType::get_tabela_iavs(int user_central_local_id)
{
    QVariantList args{user_central_local_id};
    co_return co_await rio_->callString(QString::fromLatin1("get_tabela_iavs"), std::move(args));
}

QCoro::Task<QString> orvikvelantraPortType::get_um_iav(int user_central_local_id, int id)
{
    QVariantList args{user_central_local_id, id};
    co_return co_await rio_->callString(QString::fromLatin1("get_um_iav"), std::move(args));
}

QCoro::Task<QString> orvikvelantraPortType::get_tabela_iavs_canais(int iavs_id)
{
    QVariantList args{iavs_id};
    co_return co_await rio_->callString(QString::fromLatin1("get_tabela_iavs_canais"), std::move(args));
}

QCoro::Task<QString> orvikvelantraPortType::get_um_iav_canal(int iav_id, int id)
{
    QVariantList args{iav_id, id};
    co_return co_await rio_->callString(QString::fromLatin1("get_um_iav_canal"), std::move(args));
}

QCoro::Task<QString> orvikvelantraPortType::get_tabela_iavs_irs(int iavs_canais_id)
{
    QVariantList args{iavs_canais_id};
    co_return co_await rio_->callString(QString::fromLatin1("get_tabela_iavs_irs"), std::move(args));
}

QCoro::Task<QString> orvikvelantraPortType::get_um_iav_ir(int iavs_canais_id, int id)
{
    QVariantList args{iavs_canais_id, id};
    co_return co_await rio_->callString(QString::fromLatin1("get_um_iav_ir"), std::move(args));
}

QCoro::Task<QString> orvikvelantraPortType::get_tabela_cenas(int user_central_local_id)
{
    QVariantList args{user_central_local_id};
    co_return co_await rio_->callString(QString::fromLatin1("get_tabela_cenas"), std::move(args));
}

QCoro::Task<QString> orvikvelantraPortType::get_uma_cena(int user_central_local_id, int id)
{
    QVariantList args{user_central_local_id, id};
    co_return co_await rio_->callString(QString::fromLatin1("get_uma_cena"), std::move(args));
}

QCoro::Task<QString> orvikvelantraPortType::get_tabela_cenas_agendamento(int user_central_local_id)
{
    QVariantList args{user_central_local_id};
    co_return co_await rio_->callString(QString::fromLatin1("get_tabela_cenas_agendamento"), std::move(args));
}

QCoro::Task<QString> orvikvelantraPortType::get_uma_cena_agendamento(int user_central_local_id, int id)
{
    QVariantList args{user_central_local_id, id};
    co_return co_await rio_->callString(QString::fromLatin1("get_uma_cena_agendamento"), std::move(args));
}

QCoro::Task<QString> orvikvelantraPortType::get_tabela_cenas_cargas_blocos(int cenas_id)
{
    QVariantList args{cenas_id};
    co_return co_await rio_->callString(QString::fromLatin1("get_tabela_cenas_cargas_blocos"), std::move(args));
}

QCoro::Task<QString> orvikvelantraPortType::get_uma_cena_carga_bloco(int cenas_id, int id)
{
    QVariantList args{cenas_id, id};
    co_return co_await rio_->callString(QString::fromLatin1("get_uma_cena_carga_bloco"), std::move(args));
}

QCoro::Task<QString> orvikvelantraPortType::get_tabela_keypads(int user_central_local_id)
{
    QVariantList args{user_central_local_id};
    co_return co_await rio_->callString(QString::fromLatin1("get_tabela_keypads"), std::move(args));
}

QCoro::Task<QString> orvikvelantraPortType::get_um_keypad(int user_central_local_id, int id)
{
    QVariantList args{user_central_local_id, id};
    co_return co_await rio_->callString(QString::fromLatin1("get_um_keypad"), std::move(args));
}

QCoro::Task<QString> orvikvelantraPortType::get_tabela_keypads_keys(int keypad_id)
{
    QVariantList args{keypad_id};
    co_return co_await rio_->callString(QString::fromLatin1("get_tabela_keypads_keys"), std::move(args));
}

QCoro::Task<QString> orvikvelantraPortType::get_um_keypad_key(int keypad_id, int id)
{
    QVariantList args{keypad_id, id};
    co_return co_await rio_->callString(QString::fromLatin1("get_um_keypad_key"), std::move(args));
}

QCoro::Task<QString> orvikvelantraPortType::get_tabela_users_centrals_locals(int nulo)
{
    QVariantList args{nulo};
    co_return co_await rio_->callString(QString::fromLatin1("get_tabela_users_centrals_locals"), std::move(args));
}

QCoro::Task<QString> orvikvelantraPortType::get_um_user_central_local(int id)
{
    QVariantList args{id};
    co_return co_await rio_->callString(QString::fromLatin1("get_um_user_central_local"), std::move(args));
}

QCoro::Task<int> orvikvelantraPortType::sync_user(int id, int user_id, const QString& nome, const QString& email, const QString& nomecadastro, const QString& senha, int administrador, const QString& bairro, const QString& logradouro, const QString& numero, const QString& complemento, const QString& cidade, const QString& uf, const QString& pais, const QString& cep, const QString& telefone1, const QString& telefone2, int opc)
{
    QVariantList args{id, user_id, nome, email, nomecadastro, senha, administrador, bairro, logradouro, numero, complemento, cidade, uf, pais, cep, telefone1, telefone2, opc};
    co_return co_await rio_->callInt(QString::fromLatin1("sync_user"), std::move(args));
}

QCoro::Task<int> orvikvelantraPortType::sync_central(int id, int icones_id, int indice, const QString& mac, const QString& nome, const QString& versao_firmware, int opc, const QString& nome_usuario, const QString& senha_usuario)
{
    QVariantList args{id, icones_id, indice, mac, nome, versao_firmware, opc, nome_usuario, senha_usuario};
    co_return co_await rio_->callInt(QString::fromLatin1("sync_central"), std::move(args));
}

QCoro::Task<int> orvikvelantraPortType::sync_device(int id, int user_central_local_id, int icones_id, const QString& nome, int tipo, const QString& versao, int mac, int reconhecido, int monitoramento, int animado, int opc)
{
    QVariantList args{id, user_central_local_id, icones_id, nome, tipo, versao, mac, reconhecido, monitoramento, animado, opc};
    co_return co_await rio_->callInt(QString::fromLatin1("sync_device"), std::move(args));
}

QCoro::Task<int> orvikvelantraPortType::sync_charge(int id, int dispositivos_id, int ambientes_id, int icones_id, int mac, int canal, int tipo, const QString& nome, int status, const QString& propriedades, int editavel, int animado, int opc)
{
    QVariantList args{id, dispositivos_id, ambientes_id, icones_id, mac, canal, tipo, nome, status, propriedades, editavel, animado, opc};
    co_return co_await rio_->callInt(QString::fromLatin1("sync_charge"), std::move(args));
}

QCoro::Task<int> orvikvelantraPortType::sync_charge_monitor(int id, int dispositivos_id, int ambientes_id, int icones_id, int mac, int canal, int tipo, const QString& nome, int status, const QString& propriedades, int editavel, int animado, int opc)
{
    QVariantList args{id, dispositivos_id, ambientes_id, icones_id, mac, canal, tipo, nome, status, propriedades, editavel, animado, opc};
    co_return co_await rio_->callInt(QString::fromLatin1("sync_charge_monitor"), std::move(args));
}

QCoro::Task<int> orvikvelantraPortType::sync_iav(int id, int user_central_local_id, int mac, int modelo, const QString& nome, int opc)
{
    QVariantList args{id, user_central_local_id, mac, modelo, nome, opc};
    co_return co_await rio_->callInt(QString::fromLatin1("sync_iav"), std::move(args));
}

QCoro::Task<int> orvikvelantraPortType::sync_iav_channel(int id, int iav_id, int icones_id, const QString& nome, int numero, int quantidade, int opc)
{
    QVariantList args{id, iav_id, icones_id, nome, numero, quantidade, opc};
    co_return co_await rio_->callInt(QString::fromLatin1("sync_iav_channel"), std::move(args));
}

QCoro::Task<int> orvikvelantraPortType::sync_iav_ir(int id, int iavs_canais_id, int icones_id, const QString& nome, const QString& codigo, int learning, int key, int opc)
{
    QVariantList args{id, iavs_canais_id, icones_id, nome, codigo, learning, key, opc};
    co_return co_await rio_->callInt(QString::fromLatin1("sync_iav_ir"), std::move(args));
}

QCoro::Task<int> orvikvelantraPortType::sync_keypad(int id, int user_central_local_id, int icones_id, const QString& nome, int mac, int tipo, int entradas, int opc)
{
    QVariantList args{id, user_central_local_id, icones_id, nome, mac, tipo, entradas, opc};
    co_return co_await rio_->callInt(QString::fromLatin1("sync_keypad"), std::move(args));
}

QCoro::Task<int> orvikvelantraPortType::sync_keypad_key(int id, int keypad_id, int key, int tipo, int funcao, int subfuncao, int opc)
{
    QVariantList args{id, keypad_id, key, tipo, funcao, subfuncao, opc};
    co_return co_await rio_->callInt(QString::fromLatin1("sync_keypad_key"), std::move(args));
}

QCoro::Task<int> orvikvelantraPortType::sync_scene(int id, int user_central_local_id, int icones_id, const QString& nome, const QString& descricao, int protegido, int key, int opc)
{
    QVariantList args{id, user_central_local_id, icones_id, nome, descricao, protegido, key, opc};
    co_return co_await rio_->callInt(QString::fromLatin1("sync_scene"), std::move(args));
}

QCoro::Task<int> orvikvelantraPortType::sync_scene_task(int id, int user_central_local_id, int icones_id, const QString& nome, const QString& descricao, int protegido, int key, int agendamento, int minuto, int hora, int dia, int semana, int mes, int opc)
{
    QVariantList args{id, user_central_local_id, icones_id, nome, descricao, protegido, key, agendamento, minuto, hora, dia, semana, mes, opc};
    co_return co_await rio_->callInt(QString::fromLatin1("sync_scene_task"), std::move(args));
}

QCoro::Task<int> orvikvelantraPortType::sync_scene_charge_block(int id, int cenas_id, int cargas_id, int blocos_id, int valor, int subvalor, const QString& valor_string, int ordem, int opc)
{
    QVariantList args{id, cenas_id, cargas_id, blocos_id, valor, subvalor, valor_string, ordem, opc};
    co_return co_await rio_->callInt(QString::fromLatin1("sync_scene_charge_block"), std::move(args));
}

QCoro::Task<QString> orvikvelantraPortType::get_user_central_local(const QString& nome, const QString& senha)
{
    QVariantList args{nome, senha};
    co_return co_await rio_->callString(QString::fromLatin1("get_user_central_local"), std::move(args));
}

QCoro::Task<int> orvikvelantraPortType::sync_user_central_local(int id, int user_id, int central_id, int local_id, int opc)
{
    QVariantList args{id, user_id, central_id, local_id, opc};
    co_return co_await rio_->callInt(QString::fromLatin1("sync_user_central_local"), std::move(args));
}

QCoro::Task<QString> orvikvelantraPortType::get_tabela_iats(int user_central_local_id)
{
    QVariantList args{user_central_local_id};
    co_return co_await rio_->callString(QString::fromLatin1("get_tabela_iats"), std::move(args));
}

QCoro::Task<QString> orvikvelantraPortType::get_tabela_iat_senhas(int dispositivos_id)
{
    QVariantList args{dispositivos_id};
    co_return co_await rio_->callString(QString::fromLatin1("get_tabela_iat_senhas"), std::move(args));
}

QCoro::Task<QString> orvikvelantraPortType::get_uma_iat_senha(int id)
{
    QVariantList args{id};
    co_return co_await rio_->callString(QString::fromLatin1("get_uma_iat_senha"), std::move(args));
}

QCoro::Task<QString> orvikvelantraPortType::get_tabela_seguranca(int user_central_local_id)
{
    QVariantList args{user_central_local_id};
    co_return co_await rio_->callString(QString::fromLatin1("get_tabela_seguranca"), std::move(args));
}

QCoro::Task<QString> orvikvelantraPortType::get_um_iat(int dispositivo_id, int id)
{
    QVariantList args{dispositivo_id, id};
    co_return co_await rio_->callString(QString::fromLatin1("get_um_iat"), std::move(args));
}

QCoro::Task<QString> orvikvelantraPortType::get_uma_seguranca(int id)
{
    QVariantList args{id};
    co_return co_await rio_->callString(QString::fromLatin1("get_uma_seguranca"), std::move(args));
}

QCoro::Task<int> orvikvelantraPortType::sync_iat(int id, int user_central_local_id, int dispositivo_id, const QString& nome, int mac, int tipo, int buzzer, int led, int tamanho_senha, int opc)
{
    QVariantList args{id, user_central_local_id, dispositivo_id, nome, mac, tipo, buzzer, led, tamanho_senha, opc};
    co_return co_await rio_->callInt(QString::fromLatin1("sync_iat"), std::move(args));
}

QCoro::Task<int> orvikvelantraPortType::sync_iat_senhas(int id, int dispositivos_id, int cena_id, int tamanho, const QString& senha, const QString& usuario, int ordem, int opc)
{
    QVariantList args{id, dispositivos_id, cena_id, tamanho, senha, usuario, ordem, opc};
    co_return co_await rio_->callInt(QString::fromLatin1("sync_iat_senhas"), std::move(args));
}

QCoro::Task<int> orvikvelantraPortType::sync_security(int id, int user_central_local_id, int zonas_id, int icones_id, const QString& nome, int tipo, const QString& url, int protegido, const QString& IP, const QString& user, const QString& pass, int alarm, const QString& codigo, int port, int opc)
{
    QVariantList args{id, user_central_local_id, zonas_id, icones_id, nome, tipo, url, protegido, IP, user, pass, alarm, codigo, port, opc};
    co_return co_await rio_->callInt(QString::fromLatin1("sync_security"), std::move(args));
}

std::unique_ptr<orvikvelantraPortType> GetorvikvelantraPortType(bool UseWSDL, const QString& Addr, THTTPRIO* HTTPRIO)
{
    std::unique_ptr<THTTPRIO> owned;
    if (!HTTPRIO) {
        owned = std::make_unique<THTTPRIO>(TConfiguracao::current().server);
        owned->setCaFile(TConfiguracao::current().caFile);
        HTTPRIO = owned.get();
    }
    if (!Addr.isEmpty()) {
        if (UseWSDL)
            HTTPRIO->setWsdlUrl(QUrl(Addr));
        else
            HTTPRIO->setEndpoint(QUrl(Addr));
    } else if (!UseWSDL) {
        HTTPRIO->setEndpoint(HTTPRIO->serviceUrl());
    }
    return std::make_unique<orvikvelantraPortType>(HTTPRIO, std::move(owned));
}
