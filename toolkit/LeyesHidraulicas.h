#pragma once
// Head-loss laws of links in the toolkit's internal units (ft, cfs, s), as the EPANET 2.2
// user manual states them: Hazen-Williams, Darcy-Weisbach (friction factor by flow regime),
// Chezy-Manning and minor losses.

namespace nalvoend {

namespace leyes {

constexpr double kGravedad = 32.2;           // ft/s2
constexpr double kViscosidadAgua = 1.1e-5;   // ft2/s at 20 C
constexpr double kGradienteMinimo = 1.0e-7;  // smallest dh/dq used by the gradient method
constexpr double kPi = 3.14159265358979323846;

enum class TFormula { HW = 0, DW = 1, CM = 2 };

// Head loss h(q) (sign of q) and its derivative dh/dq (never below kGradienteMinimo).
struct TPerdida {
    double h = 0.0;
    double g = kGradienteMinimo;
};

// Cross-section area of a circle of that diameter.
double Area(double diametro);

// Coefficient r of the friction law (h = r |q|^n for H-W and C-M; h = f r q^2 for D-W).
double Resistencia(TFormula formula, double longitud, double diametro, double rugosidad);
// Coefficient m of a minor loss K: h = m q^2.
double CoeficienteMenor(double k, double diametro);

// Darcy-Weisbach friction factor and df/dRe: laminar 64/Re, turbulent Swamee-Jain, and the
// cubic interpolation of the transition zone (2000 < Re < 4000).
struct TFriccion {
    double f = 0.0;
    double dfdRe = 0.0;
};
TFriccion FactorFriccion(double rugosidadRelativa, double reynolds);

// Loss of a pipe: friction plus minor loss. viscosidad in ft2/s (only used by D-W).
TPerdida PerdidaTubo(TFormula formula, double r, double m, double diametro, double rugosidad,
                     double viscosidad, double q);
// Loss of a minor-loss term alone (open valves, TCV).
TPerdida PerdidaMenor(double m, double q);

}  // namespace leyes

}  // namespace nalvoend
