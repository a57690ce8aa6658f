// What the desktop program builds once in main and passes down: its
// settings, the service session and the LAN link, on the clock it is given,
// and the context that carries them.
#pragma once

#include "cloud/Sessao.h"
#include "lan/Main_Form.h"
#include "model/Configuracao.h"
#include "project/Contexto.h"

#include <QObject>

class TClock;

class TAmbiente : public QObject {
    Q_OBJECT
public:
    TAmbiente(const TConfiguracao& configuracao, TClock& relogio, QObject* parent = nullptr);
    ~TAmbiente() override;

    TContexto& contexto() { return contexto_; }

private:
    TConfiguracao configuracao_;
    TSessao sessao_;
    TMainOrvik link_;
    TContexto contexto_;
};
