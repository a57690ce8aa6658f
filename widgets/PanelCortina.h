// Curtain tile, 179 x 218: picture with arrows, name, open / stop / close
// buttons, save and delete images, and the motor address badge.
#pragma once

#include "widgets/PanelItem.h"

class QLabel;

class TPanelCortina : public TPanelModificavel {
    Q_OBJECT
public:
    explicit TPanelCortina(QWidget* AOwner = nullptr);

    TImage* ImageBotaoAbre = nullptr;
    TImage* ImageBotaoBanco = nullptr; // stop
    TImage* ImageBotaoFecha = nullptr;
    TImage* ImageSetasEndereco = nullptr;
    QLabel* LabelSetasEndereco = nullptr;

    TReflexiveNotifyEvent OnAbrirButtonClick;
    TReflexiveNotifyEvent OnPararButtonClick;
    TReflexiveNotifyEvent OnFecharButtonClick;

    // Address badge.
    int getEndereco() const;
    void setEndereco(int v);
    int Endereco() const { return getEndereco(); }

    void eventLearnButtonClick();  // open
    void eventDBButtonClick();     // stop
    void eventFechaButtonClick();  // close
};
