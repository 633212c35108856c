/*
 * Adds the losses of a series line to the head to overcome and converts the result to pump power.
 */
#include "vururedu/potSerie.h"

#include "vururedu/Aritmetica.h"
#include "vururedu/SistemaTuberias.h"

namespace vururedu {

TpotSerie::TpotSerie(const EstructuraVector& D, const EstructuraVector& L, const EstructuraVector& ks,
                     const EstructuraVector& Km, const EstructuraVector& q, double rho, double mu,
                     double caudalEntregado)
    : D_(D), L_(L), ks_(ks), Km_(Km), rho_(rho), nu_(Dividir(mu, rho)) {
    // The diameters set the pipe count, and an empty array is rejected, so Q_[0] exists in
    // Resolver.
    VerificarLongitudes(static_cast<int>(D.size()), {&L, &ks, &Km, &q});
    Q_ = CaudalesDesdeEntrega(q, caudalEntregado);
}

TResultadoPotenciaSerie TpotSerie::Resolver(double eficiencia, double cabeza) const {
    double perdidas = 0;
    for (size_t i = 0; i < Q_.size(); ++i) {
        const TPerdidasTubo p = PerdidasTubo(D_[i], L_[i], ks_[i], Km_[i], Q_[i], nu_);
        perdidas += p.hf + p.hm;
    }
    TResultadoPotenciaSerie r;
    r.cabeza = cabeza * kPascalAMetroAgua + perdidas;
    // The first pipe's flow is used because it includes the lateral outflows along the line; the
    // division by 1000 gives kW.
    r.potencia = Dividir(rho_ * Q_[0] * kGravedadPotencia * r.cabeza, eficiencia) / 1000;
    return r;
}

}  // namespace vururedu
