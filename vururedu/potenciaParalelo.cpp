/*
 * Shares a flow among parallel pipes by iterating on the first one. Its flow fixes a loss, the
 * other pipes get the flows that loss drives, and the sum is compared with the required total.
 * CargarTuberias must come before Resolver.
 */
#include "vururedu/potenciaParalelo.h"

#include <cmath>

#include "vururedu/Aritmetica.h"
#include "vururedu/CalculoException.h"
#include "vururedu/SistemaTuberias.h"

namespace vururedu {

TpotenciaParalelo::TpotenciaParalelo(int n, double tolerancia, double caudalTotal, double H, double rho, double mu)
    : n_(n), tolerancia_(tolerancia), caudalTotal_(caudalTotal), H_(H), rho_(rho), mu_(mu) {
    Verificar(n >= 1, "Debe haber al menos una tubería");
}

void TpotenciaParalelo::CargarTuberias(const EstructuraVector& D, const EstructuraVector& L,
                                       const EstructuraVector& ks, const EstructuraVector& Km) {
    VerificarLongitudes(n_, {&D, &L, &ks, &Km});
    D_ = D;
    L_ = L;
    ks_ = ks;
    Km_ = Km;
}

TResultadoPotenciaParalelo TpotenciaParalelo::Resolver() const {
    VerificarLongitudes(n_, {&D_});
    const double nu = Dividir(mu_, rho_);
    double pesos = 0;
    for (int i = 0; i < n_; ++i) pesos += PesoParalelo(D_[i], L_[i]);
    // The weights only give a starting flow; friction and minor losses enter in the loop.
    double Q1 = Dividir(PesoParalelo(D_[0], L_[0]) * caudalTotal_, pesos);
    TResultadoPotenciaParalelo r;
    r.Q.assign(n_, 0);
    double suma = 0;
    for (int pasos = 0; std::fabs(caudalTotal_ - suma) >= tolerancia_; ++pasos) {
        if (pasos == kMaxPasosBalance)
            throw TCalculoException(MensajeLimiteIteraciones("Reparto del caudal en paralelo", pasos));
        // Stored before Q1 is rescaled, so the returned flows are the ones that produced the loss
        // and the tested sum.
        r.Q[0] = Q1;
        const TPerdidasTubo p = PerdidasTubo(D_[0], L_[0], ks_[0], Km_[0], Q1, nu);
        const double perdida = p.hm + p.hf;
        r.cabezaAguasAbajo = H_ - perdida;
        for (int i = 1; i < n_; ++i) r.Q[i] = CaudalComprobado(perdida, D_[i], L_[i], ks_[i], Km_[i], rho_, mu_);
        suma = 0;
        for (double q : r.Q) suma += q;
        // If the total is 12 and the pipes add up to 8, Q1 grows by half for the next pass.
        Q1 = Q1 * Dividir(caudalTotal_, suma);
    }
    return r;
}

}  // namespace vururedu
