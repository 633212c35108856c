#pragma once
// Single-pipe formulas of the calculators, in SI units (m, m^3/s, m/s, kinematic viscosity in
// m^2/s): friction factor by Reynolds range, losses, the velocity a friction head drives, the
// flow an available head drives, the diameter that carries a design flow.
#include <vector>

namespace vururedu {

inline constexpr double kDosG = 19.612;                        // 2g of the calculators
inline constexpr double kPiCuartos = 0.7853981633974483;       // pi / 4
inline constexpr double kCuatroSobrePi = 1.2732395447351627;   // 4 / pi
inline constexpr double kPascalAMetroAgua = 0.000101978380583316;  // 1 / 9806
inline constexpr double kGravedadPotencia = 9.806;

// Growable array of reals from index 0 (diameter lists and other vectors).
using EstructuraVector = std::vector<double>;

double AreaTubo(double D);
// Minor loss of the velocity V: V^2 Km / 2g.
inline double PerdidaMenor(double V, double Km) { return V * V * Km / kDosG; }

double factorDeFriccion(double D, double ks, double Re);
double factorDeFriccionH_P(double Re);
double factorDeFriccionEdunlop(double D, double ks, double Re);
// Colebrook-White, 31 fixed passes from f = 0.012.
double FactorFriccionColebrook(double D, double ks, double Re);
// Colebrook-White by Newton-Raphson on 1/sqrt(f).
double ColebrookNewtonRaphson(double D, double ks, double Re);

// Friction and minor losses of a pipe for a flow, both as magnitudes (V^2); a pipe without
// flow loses nothing.
struct TPerdidasTubo {
    double hf = 0;
    double hm = 0;
};
TPerdidasTubo PerdidasTubo(double D, double L, double ks, double Km, double Q, double nu);

// Friction plus minor loss, signed like Q.
double PerdidasTotales(double L, double nu, double ks, double Km, double Q, double D);
// Colebrook-White solved for the velocity that the friction head hf drives.
double VelocidadColebrook(double nu, double ks, double L, double D, double hf);
// Flow that the head H drives through a pipe with minor losses.
double CaudalTuberia(double H, double L, double nu, double ks, double Km, double D);

// Smallest diameter whose flow for the head H reaches Qd: from the list (SI, ascending) or
// walking up from D0 in steps of 0.0001 m. When no list diameter carries Qd the largest one
// is given with transportaCaudal false.
struct TDiametroDisenado {
    double D = 0;
    bool transportaCaudal = false;
};
TDiametroDisenado DisenarDiametro(bool usarLista, const EstructuraVector& lista, double H, double D0,
                                  double L, double nu, double ks, double Km, double Qd);
// D0 (m) of the series and parallel designs: where they walk up from when they use no list.
inline constexpr double kDiametroInicialDiseno = 0.01;

// x to n decimals (ties to even); |x| < 1e-6 gives 0; very large or small scaled values come
// back unrounded.
double Redondear(int n, double x);
// Sum of the elements desde..hasta (closed range); 0 when hasta < desde.
double SumaVector(const EstructuraVector& vector, int desde, int hasta);

}  // namespace vururedu
