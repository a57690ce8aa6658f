// Rows of a table the service answered: one attribute map per row element.
#pragma once

#include <QDomDocument>
#include <QList>
#include <QMap>
#include <QString>

#include <gtest/gtest.h>

inline QList<QMap<QString, QString>> linhasXml(const QString& xml)
{
    QDomDocument d;
    EXPECT_TRUE(d.setContent(xml)) << xml.toStdString();
    QList<QMap<QString, QString>> r;
    for (auto n = d.documentElement().firstChildElement(); !n.isNull(); n = n.nextSiblingElement()) {
        QMap<QString, QString> m;
        const auto at = n.attributes();
        for (int i = 0; i < at.count(); ++i)
            m.insert(at.item(i).nodeName(), at.item(i).nodeValue());
        r.append(m);
    }
    return r;
}
