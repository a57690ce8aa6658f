// The embedded browser of the web configuration page: the browser control
// `crm` in an off-the-record profile (no history, cache or cookie reaches the
// disk), and a notice that takes its place when there is nothing to show.
#pragma once

#include <QPointer>
#include <QUrl>
#include <QWebEngineView>
#include <QWidget>

class QLabel;
class QWebEngineLoadingInfo;
class QWebEngineProfile;

class TNavegadorConfiguracao : public QWidget {
    Q_OBJECT
public:
    explicit TNavegadorConfiguracao(QWidget* parent = nullptr);
    ~TNavegadorConfiguracao() override;

    // The browser control, null until criar(). Hidden when created.
    QWebEngineView* crm() const { return crm_; }
    bool temNavegador() const { return crm_ != nullptr; }
    // Creates the browser (once) with its engine and off-the-record profile.
    void criar();
    // Starts loading url in the browser's main frame (creating it first when
    // needed); returns at once.
    void carregar(const QUrl& url);
    // The address last asked for (empty when none).
    QUrl enderecoPedido() const { return pedido_; }

    // Shows the notice text in place of the browser, which is hidden.
    void mostrarAviso(const QString& texto);
    void esconderAviso();
    QLabel* LabelAvisoConfiguracoes = nullptr;

    QWebEngineProfile* perfil() const { return perfil_; }

signals:
    // A page has finished loading (a page the server answered with an error
    // status included).
    void OnLoadEnd();
    // The site could not be reached (no answer, refused, name not found...).
    void falhaCarregamento(const QString& detalhe);

private:
    void carregamentoMudou(const QWebEngineLoadingInfo& info);

    QWebEngineProfile* perfil_ = nullptr;
    QPointer<QWebEngineView> crm_;
    QUrl pedido_;
};
