/*
 * Solves the hydraulics of one pipe in three directions: losses from a flow, flow from a head, and
 * diameter from a flow and a head. Losses go through factorDeFriccion, which picks a formula by
 * Reynolds number; the other two go through VelocidadColebrook, which needs no friction factor.
 * The functions keep no state between calls. Iterations end at a tolerance or at a pass limit,
 * which raises TCalculoException, except in CaudalTuberia, where the limit leads to bisection.
 */
#include "vururedu/HidraUtils.h"

#include <cmath>

#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/UtilidadesNumericas.h"
#include "vururedu/Aritmetica.h"
#include "vururedu/CalculoException.h"

namespace vururedu {

namespace {
constexpr int kPasosColebrookFijos = 31;
constexpr int kMaxPasosNewtonRaphson = 200;
constexpr int kMaxPasosCaudal = 1000;
constexpr int kPasosBiseccion = 200;
constexpr int kMaxPasosDiametro = 2000000;  // 200 m in steps of 0.0001 m
constexpr double kPasoDiametro = 0.0001;
}  // namespace

double AreaTubo(double D) { return D * D * kPiCuartos; }

double factorDeFriccionH_P(double Re) {
    if (Re == 0) throw TCalculoException("[factorDeFriccionH_P]:'El número de Reynolds es Cero\n");
    return 64 / Re;
}

// Cubic in R = Re / 2000 that joins the laminar and turbulent ranges. At Re = 2000, R is 1, the fa
// and fb terms cancel and 0.032 = 64 / 2000 is left; at Re = 4000, R is 2 and the sum reduces to
// fa. Changing one coefficient alone breaks these joins.
double factorDeFriccionEdunlop(double D, double ks, double Re) {
    try {
        const double e = Dividir(ks, D);
        const double y3 = -0.86859 * Ln(5.74 / std::pow(4000.0, 0.9) + e / 3.7);
        const double fa = Dividir(1, y3 * y3);
        const double y2 = e / 3.7 + Dividir(5.74, Potencia(Re, 0.9));
        const double fb = (2 - Dividir(0.00514215, y2 * y3)) * fa;
        const double R = Re / 2000;
        const double x1 = 7 * fa - fb;
        const double x2 = 0.128 - 17 * fa + 2.5 * fb;
        const double x3 = -0.128 + 13 * fa - 2 * fb;
        const double x4 = R * (0.032 - 3 * fa + 0.5 * fb);
        return Finito(x1 + R * (x2 + R * (x3 + x4)));
    } catch (const TAritmeticaException&) {
        throw TCalculoException("[factorDeFriccionEdunlop]:\nRe = " + FormatearReal(Re) + "\n" +
                                "Ks = " + FormatearReal(ks) + "\n" + "d = " + FormatearReal(D));
    }
}

double FactorFriccionColebrook(double D, double ks, double Re) {
    const double rugosidadRelativa = Dividir(ks, 3.7 * D);
    double f = 0.012;
    for (int i = 0; i < kPasosColebrookFijos; ++i) {
        const double x = -2 * Log10(Dividir(2.51, Raiz(f) * Re) + rugosidadRelativa);
        f = Dividir(1, x * x);
    }
    return f;
}

double ColebrookNewtonRaphson(double D, double ks, double Re) {
    const double rugosidadRelativa = Dividir(ks, 3.7 * D);
    const double b = Dividir(2.51, Re);
    double x = 1 / std::sqrt(0.012);
    double cambio = 100;
    for (int pasos = 0; std::fabs(cambio) > 0.000001; ++pasos) {
        if (pasos == kMaxPasosNewtonRaphson)
            throw TCalculoException(MensajeLimiteIteraciones("Factor de fricción de Colebrook", pasos));
        const double u = rugosidadRelativa + b * x;
        const double F = -2 * Log10(u);
        const double derivada = (-2 / std::log(10.0)) * Dividir(b, u);
        // Newton step for F(x) - x = 0 with x = 1/sqrt(f), which is why 1 is taken from the
        // derivative of F. The tolerance therefore applies to x and not to f.
        const double nuevo = x - Dividir(F - x, derivada - 1);
        cambio = nuevo - x;
        x = nuevo;
    }
    return Dividir(1, x * x);
}

double factorDeFriccion(double D, double ks, double Re) {
    return ConPrefijo<TCalculoException>("[factorDeFriccion]:\n", [&] {
        if (Re < 2000) return factorDeFriccionH_P(Re);
        if (Re <= 4000) return factorDeFriccionEdunlop(D, ks, Re);
        return FactorFriccionColebrook(D, ks, Re);
    });
}

TPerdidasTubo PerdidasTubo(double D, double L, double ks, double Km, double Q, double nu) {
    const double V = Dividir(Q, AreaTubo(D));
    // Leaves before the Reynolds number is formed, since a Reynolds number of 0 makes
    // factorDeFriccionH_P throw.
    if (V == 0) return {};
    const double Re = Dividir(std::fabs(V) * D, nu);
    const double f = factorDeFriccion(D, ks, Re);
    const double cabezaVelocidad = V * V / kDosG;
    return {Finito(cabezaVelocidad * f * L / D), Finito(cabezaVelocidad * Km)};
}

double PerdidasTotales(double L, double nu, double ks, double Km, double Q, double D) {
    const TPerdidasTubo p = PerdidasTubo(D, L, ks, Km, Q, nu);
    return Q < 0 ? -(p.hm + p.hf) : p.hm + p.hf;
}

// The friction factor drops out: by Darcy-Weisbach V sqrt(f) equals s = sqrt(2g D hf / L), so Re
// sqrt(f) is D s / nu and Colebrook-White gives V = s / sqrt(f) directly, without iteration.
double VelocidadColebrook(double nu, double ks, double L, double D, double hf) {
    const double s = Raiz(Dividir(kDosG * D * hf, L));
    return Finito(-2 * s * Log10(Dividir(ks, 3.7 * D) + Dividir(2.51 * nu, D * s)));
}

namespace {
// The friction head hf with hf + hm(V(hf)) = H, by bisection: the loss grows with hf, so the
// root is bracketed by 0 and H.
double FriccionPorBiseccion(double H, double L, double nu, double ks, double Km, double D) {
    double bajo = 0;
    double alto = H;
    // The width limit is relative to H, so small and large heads get the same number of
    // significant digits.
    for (int i = 0; i < kPasosBiseccion && alto - bajo > 1e-12 * H; ++i) {
        const double medio = (bajo + alto) / 2;
        const double V = VelocidadColebrook(nu, ks, L, D, medio);
        (medio + PerdidaMenor(V, Km) > H ? alto : bajo) = medio;
    }
    return (bajo + alto) / 2;
}
}  // namespace

double CaudalTuberia(double H, double L, double nu, double ks, double Km, double D) {
    double hf = H;
    double anterior = 0;
    double V = 0;
    // Each pass gives friction the head that the last minor loss left over, starting with all of
    // it. With H = 0 the loop is not entered and the flow is 0.
    for (int pasos = 0; std::fabs(hf - anterior) > 0.0001; ++pasos) {
        V = VelocidadColebrook(nu, ks, L, D, hf);
        anterior = hf;
        const double hm = PerdidaMenor(V, Km);
        // Minor losses that take the whole head, or a correction that swings wider at every
        // pass, would leave the friction-only flow: the head is shared out by bisection.
        if (H <= hm || pasos == kMaxPasosCaudal) {
            V = VelocidadColebrook(nu, ks, L, D, FriccionPorBiseccion(H, L, nu, ks, Km, D));
            break;
        }
        hf = H - hm;
    }
    return V * AreaTubo(D);
}

TDiametroDisenado DisenarDiametro(bool usarLista, const EstructuraVector& lista, double H, double D0,
                                  double L, double nu, double ks, double Km, double Qd) {
    if (usarLista && lista.empty()) throw TCalculoException("La lista de diámetros está vacía");
    size_t indice = 0;
    double D = usarLista ? lista[0] : D0;
    double Q = 0;
    // A design flow of 0 or less skips the loop and returns the starting diameter as sufficient.
    for (int pasos = 0; Q < Qd; ++pasos) {
        const double A = AreaTubo(D);
        const double V = Dividir(Qd, A);
        const double hm = PerdidaMenor(V, Km);
        // The minor loss is taken at the design flow, not at the flow being found. When it uses up
        // the whole head, Q keeps its earlier value, still below Qd, and the next diameter is
        // tried.
        if (hm < H) Q = VelocidadColebrook(nu, ks, L, D, H - hm) * A;
        if (Q >= Qd) break;
        if (usarLista) {
            if (indice + 1 == lista.size()) return {D, false};
            D = lista[++indice];
        } else {
            if (pasos == kMaxPasosDiametro)
                throw TCalculoException(MensajeLimiteIteraciones("Diseño del diámetro", pasos));
            D += kPasoDiametro;
        }
    }
    return {D, true};
}

double Redondear(int n, double x) { return TUtilidadesNumericas::Redondear(n, x); }

double SumaVector(const EstructuraVector& vector, int desde, int hasta) {
    double suma = 0;
    for (int i = desde; i <= hasta; ++i) {
        Verificar(i >= 0 && static_cast<size_t>(i) < vector.size(), "La posición está fuera del rango");
        suma += vector[i];
    }
    return suma;
}

}  // namespace vururedu
