// The transcript a simulated central writes (--transcript): one JSON object
// per line, in the order of the events.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QString>

// Every record of the transcript; none when the file cannot be read.
inline QList<QJsonObject> lerTranscricao(const QString& arquivo)
{
    QList<QJsonObject> r;
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return r;
    for (const QByteArray& linha : f.readAll().split('\n'))
        if (!linha.trimmed().isEmpty())
            r.append(QJsonDocument::fromJson(linha).object());
    return r;
}
