#pragma once
// Program 09: head and power a pump must give to a line of pipes in series that delivers a
// flow at its end, with lateral outflows at its joints.
#include <vector>

#include "vururedu/HidraUtils.h"
#include "vururedu/HydraulicUtils.h"

namespace vururedu {

class TpotSerie {
public:
    // Per-pipe arrays, pipe i at index i - 1; the flows follow from the delivered flow.
    TpotSerie(const EstructuraVector& D, const EstructuraVector& L, const EstructuraVector& ks,
              const EstructuraVector& Km, const EstructuraVector& q, double rho, double mu,
              double caudalEntregado);
    // Efficiency as a fraction; head to overcome in Pa. Head in m, power in kW.
    TResultadoPotenciaSerie Resolver(double eficiencia, double cabeza) const;
    const std::vector<double>& GetCaudales() const { return Q_; }

private:
    EstructuraVector D_, L_, ks_, Km_;
    double rho_, nu_;
    std::vector<double> Q_;
};

}  // namespace vururedu
