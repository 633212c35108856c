#pragma once
// Program 14: heads and flows of a branched network with given diameters, by correcting every
// junction head in turn until no head moves more than a tolerance.
#include "vururedu/RedAbierta.h"

namespace vururedu {

class TCompNalvoAbiertas : public TRedAbierta {
public:
    explicit TCompNalvoAbiertas(int n) : TRedAbierta(n) {}

    // One sweep over the junctions: flows from the current heads, then the head correction.
    void CorregirCabezasNodos(TCotasAnteriores& anteriores, double rho, double mu);
    // Sweeps until no head moves more than the tolerance; gives the pass count.
    int ComprobarCabezas(TCotasAnteriores& anteriores, double rho, double mu, double tolerancia);
    double GetQ(const TTuberiaRedAbierta& tuberia) const { return tuberia.Q; }
};

}  // namespace vururedu
