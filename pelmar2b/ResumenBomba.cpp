/*
 * Computes hydraulic power from flow and head, and rounds the results only for the summary.
 */
#include "pelmar2b/ResumenBomba.h"

#include "pelmar2b/HidraUtils.h"

namespace pelmar2b {

namespace {
constexpr double kDensidad = 1000;  // kg/m^3
constexpr double kGravedad = 9.81;  // m/s^2
}  // namespace

// A flow of 0.01 lifted 20 m takes 1.962 kW.
double PotenciaHidraulica(double Q, double H) { return Q * kDensidad * kGravedad * H / 1000; }

TResumenBomba ResumirBomba(double Q, double actual, double necesaria) {
    const double potencia = PotenciaHidraulica(Q, necesaria);
    // The flag uses the unrounded power, so 0.004 kW shows as 0 yet counts as positive.
    return {HidraUtils::Redondear(2, actual), HidraUtils::Redondear(2, PotenciaHidraulica(Q, actual)),
            HidraUtils::Redondear(2, necesaria), HidraUtils::Redondear(2, potencia), potencia > 0};
}

}  // namespace pelmar2b
