#include "app/Ambiente.h"

TAmbiente::TAmbiente(const TConfiguracao& configuracao, TClock& relogio, QObject* parent)
    : QObject(parent),
      configuracao_(configuracao),
      sessao_(configuracao_),
      link_(configuracao_, relogio),
      contexto_{configuracao_, relogio, sessao_, link_}
{
    setObjectName(QStringLiteral("Ambiente"));
    link_.setObjectName(QStringLiteral("MainOrvik"));
}

TAmbiente::~TAmbiente() = default;
