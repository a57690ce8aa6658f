#include "cloud/Operacoes.h"

#include <QHash>

namespace {

// One line per operation: name, parameters as "i name" / "s name" separated by
// commas, result 'i' or 's'.
struct Linha {
    const char* nome;
    const char* parametros;
    char resultado;
};

constexpr Linha kLinhas[] = {
    {"get_tabela_usuarios", "i nulo", 's'},
    {"get_um_usuario", "i id", 's'},
    {"get_usuario_id", "s nome, s senha", 'i'},
    {"get_tabela_centrais", "i user_central_local_id, s nome_usuario, s senha_usuario", 's'},
    {"get_uma_central", "i user_id, i id, s nome_usuario, s senha_usuario", 's'},
    {"get_tabela_gerador", "i nulo", 's'},
    {"get_tabela_icones", "i nulo", 's'},
    {"get_tabela_dispositivos", "i user_central_local_id", 's'},
    {"get_um_dispositivo", "i user_central_local_id, i id", 's'},
    {"get_tabela_cargas", "i dispositivos_id", 's'},
    {"get_tabela_cargas_monitoramento", "i dispositivos_id", 's'},
    {"get_uma_carga", "i dispositivo_id, i id", 's'},
    {"get_uma_carga_monitoramento", "i dispositivo_id, i id", 's'},
    {"get_tabela_iavs", "i user_central_local_id", 's'},
    {"get_um_iav", "i user_central_local_id, i id", 's'},
    {"get_tabela_iavs_canais", "i iavs_id", 's'},
    {"get_um_iav_canal", "i iav_id, i id", 's'},
    {"get_tabela_iavs_irs", "i iavs_canais_id", 's'},
    {"get_um_iav_ir", "i iavs_canais_id, i id", 's'},
    {"get_tabela_cenas", "i user_central_local_id", 's'},
    {"get_uma_cena", "i user_central_local_id, i id", 's'},
    {"get_tabela_cenas_agendamento", "i user_central_local_id", 's'},
    {"get_uma_cena_agendamento", "i user_central_local_id, i id", 's'},
    {"get_tabela_cenas_cargas_blocos", "i cenas_id", 's'},
    {"get_uma_cena_carga_bloco", "i cenas_id, i id", 's'},
    {"get_tabela_keypads", "i user_central_local_id", 's'},
    {"get_um_keypad", "i user_central_local_id, i id", 's'},
    {"get_tabela_keypads_keys", "i keypad_id", 's'},
    {"get_um_keypad_key", "i keypad_id, i id", 's'},
    {"get_tabela_users_centrals_locals", "i nulo", 's'},
    {"get_um_user_central_local", "i id", 's'},
    {"sync_user",
     "i id, i user_id, s nome, s email, s nomecadastro, s senha, i administrador, s bairro, s logradouro, "
     "s numero, s complemento, s cidade, s uf, s pais, s cep, s telefone1, s telefone2, i opc",
     'i'},
    {"sync_central",
     "i id, i icones_id, i indice, s mac, s nome, s versao_firmware, i opc, s nome_usuario, s senha_usuario", 'i'},
    {"sync_device",
     "i id, i user_central_local_id, i icones_id, s nome, i tipo, s versao, i mac, i reconhecido, "
     "i monitoramento, i animado, i opc",
     'i'},
    {"sync_charge",
     "i id, i dispositivos_id, i ambientes_id, i icones_id, i mac, i canal, i tipo, s nome, i status, "
     "s propriedades, i editavel, i animado, i opc",
     'i'},
    {"sync_charge_monitor",
     "i id, i dispositivos_id, i ambientes_id, i icones_id, i mac, i canal, i tipo, s nome, i status, "
     "s propriedades, i editavel, i animado, i opc",
     'i'},
    {"sync_iav", "i id, i user_central_local_id, i mac, i modelo, s nome, i opc", 'i'},
    {"sync_iav_channel", "i id, i iav_id, i icones_id, s nome, i numero, i quantidade, i opc", 'i'},
    {"sync_iav_ir", "i id, i iavs_canais_id, i icones_id, s nome, s codigo, i learning, i key, i opc", 'i'},
    {"sync_keypad", "i id, i user_central_local_id, i icones_id, s nome, i mac, i tipo, i entradas, i opc", 'i'},
    {"sync_keypad_key", "i id, i keypad_id, i key, i tipo, i funcao, i subfuncao, i opc", 'i'},
    {"sync_scene", "i id, i user_central_local_id, i icones_id, s nome, s descricao, i protegido, i key, i opc", 'i'},
    {"sync_scene_task",
     "i id, i user_central_local_id, i icones_id, s nome, s descricao, i protegido, i key, i agendamento, "
     "i minuto, i hora, i dia, i semana, i mes, i opc",
     'i'},
    {"sync_scene_charge_block",
     "i id, i cenas_id, i cargas_id, i blocos_id, i valor, i subvalor, s valor_string, i ordem, i opc", 'i'},
    {"get_user_central_local", "s nome, s senha", 's'},
    {"sync_user_central_local", "i id, i user_id, i central_id, i local_id, i opc", 'i'},
    {"get_tabela_iats", "i user_central_local_id", 's'},
    {"get_tabela_iat_senhas", "i dispositivos_id", 's'},
    {"get_uma_iat_senha", "i id", 's'},
    {"get_tabela_seguranca", "i user_central_local_id", 's'},
    {"get_um_iat", "i dispositivo_id, i id", 's'},
    {"get_uma_seguranca", "i id", 's'},
    {"sync_iat",
     "i id, i user_central_local_id, i dispositivo_id, s nome, i mac, i tipo, i buzzer, i led, i tamanho_senha, "
     "i opc",
     'i'},
    {"sync_iat_senhas", "i id, i dispositivos_id, i cena_id, i tamanho, s senha, s usuario, i ordem, i opc", 'i'},
    {"sync_security",
     "i id, i user_central_local_id, i zonas_id, i icones_id, s nome, i tipo, s url, i protegido, s IP, s user, "
     "s pass, i alarm, s codigo, i port, i opc",
     'i'},
};

TTipoSoap tipoDe(char c) { return c == 's' ? TTipoSoap::String : TTipoSoap::Int; }

QList<TOperacao> construir()
{
    QList<TOperacao> ops;
    for (const Linha& l : kLinhas) {
        TOperacao op;
        op.nome = QString::fromLatin1(l.nome);
        op.resultado = tipoDe(l.resultado);
        const QStringList partes = QString::fromLatin1(l.parametros).split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (const QString& p : partes) {
            const QString t = p.trimmed();
            op.parametros.append({t.mid(2), tipoDe(t.at(0).toLatin1())});
        }
        ops.append(op);
    }
    return ops;
}

} // namespace

int TOperacao::indiceParametro(const QString& parametro) const
{
    for (int i = 0; i < parametros.size(); ++i)
        if (parametros[i].nome == parametro)
            return i;
    return -1;
}

QStringList TOperacao::nomesParametros() const
{
    QStringList r;
    for (const auto& p : parametros)
        r.append(p.nome);
    return r;
}

namespace Operacoes {

const QList<TOperacao>& todas()
{
    static const QList<TOperacao> ops = construir();
    return ops;
}

const TOperacao* porNome(const QString& nome)
{
    static const QHash<QString, int> indice = [] {
        QHash<QString, int> h;
        const auto& ops = todas();
        for (int i = 0; i < ops.size(); ++i)
            h.insert(ops[i].nome, i);
        return h;
    }();
    const auto it = indice.constFind(nome);
    return it == indice.constEnd() ? nullptr : &todas()[it.value()];
}

QString soapAction(const QString& nome) { return QString::fromLatin1(kNamespace) + QLatin1Char('#') + nome; }

QString xsdTipo(TTipoSoap tipo)
{
    return tipo == TTipoSoap::Int ? QStringLiteral("xsd:int") : QStringLiteral("xsd:string");
}

} // namespace Operacoes
