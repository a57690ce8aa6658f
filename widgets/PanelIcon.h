// Plain tile (centrals, devices, IR blasters, channels), 162 x 147: picture,
// name, verified mark and delete button.
#pragma once

#include "widgets/PanelItem.h"

class TPanelIcon : public TPanelItem {
    Q_OBJECT
public:
    explicit TPanelIcon(QWidget* AOwner = nullptr);

    TReflexiveNotifyEvent OnClick; // click on the picture (before OnSave)

    // Writing loads the picture from the icons folder when the file exists.
    void setImageName(const QString& v) override;
    void loadImage() override;

    void eventOnClick();

protected:
    void nomeAlterado() override;
};
