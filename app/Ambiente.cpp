#include "app/Ambiente.h"

TAmbiente::TAmbiente(const TConfiguracao& configuracao, TClock& relogio, QObject* parent)
    : QObject(parent),
      configuracao_(configuracao),
      sessao_(),
      link_(configuracao_),
      contexto_{configuracao_, relogio, sessao_, link_}
{
    setObjectName(QStringLiteral("Ambiente"));
    link_.setObjectName(QStringLiteral("MainOrvik"));
}

TAmbiente::~TAmbiente() = default;
