// Import of the XML tables the cloud service answers: one row element per
// record, one attribute per field.
#pragma once

#include "cloud/CloudError.h"
#include "model/EstruturaDeDados.h"

#include <QList>
#include <QPair>
#include <QString>

#include <memory>

// One row element: its attributes in document order.
class TXmlNode {
public:
    QList<QPair<QString, QString>> attributes;
    const QString* find(const QString& name) const;
};

// The parsed table text (the main window's XMLDocument1). Parsing refuses a
// document type declaration, so no entity is ever declared or expanded.
class TXMLDocument {
public:
    // Replaces the content with the parsed text; throws CloudError (BadTable)
    // when the text is not well-formed, leaving the document empty.
    void LoadFromXML(const QString& xml);
    bool hasDocumentElement() const { return hasRoot_; }
    // Element children of the document element, in document order.
    const QList<TXmlNode>& rows() const { return rows_; }
    void clear();

private:
    bool hasRoot_ = false;
    QList<TXmlNode> rows_;
};

// The attribute's value; the empty text when the row has no such attribute.
QString getXmlAttrStr(const TXmlNode& node, const QString& attr);
// 0 when missing or empty; else the decimal value as a 32-bit integer.
// Throws CloudError (BadTable) naming the value when it is not an integer.
int getXmlAttrInt(const TXmlNode& node, const QString& attr);

// Each appends one record per row to l, in order, with its parent set to pai.
// l is never cleared. A malformed text leaves l unchanged; a bad integer
// stops at its row, the rows before it stay.
void getXmlUsuarios(TabelaUsuarios& l, const std::shared_ptr<TBancoDados>& pai, TXMLDocument& XMLDoc, const QString& Xml);
void getXmlUserCentralLocal(TabelaUserCentralLocal& l, const std::shared_ptr<TBancoDados>& pai, TXMLDocument& XMLDoc, const QString& Xml);
void getXmlGerador(TabelaGerador& l, const std::shared_ptr<TBancoDados>& pai, TXMLDocument& XMLDoc, const QString& Xml);
void getXmlIcones(TabelaIcones& l, const std::shared_ptr<TBancoDados>& pai, TXMLDocument& XMLDoc, const QString& Xml);
void getXmlCentral(TabelaCentral& l, const std::shared_ptr<TBancoDados>& pai, TXMLDocument& XMLDoc, const QString& Xml);
void getXmlDispositivos(TabelaDispositivos& l, const std::shared_ptr<Tcentral>& pai, TXMLDocument& XMLDoc, const QString& Xml);
void getXmlCargas(TabelaCargas& l, const std::shared_ptr<Tdispositivos>& pai, TXMLDocument& XMLDoc, const QString& Xml);
void getXmlCargasMonitoramento(TabelaCargasMonitor& l, const std::shared_ptr<Tdispositivos>& pai, TXMLDocument& XMLDoc, const QString& Xml);
void getXmlCenas(TabelaCenas& l, const std::shared_ptr<Tcentral>& pai, TXMLDocument& XMLDoc, const QString& Xml);
void getXmlCenasCargasBlocos(TabelaCenasCargasBlocos& l, const std::shared_ptr<Tcenas>& pai, TXMLDocument& XMLDoc, const QString& Xml);
void getXmlIAVs(TabelaIAVs& l, const std::shared_ptr<Tcentral>& pai, TXMLDocument& XMLDoc, const QString& Xml);
void getXmlIAVsCanais(TabelaIAVsCanais& l, const std::shared_ptr<Tiavs>& pai, TXMLDocument& XMLDoc, const QString& Xml);
void getXmlIAVsIRs(TabelaIAVsIRs& l, const std::shared_ptr<Tiavscanais>& pai, TXMLDocument& XMLDoc, const QString& Xml);
void getXmlKeypads(TabelaKeypads& l, const std::shared_ptr<Tcentral>& pai, TXMLDocument& XMLDoc, const QString& Xml);
void getXmlKeypadKeys(TabelaKeypadKeys& l, const std::shared_ptr<Tkeypad>& pai, TXMLDocument& XMLDoc, const QString& Xml);
void getXmlKeypadSenhas(TabelaSenhaKeys& l, const std::shared_ptr<Tkeypad>& pai, TXMLDocument& XMLDoc, const QString& Xml);
