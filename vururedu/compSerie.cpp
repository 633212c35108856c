/*
 * Solves a series line with a single unknown, the friction head h1 of the first pipe. Each pass
 * derives the first flow from h1, carries it down the line less the lateral outflows, and corrects
 * h1 by the head left over.
 */
#include "vururedu/compSerie.h"

#include <cmath>

#include "vururedu/Aritmetica.h"
#include "vururedu/CalculoException.h"
#include "vururedu/SistemaTuberias.h"

namespace vururedu {

TcompSerie::TcompSerie(int n, double tolerancia, double H, double rho, double mu)
    : n_(n), tolerancia_(tolerancia), H_(H), nu_(Dividir(mu, rho)) {
    Verificar(n >= 1, "Debe haber al menos una tubería");
}

void TcompSerie::CargarTuberias(const EstructuraVector& D, const EstructuraVector& L, const EstructuraVector& ks,
                                const EstructuraVector& Km, const EstructuraVector& q) {
    VerificarLongitudes(n_, {&D, &L, &ks, &Km, &q});
    D_ = D;
    L_ = L;
    ks_ = ks;
    Km_ = Km;
    q_ = q;
}

std::vector<double> TcompSerie::Resolver() const {
    VerificarLongitudes(n_, {&D_});
    double suma = 0;
    for (int i = 0; i < n_; ++i) suma += Dividir(L_[i], Potencia(D_[i], 5));
    // Share of the first pipe when friction goes as L / D^5. Terms of 3 and 1 give 0.75, so a head
    // of 20 starts with h1 = 15.
    const double parte = Dividir(Dividir(L_[0], Potencia(D_[0], 5)), suma);
    std::vector<double> Q(n_);
    double h1 = H_ * parte;
    double total = 0;
    // With total at 0, a head within the tolerance returns zero flows.
    for (int pasos = 0; std::fabs(total - H_) > tolerancia_; ++pasos) {
        if (pasos == kMaxPasosBalance)
            throw TCalculoException(MensajeLimiteIteraciones("Comprobación en serie", pasos));
        const double V1 = VelocidadColebrook(nu_, ks_[0], L_[0], D_[0], h1);
        Q[0] = V1 * AreaTubo(D_[0]);
        total = h1 + PerdidaMenor(V1, Km_[0]);
        for (int i = 1; i < n_; ++i) {
            Q[i] = Q[i - 1] - q_[i - 1];
            const TPerdidasTubo p = PerdidasTubo(D_[i], L_[i], ks_[i], Km_[i], Q[i], nu_);
            total += p.hm + p.hf;
        }
        // Only the first pipe's share of the error is applied: with H = 20, total = 24 and parte =
        // 0.75, h1 drops by 3.
        h1 += (H_ - total) * parte;
    }
    return Q;
}

}  // namespace vururedu
