/*
 * Computes head losses and their slopes dh/dq for the gradient method. Resistencia and
 * CoeficienteMenor turn a link's geometry into coefficients, and PerdidaTubo and PerdidaMenor
 * apply these to a flow. The losses are worked out on |q| and pass through ConSigno, which
 * restores the sign and bounds the slope from below. For Darcy-Weisbach the friction factor
 * depends on the flow, so it is found at each evaluation.
 */
#include "toolkit/LeyesHidraulicas.h"

#include <algorithm>
#include <cmath>

namespace nalvoend {

namespace leyes {

namespace {

constexpr double kExponenteHW = 1.852;

// Below the smallest gradient the law is continued as a straight line through zero.
TPerdida ConSigno(double q, double h, double g)
{
    // A zero flow gives h = 0 and g = 1.0e-7, so a caller can divide by g. Replacing h as well
    // keeps the loss and its slope consistent.
    if (g < kGradienteMinimo) {
        g = kGradienteMinimo;
        h = g * std::abs(q);
    }
    return {q < 0.0 ? -h : h, g};
}

}  // namespace

double Area(double diametro) { return kPi * diametro * diametro / 4.0; }

double Resistencia(TFormula formula, double longitud, double diametro, double rugosidad)
{
    switch (formula) {
    case TFormula::HW:
        return 4.727 * longitud / std::pow(rugosidad, kExponenteHW) / std::pow(diametro, 4.871);
    case TFormula::DW:
        // This is L / (2 g d A^2) without the friction factor, which PerdidaTubo multiplies in.
        return longitud / (2.0 * kGravedad * diametro * Area(diametro) * Area(diametro));
    case TFormula::CM:
        // the reference engine's effective Manning constant and exponent
        return 4.6344 * rugosidad * rugosidad * longitud / std::pow(diametro, 5.333);
    }
    return 0.0;
}

double CoeficienteMenor(double k, double diametro)
{
    // 0.02517 is 8 / (pi^2 g) with g = 32.2. K = 2 and a diameter of 1 ft give m = 0.05034.
    return 0.02517 * k / std::pow(diametro, 4.0);
}

TFriccion FactorFriccion(double rugosidadRelativa, double reynolds)
{
    if (reynolds <= 2000.0) {
        // The floor avoids dividing by zero at rest. Re = 1000 gives f = 0.064.
        const double re = std::max(reynolds, 1.0e-12);
        return {64.0 / re, -64.0 / (re * re)};
    }
    if (reynolds >= 4000.0) {
        const double s = rugosidadRelativa / 3.7 + 5.74 * std::pow(reynolds, -0.9);
        const double l = std::log10(s);
        const double dsdRe = -0.9 * 5.74 * std::pow(reynolds, -1.9);
        // Chain rule through f = 0.25 / l^2, l = log10(s) and s(Re).
        return {0.25 / (l * l), -0.5 / (l * l * l) * dsdRe / (s * std::log(10.0))};
    }
    // y2 and y3 are taken at Re = 4000, where fa equals the turbulent factor. The cubic yields
    // 0.032 = 64 / 2000 at r = 1 and fa at r = 2, so f is continuous at both ends.
    const double y2 = rugosidadRelativa / 3.7 + 5.74 / std::pow(4000.0, 0.9);
    const double y3 = -0.86859 * std::log(y2);
    const double fa = 1.0 / (y3 * y3);
    const double fb = fa * (2.0 - 0.00514215 / (y2 * y3));
    const double r = reynolds / 2000.0;
    const double x1 = 7.0 * fa - fb;
    const double x2 = 0.128 - 17.0 * fa + 2.5 * fb;
    const double x3 = -0.128 + 13.0 * fa - 2.0 * fb;
    const double c4 = 0.032 - 3.0 * fa + 0.5 * fb;
    const double f = x1 + r * (x2 + r * (x3 + r * c4));
    const double dfdr = x2 + 2.0 * r * x3 + 3.0 * r * r * c4;
    // The slope was taken over r = Re / 2000, hence the division.
    return {f, dfdr / 2000.0};
}

TPerdida PerdidaTubo(TFormula formula, double r, double m, double diametro, double rugosidad,
                     double viscosidad, double q)
{
    const double aq = std::abs(q);
    double h = m * aq * aq;
    double g = 2.0 * m * aq;
    switch (formula) {
    case TFormula::HW:
        h += r * std::pow(aq, kExponenteHW);
        g += kExponenteHW * r * std::pow(aq, kExponenteHW - 1.0);
        break;
    case TFormula::CM:
        h += r * aq * aq;
        g += 2.0 * r * aq;
        break;
    case TFormula::DW: {
        // Re = k |q| with k = 4 / (pi d nu)
        const double k = 4.0 / (kPi * diametro * viscosidad);
        const double re = k * aq;
        if (re <= 2000.0) {
            // f = 64 / Re makes the loss linear in q
            h += r * 64.0 / k * aq;
            g += r * 64.0 / k;
        } else {
            const TFriccion fr = FactorFriccion(rugosidad / diametro, re);
            h += fr.f * r * aq * aq;
            // Product rule on f r q^2, with k turning df/dRe into df/dq.
            g += r * (2.0 * fr.f * aq + aq * aq * fr.dfdRe * k);
        }
        break;
    }
    }
    return ConSigno(q, h, g);
}

TPerdida PerdidaMenor(double m, double q)
{
    const double aq = std::abs(q);
    return ConSigno(q, m * aq * aq, 2.0 * m * aq);
}

}  // namespace leyes

}  // namespace nalvoend
