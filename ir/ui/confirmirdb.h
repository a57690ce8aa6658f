// The IR code database box: brand -> equipment -> model -> button lists in
// cascade, or keeping the button's stored code (check box). Accept hands the
// code on to the confirmation of the flow; F10 or a double click on the
// message opens the manual entry.
#pragma once

#include "dialogs/CaixaBase.h"
#include "ir/ui/BancoIR.h"
#include "model/EstruturaDeDados.h"

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class TImage;
class TClock;
class TTimerRelogio;

class Tconfirmirdb : public TCaixaBase {
    Q_OBJECT
public:
    static constexpr int AlturaCompleta = 458;
    static constexpr int AlturaReduzida = 230;
    static constexpr int Largura = 420;
    // Keys typed within this time (ms) add to the search of a list.
    static constexpr int IntervaloBusca = 1000;

    // Loads the four tables from pasta (FormCreate); empty: the data folder.
    explicit Tconfirmirdb(TClock& relogio, QWidget* parent = nullptr, const QString& pasta = QString());
    ~Tconfirmirdb() override;

    QLabel* TextTitulo = nullptr;
    QLabel* TextMSG = nullptr;
    QWidget* Panel1 = nullptr;
    QComboBox* ComboMarca = nullptr;
    QComboBox* ComboEquipamento = nullptr;
    QComboBox* ComboModelo = nullptr;
    QComboBox* ComboBotao = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    TImage* Image1 = nullptr;   // accept
    TImage* botaonao = nullptr; // cancel
    TTimerRelogio* TimerConfirmBD = nullptr;

    const TBancoIR& banco() const { return FBanco; }
    void FormCreate(const QString& pasta);

    // The IR button the box works on (current_ir).
    void setBotao(std::shared_ptr<Tiavsirs> ir) { FBotao = std::move(ir); }
    std::shared_ptr<Tiavsirs> botao() const { return FBotao; }
    // Runs after accept, once the code is in the button (opens the confirmation).
    std::function<void(const QString& codigo)> aoConfirmar;

    // Modal: message and title; awaited value mrOk (accepted) or mrNo.
    QCoro::Task<int> ShowForm(const QString& Texto, const QString& Titulo);

    void FormActivate();
    void Expander1CheckChange();
    void ButtonSalvarClick();
    void LearningCompleto(const QString& Codigo);
    void ButtonCancelarClick() { CloseForm(); }
    void Image2Click() { CloseForm(); }
    void TimerConfirmBDTimer() { CloseForm(); }
    void CloseForm();
    // Manual entry (F10, double click on the message).
    QCoro::Task<> entradaManual();

    // The candidate code: funcao_funcao of the chosen button ("" when none).
    QString codigoEscolhido() const;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void cancelar() override { CloseForm(); }

private:
    TClock& FRelogio;
    void preencherMarcas();
    void marcaEscolhida();
    void equipamentoEscolhido();
    void modeloEscolhido();
    void dispor(int altura);

    int buscar(QComboBox* c, const QString& texto);
    static QString dobraBusca(const QString& s);

    TBancoIR FBanco;
    QString FBusca;
    QComboBox* FBuscaLista = nullptr;
    qint64 FBuscaMs = 0;
    std::shared_ptr<Tiavsirs> FBotao;
    bool FManualAberta = false;
};

Tconfirmirdb* confirmirdb();
