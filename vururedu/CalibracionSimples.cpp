/*
 * Works backwards from a measured flow and head loss to the pipe's roughness. CalcularKs starts
 * the chain: the velocity gives the minor losses, what remains of the head is friction, and
 * friction gives the factor. Nothing is cached, so each method recomputes what it needs from the
 * constructor's data.
 */
#include "vururedu/CalibracionSimples.h"

#include <cmath>

#include "vururedu/Aritmetica.h"
#include "vururedu/CalculoException.h"
#include "vururedu/HidraUtils.h"

namespace vururedu {

namespace {
constexpr double kDosGCalibracion = 19.62;
}

TCalibracionSimples::TCalibracionSimples(double Q, double D, double L, double H, double rho, double mu, double Km)
    : Q_(Q), D_(D), L_(L), H_(H), rho_(rho), mu_(mu), Km_(Km) {}

double TCalibracionSimples::CalcularVel() const {
    return ConPrefijo<TCalculoException>(" [CalcularVel] ",
                                         [&] { return Dividir(Q_, AreaTubo(D_)); });
}

double TCalibracionSimples::CalcularHm() const {
    return ConPrefijo<TCalculoException>(" [CalcularHm] ", [&] {
        const double V = CalcularVel();
        return V * V * Km_ / kDosGCalibracion;
    });
}

double TCalibracionSimples::CalcularHf() const {
    return ConPrefijo<TCalculoException>(" [CalcularHf] ", [&] { return H_ - CalcularHm(); });
}

double TCalibracionSimples::CalcularFfriccion() const {
    return ConPrefijo<TCalculoException>(" [CalcularFfriccion] ", [&] {
        const double V = CalcularVel();
        // Darcy-Weisbach solved for f. The result is negative when the minor losses exceed the
        // measured head.
        return Dividir(D_ * kDosGCalibracion * CalcularHf(), V * V * L_);
    });
}

double TCalibracionSimples::CalcularReynolds() const {
    return ConPrefijo<TCalculoException>(" [CalcularReynolds] ",
                                         [&] { return Dividir(CalcularVel() * D_ * rho_, mu_); });
}

double TCalibracionSimples::CalcularKs() const {
    return ConPrefijo<TCalculoException>(" [CalcularKs] ", [&] {
        const double f = CalcularFfriccion();
        const double Re = CalcularReynolds();
        if (f < 0) throw TCalculoException("Revise los datos de entrada. Factor de fricción negativo");
        const double s = std::sqrt(f);
        // Colebrook-White needs no iteration here because f is known. With f = 0.02, Re = 100000
        // and D = 0.1 the bracket is about 0.000114 and the roughness about 0.000042 m.
        return (Potencia(10, Dividir(-1, 2 * s)) - Dividir(2.51, s * Re)) * 3.7 * D_;
    });
}

}  // namespace vururedu
