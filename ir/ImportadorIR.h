// Import of public remote-control code files into the IR code database:
// ".ir" files (a header, then one block per button: name, type parsed with
// protocol/address/command or raw with frequency/duty_cycle/data) laid out
// as Category/Brand/Model.ir, and tab-separated fact tables (category,
// brand, model, button, protocol, address, command). Category -> appliance
// kind, brand, file -> model, button -> function, names in Portuguese.
// Bad input is reported per line and skipped.
#pragma once

#include "ir/BancoIR.h"

#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>

struct TRelatorioImportacaoIR {
    int arquivos = 0;
    int botoesLidos = 0;
    int funcoesNovas = 0;
    int duplicadas = 0;            // the same name and code already in the model
    QMap<QString, int> ignorados;  // reason -> count
    QStringList erros;             // "file:line: message"
    int totalIgnorados() const;
};

class TImportadorIR {
public:
    static constexpr qint64 TamanhoMaximoArquivo = 4 * 1024 * 1024;

    // Imports into banco (which may already hold rows: they keep their ids).
    explicit TImportadorIR(TBancoIR& banco);

    // A file (.ir or .tsv) or a folder (every .ir and .tsv below it, in name order).
    void importar(const QString& caminho);
    void importarArquivoIR(const QString& arquivo, const QString& categoria, const QString& marca,
                           const QString& modelo);
    void importarTabela(const QString& arquivo);
    // The text of an .ir file (arquivo names it in the error lines).
    void importarTextoIR(const QByteArray& dados, const QString& arquivo, const QString& categoria,
                         const QString& marca, const QString& modelo);

    const TRelatorioImportacaoIR& relatorio() const { return FRelatorio; }

    // Portuguese names: appliance kinds of the categories, common buttons;
    // a name without a mapping stays as it is.
    static QString nomeTipo(const QString& categoria);
    static QString nomeBotao(const QString& botao);
    static bool categoriaConhecida(const QString& categoria);

    // Ignore reasons.
    static const QString MotivoProtocolo;   // unknown protocol
    static const QString MotivoMalformado;  // malformed block or line
    static const QString MotivoAlcance;     // address or command outside the protocol
    static const QString MotivoGrande;      // over the blaster's limit
    static const QString MotivoArquivo;     // file over the size limit or unreadable

private:
    struct Bloco;
    void erro(const QString& arquivo, int linha, const QString& motivo, const QString& mensagem);
    void adicionarParsed(const QString& arquivo, int linha, const QString& categoria, const QString& marca,
                         const QString& modelo, const QString& botao, const QString& protocolo,
                         const QString& endereco, const QString& comando);
    void adicionar(const QString& arquivo, int linha, const QString& categoria, const QString& marca,
                   const QString& modelo, const QString& botao, const QString& codigo);
    void fecharBloco(const QString& arquivo, const Bloco& b, const QString& categoria, const QString& marca,
                     const QString& modelo);
    void importarPasta(const QString& pasta);
    int idMarca(const QString& nome);
    int idEquipamento(int marca, const QString& nome);
    int idModelo(int equipamento, const QString& nome);

    TBancoIR& FBanco;
    TRelatorioImportacaoIR FRelatorio;
    QHash<QString, int> FMarcas;                 // folded name -> id
    QHash<QPair<int, QString>, int> FEquipamentos;
    QHash<QPair<int, QString>, int> FModelos;
    QHash<int, QHash<QString, QString>> FFuncoes; // model -> name -> code
    int FProxMarca = 1, FProxEquipamento = 1, FProxModelo = 1, FProxFuncao = 1;
};
