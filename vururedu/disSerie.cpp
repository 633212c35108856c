/*
 * Sizes a series line in two passes. The first gives each pipe a fixed share of the head and
 * records its diameter and losses; the second offers each pipe the head still unspent. DisenarTubo
 * and CalcularPerdidas read Q_, so the flows are computed before either runs.
 */
#include "vururedu/disSerie.h"

#include "logica/utilidades/FormatoNumerico.h"
#include "vururedu/Aritmetica.h"
#include "vururedu/CalculoException.h"
#include "vururedu/SistemaTuberias.h"

namespace vururedu {

TdisSerie::TdisSerie(int n, bool usarLista, double rho, double mu, double caudalEntregado, double H)
    : n_(n), usarLista_(usarLista), nu_(Dividir(mu, rho)), caudalEntregado_(caudalEntregado), H_(H) {
    Verificar(n >= 1, "Debe haber al menos una tubería");
}

void TdisSerie::CargarTuberias(const EstructuraVector& L, const EstructuraVector& ks, const EstructuraVector& Km,
                               const EstructuraVector& q) {
    VerificarLongitudes(n_, {&L, &ks, &Km, &q});
    L_ = L;
    ks_ = ks;
    Km_ = Km;
    q_ = q;
}

TDiametroDisenado TdisSerie::DisenarTubo(int i, double altura, const EstructuraVector& lista) const {
    return DisenarDiametro(usarLista_, lista, altura, kDiametroInicialDiseno, L_[i], nu_, ks_[i], Km_[i], Q_[i]);
}

void TdisSerie::CalcularPerdidas(int i) {
    const TPerdidasTubo p = PerdidasTubo(D_[i], L_[i], ks_[i], Km_[i], Q_[i], nu_);
    hf_[i] = p.hf;
    hm_[i] = p.hm;
}

// Head left after friction and minor losses of the whole line; it counts every pipe, so it is
// meaningful only once the first pass has finished.
double TdisSerie::Sobrante() const {
    double sobrante = H_;
    for (int i = 0; i < n_; ++i) sobrante -= hf_[i] + hm_[i];
    return sobrante;
}

void TdisSerie::Disenar(const EstructuraVector& lista) {
    VerificarLongitudes(n_, {&L_});
    Q_ = CaudalesDesdeEntrega(q_, caudalEntregado_);
    D_.assign(n_, 0);
    hf_.assign(n_, 0);
    hm_.assign(n_, 0);
    double longitudTotal = 0;
    for (double l : L_) longitudTotal += l;
    for (int i = 0; i < n_; ++i) {
        // A head of 10 over lengths of 300 and 700 gives allowances of 3 and 7.
        const TDiametroDisenado d = DisenarTubo(i, Dividir(H_ * L_[i], longitudTotal), lista);
        if (!d.transportaCaudal)
            throw TCalculoException("Tubería " + std::to_string(i + 1) +
                                    ": ningún diámetro de la lista transporta el caudal de diseño (" +
                                    FormatearReal(Q_[i]) + " m3/s)");
        D_[i] = d.D;
        CalcularPerdidas(i);
    }
    double sobrante = Sobrante();
    for (int j = 0; j < n_; ++j) {
        // A list that runs out for the new allowance keeps the diameter already found.
        const TDiametroDisenado d = DisenarTubo(j, sobrante + hf_[j], lista);
        if (d.transportaCaudal && d.D != D_[j]) {
            D_[j] = d.D;
            // Losses are renewed before the spare is recomputed, so the next pipe is offered only
            // what this one left.
            CalcularPerdidas(j);
            sobrante = Sobrante();
        }
    }
}

}  // namespace vururedu
