// Record bindings of the tiles: each fills its tile from one record and, when
// the tile asks to be saved, writes the name (and picture) back and saves the
// record through the tile's editing service (only once the tile is created).
#pragma once

#include <memory>

#include "model/EstruturaDeDados.h"
#include "widgets/PanelCortina.h"
#include "widgets/PanelIR.h"
#include "widgets/PanelIcon.h"

class TCentralGatewayIconPanel : public TPanelIcon {
    Q_OBJECT
public:
    explicit TCentralGatewayIconPanel(QWidget* AOwner = nullptr);
    std::shared_ptr<Tcentral> central() const { return getData(); }
    std::shared_ptr<Tcentral> getData() const;
    void setData(std::shared_ptr<Tcentral> rec);
    void toSave(QObject* Sender, const std::shared_ptr<TIdObject>& Data);
};

class TDispositivoGatewayIconPanel : public TPanelIcon {
    Q_OBJECT
public:
    explicit TDispositivoGatewayIconPanel(QWidget* AOwner = nullptr);
    std::shared_ptr<Tdispositivos> Dispositivo() const { return getData(); }
    std::shared_ptr<Tdispositivos> getData() const;
    void setData(std::shared_ptr<Tdispositivos> rec);
    void toSave(QObject* Sender, const std::shared_ptr<TIdObject>& Data);
};

class TIAVsGatewayIconPanel : public TPanelIcon {
    Q_OBJECT
public:
    explicit TIAVsGatewayIconPanel(QWidget* AOwner = nullptr);
    std::shared_ptr<Tiavs> IAV() const { return getData(); }
    std::shared_ptr<Tiavs> getData() const;
    void setData(std::shared_ptr<Tiavs> rec);
    void toSave(QObject* Sender, const std::shared_ptr<TIdObject>& Data);
};

class TIAVsCanaisGatewayIconPanel : public TPanelIcon {
    Q_OBJECT
public:
    explicit TIAVsCanaisGatewayIconPanel(QWidget* AOwner = nullptr);
    std::shared_ptr<Tiavscanais> canal() const { return getData(); }
    std::shared_ptr<Tiavscanais> getData() const;
    void setData(std::shared_ptr<Tiavscanais> rec);
    void toSave(QObject* Sender, const std::shared_ptr<TIdObject>& Data);
};

class TIAVsCanaisIRsGatewayIRPanel : public TPanelIR {
    Q_OBJECT
public:
    explicit TIAVsCanaisIRsGatewayIRPanel(QWidget* AOwner = nullptr);
    std::shared_ptr<Tiavsirs> IR() const { return getData(); }
    std::shared_ptr<Tiavsirs> getData() const;
    void setData(std::shared_ptr<Tiavsirs> rec);
    void toSave(QObject* Sender, const std::shared_ptr<TIdObject>& Data);

protected:
    void gravarNoRegistro() override;
};

class TCortinaPanel : public TPanelCortina {
    Q_OBJECT
public:
    explicit TCortinaPanel(QWidget* AOwner = nullptr);
    std::shared_ptr<Tcargas> carga() const { return getData(); }
    std::shared_ptr<Tcargas> getData() const;
    void setData(std::shared_ptr<Tcargas> rec);
    void toSave(QObject* Sender, const std::shared_ptr<TIdObject>& Data);

protected:
    void gravarNoRegistro() override;
};
