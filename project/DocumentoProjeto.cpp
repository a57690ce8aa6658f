#include "project/DocumentoProjeto.h"

#include "project/ProjetoJson.h"

#include <QJsonArray>

namespace DocumentoProjeto {

QJsonObject exportar(const Tcentral& central, const QDateTime& quando, const QString& versaoPrograma)
{
    QJsonObject c = ProjetoJson::central(central, ProjetoJson::Senhas::Incluidas);
    // The address and the answer mark belong to the running program.
    c.remove(QStringLiteral("IP"));
    c.remove(QStringLiteral("ativo"));
    return QJsonObject{{"formato", QString::fromLatin1(kFormato)},
                       {"versao_formato", kVersaoFormato},
                       {"exportado_em", quando.toUTC().toString(Qt::ISODate)},
                       {"versao_programa", versaoPrograma},
                       {"central", c}};
}

namespace {

// Reads fields and notes each missing or mistyped one with its path.
class TLeitor {
public:
    QStringList erros;

    int inteiro(const QJsonObject& o, const QString& caminho, const char* campo)
    {
        const QJsonValue v = o.value(QLatin1String(campo));
        if (v.isUndefined()) {
            falta(caminho, campo);
            return 0;
        }
        const double d = v.toDouble(0.5);
        if (!v.isDouble() || d != double(qint64(d)) || d < -2147483648.0 || d > 2147483647.0) {
            erros << QStringLiteral("%1.%2: deve ser um número inteiro").arg(caminho, QLatin1String(campo));
            return 0;
        }
        return int(d);
    }

    QString texto(const QJsonObject& o, const QString& caminho, const char* campo)
    {
        const QJsonValue v = o.value(QLatin1String(campo));
        if (v.isUndefined()) {
            falta(caminho, campo);
            return {};
        }
        if (!v.isString()) {
            erros << QStringLiteral("%1.%2: deve ser um texto").arg(caminho, QLatin1String(campo));
            return {};
        }
        return v.toString();
    }

    // Calls f(object, path) for each element of the list o[campo].
    template <class F>
    void lista(const QJsonObject& o, const QString& caminho, const char* campo, F f)
    {
        const QJsonValue v = o.value(QLatin1String(campo));
        const QString aqui = caminho + QLatin1Char('.') + QLatin1String(campo);
        if (v.isUndefined()) {
            falta(caminho, campo);
            return;
        }
        if (!v.isArray()) {
            erros << QStringLiteral("%1: deve ser uma lista").arg(aqui);
            return;
        }
        const QJsonArray a = v.toArray();
        for (int i = 0; i < a.size(); ++i) {
            const QString ci = QStringLiteral("%1[%2]").arg(aqui).arg(i);
            if (!a[i].isObject()) {
                erros << QStringLiteral("%1: deve ser um objeto").arg(ci);
                continue;
            }
            f(a[i].toObject(), ci);
        }
    }

private:
    void falta(const QString& caminho, const char* campo)
    {
        erros << QStringLiteral("%1.%2: campo obrigatório ausente").arg(caminho, QLatin1String(campo));
    }
};

void lerCarga(TLeitor& l, const QJsonObject& o, const QString& c, TCargaBase& x)
{
    x.id = l.inteiro(o, c, "id");
    x.ambientes_id = l.inteiro(o, c, "ambientes_id");
    x.icones_id = l.inteiro(o, c, "icones_id");
    x.mac = l.inteiro(o, c, "mac");
    x.canal = l.inteiro(o, c, "canal");
    x.tipo = l.inteiro(o, c, "tipo");
    x.nome = l.texto(o, c, "nome");
    x.status = l.inteiro(o, c, "status");
    x.propriedades = l.texto(o, c, "propriedades");
    x.editavel = l.inteiro(o, c, "editavel");
    x.animado = l.inteiro(o, c, "animado");
}

} // namespace

TLido ler(const QJsonObject& doc)
{
    TLido r;
    TLeitor l;
    const QString raiz = QStringLiteral("$");
    const QJsonValue fmt = doc.value(QLatin1String("formato"));
    if (fmt.isString() && fmt.toString() != QLatin1String(kFormato)) {
        r.erros << QStringLiteral("O arquivo não é um projeto do Orvik (formato \"%1\").").arg(fmt.toString());
        return r;
    }
    const QJsonValue ver = doc.value(QLatin1String("versao_formato"));
    if (ver.isUndefined()) {
        r.erros << QStringLiteral("$.versao_formato: campo obrigatório ausente");
        return r;
    }
    if (!ver.isDouble() || ver.toDouble() != double(kVersaoFormato)) {
        r.erros << QStringLiteral("Versão do formato não suportada: %1 (este programa lê a versão %2).")
                       .arg(ver.isDouble() ? QString::number(ver.toDouble()) : ver.toVariant().toString())
                       .arg(kVersaoFormato);
        return r;
    }
    const QJsonValue vc = doc.value(QLatin1String("central"));
    if (!vc.isObject()) {
        r.erros << (vc.isUndefined() ? QStringLiteral("$.central: campo obrigatório ausente")
                                     : QStringLiteral("$.central: deve ser um objeto"));
        return r;
    }
    const QJsonObject oc = vc.toObject();
    const QString cc = raiz + QStringLiteral(".central");
    auto central = std::make_shared<Tcentral>();
    central->id = l.inteiro(oc, cc, "id");
    central->icones_id = l.inteiro(oc, cc, "icones_id");
    central->indice = l.inteiro(oc, cc, "indice");
    central->mac = l.texto(oc, cc, "mac");
    central->nome = l.texto(oc, cc, "nome");
    central->versao_firmware = l.texto(oc, cc, "versao_firmware");

    l.lista(oc, cc, "ldispositivos", [&](const QJsonObject& o, const QString& c) {
        auto d = std::make_shared<Tdispositivos>();
        d->id = l.inteiro(o, c, "id");
        d->icones_id = l.inteiro(o, c, "icones_id");
        d->nome = l.texto(o, c, "nome");
        d->tipo = l.inteiro(o, c, "tipo");
        d->versao = l.texto(o, c, "versao");
        d->mac = l.inteiro(o, c, "mac");
        d->reconhecido = l.inteiro(o, c, "reconhecido");
        d->monitoramento = l.inteiro(o, c, "monitoramento");
        d->animado = l.inteiro(o, c, "animado");
        d->central_pai = central;
        l.lista(o, c, "lcargas", [&](const QJsonObject& oo, const QString& c2) {
            auto x = std::make_shared<Tcargas>();
            lerCarga(l, oo, c2, *x);
            x->dispositivos_id = d->id;
            x->dispositivo_pai = d;
            d->lcargas.append(x);
        });
        l.lista(o, c, "lcargasMonitoramento", [&](const QJsonObject& oo, const QString& c2) {
            auto x = std::make_shared<TcargasMonitoramento>();
            lerCarga(l, oo, c2, *x);
            x->dispositivos_id = d->id;
            x->dispositivo_pai = d;
            d->lcargasMonitoramento.append(x);
        });
        central->ldispositivos.append(d);
    });
    l.lista(oc, cc, "liavs", [&](const QJsonObject& o, const QString& c) {
        auto v = std::make_shared<Tiavs>();
        v->id = l.inteiro(o, c, "id");
        v->mac = l.inteiro(o, c, "mac");
        v->modelo = l.inteiro(o, c, "modelo");
        v->nome = l.texto(o, c, "nome");
        v->central_pai = central;
        l.lista(o, c, "liavscanais", [&](const QJsonObject& oo, const QString& c2) {
            auto ch = std::make_shared<Tiavscanais>();
            ch->id = l.inteiro(oo, c2, "id");
            ch->icones_id = l.inteiro(oo, c2, "icones_id");
            ch->nome = l.texto(oo, c2, "nome");
            ch->numero = l.inteiro(oo, c2, "numero");
            ch->quantidade = l.inteiro(oo, c2, "quantidade");
            ch->iavs_id = v->id;
            ch->iav_pai = v;
            l.lista(oo, c2, "liavsirs", [&](const QJsonObject& o3, const QString& c3) {
                auto ir = std::make_shared<Tiavsirs>();
                ir->id = l.inteiro(o3, c3, "id");
                ir->icones_id = l.inteiro(o3, c3, "icones_id");
                ir->nome = l.texto(o3, c3, "nome");
                ir->codigo = l.texto(o3, c3, "codigo");
                ir->learning = l.inteiro(o3, c3, "learning");
                ir->key = l.inteiro(o3, c3, "key");
                ir->iavs_canais_id = ch->id;
                ir->iav_canal_pai = ch;
                ch->liavsirs.append(ir);
            });
            v->liavscanais.append(ch);
        });
        central->liavs.append(v);
    });
    l.lista(oc, cc, "lcenas", [&](const QJsonObject& o, const QString& c) {
        auto s = std::make_shared<Tcenas>();
        s->id = l.inteiro(o, c, "id");
        s->icones_id = l.inteiro(o, c, "icones_id");
        s->nome = l.texto(o, c, "nome");
        s->descricao = l.texto(o, c, "descricao");
        s->protegido = l.inteiro(o, c, "protegido");
        s->key = l.inteiro(o, c, "key");
        s->agendamento = l.inteiro(o, c, "agendamento");
        s->minuto = l.inteiro(o, c, "minuto");
        s->hora = l.inteiro(o, c, "hora");
        s->semana = l.inteiro(o, c, "semana");
        s->dia = l.inteiro(o, c, "dia");
        s->mes = l.inteiro(o, c, "mes");
        s->central_pai = central;
        l.lista(o, c, "lcenascargasblocos", [&](const QJsonObject& oo, const QString& c2) {
            auto b = std::make_shared<Tcenascargasblocos>();
            b->id = l.inteiro(oo, c2, "id");
            b->carga_ou_canal_id = l.inteiro(oo, c2, "carga_ou_canal_id");
            b->blocos_id = l.inteiro(oo, c2, "blocos_id");
            b->valor = l.inteiro(oo, c2, "valor");
            b->subvalor = l.inteiro(oo, c2, "subvalor");
            b->valor_string = l.texto(oo, c2, "valor_string");
            b->ordem = l.inteiro(oo, c2, "ordem");
            b->cenas_id = s->id;
            b->cena_pai = s;
            s->lcenascargasblocos.append(b);
        });
        central->lcenas.append(s);
    });
    l.lista(oc, cc, "lkeypads", [&](const QJsonObject& o, const QString& c) {
        auto k = std::make_shared<Tkeypad>();
        k->id = l.inteiro(o, c, "id");
        k->icones_id = l.inteiro(o, c, "icones_id");
        k->nome = l.texto(o, c, "nome");
        k->mac = l.inteiro(o, c, "mac");
        k->tipo = l.inteiro(o, c, "tipo");
        k->entradas = l.inteiro(o, c, "entradas");
        k->central_pai = central;
        l.lista(o, c, "lkeypadkeys", [&](const QJsonObject& oo, const QString& c2) {
            auto t = std::make_shared<Tkeypadkey>();
            t->id = l.inteiro(oo, c2, "id");
            t->key = l.inteiro(oo, c2, "key");
            t->tipo = l.inteiro(oo, c2, "tipo");
            t->funcao = l.inteiro(oo, c2, "funcao");
            t->subfuncao = l.inteiro(oo, c2, "subfuncao");
            t->keypad_id = k->id;
            t->keypad_pai = k;
            k->lkeypadkeys.append(t);
        });
        l.lista(o, c, "lsenhakeys", [&](const QJsonObject& oo, const QString& c2) {
            auto s = std::make_shared<Tsenhakey>();
            s->id = l.inteiro(oo, c2, "id");
            s->tipo = l.inteiro(oo, c2, "tipo");
            s->funcao = l.inteiro(oo, c2, "funcao");
            s->subfuncao = l.inteiro(oo, c2, "subfuncao");
            s->tamanho = l.inteiro(oo, c2, "tamanho");
            s->senha = l.texto(oo, c2, "senha");
            s->usuario = l.texto(oo, c2, "usuario");
            s->ordem = l.inteiro(oo, c2, "ordem");
            s->keypad_id = k->id;
            s->keypad_pai = k;
            k->lsenhakeys.append(s);
        });
        central->lkeypads.append(k);
    });
    r.erros = l.erros;
    if (r.erros.isEmpty())
        r.central = central;
    return r;
}

} // namespace DocumentoProjeto
