// IR button tile, 179 x 218: picture with arrows, name, learn and database
// buttons, save and delete images.
#pragma once

#include "widgets/PanelItem.h"

class TPanelIR : public TPanelModificavel {
    Q_OBJECT
public:
    explicit TPanelIR(QWidget* AOwner = nullptr);

    TImage* ImageBotaoAprender = nullptr;
    TImage* ImageBotaoBanco = nullptr;

    TReflexiveNotifyEvent OnLearnButtonClick;
    TReflexiveNotifyEvent OnDBButtonClick;
    TReflexiveNotifyEvent OnIconClick; // double click on the picture

    void eventLearnButtonClick();
    void eventDBButtonClick();
    void eventIconClick();
};
