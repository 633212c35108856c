#pragma once
// Independent hand checks for the tests: Colebrook-White iterated to its fixed point and the
// Darcy-Weisbach losses of a pipe, written apart from the code under test.
#include <cmath>

namespace referencia {

inline constexpr double kDosG = 19.612;

inline double Colebrook(double Re, double rugosidadRelativa) {
    if (Re < 2000) return 64 / Re;
    double f = 0.02;
    for (int i = 0; i < 200; ++i) {
        const double x = -2 * std::log10(2.51 / (Re * std::sqrt(f)) + rugosidadRelativa / 3.7);
        f = 1 / (x * x);
    }
    return f;
}

// Friction plus minor head loss of a pipe carrying Q (turbulent or laminar).
inline double Perdida(double Q, double D, double L, double ks, double Km, double nu) {
    const double V = Q / (M_PI * D * D / 4);
    const double f = Colebrook(std::fabs(V) * D / nu, ks / D);
    return V * V / kDosG * (f * L / D + Km);
}

}  // namespace referencia
