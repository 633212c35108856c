/*
 * Computes each parallel pipe on its own from the common head and adds up the flows, so no
 * iteration between pipes is needed.
 */
#include "vururedu/compParalelo.h"

#include "logica/utilidades/NalvoError.h"
#include "vururedu/SistemaTuberias.h"

namespace vururedu {

TcompParalelo::TcompParalelo(int n, double H, double rho, double mu) : n_(n), H_(H), rho_(rho), mu_(mu) {
    Verificar(n >= 1, "Debe haber al menos una tubería");
}

void TcompParalelo::CargarTuberias(const EstructuraVector& D, const EstructuraVector& L, const EstructuraVector& ks,
                                   const EstructuraVector& Km) {
    VerificarLongitudes(n_, {&D, &L, &ks, &Km});
    D_ = D;
    L_ = L;
    ks_ = ks;
    Km_ = Km;
}

TResultadoParalelo TcompParalelo::Resolver() const {
    // D_ stands for all four arrays, which are stored together after one check; it is empty until
    // CargarTuberias has run.
    VerificarLongitudes(n_, {&D_});
    TResultadoParalelo r;
    for (int i = 0; i < n_; ++i) {
        r.Q.push_back(CaudalComprobado(H_, D_[i], L_[i], ks_[i], Km_[i], rho_, mu_));
        r.total += r.Q.back();
    }
    return r;
}

}  // namespace vururedu
