#pragma once
// Hydraulic objects whose variables are read and written by keyword, in internal SI units.
#include <string>

#include "logica/utilidades/AgrupableItem.h"

class THidraObjeto : public TAgrupableItem {
public:
    using TAgrupableItem::TAgrupableItem;

    // Value at the current time step of the simulation clock.
    virtual double GetValor(const std::string& Variable) = 0;
    // Value at the given 0-based time step (GetValor when the object keeps no steps).
    virtual double GetValorEnPaso(const std::string& Variable, int Paso) = 0;
    virtual void SetValor(const std::string& Variable, double Valor) = 0;
};
