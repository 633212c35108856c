/*
 * Finds a value's colour among the rising levels, blending neighbours when smooth.
 */
#include "interfaz/utilidades/PaletaColores.h"

#include <algorithm>

TColor TPaletaColores::GetColor(double Valor) const {
    if (niveles_.empty()) return kColorNinguno;
    const auto it = std::find_if(niveles_.begin(), niveles_.end(), [Valor](const TNivel& n) { return n.valor >= Valor; });
    if (it == niveles_.end()) return niveles_.back().color;
    // Nothing lies below the first level to blend from.
    if (!suave_ || it == niveles_.begin()) return it->color;
    const TNivel& abajo = *(it - 1);
    const double rango = it->valor - abajo.valor;
    // Between levels 10 and 20, a value of 12 gives 0.2.
    const double t = rango > 0 ? (Valor - abajo.valor) / rango : 1.0;
    return TUtilidadesColor::InterpolarColor(abajo.color, it->color, t);
}
