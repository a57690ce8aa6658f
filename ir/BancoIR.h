// The local IR code database (QtCore): brands, equipment, models and button
// functions, each table read from a client-dataset XML file (a DATAPACKET
// document: METADATA/FIELDS name each field and its type, ROWDATA/ROW rows
// carry the fields as attributes). A missing or unreadable file leaves its
// table empty. Documents with a DOCTYPE (and so any entity) are refused.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// One client-dataset table as read: field names with their types, rows as
// attribute maps.
struct TTabelaCds {
    struct Campo {
        QString nome;
        QString tipo; // "i2", "i4", "string", "bin.hex", ...
    };
    QList<Campo> campos;
    QList<QHash<QString, QString>> linhas;

    bool temCampo(const QString& nome) const;
    QString tipoDe(const QString& nome) const;

    // Reads one file; on failure the table is empty and erro (when given) tells why.
    static TTabelaCds ler(const QString& caminho, QString* erro = nullptr);
    static TTabelaCds lerTexto(const QByteArray& xml, QString* erro = nullptr);
};

struct TMarcaIR {
    int id_marca = 0;
    QString marca_nome;
};
struct TEquipamentoIR {
    int id_equipamentos = 0;
    QString nome_equipamentos;
    int index_marcas = 0;
};
struct TModeloIR {
    int id_modelo = 0;
    QString nome_modelo;
    int index_equipamento = 0;
};
struct TFuncaoIR {
    int id_funcao = 0;
    QString nome_funcao;
    QString funcao_funcao; // the IR code text
    int index_modelo = 0;
};

class TBancoIR {
public:
    QList<TMarcaIR> marcas;
    QList<TEquipamentoIR> equipamentos;
    QList<TModeloIR> modelos;
    QList<TFuncaoIR> funcoes;
    // One line per file that could not be read (missing files included).
    QStringList avisos;

    static const QString ArquivoMarcas;       // "marcas.cds"
    static const QString ArquivoEquipamentos; // "equipamentos.cds"
    static const QString ArquivoModelos;      // "modelos.cds"
    static const QString ArquivoFuncoes;      // "funcoes.cds"

    // Reads the four files of a folder (orvikDataDir("irdb") by default).
    static TBancoIR carregar(const QString& pasta);
    // Writes the four files into pasta, each first to a temporary file
    // beside it and renamed over the old one only when all four are written;
    // false (with the reason) leaves the folder as it was.
    bool gravar(const QString& pasta, QString* erro = nullptr) const;
    // The four files as client-dataset XML, in the order of ArquivoMarcas,
    // ArquivoEquipamentos, ArquivoModelos, ArquivoFuncoes.
    QList<QByteArray> documentos() const;
    static QString pastaPadrao();

    // The cascade: rows that belong to a row of the list above.
    QList<TEquipamentoIR> equipamentosDa(int id_marca) const;
    QList<TModeloIR> modelosDo(int id_equipamentos) const;
    QList<TFuncaoIR> funcoesDo(int id_modelo) const;
};
