/*
 * Splits a line between two neighbouring list diameters so that its losses at the design flow
 * match the available head. Disenar sets the diameters, lengths and coefficients as members, and
 * PerdidasTotales reads them, so its result has meaning only once they are assigned. Failures
 * leave as TCalculoException.
 */
#include "vururedu/Diseno2Serie.h"

#include <cmath>

#include "logica/utilidades/FormatoNumerico.h"
#include "vururedu/Aritmetica.h"
#include "vururedu/CalculoException.h"
#include "vururedu/HydraulicUtils.h"

namespace vururedu {

namespace {
constexpr int kMaxPasosLongitudes = 200;
}

TDiseno2Serie::TDiseno2Serie(const EstructuraVector& lista, double Qd, double ks, double H, double L, double Km,
                             double rho, double mu)
    : lista_(lista), Qd_(Qd), ks_(ks), H_(H), L_(L), Km_(Km), rho_(rho), mu_(mu), nu_(Dividir(mu, rho)) {}

double TDiseno2Serie::DiametroInferior(double x) const {
    for (size_t i = 0; i < lista_.size(); ++i)
        if (lista_[i] == x) return i == 0 ? -1 : lista_[i - 1];
    return -1;
}

double TDiseno2Serie::PerdidasTotales(double Q) const {
    return vururedu::PerdidasTotales(L1_, nu_, ks_, Km1_, Q, D1_) + vururedu::PerdidasTotales(L2_, nu_, ks_, Km2_, Q, D2_);
}

void TDiseno2Serie::Disenar() {
    const TResultadoDisenoSimple inicial = DisenarTuberiaSimple(lista_, Qd_, H_, 0, Km_, L_, ks_, rho_, mu_);
    if (!inicial.mensaje.empty()) throw TCalculoException(inicial.mensaje);
    D1_ = inicial.comercial.D;
    D2_ = DiametroInferior(D1_);
    if (D2_ == -1) throw TCalculoException("No hay diámetro menor al diseño inicial: " + FormatearReal(D1_));
    L1_ = L_;
    L2_ = 0;
    double paso = L_ / 2;
    // One metre off the target, so that the loop is entered and its first pass takes the
    // shortening branch: L1 goes from L to L/2.
    double perdida = H_ - 1;
    for (int pasos = 0; std::fabs(perdida - H_) > 0.0001; ++pasos) {
        if (pasos == kMaxPasosLongitudes)
            throw TCalculoException(MensajeLimiteIteraciones("Reparto de las longitudes", pasos));
        if (perdida > H_) {
            L1_ += paso;
            L2_ -= paso;
        } else {
            L1_ -= paso;
            L2_ += paso;
        }
        // The minor-loss coefficient is shared out by length, so Km1 and Km2 add up to Km. With L
        // = 100 the tried L1 is 50, then 25 or 75.
        Km1_ = Dividir(Km_ * L1_, L_);
        Km2_ = Dividir(Km_ * L2_, L_);
        paso /= 2;
        perdida = PerdidasTotales(Qd_);
    }
}

}  // namespace vururedu
