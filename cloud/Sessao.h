// The main window's non-visual state: the cloud client, the login state, the
// in-memory database and selection, and the login, loading and registration
// operations that need no widget.
#pragma once

#include "cloud/Carregamento.h"
#include "cloud/CloudError.h"
#include "cloud/HTTPRIO.h"
#include "cloud/ProcessamentoDoXML.h"
#include "model/Configuracao.h"
#include "model/EstruturaDeDados.h"
#include "model/Rio.h"
#include "model/Selecao.h"

#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <vector>

class TSessao : public QObject {
    Q_OBJECT
public:
    // The client talks to cfg's server (and trusts its CA file).
    explicit TSessao(const TConfiguracao& cfg, QObject* parent = nullptr);
    ~TSessao() override;

    THTTPRIO& rio(); // HTTPRIO1

    TLoginState login; // Nome_Usuario, Senha_Usuario, Id_Usuario
    TSelecao sel;      // current_/old_ refs incl. current_bancodados
    TImageListIcon imageList, imageListCortina;
    TXMLDocument XMLDocument1; // shared by every table import

    // Messages shown by the login and registration pages.
    static const QString msgLoginInvalido;      // "Usuário ou Senha Inválido"
    static const QString msgNomeVazio;          // "O nome do usuário não pode ser núlo"
    static const QString msgSenhaVazia;         // "A senha do usuário não pode ser nula"
    static const QString msgEmailVazio;         // "O email do usuário não pode ser nulo"
    static const QString msgNomeCadastroVazio;  // "O nome de cadastro não pode ser nulo"
    static const QString msgUsuarioRecusado;    // "Este usuário já existe no sistema, ou não pode ser registrado"

    // Logs in: a new empty database, then the project's top level.
    // true when accepted, false when refused (Id_Usuario 0); throws CloudError
    // on any service or table failure (the tables filled before stay).
    QCoro::Task<bool> send_login(QString nome, QString senha);

    // Clears licones, lgeradores, lusercentrallocals, lcentrais of the current database.
    void limparlistas();

    // Short loading (devices, loads, IR blasters, channels, IR buttons).
    QCoro::Task<> makeCentralLogin(int ucl_id, std::shared_ptr<Tcentral> central);
    // Full loading (adds measurement channels, scenes and steps, keypads, keys, passwords).
    QCoro::Task<> makeCentral(int ucl_id, std::shared_ptr<Tcentral> central);

    // Every link of the central with user_id == Id_Usuario, central_id == id, local_id == 1.
    QList<std::shared_ptr<Tusercentrallocal>> linksDaCentral(const Tcentral& c) const;
    // Runs the short or the full loading once per link of linksDaCentral.
    QCoro::Task<> carregarCentral(std::shared_ptr<Tcentral> c, bool completo);

    // Registration: "" when valid, else the exact message of the first failing check.
    static QString validarCadastro(const Tusuario& u, const QString& confirmacao);
    // True when s is empty once every U+0020 is removed.
    static bool isEmpty(const QString& s);
    // Saves the new user (insert); answers its new id, 0 when refused.
    // Throws CloudError when the service fails.
    QCoro::Task<int> cadastrarUsuario(std::shared_ptr<Tusuario> u);

    // "<web server>/orvik/web/tela_recuperar_senha.php".
    QUrl urlRecuperarSenha() const;

    // True while a service call of this session is running.
    bool ocupado() const { return busy_ > 0; }
    // Wait-box text of the running call: "Comunicando com o servidor. Aguarde."
    // for loads, "Salvando no servidor. Aguarde." for saves.
    QString textoAguarde() const { return texto_; }
    // Requests of a loading on the wire at once (1: one after the other, the
    // sequential order itself). Also sizes the client's connections.
    void setMaxEmVoo(int n);
    int maxEmVoo() const { return maxEmVoo_; }
    static constexpr int kMaxEmVooPadrao = 64;

signals:
    void limparWizard();        // step 2 of send_login, before the new database
    void serviceCallStarted();  // the window blocks input and shows the wait box
    void serviceCallFinished();

private:
    class Busy;
    // Runs one loading tree; the shared document ends as the sequential import leaves it.
    QCoro::Task<> carregar(std::vector<TCarregamento::Pedido> raizes);
    void montarListasDeImagens(const TBancoDados& db);

    std::unique_ptr<THTTPRIO> rio_;
    int maxEmVoo_ = 1;
    int busy_ = 0;
    QString texto_;
};
