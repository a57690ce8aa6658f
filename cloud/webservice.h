// The cloud service's port type: one asynchronous method per operation, in
// the service's declaration order. Every method throws CloudError on failure.
#pragma once

#include "cloud/HTTPRIO.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>

class orvikvelantraPortType {
public:
    // Calls go through rio; owned is set when the port made its own client.
    explicit orvikvelantraPortType(THTTPRIO* rio, std::unique_ptr<THTTPRIO> owned = {});
    THTTPRIO& rio() { return *rio_; }
    QCoro::Task<QString> get_tabela_usuarios(int nulo);
    QCoro::Task<QString> get_um_usuario(int id);
    QCoro::Task<int> get_usuario_id(const QString& nome, const QString& senha);
    QCoro::Task<QString> get_tabela_centrais(int user_central_local_id, const QString& nome_usuario, const QString& senha_usuario);
    QCoro::Task<QString> get_uma_central(int user_id, int id, const QString& nome_usuario, const QString& senha_usuario);
    QCoro::Task<QString> get_tabela_gerador(int nulo);
    QCoro::Task<QString> get_tabela_icones(int nulo);
    QCoro::Task<QString> get_tabela_dispositivos(int user_central_local_id);
    QCoro::Task<QString> get_um_dispositivo(int user_central_local_id, int id);
    QCoro::Task<QString> get_tabela_cargas(int dispositivos_id);
    QCoro::Task<QString> get_tabela_cargas_monitoramento(int dispositivos_id);
    QCoro::Task<QString> get_uma_carga(int dispositivo_id, int id);
    QCoro::Task<QString> get_uma_carga_monitoramento(int dispositivo_id, int id);
    QCoro::Task<QString> get_tabela_iavs(int user_central_local_id);
    QCoro::Task<QString> get_um_iav(int user_central_local_id, int id);
    QCoro::Task<QString> get_tabela_iavs_canais(int iavs_id);
    QCoro::Task<QString> get_um_iav_canal(int iav_id, int id);
    QCoro::Task<QString> get_tabela_iavs_irs(int iavs_canais_id);
    QCoro::Task<QString> get_um_iav_ir(int iavs_canais_id, int id);
    QCoro::Task<QString> get_tabela_cenas(int user_central_local_id);
    QCoro::Task<QString> get_uma_cena(int user_central_local_id, int id);
    QCoro::Task<QString> get_tabela_cenas_agendamento(int user_central_local_id);
    QCoro::Task<QString> get_uma_cena_agendamento(int user_central_local_id, int id);
    QCoro::Task<QString> get_tabela_cenas_cargas_blocos(int cenas_id);
    QCoro::Task<QString> get_uma_cena_carga_bloco(int cenas_id, int id);
    QCoro::Task<QString> get_tabela_keypads(int user_central_local_id);
    QCoro::Task<QString> get_um_keypad(int user_central_local_id, int id);
    QCoro::Task<QString> get_tabela_keypads_keys(int keypad_id);
    QCoro::Task<QString> get_um_keypad_key(int keypad_id, int id);
    QCoro::Task<QString> get_tabela_users_centrals_locals(int nulo);
    QCoro::Task<QString> get_um_user_central_local(int id);
    QCoro::Task<int> sync_user(int id, int user_id, const QString& nome, const QString& email, const QString& nomecadastro, const QString& senha, int administrador, const QString& bairro, const QString& logradouro, const QString& numero, const QString& complemento, const QString& cidade, const QString& uf, const QString& pais, const QString& cep, const QString& telefone1, const QString& telefone2, int opc);
    QCoro::Task<int> sync_central(int id, int icones_id, int indice, const QString& mac, const QString& nome, const QString& versao_firmware, int opc, const QString& nome_usuario, const QString& senha_usuario);
    QCoro::Task<int> sync_device(int id, int user_central_local_id, int icones_id, const QString& nome, int tipo, const QString& versao, int mac, int reconhecido, int monitoramento, int animado, int opc);
    QCoro::Task<int> sync_charge(int id, int dispositivos_id, int ambientes_id, int icones_id, int mac, int canal, int tipo, const QString& nome, int status, const QString& propriedades, int editavel, int animado, int opc);
    QCoro::Task<int> sync_charge_monitor(int id, int dispositivos_id, int ambientes_id, int icones_id, int mac, int canal, int tipo, const QString& nome, int status, const QString& propriedades, int editavel, int animado, int opc);
    QCoro::Task<int> sync_iav(int id, int user_central_local_id, int mac, int modelo, const QString& nome, int opc);
    QCoro::Task<int> sync_iav_channel(int id, int iav_id, int icones_id, const QString& nome, int numero, int quantidade, int opc);
    QCoro::Task<int> sync_iav_ir(int id, int iavs_canais_id, int icones_id, const QString& nome, const QString& codigo, int learning, int key, int opc);
    QCoro::Task<int> sync_keypad(int id, int user_central_local_id, int icones_id, const QString& nome, int mac, int tipo, int entradas, int opc);
    QCoro::Task<int> sync_keypad_key(int id, int keypad_id, int key, int tipo, int funcao, int subfuncao, int opc);
    QCoro::Task<int> sync_scene(int id, int user_central_local_id, int icones_id, const QString& nome, const QString& descricao, int protegido, int key, int opc);
    QCoro::Task<int> sync_scene_task(int id, int user_central_local_id, int icones_id, const QString& nome, const QString& descricao, int protegido, int key, int agendamento, int minuto, int hora, int dia, int semana, int mes, int opc);
    QCoro::Task<int> sync_scene_charge_block(int id, int cenas_id, int cargas_id, int blocos_id, int valor, int subvalor, const QString& valor_string, int ordem, int opc);
    QCoro::Task<QString> get_user_central_local(const QString& nome, const QString& senha);
    QCoro::Task<int> sync_user_central_local(int id, int user_id, int central_id, int local_id, int opc);
    QCoro::Task<QString> get_tabela_iats(int user_central_local_id);
    QCoro::Task<QString> get_tabela_iat_senhas(int dispositivos_id);
    QCoro::Task<QString> get_uma_iat_senha(int id);
    QCoro::Task<QString> get_tabela_seguranca(int user_central_local_id);
    QCoro::Task<QString> get_um_iat(int dispositivo_id, int id);
    QCoro::Task<QString> get_uma_seguranca(int id);
    QCoro::Task<int> sync_iat(int id, int user_central_local_id, int dispositivo_id, const QString& nome, int mac, int tipo, int buzzer, int led, int tamanho_senha, int opc);
    QCoro::Task<int> sync_iat_senhas(int id, int dispositivos_id, int cena_id, int tamanho, const QString& senha, const QString& usuario, int ordem, int opc);
    QCoro::Task<int> sync_security(int id, int user_central_local_id, int zonas_id, int icones_id, const QString& nome, int tipo, const QString& url, int protegido, const QString& IP, const QString& user, const QString& pass, int alarm, const QString& codigo, int port, int opc);

private:
    std::unique_ptr<THTTPRIO> owned_;
    THTTPRIO* rio_;
};

// The port of the service. UseWSDL: the endpoint is read from the WSDL (Addr,
// or the client's WSDL address when empty); otherwise Addr (or the service
// address) is the endpoint. HTTPRIO: the client to use; a new one on the
// configured server when null.
std::unique_ptr<orvikvelantraPortType> GetorvikvelantraPortType(bool UseWSDL = true, const QString& Addr = {},
                                                                THTTPRIO* HTTPRIO = nullptr);
