/*
 * Computes friction factors, head losses and their inverses (velocity, flow or diameter from a
 * head) using settings kept in one shared instance. Friction formulas are chosen by Reynolds
 * number, and the losses combine the factor with the velocity head. CalcularVelocidad stores a
 * velocity that several later calls read, so it must run first for the same pipe;
 * CalcularPerdidaDarcyWeisbach and CalcularPerdidaSwameeJain use a local velocity instead. The
 * inverse problems are solved directly where the formula allows it, else by fixed-point iteration
 * or bisection with a pass limit.
 */
#include "logica/calculoHidraulico/Hidraulica.h"

#include <cmath>
#include <numbers>

#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/NalvoError.h"
#include "logica/utilidades/UtilidadesNumericas.h"

namespace {

// Used by CalcularPresion alone and independent of gravedad_, so SetGravedad does not change
// pressures.
constexpr double kPesoEspecifico = 9806;

// Kinematic viscosity (m^2/s) every 5 C from 0 to 100.
constexpr double kViscosidadTabla[21] = {
    1.792e-6, 1.519e-6, 1.308e-6, 1.141e-6, 1.007e-6, 8.97e-7, 8.04e-7,
    7.27e-7,  6.61e-7,  6.05e-7,  5.56e-7,  5.13e-7,  4.77e-7, 4.44e-7,
    4.15e-7,  3.9e-7,   3.67e-7,  3.47e-7,  3.28e-7,  3.11e-7, 2.92e-7};

// Swamee-Jain's log10(5.74 / Re^0.9 + ks / 3.7 D), f = 0.25 / l^2.
double LogaritmoSwameeJain(double Re, double RugosidadRelativa) {
    // RugosidadRelativa arrives already divided by 3.7, as ks / (3.7 D); dividing by ln 10 turns
    // the natural logarithm into a decimal one.
    return std::log(5.74 / std::pow(Re, 0.9) + RugosidadRelativa) / std::numbers::ln10;
}

}  // namespace

double THidraulica::Area(double D) { return std::numbers::pi * D * D / 4; }

THidraulica& THidraulica::GetInstance() {
    static THidraulica instancia;
    return instancia;
}

THidraulica::THidraulica() { Reiniciar(); }

void THidraulica::Reiniciar() {
    gravedad_ = 9.8;
    // Goes through the setter so that viscosity and temperature agree: 15 C takes table entry 3,
    // 1.141e-6.
    SetTemperatura(15);
    difusividad_ = 1.26e-9;
    kb_ = 0.55;
    kw_ = 0.15;
    velocidad_ = 0;
    pasoCalidad_ = 5;
    nodoValvulaAriete_.clear();
    tiempoCierre_ = 0;
    tiempoSimulacionAriete_ = 0;
    celeridad_ = 0;
    intervaloAriete_ = 0;
    nodoSenal_.clear();
}

void THidraulica::SetTemperatura(double temperatura) {
    // The negated test also refuses NaN, which would pass a plain out-of-range comparison.
    if (!(temperatura >= 0 && temperatura <= 100))
        throw NalvoError("La temperatura debe estar entre 0 y 100 Grados Cº");
    const double redondeada = std::nearbyint(temperatura);
    const int entera = static_cast<int>(redondeada);
    // A temperature that rounds to a multiple of 5 takes the table value, the rest the polynomial
    // of the unrounded temperature. So 19.6 rounds to 20 and reads entry 4, 1.007e-6, while 17
    // gives about 1.088e-6.
    if (entera % 5 == 0) {
        viscosidad_ = kViscosidadTabla[entera / 5];
    } else {
        const double T = temperatura;
        viscosidad_ = (((3.244e-14 * T - 9.02e-12) * T + 9.785e-10) * T - 5.485e-8) * T + 1.779e-6;
    }
    temperatura_ = temperatura;
}

// ---- Friction factor -------------------------------------------------------------------

double THidraulica::FactorDeFriccion(double D, double ks, double Re, TRutinaColebrook Colebrook) const {
    return ConPrefijo("[FactorDeFriccion]:\n", [&] {
        // Also catches NaN. The outer test keeps the message from being formatted on every valid
        // call.
        if (!(Re > 0)) Verificar(false, "El Numero de Reynolds debe ser mayor a cero (Re = " + FormatearReal(Re) + ")");
        if (Re < 2000) return factorDeFriccionH_P(Re);
        if (Re <= 4000) return factorDeFriccionEdunlop(D, ks, Re);
        return Colebrook(D, ks, Re);
    });
}

// Checks Re again because it is public and can be called without FactorDeFriccion.
double THidraulica::factorDeFriccionH_P(double Re) {
    if (!(Re > 0)) throw NalvoError("[factorDeFriccionH_P]:\nNúmero de Reynolds es Cero\n");
    return 64 / Re;
}

// Cubic in r = Re / 2000 that joins the neighbouring zones. At r = 1 the fa and fb terms cancel
// and leave 0.032, the laminar 64 / 2000; at r = 2 the sum is fa, the Swamee-Jain factor at Re
// 4000. Changing one coefficient alone breaks these joins.
double THidraulica::factorDeFriccionEdunlop(double D, double ks, double Re) {
    const double e3 = (ks / D) / 3.7;
    const double y3 = -0.86859 * std::log(5.74 / std::pow(4000.0, 0.9) + e3);
    const double fa = 1 / (y3 * y3);
    const double y2 = 5.74 / std::pow(Re, 0.9) + e3;
    const double fb = fa * (2 - 0.00514215 / (y2 * y3));
    const double x1 = 7 * fa - fb;
    const double x2 = 0.128 - 17 * fa + 2.5 * fb;
    const double x3 = -0.128 + 13 * fa - 2 * fb;
    const double x4 = 0.032 - 3 * fa + 0.5 * fb;
    const double r = Re / 2000;
    const double f = x1 + r * (x2 + r * (x3 + r * x4));
    // A zero diameter or a negative roughness breaks the formula before its result shows it.
    if (!std::isfinite(e3) || !std::isfinite(y3) || !std::isfinite(fb) || !std::isfinite(f))
        throw NalvoError("[factorDeFriccionEdunlop]:\nReynolds = " + FormatearReal(Re) + "\nRugosidad = " +
                         FormatearReal(ks) + "\nDiametro = " + FormatearReal(D));
    return f;
}

double THidraulica::factorDeFriccionColebrook(double D, double ks, double Re) {
    // Iterated on y, f = 1 / y^2, from Swamee-Jain's start; -2 log10 as a natural logarithm.
    constexpr double kMenosDosLog10e = -2 / std::numbers::ln10;
    const double rugosidadRelativa = ks / (3.7 * D);
    const double turbulencia = 2.51 / Re;
    const double l = LogaritmoSwameeJain(Re, rugosidadRelativa);
    double f = 0.25 / (l * l);
    double y = 2 * l;
    for (int paso = 0; paso < kMaxPasosColebrook; ++paso) {
        // The start value 2 l is negative, hence the absolute value. For D = 0.1, ks = 0.0001 and
        // Re = 100000, f starts near 0.02234, moves to 0.02217 and is returned on the third pass,
        // once two successive factors differ by at most 4e-6.
        y = kMenosDosLog10e * std::log(turbulencia * std::abs(y) + rugosidadRelativa);
        const double nuevo = 1 / (y * y);
        // A zero or NaN y cannot recover, so it goes straight to the error below.
        if (!std::isfinite(nuevo)) break;
        if (std::abs(nuevo - f) <= 4e-6) return nuevo;
        f = nuevo;
    }
    throw NalvoError("[factorDeFriccionColebrook]:\nLa iteración de Colebrook no converge (Re = " + FormatearReal(Re) +
                     ", Rugosidad = " + FormatearReal(ks) + ", Diametro = " + FormatearReal(D) + ")");
}

double THidraulica::factorDeFriccionSwameeJain(double D, double ks, double Re) {
    const double l = LogaritmoSwameeJain(Re, ks / (3.7 * D));
    return 0.25 / (l * l);
}

// ---- Losses with the kept velocity ----------------------------------------------------

double THidraulica::CalcularVelocidad(double Q, double A) {
    // The sign of Q is kept, so the losses read from this velocity follow the flow direction.
    velocidad_ = TUtilidadesNumericas::Comprobar(Q / A);
    return velocidad_;
}

double THidraulica::CalcularReynolds(double D) const { return std::abs(velocidad_) * D / viscosidad_; }

double THidraulica::CalcularFactorFriccion(double D, double ks) const {
    const double Re = CalcularReynolds(D);
    // At rest Re is exactly 0, which FactorDeFriccion would refuse with an exception.
    if (Re == 0 || ks == 0) return 0;
    return FactorDeFriccion(D, ks, Re);
}

double THidraulica::CalcularPerdidaFriccion(double f, double L, double D) const {
    return PerdidaConFactor(velocidad_, f, 0, L, D);
}

double THidraulica::CalcularPerdidaMenor(double K) const { return CalcularPerdidaPorCoeficiente(velocidad_, K); }

double THidraulica::CalcularPerdidaTotal(double f, double K, double L, double D) const {
    return PerdidaConFactor(velocidad_, f, K, L, D);
}

double THidraulica::PerdidaConFactor(double V, double f, double K, double L, double D) const {
    // abs(V) * V keeps the sign that V squared would lose. With V = 2, g = 9.8, K = 1.5, f = 0.02,
    // L = 100 and D = 0.2 the loss is 0.306 + 2.041 = 2.347; with V = -2 it is -2.347.
    const double alturaVelocidad = std::abs(V) * V / (2 * gravedad_);
    return TUtilidadesNumericas::Comprobar(alturaVelocidad * K + alturaVelocidad * f * L / D);
}

// ---- Other direct formulas ------------------------------------------------------------

double THidraulica::CalcularTiempoRetencion(double Q, double A, double L) const { return A * L / std::abs(Q); }

double THidraulica::CalcularPresion(double H, double Z) const { return (H - Z) * kPesoEspecifico; }

double THidraulica::CalcularCaudalEmisor(double p, double K, double x) const {
    // A negative base with a fractional exponent would make pow return NaN.
    if (p < 0) return 0;
    return TUtilidadesNumericas::Comprobar(K * std::pow(p, x));
}

double THidraulica::CalcularPerdidaPorCoeficiente(double V, double K) const {
    return TUtilidadesNumericas::Comprobar(K * V * std::abs(V) / (2 * gravedad_));
}

double THidraulica::CalcularPerdidaMenorCaudal(double Q, double D, double K) {
    CalcularVelocidad(Q, Area(D));
    return CalcularPerdidaMenor(K);
}

double THidraulica::CalcularPerdidaDarcyWeisbach(double D, double Q, double K, double ks, double L) const {
    const double V = TUtilidadesNumericas::Comprobar(Q / Area(D));
    const double Re = D * std::abs(V) / viscosidad_;
    // Zero flow skips the factor routine, which rejects Re = 0. Zero roughness is still evaluated
    // here, whereas CalcularFactorFriccion returns 0 for it.
    const double f = Re > 0 ? FactorDeFriccion(D, ks, Re) : 0;
    return PerdidaConFactor(V, f, K, L, D);
}

double THidraulica::CalcularPerdidaSwameeJain(double D, double Q, double K, double ks, double L) const {
    const double V = TUtilidadesNumericas::Comprobar(Q / Area(D));
    const double Re = D * std::abs(V) / viscosidad_;
    // Applies the Swamee-Jain formula at every positive Re, without the laminar and transition
    // zones of FactorDeFriccion.
    const double f = Re > 0 ? factorDeFriccionSwameeJain(D, ks, Re) : 0;
    return PerdidaConFactor(V, f, K, L, D);
}

double THidraulica::CalcularPerdidaHazenWilliams(double D, double Q, double K, double C, double L) {
    CalcularVelocidad(Q, Area(D));
    // Splitting the power into Q and abs(Q)^0.851 keeps the flow's sign and avoids NaN for a
    // negative Q.
    const double friccion = 10.672 * L * Q * std::pow(std::abs(Q), 0.851) / (std::pow(C, 1.851) * std::pow(D, 4.87));
    return TUtilidadesNumericas::Comprobar(CalcularPerdidaMenor(K) + friccion);
}

// ---- Inverse problems -----------------------------------------------------------------

double THidraulica::CalcularVelocidadColebrook(double hf, double D, double L, double ks) const {
    // No head, no flow (the formula's limit; evaluating it would divide by zero).
    if (hf == 0) return 0;
    // No iteration is needed: Re times the root of f equals D s / viscosity, which depends on the
    // head and not on the unknown velocity. For hf = 2, D = 0.2, L = 100 and g = 9.8, s is 0.28;
    // with ks = 0.0001 at 15 C the velocity is about 2.09 m/s.
    const double s = std::sqrt(2 * gravedad_ * D * hf / L);
    return TUtilidadesNumericas::Comprobar(-2 * s * std::log10(ks / (3.7 * D) + 2.51 * viscosidad_ / (D * s)));
}

double THidraulica::CalcularCaudalColebrook(double hf, double D, double L, double ks) const {
    return CalcularVelocidadColebrook(hf, D, L, ks) * Area(D);
}

// Splits H between friction and minor loss by fixed point, giving friction the whole head at
// first. If H = 2 yields 2.09 m/s and K = 1, the minor loss is about 0.223 and the next friction
// head 1.777. It stops when that head moves by less than 0.0001.
double THidraulica::CalcularCaudalPerdidaTotal(double H, double D, double L, double ks, double K) const {
    double hf = H;
    for (int paso = 0; paso < kMaxPasosCaudalPerdidaTotal; ++paso) {
        const double V = CalcularVelocidadColebrook(hf, D, L, ks);
        const double siguiente = H - CalcularPerdidaPorCoeficiente(V, K);
        if (std::abs(hf - siguiente) < 0.0001) return V * Area(D);
        // A minor loss above the available head makes the friction head negative: the
        // iteration diverges.
        if (siguiente < 0) break;
        hf = siguiente;
    }
    throw NalvoError("[CalcularCaudalPerdidaTotal]:\nEl caudal para la pérdida total no converge (H = " +
                     FormatearReal(H) + ", Diametro = " + FormatearReal(D) + ", Longitud = " + FormatearReal(L) +
                     ", Rugosidad = " + FormatearReal(ks) + ", K = " + FormatearReal(K) + ")");
}

double THidraulica::CalcularCaudalHazenWilliams(double h, double D, double L, double C) const {
    constexpr double kPulgadasPorMetro = 39.37007874015748;
    constexpr double kGpmAM3s = 6.308333333333334e-5;
    // This form takes the diameter in inches and yields gallons per minute, hence both
    // conversions; h / L is a ratio and needs none.
    return TUtilidadesNumericas::Comprobar(0.285 * C * std::pow(kPulgadasPorMetro * D, 2.63) * std::pow(h / L, 0.54) * kGpmAM3s);
}

// Bisects between 0 and 1.8288 with 0.2032 as the first trial. If that is enough the next trial is
// 0.1016, otherwise 1.016. The sign of H is ignored. Each trial overwrites the kept velocity, so
// call CalcularVelocidad again before using the methods that read it.
double THidraulica::CalcularDiametroDarcyWeisbach(double Q, double H, double L, double ks, double K) {
    H = std::abs(H);
    if (H == 0) return 0.001;
    double superior = 1.8288;
    double inferior = 0;
    double D = 0.2032;
    // The interval halves every pass, so the cap is never reached with real arguments.
    for (int paso = 0; superior - inferior > 1e-6; ++paso) {
        if (paso == kMaxPasosBiseccion)
            throw NalvoError("[CalcularDiametroDarcyWeisbach]:\nLa bisección del diámetro no converge");
        const double menores = CalcularPerdidaMenorCaudal(Q, D, K);
        // The minor loss is compared first so that CalcularCaudalColebrook never gets a negative
        // head, whose square root is NaN. A diameter that suffices becomes the upper bound, so the
        // search closes in on the smallest one.
        const bool basta = menores <= H && Q < CalcularCaudalColebrook(H - menores, D, L, ks);
        (basta ? superior : inferior) = D;
        D = (inferior + superior) / 2;
    }
    return D;
}

double THidraulica::CalcularDiametroHazenWilliams(double Q, double C, double L, double h, double /*K*/) const {
    // Solves the Hazen-Williams friction loss for D. Its constants differ slightly from those of
    // CalcularPerdidaHazenWilliams, so feeding the result back there does not reproduce h exactly.
    return TUtilidadesNumericas::Comprobar(std::pow(10.6668 * L * std::pow(Q, 1.852) / (std::pow(C, 1.852) * h), 1 / 4.871));
}
