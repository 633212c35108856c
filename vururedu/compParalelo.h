#pragma once
// Program 11: flows of pipes in parallel between two heads.
#include "vururedu/HidraUtils.h"
#include "vururedu/HydraulicUtils.h"

namespace vururedu {

class TcompParalelo {
public:
    TcompParalelo(int n, double H, double rho, double mu);
    // Per-pipe arrays, pipe i at index i - 1.
    void CargarTuberias(const EstructuraVector& D, const EstructuraVector& L, const EstructuraVector& ks,
                        const EstructuraVector& Km);
    TResultadoParalelo Resolver() const;

private:
    int n_;
    double H_, rho_, mu_;
    EstructuraVector D_, L_, ks_, Km_;
};

}  // namespace vururedu
