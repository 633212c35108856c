#pragma once
// Program 08: flows of pipes in series with lateral outflows at their joints, for an
// available head. The friction head of the first pipe is corrected until the losses of the
// line add up to the head.
#include <vector>

#include "vururedu/HidraUtils.h"

namespace vururedu {

class TcompSerie {
public:
    TcompSerie(int n, double tolerancia, double H, double rho, double mu);
    // Per-pipe arrays, pipe i at index i - 1; q[i - 1] leaves at the downstream end of pipe i.
    void CargarTuberias(const EstructuraVector& D, const EstructuraVector& L, const EstructuraVector& ks,
                        const EstructuraVector& Km, const EstructuraVector& q);
    std::vector<double> Resolver() const;

private:
    int n_;
    double tolerancia_, H_, nu_;
    EstructuraVector D_, L_, ks_, Km_, q_;
};

}  // namespace vururedu
