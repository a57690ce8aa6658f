#include "server/PaginasWeb.h"

#include "server/BancoServidor.h"

#include <QSqlQuery>
#include <QVariant>

namespace PaginasWeb {

namespace {

const char* kEstilo =
    "body{font-family:sans-serif;background:#10243a;color:#f2f5f8;margin:0;padding:24px}"
    "h1{font-size:22px}h2{font-size:18px;border-bottom:1px solid #4a6a8a;padding-bottom:4px;margin-top:28px}"
    "ul{margin:4px 0 12px 0}li{margin:2px 0}.msg{color:#ffd27a}.sub{color:#9fb6cc}"
    "form{margin:8px 0}input{padding:6px;margin:4px 0;border-radius:4px;border:1px solid #4a6a8a}"
    "button{padding:6px 14px;border-radius:4px;border:0;background:#2f7fc1;color:#fff}";

QByteArray documento(const QString& titulo, const QString& corpo)
{
    return (QStringLiteral("<!DOCTYPE html><html lang=\"pt-BR\"><head><meta charset=\"utf-8\"><title>") + escapar(titulo)
            + QStringLiteral("</title><style>") + QString::fromLatin1(kEstilo) + QStringLiteral("</style></head><body>")
            + corpo + QStringLiteral("</body></html>"))
        .toUtf8();
}

QSqlQuery consulta(TBancoServidor& banco, const QString& sql, const QVariantList& binds)
{
    QSqlQuery q(banco.db());
    q.prepare(sql);
    for (const auto& b : binds)
        q.addBindValue(b);
    if (!q.exec())
        throw TErroServidor(QStringLiteral("consulta da página falhou"));
    return q;
}

QString campoOculto(const char* nome, const QString& valor)
{
    return QStringLiteral("<input type=\"hidden\" name=\"") + QString::fromLatin1(nome) + QStringLiteral("\" value=\"")
        + escapar(valor) + QStringLiteral("\">");
}

} // namespace

bool atende(const QString& c)
{
    return c == QLatin1String(kLogin) || c == QLatin1String(kRecuperar) || c == QLatin1String(kCentral);
}

QString escapar(const QString& s)
{
    QString r;
    r.reserve(s.size());
    for (const QChar c : s) {
        switch (c.unicode()) {
        case '&': r += QLatin1String("&amp;"); break;
        case '<': r += QLatin1String("&lt;"); break;
        case '>': r += QLatin1String("&gt;"); break;
        case '"': r += QLatin1String("&quot;"); break;
        case '\'': r += QLatin1String("&#39;"); break;
        default: r += c;
        }
    }
    return r;
}

QByteArray login(const QString& usuario, const QString& mensagem)
{
    QString c = QStringLiteral("<h1>Orvik - Configuração pela web</h1>");
    if (!mensagem.isEmpty())
        c += QStringLiteral("<p class=\"msg\">") + escapar(mensagem) + QStringLiteral("</p>");
    c += QStringLiteral("<form method=\"post\" action=\"") + QString::fromLatin1(kLogin)
        + QStringLiteral("\"><label>Usuário<br><input name=\"user\" value=\"") + escapar(usuario)
        + QStringLiteral("\" autocomplete=\"username\"></label><br><label>Senha<br>"
                         "<input type=\"password\" name=\"pass\" autocomplete=\"current-password\"></label><br>"
                         "<button type=\"submit\">Entrar</button></form>"
                         "<p><a href=\"")
        + QString::fromLatin1(kRecuperar) + QStringLiteral("\" style=\"color:#9fd0ff\">Esqueci minha senha</a></p>");
    return documento(QStringLiteral("Entrar"), c);
}

QList<QPair<QString, QString>> lerFormulario(const QByteArray& dados)
{
    QList<QPair<QString, QString>> r;
    auto decodificar = [](QByteArray t) {
        t.replace('+', ' ');
        return QString::fromUtf8(QByteArray::fromPercentEncoding(t));
    };
    for (const QByteArray& par : dados.split('&')) {
        if (par.isEmpty())
            continue;
        const qsizetype i = par.indexOf('=');
        r.append({decodificar(i < 0 ? par : par.left(i)), i < 0 ? QString() : decodificar(par.mid(i + 1))});
    }
    return r;
}

QByteArray centrais(TBancoServidor& banco, int userId, const QString& usuario)
{
    QString c = QStringLiteral("<h1>Centrais de ") + escapar(usuario) + QStringLiteral("</h1>");
    auto q = consulta(banco, QStringLiteral("SELECT id, nome, mac FROM centrais WHERE owner_id = ? ORDER BY id"), {userId});
    int n = 0;
    while (q.next()) {
        ++n;
        c += QStringLiteral("<form method=\"post\" action=\"") + QString::fromLatin1(kCentral) + QStringLiteral("\">")
            + campoOculto("central", QString::number(q.value(0).toInt())) + QStringLiteral("<button type=\"submit\">")
            + escapar(q.value(1).toString()) + QStringLiteral("</button> <span class=\"sub\">MAC ")
            + escapar(q.value(2).toString()) + QStringLiteral("</span></form>");
    }
    if (n == 0)
        c += QStringLiteral("<p>Nenhuma central cadastrada.</p>");
    return documento(QStringLiteral("Centrais"), c);
}

QByteArray recuperarSenha(const QString& email)
{
    QString c = QStringLiteral("<h1>Recuperar senha</h1>");
    if (email.trimmed().isEmpty()) {
        c += QStringLiteral("<p>Informe o e-mail do seu cadastro.</p><form method=\"post\" action=\"")
            + QString::fromLatin1(kRecuperar)
            + QStringLiteral("\"><input type=\"email\" name=\"email\" autocomplete=\"email\"><br>"
                             "<button type=\"submit\">Continuar</button></form>");
    } else {
        c += QStringLiteral("<p>Este servidor não envia e-mails. Para criar uma nova senha para a conta de <b>")
            + escapar(email.trimmed())
            + QStringLiteral("</b>, entre em contato com o administrador do serviço, que confirmará a sua identidade "
                             "e definirá uma senha provisória.</p><p><a href=\"")
            + QString::fromLatin1(kLogin) + QStringLiteral("\" style=\"color:#9fd0ff\">Voltar ao login</a></p>");
    }
    return documento(QStringLiteral("Recuperar senha"), c);
}

QByteArray central(TBancoServidor& banco, int centralId)
{
    auto qc = consulta(banco, QStringLiteral("SELECT nome, mac, versao_firmware FROM centrais WHERE id = ?"), {centralId});
    if (!qc.next())
        return erro(QStringLiteral("Central não encontrada"), QStringLiteral("Esta central não existe."));
    QString c = QStringLiteral("<h1>") + escapar(qc.value(0).toString()) + QStringLiteral("</h1><p class=\"sub\">MAC ")
        + escapar(qc.value(1).toString()) + QStringLiteral(" · firmware ") + escapar(qc.value(2).toString())
        + QStringLiteral("</p>");
    const QString links = QStringLiteral("(SELECT id FROM user_central_local WHERE central_id = ?)");

    c += QStringLiteral("<h2>Dispositivos</h2>");
    auto qd = consulta(banco,
                       QStringLiteral("SELECT id, nome, tipo, mac FROM dispositivos WHERE user_central_local_id IN ")
                           + links + QStringLiteral(" ORDER BY id"),
                       {centralId});
    int n = 0;
    while (qd.next()) {
        ++n;
        c += QStringLiteral("<p><b>") + escapar(qd.value(1).toString()) + QStringLiteral("</b> <span class=\"sub\">tipo ")
            + QString::number(qd.value(2).toInt()) + QStringLiteral(", endereço ") + QString::number(qd.value(3).toInt())
            + QStringLiteral("</span></p><ul>");
        auto ql = consulta(banco, QStringLiteral("SELECT nome, canal FROM cargas WHERE dispositivos_id = ? ORDER BY canal, id"),
                           {qd.value(0)});
        while (ql.next())
            c += QStringLiteral("<li>Canal ") + QString::number(ql.value(1).toInt()) + QStringLiteral(": ")
                + escapar(ql.value(0).toString()) + QStringLiteral("</li>");
        c += QStringLiteral("</ul>");
    }
    if (n == 0)
        c += QStringLiteral("<p>Nenhum dispositivo.</p>");

    c += QStringLiteral("<h2>Cenas</h2>");
    auto qs = consulta(banco,
                       QStringLiteral("SELECT id, nome, key, agendamento, hora, minuto FROM cenas WHERE user_central_local_id IN ")
                           + links + QStringLiteral(" ORDER BY id"),
                       {centralId});
    n = 0;
    while (qs.next()) {
        ++n;
        c += QStringLiteral("<p><b>") + escapar(qs.value(1).toString()) + QStringLiteral("</b> <span class=\"sub\">tecla ")
            + QString::number(qs.value(2).toInt());
        if (qs.value(3).toInt() == 1)
            c += QStringLiteral(", agendada às %1:%2")
                     .arg(qs.value(4).toInt(), 2, 10, QLatin1Char('0'))
                     .arg(qs.value(5).toInt(), 2, 10, QLatin1Char('0'));
        c += QStringLiteral("</span></p><ul>");
        auto qp = consulta(banco,
                           QStringLiteral("SELECT b.blocos_id, b.valor, c.nome, k.nome, ir.nome FROM cenas_cargas_blocos b "
                                          "LEFT JOIN cargas c ON c.id = b.cargas_id AND b.blocos_id NOT IN (4, 101) "
                                          "LEFT JOIN iavs_canais k ON k.id = b.cargas_id AND b.blocos_id = 4 "
                                          "LEFT JOIN iavs_irs ir ON ir.id = b.valor AND b.blocos_id = 4 "
                                          "WHERE b.cenas_id = ? ORDER BY b.ordem, b.id"),
                           {qs.value(0)});
        while (qp.next()) {
            const int bloco = qp.value(0).toInt();
            if (bloco == 101)
                c += QStringLiteral("<li>Pausa de ") + QString::number(qp.value(1).toInt()) + QStringLiteral(" ms</li>");
            else if (bloco == 4)
                c += QStringLiteral("<li>IR: ") + escapar(qp.value(3).toString()) + QStringLiteral(" — ")
                    + escapar(qp.value(4).toString()) + QStringLiteral("</li>");
            else
                c += QStringLiteral("<li>") + escapar(qp.value(2).toString()) + QStringLiteral(" = ")
                    + QString::number(qp.value(1).toInt()) + QStringLiteral("</li>");
        }
        c += QStringLiteral("</ul>");
    }
    if (n == 0)
        c += QStringLiteral("<p>Nenhuma cena.</p>");

    c += QStringLiteral("<h2>IR Blasters</h2>");
    auto qi = consulta(banco,
                       QStringLiteral("SELECT id, nome, mac FROM iavs WHERE user_central_local_id IN ") + links
                           + QStringLiteral(" ORDER BY id"),
                       {centralId});
    n = 0;
    while (qi.next()) {
        ++n;
        c += QStringLiteral("<p><b>") + escapar(qi.value(1).toString()) + QStringLiteral("</b> <span class=\"sub\">endereço ")
            + QString::number(qi.value(2).toInt()) + QStringLiteral("</span></p><ul>");
        auto qk = consulta(banco, QStringLiteral("SELECT id, nome, numero FROM iavs_canais WHERE iav_id = ? ORDER BY numero, id"),
                           {qi.value(0)});
        while (qk.next()) {
            c += QStringLiteral("<li>Canal ") + QString::number(qk.value(2).toInt()) + QStringLiteral(": ")
                + escapar(qk.value(1).toString()) + QStringLiteral("<ul>");
            auto qb = consulta(banco, QStringLiteral("SELECT nome, key, learning FROM iavs_irs WHERE iavs_canais_id = ? ORDER BY key, id"),
                               {qk.value(0)});
            while (qb.next())
                c += QStringLiteral("<li>") + escapar(qb.value(0).toString()) + QStringLiteral(" <span class=\"sub\">botão ")
                    + QString::number(qb.value(1).toInt())
                    + (qb.value(2).toInt() == 1 ? QStringLiteral(", aprendido") : QString()) + QStringLiteral("</span></li>");
            c += QStringLiteral("</ul></li>");
        }
        c += QStringLiteral("</ul>");
    }
    if (n == 0)
        c += QStringLiteral("<p>Nenhum IR Blaster.</p>");
    return documento(QStringLiteral("Central"), c);
}

QByteArray erro(const QString& titulo, const QString& mensagem)
{
    return documento(titulo, QStringLiteral("<h1>") + escapar(titulo) + QStringLiteral("</h1><p>") + escapar(mensagem)
                                 + QStringLiteral("</p>"));
}

} // namespace PaginasWeb
