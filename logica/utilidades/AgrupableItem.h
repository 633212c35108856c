#pragma once
// Items changed by group arithmetic on one named variable.
#include <string>

#include "logica/utilidades/Item.h"

class TAgrupableItem : public TItem {
public:
    using TItem::TItem;

    // Variable := old + Valor, old - Valor, old * Valor, old / Valor, or Valor. An implementation
    // refuses a variable it does not accept with a message that names it.
    virtual void AplicarSuma(const std::string& Variable, double Valor) = 0;
    virtual void AplicarResta(const std::string& Variable, double Valor) = 0;
    virtual void AplicarMultiplicacion(const std::string& Variable, double Valor) = 0;
    virtual void AplicarDivision(const std::string& Variable, double Valor) = 0;
    virtual void AplicarSustitucion(const std::string& Variable, double Valor) = 0;
};
