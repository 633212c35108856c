#pragma once
// Program 12: how pipes in parallel share a total flow, and the head left downstream. The
// flow of pipe 1 is scaled until the flows of all pipes add up to the total.
#include "vururedu/HidraUtils.h"
#include "vururedu/HydraulicUtils.h"

namespace vururedu {

class TpotenciaParalelo {
public:
    TpotenciaParalelo(int n, double tolerancia, double caudalTotal, double H, double rho, double mu);
    // Per-pipe arrays, pipe i at index i - 1.
    void CargarTuberias(const EstructuraVector& D, const EstructuraVector& L, const EstructuraVector& ks,
                        const EstructuraVector& Km);
    TResultadoPotenciaParalelo Resolver() const;

private:
    int n_;
    double tolerancia_, caudalTotal_, H_, rho_, mu_;
    EstructuraVector D_, L_, ks_, Km_;
};

}  // namespace vururedu
