// A real orvik-cloud on loopback with a small known project.
#pragma once

#include "common/CloudServerFixture.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace testing_cloud {

inline QJsonObject projetoDeTeste(const QString& usuario)
{
    auto o = [](std::initializer_list<QPair<QString, QJsonValue>> kv) {
        QJsonObject j;
        for (const auto& p : kv)
            j.insert(p.first, p.second);
        return j;
    };
    using A = QJsonArray;
    const QJsonObject central = o({
        {"nome", "Central Teste"}, {"mac", "00-11-22-33-44-55"}, {"versao_firmware", "2.1"}, {"icones_id", 1}, {"indice", 1},
        {"dispositivos", A{
            o({{"nome", "Dimmer"}, {"tipo", 3}, {"versao", "2"}, {"mac", 1201}, {"icones_id", 7}, {"reconhecido", 1},
               {"cargas", A{o({{"nome", "Lustre"}, {"canal", 1}, {"tipo", 2}, {"icones_id", 15}}),
                            o({{"nome", "Arandela"}, {"canal", 2}, {"tipo", 2}, {"icones_id", 15}})}},
               {"monitoramento", A{o({{"nome", "Energia"}, {"tipo", 1}, {"icones_id", 18}})}}}),
            o({{"nome", "Relé"}, {"tipo", 2}, {"versao", "1"}, {"mac", 1400}, {"icones_id", 6}, {"reconhecido", 1},
               {"cargas", A{o({{"nome", "Tomada"}, {"tipo", 1}, {"icones_id", 16}})}}}),
        }},
        {"iavs", A{o({{"nome", "IR Sala"}, {"mac", 1300}, {"modelo", 4},
                      {"canais", A{o({{"nome", "TV"}, {"numero", 1}, {"icones_id", 11},
                                      {"botoes", A{o({{"nome", "Liga"}, {"key", 1}, {"icones_id", 23}, {"codigo", "0000 006D 0022"}}),
                                                   o({{"nome", "Volume +"}, {"key", 2}, {"icones_id", 24}, {"codigo", ""}})}}}),
                                   o({{"nome", "Som"}, {"numero", 2}, {"icones_id", 12},
                                      {"botoes", A{o({{"nome", "Liga"}, {"key", 1}, {"icones_id", 23}, {"codigo", ""}})}}})}}})}},
        {"cenas", A{o({{"nome", "Cinema"}, {"descricao", "Luz baixa"}, {"key", 1}, {"icones_id", 22}, {"agendamento", 1},
                       {"hora", 20}, {"minuto", 30}, {"semana", 62},
                       {"passos", A{o({{"dispositivo", "Dimmer"}, {"carga", "Lustre"}, {"valor", 20}}), o({{"pausa_ms", 500}})}}}),
                    o({{"nome", "Apagar"}, {"key", 2}, {"icones_id", 21},
                       {"passos", A{o({{"dispositivo", "Dimmer"}, {"carga", "Arandela"}, {"valor", 0}})}}})}},
        {"keypads", A{o({{"nome", "Keypad"}, {"mac", 2001}, {"tipo", 5}, {"entradas", 6}, {"icones_id", 8},
                         {"teclas", A{o({{"key", 22}, {"cena", "Cinema"}}), o({{"key", 32}})}}}),
                      o({{"nome", "Acesso"}, {"mac", 2100}, {"tipo", 12}, {"entradas", 2}, {"icones_id", 9},
                         {"senhas", A{o({{"ordem", 1}, {"senha", "4829"}, {"usuario", "Ana"}, {"cena", "Apagar"}})}}})}},
    });
    return o({{"usuario", o({{"nome", usuario}, {"email", "t@exemplo.com.br"}, {"nomecadastro", "Teste"}})},
              {"centrais", A{central}}});
}

// Starts orvik-cloud with the given project; empty error text when running.
inline QString iniciarServidor(CloudServerFixture& fx, QTemporaryDir& dir, const QJsonObject& projeto,
                               int latenciaMs = 0)
{
    const QString arquivo = dir.filePath(QStringLiteral("projeto.json"));
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write the seed");
    f.write(QJsonDocument(projeto).toJson());
    f.close();
    CloudServerFixture::Opcoes op;
    op.usuario = projeto.value(QStringLiteral("usuario")).toObject().value(QStringLiteral("nome")).toString();
    op.senha = QStringLiteral("s3nha-Forte!");
    op.projetoJson = arquivo;
    op.latenciaMs = latenciaMs;
    if (!fx.iniciar(op))
        return fx.erro();
    return {};
}

} // namespace testing_cloud
