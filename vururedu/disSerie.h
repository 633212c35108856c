#pragma once
// Program 10: diameters of a line of pipes in series, pipe by pipe for a share of the head
// proportional to its length, then handing the spare head over from pipe to pipe.
#include <vector>

#include "vururedu/HidraUtils.h"

namespace vururedu {

class TdisSerie {
public:
    TdisSerie(int n, bool usarLista, double rho, double mu, double caudalEntregado, double H);
    // Per-pipe arrays, pipe i at index i - 1.
    void CargarTuberias(const EstructuraVector& L, const EstructuraVector& ks, const EstructuraVector& Km,
                        const EstructuraVector& q);
    // Without the list the search starts at 0.01 m and steps by 0.0001 m. Raises when no list
    // diameter carries a pipe's flow within its share of the head.
    void Disenar(const EstructuraVector& lista);
    EstructuraVector GetDiametros() const { return D_; }

private:
    TDiametroDisenado DisenarTubo(int i, double altura, const EstructuraVector& lista) const;
    void CalcularPerdidas(int i);
    double Sobrante() const;

    int n_;
    bool usarLista_;
    double nu_, caudalEntregado_, H_;
    EstructuraVector L_, ks_, Km_, q_, Q_, D_, hf_, hm_;
};

}  // namespace vururedu
