#pragma once
// What the pump form shows: the current and the needed pump heads and the hydraulic powers
// they take, and whether the pump can be lowered (else the system runs by gravity).
namespace pelmar2b {

// Hydraulic power (kW) of a flow Q (m^3/s) lifted H metres: Q 1000 9.81 H / 1000.
double PotenciaHidraulica(double Q, double H);

struct TResumenBomba {
    double cabezaActual, potenciaActual;        //!< m, kW, rounded to 2 decimals
    double cabezaNecesaria, potenciaNecesaria;  //!< m, kW, rounded to 2 decimals
    bool optimizable;                           //!< the needed power is positive
};

TResumenBomba ResumirBomba(double Q, double actual, double necesaria);

}  // namespace pelmar2b
